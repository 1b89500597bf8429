#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <cstdint>
#include <string>

class XColorText;
class XDataArray;

namespace engine {
class MenuItem;
}
namespace game::GAward {
class Msg_250_2_;
}

// The modal popup of the online reward: the rewards of the next stage, the countdown to the moment
// they can be claimed, and the claim (250/2). It reads the shared online-reward state of the global
// store at every tick, closes itself when nothing is left to claim and resumes auto-questing when it
// closes. While shown it swallows every touch; its own buttons take touches first.
class OnlineRewardLayer : public engine::Layer, public NetObserver {
public:
    // A response handed to the node as an observer goes through its table of replies.
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    static constexpr int kCellTag = 110;
    static constexpr int kClaimTag = 100;
    static constexpr int kWaitTag = 101;
    static constexpr int kCloseTag = 102;
    static constexpr int kButtonPriority = 47;
    static constexpr int kSwallowPriority = 50;
    static constexpr const char* kSheet = "onlineReward";

    // The time argument is not used: the countdown always reads the shared state.
    static OnlineRewardLayer* createWithData(std::int64_t nextTime, XDataArray* rewards);
    using engine::Layer::init;
    bool initWithData(std::int64_t nextTime, XDataArray* rewards);

    void onlineRewardTick();
    void menuCallback(engine::MenuItem* sender);
    void close();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Node* content() const { return content_; }
    // The countdown's text as last set.
    const std::string& countdownText() const { return countdown_; }

private:
    void addCell(int index, int goodsId, int amount);
    void setCountdown(const std::string& text);
    void showButtons(bool claimable);
    void onClaimReply(const game::GAward::Msg_250_2_& message);

    Replies replies_;

    engine::Node* content_ = nullptr;
    XColorText* text_ = nullptr;
    std::string countdown_;
    bool closed_ = false;
};
