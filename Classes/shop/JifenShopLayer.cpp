/*
 * Draws a page of goods from a list that stays in the store and turns a touch on one into an
 * exchange request. A 410/5 push or init() leads to updateDate(), which recounts the rows and
 * reloads the table; the table then calls back for its cells, and each cell looks its goods up
 * again through goodAt(). A touch records the position in selectedIndex_ and opens a confirmation,
 * whose yes handler reads that position and sends 410/3. The position, the row count and the kind
 * are the state these steps share.
 */
#include "shop/JifenShopLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/JifenShopObject.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "shop/ShopRows.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"

#include "qifu.pb.h"

#include <string>

JifenShopLayer* JifenShopLayer::create(int kind) {
    return screenkit::create<JifenShopLayer>(kind);
}

bool JifenShopLayer::init(int kind) {
    if (!engine::Layer::init())
        return false;
    // Set before updateDate() runs below, because shopGoods() picks the list by the kind.
    kind_ = kind;
    setPosition(screenkit::visibleCentre());
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("shop");
    tableNode_ = SliderTableViewNode::create(this, {shoprows::kRowWidth, 520.f}, kTablePriority, 1, this,
                                             kSliderTableViewDirectionVertical);
    // Without a table init() has to fail: updateDate() uses tableNode_ with no test of its own.
    if (!tableNode_)
        return false;
    tableNode_->setPosition(-500.f, -255.f);
    tableNode_->setSliderOffset({-20.f, 0.f});
    addChild(tableNode_, 2);
    OnUIDeal();
    replies_.on(410, 3, this, &JifenShopLayer::onExchanged);
    replies_.on(410, 5, this, &JifenShopLayer::onGoods);
    // The first draw uses the list the store holds at this moment; the page itself sends no
    // request for goods.
    updateDate();
    return true;
}

void JifenShopLayer::OnUIDeal() {
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -1);
}

void JifenShopLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void JifenShopLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("shop");
    engine::Layer::onExit();
}

XDataArray* JifenShopLayer::shopGoods() const {
    GlobalDataHelper* store = screenkit::store();
    return kind_ == kFirstListKind ? store->qifuGoodList : store->qifuGoodList2;
}

int JifenShopLayer::goodCount() const {
    XDataArray* list = shopGoods();
    // A list that is null counts as empty, so the table gets no rows.
    return list ? list->count() : 0;
}

// Callers may pass -1 for "nothing chosen" and must test the result for null.
JifenShopObject* JifenShopLayer::goodAt(int index) const {
    return recordlists::at<JifenShopObject>(shopGoods(), index);
}

void JifenShopLayer::updateDate() {
    rowCount_ = shoprows::rowsFor(goodCount());
    // A selection past the end of the new list is dropped: with index 6 selected and 5 goods left,
    // it becomes -1.
    if (selectedIndex_ >= goodCount())
        selectedIndex_ = -1;
    tableNode_->getTableView()->reloadData();
}

engine::Size JifenShopLayer::cellSizeForTable(engine::TableView*) {
    return {shoprows::kRowWidth, shoprows::kRowHeight};
}

unsigned JifenShopLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rowCount_);
}

engine::TableCell* JifenShopLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int half = 0; half < 2; ++half) {
        // A negative position marks a half with no good, as beside the last good of an odd count;
        // that half stays blank.
        const int position = shoprows::positionAt(int(index), half, goodCount());
        if (position >= 0)
            cellItem(cell, position, half);
    }
    return cell;
}

void JifenShopLayer::cellItem(engine::TableCell* cell, int index, int half) {
    const JifenShopObject* good = goodAt(index);
    if (!good)
        return;
    // The left half is drawn at x 0 and the right one kHalfX further on; tags follow the same
    // rule, 10 and 11 for the backgrounds, 40 and 41 for the titles.
    const float x = shoprows::kHalfX * float(half);
    shoprows::background(cell, x, index == selectedIndex_, kLeftBackgroundTag + half);
    if (engine::Sprite* title = screenkit::sprite(cell, "title_bg.png", {x + 320.f, 90.f}))
        title->setTag(kLeftTitleTag + half);
    // A good in neither table shows its box and price only.
    int quality = 1;
    XDataDictionary* row = shoprows::goodRow(good->goodId, &quality);
    if (engine::Node* item = shoprows::itemPicture(cell, row, quality, {x + 120.f, 65.f}))
        screenkit::sprite(item, "item_lock.png", {20.f, 70.f}, 2);
    if (row)
        screenkit::label(cell, GameHelper::sharedGameHelper()->getItemNameById(good->goodId), {x + 320.f, 90.f},
                         {32.f, design::config()->getItemColor(good->goodId)});
    screenkit::picture(cell, "ui/moneyicon/moneyicon_9.png", {x + 250.f, 35.f});
    // Strictly fewer points turn the price red: at a price of 50, a player with 49 sees red and
    // one with 50 sees white.
    const bool shortOfPoints = screenkit::role()->qifuPoint < good->goodPoint;
    screenkit::label(cell, std::to_string(good->goodPoint), {x + 290.f, 20.f},
                     {28.f, shortOfPoints ? engine::Color3(255, 0, 0) : engine::Color3(255, 255, 255), {0.f, 0.f}});
}

void JifenShopLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    shoprows::resetBackgrounds(table, rowCount_, kLeftBackgroundTag);
    const int half = shoprows::touchedHalf(cell, table->touchPointInCell(), kLeftBackgroundTag);
    // A touch outside both halves gives -1, for which goodAt() finds nothing and the method ends
    // before any dialog.
    const int position = half < 0 ? -1 : shoprows::positionAt(int(cell->index()), half, goodCount());
    const JifenShopObject* good = goodAt(position);
    if (!good)
        return;
    // The highlight is changed in place, without a reload; a cell built later takes the same
    // highlight from selectedIndex_.
    shoprows::selectBackground(cell, kLeftBackgroundTag + half);
    selectedIndex_ = position;
    if (XYesNoTipDialog* dialog =
            XYesNoTipDialog::createYesNoDialog(texts::format("JifenShop_1", {good->goodPoint}), this,
                                               YesNoDialog::action(&JifenShopLayer::menuCallBack), kDialogKind))
        dialog->show();
}

void JifenShopLayer::menuCallBack(engine::Node*) {
    if (exchangeGuard_.pending())
        return;
    // Looked up again, as a 410/5 push may have replaced the list while the dialog was open.
    const JifenShopObject* good = goodAt(selectedIndex_);
    if (!good) {
        engine::log("JifenShopLayer: the good to exchange is no longer listed");
        return;
    }
    game::GQiFu::Msg_410_3 request;
    request.set_goodid(good->goodId);
    // The guard was constructed with 410 and 3, so the message numbers are not passed here.
    exchangeGuard_.send(request, Loading::Quick);
}
