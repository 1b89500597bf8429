#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DartChangeObject;
class DartListObject;
class DartRecordObject;
class XDataArray;
namespace engine {
class MenuItem;
class ShapeNode;
class Sprite;
} // namespace engine
namespace game::GDelivery {
class Msg_260_1_;
class Msg_260_7_;
class Msg_260_8_;
class Msg_260_9_;
} // namespace game::GDelivery

// The escort main screen of both modes: the escort of module 260 (function 7100) and the
// cross-server escort of module 720 (function 7101), whose bodies decode with the module-260
// classes. It shows the moving road with every cart on it, the rob area with the robberies left
// and the cooldown, the panel of the player's own cart (progress, countdown, speed-ups, rewards)
// or the start button, and the strips of the latest world and personal robbery with replay
// buttons. It keeps the store's cart and record lists current while it is in the scene.
class DartLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 7100;
    static constexpr int kCrossFunctionId = 7101;

    // Button tags.
    static constexpr int kRobTag = 100;
    static constexpr int kStartTag = 200;
    static constexpr int kFreeSpeedTag1 = 300;
    static constexpr int kFreeSpeedTag2 = 400;
    static constexpr int kPaidSpeedTag = 500;
    static constexpr int kArriveTag = 600;
    static constexpr int kWorldReplayTag = 700;
    static constexpr int kPersonalReplayTag = 800;
    static constexpr int kWorldListTag = 900;
    static constexpr int kPersonalListTag = 1000;
    static constexpr int kInsuranceTag = 1100;
    // Dialog tags.
    static constexpr int kPaidDialogTag = 10;
    static constexpr int kArriveDialogTag = 20;
    static constexpr int kCrossStartDialogTag = 30;
    static constexpr int kPaidDialogKind = 22;
    static constexpr int kCrossStartDialogKind = 45;
    static constexpr int kArriveCost = 25;
    // Layer tags.
    static constexpr int kRobAreaTag = 10000;
    static constexpr int kPanelTag = 20000;
    static constexpr int kWorldStripTag = 30000;
    static constexpr int kPersonalStripTag = 40000;
    static constexpr int kUnderlineTag = 50000;
    static constexpr int kTitleTag = 60000;
    static constexpr int kCountdownTag = 11;
    // The road.
    static constexpr int kRunAction = 1000;
    static constexpr int kCatchUpAction = 2000;
    static constexpr int kRoadEndAction = 3000;
    static constexpr int kFullStateLimit = 250;
    static constexpr int kStartLimit = 250;
    static constexpr float kRoadStart = -550.f;
    static constexpr float kRoadEnd = 550.f;
    static constexpr float kRoadLength = 1080.f;
    static constexpr float kEntryX = -700.f;
    static constexpr float kExitX = 700.f;
    static constexpr int kTracks = 350;
    static constexpr const char* kSheet = "dart";
    static constexpr const char* kSpeedTable = "运镖加速表";
    static constexpr const char* kFightEndNotification = "FightEndNotification";
    static constexpr int kRobberyBattle = 7;
    static constexpr int kCrossRobberyBattle = 23;

    static DartLayer* create(bool crossServer);
    ~DartLayer() override;
    using engine::Layer::init;
    virtual bool init(bool crossServer);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void TutorialFinish() {}

    void OnUIDeal();
    void UpdateRob();
    void CountCallBack();
    void ShowSwitchDeal();
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);

    // The road (carts are the store's; callbacks carry the cart's role id and look it up again).
    void InitCar(DartListObject* cart);
    void AddCar(DartListObject* cart);
    void FixCar(DartListObject* cart, int type);
    void RemoveCar(DartListObject* cart);
    void RemoveCallBack(std::int64_t rid);
    void speedCallBack(std::int64_t rid);

    // The records.
    void UpdateRecord(int kind);
    static std::string RecordColorText(const DartRecordObject* record, int kind);
    void updateViewWhenEndFight(int battleType);

    // The order in which a full state of `count` carts is taken: the server's for up to 250 carts,
    // else shuffled with `random` (k from count - 1 down to 1 swaps with random() % k).
    static std::vector<int> loadOrder(int count, const std::function<long()>& random);
    // The share of a cart's trip travelled at the server time; 1 without a speed-up row length.
    static double elapsedShare(const DartListObject& cart);
    // The price of the paid speed-up after the speed-ups made today.
    static int paidSpeedUpPrice(int madeToday);
    // The colour tag of a cart quality in record lines; empty outside 1 to 4.
    static const char* colourTag(int quality);

    // The number generator of the tracks and the shuffle (lrand48, seeded at a shuffle, unless set).
    void setRandom(std::function<long()> random) { random_ = std::move(random); }

    bool crossServer() const { return crossServer_; }
    int carCount() const { return carCount_; }
    bool skipNextCatchUp() const { return skipNextCatchUp_; }
    const DartRecordObject* pendingRobRecord() const { return pendingRobRecord_.get(); }
    engine::Node* roadBatch() const { return roadBatch_.get(); }
    // The figure of a cart's role id on the road (not one driving off), or null.
    engine::Sprite* figureOf(std::int64_t rid) const;
    // The underlines under the strips' label buttons, redrawn with the strips.
    engine::ShapeNode* underlines() const;

private:
    int module() const { return crossServer_ ? 720 : 260; }
    // The command of module 720 that plays the part of the module-260 command.
    int command(int escortCommand) const;
    long nextRandom();
    DartChangeObject snapshot() const;
    std::int64_t roleId() const;
    bool isOwn(const DartListObject& cart) const;
    engine::Sprite* makeFigure(DartListObject* cart, float x, int* track);
    void clearRoad();
    void drawUnderlines();
    // True when the request went out.
    bool sendSpeedUp(int type);
    void replayLast(XDataArray* records, const char* emptyTip);
    void openRecordWindow(int kind);

    void onState(const game::GDelivery::Msg_260_1_& reply);
    void onStarted(const ResponseData& response);
    void onSpeedUp(const ResponseData& response);
    void onRobbed(const ResponseData& response);
    void onCartChanged(const game::GDelivery::Msg_260_7_& push);
    void onWorldRecord(const game::GDelivery::Msg_260_8_& push);
    void onPersonalRecord(const game::GDelivery::Msg_260_9_& push);
    void onFightReport(const ResponseData& response);

    Replies replies_;
    engine::Retained<engine::Node> roadBatch_;
    bool skipNextCatchUp_ = false;
    int carCount_ = 0;
    std::unique_ptr<DartRecordObject> pendingRobRecord_;
    bool crossServer_ = false;
    bool crossInsurance_ = false;
    // A paid speed-up or instant arrival waits for its reply: a second press sends nothing.
    // The paid speed-up and the instant arrival, one at a time until the answer: the guard of the
    // escort in use (260/3, or 720/2 across servers).
    SpendGuard& speedUpGuard() { return crossServer_ ? crossSpeedUp_ : speedUp_; }
    bool speedUpPending() const { return speedUp_.pending() || crossSpeedUp_.pending(); }
    SpendGuard speedUp_{260, 3, "DartLayer"};
    SpendGuard crossSpeedUp_{720, 2, "DartLayer"};
    // The figures on the road by the cart's role id, and those driving off it.
    std::map<std::int64_t, engine::Retained<engine::Sprite>> figures_;
    std::map<std::int64_t, engine::Retained<engine::Sprite>> leaving_;
    std::function<long()> random_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
