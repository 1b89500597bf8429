#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <vector>

namespace engine {
class MenuItem;
class TableCell;
} // namespace engine
class SliderTableViewNode;

// The settings page of spending confirmations: every confirmation type of the design table
// "元宝提示表" (column "a" the type, "b" its caption) with a switch, two per row. A switch that is
// on makes the paid action of its type go ahead without asking; it is stored under
// "XYesNoTipDialog_Type_<type>", the key the dialog's own tick box writes.
class SettingMessageLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    static constexpr const char* kTableName = "元宝提示表";

    static SettingMessageLayer* create();
    bool init() override;
    void OnUIDeal();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void AddControlBtn(engine::Node* cell, const engine::Point& point, int type);
    void boolValueChanged(engine::MenuItem* sender);

    const std::vector<int>& types() const { return types_; }
    SliderTableViewNode* list() const { return list_; }

private:
    std::vector<int> types_;
    SliderTableViewNode* list_ = nullptr;
};
