#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <cstdint>
#include <optional>

namespace engine {
class TableCell;
} // namespace engine
class FriendObject;
class SliderTableViewNode;

// The blacklist page (left tab 24): the blocked players of `friendBlackList` two to a row in the
// list's order, read from the store on each draw.
class FriendsBlackLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 24;
    static constexpr int kTablePriority = 28;
    static constexpr int kEmptyTag = 10000;

    static FriendsBlackLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The empty state, after the rows are counted again and the table reloaded.
    void zeroDeal();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    // The list position of the selected player, -1 for none.
    int selected() const;

private:
    static int count();
    static FriendObject* blockedAt(int position);
    void onFriends(const ResponseData& response);

    Replies replies_;
    SliderTableViewNode* table_ = nullptr;
    int rows_ = 0;
    // The selected player, kept by role id so that the highlight follows him when the list changes.
    std::optional<std::int64_t> selectedRid_;
};
