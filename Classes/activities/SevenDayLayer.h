#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

namespace engine {
class MenuItem;
}
namespace game::GTask {
class Msg_160_5_;
}
class ZhongJiObject;

// The seven-day targets (function 4502): seven day buttons with the claim state of each day's
// target (goals 8 to 14 of the goal list); a day button opens that day's page.
class SevenDayLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 4502;
    static constexpr int kDayTagBase = 100;
    static constexpr int kStatesTag = 20000;
    static constexpr const char* kUpdateNotification = "updateSevenDay";
    static constexpr int kDayPageKind = 48;

    static SevenDayLayer* create() { return screenkit::create<SevenDayLayer>(); }
    ~SevenDayLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void OnUIDeal();
    void update();
    void menuCallBack(engine::MenuItem* sender);
    void TutorialFinish() {}

    // How many claimable ("com_keling.png") and finished ("com_finish.png") marks the strip shows.
    int claimableMarks() const { return claimable_; }
    int finishedMarks() const { return finished_; }

private:
    int claimable_ = 0;
    int finished_ = 0;
};

// One day's page of the seven-day targets: the day's quests with their links, the reward goods
// and the claim button (160, 5). Its class operations keep the global seven-day state.
class SevenDayAwardLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kContentTag = 10000;
    static constexpr int kBackTag = 100;
    static constexpr int kClaimTag = 101;
    static constexpr int kLinkTagBase = 600;

    static SevenDayAwardLayer* create(int day);
    ~SevenDayAwardLayer() override;
    bool Awardinit(int day);
    void Update();
    void menuCallBack(engine::MenuItem* sender);
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    // The global seven-day state from the goals: 0 over, 1 running, 2 a target to claim. The
    // second also lights the main interface's button 4502 while a target is claimable, and puts
    // the light out otherwise.
    static void doStartStatus();
    static void updateStatus();

    int day() const { return day_; }
    int rewardCells() const { return rewardCells_; }
    int effects() const { return effects_; }

private:
    static int computeStatus(bool& claimable);
    static ZhongJiObject* goalAt(int position);
    void onClaimed(const game::GTask::Msg_160_5_& reply);

    int day_ = 1;
    int rewardCells_ = 0;
    int effects_ = 0;
    Replies replies_;
};
