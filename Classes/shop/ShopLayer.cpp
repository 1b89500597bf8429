/*
 * Runs one page of the shop: it asks for the goods of its kind on entering, filters the reply into
 * its own list and shows that list in a table with two goods to a row. The table calls back for
 * the number of rows and for each cell, and both answers come from the stored list and row count.
 * Touching a good opens an item or equipment popup beside the table and remembers the position as
 * selected. A purchase reply only redraws the rows. Setup must have created the list and the table
 * before any reply is handled.
 */
#include "shop/ShopLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/ShopObject.h"
#include "shop/ShopEquipeLayer.h"
#include "shop/ShopItemLayer.h"
#include "shop/ShopRows.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"

#include "store.pb.h"

#include <string>

namespace {

const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kRed(255, 0, 0);
const engine::Color3 kYellow(255, 255, 0);

std::string iconPath(int icon) {
    return "ui/moneyicon/moneyicon_" + std::to_string(icon) + ".png";
}

} // namespace

ShopLayer* ShopLayer::create(int kind) {
    return screenkit::create<ShopLayer>(kind);
}

// The page created this array with `new` in `init`, so it empties and deletes it here. Popups work
// on their own copies of a good and do not depend on it.
ShopLayer::~ShopLayer() {
    recordlists::clear(shopGoods_);
    delete shopGoods_;
}

// Only kind 2 looks at the quality: 5 gives icon 16, 3 gives icon 15 and 2 gives icon 1.
// `moneyHeld` needs this same icon to choose which token to count.
int ShopLayer::moneyIcon(int kind, int quality) {
    switch (kind) {
    case 2:
        return quality >= 4 ? 16 : quality == 3 ? 15 : 1;
    case 3:
        return 4;
    case 5:
        return 5;
    default:
        return 1;
    }
}

// For kind 2 the icon decides, not the kind alone. A good of quality 2 has icon 1, which matches
// no token, so the result is -1 and its price is never marked as too high.
long long ShopLayer::moneyHeld(int kind, int icon) {
    const RoleObject* role = screenkit::role();
    switch (kind) {
    case 1:
    case 4:
        return role->yuanBao;
    case 2:
        if (icon == 15)
            return shoprows::bagCount(kTokenItem15);
        if (icon == 16)
            return shoprows::bagCount(kTokenItem16);
        return -1;
    case 3:
        return role->lijuan;
    case 5:
        return role->shengWang;
    default:
        return -1;
    }
}

bool ShopLayer::init(int kind) {
    // The kind is checked before anything is allocated; it is also sent to the server as the tab
    // id.
    if (!engine::Layer::init() || kind < 1 || kind > kKinds)
        return false;
    shopKind_ = kind;
    shopGoods_ = new XDataArray();
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("shop");
    setPosition(screenkit::visibleCentre());
    OnUIDeal();
    tableNode_ = SliderTableViewNode::create(this, {shoprows::kRowWidth, 520.f}, kTablePriority, 1, this,
                                             kSliderTableViewDirectionVertical);
    if (!tableNode_)
        return false;
    tableNode_->setPosition(-500.f, -255.f);
    tableNode_->setSliderOffset({-20.f, 0.f});
    addChild(tableNode_, 2);
    // Registered only once the table is known to exist, because both handlers use `tableNode_`
    // without a null check.
    replies_.on(130, 1, this, &ShopLayer::onGoods).whenRefused("ShopLayer: the goods were refused");
    replies_.on(130, 2, this, &ShopLayer::onBought).whenRefused("ShopLayer: the purchase was refused");
    return true;
}

void ShopLayer::OnUIDeal() {
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -1);
}

void ShopLayer::onEnter() {
    engine::Layer::onEnter();
    // Replies are switched on before the request goes out, so that its answer finds the handlers
    // ready. The goods are requested again on each entry.
    replies_.enter();
    game::GStore::Msg_130_1 request;
    request.set_tabid(shopKind_);
    SocketHelper::sharedSocketHelper()->sendMessage(130, 1, request, Loading::Long);
}

void ShopLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("shop");
    engine::Layer::onExit();
}

int ShopLayer::goodCount() const {
    return shopGoods_ ? shopGoods_->count() : 0;
}

ShopObject* ShopLayer::goodAt(int index) const {
    return recordlists::at<ShopObject>(shopGoods_, index);
}

// Replaces the whole list. Goods without a design row or a picture file are logged and dropped, so
// a position on this page counts only the listed goods and can differ from the position in the
// server's list.
void ShopLayer::onGoods(const game::GStore::Msg_130_1_& reply) {
    recordlists::clear(shopGoods_);
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (const game::MStoreGood& good : reply.goodlist()) {
        XDataDictionary* row = shoprows::goodRow(good.goodid());
        if (!row) {
            engine::log("ShopLayer: good %d is neither a known item nor a known equipment, not listed", good.goodid());
            continue;
        }
        if (!helper->isExistFile(shoprows::picturePath(row).c_str())) {
            engine::log("ShopLayer: good %d has no picture %s, not listed", good.goodid(),
                        shoprows::picturePath(row).c_str());
            continue;
        }
        shopGoods_->addObject(new ShopObject(good));
    }
    // Must be set before `reloadData`, because `numberOfCellsInTableView` answers from it.
    rowCount_ = shoprows::rowsFor(goodCount());
    // The selection is kept by position, not by good. With 6 goods a selection of 7 is cleared,
    // while a selection of 2 stays on whichever good is now third.
    if (selectedIndex_ >= goodCount())
        selectedIndex_ = -1;
    tableNode_->getTableView()->reloadData();
}

