#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/DragViewLayer.h"
#include "ui/StorePurgeWatch.h"

#include <memory>
#include <string>

namespace engine {
class MenuItem;
class ToggleMenuItem;
} // namespace engine
namespace game::GMarket {
class Msg_170_4_;
} // namespace game::GMarket
class BagGridPanel;
class BagObject;
class RightDragBaseLayer;
class XNumberField;

// The market's sell page (page 1720 of the market): the bag grid on the right, and on the left the
// sell slot, the quantity, the currency (silver or yuanbao), the total price and the figures
// derived from it while the player types (unit price, charge, five-percent line). Double-tapping a
// bag item puts it on the slot (a bound one is refused), double-tapping the slot clears the left
// side; the sell button lists the item with 170/4, once per press until the answer.
class MarketSellLayer : public engine::Layer, public DragViewLayerDelegate, public NetObserver {
public:
    static constexpr int kFunctionId = 1720;
    // The drag index of the sell slot and of the picture on it; bag cells are below it.
    static constexpr int kSlotIndex = 1000;
    static constexpr int kQuantityTag = 1301;
    static constexpr int kTotalTag = 1302;
    static constexpr int kUnitIconTag = 1501;
    static constexpr int kTotalIconTag = 1502;
    static constexpr int kFivePercentIconTag = 1504;
    static constexpr int kChargeTag = 1700;
    static constexpr int kUnitPriceTag = 1701;
    static constexpr int kFivePercentTag = 1704;
    static constexpr int kChosenPictureTag = 2000;
    static constexpr int kSellTag = 100;
    static constexpr int kSilverItem = 10;
    static constexpr int kYuanbaoItem = 11;
    static constexpr int kSilverMenu = 123;
    static constexpr int kYuanbaoMenu = 124;
    static constexpr int kSilver = 18;
    static constexpr int kYuanbao = 16;
    static constexpr int kTotalMaximum = 99999999;
    static constexpr float kPriceInterval = 0.2f;
    // The bag panel's mode on this page.
    static constexpr int kBagMode = 1;

    static MarketSellLayer* create();
    ~MarketSellLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    // The derived figures from the quantity and the total, when both are given and not zero.
    void updatePrice();
    // Clears the choice, selects silver and empties the fields and figures.
    void resetLeftData();
    // The currency toggles (items 10 and 11) and the sell button (tag 100).
    void menuCallBack(engine::MenuItem* sender, unsigned index = 0);

    void ViewMoveEvent(const engine::Point& point, int kind) override;
    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                          DragDropSprite* occupant) override;

    // The bag panel, null when the character folder registered none.
    RightDragBaseLayer* bagPanel() const { return bagPanel_; }
    BagGridPanel* bagGrid() const { return bagGrid_; }
    DragViewLayer* dragView() const { return dragView_.get(); }
    engine::ObjectArray* dragSprites() const { return dragSprites_.get(); }
    DragDropSprite* sellSlot() const { return slot_; }
    // A copy of the bag record on the slot, or null.
    const BagObject* chosenItem() const { return chosenItem_.get(); }
    bool payInYuanbao() const { return payInYuanbao_; }
    XNumberField* quantityField() const { return quantity_; }
    XNumberField* totalField() const { return total_; }
    engine::ToggleMenuItem* currencyToggle(bool yuanbao) const;

private:
    void layout();
    void addCurrencyToggle(int item, int menu, const char* textKey, const engine::Point& at);
    void setCurrency(bool yuanbao);
    void setIcon(int tag, const engine::Point& at);
    void setFigure(int tag, const std::string& text);
    void clearChoice();
    void choose(int cell);
    void onListed(const game::GMarket::Msg_170_4_& reply);

    RightDragBaseLayer* bagPanel_ = nullptr;
    BagGridPanel* bagGrid_ = nullptr;
    engine::Retained<DragViewLayer> dragView_;
    engine::Retained<engine::ObjectArray> dragSprites_;
    DragDropSprite* slot_ = nullptr;
    std::unique_ptr<BagObject> chosenItem_;
    bool payInYuanbao_ = false;
    XNumberField* quantity_ = nullptr;
    XNumberField* total_ = nullptr;
    // A listing on its way: the button sends once until its answer.
    bool listing_ = false;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
