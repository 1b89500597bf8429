#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

namespace engine {
class TableCell;
}
namespace game::GStore {
class Msg_130_1_;
class Msg_130_2_;
} // namespace game::GStore
class ShopObject;
class SliderTableViewNode;
class XDataArray;

// One shop page of the shop window (tabs 3120 to 3160, kinds 1 to 5): the goods of 130/1 that are
// items or equipment with a design row and a picture, two to a row with picture, name, hot badge
// and price in the kind's currency (red where the player has less); a touched good opens its
// popup in a side frame, `ShopItemLayer` for an item, `ShopEquipeLayer` for equipment. Every 130/2
// reply redraws the rows, so that the prices are coloured against the new money.
class ShopLayer : public engine::Layer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate,
                  public NetObserver {
public:
    static constexpr int kFirstTab = 3120;
    static constexpr int kKinds = 5;
    static constexpr int kTablePriority = 28;
    static constexpr int kPopupTag = 20;
    static constexpr int kPopupZ = 20;
    static constexpr int kPopupPriority = 16;
    static constexpr int kLeftBackgroundTag = 10;
    // The middle of the hot badge from the left end of its half of the row.
    static constexpr float kHotBadgeX = 75.f;
    // The bag items that pay for the second kind's goods of quality 3 (icon 15) and 4 or more (icon 16).
    static constexpr int kTokenItem15 = 46254;
    static constexpr int kTokenItem16 = 46255;

    static ShopLayer* create(int kind);
    ~ShopLayer() override;
    bool init(int kind);
    void OnUIDeal();
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    // The money icon number of a good of the kind and quality, and what the player holds of that
    // money (-1 where the price is compared with nothing).
    static int moneyIcon(int kind, int quality);
    static long long moneyHeld(int kind, int icon);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int shopKind() const { return shopKind_; }
    int rowCount() const { return rowCount_; }
    int selectedIndex() const { return selectedIndex_; }
    int goodCount() const;
    ShopObject* goodAt(int index) const;
    SliderTableViewNode* tableNode() const { return tableNode_; }

private:
    void cellItem(engine::TableCell* cell, int index, int half);
    void onGoods(const game::GStore::Msg_130_1_& reply);
    void onBought(const game::GStore::Msg_130_2_& reply);

    XDataArray* shopGoods_ = nullptr;
    int rowCount_ = 0;
    int shopKind_ = 1;
    SliderTableViewNode* tableNode_ = nullptr;
    int selectedIndex_ = -1;
    Replies replies_;
};
