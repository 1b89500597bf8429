#pragma once

#include "engine/scene/Layer.h"
#include "ui/YesNoDialog.h"

namespace engine {
class MenuItem;
}

// The side of a side tip's panel: left or right of the screen centre.
enum tBaseTipPosition {
    kBaseTipLeft = 1,
    kBaseTipRight = 2,
};

// The frame of every side popup: a panel (background and close button) left or right of the screen
// centre holding one content node. Touches on its own half of the screen are swallowed; touches on
// the other half close it when asked to and are swallowed; touches outside the 600-px band around
// the centre pass on. Leaving the scene it posts "kNotificationCloseTipLayer" with itself.
class BaseTipLayer : public engine::Layer {
public:
    using Action = YesNoDialog::Action;

    static constexpr const char* kCloseNotification = "kNotificationCloseTipLayer";
    static constexpr int kPanelTag = 100;
    static constexpr int kCloseButtonTag = 10;
    static constexpr float kPanelOffset = 238.f;

    static BaseTipLayer* create(int touchPriority, tBaseTipPosition side, bool closeOnOutsideTouch);
    using engine::Layer::init;
    bool init(int touchPriority, tBaseTipPosition side, bool closeOnOutsideTouch);

    // Adds the content to the panel at z 5.
    void addSubLayer(engine::Node* content);
    // Called (with the tip as the sender) when the tip closes by its button or an outside touch.
    void addCloseClickEvent(engine::Node* target, Action action);
    void closeClicked();
    // Move the layer 238 px further out, or 714 px across the centre.
    void alignZeroPoint();
    void alignFullScreen();

    bool onTouchBegan(engine::Touch* touch) override;
    void onExit() override;

    engine::Node* panel() const { return childByTag(kPanelTag); }
    tBaseTipPosition side() const { return side_; }

    // The half-width of the touch rectangles on a screen of that visible height.
    static int halfWidthFor(float visibleHeight);

private:
    engine::WeakNodeRef closeTarget_;
    Action closeAction_;
    tBaseTipPosition side_ = kBaseTipLeft;
    bool closeOnOutsideTouch_ = false;
};
