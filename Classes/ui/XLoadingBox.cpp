/*
 * Runs the waiting box on one-shot timers that init starts according to the kind. The long kind
 * goes straight to longLoadingTimeout, while the quick kind passes through delayToShoaLoading,
 * which adds the spinner and starts the second timer. Each timeout removes the box from its
 * parent.
 */
#include "ui/XLoadingBox.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "net/SocketHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

XLoadingBox* XLoadingBox::createLongLoading() {
    return engine::createAutoreleased<XLoadingBox>(int(kLong));
}

XLoadingBox* XLoadingBox::createQuickLoading() {
    return engine::createAutoreleased<XLoadingBox>(int(kQuick));
}

bool XLoadingBox::init(int kind) {
    // The quick kind has alpha 0 and so can't be seen, but it blocks touches just like the long
    // kind.
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, kind == kQuick ? 0 : 100)))
        return false;
    kind_ = kind;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    if (kind == kLong) {
        addSpinner();
        scheduleOnce(
            "longLoadingTimeout", [this](float) { longLoadingTimeout(); }, kLongTimeout);
    } else if (kind == kQuick) {
        scheduleOnce(
            "delayToShoaLoading", [this](float) { delayToShoaLoading(); }, kQuickSpinnerDelay);
    }
    return true;
}

void XLoadingBox::addSpinner() {
    engine::Sprite* spinner = screenkit::frameSprite("quick_loading.png");
    if (!spinner) {
        // The box still waits and swallows touches without its picture.
        spinner = engine::Sprite::create();
    }
    spinner->setPosition(screenkit::visibleCentre());
    // One full turn takes 0.6 s, repeated for as long as the spinner runs.
    spinner->runAction(engine::LoopAction::create(engine::RotateAction::by(0.6f, 360.f)));
    addChild(spinner);
    spinner_ = spinner;
}

// The second timer starts only here, so a quick box lasts 2 + 3 = 5 s in total if nobody removes
// it earlier.
void XLoadingBox::delayToShoaLoading() {
    addSpinner();
    scheduleOnce(
        "quickLoadingTimeout", [this](float) { quickLoadingTimeout(); }, kQuickTimeout);
}

void XLoadingBox::quickLoadingTimeout() {
    // Removal may drop the last reference to the box, so this one keeps it alive until the method
    // ends.
    engine::Retained<XLoadingBox> keep(this);
    removeFromParent(true);
}

void XLoadingBox::longLoadingTimeout() {
    engine::Retained<XLoadingBox> keep(this);
    removeFromParent(true);
    // In the game a missing reply ends the connection; outside it the player only gets a short
    // tip.
    if (design::config()->isInGame) {
        engine::log("XLoadingBox: no reply within %.0f s, closing the connection", double(kLongTimeout));
        SocketHelper::sharedSocketHelper()->exitConnectThread();
    } else {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("XLoadingBox_1"));
    }
}

// Claims every touch; together with the swallow flag this keeps handlers of later priority from
// receiving it.
bool XLoadingBox::onTouchBegan(engine::Touch*) {
    return true;
}
