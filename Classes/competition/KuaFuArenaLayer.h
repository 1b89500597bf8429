#pragma once

#include "competition/ArenaRules.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <memory>
#include <vector>

class CompeteFirstRObject;
class MKFCompeteRoleObject;
namespace engine {
class MenuItem;
}
namespace game::GPerosnCompete {
class Msg_710_0_;
class Msg_710_2_;
class Msg_710_3_;
class Msg_710_4_;
class Msg_710_5_;
class Msg_710_10_;
} // namespace game::GPerosnCompete

// The cross-server personal arena: up to eight opponents on a stage (a tap on a figure challenges),
// the player's recent cross-server fights with their replays and the first-place news, the
// challenges left with a buy button, the cross-server rank with the points of its bracket and of
// the next better one, the ranking list, the points shop and one further request. Module 710; its
// close button returns to the arena.
class KuaFuArenaLayer : public engine::Layer {
public:
    static constexpr int kButtonPriority = 49;
    static constexpr int kRecordsTag = 2000;
    static constexpr int kPanelTag = 3000;
    static constexpr int kAwardTag = 4000;
    static constexpr int kShopTag = 201;
    static constexpr int kBuyTag = 202;
    static constexpr int kRequestTag = 203;
    static constexpr int kRankingTag = 204;
    static constexpr int kBuyDialogTag = 400;

    static KuaFuArenaLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void update(int part);
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);
    void quitSceneCallback();
    void updateViewWhenEndFight(int battleType);
    static int calculateCurPoint(int rank) { return arena::bracketPoints(rank); }
    static int calculateNextPoint(int rank) { return arena::nextBracketPoints(rank); }

    const std::vector<std::unique_ptr<MKFCompeteRoleObject>>& opponents() const { return opponents_; }
    const arena::Records& records() const { return records_; }
    const CompeteFirstRObject* firstRecord() const { return first_.get(); }
    const std::vector<engine::Point>& places() const { return places_; }
    engine::Node* stage() const { return stage_.get(); }
    int points() const { return points_; }
    int rank() const { return rank_; }
    int continuousWins() const { return continuousWins_; }
    const arena::FightWait& fightWait() const { return wait_; }

private:
    void OnUIDeal();
    void addBackground();
    void drawStage();
    void drawRecords();
    void drawPanel();

    void onOpen(const game::GPerosnCompete::Msg_710_0_& reply);
    void onChallenge(const ResponseData& response);
    void onRanking(const game::GPerosnCompete::Msg_710_2_& reply);
    void onOpponents(const game::GPerosnCompete::Msg_710_3_& push);
    void onRecord(const game::GPerosnCompete::Msg_710_4_& push);
    void onFirstRecord(const game::GPerosnCompete::Msg_710_5_& push);
    void onBought(const ResponseData& response);
    void onPoints(const game::GPerosnCompete::Msg_710_10_& push);
    void onFightReport(const ResponseData& response);

    Replies replies_;
    std::vector<engine::Point> places_;
    std::vector<std::unique_ptr<MKFCompeteRoleObject>> opponents_;
    arena::Records records_;
    std::unique_ptr<CompeteFirstRObject> first_;
    engine::Retained<engine::Node> stage_;
    float squeeze_ = 1.f;
    int points_ = 0;
    int rank_ = 0;
    int continuousWins_ = 0;
    bool buyPending_ = false;
    arena::FightWait wait_{arena::kCrossBattleType};
};
