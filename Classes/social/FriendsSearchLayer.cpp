/*
 * Lets the user search for players by name and lists the results in a table whose first row holds
 * the input field and the search button. SearchCallback sends 50/4 with the typed name, and
 * onFound replaces results_ and reloads the table. Touching a result marks it and opens its card.
 * Positions in results_ are shifted against table rows by the search row, so conversions go
 * through friendrows::positionAt with kSearchRows.
 */
#include "social/FriendsSearchLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/FriendObject.h"
#include "social/FriendsListLayer.h"
#include "ui/GameHelper.h"
#include "ui/InputEditText.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

#include "friend.pb.h"

namespace {
// Number of rows ahead of the results. The row count, the cell builder and the touch handler must
// all use it, or touches would pick the wrong player.
constexpr int kSearchRows = 1;
} // namespace

FriendsSearchLayer* FriendsSearchLayer::create() {
    return screenkit::create<FriendsSearchLayer>();
}

FriendsSearchLayer::FriendsSearchLayer() = default;
FriendsSearchLayer::~FriendsSearchLayer() = default;

bool FriendsSearchLayer::init() {
    if (!engine::Layer::init())
        return false;
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f});
    table_ = friendrows::addTable(this, kTablePriority);
    if (!table_)
        return false;
    replies_.on(50, 4, this, &FriendsSearchLayer::onFound);
    replies_.on(50, 8, this, &FriendsSearchLayer::onFriends);
    // Loads the table with no results yet, so that the search row is there to type in.
    table_->getTableView()->reloadData();
    return true;
}

void FriendsSearchLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void FriendsSearchLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Returns null for any position outside the list, including -1. Drawing and touch handling rely on
// this to skip an empty half of a row.
const FriendObject* FriendsSearchLayer::result(int position) const {
    return position >= 0 && position < found() ? results_[std::size_t(position)].get() : nullptr;
}

void FriendsSearchLayer::SearchCallback(engine::MenuItem*) {
    // The field is created with the search row, so it may not exist yet. An empty name sends
    // nothing.
    if (!field_ || field_->text().empty())
        return;
    engine::log("search role (%s)", field_->text().c_str());
    game::GFriend::Msg_50_4 request;
    request.set_name(field_->text());
    SocketHelper::sharedSocketHelper()->sendMessage(50, 4, request, Loading::Quick);
}

void FriendsSearchLayer::onFound(const game::GFriend::Msg_50_4_& reply) {
    results_.clear();
    for (const game::MFriendData& data : reply.friendlist())
        results_.push_back(std::make_unique<FriendObject>(data));
    // The old selection was a position in the previous list and would mark an unrelated player in
    // the new one.
    selected_ = -1;
    table_->getTableView()->reloadData();
    // The reload comes first, so an empty answer also clears the old results and leaves the search
    // row.
    if (results_.empty())
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("FriSearch_1"));
}

void FriendsSearchLayer::onFriends(const ResponseData&) {
    // A player found may have become a friend (or stopped being one): the markers are drawn again.
    table_->getTableView()->reloadData();
}

engine::Size FriendsSearchLayer::cellSizeForTable(engine::TableView*) {
    return {friendrows::kRowWidth, friendrows::kRowHeight};
}

unsigned FriendsSearchLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(kSearchRows + friendrows::rowsFor(found()));
}

engine::TableCell* FriendsSearchLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    if (index < unsigned(kSearchRows)) {
        searchRow(cell);
        return cell;
    }
    for (int half = 0; half < 2; ++half) {
        // Two players share a row. With three results the fourth half has no player, and result()
        // makes the loop skip it.
        const int position = friendrows::positionAt(int(index), half, found(), kSearchRows);
        if (const FriendObject* player = result(position))
            friendrows::drawPlayer(cell, *player, half, position == selected_, true, true);
    }
    return cell;
}

void FriendsSearchLayer::searchRow(engine::TableCell* cell) {
    engine::Sprite* box = engine::Sprite::createFromFile("ui/func/friends/friend_search_bg.png");
    // The field takes its width from the box picture, or 600 when the picture is missing, so
    // searching still works without it.
    const float boxWidth = box ? box->contentSize().width : 600.f;
    if (box) {
        box->setPosition(435.f, 65.f);
        cell->addChild(box);
    } else {
        engine::log("FriendsSearchLayer: no picture ui/func/friends/friend_search_bg.png");
    }
    // One field is kept for the life of the layer and moved into each newly built search row.
    // Creating it anew would lose the typed text on every reload.
    if (!field_)
        field_.reset(InputEditText::createWithCenter(kFieldPriority, 30, int(boxWidth), 100));
    if (field_) {
        // A node can have only one parent, so the field leaves its old cell before it joins the
        // new one. Passing false detaches it without the cleanup, since it is used again.
        field_->removeFromParent(false);
        field_->setPosition(435.f, 65.f);
        cell->addChild(field_.get(), 1, kFieldTag);
    }
    GameHelper::sharedGameHelper()->AddTextMenu(texts::get("FriSearch_2"), kTablePriority, cell, this,
                                                GameHelper::menuHandler(&FriendsSearchLayer::SearchCallback), 890, 65,
                                                kSearchTag, -1);
}

void FriendsSearchLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    const int rows = int(numberOfCellsInTableView(table));
    // Marks are cleared before the row is checked, so a touch on the search row or on an empty
    // half also removes them.
    friendrows::highlight(table, rows, nullptr, -1);
    if (int(cell->index()) < kSearchRows)
        return;
    // The cell covers two players, so the horizontal touch position decides which one is meant.
    const int half = friendrows::halfAt(table->touchPointInCell().x);
    const int position = friendrows::positionAt(int(cell->index()), half, found(), kSearchRows);
    if (!result(position))
        return;
    // Remembered as well as highlighted, because tableCellAtIndex uses it to draw the mark again
    // when the cell is rebuilt.
    selected_ = position;
    friendrows::highlight(table, 0, cell, half);
    friendrows::openCard(this, results_[std::size_t(position)].get(), half);
}
