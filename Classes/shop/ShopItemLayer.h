#pragma once

#include "net/NetObserver.h"
#include "ui/PurchasePopup.h"

#include <memory>
#include <string>

namespace game::GStore {
class Msg_130_2_;
}
class ShopObject;

// The purchase popup of a shop item, the content of a side frame on the shop page: the unit price
// in the kind's currency, name, picture and the item's lines, a quantity from 1 to 99 (buttons and
// keypad) with its total, and the buy button: a confirmation by kind (dialog kind 1) and 130/2.
// The popup keeps its own copy of the good, so that a new list on the page leaves it whole; it
// closes on the reply to its own purchase, and a second press while one is on its way sends nothing.
class ShopItemLayer : public PurchasePopup, public NetObserver {
public:
    static constexpr int kMaxQuantity = 99;
    static constexpr int kTouchPriority = 15;

    ShopItemLayer() : PurchasePopup(130, 2, "ShopItemLayer") {}
    static ShopItemLayer* create(ShopObject* good, int kind);
    bool initwithShop(ShopObject* good, int kind);
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    // The unit price of the good in the popup: in the yuanbao shop the VIP price while VIP is active
    // (level above 0 and at least a whole second of war-soul time left), else the normal price;
    // in every other kind the charged price.
    static int unitPriceFor(const ShopObject& good, int kind);
    // The confirmation text key of a purchase, empty where the good cannot be confirmed.
    static std::string confirmationKey(int kind, int quality);

    int unitPrice() const override { return unitPrice_; }

private:
    int maxQuantity() const override { return kMaxQuantity; }
    std::string confirmationText(int count, long long total) const override;
    int goodId() const override;
    void sendPurchase(int count) override;
    void onBought(const game::GStore::Msg_130_2_& reply);
    // Closes the popup when the reply answers its own purchase.
    void closeAfterAnswer();

    std::unique_ptr<ShopObject> shopObject_;
    int shopKind_ = 1;
    int quality_ = 1;
    int unitPrice_ = 0;
    bool closing_ = false;
};
