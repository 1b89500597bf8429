/*
 * Draws the blocked players two to a row and opens a player's card on a touch. Each 50/8 push runs
 * zeroDeal, which counts the store's list again, reloads the table and shows or removes the empty
 * note. Players are read from the store by position, while the selection is held as a role id and
 * turned back into a position when asked for.
 */
#include "social/FriendsBlackLayer.h"

#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "social/FriendsListLayer.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

FriendsBlackLayer* FriendsBlackLayer::create() {
    return screenkit::create<FriendsBlackLayer>();
}

bool FriendsBlackLayer::init() {
    if (!engine::Layer::init())
        return false;
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f});
    table_ = friendrows::addTable(this, kTablePriority);
    if (!table_)
        return false;
    replies_.on(50, 8, this, &FriendsBlackLayer::onFriends);
    zeroDeal();
    return true;
}

void FriendsBlackLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void FriendsBlackLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

int FriendsBlackLayer::count() {
    XDataArray* list = GlobalDataHelper::sharedGlobalDataHelper()->friendBlackList;
    return list ? list->count() : 0;
}

// A missing list counts as 0, so the range test also keeps the second line from using a null list.
// An entry of another type gives null as well.
FriendObject* FriendsBlackLayer::blockedAt(int position) {
    if (position < 0 || position >= count())
        return nullptr;
    return dynamic_cast<FriendObject*>(GlobalDataHelper::sharedGlobalDataHelper()->friendBlackList->objectAtIndex(position));
}

int FriendsBlackLayer::selected() const {
    // Without a selection the loop does not start, so the empty optional is not read. A selected
    // player who has left the list gives -1, but his id stays stored.
    for (int i = 0; selectedRid_ && i < count(); ++i)
        if (blockedAt(i) && blockedAt(i)->rid == *selectedRid_)
            return i;
    return -1;
}

void FriendsBlackLayer::zeroDeal() {
    const int players = count();
    // rows_ has to be set before reloadData, because numberOfCellsInTableView answers with it.
    rows_ = friendrows::rowsFor(players);
    table_->getTableView()->reloadData();
    const bool empty = players == 0;
    table_->getTableView()->setReceivesTouches(!empty);
    table_->setSliderVisiable(!empty);
    // zeroDeal runs many times on one page; the old note goes first so that notes do not pile up,
    // and a list that has filled again loses it.
    removeChildByTag(kEmptyTag, true);
    if (!empty)
        return;
    engine::Sprite* note = screenkit::frameOrBlank("com_bottom_bg.png");
    note->setPosition(0.f, 0.f);
    addChild(note, 1, kEmptyTag);
    const engine::Size size = note->contentSize();
    screenkit::sprite(note, "com_lost.png", {size.width / 2.f - 150.f, size.height / 2.f});
    screenkit::label(note, texts::get("FriBlack_1"), {size.width / 2.f, size.height / 2.f});
}

void FriendsBlackLayer::onFriends(const ResponseData&) {
    zeroDeal();
}

engine::Size FriendsBlackLayer::cellSizeForTable(engine::TableView*) {
    return {friendrows::kRowWidth, friendrows::kRowHeight};
}

unsigned FriendsBlackLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rows_);
}

engine::TableCell* FriendsBlackLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int half = 0; half < 2; ++half) {
        const int position = friendrows::positionAt(int(index), half, count());
        // A half without a player, such as the second half of the last row for an odd count,
        // yields null and stays empty. An unset selectedRid_ equals no id, not even 0.
        if (FriendObject* player = blockedAt(position))
            friendrows::drawPlayer(cell, *player, half, selectedRid_ == player->rid, true);
    }
    return cell;
}

void FriendsBlackLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    friendrows::highlight(table, rows_, nullptr, -1);
    const int half = friendrows::halfAt(table->touchPointInCell().x);
    const int position = friendrows::positionAt(int(cell->index()), half, count());
    if (!blockedAt(position))
        return;
    // Cells drawn later compare their player with this id, so the selection is still marked after
    // a reload.
    selectedRid_ = blockedAt(position)->rid;
    friendrows::highlight(table, 0, cell, half);
    friendrows::openCard(this, blockedAt(position), half);
}
