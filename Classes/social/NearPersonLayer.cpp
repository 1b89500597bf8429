/*
 * Lists the players of the current scene in rows of two and opens a card with friend actions for
 * the one touched. init copies the scene's role records, so the list stays fixed while the page is
 * open and positions in players_ remain valid. The table calls back for cells, and each cell asks
 * friendrows which player belongs in its left and right half. A friend list reply runs zeroDeal
 * again, which redraws the cells and with them the friend marks.
 */
#include "social/NearPersonLayer.h"

#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "records/SceneRoleObject.h"
#include "social/FriendsListLayer.h"
#include "social/FriendsOperateLayer.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

#include <string>

NearPersonLayer* NearPersonLayer::create() {
    return screenkit::create<NearPersonLayer>();
}

NearPersonLayer::NearPersonLayer() = default;
NearPersonLayer::~NearPersonLayer() = default;

bool NearPersonLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    if (XDataArray* others = screenkit::store()->sceneRoleArray) {
        // Objects of another type are skipped, so positions in players_ can differ from those in
        // the scene's array.
        for (int i = 0; i < others->count(); ++i)
            if (auto* player = dynamic_cast<SceneRoleObject*>(others->objectAtIndex(i))) {
                // A copy is kept because the cells and the popup read the player long after init,
                // when the scene may have changed its own records.
                auto copy = std::make_unique<SceneRoleObject>();
                copy->copyFrom(player);
                players_.push_back(std::move(copy));
            }
    }
    // Rows hold two columns, so the row count is derived from the player count and has to be set
    // before the table is loaded in zeroDeal.
    rows_ = friendrows::rowsFor(int(players_.size()));
    // -1 matches no position, so no cell is drawn as selected at first.
    selected_ = -1;
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f});
    table_ = friendrows::addTable(this, kTablePriority, -21.f);
    if (!table_)
        return false;
    if (players_.empty()) {
        table_->getTableView()->setReceivesTouches(false);
        table_->setSliderVisiable(false);
    }
    replies_.on(50, 8, this, &NearPersonLayer::onFriends);
    // Comes last because it uses table_ without a check and loads the cells from players_ and
    // rows_.
    zeroDeal();
    return true;
}

void NearPersonLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void NearPersonLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Can be run repeatedly: the plate of the empty state is removed by its tag first, so repeated
// refreshes don't stack plates on each other.
void NearPersonLayer::zeroDeal() {
    removeChildByTag(kEmptyTag, true);
    if (!players_.empty()) {
        table_->setSliderVisiable(true);
    } else {
        table_->setSliderVisiable(false);
        engine::Sprite* plate = screenkit::frameOrBlank("com_bottom_bg.png");
        plate->setPosition(0.f, 0.f);
        addChild(plate, 1, kEmptyTag);
        const engine::Size size = plate->contentSize();
        const float lostOffset = GameHelper::sharedGameHelper()->isYinni() ? 190.f : 150.f;
        // The picture is a child of the plate, so its place is measured from the plate's size: on
        // a plate 600 wide it stands at x 110 or 150, depending on the offset chosen above.
        screenkit::sprite(plate, "com_lost.png", {size.width / 2.f - lostOffset, size.height / 2.f});
        screenkit::LabelStyle note;
        note.size = 32.f;
        screenkit::label(plate, texts::get("NearPersonLayer_1"), {size.width / 2.f, size.height / 2.f}, note);
    }
    engine::TableView* view = table_->getTableView();
    // The scroll offset is read before the reload and put back after it without animation, so a
    // refresh caused by a friend reply leaves the list where the player had scrolled it.
    const float offset = view->contentOffset().y;
    view->reloadData();
    view->setContentOffset({0.f, offset}, false);
}

void NearPersonLayer::onFriends(const ResponseData&) {
    // The friend marks follow the friend list the global handler has just updated; the players stay.
    zeroDeal();
}

engine::Size NearPersonLayer::cellSizeForTable(engine::TableView*) {
    return {friendrows::kRowWidth, friendrows::kRowHeight};
}

