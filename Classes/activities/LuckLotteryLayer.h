#pragma once

#include "activities/LotteryWheel.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <memory>

class XDataArray;
namespace engine {
class MenuItem;
class Node;
class Sprite;
class SystemFontLabel;
class ToggleMenuItem;
} // namespace engine
namespace game::GChargeLottery {
class Msg_390_6_;
class Msg_390_7_;
class Msg_390_8_;
} // namespace game::GChargeLottery

// The lucky lottery: draws paid with lottery points on three levels (the third is not offered),
// one draw or ten at a time (390/6). One draw spins the highlight to the prize; ten draws land one
// result every 0.8 s, each showing the player's own winner line as it lands. Winner lines of each
// level live in the store (390/7 on first showing a level, pushes 390/8).
class LuckLotteryLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 3660;
    static constexpr int kDrawTag = 100;
    static constexpr int kShopTag = 101;
    static constexpr int kOneDrawTag = 110;
    static constexpr int kTenDrawTag = 111;
    static constexpr int kLevelTabTag = 120;
    static constexpr int kCellTagBase = 200;
    static constexpr int kBulletinsTag = 300;
    static constexpr int kTouchPriority = 49;
    static constexpr float kResetDelay = 3.f;
    static constexpr const char* kPrizeTable = "幸运抽奖表";
    static const engine::Point kAwardPoints[wheel::kSlots];

    static LuckLotteryLayer* create(int level);
    static LuckLotteryLayer* create() { return create(0); }
    ~LuckLotteryLayer() override;
    bool init(int level);
    void onEnter() override;
    void onExit() override;

    void menuCallback(engine::MenuItem* sender);
    void resetMenu();
    void quitSceneCallback();
    void tick();
    void changeLevel(int level);
    void updateNeedJifen();
    void updateRewardLayer();

    int luckLevel() const { return luckLevel_; }
    int wheelPos() const { return spin_.position; }
    int lapsLeft() const { return spin_.lapsLeft; }
    float tickInterval() const { return spin_.interval; }
    int pendingCount() const;
    bool tenDrawMode() const { return tenDrawMode_ == 1; }
    engine::Sprite* selectFrame() const { return selectFrame_; }
    engine::MenuItem* drawButton() const { return drawButton_; }
    engine::SystemFontLabel* costLabel() const { return costLabel_; }
    engine::Sprite* costIcon() const { return costIcon_; }

private:
    XDataArray* levelList() const;
    int levelPoints() const;
    void onDraw(const game::GChargeLottery::Msg_390_6_& reply);
    void onBulletins(const game::GChargeLottery::Msg_390_7_& reply);
    void onBulletinPush(const game::GChargeLottery::Msg_390_8_& push);
    void finishAll();
    void startTick();
    void selectTab(int level);
    void selectMode(int mode);

    engine::Node* contentNode_ = nullptr;
    engine::Node* drawEffect_ = nullptr;
    engine::Sprite* selectFrame_ = nullptr;
    wheel::Spin spin_;
    wheel::Mode mode_ = wheel::Mode::LuckyOne;
    std::unique_ptr<XDataArray> pendingResults_;
    bool awaitingOwnBulletins_ = false;
    std::unique_ptr<XDataArray> pendingBulletins_;
    engine::SystemFontLabel* pointsLabel_ = nullptr;
    engine::SystemFontLabel* costLabel_ = nullptr;
    engine::Sprite* costIcon_ = nullptr;
    bool buttonLocked_ = false;
    int tenDrawMode_ = 0;
    int drawCount_ = 1;
    int luckLevel_ = 0;
    engine::MenuItem* drawButton_ = nullptr;
    engine::ToggleMenuItem* tabs_[3] = {nullptr, nullptr, nullptr};
    engine::ToggleMenuItem* modes_[2] = {nullptr, nullptr};
    SpendGuard drawGuard_{390, 6, "LuckLotteryLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
