#include "social/SocialWindows.h"

#include "social/ChatLoudSpeakerNode.h"
#include "social/ChatMainLayer.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsListLayer.h"
#include "social/GangActiveXiulianLayer.h"
#include "social/GangInforLayer.h"
#include "social/GangListLayer.h"
#include "social/LingqiContributeLayer.h"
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
    // The guild list and creation, the guild info page.
    registry.registerWindowVariant(1500, WindowRegistry::kGangListVariant,
                                   []() -> engine::Node* { return GangListLayer::create(); });
    registry.registerWindow(GangListLayer::kLinkWindowId, []() -> engine::Node* { return GangListLayer::create(); });
    registry.registerWindow(GangInforLayer::kPageId, []() -> engine::Node* { return GangInforLayer::create(); });
    screenkit::registerTab<GangInforLayer>();
    // Guild cultivation (the info page's part) and spirit contribution (window 9100).
    registry.registerPart(GangActiveXiulianLayer::kPartName,
                          [](engine::Node*, int) { return GangActiveXiulianLayer::create(); });
    screenkit::registerScreen<LingqiContributeLayer>(0);
}
