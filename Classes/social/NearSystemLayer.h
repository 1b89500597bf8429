#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <string>
#include <vector>

namespace engine {
class TableCell;
}
class SliderTableViewNode;

// The nearby NPCs page (left tab 61, page 1810): the NPCs and portals of the city map as it was when
// the page was made, two to a row. Tapping an NPC walks the player there with the NPC as the target;
// tapping a portal only walks; either closes the window.
class NearSystemLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTabId = 61;
    static constexpr int kPageId = 1810;
    static constexpr int kTablePriority = 28;
    static constexpr int kIconTag = 101;
    static constexpr int kNameTag = 102;

    // One NPC (id and head id above 0) or portal (both 0), at its position on the map layer.
    struct Entry {
        int id = 0;
        int hid = 0;
        std::string name;
        int x = 0;
        int y = 0;
    };

    static NearSystemLayer* create();
    bool init() override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    const std::vector<Entry>& entries() const { return entries_; }
    SliderTableViewNode* table() const { return table_; }

private:
    void collectEntries();
    // Walks to the entry and closes the window.
    void go(const Entry& entry);

    std::vector<Entry> entries_;
    SliderTableViewNode* table_ = nullptr;
};
