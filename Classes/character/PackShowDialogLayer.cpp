/*
 * Lets the player pick how many pieces of one bag record to use or sell, then sends that request.
 * The dialog works on record_, a copy taken in init, and on quantity_, which the buttons change
 * and the input field mirrors. Any button first takes over the typed text through updateInputText.
 * The action button ends in send(), directly or after a question, which compares the copy with the
 * bag once more and closes the dialog.
 */
#include "character/PackShowDialogLayer.h"

#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "bag.pb.h"
#include "character/PackSupport.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "ui/InputEditText.h"
#include "ui/ScreenKit.h"
#include "ui/XItemView.h"
#include "ui/YesNoDialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Items of this kind ask for confirmation before they are used; selling them does not.
constexpr int kUseItemKindAsking = 250;

GameHelper::MenuHandler handler() {
    return GameHelper::menuHandler(&PackShowDialogLayer::menuCallBack);
}

} // namespace

PackShowDialogLayer* PackShowDialogLayer::create(int gridIndex, OpenType kind) {
    return screenkit::create<PackShowDialogLayer>(gridIndex, kind);
}

bool PackShowDialogLayer::init(int gridIndex, OpenType kind) {
    if (!engine::Layer::init())
        return false;
    kind_ = kind;
    // A copy keeps the dialog steady while the bag changes beneath it. If the cell has no record,
    // just the grid index is noted.
    if (const BagObject* held = pack::bagRecord(gridIndex))
        record_.copyFrom(held);
    else
        record_.gridIndex = gridIndex;
    setPosition(screenkit::visibleCentre());
    setTouchPriority(pack::kTipPriority);
    // Modal together with onTouchBegan: touches that reach the visible dialog go no further down.
    setSwallowsTouches(true);
    setReceivesTouches(true);

    GameHelper* helper = GameHelper::sharedGameHelper();
    engine::Sprite* background = pack::addSprite(this, "dialog_bg.png", 0.f, 0.f);
    if (engine::Sprite* title = pack::addSprite(this, "com_title_bg_short.png", 0.f, 110.f, 1))
        title->setScale(1.18f);
    auto* name = engine::SystemFontLabel::create(helper->getItemNameById(record_.sysId), screenkit::kDefaultFont, 28.f);
    name->setPosition(0.f, 110.f);
    helper->setTextColor(name, helper->getItemColorById(record_.sysId));
    addChild(name, 2);

    if (XItemView* cell = XItemView::create(record_.sysId, -1)) {
        cell->setPosition(-210.f, 0.f);
        cell->setBindSpVisible(record_.bind == 1);
        addChild(cell, 1);
    }
    pack::addSprite(this, "com_input_bg.png", 0.f, 0.f, 1);
    input_ = InputEditText::create(kButtonPriority, "", screenkit::kDefaultFont, 28.f, engine::TextAlignment::Center, 115, kInputLimit);
    if (input_) {
        input_->setPosition(0.f, 0.f);
        addChild(input_, 2);
    }
    // Has to come after the input is created, as it writes into that field.
    showQuantity();

    helper->AddSpriteFrameMenu("btn_icon_minus.png", "btn_icon_minus.png", kButtonPriority, this, this, handler(),
                               {-105.f, 0.f}, kMinusTag, 0);
    helper->AddSpriteFrameMenu("btn_icon_plus.png", "btn_icon_plus.png", kButtonPriority, this, this, handler(),
                               {105.f, 0.f}, kPlusTag, 0);
    helper->AddTextMenu("MAX", kButtonPriority, this, this, handler(), 200, 0, kMaxTag, 0);
    helper->AddTextMenu(texts::get(kind_ == kUse ? "PackShowDialogLayer_1" : "PackShowDialogLayer_2"), kButtonPriority,
                        this, this, handler(), 0, -100, kActionTag, 0);
    // Falls back to 600 x 340 without a background, which puts the close button at (280, 150).
    const engine::Size size = background ? background->contentSize() : engine::Size(600.f, 340.f);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", kButtonPriority, this, this, handler(),
                               {size.width / 2.f - 20.f, size.height / 2.f - 20.f}, kCloseTag, 0);
    return true;
}

bool PackShowDialogLayer::onTouchBegan(engine::Touch*) {
    return isVisible();
}

void PackShowDialogLayer::showQuantity() {
    if (input_)
        input_->setText(std::to_string(quantity_).c_str());
}

// Turns the typed text into a quantity between 1 and the stack size and writes the result back.
// With 30 pieces held, "12" stays 12, "45" becomes 30 and "0" becomes 1; an empty text or one with
// a non-digit, such as "-5", gives 1.
void PackShowDialogLayer::updateInputText() {
    if (!input_)
        return;
    const std::string& typed = input_->text();
    const bool digits = !typed.empty() &&
                        std::all_of(typed.begin(), typed.end(), [](char c) { return std::isdigit((unsigned char)c); });
    // Never below 1, because clamp requires its upper bound not to lie under the lower one.
    const int most = std::max(1, record_.num);
    quantity_ = digits ? std::clamp(std::atoi(typed.c_str()), 1, most) : 1;
    showQuantity();
}

void PackShowDialogLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Comes before the switch so that typed text counts for whichever button follows: typing 7 and
    // tapping plus gives 8, if the stack holds that many.
    updateInputText();
    switch (sender->tag()) {
    case kPlusTag:
        // At the full stack the tap leaves the number as it is, and minus likewise stops at 1.
        if (quantity_ < record_.num)
            ++quantity_;
        showQuantity();
        break;
    case kMinusTag:
        if (quantity_ > 1)
            --quantity_;
        showQuantity();
        break;
    case kMaxTag:
        quantity_ = std::max(1, record_.num);
        showQuantity();
        break;
    case kActionTag:
        if (kind_ == kUse && pack::itemKind(record_.sysId) == kUseItemKindAsking) {
            const std::string question = texts::format(
                "ShowPropScrollViewLayer_10", {GameHelper::sharedGameHelper()->getItemNameById(record_.sysId)});
            if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                    question, this, YesNoDialog::action(&PackShowDialogLayer::yesNoDialogClicked))) {
                dialog->setTag(kUseConfirmTag);
                dialog->show();
            }
            // Leaves the dialog open with quantity_ unchanged; a yes continues in
            // yesNoDialogClicked.
            return;
        }
        send();
        break;
    case kCloseTag:
        closeCallBack();
        break;
    default:
        break;
    }
}

void PackShowDialogLayer::yesNoDialogClicked(engine::Node*) {
    send();
}

// The bag may have changed since init, so the request goes out only if the cell still holds the
// recorded piece in the chosen quantity. The dialog closes either way, without waiting for the
// server's answer.
void PackShowDialogLayer::send() {
    if (pack::stillHolds(record_, quantity_)) {
        SocketHelper* socket = SocketHelper::sharedSocketHelper();
        if (kind_ == kUse) {
            game::GBag::Msg_80_8 use;
            use.set_gridindex(record_.gridIndex);
            use.set_num(quantity_);
            socket->sendMessage(80, 8, use, Loading::Quick);
        } else {
            game::GBag::Msg_80_3 sell;
            sell.set_gridindex(record_.gridIndex);
            sell.set_num(quantity_);
            socket->sendMessage(80, 3, sell, Loading::Quick);
        }
    }
    closeCallBack();
}

// Closes the keyboard while the input exists, then removes the layer. That may release this
// object, so send() does nothing after calling it.
void PackShowDialogLayer::closeCallBack() {
    if (input_)
        input_->CloseIME();
    removeFromParent(true);
}
