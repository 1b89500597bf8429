#pragma once

#include "competition/ArenaRules.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <memory>
#include <vector>

class CompeteFirstRObject;
class CompeteRecordObject;
class CompeteRoleObject;
namespace engine {
class MenuItem;
}
namespace game::GCompete {
class Msg_190_0_;
class Msg_190_2_;
class Msg_190_4_;
class Msg_190_6_;
class Msg_190_7_;
class Msg_190_8_;
} // namespace game::GCompete

// The one-against-one arena: up to six opponents on a stage (a tap on a figure challenges, on the
// name plate shows the opponent's card), the player's latest fights and the first-place news along
// the bottom, the challenges left with a buy button, the ranking list, the shop and the
// cross-server arena on the right, and the player's rank with its reward at the top. Module 190,
// plus the fight report (70, 8) and the replay request (70, 9).
class ArenaLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 7000;
    static constexpr int kFrameKind = 0;
    static constexpr int kButtonPriority = 49;
    static constexpr int kBottomTag = 2000;
    static constexpr int kRightTag = 3000;
    static constexpr int kTopTag = 4000;
    static constexpr int kCrossTag = 10000;
    static constexpr int kRewardIconTag = 200000;
    static constexpr int kBuyTag = 201;
    static constexpr int kRankingTag = 202;
    static constexpr int kShopTag = 203;
    static constexpr int kCrossButtonTag = 204;
    static constexpr int kRewardsTag = 500;
    static constexpr int kBuyDialogTag = 400;

    static ArenaLayer* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Redraws one part: 1 the stage, 2 the bottom panel, 3 the right-hand and top panels.
    void update(int part);
    void picItem(engine::Node* node = nullptr);
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);
    void unlockTipsLayer() { popupLock_ = false; }
    void TutorialFinish();
    void updateViewWhenEndFight(int battleType);

    // What the screen holds.
    const std::vector<std::unique_ptr<CompeteRoleObject>>& challengers() const { return challengers_; }
    const arena::Records& records() const { return records_; }
    const CompeteFirstRObject* firstPlace() const { return first_.get(); }
    const std::vector<engine::Point>& slots() const { return slots_; }
    engine::Node* stage() const { return stage_.get(); }
    bool popupLocked() const { return popupLock_; }
    int guideState() const { return guideState_; }
    const arena::FightWait& fightWait() const { return wait_; }
    // The ranking list's challenge: its 70/8 report belongs to this screen.
    void challengeSentFromList() { wait_.challengeSent(); }

private:
    void OnUIDeal();
    void addBackground();
    void drawStage();
    void drawBottom();
    void drawPanels();
    void challenge(int index);
    void openCrossServer();
    void showInfo(int index);

    void onOpen(const game::GCompete::Msg_190_0_& reply);
    void onChallenge(const ResponseData& response);
    void onClearTime(const game::GCompete::Msg_190_2_& reply);
    void onRanking(const game::GCompete::Msg_190_4_& reply);
    void onOpponents(const game::GCompete::Msg_190_6_& push);
    void onRecord(const game::GCompete::Msg_190_7_& push);
    void onFirstPlace(const game::GCompete::Msg_190_8_& push);
    void onBought(const ResponseData& response);
    void onFightReport(const ResponseData& response);

    Replies replies_;
    std::vector<engine::Point> slots_;
    std::vector<std::unique_ptr<CompeteRoleObject>> challengers_;
    arena::Records records_;
    std::unique_ptr<CompeteFirstRObject> first_;
    engine::Retained<engine::Node> stage_;
    engine::WeakNodeRef guideHand_;
    float squeeze_ = 1.f;
    bool popupLock_ = false;
    bool buyPending_ = false;
    int guideState_ = 0;
    arena::FightWait wait_{arena::kBattleType};
};
