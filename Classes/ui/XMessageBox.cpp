/*
 * Shows a rich-text message that removes itself. init builds the panel and text and starts a
 * timer, and show hands the box to the scene manager and runs a delay of the same length. Timer,
 * action and touch all end in removeMessageBox.
 */
#include "ui/XMessageBox.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

XMessageBox* XMessageBox::create(const std::string& text) {
    return create(text, kDefaultSeconds);
}

XMessageBox* XMessageBox::create(const std::string& text, float seconds) {
    return engine::createAutoreleased<XMessageBox>(text, seconds);
}

bool XMessageBox::init(const std::string& text, float seconds) {
    if (!engine::Layer::init())
        return false;
    seconds_ = seconds;
    // Registered while the box is in the scene, so a box that is never shown holds no touches.
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    const engine::Point centre = screenkit::visibleCentre();
    if (engine::Sprite* panel = engine::Sprite::createFromFile("ui/minipop.png")) {
        panel->setPosition(centre);
        addChild(panel);
    }
    // The text wraps at 250 units in size 25. It draws around its own origin, so the panel's
    // centre serves as its position.
    if (XColorText* message = XColorText::create(text, 25, 250)) {
        message->setPosition(centre);
        addChild(message);
    }
    scheduleOnce(
        "removeMessageBox", [this](float) { removeMessageBox(); }, seconds_);
    return true;
}

void XMessageBox::show() {
    SceneManager::sharedSceneManager()->addXMessageBox(this);
    runAction(engine::SequenceAction::create(
        {engine::DelayAction::create(seconds_), engine::CallAction::create([this] { removeMessageBox(); })}));
}

void XMessageBox::removeMessageBox() {
    // The caller may be the box's own timer, action or touch handler, so the box must outlive its
    // removal from the parent.
    engine::Retained<XMessageBox> keep(this);
    removeFromParent(true);
}

bool XMessageBox::onTouchBegan(engine::Touch*) {
    // The box may be destroyed once this call returns, so nothing after it may use a member.
    removeMessageBox();
    return true;
}
