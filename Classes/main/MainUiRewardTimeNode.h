#pragma once

#include "engine/scene/Node.h"
#include "net/Replies.h"

namespace engine {
class Menu;
class MenuItem;
class SystemFontLabel;
} // namespace engine

namespace game::GAward {
class Msg_250_2_;
class Msg_250_9_;
} // namespace game::GAward

// The online-reward icon of the main interface: a function button with the countdown to the next
// online reward under it ("hh:mm:ss"), lit with a ready text when the reward is due. A press opens
// the online-reward popup on the main interface. It keeps itself current from the award messages
// 250/2 and 250/9 while it is on the scene; with no online reward left it is hidden and does nothing.
class MainUiRewardTimeNode : public engine::Node, public NetObserver {
public:
    // A response handed to the node as an observer goes through its table of replies.
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    static constexpr int kPopupTag = 13;
    static constexpr int kSignInTag = 12;
    static constexpr float kLightScale = 1.5f;

    static MainUiRewardTimeNode* create(int priority);
    using engine::Node::init;
    bool init(int priority);

    void removeMyself();
    void onlineRewardTick();
    void openLightAnimation();
    void closeLightAnimation();
    void onlineRewardMenuCallback();

    void onEnter() override;
    void onExit() override;

    bool isDone() const { return done_; }
    engine::SystemFontLabel* timeLabel() const { return timeLabel_; }
    engine::Menu* menu() const { return menu_; }
    engine::Node* light() const { return light_; }

private:
    void setDone(bool done);
    void onClaimed(const game::GAward::Msg_250_2_& message);
    void onRewards(const game::GAward::Msg_250_9_& message);

    Replies replies_;

    engine::SystemFontLabel* timeLabel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    bool done_ = false;
    engine::Node* light_ = nullptr;
};
