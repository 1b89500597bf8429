#pragma once

#include "data/XDataArray.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include <cstdint>
#include <string>

namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GFishing {
class Msg_330_1_;
class Msg_330_2_;
class Msg_330_4_;
class Msg_330_7_;
class Msg_330_9_;
class MFishingLog;
} // namespace game::GFishing

// The fishing screen (function 9200): idle with the player's standing figure and the start
// button, or fishing with the player's fisher and the others around it, the latest line of the
// fishing log, the catch and grab countdowns, the experience, and the doors to the grab screen,
// the catch popup and the full log. It ends its fishing state on the server's push 330/12.
class FishLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 9200;
    static constexpr const char* kSheet = "fish";
    static constexpr const char* kFishTable = "finshing";
    static constexpr int kGrabButtonTag = 100;
    static constexpr int kBasketButtonTag = 101;
    static constexpr int kLogButtonTag = 102;
    static constexpr int kStartTag = 103;
    static constexpr int kSpeedUpTag = 106;
    static constexpr int kSpeedUpDialogTag = 107;
    static constexpr int kOwnLabelTag = 108;
    static constexpr int kFisherTag = 200;
    static constexpr int kGrabCooldown = 120000;
    static constexpr int kSpeedUpPriceId = 60;
    // The grab and catch popups on the running scene.
    static constexpr int kPopupZ = 10;

    static FishLayer* create();
    ~FishLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void TutorialFinish() {}

    void menuCallback(engine::MenuItem* sender);
    void nextfishtimeUpdate();
    void updateFisher(int onlineCount, bool own, const std::vector<int>& sexes);
    std::string getTextAtIndex(int index) const;
    // The text of a log line (the full log list builds its lines the same way).
    static std::string logText(const class FishLogObject* line);

    // The picture of a fish of the fishing table, "ui/item/%d.png" of its item's column "b", and
    // the item id through `itemId`; empty without the fishing row or the item row.
    static std::string fishPicture(int fishId, int* itemId);

    // Called by the grab screen.
    void setGrabTimes(int count);
    void setGrabCD();
    std::int64_t getGrabCD() const;
    void setExp(long long exp);

    // "%02d:%02d" of whole minutes (not wrapped at 60) and seconds.
    static std::string minutesAndSeconds(std::int64_t seconds);

    XDataArray* fishingLogList() { return &fishingLogList_; }
    const XDataArray& basketList() const { return basketList_; }
    std::int64_t nextFishingTime() const { return nextFishingTime_; }
    std::int64_t nextRobTime() const { return nextRobTime_; }
    int placedFisherCount() const { return placedFishers_.count(); }
    bool startTipShown() const { return startTipShown_; }
    engine::Node* grabCooldownNode() const { return grabCooldownNode_; }
    engine::Node* speedUpButton() const { return speedUpButton_; }
    engine::Node* logPanel() const { return logPanel_; }
    engine::SystemFontLabel* statusLabel() const { return statusLabel_; }
    engine::SystemFontLabel* onlineLabel() const { return onlineLabel_; }
    engine::SystemFontLabel* grabCountLabel() const { return grabCountLabel_; }
    engine::SystemFontLabel* basketCountLabel() const { return basketCountLabel_; }
    engine::SystemFontLabel* nextCatchLabel() const { return nextCatchLabel_; }
    engine::SystemFontLabel* grabCooldownLabel() const { return grabCooldownLabel_; }
    engine::SystemFontLabel* expLabel() const { return expLabel_; }
    engine::Node* latestLogNode() const { return latestLogNode_; }

    // Places the player's standing figure (tag 200) as the screen is built and after fishing ends.
    void addStandingFigure();

private:
    void appendLog(const game::GFishing::MFishingLog& line);
    void showLatestLine();
    void addFisher(int sex, int facing, const engine::Point& at, int index);
    void removeAllFishers();
    void openPopup(engine::Node* popup);
    void confirmSpeedUp();

    void onOpened(const game::GFishing::Msg_330_7_& reply);
    void onStarted(const game::GFishing::Msg_330_1_& reply);
    void onBasket(const game::GFishing::Msg_330_2_& reply);
    void onGrabbed(const game::GFishing::Msg_330_4_& reply);
    void onPush(const game::GFishing::Msg_330_9_& push);
    void onCooldownCleared(const ResponseData& response);
    void onFishingOver(const ResponseData& response);

    Replies replies_;
    XDataArray fishingLogList_;
    engine::Node* latestLogNode_ = nullptr;
    engine::Node* logPanel_ = nullptr;
    engine::SystemFontLabel* statusLabel_ = nullptr;
    engine::SystemFontLabel* onlineLabel_ = nullptr;
    engine::SystemFontLabel* grabCountLabel_ = nullptr;
    engine::SystemFontLabel* basketCountLabel_ = nullptr;
    engine::SystemFontLabel* nextCatchLabel_ = nullptr;
    engine::SystemFontLabel* grabCooldownLabel_ = nullptr;
    engine::SystemFontLabel* expLabel_ = nullptr;
    std::int64_t nextFishingTime_ = 0;
    XDataArray basketList_;
    engine::Node* grabCooldownNode_ = nullptr;
    std::int64_t nextRobTime_ = 0;
    void showSpeedUp(bool shown);
    // Null when its picture is missing: every use goes through showSpeedUp.
    engine::Node* speedUpButton_ = nullptr;
    float screenScale_ = 1.f;
    bool startTipShown_ = false;
    XDataArray placedFishers_;
    // The cooldown purchase waits for its reply: a second press sends nothing.
    SpendGuard speedUpGuard_{330, 11, "FishLayer"};
    // The popups this screen put on the running scene; they go when the screen leaves.
    engine::WeakNodeRef popup_;
};