unsigned NearPersonLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rows_);
}

engine::TableCell* NearPersonLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int column = 0; column < 2; ++column) {
        // A negative position means no player for that half, which then stays blank. This check is
        // what allows cellItem to index players_ directly.
        const int position = friendrows::positionAt(int(index), column, int(players_.size()));
        if (position >= 0)
            cellItem(cell, position, column);
    }
    return cell;
}

void NearPersonLayer::cellItem(engine::TableCell* cell, int index, int column) {
    const SceneRoleObject& player = *players_[std::size_t(index)];
    // 0 for the left half and kRightHalfX for the right one; the head picture and the friend mark
    // are shifted by it.
    const float x0 = friendrows::kRightHalfX * float(column);
    friendrows::drawBackground(cell, column, index == selected_);
    // Job and sex must both lie in 1 to 3 for the head picture to follow them. Job 3 with sex 2
    // gives friend_head_3_2.png, while job 2 with sex 5 falls back to friend_head_1_1.png.
    const bool known = player.job >= 1 && player.job <= 3 && player.sex >= 1 && player.sex <= 3;
    const std::string head = "ui/func/friends/friend_head_" + std::to_string(known ? player.job : 1) + "_" +
                             std::to_string(known ? player.sex : 1) + ".png";
    if (engine::Sprite* picture = engine::Sprite::createFromFile(head)) {
        picture->setPosition(x0 + 110.f, 70.f);
        cell->addChild(picture);
    }
    friendrows::drawNameAndPower(cell, column, player.name, player.magicStatus, player.strength);
    // The friend type is looked up each time the cell is drawn, so reloading the table is enough
    // to bring the marks up to date.
    if (GameHelper::sharedGameHelper()->getFriendType(player.id) == 1)
        if (engine::Sprite* mark = engine::Sprite::createFromFile("ui/func/friends/friend_icon1.png")) {
            mark->setPosition(x0 + 450.f, 97.f);
            cell->addChild(mark);
        }
}

void NearPersonLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!cell)
        return;
    // Called without a cell before the halves are tested, and again with the touched cell and
    // column after a hit.
    friendrows::highlight(table, rows_, nullptr, -1);
    for (int column = 0; column < 2; ++column) {
        const int position = friendrows::positionAt(int(cell->index()), column, int(players_.size()));
        // The position is tested first, so a touch on the blank half of a last row opens nothing.
        if (position < 0 || !friendrows::touchesBackground(table, cell, column))
            continue;
        openPopup(*players_[std::size_t(position)], column);
        friendrows::highlight(table, 0, cell, column);
        selected_ = position;
    }
}

// Converts the player into a friend record, because the popup is built from that type. The record
// is a local, so its address is good until this function returns.
void NearPersonLayer::openPopup(const SceneRoleObject& player, int column) {
    FriendObject record;
    FriendObjectcopyFrom(player, record);
    // The frame opens on the side away from the player; the popup is told side 1 whichever it is.
    BaseTipLayer* frame =
        BaseTipLayer::create(friendrows::kCardFramePriority, column == 0 ? kBaseTipRight : kBaseTipLeft, true);
    if (!frame)
        return;
    // The frame is added to the layer even when the popup could not be created.
    if (FriendsOperateLayer* popup = FriendsOperateLayer::create(&record, kPopupSide))
        frame->addSubLayer(popup);
    addChild(frame);
}

void NearPersonLayer::FriendObjectcopyFrom(const SceneRoleObject& player, FriendObject& record) {
    record.rid = player.id;
    record.job = player.job;
    record.sex = player.sex;
    record.name = player.name;
    record.level = player.level;
    record.strength = player.strength;
    // Derived from the name: an empty gangName gives false.
    record.hasGang = !player.gangName.empty();
    record.gangName = player.gangName;
    // These three don't come from the scene record: a listed player counts as online, and intimacy
    // and scene are set to 0.
    record.online = 1;
    record.intimacy = 0;
    record.sceneId = 0;
    engine::log("fobj->strength = %d", record.strength);
}
