/*
 * Draws a card about one player with buttons that depend on the relation, and turns presses into
 * server requests or further windows. init copies the player and picks mode_, which then decides
 * where the values come from, which buttons appear and what each one sends. Server replies come in
 * through onFriendPush and onRole, which redraw by calling contentDeal. Deleting or blacklisting a
 * friend and divorcing go through confirm and yesNoDialogClicked first. Closing removes the
 * surrounding frame, so anything meant for the page must be added before that.
 */
#include "social/FriendsOperateLayer.h"

#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/TextFormatter.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/CouplesObject.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "script/ScriptWindows.h"
#include "social/ChatMainLayer.h"
#include "social/FriendsListLayer.h"
#include "social/FriendSendMessageLayer.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"

#include "friend.pb.h"
#include "role.pb.h"

#include <string>

namespace {

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

// Copies the values into every entry of the list with that role id (the entries stay the same objects).
void refreshEntries(XDataArray* list, const FriendObject& fresh) {
    if (!list)
        return;
    // Entries of another type are skipped by the cast. The loop does not stop at the first match,
    // so duplicates are all updated.
    for (int i = 0; i < list->count(); ++i)
        if (auto* entry = dynamic_cast<FriendObject*>(list->objectAtIndex(i)); entry && entry->rid == fresh.rid)
            entry->copyFrom(&fresh);
}

// Common form of the two record types a card can be drawn from, so the drawing code in contentDeal
// does not depend on the source.
struct CardValues {
    std::string name;
    int level = 0;
    int power = 0;
    std::string guild;
    int job = 0;
    int sceneId = 0;
    int intimacy = 0;
};

// Returns null, with nothing added to the parent, when the text node cannot be created.
XColorText* richLine(engine::Node* parent, const std::string& text, int fontSize, engine::Point at, int tag = -1) {
    XColorText* line = XColorText::create(text, fontSize, screenkit::kDefaultFont, 400, engine::Color3(255, 255, 255));
    if (!line)
        return nullptr;
    line->setPosition(at);
    parent->addChild(line, 0, tag);
    return line;
}

// The class line's text key and colour name of a class.
std::pair<const char*, const char*> classLook(int job) {
    switch (job) {
    case 1:
        return {"1110_3", "red"};
    case 2:
        return {"1110_4", "blu"};
    case 3:
        return {"1110_5", "gre"};
    case 4:
        return {"1110_6", "pur"};
    default:
        return {"FriOpt_3", "blu"};
    }
}

} // namespace

FriendsOperateLayer* FriendsOperateLayer::create(FriendObject* player, int side) {
    return screenkit::create<FriendsOperateLayer>(player, side);
}

FriendsOperateLayer::FriendsOperateLayer() = default;
FriendsOperateLayer::~FriendsOperateLayer() = default;

// Fails on a null player. The friend type and the mode are numbered differently: type 1 becomes
// mode 1, type 2 becomes mode 3, and everything else counts as a stranger, mode 2.
bool FriendsOperateLayer::init(FriendObject* player, int side) {
    if (!engine::Layer::init() || !player)
        return false;
    record_.reset(player->copy());
    roleId_ = player->rid;
    name_ = player->name;
    side_ = side;
    switch (GameHelper::sharedGameHelper()->getFriendType(roleId_)) {
    case 1:
        mode_ = 1;
        break;
    case 2:
        mode_ = 3;
        break;
    default:
        mode_ = 2;
        break;
    }
    replies_.on(50, 8, this, &FriendsOperateLayer::onFriendPush).parseLog("parse msg_50_8_ error!");
    replies_.on(20, 6, this, &FriendsOperateLayer::onRole).parseLog("parse Msg_20_6_ error");
    // A blacklisted player's card has no content until onRole receives the role data. The other
    // modes draw at once from the copied record.
    if (mode_ == 3) {
        game::GRole::Msg_20_6 request;
        request.set_rid(roleId_);
        SocketHelper::sharedSocketHelper()->sendMessage(20, 6, request, Loading::Quick);
    } else {
        contentDeal(record_.get(), mode_, side_);
    }
    return true;
}

void FriendsOperateLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The card is already showing the copied values at this point; the answer only refreshes them.
    if (mode_ == 1) {
        game::GFriend::Msg_50_12 request;
        request.set_rid(roleId_);
        SocketHelper::sharedSocketHelper()->sendMessage(50, 12, request, Loading::Quick);
    }
}

void FriendsOperateLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Ignores pushes other than event2 12 with operation 0. A matching push updates the shared list
// that belongs to the mode, so the pages using those entries see the new values; a stranger is in
// neither list.
void FriendsOperateLayer::onFriendPush(const game::GFriend::Msg_50_8_& push) {
    if (push.event2() != 12 || push.operation() != 0)
        return;
    FriendObject fresh(push.friend_());
    if (mode_ == 1)
        refreshEntries(store()->friendsList, fresh);
    else if (mode_ == 3)
        refreshEntries(store()->friendBlackList, fresh);
    // Another card's answer refreshes the lists but is not this card's player.
    if (fresh.rid != roleId_)
        return;
    // The popup owns this copy, and the previous record is freed here. In mode 3 the record is
    // replaced without a redraw, because that card takes its values from the role reply.
    record_.reset(fresh.copy());
    if (mode_ != 3)
        contentDeal(record_.get(), mode_, side_);
}

void FriendsOperateLayer::onRole(const game::GRole::Msg_20_6_& reply) {
    if (mode_ != 3)
        return;
    // Another screen's look-up of another player is not this card's answer.
    if (reply.target().id() != roleId_) {
        engine::log("FriendsOperateLayer: role %lld is not the card's player %lld", (long long)reply.target().id(),
                    (long long)roleId_);
        return;
    }
    // A local is enough here because contentDeal copies the values out and keeps no pointer to its
    // source.
    RoleObject role(reply.target());
    contentDeal(&role, mode_, side_);
}

// Everything drawn hangs under one content layer, so a redraw is a single removal followed by a
// rebuild. The old content goes before the source is examined: a source that is null or of neither
// known type leaves an empty card without buttons.
void FriendsOperateLayer::contentDeal(XDataObject* source, int mode, int side) {
    if (childByTag(kContentTag))
        removeChildByTag(kContentTag, true);
    engine::Layer* content = engine::Layer::create();
    addChild(content, 0, kContentTag);
    mode_ = mode;
    side_ = side;

    CardValues values;
    if (auto* player = dynamic_cast<FriendObject*>(source)) {
        values = {player->name, player->level, player->strength, player->gangName, player->job, player->sceneId,
                  player->intimacy};
    } else if (auto* role = dynamic_cast<RoleObject*>(source)) {
        // The role record supplies no intimacy here, so a card drawn from it shows 0.
        values = {role->name, role->level, role->strength, role->gangName, role->job, role->sceneId, 0};
    } else {
        engine::log("FriendsOperateLayer: nothing to draw the card from");
        return;
    }
    // Keeps the name used by the dialogs, the chat and the message frame in step with the one on
    // the card.
    name_ = values.name;

    // The line is parsed as rich text, so the name is escaped to keep characters in it from being
    // read as markup. Level 12 adds "  </cyelLv12>" after it.
    richLine(content, RichTextHelper::escapeText(values.name) + "  </cyelLv" + std::to_string(values.level) + ">", 38,
             {0.f, 230.f}, kTitleTag);

    screenkit::sprite(content, "mui_zhan_bg.png", {-100.f, 180.f});
    screenkit::LabelStyle power;
    power.anchor = screenkit::kLeft;
    if (engine::SystemFontLabel* number =
            screenkit::label(content, std::to_string(values.power), {-150.f, 180.f}, power))
        number->setTag(kPowerTag);

    // The colour name goes into the text as its first argument and the class name as its second.
    // An unknown job falls back to the default pair of classLook.
    const auto [classKey, colour] = classLook(values.job);
    richLine(content, texts::format("FriOpt_4", {colour, texts::get(classKey)}), 25, {0.f, 120.f});

    richLine(content,
             values.guild.empty() ? std::string(texts::get("FriOpt_6"))
                                  : texts::format("FriOpt_5", {RichTextHelper::escapeText(values.guild)}),
             25, {0.f, 80.f}, kGuildTag);

    engine::log("sceneId : %d", values.sceneId);
    // Scene id 0 skips the table search and gives the same text as an id without a row.
    XDataDictionary* map =
        values.sceneId != 0 ? design::findRow(design::table("CopyMap"), "a", values.sceneId) : nullptr;
    // A scene the design table does not know reads as no known place.
    richLine(content, map ? texts::format("FriOpt_7", {design::cellText(map, "c")}) : std::string(texts::get("FriOpt_8")),
             25, {0.f, 40.f}, kPlaceTag);

    screenkit::label(content, texts::get("FriOpt_9"), {100.f, 180.f});
    screenkit::picture(content, "ui/func/friends/friend_heart.png", {100.f, 100.f});
    screenkit::LabelStyle heart;
    heart.size = 32.f;
    if (engine::SystemFontLabel* intimacy = screenkit::label(content, std::to_string(values.intimacy), {100.f, 105.f}, heart))
        intimacy->setTag(kIntimacyTag);

    addButtons(content);
}

