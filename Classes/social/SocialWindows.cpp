#include "social/SocialWindows.h"

#include "social/ChatLoudSpeakerNode.h"
#include "social/ChatMainLayer.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsListLayer.h"
#include "social/GangActiveArchitectureLayer.h"
#include "social/GangActiveManyHeroLayer.h"
#include "social/GangActivieDonateLayer.h"
#include "social/GangInforLayer.h"
#include "social/GangListLayer.h"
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
    // Guild buildings (left tab 72, page 1540), donation (9000) and many heroes (9900).
    registry.registerTab(GangActiveArchitectureLayer::kTabId,
                         []() -> engine::Node* { return GangActiveArchitectureLayer::create(); });
    screenkit::registerScreen<GangActiveArchitectureLayer>();
    screenkit::registerScreen<GangActivieDonateLayer>();
    screenkit::registerScreen<GangActiveManyHeroLayer>();
}
