/*
 * Shows one friend page at a time and swaps it when a side button is tapped. A tap reaches
 * friendsCallback through a weak reference to the layer, the button's tag becomes a page number,
 * and selectFriendsTab rebuilds all the layer's children, page and buttons alike. init takes the
 * same path for the first page.
 */
#include "social/FriendsLayer.h"

#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/ui/NineSliceButton.h"
#include "social/FriendsAgreeLayer.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsListLayer.h"
#include "social/FriendsSearchLayer.h"
#include "ui/ScreenKit.h"

FriendsLayer* FriendsLayer::create() {
    return screenkit::create<FriendsLayer>();
}

bool FriendsLayer::init() {
    if (!engine::Layer::init())
        return false;
    selectFriendsTab(1);
    return true;
}

void FriendsLayer::selectFriendsTab(int page) {
    engine::Node* shown = nullptr;
    switch (page) {
    case 1:
        shown = FriendsListLayer::create();
        break;
    case 2:
        shown = FriendsAgreeLayer::create();
        break;
    case 3:
        shown = FriendsBlackLayer::create();
        break;
    case 4:
        shown = FriendsSearchLayer::create();
        break;
    default:
        // An unknown number leaves before anything is removed, so the page on screen and page_
        // stay as they were.
        engine::log("FriendsLayer: no page %d", page);
        return;
    }
    // This removes the old buttons along with the old page, which is why all four are made again
    // below.
    removeAllChildren(true);
    page_ = page;
    pageLayer_ = shown;
    const engine::Point centre = screenkit::visibleCentre();
    if (shown) {
        shown->setPosition(centre);
        addChild(shown);
    }
    const char* titles[kPages] = {"好友", "最近", "黑名单", "搜索"};
    const float ys[kPages] = {165.f, 55.f, -55.f, -165.f};
    // Tags follow the page order, 101 for page 1 up to 104 for page 4; friendsCallback turns them
    // back by subtracting 100.
    for (int i = 0; i < kPages; ++i)
        nineSliceButton(titles[i], centre.x - 530.f, centre.y + ys[i], kFirstButtonTag + i);
}

void FriendsLayer::friendsCallback(engine::Node* sender) {
    if (!sender)
        return;
    // The button goes with the page it replaces.
    engine::Retained<engine::Node> keep(sender);
    selectFriendsTab(sender->tag() - 100);
}

engine::NineSliceButton* FriendsLayer::nineSliceButton(const char* text, float x, float y, int tag) {
    engine::WeakNodeRef self(this);
    engine::NineSliceButton* button = friendrows::nineSliceButton(
        text ? text : "", 20.f, "ui/func/friends/friend_normal_tab.png", "ui/func/friends/friend_press_tab.png",
        {87.f, 100.f}, kButtonPriority, tag, [self](engine::Node* sender) {
            if (auto* host = self.as<FriendsLayer>())
                host->friendsCallback(sender);
        });
    if (!button)
        return nullptr;
    button->setPosition(x, y);
    addChild(button, 1);
    return button;
}
