#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

namespace engine {
class MenuItem;
class SystemFontLabel;
class TableCell;
} // namespace engine
class SliderTableViewNode;
class XDataDictionary;

// The status popup of the character sheet: eighteen buff items in one scrolling table, each with
// its icon and count, name, bonus, whether its buff runs now and for how long, and a button that
// uses one (80, 9) or, without any, leads to the shop window. A one-second tick rewrites the state
// of the rows on screen, so timed buffs count down.
class PersonBaoshiLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    static constexpr int kRows = 18;
    static constexpr int kItemIds[kRows] = {43061, 43062, 43063, 43064, 43043, 43042, 43041, 43053, 43052,
                                           43051, 43023, 43022, 43021, 46300, 46618, 46617, 46616, 46615};
    static constexpr int kGetTag = 100;
    static constexpr int kUseTagBase = 101;
    static constexpr int kStateTag = 50;
    static constexpr int kBonusTag = 51;
    static constexpr int kTablePriority = 15;
    static constexpr const char* kTickKey = "PersonBaoshiLayer::tick";

    static PersonBaoshiLayer* create() { return screenkit::create<PersonBaoshiLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void menuCallback(engine::MenuItem* sender);
    void tick();

    // The item kind of the buff slot that feeds the row (0 for a row of no slot).
    static int getItemTypeByIndex(int row);
    // The "Buffer" row of the row's item (column "p"), or null.
    static XDataDictionary* bufferRow(int row);

    SliderTableViewNode* table() const { return table_; }
    int pendingRow() const { return pending_; }

private:
    void cellItem(engine::TableCell* cell, int row);
    // Writes the row's state into its state label by the state rule.
    static void applyState(engine::SystemFontLabel* label, int row, int buffId);
    void onUse(const ResponseData& response);

    Replies replies_;
    SliderTableViewNode* table_ = nullptr;
    int pending_ = -1;
};

// The value of the buff slot that feeds the row when it holds the buff id, else 0. A negative value
// found there clears the slot (id and value 0) and is returned.
int getKeyValue(int row, int buffId);
