#pragma once

#include "activities/LotteryWheel.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

class LotteryDataObject;
class XDataArray;
namespace engine {
class MenuItem;
class Node;
class Sprite;
class SystemFontLabel;
class ProgressView;
} // namespace engine
namespace game::GChargeLottery {
class Msg_390_1_;
class Msg_390_2_;
} // namespace game::GChargeLottery

// The recharge lottery (kind 1) and the consumption lottery (kind 2): recharging or spending during
// the event earns draws; each draw (390/2) spins a highlight over twelve prize cells to the prize
// the server chose. The progress bar shows the amount against the next threshold of
// "充值抽奖次数表"; won prizes are dimmed; the last ten winners stand on the right.
class LotteryLayer : public engine::Layer {
public:
    static constexpr int kRechargeFunctionId = 8820;
    static constexpr int kSpendingFunctionId = 8850;
    static constexpr int kDrawTag = 100;
    static constexpr int kGoToTag = 101;
    static constexpr int kCellTagBase = 110;
    static constexpr int kBulletinsTag = 300;
    static constexpr int kTouchPriority = 49;
    static constexpr int kButtonPriority = 47;
    static constexpr float kResetDelay = 3.f;
    static constexpr const char* kRechargeTable = "充值抽奖表";
    static constexpr const char* kSpendingTable = "消费抽奖表";
    static constexpr const char* kThresholdTable = "充值抽奖次数表";
    static const engine::Point kPoints[wheel::kSlots];

    static LotteryLayer* create(int kind);
    bool init(int kind);
    void onEnter() override;
    void onExit() override;

    void menuCallback(engine::MenuItem* sender);
    void resetMenu();
    void quitSceneCallback();
    void tick();
    void updateView();
    void updateRewardLayer();

    // The threshold of the progress bar for the amount: the first "a" above it, else the last
    // row's, 100 for an empty table.
    static int thresholdFor(const XDataArray* table, int amount);

    bool isDrawing() const { return isDrawing_; }
    int wheelPos() const { return spin_.position; }
    int lapsLeft() const { return spin_.lapsLeft; }
    float tickInterval() const { return spin_.interval; }
    int kind() const { return lotteryKind_; }
    engine::Sprite* selectFrame() const { return selectFrame_; }
    engine::MenuItem* drawButton() const { return drawButton_; }

private:
    LotteryDataObject* data() const;
    XDataArray* prizeTable() const;
    void onState(const game::GChargeLottery::Msg_390_1_& reply);
    void onDraw(const game::GChargeLottery::Msg_390_2_& reply);
    void land();
    void finishSpin();
    void startTick();

    engine::Node* contentNode_ = nullptr;
    bool isDrawing_ = false;
    engine::Sprite* selectFrame_ = nullptr;
    wheel::Spin spin_;
    int targetIndex_ = -1;
    int targetSlot_ = 0;
    engine::SystemFontLabel* countLabel_ = nullptr;
    engine::SystemFontLabel* progressLabel_ = nullptr;
    engine::ProgressView* progressBar_ = nullptr;
    bool buttonLocked_ = false;
    engine::Node* drawEffect_ = nullptr;
    engine::MenuItem* drawButton_ = nullptr;
    int lotteryKind_ = 1;
    SpendGuard drawGuard_{390, 2, "LotteryLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
