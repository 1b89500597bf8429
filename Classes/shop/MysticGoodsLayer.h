#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
class TableCell;
} // namespace engine
class SliderTableViewNode;

// The goods window of the mystery shop (the function full-screen window): the store's shopping
// list three to a row with count, name, picture and price; a touched good opens its buy popup
// (`MysticBuyLayer`) in a side frame.
class MysticGoodsLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTablePriority = 18;
    static constexpr int kFrameTagBase = 300;
    static constexpr int kPopupTag = 20;
    static constexpr int kPopupPriority = 16;
    static constexpr int kColumns = 3;

    static MysticGoodsLayer* create();
    bool init() override;
    void OnUIDeal();
    void updateData();
    // Removes the window.
    void menuCallBack(engine::MenuItem* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int goodsCount() const { return goodsCount_; }
    int rowCount() const { return rowCount_; }
    int selectedIndex() const { return selectedIndex_; }
    SliderTableViewNode* goodsTable() const { return goodsTable_; }

private:
    void cellItem(engine::TableCell* cell, int index, int column);

    SliderTableViewNode* goodsTable_ = nullptr;
    int goodsCount_ = 0;
    int rowCount_ = 0;
    int selectedIndex_ = -1;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
