#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class TableCell;
}
namespace game::GQiFu {
class Msg_410_3_;
class Msg_410_5_;
} // namespace game::GQiFu
class JifenShopObject;
class SliderTableViewNode;
class XDataArray;

// The points shop page, made by the scripts (`JifenShopLayer::create(kind)`) for their own window:
// the goods of the store's points-shop list of the kind (kind 3 `qifuGoodList`, any other
// `qifuGoodList2`), two to a row with picture, name and price in prayer points (red where the
// player has fewer); a touched good is confirmed (dialog kind 29) and exchanged with 410/3. The page
// reads the list from the store at each draw and touch, and a 410/5 push, which replaces the list,
// redraws it. One exchange is on its way at a time.
class JifenShopLayer : public engine::Layer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public NetObserver {
public:
    static constexpr int kTablePriority = 28;
    static constexpr int kLeftBackgroundTag = 10;
    static constexpr int kLeftTitleTag = 40;
    static constexpr int kDialogKind = 29;
    static constexpr int kFirstListKind = 3;

    static JifenShopLayer* create(int kind);
    bool init(int kind);
    void OnUIDeal();
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    // Recounts the rows from the list now in the store and draws the table again.
    void updateDate();
    // The confirmation's yes: 410/3 with the highlighted good.
    void menuCallBack(engine::Node* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int rowCount() const { return rowCount_; }
    int selectedIndex() const { return selectedIndex_; }
    SliderTableViewNode* tableNode() const { return tableNode_; }

private:
    XDataArray* shopGoods() const;
    int goodCount() const;
    JifenShopObject* goodAt(int index) const;
    void cellItem(engine::TableCell* cell, int index, int half);
    void onExchanged(const game::GQiFu::Msg_410_3_&) {}
    void onGoods(const game::GQiFu::Msg_410_5_&) { updateDate(); }

    int kind_ = 0;
    SliderTableViewNode* tableNode_ = nullptr;
    int rowCount_ = 0;
    int selectedIndex_ = -1;
    // An exchange on its way: a second confirmation before its answer sends nothing.
    // One purchase until its answer, whatever the loading box does.
    SpendGuard exchangeGuard_{410, 3, "JifenShopLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
