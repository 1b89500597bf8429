/*
 * Shows the store's shopping list as a vertical table, three goods to a row, and opens a buy popup
 * beside a touched good. updateData counts the goods, derives the rows and reloads the table,
 * which then calls back for the cell size, the row count and the cells, where cellItem draws one
 * good. The counts are cached while the records are read live from the store, so updateData has to
 * run after the list changes. A touch finds its good through the frame tags that cellItem sets.
 */
#include "shop/MysticGoodsLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "records/MysticObject.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "shop/MysticBuyLayer.h"
#include "shop/ShopRows.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

#include <string>

namespace {

constexpr float kCellWidth = 1000.f;
constexpr float kCellHeight = 130.f;
constexpr float kColumnWidth = 300.f;

XDataArray* shoppingList() {
    return screenkit::store()->MysticMoreArray;
}

} // namespace

MysticGoodsLayer* MysticGoodsLayer::create() {
    return screenkit::create<MysticGoodsLayer>();
}

bool MysticGoodsLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    goodsTable_ = SliderTableViewNode::create(this, {kCellWidth, 520.f}, kTablePriority, 1, this,
                                              kSliderTableViewDirectionVertical);
    if (!goodsTable_)
        return false;
    goodsTable_->setPosition(-500.f, -265.f);
    goodsTable_->setSliderOffset({-16.f, 0.f});
    addChild(goodsTable_, 2);
    OnUIDeal();
    // updateData uses goodsTable_ without a check, so it has to come after the table is made.
    updateData();
    return true;
}

void MysticGoodsLayer::OnUIDeal() {
    screenkit::sprite(this, "com_layer_bg.png", {0.f, 6.f}, -1);
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, -3.f}, -1);
}

void MysticGoodsLayer::updateData() {
    XDataArray* list = shoppingList();
    goodsCount_ = list ? list->count() : 0;
    // Rounds up so that a part-filled last row counts: 7 goods give 2 full rows and 1 more, 3 in
    // all.
    rowCount_ = goodsCount_ / kColumns + (goodsCount_ % kColumns ? 1 : 0);
    // A shorter list can leave the selection past its end. It is dropped before reloadData,
    // because cellItem picks the frame picture by it.
    if (selectedIndex_ >= goodsCount_)
        selectedIndex_ = -1;
    engine::TableView* table = goodsTable_->getTableView();
    table->reloadData();
    table->setReceivesTouches(goodsCount_ > 0);
    goodsTable_->setSliderVisiable(goodsCount_ > 0);
    // The top of the list: the content's top row at the view's top.
    const float viewHeight = table->viewSize().height;
    // With 5 rows the content is 650 high, so a view 520 high gets the offset -130; 3 rows are 390
    // high, fit, and get 0.
    const float contentHeight = kCellHeight * float(rowCount_);
    table->setContentOffset({0.f, contentHeight > viewHeight ? viewHeight - contentHeight : 0.f});
}

void MysticGoodsLayer::menuCallBack(engine::MenuItem*) {
    removeFromParent();
}

engine::Size MysticGoodsLayer::cellSizeForTable(engine::TableView*) {
    return {kCellWidth, kCellHeight};
}

unsigned MysticGoodsLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rowCount_);
}

engine::TableCell* MysticGoodsLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int column = 0; column < kColumns; ++column) {
        const int position = int(index) * kColumns + column;
        // The last row may run past the list: with 7 goods, row 2 covers positions 6 to 8 and
        // draws position 6 alone.
        if (position < goodsCount_)
            cellItem(cell, position, column);
    }
    return cell;
}

void MysticGoodsLayer::cellItem(engine::TableCell* cell, int index, int column) {
    const MysticObject* good = recordlists::at<MysticObject>(shoppingList(), index);
    // A place without a record stays blank and gets no frame, so tableCellTouched passes over it.
    if (!good)
        return;
    const float x = kColumnWidth * float(column);
    // The tag, 300 to 302 by column, is unique within one cell only; tableCellTouched looks the
    // frame up by it.
    if (engine::Sprite* frame = screenkit::sprite(
            cell, index == selectedIndex_ ? "mystic_btn_mijing_s.png" : "mystic_btn_mijing_n.png", {x + 200.f, 68.f}))
        frame->setTag(kFrameTagBase + column);
    screenkit::sprite(cell, "mystic_num_bg.png", {x + 300.f, 40.f}, 1);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(cell, std::to_string(good->maxNum).c_str(), {x + 300.f, 40.f}, 0.7f);
    XDataDictionary* row = design::findRow(design::config()->itemArray, "a", good->goodId);
    if (row)
        screenkit::label(cell, helper->getItemNameById(good->goodId), {x + 190.f, 80.f},
                         {24.f, design::config()->getItemColor(good->goodId), screenkit::kLeft}, 1);
    const int quality = design::cellInt(row, "n");
    shoprows::itemPicture(cell, row, quality > 0 ? quality : 1, {x + 130.f, 68.f});
    screenkit::sprite(cell, "icon_yuanbao.png", {x + 210.f, 38.f}, 1);
    // The colour is settled when the cell is built; a later change of yuanbao shows once the cell
    // is built again.
    const bool short_ = screenkit::role()->yuanBao < good->price;
    screenkit::label(cell, std::to_string(good->price), {x + 230.f, 23.f},
                     {24.f, short_ ? engine::Color3(255, 0, 0) : engine::Color3(255, 255, 255), {0.f, 0.f}}, 1);
}

void MysticGoodsLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    // Puts the normal picture back on the rows that have a cell now. The others need no reset,
    // since tableCellAtIndex builds them by selectedIndex_.
    for (int row = 0; row < rowCount_; ++row)
        if (engine::TableCell* shown = table->cellAtIndex(unsigned(row)))
            for (int column = 0; column < kColumns; ++column)
                if (auto* frame = dynamic_cast<engine::Sprite*>(shown->childByTag(kFrameTagBase + column)))
                    if (engine::SpriteFrame* normal = screenkit::frameNamed("mystic_btn_mijing_n.png"))
                        frame->showFrame(normal);
    const engine::Point touched = table->touchPointInCell();
    for (int column = 0; column < kColumns; ++column) {
        auto* frame = dynamic_cast<engine::Sprite*>(cell->childByTag(kFrameTagBase + column));
        const int position = int(cell->index()) * kColumns + column;
        // A touch between the frames, or on an empty place of the last row, matches no column and
        // opens nothing.
        if (!frame || position >= goodsCount_ || !frame->boundsInParent().containsPoint(touched))
            continue;
        if (engine::SpriteFrame* selected = screenkit::frameNamed("mystic_btn_mijing_s.png"))
            frame->showFrame(selected);
        selectedIndex_ = position;
        MysticBuyLayer* popup = MysticBuyLayer::create(position);
        BaseTipLayer* side = popup ? BaseTipLayer::create(kPopupPriority, column == 0 ? kBaseTipRight : kBaseTipLeft, true)
                                   : nullptr;
        if (!side)
            return;
        // The old popup goes only after the new one and its side frame exist, so a failed creation
        // leaves it standing, and two never share the tag.
        removeChildByTag(kPopupTag);
        side->addSubLayer(popup);
        addChild(side, 20, kPopupTag);
        return;
    }
}
