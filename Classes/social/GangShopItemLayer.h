#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

namespace engine {
class MenuItem;
class SystemFontLabel;
} // namespace engine
namespace game::GFamily {
class Msg_120_45_;
}
class GangShopObject;
class XNumberField;

// The purchase popup of one guild-shop good, the content of a side frame on the shop page: the
// good's price, name, picture and (for an item) its description lines, a quantity from 1 to the
// good's stock with its total price, and the buy button, which confirms the total (paid dialog kind
// 1) and buys with 120/45. The popup keeps the good's id and finds the good in `gangShopArray` at
// each use. The reply updates the good's stock and the player's contribution, redraws the page and
// closes the side frame.
class GangShopItemLayer : public engine::Layer {
public:
    static constexpr int kMinusTag = 100;
    static constexpr int kPlusTag = 101;
    static constexpr int kBuyTag = 102;
    static constexpr int kTotalTag = 200;
    static constexpr int kDialogTag = 800;
    static constexpr int kDialogKind = 1;
    static constexpr int kTouchPriority = 15;
    static constexpr float kLineHeight = 35.f;

    static GangShopItemLayer* create(GangShopObject* good);
    bool initwithShop(GangShopObject* good);
    void onEnter() override;
    void onExit() override;

    void updateInput();
    void menuCallBack(engine::MenuItem* sender);
    // The confirmation's yes (the dialog, tag 800, is the sender).
    void dialogConfirmed(engine::Node* sender);

    // The height of the description block, in lines of 35, from the lengths in characters of the
    // description and of the text after "GangShopItem_4" (none when it is "0").
    static float descriptionLines(int descriptionLength);
    static float withExtraLines(float lines, int extraLength);

    int goodId() const { return goodId_; }
    int quantity() const;
    XNumberField* quantityField() const { return field_; }
    engine::SystemFontLabel* totalLabel() const { return total_; }
    bool purchasePending() const { return pending_; }

private:
    // The good of the id in the store now; null when the list no longer holds it.
    GangShopObject* good() const;
    void onPurchased(const game::GFamily::Msg_120_45_& reply);

    Replies replies_;
    int goodId_ = 0;
    XNumberField* field_ = nullptr;
    engine::SystemFontLabel* total_ = nullptr;
    bool pending_ = false;
};
