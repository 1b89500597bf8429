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
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
