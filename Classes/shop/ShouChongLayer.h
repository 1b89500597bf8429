#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
class Node;
} // namespace engine
namespace game::GActivity {
class Msg_370_2_;
} // namespace game::GActivity

// The first-recharge bonus: the gift of the first recharge ("活动礼包", first row), a button to the
// recharge page while nothing is paid, a claim button (370/2) once the server makes award 1
// claimable, nothing once claimed. Modal, on the main interface under tag 12.
class ShouChongLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFunctionId = 3800;
    static constexpr int kMainUITag = 12;
    static constexpr int kAwardId = 1;
    static constexpr int kClaimTag = 100;
    static constexpr int kRechargeTag = 101;
    static constexpr int kCloseTag = 102;
    static constexpr int kCellTagBase = 110;
    static constexpr int kButtonEffectTag = 120;
    static constexpr const char* kGiftTable = "活动礼包";

    static ShouChongLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData*) override {}

    void menuCallBack(engine::MenuItem* sender);
    engine::Node* contentNode() const { return contentNode_; }

private:
    void addMainButton();
    void addClaimButton();
    void close();
    void onAwardPush(const ResponseData& response);
    void onClaimed(const game::GActivity::Msg_370_2_& reply);

    engine::Node* contentNode_ = nullptr;
    bool claimSent_ = false;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
