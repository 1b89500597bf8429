#include "social/SocialWindows.h"

#include "social/ChatLoudSpeakerNode.h"
#include "social/ChatMainLayer.h"
#include "social/FriendsAgreeLayer.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsListLayer.h"
#include "social/FriendsSearchLayer.h"
#include "social/GangApplyLayer.h"
#include "social/GangAwardLayer.h"
#include "social/GangMemberLayer.h"
#include "social/GangShopLayer.h"
#include "social/MarriedRankTipLayer.h"
#include "social/MarriedTipLayer.h"
#include "ui/ScreenKit.h"
#include "ui/WindowRegistry.h"

void SocialWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    registry.registerPart(WindowRegistry::kChatWindow,
                          [](engine::Node*, int tab) { return ChatMainLayer::create(false, tab); });
    registry.registerPart(WindowRegistry::kChatWindowInFrame,
                          [](engine::Node*, int tab) { return ChatMainLayer::create(true, tab); });
    registry.registerPart(WindowRegistry::kChatLoudSpeaker,
                          [](engine::Node*, int) { return ChatLoudSpeakerNode::create(); });
    registry.registerPart(kMarriedTipPart, [](engine::Node*, int) { return MarriedTipLayer::create(); });
    registry.registerRolePart(WindowRegistry::kMarriedRankTip,
                              [](long long roleId) { return MarriedRankTipLayer::create(roleId); });
    // The friends window's pages: friend list, requests, search and blacklist (left tabs 21 to 24).
    screenkit::registerTab<FriendsListLayer>();
    screenkit::registerTab<FriendsAgreeLayer>();
    screenkit::registerTab<FriendsSearchLayer>();
    screenkit::registerTab<FriendsBlackLayer>();
    // The guild shop (left tab 73 and page 1560) and the guild's weekly awards (page 1550).
    registry.registerTab(GangShopLayer::kTabId, []() -> engine::Node* { return GangShopLayer::create(); });
    screenkit::registerScreen<GangShopLayer>();
    screenkit::registerScreen<GangAwardLayer>();
    // The guild window's member and application pages (left tabs 48 and 49).
    screenkit::registerTab<GangMemberLayer>();
    screenkit::registerTab<GangApplyLayer>();
}
