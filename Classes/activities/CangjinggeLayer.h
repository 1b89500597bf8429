#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
class Node;
class RefCounted;
class Sprite;
class SystemFontLabel;
class Touch;
} // namespace engine
namespace game {
namespace GCangJingGe {
class Msg_280_1_;
}
namespace GScene {
class Msg_70_8_;
}
} // namespace game
class NPCRole;

// The scripture pavilion (function 7900): a tower of five floors with three guardians each (the
// martial monk, the head monk, the abbot). A guardian in state 1 shows its challenge button, one in
// state 3 its sweep button; beating a floor's abbot opens the next floor. Challenges and sweeps go
// out as 280/1; a won fight or a sweep opens the card-flip reward over the screen. The progress
// comes from the role's battle record, the free challenges from the daily counters.
class CangjinggeLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 7900;
    static constexpr int kShopFunctionId = 7910;
    static constexpr int kFloors = 5;
    static constexpr int kChallengeTag = 100;
    static constexpr int kSweepTag = 200;
    static constexpr int kPaidDialogOffset = 20;
    static constexpr int kFloorButtonTagBase = 106;
    static constexpr int kFirstGuardianNpc = 58000;
    static constexpr int kPaidChallengePrice = 10;
    static constexpr int kPavilionBattle = 8;
    static constexpr int kHelpId = 43;
    static constexpr int kRewardZ = 10;
    static constexpr float kFloorHeights[kFloors] = {176.f, 275.f, 361.f, 447.f, 533.f};

    static CangjinggeLayer* create();
    ~CangjinggeLayer() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void updateMaxLevel();
    void updateNPC(int floor);
    void updateYuanbao();
    void addReward();
    void resetMenu();
    void menuCallback(engine::MenuItem* sender);
    void dialogCallback(engine::Node* sender);
    void shopCallback(engine::MenuItem* sender);
    void fightCallback(engine::RefCounted* object);
    void TutorialFinish();

    // Floor f (1 to 5) is locked when f > unlockedFloors.
    static int countUnlockedFloors();
    engine::Sprite* floorButton(int floor) const { return floorButtons[floor - 1]; }
    NPCRole* guardian(int k) const { return npcFigures[k]; }

    int currentFloor = 1;
    int unlockedFloors = 0;
    int lastChallengeTag = 0;
    int lastFightResult = 0;
    bool menuLocked = false;
    float scale = 1.f;
    engine::SystemFontLabel* freeCountLabel = nullptr;
    engine::SystemFontLabel* staminaLabel = nullptr;
    engine::SystemFontLabel* yuanbaoLabel = nullptr;
    engine::Sprite* floorCursor = nullptr;

private:
    void onChallenge(const game::GCangJingGe::Msg_280_1_& message);
    void onFightReport(const game::GScene::Msg_70_8_& report);
    void selectFloor(int floor);
    void challenge(int tag);
    void send(int tag);
    void updateLabels();

    NPCRole* npcFigures[3] = {};
    engine::Sprite* floorButtons[kFloors] = {};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
