#pragma once

#include "data/XDataArray.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "social/GangMemberTable.h"

#include <cstdint>
#include <string>

namespace engine {
class TableCell;
}
namespace game::GFamily {
class Msg_120_46_;
}
class RoleObject;
class SliderTableViewNode;

// The applications page of the guild window (left tab 49): the players who asked to join, loaded by
// (120, 46) on entering, each with a reject (120, 48) and an approve (120, 42) button that only a
// post allowed to handle applications may press. Either answer loads the list again.
class GangApplyLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 49;
    static constexpr int kTablePriority = gangtable::kTablePriority;
    static constexpr int kRejectTag = 100;
    static constexpr int kApproveTag = 200;
    static constexpr int kEmptyTag = 10000;
    static constexpr float kTableWidth = gangtable::kWidth;
    static constexpr float kTableHeight = gangtable::kHeight;
    static constexpr float kCellHeight = gangtable::kCellHeight;
    static constexpr const char* kSheet = "gang";

    static GangApplyLayer* create();
    ~GangApplyLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    int applicantCount() const { return applicants_.count(); }
    RoleObject* applicantAt(int row) const;
    int lastRow() const { return lastRow_; }

private:
    void onApplicants(const game::GFamily::Msg_120_46_& reply);
    void onApproved(const ResponseData& reply);
    void onRejected(const ResponseData& reply);
    void refresh();
    // A reject or approve button of the row: the applicant's id with the quick loading box.
    void answer(int row, int tag);

    Replies replies_;
    XDataArray applicants_; // RoleObject, owned
    SliderTableViewNode* table_ = nullptr;
    int lastRow_ = 0;
    // The applicant of the last button: the tip of a rejection names them even when the list
    // changed before the reply came.
    std::string lastName_;
};
