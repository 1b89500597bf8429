/*
 * Shows the guild shop's goods in a two-column table and opens a purchase frame for a tapped one.
 * Entering the page sends 120/44; the reply rebuilds the store's list, and updateDate then
 * recounts the rows, checks the selection and reloads the table. Drawing and touch handling both
 * turn a row and column into a list position with friendrows::positionAt, so they agree on which
 * good a half row holds. updateDate uses the table without testing it, so it must not run before
 * init has created the table.
 */
#include "social/GangShopLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GangShopObject.h"
#include "records/GlobalDataHelper.h"
#include "social/FriendsListLayer.h"
#include "social/GangShopItemLayer.h"
#include "ui/BaseTipLayer.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"

#include "family.pb.h"

#include <string>

namespace {

XDataArray* goods() {
    return screenkit::store()->gangShopArray;
}

// Gives null for a missing list, a position out of range or an entry of another type, so callers
// can pass a position that a shorter reply has made stale.
GangShopObject* goodAt(int index) {
    XDataArray* list = goods();
    if (!list || index < 0 || index >= list->count())
        return nullptr;
    return dynamic_cast<GangShopObject*>(list->objectAtIndex(index));
}

int goodCount() {
    XDataArray* list = goods();
    return list ? list->count() : 0;
}

engine::Sprite* fileSprite(engine::Node* parent, const std::string& path, const engine::Point& at) {
    engine::Sprite* picture = TextureHelper::shared()->getSpriteFromFile(path.c_str());
    if (!picture) {
        engine::log("GangShopLayer: no picture %s", path.c_str());
        return nullptr;
    }
    picture->setPosition(at);
    parent->addChild(picture);
    return picture;
}

} // namespace

GangShopLayer* GangShopLayer::create() {
    return screenkit::create<GangShopLayer>();
}

XDataDictionary* GangShopLayer::goodRow(int goodId, const char** qualityColumn) {
    return design::config()->goodsRow(goodId, qualityColumn);
}

std::string GangShopLayer::picturePath(const XDataDictionary* row) {
    return "ui/item/" + std::to_string(design::cellInt(row, "b")) + ".png";
}

// The row is tested before its picture path is built. cellItem reads the row without a test of its
// own, so onGoods must keep filtering the reply through this check.
bool GangShopLayer::isListable(int goodId) {
    const char* quality = "";
    XDataDictionary* row = goodRow(goodId, &quality);
    return row && GameHelper::sharedGameHelper()->isExistFile(picturePath(row).c_str());
}

bool GangShopLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("shop");
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("mystic");
    setPosition(screenkit::visibleCentre());
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f});
    table_ = SliderTableViewNode::create(this, {friendrows::kRowWidth, 520.f}, kTablePriority, 1, this,
                                         kSliderTableViewDirectionVertical);
    if (!table_)
        return false;
    table_->setPosition(-500.f, -255.f);
    table_->setSliderOffset({-20.f, 0.f});
    addChild(table_, 2);
    replies_.on(120, 44, this, &GangShopLayer::onGoods).whenRefused("GangShopLayer: the goods were refused");
    // Draws what the store already holds, so the page isn't blank while the reply is on its way if
    // an earlier list is there.
    updateDate();
    return true;
}

void GangShopLayer::onEnter() {
    engine::Layer::onEnter();
    // The replies are entered before the request goes out; keep this order so that the answer
    // finds onGoods registered.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 44, Loading::Long);
}

void GangShopLayer::onExit() {
    replies_.exit();
    // Counterpart of the two loads in init; the sheet names must stay the same in both places.
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("shop");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("mystic");
    engine::Layer::onExit();
}

void GangShopLayer::onGoods(const game::GFamily::Msg_120_44_& reply) {
    XDataArray* list = goods();
    if (!list)
        return;
    // The old records leave the list here, so a pointer from goodAt must not be kept from one
    // reply to the next; keep the position or the good's id instead.
    list->removeAllObjects(true);
    for (const game::GFamily::MGoodData& data : reply.goodlist()) {
        if (!isListable(data.goodid())) {
            engine::log("GangShopLayer: good %d is not listed (no item or equipment row with a picture)",
                        data.goodid());
            // A skipped good leaves no gap: five goods with one unlisted give positions 0 to 3.
            continue;
        }
        list->addObject(new GangShopObject(data));
    }
    updateDate();
}

void GangShopLayer::updateDate() {
    const int count = goodCount();
    rows_ = friendrows::rowsFor(count);
    // With 4 goods left, a selection of 4 or more becomes -1, while 3 stays selected.
    if (selected_ >= count)
        selected_ = -1;
    table_->getTableView()->reloadData();
}

engine::Size GangShopLayer::cellSizeForTable(engine::TableView*) {
    return {friendrows::kRowWidth, friendrows::kRowHeight};
}

