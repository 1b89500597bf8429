#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// The quest list popup of the quest button: a turned background that swallows every touch at 42; a touch that begins
// outside the background closes the popup. It has no rows yet.
class TaskUIListLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 42;

    static TaskUIListLayer* create() { return engine::createAutoreleased<TaskUIListLayer>(); }
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void closedThisNode();

    // The background's rectangle in world coordinates, computed on entering.
    const engine::Rect& backgroundRect() const { return rect_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::Rect rect_;
};
