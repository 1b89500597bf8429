#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <array>
#include <string>

namespace engine {
class MenuItem;
class SystemFontLabel;
class TableCell;
} // namespace engine
namespace game::GFamilyTask {
class Msg_460_1_;
class Msg_460_2_;
class Msg_460_3_;
class Msg_460_4_;
class Msg_460_5_;
class Msg_460_7_;
} // namespace game::GFamilyTask
class FamilyTaskObject;
class SliderTableViewNode;

// The guild task board: the day's guild tasks on the left (a cell per task with its state and as many
// stars as targets), the selected task's targets, reward and extra reward on the right, and the
// refresh, second-action and accept / go / claim buttons. The list is the quest tracker's guild-task
// record (`TaskManager::sharedTask()->nowBangTask`); the board keeps only the selected position and
// reads the list again at each use.
class BangTaskLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 4120;
    static constexpr int kLinkId = 15101;
    static constexpr int kCountDownTag = 8987;
    static constexpr int kSelectedFrameTag = 788;
    static constexpr int kRefreshTag = 11;
    static constexpr int kSecondActionTag = 12;
    static constexpr int kMainActionTag = 13;
    static constexpr int kRefreshMenuTag = 51;
    static constexpr int kSecondActionMenuTag = 52;
    static constexpr int kMainActionMenuTag = 53;
    static constexpr float kShownY = -228.f;
    static constexpr float kHiddenY = -3226.f;
    static constexpr int kRefreshDialogKind = 28;
    static constexpr int kRefreshPriceId = 42;
    // Both take touches before the function frame (19) that the guild window opens the board in.
    static constexpr int kTablePriority = 17;
    static constexpr int kButtonPriority = 18;
    static constexpr int kTargetLines = 4;
    static constexpr const char* kRewardTable = "帮派任务奖励表";

    static BangTaskLayer* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The opening request (460, 2).
    void sendMessage();
    // The refresh (460, 5): the yes of its confirmation; not sent again before its reply.
    void manualUpdata();
    void menuCallBack(engine::MenuItem* sender);
    void showDownTime();
    void setRightShow(int position);
    static std::string nameFormData(int kind, int target, int scene, int finishCount);
    static std::string nameEnd(int kind, int target, int scene, int finishCount);

    // Closes the board's frame; nothing of the board calls it.
    void tableMenuCallBack(engine::Node* sender);
    void setNowTaskData() {}
    void yesNoDialogClicked(engine::Node*) {}

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int selected() const { return selected_; }
    SliderTableViewNode* table() const { return table_; }
    engine::SystemFontLabel* targetLabel(int line) const { return targets_[line]; }
    engine::SystemFontLabel* countLabel() const { return count_; }
    engine::SystemFontLabel* rewardLabel() const { return reward_; }
    engine::MenuItem* button(int tag) const;

private:
    // The task at the list position, read from the tracker's list now; null outside the list.
    static FamilyTaskObject* taskAt(int position);
    static int taskCount();
    void reload();
    // The selection after the list was replaced: kept, or the last task of a shorter list.
    void clampSelection();
    void showCount();
    void refreshConfirmed(engine::Node* sender);
    void onAccepted(const game::GFamilyTask::Msg_460_1_& reply);
    void onList(const game::GFamilyTask::Msg_460_2_& reply);
    void onClaimed(const game::GFamilyTask::Msg_460_3_& reply);
    void onSecondAction(const game::GFamilyTask::Msg_460_4_& reply);
    void onRefreshed(const game::GFamilyTask::Msg_460_5_& reply);
    void onPushedList(const game::GFamilyTask::Msg_460_7_& reply);
    void claimTips(int taskId, int bangGong, int experience, int extraId, int extraNum);

    Replies replies_;
    int selected_ = 0;
    bool refreshPending_ = false;
    SliderTableViewNode* table_ = nullptr;
    engine::SystemFontLabel* count_ = nullptr;
    engine::SystemFontLabel* reward_ = nullptr;
    std::array<engine::SystemFontLabel*, kTargetLines> targets_{};
};
