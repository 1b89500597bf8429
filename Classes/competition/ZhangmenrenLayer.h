#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <array>
#include <memory>
#include <vector>

class HeadRewardObject;
class MainRole;
class NPCRole;
class ResponseData;
namespace engine {
class MenuItem;
class Sprite;
class Touch;
} // namespace engine
namespace game::MHead {
class Msg_210_1_;
class Msg_210_2_;
class Msg_210_3_;
} // namespace game::MHead

// The sect-master ladder: a solo climb of 41 floors up a diagonal staircase of six recycled
// platforms, the master of the current floor standing one platform above the player. The player
// challenges the master (210, 1; the fight comes as a report), sweeps the floors beaten before
// (210, 3) and resets the climb a few times a day against a growing price (210, 2). The progress is
// the battle record's `headCurrentLayer` and `headLayer`, the resets the daily record's counters.
class ZhangmenrenLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 7300;
    static constexpr int kFrameKind = 5;
    static constexpr const char* kFloorTable = "掌门人表tianTi";
    static constexpr int kFloorsPassed = 42;
    static constexpr int kPlatforms = 6;
    static constexpr float kWalkSpeed = 300.f;
    static constexpr int kBattleType = 2;

    static constexpr int kFightSignTag = 200;
    static constexpr int kSweepTag = 201;
    static constexpr int kResetTag = 202;
    static constexpr int kResetDialogTag = 203;
    static constexpr int kBubbleTag = 300;
    static constexpr int kOverlayTag = 301;

    // The price of the next reset: 100 for each reset already made today, plus 100. The server
    // charges it; the screen only names it.
    static int resetPrice(int resetsMade) { return 100 * (resetsMade + 1); }

    static ZhangmenrenLayer* create() { return createLayer(); }
    static ZhangmenrenLayer* createLayer();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void TutorialFinish() {}

    void menuCallback(engine::Node* sender);
    void quitSceneCallback();
    void quitScene();
    void setMenuState(bool on);
    void resetMenu();

    // What the screen shows.
    int bottomPlatform() const { return bottom_; }
    engine::Sprite* platform(int index) const;
    engine::Node* staircase() const { return staircase_.get(); }
    MainRole* playerFigure() const;
    std::size_t masterCount() const;
    bool sweeping() const { return sweeping_; }
    bool lockPending() const { return lockPending_; }
    bool hasStoredBattle() const { return bool(storedBattle_); }
    engine::Node* infoPanel() const { return panel_.get(); }
    engine::Node* fightSign() const { return childByTag(kFightSignTag); }
    engine::MenuItem* sweepButton() const;
    engine::MenuItem* resetButton() const;
    float stairScale() const { return stairScale_; }
    static engine::Point platformStart(int index);

private:
    void addNpc(int floor, int slot);
    void updateLevel(int floor);
    void updateInfoLayer(int floor);
    void passAllLevel();
    void lock();
    void challenge();
    void sweep();
    void reset();
    void sendReset(engine::Node* sender);
    void updatePlat();
    void resetPlat();
    void removeFirstMaster();
    void qingjiaoTick();
    void qingjiao();
    void onFightEnd(int battleType);

    void onProgress(const game::MHead::Msg_210_1_& reply);
    void onResetReply(const ResponseData& response);
    void onReset(const game::MHead::Msg_210_2_& reply);
    void onSweep(const game::MHead::Msg_210_3_& reply);
    void onFightReport(const ResponseData& response);

    Replies replies_;
    bool lockPending_ = false;
    bool sweeping_ = false;
    bool challengePending_ = false;
    bool resetPending_ = false;
    engine::Retained<ResponseData> storedBattle_;
    std::vector<engine::WeakNodeRef> masters_;
    std::vector<std::unique_ptr<HeadRewardObject>> rewards_;
    int bottom_ = 0;
    std::array<engine::WeakNodeRef, kPlatforms> platforms_;
    engine::WeakNodeRef player_;
    engine::WeakNodeRef staircase_;
    engine::WeakNodeRef panel_;
    engine::WeakNodeRef titleLabel_;
    std::array<engine::WeakNodeRef, 4> valueLabels_;
    engine::WeakNodeRef rewardLabel_;
    float stairScale_ = 1.f;
};
