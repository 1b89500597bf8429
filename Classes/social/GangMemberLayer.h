#pragma once

#include "data/XDataArray.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "social/GangMemberTable.h"

namespace engine {
class TableCell;
}
namespace game::GFamily {
class Msg_120_19_;
}
class GangMemberObject;
class SliderTableViewNode;

// The member page of the guild window (left tab 48): every member with class, name, post, level,
// current and total contribution and last login, loaded by (120, 19) on entering. Touching another
// member opens the member popup beside the page; touching one's own row says so.
class GangMemberLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 48;
    static constexpr int kTablePriority = gangtable::kTablePriority;
    static constexpr int kHighlightTag = 300;
    static constexpr int kHighlightZ = 2;
    static constexpr float kTableWidth = gangtable::kWidth;
    static constexpr float kTableHeight = gangtable::kHeight;
    static constexpr float kCellHeight = gangtable::kCellHeight;
    static constexpr const char* kSheet = "gang";

    static GangMemberLayer* create();
    ~GangMemberLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Reloads the table after a new list: the first row at the top, touches and the scrollbar only
    // for a list that is not empty.
    void update();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    int memberCount() const { return members_.count(); }
    // The member of a row, or null.
    GangMemberObject* memberAt(int row) const;
    int selectedRow() const { return selected_; }

private:
    void onMembers(const game::GFamily::Msg_120_19_& reply);
    void drawRow(engine::TableCell* cell, const GangMemberObject& member) const;

    Replies replies_;
    XDataArray members_; // GangMemberObject, owned
    SliderTableViewNode* table_ = nullptr;
    int selected_ = 0;
};
