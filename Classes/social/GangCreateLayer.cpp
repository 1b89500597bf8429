/*
 * Takes a guild name from the player and turns it into one paid founding request. The found button
 * opens a yes/no dialog, whose "yes" sends (120, 1); the reply then either leads on to the guild
 * window or frees the button. founding_ covers the time from sending to the answer and
 * confirmation_ the time the yes/no dialog is on screen, and both are checked before another
 * confirmation opens. The replies are wired in init(), entered in onEnter() and left in onExit().
 */
#include "social/GangCreateLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "social/GangChange.h"
#include "ui/GameHelper.h"
#include "ui/InputEditText.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"

GangCreateLayer* GangCreateLayer::create() {
    return screenkit::create<GangCreateLayer>();
}

bool GangCreateLayer::init() {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    screenkit::sprite(this, "dialog_bg.png", {0.f, 0.f});
    screenkit::label(this, texts::get("GangCreate_1"), {0.f, 130.f});
    // The field and its background both use this offset, so they shift together and stay aligned.
    const float inputX = GameHelper::sharedGameHelper()->isYinni() ? -40.f : 0.f;
    screenkit::sprite(this, "com_input_bg2.png", {inputX, 65.f});
    name_ = InputEditText::createWithCenter(kButtonPriority, 20.f, 280, kNameLimit);
    // Failing here is what lets the button handlers use name_ without a null check.
    if (!name_)
        return false;
    name_->setPosition(inputX, 65.f);
    addChild(name_, 1);
    screenkit::LabelStyle small;
    small.size = 22.f;
    screenkit::label(this, texts::get("GangCreate_2"), {0.f, 10.f}, small);
    screenkit::label(this, texts::get("GangCreate_3"), {-60.f, -40.f}, small);
    if (engine::Sprite* money = engine::Sprite::createFromFile("ui/moneyicon/moneyicon_2.png")) {
        money->setPosition(20.f, -40.f);
        addChild(money);
    }
    small.anchor = screenkit::kLeft;
    screenkit::label(this, texts::get("GangCreate_4"), {45.f, -40.f}, small);
    screenkit::textButton(this, texts::get("GangCreate_5"), {-110.f, -120.f}, kCloseTag, this,
                          &GangCreateLayer::menuCallBack, kButtonPriority);
    screenkit::textButton(this, texts::get("GangCreate_6"), {110.f, -120.f}, kFoundTag, this,
                          &GangCreateLayer::menuCallBack, kButtonPriority);
    // A refusal has to clear founding_, or the found button would stay dead while this dialog is
    // open.
    replies_.on(120, 1, this, &GangCreateLayer::onFounded).whenRefused("GangCreateLayer: the founding was refused",
                                                                      [this] { founding_ = false; });
    return true;
}

void GangCreateLayer::onEnter() {
    engine::Layer::onEnter();
    setReceivesTouches(true);
    replies_.enter();
}

void GangCreateLayer::onExit() {
    replies_.exit();
    setReceivesTouches(false);
    engine::Layer::onExit();
}

bool GangCreateLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void GangCreateLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kCloseTag) {
        // Return straight after this: the parent may hold the last reference, so no member may be
        // used once it lets go.
        removeFromParent();
        return;
    }
    // The weak reference alone is not enough: a confirmation that still exists but has no parent
    // is already closed and must not block the button.
    if (sender->tag() != kFoundTag || founding_ || (confirmation_.get() && confirmation_.get()->parent()))
        return;
    if (name_->text().empty()) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangCreate_9"));
        return;
    }
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::get("GangCreate_8"), this,
                                                         YesNoDialog::action(&GangCreateLayer::yesNoDialogClicked));
    if (!dialog)
        return;
    confirmation_ = engine::WeakNodeRef(dialog);
    SceneManager::sharedSceneManager()->addYesNoDialog(dialog);
}

void GangCreateLayer::yesNoDialogClicked(engine::Node*) {
    // Checked again because the flag and the name are read at the moment of the "yes", not when
    // the button was tapped.
    if (founding_ || name_->text().empty())
        return;
    founding_ = true;
    game::GFamily::Msg_120_1 request;
    request.set_familyname(name_->text());
    foundGuard_.send(request, Loading::Long);
}

void GangCreateLayer::onFounded(const game::GFamily::Msg_120_1_& reply) {
    // Cleared before the reply is examined, so an answer without a guild also frees the button.
    founding_ = false;
    if (!reply.has_family() || reply.family().id() == 0) {
        engine::log("GangCreateLayer: the founding answer names no guild");
        return;
    }
    // The membership is recorded before the guild window opens. After closeFullScreenLayer() no
    // member is used, since this dialog may go with the closed screen.
    gangchange::joined(reply.family().id());
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->showQuickTip(texts::get("GangCreate_7"));
    scenes->closeFullScreenLayer();
    gangchange::openGuildWindow();
}
