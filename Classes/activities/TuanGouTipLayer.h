#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

class XNumberField;
namespace engine {
class MenuItem;
class Node;
class SystemFontLabel;
} // namespace engine

// The group buy's purchase dialog for one good, created by the scripts and placed in a side popup:
// the item's description, a quantity from 1 to the most the player may buy, the total and the buy
// button, which asks for a spending confirmation and sends 380/2.
class TuanGouTipLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kMinusTag = 100;
    static constexpr int kPlusTag = 101;
    static constexpr int kBuyTag = 102;
    static constexpr int kTotalTag = 200;
    static constexpr int kDialogTag = 800;
    static constexpr int kDialogKind = 1;
    static constexpr int kTouchPriority = 40;

    static TuanGouTipLayer* create(int saleItemId, int maxCount, int moneyKind, int extra, int salePrice);
    ~TuanGouTipLayer() override;
    bool initwithShop(int saleItemId, int maxCount, int moneyKind, int extra, int salePrice);
    void onEnter() override;
    void onExit() override;
    // The replies arrive through the screen's reply table.
    void updateViewForMessage(ResponseData*) override {}

    void updateInput();
    void menuCallBack(engine::MenuItem* sender);
    void dialogConfirmed(engine::Node* sender);

    int quantity() const;
    // The total of the quantity, in 64 bits.
    long long total() const;
    XNumberField* numberField() const { return numberField_; }

private:
    void onPurchased(const ResponseData& response);

    XNumberField* numberField_ = nullptr;
    int saleItemId_ = 0;
    int maxCount_ = 1;
    int moneyKind_ = 1;
    int extra_ = 0;
    int salePrice_ = 0;
    bool pending_ = false;
    engine::SystemFontLabel* totalLabel_ = nullptr;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
