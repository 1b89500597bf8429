#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
namespace game::GActivity {
class Msg_370_1_;
class Msg_370_2_;
class Msg_370_5_;
class Msg_370_6_;
class Msg_370_10_;
} // namespace game::GActivity
class InputEditText;
class SliderScrollViewNode;

// The pages of the events window, one per event id, which the scripts create through their
// bindings: the award list, the gift code, a link to a game function, the recharge totals and the
// recharge rules. Each shows the event's time (tag 100) and description (tag 101) at the top.
namespace wonderful {
constexpr int kTimeTag = 100;
constexpr int kDescriptionTag = 101;
constexpr int kLinkIconTag = 102;
constexpr int kButtonTag = 200;
constexpr const char* kRebateTable = "消费排名返利奖励";
constexpr const char* kClaimedNotification = "updateWonderfulMainLayerEffect";
} // namespace wonderful

// The gift-code page (page kind 2): a code of at most 14 characters redeemed with (370, 6).
class ActiveWonderfulCdkeyLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kCodeLimit = 14;
    static ActiveWonderfulCdkeyLayer* create(int eventId);
    ~ActiveWonderfulCdkeyLayer() override;
    bool init(int eventId);
    void onLoadResource();
    void updateData();
    void menuCallBack(engine::MenuItem* sender);
    void onEnter() override;
    void onExit() override;
    // The replies arrive through the page's reply table; a message handed here goes the same way.
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    InputEditText* codeField() const { return codeField_; }

private:
    void onRedeemed(const game::GActivity::Msg_370_6_& reply);
    int eventId_ = 0;
    InputEditText* codeField_ = nullptr;
    Replies replies_;
};

// The recharge-rules page (page kind 5): the rules picture and the staging-rebate amount.
class ActiveWonderfulChargeLayer : public engine::Layer {
public:
    static ActiveWonderfulChargeLayer* create(int eventId);
    ~ActiveWonderfulChargeLayer() override = default;
    bool init(int eventId);
    void onLoadResource();
    void updateData();

private:
    int eventId_ = 0;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};

// The recharge-totals page (page kind 4): the role's used and recharged yuanbao.
class ActiveWonderfulInfoLayer : public engine::Layer {
public:
    static ActiveWonderfulInfoLayer* create(int eventId);
    ~ActiveWonderfulInfoLayer() override = default;
    bool init(int eventId);
    void onLoadResource();
    void updateData();

private:
    int eventId_ = 0;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};

// The link page (page kind 3): one button that opens the event's interface link, glowing while
// the event has something to claim.
class ActiveWonderfulLinkLayer : public engine::Layer {
public:
    static ActiveWonderfulLinkLayer* create(int eventId);
    ~ActiveWonderfulLinkLayer() override = default;
    bool init(int eventId);
    void onLoadResource();
    void updateData();
    // Whether a gift of the event has an award waiting (status 0) in the award list.
    static bool hasRewardToget(int eventId);
    void menuCallBack(engine::MenuItem* sender);

    int linkId() const { return linkId_; }
    bool glows() const;

private:
    int eventId_ = 0;
    int linkId_ = 0;
    engine::MenuItem* button_ = nullptr;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};

// The award list (page kind 1): the event's gifts of "活动礼包" with their goods and a claim button
// each (370, 2); the recharge ranking (event 209) and the consumption ranking (event 261) behind a
// button, the recharge ranks' names on the first three gifts of event 234.
class ActiveWonderfulListLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kClaimTagBase = 200;
    static constexpr int kGlowTagBase = 102;
    static constexpr int kTitleTagBase = 300;
    static constexpr int kRowHeight = 120;
    static constexpr int kRechargeRankEvent = 209;
    static constexpr int kChargeNamesEvent = 234;
    static constexpr int kConsumeRankEvent = 261;

    struct Gift {
        int awardId = 0;
        std::string items;
        std::string title;
    };

    static ActiveWonderfulListLayer* create(int eventId);
    ~ActiveWonderfulListLayer() override = default;
    bool init(int eventId);
    void onLoadResource();
    void updateData();
    void addItem(engine::Node* container);
    void updateStatus();
    void updateStatus(int awardId, int status);
    void updateRankName();
    void menuCallBack(engine::MenuItem* sender);
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    int eventId() const { return eventId_; }
    const std::vector<Gift>& gifts() const { return gifts_; }
    engine::Node* container() const { return container_; }
    SliderScrollViewNode* scrollView() const { return scrollView_; }

private:
    void openRanking(engine::MenuItem* sender);
    float rowTop(int row) const { return float(containerHeight_ - kRowHeight * row); }
    void onAwardPush(const game::GActivity::Msg_370_1_& push);
    void onAwardsRemoved(const game::GActivity::Msg_370_5_& push);
    void onClaimed(const game::GActivity::Msg_370_2_& reply);
    void onRankNames(const game::GActivity::Msg_370_10_& reply);

    int eventId_ = 0;
    std::vector<Gift> gifts_;
    SliderScrollViewNode* scrollView_ = nullptr;
    engine::Layer* container_ = nullptr;
    int containerHeight_ = 0;
    bool itemsAdded_ = false;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