unsigned GangShopLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rows_);
}

engine::TableCell* GangShopLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int column = 0; column < 2; ++column) {
        // A negative position means that this half of the row has no good, as on the right of the
        // last row when the count is odd.
        const int position = friendrows::positionAt(int(index), column, goodCount());
        if (position >= 0)
            cellItem(cell, position, column);
    }
    return cell;
}

void GangShopLayer::cellItem(engine::TableCell* cell, int goodIndex, int column) {
    const GangShopObject* good = goodAt(goodIndex);
    if (!good)
        return;
    // All x positions in the cell are offsets from the column's left edge: the background centre
    // is at 270 in the left column and at 460 + 270 = 730 in the right one.
    const float x0 = kColumnWidth * float(column);
    if (engine::Sprite* background = screenkit::sprite(
            cell, goodIndex == selected_ ? "tableview_cell_bg_s.png" : "tableview_cell_bg_n.png", {x0 + 270.f, 65.f}))
        background->setTag(kLeftBackgroundTag + column);
    fileSprite(cell, "ui/com/box_bg.png", {x0 + 120.f, 65.f});
    if (engine::Sprite* title = screenkit::sprite(cell, "title_bg.png", {x0 + 320.f, 90.f}))
        title->setTag(kLeftTitleTag + column);

    const char* qualityColumn = "";
    // goodRow also names the column that holds the quality, which is why the quality below is read
    // through a variable column name.
    XDataDictionary* row = goodRow(good->goodId, &qualityColumn);
    const std::string picture = picturePath(row);
    if (DragDropSprite* item = DragDropSprite::create(picture.c_str(), kDragDropSlot)) {
        const int quality = design::cellInt(row, qualityColumn, 0);
        // A quality of 0 or less is drawn with the colour of quality 1.
        item->setBagColor(quality > 0 ? quality : 1);
        item->setPosition(x0 + 120.f, 65.f);
        cell->addChild(item);
    }
    ConfigDataHelper* config = design::config();
    screenkit::label(cell, GameHelper::sharedGameHelper()->getItemNameById(good->goodId), {x0 + 320.f, 90.f},
                     {32.f, config->getItemColor(good->goodId)});

    screenkit::sprite(cell, "mystic_num_bg.png", {x0 + 450.f, 40.f});
    GameHelper::sharedGameHelper()->addBMLabel(cell, std::to_string(good->goodNub).c_str(), {x0 + 460.f, 20.f},
                                               0.7f);
    fileSprite(cell, "ui/moneyicon/moneyicon_9.png", {x0 + 250.f, 35.f});
    // Compares the contribution with the price of a single unit: at a price of 500, 499 turns the
    // price red and 500 leaves it white.
    const bool short_ = screenkit::role()->familyContribute < good->bangGong;
    screenkit::label(cell, std::to_string(good->bangGong), {x0 + 290.f, 20.f},
                     {28.f, short_ ? engine::Color3(255, 0, 0) : engine::Color3(255, 255, 255), {0.f, 0.f}});
}

void GangShopLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    // Called without a cell and with column -1, this takes the highlight off the rows before the
    // tapped half is marked further down.
    friendrows::highlight(table, rows_, nullptr, -1, kLeftBackgroundTag, kRightBackgroundTag);
    const engine::Point touched = table->touchPointInCell();
    for (int column = 0; column < 2; ++column) {
        const int position = friendrows::positionAt(int(cell->index()), column, goodCount());
        engine::Node* background = cell->childByTag(kLeftBackgroundTag + column);
        // The background is a child of the cell, so its bounds and the touch point are both in
        // cell coordinates and can be compared directly.
        if (position < 0 || !background || !background->boundsInParent().containsPoint(touched))
            continue;
        GangShopObject* good = goodAt(position);
        if (!good)
            return;
        engine::log(column == 0 ? "Left" : "right");
        // Removes the frame of an earlier tap first, so that at most one child carries the popup
        // tag.
        removeChildByTag(kPopupTag, true);
        // The frame opens on the side opposite the tapped column, which leaves the chosen good in
        // view.
        BaseTipLayer* frame = BaseTipLayer::create(kPopupPriority, column == 0 ? kBaseTipRight : kBaseTipLeft, true);
        GangShopItemLayer* popup = GangShopItemLayer::create(good);
        if (!frame || !popup)
            return;
        frame->addSubLayer(popup);
        addChild(frame, 20, kPopupTag);
        friendrows::highlight(table, 0, cell, column, kLeftBackgroundTag, kRightBackgroundTag);
        selected_ = position;
        return;
    }
    // Reached when the touch lies in neither background, for example on the empty right half of
    // the last row.
    selected_ = -1;
}
