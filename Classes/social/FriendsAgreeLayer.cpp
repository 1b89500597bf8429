/*
 * Lists the pending friend requests and sends the player's yes or no for each. reload takes the
 * role ids out of the shared store into ids_, and the drawing and the buttons find the record
 * again by id, so no record pointer is kept between calls. An answer does not change the rows by
 * itself; they stay until the server's push leads to the next reload. The push handler is
 * registered in init and is switched on and off with the page's onEnter and onExit.
 */
#include "social/FriendsAgreeLayer.h"

#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "social/FriendsListLayer.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include "friend.pb.h"

namespace {

XDataArray* requests() {
    return GlobalDataHelper::sharedGlobalDataHelper()->friendApplyList;
}

// Returns null when the request has left the store or the store has no list, so callers must test
// the result.
FriendObject* requestWithId(std::int64_t rid) {
    XDataArray* list = requests();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (auto* entry = dynamic_cast<FriendObject*>(list->objectAtIndex(i)); entry && entry->rid == rid)
            return entry;
    return nullptr;
}

} // namespace

FriendsAgreeLayer* FriendsAgreeLayer::create() {
    return screenkit::create<FriendsAgreeLayer>();
}

bool FriendsAgreeLayer::init() {
    if (!engine::Layer::init())
        return false;
    if (engine::Sprite* background = engine::Sprite::createFromFile("ui/com/com_layer_bg.png")) {
        background->setPosition(0.f, 6.f);
        addChild(background);
    } else {
        engine::log("FriendsAgreeLayer: no picture ui/com/com_layer_bg.png");
    }
    table_.reset(screenkit::topDownTable(this, this, this, {kRowWidth, 560.f}, kTablePriority, {-500.f, -280.f}, 0));
    if (!table_)
        return false;
    replies_.on(50, 8, this, &FriendsAgreeLayer::onFriends).parseLog("parse msg_50_8_ error!");
    reload();
    return true;
}

void FriendsAgreeLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void FriendsAgreeLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Entries that are not a FriendObject get no row, so a row number indexes ids_ and need not match
// the position in the store's list. ids_ must be filled before reloadData, which asks for the row
// count.
void FriendsAgreeLayer::reload() {
    ids_.clear();
    if (XDataArray* list = requests())
        for (int i = 0; i < list->count(); ++i)
            if (auto* entry = dynamic_cast<FriendObject*>(list->objectAtIndex(i)))
                ids_.push_back(entry->rid);
    table_->reloadData();
    table_->setReceivesTouches(!ids_.empty());
}

void FriendsAgreeLayer::onFriends(const game::GFriend::Msg_50_8_& push) {
    // Event 2 answers a request of 50/2; other pushes leave the rows as they are.
    if (push.event2() == 2)
        reload();
}

engine::Size FriendsAgreeLayer::cellSizeForTable(engine::TableView*) {
    return {kRowWidth, kRowHeight};
}

unsigned FriendsAgreeLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(ids_.size());
}

engine::TableCell* FriendsAgreeLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    // The store can lose a request after ids_ was filled; such a row is drawn as a blank cell
    // until the next reload.
    const FriendObject* request = index < ids_.size() ? requestWithId(ids_[index]) : nullptr;
    if (!request)
        return cell;
    if (engine::Sprite* background = engine::Sprite::createFromFile("ui/func/chat/chat_input_bg.png")) {
        background->setPosition(500.f, 55.f);
        cell->addChild(background, 0, kRowBackgroundTag);
    }
    if (XColorText* line = XColorText::create(texts::format("FriAgree_2", {RichTextHelper::escapeText(request->name)}),
                                              30, screenkit::kDefaultFont, 500, engine::Color3(255, 255, 255))) {
        line->setPosition(350.f, 55.f);
        cell->addChild(line, 1, kTextTag);
    }
    // The row is added to the tag: row 3 gets 103 for accept and 203 for refuse.
    const struct {
        const char* key;
        int tag;
        float x;
    } buttons[] = {{"FriAgree_3", kAcceptTag + int(index), 800.f}, {"GangApply_1", kRefuseTag + int(index), 900.f}};
    // The callback holds a weak reference, so a button that outlives the page finds null instead
    // of a destroyed layer, and the cells do not keep the page alive.
    engine::WeakNodeRef self(this);
    for (const auto& b : buttons)
        if (engine::NineSliceButton* button = friendrows::nineSliceButton(
                texts::get(b.key), 28.f, "ui/func/friends/friend_search_normal.png",
                "ui/func/friends/friend_search_press.png", {80.f, 80.f}, kTablePriority, b.tag,
                [self](engine::Node* sender) {
                    if (auto* page = self.as<FriendsAgreeLayer>())
                        page->isagreeCallback(sender);
                })) {
            button->setPosition(b.x, 55.f);
            cell->addChild(button, 1);
        }
    return cell;
}

void FriendsAgreeLayer::isagreeCallback(engine::Node* sender) {
    if (!sender)
        return;
    // The row comes from the cell, so the buttons must stay direct children of it; a wrapper node
    // in between would give -1 and the press would be dropped.
    auto* cell = dynamic_cast<engine::TableCell*>(sender->parent());
    const int row = cell ? int(cell->index()) : -1;
    if (row < 0 || row >= int(ids_.size()))
        return;
    // The tag tells accept from refuse by its distance from the row, whatever the number of rows.
    const bool agree = sender->tag() - row == kAcceptTag;
    const FriendObject* request = requestWithId(ids_[std::size_t(row)]);
    if (!request) {
        engine::log("FriendsAgreeLayer: the request of role %lld is gone", (long long)ids_[std::size_t(row)]);
        return;
    }
    // This records the row answered last; it does not block a further press.
    answered_ = row;
    game::GFriend::Msg_50_2 answer;
    answer.set_rid(request->rid);
    answer.set_agree(agree ? 1 : 0);
    SocketHelper::sharedSocketHelper()->sendMessage(50, 2, answer, Loading::Quick);
}
