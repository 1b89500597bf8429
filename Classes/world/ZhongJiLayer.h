#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include <vector>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
namespace game::GTask {
class Msg_160_5_;
}

class ZhongJiObject;

// The ultimate-goal screen (function 4500): seven goals towards the class's divine weapon, each a set of quests whose
// reward is claimed with (160, 5) once every quest is done. The left part shows the goals as chips (lit once claimable
// or claimed, the claimable one blinking) and the weapon, the right part the selected goal's quests, claim button and
// rewards. Also keeps the badge state of the main interface's button (updateStatus).
class ZhongJiLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 4500;
    static constexpr int kClaimTag = 101;
    static constexpr int kWeaponTag = 102;
    static constexpr int kGoTagBase = 600;
    static constexpr int kChipTagBase = 800;
    static constexpr int kLeftPlateTag = 20000;
    static constexpr int kRightPlateTag = 10000;
    static constexpr int kCircleTag = 103;
    static constexpr int kGoals = 7;

    static ZhongJiLayer* create() { return screenkit::create<ZhongJiLayer>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void LeftPlate();
    void RightPlate();
    void menuCallBack(engine::MenuItem* sender);
    // ZhongJiStatus of the game state: 0 every goal of group 0 claimed, 2 one is claimable, 1 otherwise.
    static void updateStatus();
    void TutorialFinish() {}

    int selectedGoal() const { return selected_; }
    int litChipCount() const { return lit_; }
    const std::vector<int>& blinkingChips() const { return blinking_; }
    int rewardCellCount() const { return rewardCells_; }
    static engine::Point chipPosition(int index);

private:
    // The goal record paired with row i of the goal table; null beyond the list.
    static ZhongJiObject* goalAt(int index);
    void onClaim(const game::GTask::Msg_160_5_& reply);

    int selected_ = 1;
    int lit_ = 0;
    std::vector<int> blinking_;
    engine::Sprite* circle_ = nullptr;
    int rewardCells_ = 0;
    Replies replies_;
};