// Works from record_ even when the values on the card came from a role reply. Slots are handed out
// in call order, two to a row, so a button that is left out leaves no gap. For an online friend,
// look, friend, black, chat and flower take slots 0 to 4, and the flower button sits at (-110,
// -210). For an offline friend the message button moves up to slot 3, at (110, -130).
void FriendsOperateLayer::addButtons(engine::Node* content) {
    const FriendObject& player = *record_;
    const bool online = player.online == 1;
    const CouplesObject* couple = store()->couplesObject;
    // The test for 0 keeps an empty couple record from matching a player whose rid is also 0.
    const bool partner = couple && couple->rid != 0 && couple->rid == player.rid;
    RoleObject* self = screenkit::role();

    int slot = 0;
    auto add = [&](int tag, const char* key) {
        // The callback captures nothing and receives the popup as its target, so it casts that
        // back before forwarding the press.
        GameHelper::sharedGameHelper()->AddTextMenu(texts::get(key), kButtonPriority, content, this,
                                                    [](engine::Node* target, engine::MenuItem* sender) {
                                                        if (auto* popup = dynamic_cast<FriendsOperateLayer*>(target))
                                                            popup->operateCallback(sender);
                                                    },
                                                    int(slotX(slot)), int(slotY(slot)), tag, -1);
        ++slot;
    };
    add(kLookTag, "GangTip_7");
    add(kFriendTag, mode_ == 1 ? "GangTip_12" : mode_ == 2 ? "GangTip_13" : "FriOpt_10");
    add(kBlackTag, mode_ == 3 ? "FriOpt_11" : "GangTip_11");
    // Chat needs the player online and not blacklisted.
    if (mode_ != 3 && online)
        add(kChatTag, "GangTip_14");
    // Friends get either flowers or a message, depending on whether they are online.
    if (mode_ == 1)
        add(online ? kFlowerTag : kMessageTag, online ? "GangTip_10" : "FriOpt_12");
    // Divorce and proposal exclude each other. A proposal needs both levels at 35 or more, the
    // other player online and a different sex; a level of exactly 34 does not pass.
    if (partner)
        add(kDivorceTag, "FriOpt_13");
    else if (self && self->level > 34 && player.level > 34 && online && self->sex != player.sex)
        add(kProposeTag, "FriOpt_14");
}

