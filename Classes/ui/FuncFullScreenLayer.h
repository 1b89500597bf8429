#pragma once

#include "engine/scene/ColorLayer.h"

#include <functional>

// The light full-screen frame: hosts a function screen on the game scene without the quick
// buttons of the full-screen frame. It dims what lies below, swallows every touch its content
// does not take at its touch priority, shrinks the content on screens lower than 768 and gives
// it a back button one priority lower.
class FuncFullScreenLayer : public engine::ColorLayer {
public:
    static constexpr float kFullHeight = 768.f;
    static constexpr int kBackMenuTag = 10;
    static constexpr int kBackItemTag = 100;

    using CloseHandler = std::function<void(engine::Node* target, FuncFullScreenLayer* frame)>;

    static FuncFullScreenLayer* create(engine::Node* content, int touchPriority);
    using engine::ColorLayer::init;
    bool init(engine::Node* content, int touchPriority);
    // Registers the frame as the window registry's light full-screen frame part.
    static void registerPart();

    // A close callback that replaces the default close; the target is watched, never owned.
    void addCloseClickEvent(engine::Node* target, CloseHandler handler);
    void closeThisLayer();
    int touchPriorityValue() const { return priority_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    int priority_ = 0;
    engine::WeakNodeRef closeTarget_;
    CloseHandler closeHandler_;
};
