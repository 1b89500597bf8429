#pragma once

#include "net/NetObserver.h"
#include "ui/PurchasePopup.h"
#include "ui/StorePurgeWatch.h"

// The group buy's purchase dialog for one good, created by the scripts and placed in a side popup:
// the item's description, a quantity from 1 to the most the player may buy, the total and the buy
// button, which asks for a spending confirmation and sends 380/2.
class TuanGouTipLayer : public PurchasePopup, public NetObserver {
public:
    static constexpr int kTouchPriority = 40;

    TuanGouTipLayer() : PurchasePopup(380, 2, "TuanGouTipLayer") {}
    static TuanGouTipLayer* create(int saleItemId, int maxCount, int moneyKind, int extra, int salePrice);
    ~TuanGouTipLayer() override;
    bool initwithShop(int saleItemId, int maxCount, int moneyKind, int extra, int salePrice);
    // The replies arrive through the screen's reply table.
    void updateViewForMessage(ResponseData*) override {}

private:
    void onPurchased(const ResponseData& response);
    int maxQuantity() const override { return maxCount_; }
    int unitPrice() const override { return salePrice_; }
    std::string confirmationText(int count, long long total) const override;
    int goodId() const override { return saleItemId_; }
    void sendPurchase(int count) override;

    int saleItemId_ = 0;
    int maxCount_ = 1;
    int moneyKind_ = 1;
    int extra_ = 0;
    int salePrice_ = 0;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
