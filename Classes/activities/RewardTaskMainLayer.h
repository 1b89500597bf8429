#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <string>

class TaskObject;
namespace google::protobuf {
class MessageLite;
}
namespace engine {
class MenuItem;
}
namespace game {
class MTaskObj;
}
namespace game::GTask {
class Msg_160_4_;
class Msg_160_13_;
class Msg_160_14_;
class Msg_160_15_;
} // namespace game::GTask
namespace game::GRole {
class Msg_20_15_;
}

// The bounty board (function 7500, and the main interface's tip button 110): the four bounty tasks
// of the game state with their controls by status, the daily count, the bounty score with its
// chests (one per 30 points), and the free, paid and second kind of refresh. Every reply writes the
// game state and the board redraws from it.
class RewardTaskMainLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 7500;
    static constexpr const char* kPartName = "RewardTaskMainLayer";
    static constexpr int kSlots = 4;
    static constexpr int kRowTag = 100;
    static constexpr int kControlTag = 301;
    static constexpr int kCountdownTag = 400;
    static constexpr int kDailyCountTag = 200;
    static constexpr int kNextChestTag = 201;
    static constexpr int kRefreshCountdownTag = 202;
    static constexpr int kChestCountTag = 203;
    static constexpr int kBadgeLabelTag = 150;
    static constexpr int kBadgeTag = 151;
    static constexpr int kSecondRefreshTag = 501;
    static constexpr int kRefreshTag = 502;
    static constexpr int kChestTag = 503;
    static constexpr int kOpenEffectTag = 255;
    static constexpr int kGlowAction = 105;
    // Dialog tags by action.
    static constexpr int kFinishOfferedDialog = 601;
    static constexpr int kFinishRunningDialog = 602;
    static constexpr int kGiveUpDialog = 603;
    static constexpr int kSecondRefreshDialog = 604;
    static constexpr int kRefreshDialog = 605;
    static constexpr int kDialogKind = 12;
    static constexpr int kChestScore = 30;
    static constexpr int kDailyTasks = 16;
    static constexpr int kDailyTasksId = 19;
    static constexpr int kFinishOfferedPrice = 10;
    static constexpr int kRefreshPriceId = 35;
    static constexpr int kSecondRefreshPriceId = 36;
    // Task states as the board shows them.
    static constexpr int kOffered = 1;
    static constexpr int kFinished = 3;
    static constexpr int kClaimed = 4;
    static constexpr int kRunning = 5;

    static RewardTaskMainLayer* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void TutorialFinish() {}

    void onLoadResourse();
    void update();
    void updateBottomData();
    void updateButtonStatue();
    void updateAddButtonStatus(int slot);
    void updateSingleTask(int taskId, int button);
    void updateSingleRewardTaskArray(const game::MTaskObj& task);
    void updateRewardTaskDesc(int taskId, int done);
    bool hasOrangeTask() const;
    void playOpenBoxEffect();
    void actionCallBack();
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* dialog);

    // The price of finishing a running task at once: one per started 30 seconds left.
    static int finishPrice(long long secondsLeft);
    // The total of the daily count (16, or the daily-times row 19 in the Indonesian edition).
    static int dailyTotal();

    int selectedTask() const { return selectedTask_; }
    int selectedButton() const { return selectedButton_; }
    engine::Node* chestGlow() const { return chestGlow_; }
    const std::string& rewardInfo() const { return rewardInfo_; }

private:
    static TaskObject* taskAt(int slot);
    static int slotOf(int taskId);
    void rebuildRefreshCountdown();
    void startGlow();
    void stopGlow();
    void ask(int tag, const std::string& text, bool spending);
    // The paid requests (160/12 finish a running task at once, 160/14 refresh, 160/16 finish an
    // offered task at once), each sent once until its answer.
    void sendPaid(int command, const google::protobuf::MessageLite& body);
    SpendGuard& paidGuard(int command);
    void sendTask(int command, int taskId);
    template <class Reply> void onTask(const Reply& reply, const ResponseData& response);
    void onClaimed(const game::GTask::Msg_160_13_& reply);
    void onRefreshed(const game::GTask::Msg_160_14_& reply);
    void onChest(const game::GTask::Msg_160_15_& reply);
    void onTaskPush(const ResponseData& response);
    void onRole(const game::GRole::Msg_20_15_& push);

    int selectedTask_ = 0;
    int selectedButton_ = 0;
    engine::Node* chestGlow_ = nullptr;
    std::string rewardInfo_;
    Replies replies_;
    // The paid requests (finishing at once, a refresh for a price) that wait for their reply: a
    // second press sends nothing.
    SpendGuard finishRunningGuard_{160, 12, "RewardTaskMainLayer"};
    SpendGuard refreshGuard_{160, 14, "RewardTaskMainLayer"};
    SpendGuard finishOfferedGuard_{160, 16, "RewardTaskMainLayer"};
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