engine::NineSliceButton* FriendsOperateLayer::nineSliceButton(const char* text, engine::Node* parent, float x, float y,
                                                             int tag) {
    if (!parent)
        return nullptr;
    // The click handler holds only a weak reference, so a button that outlives the popup does
    // nothing when pressed.
    engine::WeakNodeRef self(this);
    engine::NineSliceButton* button = friendrows::nineSliceButton(
        text ? text : "", 32.f, "ui/func/friends/friends_readdata_normal.png",
        "ui/func/friends/friends_readdata_press.png", {200.f, 60.f}, kButtonPriority, tag, [self](engine::Node* sender) {
            if (auto* popup = self.as<FriendsOperateLayer>())
                popup->operateCallback(sender);
        });
    if (!button)
        return nullptr;
    button->setPosition(x, y);
    parent->addChild(button);
    return button;
}

// The tag travels with the dialog and is what yesNoDialogClicked uses to choose the request, so
// each question needs its own.
void FriendsOperateLayer::confirm(const std::string& text, int tag) {
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(text, this, YesNoDialog::action(&FriendsOperateLayer::yesNoDialogClicked));
    if (!dialog)
        return;
    dialog->setTag(tag);
    SceneManager::sharedSceneManager()->addYesNoDialog(dialog);
}

// Dispatches by button tag. The same button can do different things, because the friend and
// blacklist cases also look at mode_.
void FriendsOperateLayer::operateCallback(engine::Node* sender) {
    if (!sender)
        return;
    // Several branches remove the popup from the scene and then go on using its members. This
    // reference keeps the object alive until the method returns.
    engine::Retained<FriendsOperateLayer> keep(this);
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // Used in the dialog questions only; the chat and the message frame get the name as it is.
    const std::string escapedName = RichTextHelper::escapeText(name_);
    switch (sender->tag()) {
    case kLookTag: {
        // Any side other than the right one is treated as left, and the kind of info part is
        // chosen to go with the side of the frame.
        const bool right = side_ == kBaseTipRight;
        if (BaseTipLayer* tip = BaseTipLayer::create(kFramePriority, right ? kBaseTipRight : kBaseTipLeft, true)) {
            if (engine::Node* info = WindowRegistry::shared().createRolePart(
                    right ? WindowRegistry::kRoleInfoPopup : WindowRegistry::kRoleInfoPopupRightTips, roleId_))
                tip->addSubLayer(info);
            // Must come before close(): the page is found through the parents, and the popup loses
            // those when it is removed.
            addToPage(tip);
        }
        close();
        return;
    }
    case kFriendTag:
        // Mode 1 only asks, and the popup stays open until the dialog is answered. Mode 2 sends
        // 50/1 and mode 3 sends 50/6 with befriend 1, and both close straight away.
        if (mode_ == 1) {
            confirm(texts::format("FriOpt_1", {escapedName}), kDeleteDialogTag);
        } else if (mode_ == 2) {
            game::GFriend::Msg_50_1 request;
            request.set_rid(roleId_);
            socket->sendMessage(50, 1, request, Loading::Quick);
            close();
        } else {
            game::GFriend::Msg_50_6 request;
            request.set_rid(roleId_);
            request.set_befriend(1);
            socket->sendMessage(50, 6, request, Loading::Quick);
            close();
        }
        return;
    case kBlackTag:
        if (mode_ == 1) {
            // A text lookup that gives back the key itself means the table has no such entry, and
            // the built-in question is used instead.
            const char* question = texts::get(kBlacklistKey);
            confirm(std::string(question) == kBlacklistKey
                        ? TextFormatter::format(kBlacklistFallback, {escapedName}, kBlacklistFallback)
                        : texts::format(kBlacklistKey, {escapedName}),
                    kBlacklistDialogTag);
        } else if (mode_ == 2) {
            game::GFriend::Msg_50_5 request;
            request.set_rid(roleId_);
            socket->sendMessage(50, 5, request, Loading::Quick);
            close();
        } else {
            // The same message as for the friend button in this mode, but with befriend 0.
            game::GFriend::Msg_50_6 request;
            request.set_rid(roleId_);
            request.set_befriend(0);
            socket->sendMessage(50, 6, request, Loading::Quick);
            close();
        }
        return;
    case kChatTag: {
        if (mode_ == 3)
            return;
        // The chat window is created with just a flag and a tab number, so the player to talk to
        // is put in the store before it is built.
        store()->chatrid = roleId_;
        store()->chatRoleName = name_;
        if (ChatMainLayer* chat = ChatMainLayer::create(false, kPrivateChatTab))
            scenes->openFullScreenLayer(chat, kChatFrameKind);
        scenes->removeFuncLayer();
        close();
        return;
    }
    case kFlowerTag:
        if (mode_ != 1)
            return;
        scenes->removeFuncLayer();
        // The record is read after removeFuncLayer, which may already have detached this popup;
        // the reference taken at the top keeps record_ valid.
        scriptwindows::openFlowerSendLayer(record_->intimacy, record_->job, record_->sex, record_->rid, record_->name);
        close();
        return;
    case kMessageTag:
        if (mode_ != 1)
            return;
        // A second press replaces the open message frame instead of stacking another; the old one
        // goes first, since leaving releases the pictures the new one loads.
        if (engine::Node* holder = page())
            holder->removeChildByTag(kMessageFrameTag, true);
        if (BaseTipLayer* tip = BaseTipLayer::create(kFramePriority, kBaseTipRight, true)) {
            if (FriendSendMessageLayer* message = FriendSendMessageLayer::create(roleId_, name_.c_str())) {
                message->setPosition(0.f, 30.f);
                tip->addSubLayer(message);
            }
            // The popup is not closed here, so the card remains beside the message frame.
            addToPage(tip);
            tip->setTag(kMessageFrameTag);
        }
        return;
    case kDivorceTag:
        confirm(texts::get("FriOpt_2"), kDivorceDialogTag);
        return;
    case kProposeTag:
        scriptwindows::openMarriedAskLayer(record_->level, record_->rid, record_->name);
        scenes->removeFuncLayer();
        return;
    default:
        return;
    }
}

