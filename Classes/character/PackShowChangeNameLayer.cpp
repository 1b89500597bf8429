/*
 * Asks for a new name and sends it after a second confirmation. The confirm button stores the
 * typed text in asked_ and opens the question; a yes sends asked_ in the message that fits kind_.
 * The dialog then stays open until onRenamed hears an answer, tells the bag grid to reload and
 * closes it.
 */
#include "character/PackShowChangeNameLayer.h"

#include "ui/GameHelper.h"
#include "ui/TextureHelper.h"
#include "character/PackSupport.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "family.pb.h"
#include "net/SocketHelper.h"
#include "role.pb.h"
#include "ui/InputEditText.h"
#include "data/RichTextHelper.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"

PackShowChangeNameLayer* PackShowChangeNameLayer::create(int kind) {
    return screenkit::create<PackShowChangeNameLayer>(kind);
}

bool PackShowChangeNameLayer::init(int kind) {
    if (!engine::Layer::init())
        return false;
    // Anything but kGuild counts as a role rename, so kind_ holds one of two values and the later
    // tests need no third case.
    kind_ = kind == kGuild ? kGuild : kRole;
    // Loaded before the first sprite is made, and given back in onExit.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    setPosition(screenkit::visibleCentre());
    setTouchPriority(pack::kTipPriority);
    // Together with onTouchBegan this makes the dialog modal: while visible it claims the touches
    // that reach it and keeps them from layers below.
    setSwallowsTouches(true);
    setReceivesTouches(true);

    GameHelper* helper = GameHelper::sharedGameHelper();
    engine::Sprite* background = pack::addSprite(this, "dialog_bg.png", 0.f, 0.f);
    pack::addSprite(this, "com_title_bg_short.png", 0.f, 110.f, 1);
    helper->addBMLabel(this, texts::get(kind_ == kGuild ? "PackShowChangeNameLayer_1" : "PackShowChangeNameLayer_2"),
                       {0.f, 110.f}, 0.7f, 0, 2);
    pack::addSprite(this, "inputbg.png", 0.f, 40.f, 1);
    // The most characters the field accepts.
    const int limit = helper->isYinni() ? 10 : 5;
    input_ = InputEditText::create(kButtonPriority, texts::get("PackShowChangeNameLayer_3"), screenkit::kDefaultFont, 24.f,
                                   engine::TextAlignment::Center, 200, limit);
    if (input_) {
        input_->setPosition(0.f, 40.f);
        addChild(input_, 2);
    }
    auto* hint = engine::SystemFontLabel::create(texts::get("PackShowChangeNameLayer_4"), screenkit::kDefaultFont, 24.f);
    hint->setPosition(0.f, -25.f);
    addChild(hint, 1);

    const auto handler = GameHelper::menuHandler(&PackShowChangeNameLayer::menuCallBack);
    helper->AddTextMenu(texts::get("PackShowChangeNameLayer_5"), kButtonPriority, this, this, handler, -130, -100,
                        kConfirmTag, 0);
    helper->AddTextMenu(texts::get("PackShowChangeNameLayer_6"), kButtonPriority, this, this, handler, 130, -100,
                        kCancelTag, 0);
    // The close button sits 20 inside the top right corner. With the fallback size of 600 x 340
    // that is (280, 150).
    const engine::Size size = background ? background->contentSize() : engine::Size(600.f, 340.f);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", kButtonPriority, this, this, handler,
                               {size.width / 2.f - 20.f, size.height / 2.f - 20.f}, kCloseTag, 0);
    // Both answers are registered whatever the kind. alsoRefused brings refusals to the same
    // handler, so a rejected name closes the dialog too.
    replies_.on(20, 25, this, &PackShowChangeNameLayer::onRenamed).alsoRefused();
    replies_.on(120, 56, this, &PackShowChangeNameLayer::onRenamed).alsoRefused();
    return true;
}

void PackShowChangeNameLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PackShowChangeNameLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

bool PackShowChangeNameLayer::onTouchBegan(engine::Touch*) {
    return isVisible();
}

void PackShowChangeNameLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Cancel, close and any other tag end the dialog without sending.
    if (sender->tag() != kConfirmTag) {
        close();
        return;
    }
    const std::string name = input_ ? input_->text() : std::string();
    // Without a name nothing happens and the dialog stays open for typing.
    if (name.empty())
        return;
    // Keeps the name the question is about, so what is sent is what was confirmed, whatever the
    // field holds by then.
    asked_ = name;
    // Escaped for the question alone, where characters of the name could be read as rich text
    // markup; asked_ keeps the name as typed.
    const std::string question = texts::format("PackShowChangeNameLayer_7", {RichTextHelper::escapeText(name)});
    if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
            question, this, YesNoDialog::action(&PackShowChangeNameLayer::yesNoDialogClicked)))
        dialog->show();
}

void PackShowChangeNameLayer::yesNoDialogClicked(engine::Node*) {
    if (asked_.empty())
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (kind_ == kGuild) {
        game::GFamily::Msg_120_56 request;
        request.set_familyname(asked_);
        socket->sendMessage(120, 56, request, Loading::Quick);
    } else {
        game::GRole::Msg_20_25 request;
        request.set_name(asked_);
        socket->sendMessage(20, 25, request, Loading::Quick);
    }
}

// The response is not examined, as success and refusal are handled alike. The notification goes
// out before close(), which may destroy this layer.
void PackShowChangeNameLayer::onRenamed(const ResponseData&) {
    engine::NotificationCenter::shared().post(pack::kUpdateRightLayer);
    close();
}

// The keyboard is closed while the input still exists. Removal comes last because it can release
// this object, so no member may be touched after it.
void PackShowChangeNameLayer::close() {
    if (input_)
        input_->CloseIME();
    removeFromParent(true);
}
