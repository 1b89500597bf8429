#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

// A layer that swallows every touch (at its priority) except those inside all of its pass-through
// rectangles, which go on to what lies below.
class CoverScrollViewLayer : public engine::Layer {
public:
    static CoverScrollViewLayer* create(int touchPriority, const engine::Rect& passThrough);
    // Copies of the CoverRectObject rectangles of the array, in order.
    static CoverScrollViewLayer* createWithArray(int touchPriority, engine::ObjectArray* rectangles);
    using engine::Layer::init;
    bool initWithArray(int touchPriority, engine::ObjectArray* rectangles);
    bool init(int touchPriority, engine::ObjectArray* rectangles) { return initWithArray(touchPriority, rectangles); }

    bool onTouchBegan(engine::Touch* touch) override;

    engine::ObjectArray* rectangles() const { return rectangles_.get(); }

private:
    engine::Retained<engine::ObjectArray> rectangles_;
};