void ShopLayer::onBought(const game::GStore::Msg_130_2_&) {
    // The goods need no new request: `cellItem` reads the player's money afresh each time it draws
    // a price.
    tableNode_->getTableView()->reloadData();
}

engine::Size ShopLayer::cellSizeForTable(engine::TableView*) {
    return {shoprows::kRowWidth, shoprows::kRowHeight};
}

unsigned ShopLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rowCount_);
}

// Builds a new cell on each call instead of reusing one, so nothing from another row has to be
// removed first. A half without a good gets a negative position and stays empty.
engine::TableCell* ShopLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int half = 0; half < 2; ++half) {
        const int position = shoprows::positionAt(int(index), half, goodCount());
        if (position >= 0)
            cellItem(cell, position, half);
    }
    return cell;
}

void ShopLayer::cellItem(engine::TableCell* cell, int index, int half) {
    const ShopObject* good = goodAt(index);
    if (!good)
        return;
    const float x = shoprows::kHalfX * float(half);
    // The two halves get the tags 10 and 11. `tableCellTouched` relies on them to find the touched
    // half and to highlight it.
    shoprows::background(cell, x, index == selectedIndex_, kLeftBackgroundTag + half);
    int quality = 1;
    bool equipment = false;
    XDataDictionary* row = shoprows::goodRow(good->goodId, &quality, &equipment);
    shoprows::itemPicture(cell, row, quality, {x + 120.f, 65.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::label(cell, helper->getItemNameById(good->goodId), {x + 200.f, 95.f},
                     {32.f, design::config()->getItemColor(good->goodId), screenkit::kLeft});
    if (good->hotType != 0) {
        // On the icon box's top-left corner, inside the half's own background (which starts 40 in),
        // not across the edge it shares with the left half.
        const bool yinni = helper->isYinni();
        screenkit::sprite(cell, "hot.png", {x + kHotBadgeX, yinni ? 75.f : 105.f}, 3, yinni ? 0.8f : 1.f);
    }
    // Only equipment in kind 2 gets this extra line, filled from column "d" of its design row.
    if (shopKind_ == 2 && equipment)
        screenkit::label(cell, texts::format("ShopLayer_1", {design::cellText(row, "d")}), {x + 200.f, 60.f},
                         {24.f, kWhite, screenkit::kLeft});

    const int icon = moneyIcon(shopKind_, quality);
    const long long held = moneyHeld(shopKind_, icon);
    // A held amount of -1 means there is nothing to compare with and leaves the price white.
    // Otherwise the price is red only when it is higher than the amount: with 50 held, 50 is white
    // and 51 is red.
    auto priceColour = [held](int price) { return held >= 0 && held < price ? kRed : kWhite; };
    // Kind 1 shows the normal price above the reduced one, each with its own colour check: with 80
    // held, prices of 100 and 70 come out red and white. The early return keeps the single price
    // line of the other kinds from being drawn over them.
    if (shopKind_ == 1) {
        screenkit::label(cell, texts::get("ShopLayer_2"), {x + 200.f, 55.f}, {24.f, kWhite, screenkit::kLeft});
        screenkit::picture(cell, iconPath(icon), {x + 300.f, 55.f});
        screenkit::label(cell, std::to_string(good->originPrice), {x + 320.f, 55.f},
                         {24.f, priceColour(good->originPrice), screenkit::kLeft});
        screenkit::label(cell, texts::get("ShopLayer_4"), {x + 200.f, 25.f}, {24.f, kYellow, screenkit::kLeft});
        screenkit::picture(cell, iconPath(icon), {x + 300.f, 25.f});
        screenkit::label(cell, std::to_string(good->realityPrice), {x + 320.f, 25.f},
                         {24.f, priceColour(good->realityPrice), screenkit::kLeft});
        return;
    }
    screenkit::picture(cell, iconPath(icon), {x + 300.f, 30.f});
    screenkit::label(cell, std::to_string(good->realityPrice), {x + 320.f, 30.f},
                     {28.f, priceColour(good->realityPrice), screenkit::kLeft});
}

// Turns a touch into a half, then into a list position, then into a good. A touch outside both
// halves becomes position -1, for which `goodAt` has to give null so that no popup opens.
void ShopLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    shoprows::resetBackgrounds(table, rowCount_, kLeftBackgroundTag);
    const int half = shoprows::touchedHalf(cell, table->touchPointInCell(), kLeftBackgroundTag);
    const int position = half < 0 ? -1 : shoprows::positionAt(int(cell->index()), half, goodCount());
    ShopObject* good = goodAt(position);
    if (!good)
        return;
    engine::Node* popup = nullptr;
    // The type of the good's id picks the popup class, and both kinds of popup receive the shop
    // kind for their prices and confirmations.
    if (GameHelper::sharedGameHelper()->getGameSystemIdType(good->goodId) == GameHelper::kEquipmentKind)
        popup = ShopEquipeLayer::create(good, shopKind_);
    else
        popup = ShopItemLayer::create(good, shopKind_);
    // The frame opens on the side away from the touched half: a good on the left opens it on the
    // right.
    BaseTipLayer* frame = popup ? BaseTipLayer::create(kPopupPriority, half == 0 ? kBaseTipRight : kBaseTipLeft, true)
                                : nullptr;
    // Leaving here, before the old popup is removed, keeps that popup and the stored selection
    // when the new one could not be made.
    if (!frame)
        return;
    // The previous popup goes first, so that `kPopupTag` names just one child of the page.
    removeChildByTag(kPopupTag);
    frame->addSubLayer(popup);
    addChild(frame, kPopupZ, kPopupTag);
    shoprows::selectBackground(cell, kLeftBackgroundTag + half);
    // `cellItem` compares against this position, so the highlight comes back when the row is drawn
    // again.
    selectedIndex_ = position;
}
