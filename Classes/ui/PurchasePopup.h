#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include <string>

namespace engine {
class MenuItem;
class SystemFontLabel;
} // namespace engine
class XNumberField;

// The shape every purchase popup shares: a quantity from 1 to the good's most (minus and plus
// buttons, and the keypad of the number field, whose notification the popup observes while it is on
// the scene), the total of the quantity at the unit price, and the buy button, which asks for the
// spending confirmation (dialog kind 1, tag 800) and on its yes sends the purchase through the
// popup's guard: once until its reply or refusal, whatever the loading box does. The popup's reply
// table enters and exits with it. A popup supplies its pictures and lines, its most, its unit price,
// its confirmation text and the request.
class PurchasePopup : public engine::Layer {
public:
    static constexpr int kMinusTag = 100;
    static constexpr int kPlusTag = 101;
    static constexpr int kBuyTag = 102;
    static constexpr int kTotalTag = 200;
    static constexpr int kDialogTag = 800;
    static constexpr int kDialogKind = 1;

    void onEnter() override;
    void onExit() override;

    void updateInput();
    void menuCallBack(engine::MenuItem* sender);
    // The confirmation's yes (the dialog, tag 800, is the sender).
    void dialogConfirmed(engine::Node* sender);

    int quantity() const;
    // The quantity times the unit price, in 64 bits.
    long long total() const { return totalFor(quantity()); }
    long long totalFor(int count) const { return static_cast<long long>(count) * unitPrice(); }
    XNumberField* numberField() const { return numberField_; }
    engine::SystemFontLabel* totalLabel() const { return total_; }
    bool purchasePending() const { return purchase_.pending(); }

protected:
    PurchasePopup(int module, int command, const char* owner);

    // Where the quantity row and the buy button stand.
    struct Layout {
        float rowY = 0.f;
        float minusX = 0.f;
        float plusX = 0.f;
        float fieldX = 0.f;
        float totalX = 0.f;
        // The money picture left of the total, at (totalX - 30, rowY).
        std::string totalIcon;
        // The scale of the count's background picture.
        float countScaleX = 0.5f;
        float countScaleY = 1.f;
        float buyX = 0.f;
        float buyY = 0.f;
        int touchPriority = 15;
        std::string buyText;
    };
    // The minus and plus buttons, the count's background, the number field at 1, the money picture,
    // the total and the buy button; false when the number field cannot be made.
    bool addQuantityRow(const Layout& layout);

    // The most the player may buy now.
    virtual int maxQuantity() const = 0;
    virtual int unitPrice() const = 0;
    // Whether the good can still be handled at all (a good gone from its list leaves every button idle).
    virtual bool available() const { return true; }
    // The confirmation of buying `count` for `total`; empty when the good cannot be bought (the
    // popup logs why).
    virtual std::string confirmationText(int count, long long total) const = 0;
    // The good's id, for the log line of a purchase without a quantity.
    virtual int goodId() const = 0;
    // Builds the request of `count` goods and sends it with `purchase_.send(...)`.
    virtual void sendPurchase(int count) = 0;

    Replies replies_;
    SpendGuard purchase_;

private:
    std::string owner_;
    XNumberField* numberField_ = nullptr;
    engine::SystemFontLabel* total_ = nullptr;
};
