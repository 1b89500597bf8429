#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

// One pass-through rectangle of a cover layer, in screen coordinates.
class CoverRectObject : public engine::RefCounted {
public:
    static CoverRectObject* create(float x, float y, float width, float height);
    bool init(float x, float y, float width, float height);
    engine::Rect getThisRect() const { return engine::Rect(x, y, width, height); }

    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
};
