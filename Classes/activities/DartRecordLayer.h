#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
}

// Every world (kind 1) or personal (kind 2) escort robbery record of the store, oldest first, each
// line with a replay button (70, 9). Rows are positions in the store's list, read at each draw.
class DartRecordLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static DartRecordLayer* create(int kind);
    using engine::Layer::init;
    virtual bool init(int kind);
    void onEnter() override;
    void onExit() override;

    void OnUIDeal();
    void Update();
    void menuCallBack(engine::MenuItem* sender);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}

    engine::TableView* tableView() const { return tableView_; }
    int recordKind() const { return recordKind_; }

private:
    void onChanged(const ResponseData& response);
    int recordCount() const;

    Replies replies_;
    engine::TableView* tableView_ = nullptr;
    int records_ = 0;
    int recordKind_ = 1;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
