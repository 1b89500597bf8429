#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <memory>
#include <vector>

namespace engine {
class TableCell;
}
class FriendObject;
class SceneRoleObject;
class SliderTableViewNode;

// The nearby players page (left tab 62, page 1820): the other players of the map as they were when
// the page was made (its own copies), two to a row. Tapping one opens the player action popup beside
// the list; the friend marks follow the friend list on each 50/8 push.
class NearPersonLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTabId = 62;
    static constexpr int kPageId = 1820;
    static constexpr int kTablePriority = 28;
    static constexpr int kEmptyTag = 10000;
    // The side the action popup is told it stands on.
    static constexpr int kPopupSide = 1;

    static NearPersonLayer* create();
    NearPersonLayer();
    ~NearPersonLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The empty state and a reload that keeps the scroll offset.
    void zeroDeal();
    // A friend record of a player, as the action popup takes it.
    static void FriendObjectcopyFrom(const SceneRoleObject& player, FriendObject& record);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    int playerCount() const { return int(players_.size()); }
    int selected() const { return selected_; }

private:
    void cellItem(engine::TableCell* cell, int index, int column);
    void openPopup(const SceneRoleObject& player, int column);
    void onFriends(const ResponseData& push);

    Replies replies_;
    std::vector<std::unique_ptr<SceneRoleObject>> players_;
    SliderTableViewNode* table_ = nullptr;
    int rows_ = 0;
    int selected_ = -1;
};
