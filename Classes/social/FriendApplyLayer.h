#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <string>
#include <vector>

namespace engine {
class TableCell;
}

// The friend notices window: the notice lines the main interface's tip row collected, one rich-text
// line a row under the title "好,友,信,息", at least six rows. Read only: touching a row does nothing.
class FriendApplyLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTablePriority = 28;
    static constexpr int kMinimumRows = 6;
    static constexpr float kRowWidth = 960.f;
    static constexpr float kRowHeight = 80.f;

    static FriendApplyLayer* createWithList(const std::vector<std::string>& notices);
    bool initWithList(const std::vector<std::string>& notices);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* table() const { return table_; }
    const std::vector<std::string>& notices() const { return notices_; }

private:
    void cellItem(engine::TableCell* cell, unsigned index);

    std::vector<std::string> notices_;
    engine::TableView* table_ = nullptr;
};
