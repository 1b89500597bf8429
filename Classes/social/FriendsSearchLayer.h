#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <memory>
#include <vector>

namespace engine {
class MenuItem;
class TableCell;
} // namespace engine
namespace game::GFriend {
class Msg_50_4_;
} // namespace game::GFriend
class FriendObject;
class InputEditText;
class SliderTableViewNode;

// The player search page (left tab 23): a search row with a name field and a search button (50/4),
// then the players found two to a row, each opening the player action popup when touched. The
// page owns the records of the last answer.
class FriendsSearchLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 23;
    static constexpr int kTablePriority = 28;
    static constexpr int kFieldPriority = 27;
    static constexpr int kFieldTag = 1;
    static constexpr int kSearchTag = 2;

    static FriendsSearchLayer* create();
    FriendsSearchLayer();
    ~FriendsSearchLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void SearchCallback(engine::MenuItem* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    InputEditText* field() const { return field_.get(); }
    int found() const { return int(results_.size()); }
    const FriendObject* result(int position) const;
    int selected() const { return selected_; }

private:
    void searchRow(engine::TableCell* cell);
    void onFound(const game::GFriend::Msg_50_4_& reply);
    void onFriends(const ResponseData& response);

    Replies replies_;
    SliderTableViewNode* table_ = nullptr;
    // Kept across reloads so that the typed name stays while the rows are drawn again.
    engine::Retained<InputEditText> field_;
    std::vector<std::unique_ptr<FriendObject>> results_;
    int selected_ = -1;
};
