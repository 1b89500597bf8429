#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <string>

class XDataArray;

// The full fishing log: one table cell per line of the fishing screen's log, read from that
// screen's list (not copied) when a cell is drawn.
class FishInfoLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTouchPriority = 29;
    static constexpr int kTablePriority = 27;

    // The list belongs to `owner` (the fishing screen) when one is given: once the owner is gone
    // the table shows no lines.
    static FishInfoLayer* createWithList(XDataArray* list, engine::Node* owner = nullptr);
    bool initWithList(XDataArray* list, engine::Node* owner);
    bool onTouchBegan(engine::Touch* touch) override;

    std::string getTextAtIndex(int index) const;
    void cellItem(engine::Node* cell, int index);
    engine::TableView* tableView() const { return tableView_; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    XDataArray* list() const;

    engine::TableView* tableView_ = nullptr;
    XDataArray* fishingLogList_ = nullptr;
    bool hasOwner_ = false;
    engine::WeakNodeRef owner_;
};