// Sends the request for the confirmed question and then closes the popup. A sender with an unknown
// tag leaves the popup open.
void FriendsOperateLayer::yesNoDialogClicked(engine::Node* sender) {
    if (!sender)
        return;
    // As in operateCallback, close() may drop the last other reference to the popup while this
    // method is running.
    engine::Retained<FriendsOperateLayer> keep(this);
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    switch (sender->tag()) {
    case kDeleteDialogTag: {
        game::GFriend::Msg_50_3 request;
        request.set_rid(roleId_);
        socket->sendMessage(50, 3, request, Loading::Quick);
        break;
    }
    case kBlacklistDialogTag: {
        game::GFriend::Msg_50_5 request;
        request.set_rid(roleId_);
        socket->sendMessage(50, 5, request, Loading::Quick);
        break;
    }
    case kDivorceDialogTag:
        // The divorce request is sent through the guard member, unlike the other two, which go
        // directly to the socket.
        divorceGuard_.send(Loading::Quick);
        break;
    default:
        return;
    }
    close();
}

// Walks up from the direct parent and returns the nearest BaseTipLayer, however many nodes lie
// between.
engine::Node* FriendsOperateLayer::frame() const {
    for (engine::Node* up = parent(); up; up = up->parent())
        if (dynamic_cast<BaseTipLayer*>(up))
            return up;
    return nullptr;
}

// Without a frame the popup's own parent serves as the page. Null when the popup is not in the
// scene.
engine::Node* FriendsOperateLayer::page() const {
    engine::Node* holder = frame();
    return holder ? holder->parent() : parent();
}

// Follow-ups become siblings of the frame, not children, so they stay when the frame is removed.
void FriendsOperateLayer::addToPage(engine::Node* node) {
    if (engine::Node* holder = page())
        holder->addChild(node, kFollowUpZ);
}

// Removing the frame takes the popup with it. The popup may be destroyed by this call, so a caller
// that touches members afterwards must hold a reference.
void FriendsOperateLayer::close() {
    if (engine::Node* holder = frame()) {
        holder->removeFromParent(true);
        return;
    }
    removeFromParent(true);
}
