#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

// Gathering at an NPC: a caption and a bar over the character that fills in 3 s, after which the gathering is
// reported with (70, 12). The reply removes the node and lets automatic questing go on.
class CollectingProgressNode : public engine::Node {
public:
    static constexpr float kDuration = 3.f;

    static CollectingProgressNode* create(int npcId) { return screenkit::create<CollectingProgressNode>(npcId); }
    using engine::Node::init;
    virtual bool init(int npcId);

    void onEnter() override;
    void onExit() override;

    void sendCollectMessage();
    // Stops the bar unless the report was already sent.
    void stopActions();
    // The map removes an unsent gathering on a touch.
    bool isSendMessage() const { return sent_; }
    engine::ProgressView* bar() const { return bar_.get(); }

private:
    void onCollected(const ResponseData& reply);
    void onTaskPush(const ResponseData& reply);

    Replies replies_;
    int npcId_ = 0;
    bool sent_ = false;
    engine::Retained<engine::SystemFontLabel> caption_;
    engine::Retained<engine::Sprite> background_;
    engine::Retained<engine::ProgressView> bar_;
};
