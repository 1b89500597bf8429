#include "social/SocialWindows.h"

#include "social/BangTaskLayer.h"
#include "social/ChatLoudSpeakerNode.h"
#include "social/ChatMainLayer.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsListLayer.h"
#include "social/GangInforLayer.h"
#include "social/GangListLayer.h"
#include "social/JHLixianLayer.h"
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
    screenkit::registerTab<FriendsListLayer>();
    screenkit::registerTab<FriendsBlackLayer>();
    // Guild tasks (window 4120 and link window 15101) and the card-flip adventure (window 7700).
    screenkit::registerScreen<BangTaskLayer>();
    registry.registerWindow(BangTaskLayer::kLinkId, []() -> engine::Node* { return BangTaskLayer::create(); });
    screenkit::registerScreen<JHLixianLayer>();
    // The guild list and creation, the guild info page.
    registry.registerWindowVariant(1500, WindowRegistry::kGangListVariant,
                                   []() -> engine::Node* { return GangListLayer::create(); });
    registry.registerWindow(GangListLayer::kLinkWindowId, []() -> engine::Node* { return GangListLayer::create(); });
    registry.registerWindow(GangInforLayer::kPageId, []() -> engine::Node* { return GangInforLayer::create(); });
    screenkit::registerTab<GangInforLayer>();
}
