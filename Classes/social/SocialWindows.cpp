/*
 * Fills the window registry with factories for the social screens, so that they can be opened by
 * tab id, window id or part name. Each entry is a function that makes a new layer when it is
 * called; registerAll itself builds none. Several layers are entered under more than one key, and
 * all their keys lead to the same create call. One hook goes into GameHelper's services instead of
 * the registry.
 */
#include "social/SocialWindows.h"

#include "social/BangTaskLayer.h"
#include "social/ChatLoudSpeakerNode.h"
#include "social/ChatMainLayer.h"
#include "social/FriendApplyLayer.h"
#include "social/FriendsAgreeLayer.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsBlessingLayer.h"
#include "social/FriendsListLayer.h"
#include "social/FriendsOnekeyAdd.h"
#include "social/FriendsSearchLayer.h"
#include "social/GangActiveArchitectureLayer.h"
#include "social/GangActiveManyHeroLayer.h"
#include "social/GangActiveXiulianLayer.h"
#include "social/GangActivieDonateLayer.h"
#include "social/GangApplyLayer.h"
#include "social/GangAwardLayer.h"
#include "social/GangInforLayer.h"
#include "social/GangListLayer.h"
#include "social/GangMemberLayer.h"
#include "social/GangShopLayer.h"
#include "social/JHLixianLayer.h"
#include "social/LingqiContributeLayer.h"
#include "social/MailLayer.h"
#include "social/MailWriteLayer.h"
#include "social/MarriedRankTipLayer.h"
#include "social/MarriedTipLayer.h"
#include "social/NearPersonLayer.h"
#include "social/NearSystemLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

// No registration uses the result of an earlier one, so each line stands alone and a new page
// needs only a key of its own.
void SocialWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    // The two chat parts share one class. The flag is false for the plain window and true for the
    // one in a frame, and the requested tab is passed on in both.
    registry.registerPart(WindowRegistry::kChatWindow,
                          [](engine::Node*, int tab) { return ChatMainLayer::create(false, tab); });
    registry.registerPart(WindowRegistry::kChatWindowInFrame,
                          [](engine::Node*, int tab) { return ChatMainLayer::create(true, tab); });
    // A part's factory is handed a node and a tab number; this one needs neither and ignores both.
    registry.registerPart(WindowRegistry::kChatLoudSpeaker,
                          [](engine::Node*, int) { return ChatLoudSpeakerNode::create(); });
    registry.registerPart(kMarriedTipPart, [](engine::Node*, int) { return MarriedTipLayer::create(); });
    // A role part is built for one player, so its factory receives the role id in place of the
    // node and tab.
    registry.registerRolePart(WindowRegistry::kMarriedRankTip,
                              [](long long roleId) { return MarriedRankTipLayer::create(roleId); });
    // The friends window's pages: friend list, requests, search and blacklist (left tabs 21 to 24).
    screenkit::registerTab<FriendsListLayer>();
    // The screenkit helpers are given only the class, so the tab id has to come from the class
    // itself, whereas registry.registerTab is handed the id. A page registered this way must
    // therefore declare its id.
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
    // Recommended players, friend blessings, friend notices, the mail pages and the nearby pages.
    registry.registerPart(FriendsOnekeyAdd::kPartName, [](engine::Node*, int) { return FriendsOnekeyAdd::create(); });
    // The same window as the part above, reached by a link's window id.
    registry.registerWindow(FriendsOnekeyAdd::kLinkWindowId, [] { return FriendsOnekeyAdd::create(); });
    registry.registerWindow(FriendsBlessingLayer::kFunctionId, [] { return FriendsBlessingLayer::create(); });
    registry.registerPart(FriendsBlessingLayer::kPartName,
                          [](engine::Node*, int) { return FriendsBlessingLayer::create(); });
    // This assignment replaces any function set there before. The lambda captures nothing, so it
    // stays valid after registerAll has returned.
    GameHelper::sharedGameHelper()->services().openFriendApplyList = [](const std::vector<std::string>& notices) {
        // When createWithList gives null, no full-screen layer is opened.
        if (FriendApplyLayer* window = FriendApplyLayer::createWithList(notices))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
    };
    // Kinds 1 to 3 take consecutive tabs: kind 1 gets kFirstTab and kind 3 gets kFirstTab + 2. The
    // lambda copies kind, because a reference would dangle once the loop is over.
    for (int kind = 1; kind <= 3; ++kind)
        registry.registerTab(MailLayer::kFirstTab + kind - 1, [kind] { return MailLayer::create(kind); });
    screenkit::registerTab<MailWriteLayer>();
    // Both nearby pages are entered twice, as a window and as a left tab. Each opening makes a new
    // page and with it a new snapshot of the map, so reopening is what refreshes the list.
    registry.registerWindow(NearSystemLayer::kPageId, [] { return NearSystemLayer::create(); });
    registry.registerTab(NearSystemLayer::kTabId, [] { return NearSystemLayer::create(); });
    registry.registerWindow(NearPersonLayer::kPageId, [] { return NearPersonLayer::create(); });
    registry.registerTab(NearPersonLayer::kTabId, [] { return NearPersonLayer::create(); });
    // Guild tasks (window 4120 and link window 15101) and the card-flip adventure (window 7700).
    screenkit::registerScreen<BangTaskLayer>();
    // The link id opens the same layer as the screen registered just above.
    registry.registerWindow(BangTaskLayer::kLinkId, []() -> engine::Node* { return BangTaskLayer::create(); });
    screenkit::registerScreen<JHLixianLayer>();
    // The guild list and creation, the guild info page.
    registry.registerWindowVariant(1500, WindowRegistry::kGangListVariant,
                                   []() -> engine::Node* { return GangListLayer::create(); });
    // The guild list has two ways in: this link id, and the variant of window 1500 above.
    registry.registerWindow(GangListLayer::kLinkWindowId, []() -> engine::Node* { return GangListLayer::create(); });
    registry.registerWindow(GangInforLayer::kPageId, []() -> engine::Node* { return GangInforLayer::create(); });
    screenkit::registerTab<GangInforLayer>();
    // Guild buildings (left tab 72, page 1540), donation (9000) and many heroes (9900).
    registry.registerTab(GangActiveArchitectureLayer::kTabId,
                         []() -> engine::Node* { return GangActiveArchitectureLayer::create(); });
    screenkit::registerScreen<GangActiveArchitectureLayer>();
    screenkit::registerScreen<GangActivieDonateLayer>();
    screenkit::registerScreen<GangActiveManyHeroLayer>();
    // Guild cultivation (the info page's part) and spirit contribution (window 9100).
    registry.registerPart(GangActiveXiulianLayer::kPartName,
                          [](engine::Node*, int) { return GangActiveXiulianLayer::create(); });
    // The other registerScreen calls here pass no argument; this one passes 0, so it is not
    // interchangeable with them.
    screenkit::registerScreen<LingqiContributeLayer>(0);
}
