#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// The auto-walk indicator: an animated badge shown while the character walks to a quest target by itself, with the
// hint that a second touch of the map stops the walk (shown after the first touch).
class AutoTaskNode : public engine::Node {
public:
    static constexpr int kAnimationTag = 77;

    static AutoTaskNode* create() { return engine::createAutoreleased<AutoTaskNode>(); }
    bool init() override;

    void playAnimation();
    void stopAnimation();
    void showSecondLable();
    void hideSecondLable();

    engine::Sprite* walkingSprite() const { return walking_; }
    engine::Sprite* breakHint() const { return hint_; }
    engine::Animation* animation() const { return animation_.get(); }

private:
    engine::Sprite* walking_ = nullptr;
    engine::Retained<engine::Animation> animation_;
    engine::Sprite* hint_ = nullptr;
};
