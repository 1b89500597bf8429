#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class NineSliceButton;
} // namespace engine
namespace game::GFriend {
class Msg_50_8_;
} // namespace game::GFriend
namespace game::GRole {
class Msg_20_6_;
} // namespace game::GRole
class FriendObject;
class XDataObject;

// The card of another player opened from a touched player (friend list, blacklist, search results,
// nearby players), inside a side frame (`BaseTipLayer`) that the opener adds to its page: name,
// level, fighting power, class, guild, location and intimacy, and the actions the relation allows.
// Closing removes that frame; follow-up popups go to the page that holds it.
//
// Mode by relation: 1 friend (fresh data asked with 50/12 on enter), 2 stranger, 3 blacklisted
// (the card is drawn from the 20/6 role reply of that player).
class FriendsOperateLayer : public engine::Layer {
public:
    static constexpr int kContentTag = 30000;
    static constexpr int kMessageFrameTag = 30001; // the leave-a-message frame on the page
    static constexpr int kTitleTag = 201;
    static constexpr int kPowerTag = 202;
    static constexpr int kGuildTag = 203;
    static constexpr int kPlaceTag = 204;
    static constexpr int kIntimacyTag = 205;
    // Buttons.
    static constexpr int kLookTag = 101;
    static constexpr int kFriendTag = 103;
    static constexpr int kChatTag = 104;
    static constexpr int kFlowerTag = 105;
    static constexpr int kBlackTag = 106;
    static constexpr int kProposeTag = 107;
    static constexpr int kDivorceTag = 108;
    static constexpr int kMessageTag = 109;
    // Confirmations.
    static constexpr int kDeleteDialogTag = 100;
    static constexpr int kBlacklistDialogTag = 200;
    static constexpr int kDivorceDialogTag = 300;

    static constexpr int kButtonPriority = 15;
    static constexpr int kFollowUpZ = 20;
    static constexpr int kFramePriority = 16;
    // The chat window's frame kind and its private tab.
    static constexpr int kChatFrameKind = 8;
    static constexpr int kPrivateChatTab = 2;
    // The confirmation of blacklisting a friend, and its text when the table has none.
    static constexpr const char* kBlacklistKey = "FriOpt_15";
    static constexpr const char* kBlacklistFallback = "确定将%s加入黑名单吗？";

    // The player is copied; the caller keeps its record. Side is the panel side of the holding frame.
    static FriendsOperateLayer* create(FriendObject* player, int side);
    FriendsOperateLayer();
    ~FriendsOperateLayer() override;
    using engine::Layer::init;
    bool init(FriendObject* player, int side);
    void onEnter() override;
    void onExit() override;

    // Draws the card into a new content layer: values from the source (a FriendObject in modes 1
    // and 2, a RoleObject in mode 3), buttons from the popup's record.
    void contentDeal(XDataObject* source, int mode, int side);
    void operateCallback(engine::Node* sender);
    void yesNoDialogClicked(engine::Node* sender);
    // A 200 x 60 nine-slice button with a white label, calling operateCallback.
    engine::NineSliceButton* nineSliceButton(const char* text, engine::Node* parent, float x, float y, int tag);

    int mode() const { return mode_; }
    int side() const { return side_; }
    std::int64_t roleId() const { return roleId_; }
    const std::string& name() const { return name_; }
    const FriendObject* record() const { return record_.get(); }

    // The slot of a button (x, y) in the card.
    static float slotX(int slot) { return slot % 2 == 0 ? -110.f : 110.f; }
    static float slotY(int slot) { return -50.f - 80.f * float(slot / 2); }

private:
    void onFriendPush(const game::GFriend::Msg_50_8_& push);
    void onRole(const game::GRole::Msg_20_6_& reply);
    void addButtons(engine::Node* content);
    void confirm(const std::string& text, int tag);
    // The frame holding the popup (null when it is shown on its own) and the page holding that frame.
    engine::Node* frame() const;
    engine::Node* page() const;
    // Adds a follow-up popup to the page at z 20.
    void addToPage(engine::Node* node);
    void close();
    SpendGuard divorceGuard_{270, 3, "FriendsOperateLayer"};

    Replies replies_;
    std::unique_ptr<FriendObject> record_;
    int mode_ = 2;
    int side_ = 1;
    std::int64_t roleId_ = 0;
    std::string name_;
};
