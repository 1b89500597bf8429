/*
 * Sends the guild and friend requests about one member and finds where in the scene tree further
 * popups belong. The senders keep no state and hand back no result: each fills a request and
 * passes it to the shared socket helper, so an answer reaches only code that has registered for
 * that command. hostOf builds on frameOf, and the node it returns can serve as the host of
 * showRoleCard.
 */
#include "social/GangMemberActions.h"

#include "net/SocketHelper.h"
#include "records/GangMemberObject.h"
#include "records/GlobalDataHelper.h"
#include "ui/BaseTipLayer.h"
#include "data/WindowRegistry.h"

#include "family.pb.h"
#include "friend.pb.h"

namespace gangmember {

namespace {

// The relation requests differ only in message type and numbers, so one template fills them;
// Request must offer set_rid.
template <class Request> void sendWithRid(int module, int command, std::int64_t memberId) {
    Request request;
    request.set_rid(memberId);
    SocketHelper::sharedSocketHelper()->sendMessage(module, command, request, Loading::Quick);
}

} // namespace

const char* postTextKey(int post) {
    static const char* const keys[] = {"GangMember_2", "GangMember_3", "GangMember_4", "GangMember_5", "GangMember_6"};
    // The range check guards the lookup, so post 0 of a viewer without a record gives null, while
    // post 4 reads keys[3].
    return post >= kMaster && post <= kElder ? keys[post - 1] : nullptr;
}

int viewerPost() {
    const GangMemberObject* own = GlobalDataHelper::sharedGlobalDataHelper()->mainGangObject;
    return own ? own->duty : 0;
}

void appoint(std::int64_t memberId, int post) {
    game::GFamily::Msg_120_9 request;
    request.set_roleid(memberId);
    request.set_duty(post);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 9, request, Loading::Quick);
}

void reloadMembers() {
    SocketHelper::sharedSocketHelper()->sendMessage(120, 19, Loading::None);
}

void befriend(std::int64_t memberId) {
    sendWithRid<game::GFriend::Msg_50_1>(50, 1, memberId);
}

void unfriend(std::int64_t memberId) {
    sendWithRid<game::GFriend::Msg_50_3>(50, 3, memberId);
}

void blacklist(std::int64_t memberId) {
    sendWithRid<game::GFriend::Msg_50_5>(50, 5, memberId);
}

BaseTipLayer* frameOf(engine::Node* node) {
    // The walk starts at the node itself, so a frame passed in is its own answer.
    for (engine::Node* at = node; at; at = at->parent())
        if (auto* frame = dynamic_cast<BaseTipLayer*>(at))
            return frame;
    return nullptr;
}

engine::Node* hostOf(engine::Node* popup) {
    // A popup added to the frame's parent becomes a sibling of the frame and stays when the frame
    // is removed.
    if (BaseTipLayer* frame = frameOf(popup))
        return frame->parent();
    return popup ? popup->parent() : nullptr;
}

void showRoleCard(engine::Node* host, std::int64_t memberId) {
    if (!host)
        return;
    BaseTipLayer* frame = BaseTipLayer::create(16, kBaseTipRight, true);
    if (!frame)
        return;
    if (engine::Node* card = WindowRegistry::shared().createRolePart(WindowRegistry::kRoleInfoPopup, memberId))
        frame->addSubLayer(card);
    host->addChild(frame, 20);
}

} // namespace gangmember
