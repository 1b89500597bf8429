#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

// The small menu over the chat window for the sender of a tapped line: the name and four actions
// (details, add as friend, private chat, blacklist). It closes after an action or a touch outside
// its background.
class ChatPersonInfoLayer : public engine::Layer {
public:
    static constexpr int kTag = 700;
    static constexpr int kInfoFrameTag = 800;
    static constexpr int kLookTag = 100;
    static constexpr int kFriendTag = 101;
    static constexpr int kPrivateTag = 102;
    static constexpr int kBlacklistTag = 103;
    static constexpr int kButtonPriority = 15;
    static constexpr int kTouchPriority = 17;

    static ChatPersonInfoLayer* create(long long roleId, const std::string* name);
    using engine::Layer::init;
    bool init(long long roleId, const std::string* name);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void menuCallBack(engine::MenuItem* sender);

    long long roleId() const { return roleId_; }
    const std::string& name() const { return name_; }

private:
    long long roleId_ = 0;
    std::string name_;
    engine::Sprite* background_ = nullptr;
};
