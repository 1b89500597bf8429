#pragma once

#include "net/NetObserver.h"
#include "ui/PurchasePopup.h"
#include "ui/StorePurgeWatch.h"

#include <memory>

namespace game::GMystery {
class Msg_140_6_;
}
class MysticObject;

// The buy popup of a good of the mystery shop's shopping list, in a side frame over the goods
// window: price, name, picture and lines of the item, a quantity from 1 to the good's limit with
// its total, and the buy button (dialog kind 1, then 140/6). It keeps a copy of its good, so that a
// new shopping list leaves it whole; its purchase is sent once, and the reply replaces the list,
// redraws the goods window and closes the popup.
class MysticBuyLayer : public PurchasePopup, public NetObserver {
public:
    static constexpr int kTouchPriority = 15;

    MysticBuyLayer();
    ~MysticBuyLayer() override;
    static MysticBuyLayer* create(int index);
    bool initwithShop(int index);
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    const MysticObject* good() const { return good_.get(); }

private:
    void onBought(const game::GMystery::Msg_140_6_& reply);
    int maxQuantity() const override;
    int unitPrice() const override;
    std::string confirmationText(int count, long long total) const override;
    int goodId() const override;
    void sendPurchase(int count) override;

    std::unique_ptr<MysticObject> good_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
