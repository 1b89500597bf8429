/*
 * Shows a small popup for one player, with the name as title and four actions, and acts on the
 * tapped one. The role id and name are copied in init, and menuCallBack uses them for a request,
 * an information frame or a private chat. The popup works on its parent, which it expects to be
 * the chat window for private chat. It closes after a known action or a touch outside its
 * background.
 */
#include "social/ChatPersonInfoLayer.h"

#include "data/LocalizeUtil.h"
#include "engine/base/RefCounted.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "friend.pb.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "social/ChatMainLayer.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

ChatPersonInfoLayer* ChatPersonInfoLayer::create(long long roleId, const std::string* name) {
    return engine::createAutoreleased<ChatPersonInfoLayer>(roleId, name);
}

bool ChatPersonInfoLayer::init(long long roleId, const std::string* name) {
    if (!engine::Layer::init())
        return false;
    roleId_ = roleId;
    // Copied because the caller's string may change or go while the popup is open. Null gives an
    // empty title.
    name_ = name ? *name : std::string();
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    background_ = screenkit::sprite(this, "chat_person_bg.png", {0.f, 0.f});
    if (engine::SystemFontLabel* title = engine::SystemFontLabel::create(name_, screenkit::kDefaultFont, 28.f)) {
        title->setPosition(0.f, 158.f);
        addChild(title);
    }
    struct Action {
        int tag;
        const char* key;
        int y;
    };
    // Four buttons 70 apart, from 95 down to -115. The tags are what menuCallBack switches on, so
    // a new row needs a case there.
    const Action actions[] = {{kLookTag, "ChatPsInfo_1", 95},
                              {kFriendTag, "ChatPsInfo_2", 25},
                              {kPrivateTag, "ChatPsInfo_3", -45},
                              {kBlacklistTag, "ChatPsInfo_4", -115}};
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    for (const Action& action : actions)
        GameHelper::sharedGameHelper()->AddTextMenu(
            texts->getContentForKey(action.key), kButtonPriority, this, this,
            [](engine::Node* target, engine::MenuItem* sender) {
                if (auto* popup = dynamic_cast<ChatPersonInfoLayer*>(target))
                    popup->menuCallBack(sender);
            },
            0, action.y, action.tag, 0);
    return true;
}

void ChatPersonInfoLayer::onEnter() {
    engine::Layer::onEnter();
}

void ChatPersonInfoLayer::onExit() {
    engine::Layer::onExit();
}

// The test area is built around the background's position, as that is its centre: with a width of
// 300 at x 0 it runs from -150 to 150.
bool ChatPersonInfoLayer::onTouchBegan(engine::Touch* touch) {
    const engine::Point at = touchToLocal(touch);
    engine::Rect area;
    if (background_) {
        const engine::Size size = background_->contentSize();
        area = engine::Rect(background_->positionX() - size.width / 2, background_->positionY() - size.height / 2,
                            size.width, size.height);
    }
    if (!area.containsPoint(at))
        removeFromParent(true);
    // The touch is claimed inside and outside alike. No member is used here, since the removal
    // above may have destroyed the popup.
    return true;
}

void ChatPersonInfoLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Needed because the popup removes itself at the end and may lose its last other reference
    // there.
    engine::Retained<ChatPersonInfoLayer> keep(this);
    engine::Node* window = parent();
    switch (sender->tag()) {
    case kLookTag:
        if (window) {
            // Replaces an information frame that is already open. The new one is added to the
            // window and not to the popup, so it stays when the popup closes.
            window->removeChildByTag(kInfoFrameTag, true);
            if (BaseTipLayer* frame = BaseTipLayer::create(16, kBaseTipRight, true)) {
                // If no part is made, the frame is still shown, without content.
                if (engine::Node* info =
                        WindowRegistry::shared().createRolePart(WindowRegistry::kRoleInfoPopup, roleId_))
                    frame->addSubLayer(info);
                window->addChild(frame, 0, kInfoFrameTag);
            }
        }
        break;
    case kFriendTag: {
        game::GFriend::Msg_50_1 request;
        request.set_rid(roleId_);
        SocketHelper::sharedSocketHelper()->sendMessage(50, 1, request, Loading::None);
        break;
    }
    case kPrivateTag: {
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        // The receiver must be stored before the tab is chosen, because setSelectTab ends in
        // updateInputText, which reads both values for the prefix. Tab 2 is the private channel.
        store->chatrid = roleId_;
        store->chatRoleName = name_;
        if (auto* chat = dynamic_cast<ChatMainLayer*>(window))
            chat->setSelectTab(2);
        break;
    }
    case kBlacklistTag: {
        game::GFriend::Msg_50_5 request;
        request.set_rid(roleId_);
        SocketHelper::sharedSocketHelper()->sendMessage(50, 5, request, Loading::None);
        break;
    }
    default:
        // An unknown tag leaves the popup open; the four known actions all go on to close it.
        return;
    }
    removeFromParent(true);
}
