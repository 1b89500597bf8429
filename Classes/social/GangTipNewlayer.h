#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
class GangMemberObject;

// The member popup of the guild's member page, inside a side frame: the post buttons the viewer's
// post has in "帮会职位权限表" (column "f") and the buttons of the viewer's relation to the member
// (look at the card, private chat, the friend actions). A post button waits for its reply, which
// has the member page load its list again and closes the frame; a relation button closes it at once.
class GangTipNewlayer : public engine::Layer {
public:
    static constexpr int kButtonPriority = 15;
    // Tags: a post button n (1 to 7) has n + 99, a relation button k (0 to 6) k + 200.
    static constexpr int kPostTagBase = 99;
    static constexpr int kRelationTagBase = 200;
    static constexpr int kHandOverTag = 100;
    static constexpr int kViceMasterTag = 101;
    static constexpr int kElderTag = 102;
    static constexpr int kWarGodTag = 103;
    static constexpr int kMemberTag = 104;
    static constexpr int kMemberActionTag = 105;
    static constexpr int kExpelTag = 106;
    static constexpr int kLookTag = 200;
    static constexpr int kChatTag = 201;
    static constexpr int kBlacklistTag = 204;
    static constexpr int kBefriendTag = 205;
    static constexpr int kUnfriendTag = 206;
    static constexpr int kHandOverDialogTag = 300;
    // The chat window's private tab and the frame it opens in.
    static constexpr int kPrivateChatTab = 2;
    static constexpr int kChatFrameKind = 8;

    static GangTipNewlayer* create(GangMemberObject* member);
    using engine::Layer::init;
    bool initWithNormal(GangMemberObject* member);
    void onEnter() override;
    void onExit() override;

    void operateCallback(engine::MenuItem* sender);
    // The "yes" of the hand-over confirmation.
    void yesNoDialogClicked(engine::Node* sender);

    std::int64_t memberId() const { return memberId_; }
    const std::string& memberName() const { return memberName_; }
    const std::vector<int>& postButtons() const { return postButtons_; }
    const std::vector<int>& relationButtons() const { return relationButtons_; }

    // The relation-button ids of a relation (1 friend, 2 blacklisted, any other none).
    static std::vector<int> relationButtonsFor(int relation);

private:
    void addButton(const std::string& text, int tag, int position);
    void onPostChanged(const ResponseData& reply);
    void onMemberAction(const ResponseData& reply);
    void closeFrame();
    void openPrivateChat();

    Replies replies_;
    std::int64_t memberId_ = 0;
    std::string memberName_;
    std::vector<int> postButtons_;
    std::vector<int> relationButtons_;
};
