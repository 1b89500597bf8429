#pragma once

#include "engine/scene/ColorLayer.h"

// A second screen stacked on an open full-screen frame: it dims the frame, swallows every touch
// its content does not take at its touch priority and gives the content a back button one
// priority lower.
class SubFullScreenLayer : public engine::ColorLayer {
public:
    static constexpr int kBackMenuTag = 10;
    static constexpr int kBackItemTag = 100;

    static SubFullScreenLayer* create(engine::Node* content, int touchPriority);
    using engine::ColorLayer::init;
    bool init(engine::Node* content, int touchPriority);
    // Registers the container as the window registry's sub-screen part.
    static void registerPart();

    void closeThisLayer();
    // Gives the back-button menu the priority.
    void setMenuTouch(int priority);
    int touchPriorityValue() const { return priority_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    int priority_ = 0;
};
