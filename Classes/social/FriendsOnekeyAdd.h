#pragma once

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
class Msg_50_13_;
}
class FriendObject;

// The window that adds friends in one go: the server's recommended players (50/13) two to a row, and
// one button that asks all of them at once (50/14) and closes. Opened full-screen by the main
// interface's function 1400 (during guide 1400 and from the function-opening notice) and by the
// interface link 14008; the guide step 1400 completes on entering and points at the button.
class FriendsOnekeyAdd : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 1400;
    static constexpr const char* kPartName = "FriendsOnekeyAdd";
    static constexpr int kLinkWindowId = 14008;
    static constexpr int kFrameKind = 4;
    static constexpr int kTablePriority = 49;
    static constexpr int kButtonPriority = 47;
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kAddTag = 300;
    static constexpr int kCloseTag = 9999;
    static constexpr int kHandZ = 1000;
    static constexpr float kRowWidth = 1000.f;
    static constexpr float kRowHeight = 140.f;
    // Tags of the drawn halves (left, right).
    static constexpr int kLeftBackgroundTag = 2;
    static constexpr int kRightBackgroundTag = 3;
    static constexpr int kLeftHeadTag = 101;
    static constexpr int kRightHeadTag = 104;

    static FriendsOnekeyAdd* create();
    FriendsOnekeyAdd();
    ~FriendsOnekeyAdd() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The bottom button of the current list: the add button, or the empty note and the close button.
    void zeroDeal();
    void menuCallBack(engine::MenuItem* sender);
    void TutorialFinish() {}

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* table() const { return table_; }
    int playerCount() const { return int(players_.size()); }
    engine::Node* hand() const { return hand_.get(); }

private:
    void onRecommended(const game::GFriend::Msg_50_13_& reply);
    void cellItem(engine::TableCell* cell, const FriendObject& player, int half);

    Replies replies_;
    // The window's own records, made from the last 50/13 reply.
    std::vector<std::unique_ptr<FriendObject>> players_;
    engine::TableView* table_ = nullptr;
    engine::WeakNodeRef hand_;
};
