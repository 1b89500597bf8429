#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
}
namespace game::GTask {
class Msg_160_5_;
}
class ZhongJiObject;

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
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
