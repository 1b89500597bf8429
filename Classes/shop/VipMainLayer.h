#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <cstdint>
#include <string>
#include <vector>

class XDataArray;
namespace engine {
class MenuItem;
class Node;
class Sprite;
} // namespace engine

// The VIP screen: the VIP level and the charged amount against the next level's, the privileges of
// the level ("VIP等级表"), and the war-soul status bought in one of three tiers (320/8), with its
// countdown following the role pushes (20/15).
class VipMainLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFunctionId = 3500;
    static constexpr const char* kPartName = "VipMainLayer";
    static constexpr const char* kLevelTable = "VIP等级表";
    static constexpr int kTiers = 3;
    static constexpr int kPrices[kTiers] = {68, 288, 1688};
    static constexpr int kDays[kTiers] = {7, 30, 180};
    static constexpr const char* kColours[kTiers] = {"gre", "blu", "pur"};
    static constexpr int kMaxDays = 800;
    static constexpr int kTierTagBase = 100;
    static constexpr int kCompareTag = 120;
    static constexpr int kRechargeTag = 130;
    static constexpr int kActivateTag = 140;
    static constexpr int kCountNumberTag = 150;
    static constexpr int kCountCaptionTag = 160;
    static constexpr int kLevelNumberTag = 300;
    static constexpr int kVipIconTag = 310;
    static constexpr int kPrivilegesTag = 330;
    static constexpr int kTierInfoTag = 360;
    static constexpr int kExpiredTag = 900;
    static constexpr int kDialogTag = 800;
    static constexpr int kPriority = 41;

    struct Countdown {
        bool running = false;
        const char* unitKey = "";    // "VipMainLayer_13" days, "_14" hours, "_15" minutes
        long long number = 0;        // s / unit + 1
    };
    static Countdown countdownFor(std::int64_t endMs, std::int64_t nowMs);
    // Whether buying `days` more would leave more than 800 days.
    static bool reachesLimit(std::int64_t endMs, std::int64_t nowMs, int days);
    // The charged amount that the bar aims at, from the thresholds of the levels in order.
    static int nextTarget(const std::vector<int>& thresholds, int charged);
    // The bar's percentage, in 64 bits; 100 for a target of 0.
    static float percentOf(int charged, int target);

    static VipMainLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData*) override { refreshStatus(); }

    void onLoadResourse();
    void updateScrollView();
    void updateInfo();
    bool isReachUpLimit() const;
    void menuCallBack(engine::MenuItem* sender);
    void clickCallBack(engine::MenuItem* sender);
    void yesNoClickCallBack(engine::Node* sender);
    void refreshStatus();

    int nextLevelTarget() const { return nextLevelTarget_; }
    int topVipLevel() const { return topVipLevel_; }
    int selectedTier() const { return selectedTier_; }
    const std::vector<std::string>& privilegeTexts() const { return privilegeTexts_; }

private:
    void onRolePush(const ResponseData& response);
    // The yuanbao still to charge for the next level, computed wide: the role's charged amount
    // comes from the server and may be anything.
    int yuanbaoToNextLevel() const;

    int nextLevelTarget_ = 0;
    int topVipLevel_ = 10;
    std::vector<int> levelThresholds_;
    engine::Sprite* selectFrame_ = nullptr;
    std::vector<std::string> privilegeTexts_;
    int selectedTier_ = 1;
    std::string tierNames_[kTiers];
    // One activation until the role push (or a refusal) answers it.
    SpendGuard activation_{320, 8, "VipMainLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
