/*
 * Shows a panel to the left or right of the screen centre and closes it from its button or from a
 * touch on the opposite half. Both ways run closeClicked, which calls the registered action and
 * then removes the layer. The side chosen in init decides the panel's place, the align shifts and
 * which half counts as its own.
 */
#include "ui/BaseTipLayer.h"

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

BaseTipLayer* BaseTipLayer::create(int touchPriority, tBaseTipPosition side, bool closeOnOutsideTouch) {
    return engine::createAutoreleased<BaseTipLayer>(touchPriority, side, closeOnOutsideTouch);
}

bool BaseTipLayer::init(int touchPriority, tBaseTipPosition side, bool closeOnOutsideTouch) {
    if (!engine::Layer::init())
        return false;
    side_ = side;
    closeOnOutsideTouch_ = closeOnOutsideTouch;
    setTouchPriority(touchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    const engine::Point c = screenkit::visibleCentre();
    engine::Node* panel = engine::Node::create();
    panel->setPosition(side == kBaseTipLeft ? c.x - kPanelOffset : c.x + kPanelOffset, c.y);
    addChild(panel, 0, kPanelTag);
    engine::Size backgroundSize;
    if (engine::Sprite* background = screenkit::frameSprite("com_tip_Layer_bg.png")) {
        panel->addChild(background, 0);
        backgroundSize = background->contentSize();
    }
    // The offset of half the background's size puts the button at the panel's upper right corner.
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "btn_close_n.png", "btn_close_s.png", touchPriority - 1, panel, this,
        [](engine::Node* target, engine::MenuItem*) {
            if (auto* tip = dynamic_cast<BaseTipLayer*>(target))
                tip->closeClicked();
        },
        engine::Point(backgroundSize.width / 2.f, backgroundSize.height / 2.f), kCloseButtonTag, kCloseButtonTag, 10);
    // Under a parent placed at the visible centre the panel stands beside the screen centre; the
    // full-screen tip host puts the layer back at (0, 0).
    setPosition(-c.x, -c.y);
    return true;
}

void BaseTipLayer::addSubLayer(engine::Node* content) {
    if (engine::Node* holder = panel(); holder && content)
        holder->addChild(content, 5);
}

void BaseTipLayer::addCloseClickEvent(engine::Node* target, Action action) {
    closeTarget_.reset(target);
    closeAction_ = std::move(action);
}

void BaseTipLayer::closeClicked() {
    // The action or the removal may release the last reference to this layer, so it is held until
    // the end.
    engine::Retained<BaseTipLayer> keep(this);
    // A copy, so the action may register another one while it runs.
    const Action action = closeAction_;
    if (engine::Node* target = closeTarget_.get(); target && action)
        action(target, this);
    removeFromParent(true);
}

void BaseTipLayer::alignZeroPoint() {
    // Shifts from the current position, so a second call moves the layer again.
    setPosition(positionX() + (side_ == kBaseTipLeft ? -kPanelOffset : kPanelOffset), positionY());
}

void BaseTipLayer::alignFullScreen() {
    setPosition(positionX() + (side_ == kBaseTipLeft ? 714.f : -714.f), positionY());
}

int BaseTipLayer::halfWidthFor(float visibleHeight) {
    // A visible height of 640 gives 416, cut down from 416.67; from 768 on it is 500.
    return visibleHeight < 768.f ? int(visibleHeight / 768.f * 500.f) : 500;
}

bool BaseTipLayer::onTouchBegan(engine::Touch* touch) {
    const engine::Point p = touch->location();
    const engine::Point c = screenkit::visibleCentre();
    const float w = float(halfWidthFor(engine::Director::shared().visibleSize().height));
    // The two areas meet at the centre line. With the centre at y 384 they reach from 116 to 716.
    const engine::Rect left(c.x - w, c.y - 268.f, w, 600.f);
    const engine::Rect right(c.x, c.y - 268.f, w, 600.f);
    const engine::Rect& own = side_ == kBaseTipLeft ? left : right;
    const engine::Rect& other = side_ == kBaseTipLeft ? right : left;
    if (own.containsPoint(p))
        return true;
    // The touch is taken even when it closes nothing. After closeClicked the layer may be gone, so
    // no member may be used before returning.
    if (other.containsPoint(p)) {
        if (closeOnOutsideTouch_)
            closeClicked();
        return true;
    }
    return false;
}

void BaseTipLayer::onExit() {
    // Posted on every exit from the scene, not only after the close button.
    engine::NotificationCenter::shared().post(kCloseNotification, this);
    engine::Layer::onExit();
}
