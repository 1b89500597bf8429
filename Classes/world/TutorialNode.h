#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Sprite.h"

// The guide's pointer: a textureless node holding an arrow picture that moves forever between two points below the
// node's origin, so that the arrow's tip keeps tapping towards the origin.
class TutorialNode : public engine::Sprite {
public:
    static constexpr float kArrowScale = 1.2f;

    static TutorialNode* create(int kind) { return engine::createAutoreleased<TutorialNode>(kind); }
    using engine::Sprite::init;
    // The kind has no effect.
    virtual bool initWithNode(int kind);
    bool init(int kind) { return initWithNode(kind); }

    // Puts the arrow back at its start and restarts its movement.
    void play();

    engine::Sprite* arrow() const { return arrow_; }
    static engine::Point pointA() { return engine::Point(0.f, -150.f); }
    static engine::Point pointB() { return engine::Point(0.f, -100.f); }

private:
    engine::Sprite* arrow_ = nullptr;
};
