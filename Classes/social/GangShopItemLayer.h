#pragma once

#include "ui/PurchasePopup.h"

namespace game::GFamily {
class Msg_120_45_;
}
class GangShopObject;

// The purchase popup of one guild-shop good, the content of a side frame on the shop page: the
// good's price, name, picture and (for an item) its description lines, a quantity from 1 to the
// good's stock with its total price, and the buy button, which confirms the total (paid dialog kind
// 1) and buys with 120/45. The popup keeps the good's id and finds the good in `gangShopArray` at
// each use. The reply updates the good's stock and the player's contribution, redraws the page and
// closes the side frame.
class GangShopItemLayer : public PurchasePopup {
public:
    static constexpr int kTouchPriority = 15;
    static constexpr float kLineHeight = 35.f;

    GangShopItemLayer() : PurchasePopup(120, 45, "GangShopItemLayer") {}
    static GangShopItemLayer* create(GangShopObject* good);
    bool initwithShop(GangShopObject* good);

    // The height of the description block, in lines of 35, from the lengths in characters of the
    // description and of the text after "GangShopItem_4" (none when it is "0").
    static float descriptionLines(int descriptionLength);
    static float withExtraLines(float lines, int extraLength);

    int goodId() const override { return goodId_; }
    XNumberField* quantityField() const { return numberField(); }

private:
    // The good of the id in the store now; null when the list no longer holds it.
    GangShopObject* good() const;
    bool build(GangShopObject* shown);
    void onPurchased(const game::GFamily::Msg_120_45_& reply);
    // The stock and the price are read from the good in the store at each use; a good gone from
    // the list leaves the popup idle.
    int maxQuantity() const override;
    int unitPrice() const override;
    bool available() const override { return good() != nullptr; }
    std::string confirmationText(int count, long long total) const override;
    void sendPurchase(int count) override;

    int goodId_ = 0;
    // The good the popup is built from, while it is built.
    GangShopObject* opening_ = nullptr;
};
