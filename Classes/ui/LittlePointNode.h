#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// A row of page-indicator dots centred on the node's origin, with the current dot drawn over one of
// them.
class LittlePointNode : public engine::Node {
public:
    static constexpr float kStepSeconds = 0.1f;

    // Null when the count is below 1. Style 2 draws the dots twice as large.
    static LittlePointNode* create(int style, int count, int spacing);
    using engine::Node::init;
    bool init(int style, int count, int spacing);
    virtual bool initlittlePoint(int style, int count, int spacing);

    // Moves the current dot there at once (0 <= index < count; others are ignored).
    void showPoint(int index);
    // One place on or back in 0.1 s; nothing at the last or first place.
    void nextPoint();
    void prevPoint();

    int currentIndex() const { return current_; }
    int count() const { return count_; }
    // Where dot i stands.
    float dotX(int index) const { return float(index * spacing_ - halfWidth_); }
    engine::Sprite* currentDot() const { return currentDot_; }

private:
    int count_ = 0;
    int spacing_ = 0;
    int halfWidth_ = 0;
    int current_ = 0;
    engine::Sprite* currentDot_ = nullptr;
};
