/*
 * Carries a purchase from choosing a quantity to sending the request. The number field holds the
 * quantity, and the total, the confirmation and the request are each worked out from it when
 * needed. The buy button only opens a dialog; its yes comes back to dialogConfirmed, which repeats
 * the availability and pending checks, because either may have changed while the dialog was open,
 * and then hands the count to the subclass.
 */
#include "ui/PurchasePopup.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XYesNoTipDialog.h"

// A null owner needs the fallback name because a std::string cannot be built from null. The guard
// receives the pointer as it was given.
PurchasePopup::PurchasePopup(int module, int command, const char* owner)
    : purchase_(module, command, owner), owner_(owner ? owner : "PurchasePopup") {}

bool PurchasePopup::addQuantityRow(const Layout& layout) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->AddPicBtnMenu("btn_icon_minus.png", layout.touchPriority, this, this,
                          GameHelper::menuHandler(&PurchasePopup::menuCallBack), int(layout.minusX), int(layout.rowY),
                          kMinusTag, 0);
    helper->AddPicBtnMenu("btn_icon_plus.png", layout.touchPriority, this, this,
                          GameHelper::menuHandler(&PurchasePopup::menuCallBack), int(layout.plusX), int(layout.rowY),
                          kPlusTag, 0);
    if (engine::Sprite* count = screenkit::sprite(this, "com_count_bg.png", {layout.fieldX, layout.rowY})) {
        count->setScaleX(layout.countScaleX);
        count->setScaleY(layout.countScaleY);
    }
    numberField_ = XNumberField::create(layout.touchPriority, 25.f, 50);
    // The minus and plus buttons are already children at this point, but menuCallBack ignores taps
    // while there is no number field.
    if (!numberField_)
        return false;
    // The field is given the limit once, as it stands now, whereas the plus button asks
    // maxQuantity() again on every tap.
    numberField_->setMaxNum(maxQuantity());
    numberField_->setString("1");
    numberField_->setPosition(layout.fieldX, layout.rowY);
    addChild(numberField_, 1);
    if (!layout.totalIcon.empty())
        screenkit::picture(this, layout.totalIcon, {layout.totalX - 30.f, layout.rowY});
    // This must follow the creation of the field: without one quantity() is 0, and the label would
    // start at 0 instead of the price of one.
    total_ = screenkit::label(this, std::to_string(total()), {layout.totalX, layout.rowY},
                              {28.f, {255, 255, 255}, screenkit::kLeft});
    if (total_)
        total_->setTag(kTotalTag);
    helper->AddTextMenu(layout.buyText.c_str(), layout.touchPriority, this, this,
                        GameHelper::menuHandler(&PurchasePopup::menuCallBack), int(layout.buyX), int(layout.buyY),
                        kBuyTag, -1);
    return true;
}

void PurchasePopup::onEnter() {
    engine::Layer::onEnter();
    // The callback captures this, so the removal in onExit must use the same observer and name;
    // otherwise a later notification could reach a destroyed popup.
    engine::NotificationCenter::shared().addObserver(this, XNumberInputLayer::kNotification,
                                                     [this](engine::RefCounted*) { updateInput(); });
    replies_.enter();
}

void PurchasePopup::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, XNumberInputLayer::kNotification);
    replies_.exit();
    engine::Layer::onExit();
}

int PurchasePopup::quantity() const {
    return numberField_ ? numberField_->getNumber() : 0;
}

void PurchasePopup::updateInput() {
    if (total_)
        total_->setString(std::to_string(total()));
}

// Minus and plus leave the switch with a new count, which is written to the field before the total
// is refreshed from it. The buy case returns, so it never rewrites the field. At the limits the
// count stays: with a most of 5, plus on 5 writes 5 again.
void PurchasePopup::menuCallBack(engine::MenuItem* sender) {
    if (!sender || !numberField_ || !available())
        return;
    int count = quantity();
    switch (sender->tag()) {
    case kMinusTag:
        engine::log("nowNum %d", count);
        if (count > 1)
            --count;
        break;
    case kPlusTag:
        if (count < maxQuantity())
            ++count;
        break;
    case kBuyTag: {
        // While an earlier purchase awaits its outcome, no second confirmation is opened.
        if (purchasePending())
            return;
        const std::string text = confirmationText(count, totalFor(count));
        if (text.empty())
            return;
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                text, this, YesNoDialog::action(&PurchasePopup::dialogConfirmed), kDialogKind)) {
            // The tag has to be set before the dialog can answer, since dialogConfirmed ignores
            // senders with another one.
            dialog->setTag(kDialogTag);
            dialog->show();
        }
        return;
    }
    default:
        return;
    }
    numberField_->setString(std::to_string(count));
    updateInput();
}

void PurchasePopup::dialogConfirmed(engine::Node* sender) {
    if (!sender || sender->tag() != kDialogTag || !available() || purchasePending())
        return;
    // The count is read from the field again rather than carried over from the moment the dialog
    // opened.
    const int count = quantity();
    if (count < 1) {
        engine::log("%s: no quantity to buy of good %d", owner_.c_str(), goodId());
        return;
    }
    sendPurchase(count);
}
