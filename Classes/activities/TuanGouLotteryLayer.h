#pragma once

#include "activities/LotteryWheel.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <memory>
#include <vector>

class XDataArray;
class XDataDictionary;
namespace engine {
class MenuItem;
class Node;
class ProgressView;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GGroupBuy {
class Msg_380_3_;
class Msg_380_4_;
} // namespace game::GGroupBuy

// The group buy's prize wheel, created by the scripts: the yuanbao put into the group buy earn
// draws (380/3) on twelve prizes of "团购抽奖表" (the rows of the player's sex and those for
// everyone); the bar shows the amount against the next threshold of "团购抽奖次数表".
class TuanGouLotteryLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kDrawTag = 100;
    static constexpr int kRechargeTag = 101;
    static constexpr int kCellTagBase = 110;
    static constexpr int kWinnersTag = 300;
    static constexpr float kResetDelay = 3.f;
    static constexpr const char* kPrizeTable = "团购抽奖表";
    static constexpr const char* kThresholdTable = "团购抽奖次数表";
    static const engine::Point kPoints[wheel::kSlots];

    static TuanGouLotteryLayer* create();
    ~TuanGouLotteryLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The replies arrive through the screen's reply table.
    void updateViewForMessage(ResponseData*) override {}

    void menuCallback(engine::MenuItem* sender);
    void resetMenu();
    void quitSceneCallback();
    void tick();
    void updateView();
    void updateRewardLayer();

    // The first threshold at least the amount, else the last; 100 for an empty table.
    static int thresholdFor(const XDataArray* table, int amount);

    bool isIdle() const { return isIdle_; }
    int drawsLeft() const { return drawsLeft_; }
    int wheelPos() const { return spin_.position; }
    int shownPrizeCount() const { return int(prizeRows_.size()); }
    engine::MenuItem* drawButton() const { return drawButton_; }
    engine::Sprite* selectFrame() const { return selectFrame_; }

private:
    void onState(const game::GGroupBuy::Msg_380_4_& reply);
    void onDraw(const game::GGroupBuy::Msg_380_3_& reply);
    void land();
    void becomeIdle();
    void startTick();

    engine::Node* contentNode_ = nullptr;
    engine::Sprite* selectFrame_ = nullptr;
    wheel::Spin spin_;
    int targetIndex_ = -1;
    int targetSlot_ = 0;
    engine::SystemFontLabel* countLabel_ = nullptr;
    engine::SystemFontLabel* progressLabel_ = nullptr;
    engine::ProgressView* progressBar_ = nullptr;
    bool isIdle_ = true;
    engine::Node* drawEffect_ = nullptr;
    std::vector<XDataDictionary*> prizeRows_;   // the shown rows of the design table (not owned)
    int drawsLeft_ = 0;
    std::unique_ptr<XDataArray> wonGifts_;
    engine::MenuItem* drawButton_ = nullptr;
    SpendGuard drawGuard_{380, 3, "TuanGouLotteryLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
