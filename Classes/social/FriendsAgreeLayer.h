#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <cstdint>
#include <vector>

namespace engine {
class TableCell;
} // namespace engine
namespace game::GFriend {
class Msg_50_8_;
} // namespace game::GFriend

// The friend request page (left tab 22): one row per request of `friendApplyList` with an accept
// and a refuse button (50/2). The rows are drawn again when the server confirms an answer (a 50/8
// push of event 2); the global handler has changed the list by then. The page keeps the role ids
// of the rows it shows and reads the store again on each draw and answer.
class FriendsAgreeLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 22;
    static constexpr int kTablePriority = 28;
    static constexpr int kRowBackgroundTag = 2;
    static constexpr int kTextTag = 151;
    static constexpr int kAcceptTag = 100;
    static constexpr int kRefuseTag = 200;
    static constexpr float kRowWidth = 1000.f;
    static constexpr float kRowHeight = 110.f;

    static FriendsAgreeLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // An accept (tag 100 + row) or refuse (tag 200 + row) button of a row.
    void isagreeCallback(engine::Node* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* table() const { return table_.get(); }
    const std::vector<std::int64_t>& shownIds() const { return ids_; }
    int answered() const { return answered_; }

private:
    void reload();
    void onFriends(const game::GFriend::Msg_50_8_& push);

    Replies replies_;
    engine::Retained<engine::TableView> table_;
    std::vector<std::int64_t> ids_;
    int answered_ = -1;
};
