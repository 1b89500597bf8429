/*
 * Shows a popup that closes itself when a touch begins outside the world rectangle stored by
 * onEnter.
 */
#include "world/TaskUIListLayer.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"

bool TaskUIListLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    background_ = screenkit::frameSprite("activeTipsBg.png");
    if (!background_) {
        engine::log("TaskUIListLayer: no frame activeTipsBg.png");
        background_ = engine::Sprite::create();
    }
    background_->setPosition(300.f, 120.f);
    background_->setRotation(-90.f);
    addChild(background_);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

void TaskUIListLayer::onEnter() {
    engine::Layer::onEnter();
    // The background is turned by a quarter, so its width and height swap on screen.
    const engine::Point p = background_->parent()->localToWorld(background_->position());
    const engine::Size s = background_->contentSize();
    // The position is taken as the centre: a 200 by 100 background at (500, 300) gives a rectangle
    // starting at (450, 200), 100 wide and 200 high.
    rect_ = engine::Rect(p.x - s.height / 2.f, p.y - s.width / 2.f, s.height, s.width);
}

bool TaskUIListLayer::onTouchBegan(engine::Touch* touch) {
    if (!rect_.containsPoint(touch->location()))
        closedThisNode();
    // Claimed in both cases, so the touch that closes the popup is not passed on below.
    return true;
}

void TaskUIListLayer::closedThisNode() {
    // Removal may release the last other reference; this one keeps the object valid until the
    // method ends.
    engine::Retained<TaskUIListLayer> keep(this);
    removeFromParent(true);
}
