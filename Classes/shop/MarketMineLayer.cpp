/*
 * Shows the player's own market listings in a table, with the time each has left and a button to
 * take it down. An answer to 170/1 refills the shared listing list and builds remainingTimes_
 * beside it, one entry per listing in the same order, before update() reloads the table. A
 * take-down sends 170/5, and a successful answer asks for the whole list again. As the buy page
 * uses the same list and the same message, listsAsked_ decides which answers belong here.
 */
#include "shop/MarketMineLayer.h"

#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/MarketObject.h"
#include "records/RecordLists.h"
#include "shop/MarketRows.h"
#include "ui/CountDownTTF.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include "market.pb.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

MarketMineLayer* MarketMineLayer::create(int unused) {
    return screenkit::create<MarketMineLayer>(unused);
}

// The argument has no effect; the tab asked for is the constant kOwnTab.
bool MarketMineLayer::init(int) {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("market");
    setPosition(screenkit::visibleCentre());
    // The shared list may still hold the buy page's listings, which this table would show as the
    // player's own until the first answer.
    recordlists::clear(marketrows::listings());
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -1);
    screenkit::sprite(this, "com_title_bg_long.png", {0.f, 240.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTextSpriteTitle(this, "物,品", {-290.f, 240.f}, 1.f, -1, 1);
    helper->addTextSpriteTitle(this, "总,价", {-70.f, 240.f}, 1.f, -1, 1);
    helper->addTextSpriteTitle(this, "下,架,时,间", {130.f, 240.f}, 1.f, -1, 1);
    listingTable_ = screenkit::topDownTable(this, this, this, {kCellWidth, kTableHeight}, kTablePriority,
                                            {-500.f, -265.f});
    // update() uses the table without a test, so the page cannot exist without it.
    if (!listingTable_)
        return false;
    listingTable_->setBounceable(false);
    replies_.on(170, 1, this, &MarketMineLayer::onListings);
    // The flag is cleared in this hook and not in onTakenDown(), which leaves early on a response
    // of 0; after such an answer too, another take-down can be sent.
    replies_.on(170, 5, this, &MarketMineLayer::onTakenDown).before([this] { takingDown_ = false; });
    return true;
}

void MarketMineLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    game::GMarket::Msg_170_1 request;
    request.set_tabid(kOwnTab);
    request.set_page(0);
    SocketHelper::sharedSocketHelper()->sendMessage(170, 1, request, Loading::Long);
    // Counted so that onListings() accepts the answer; a request sent without this would have its
    // answer ignored.
    ++listsAsked_;
}

void MarketMineLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("market");
    engine::Layer::onExit();
}

// Asks for the first page of the own listings again, as onEnter() does but with the quick loading
// mode.
void MarketMineLayer::askList() {
    game::GMarket::Msg_170_1 request;
    request.set_tabid(kOwnTab);
    request.set_page(0);
    SocketHelper::sharedSocketHelper()->sendMessage(170, 1, request, Loading::Quick);
    ++listsAsked_;
}

void MarketMineLayer::onListings(const game::GMarket::Msg_170_1_& reply) {
    if (listsAsked_ == 0)
        return; // the buy page's answer
    --listsAsked_;
    recordlists::refill<MarketObject>(marketrows::listings(), reply.goodlist());
    // Rebuilt together with the listings: cells read both by the same index, so the two must keep
    // the same length and order.
    remainingTimes_.clear();
    const std::int64_t now = screenkit::store()->serverTime;
    // The server's stop time is bounded before the subtraction: the seconds left (negative once
    // past) stay within what a countdown holds.
    const std::int64_t far = std::int64_t(std::numeric_limits<int>::max()) * 1000;
    for (const game::MMarketGood& listing : reply.goodlist()) {
        const std::int64_t stop = std::clamp<std::int64_t>(listing.stoptime(), now - far, now + far);
        // Milliseconds become whole seconds, cut toward zero: 90500 ms left gives 90, a stop 500
        // ms ago gives 0, and one 1000 ms ago gives -1.
        remainingTimes_.push_back((stop - now) / 1000);
    }
    // A shorter list can leave the selected row past its end, in which case no row stays
    // highlighted.
    if (selectedRow_ >= int(remainingTimes_.size()))
        selectedRow_ = -1;
    update();
}

void MarketMineLayer::update() {
    removeChildByTag(kNoticeTag);
    listingTable_->reloadData();
    const int count = marketrows::listingCount();
    listingTable_->setReceivesTouches(count > 0);
    if (count > 0) {
        // The offset plus the height of the rows equals the table's height, which puts the first
        // row at the top edge. It is negative when the rows need more room than the table has, and
        // positive when they need less.
        listingTable_->setContentOffset({0.f, kTableHeight - kCellHeight * float(count)});
        return;
    }
    engine::Layer* notice = engine::Layer::create();
    addChild(notice, 5, kNoticeTag);
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    screenkit::sprite(notice, "com_lost.png", {yinni ? -200.f : -150.f, 0.f});
    screenkit::label(notice, texts::get("MarketMineLayer_4"), {0.f, 0.f}, {32.f, {255, 255, 255}, screenkit::kLeft});
}

engine::Size MarketMineLayer::cellSizeForTable(engine::TableView*) {
    return {kCellWidth, kCellHeight};
}

unsigned MarketMineLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(marketrows::listingCount());
}

engine::TableCell* MarketMineLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    const MarketObject* listing = marketrows::listingAt(int(index));
    // The table still gets a cell, only an empty one, when the index has no listing.
    if (!listing)
        return cell;
    // Chosen from selectedRow_, so a cell built again after a reload or a scroll keeps its
    // highlight.
    if (engine::Sprite* background = screenkit::sprite(
            cell, int(index) == selectedRow_ ? "item_bg_1_s.png" : "com_line_short2.png", {500.f, 40.f}, 0, 2.f))
        background->setTag(kBackgroundTag);
    if (XItemView* item = XItemView::create(listing->goodId, -1)) {
        item->setScale(0.6f);
        item->setPosition(90.f, 40.f);
        item->TouchToShowInfo(this, kTablePriority, kBaseTipRight);
        cell->addChild(item, 1);
    }
    const std::string name = marketrows::nameText(*listing);
    if (!name.empty())
        // Centred on its position, the block fills 135 to 365, short of the currency icon.
        if (XColorText* text = XColorText::create(name, 28, 230)) {
            text->setPosition(250.f, 40.f);
            cell->addChild(text, 1);
        }
    screenkit::sprite(cell, marketrows::currencyIcon(listing->moneyType), {410.f, 40.f}, 1);
    screenkit::label(cell, std::to_string(listing->cost), {440.f, 40.f}, {28.f, {255, 255, 255}, screenkit::kLeft}, 1);
    // A row with no entry counts as expired.
    const std::int64_t left = index < remainingTimes_.size() ? remainingTimes_[index] : -1;
    // Only a negative value shows the red text; 0 still makes a countdown. The later cast to int
    // loses nothing, because onListings() bounded the stop time to what an int of seconds holds.
    if (left < 0) {
        screenkit::label(cell, texts::get("MarketMineLayer_1"), {630.f, 40.f}, {28.f, {255, 0, 0}}, 1);
    } else if (CountDownTTF* countdown = CountDownTTF::create(int(left), 1, "", 0)) {
        countdown->setPosition(570.f, 40.f);
        cell->addChild(countdown, 1);
        countdown->startCD();
    }
    // The button remembers the row it was drawn for, so its handler needs neither the sender nor
    // the selected row.
    screenkit::textButton(
        cell, texts::get("MarketMineLayer_2"), {850.f, 48.f}, kTakeDownTag,
        [this, index](engine::MenuItem* sender) { menuCallBack(sender, index); }, kTablePriority);
    return cell;
}

void MarketMineLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    selectedRow_ = int(cell->index());
    // Rows out of view may have no cell and are skipped. Swapping the frame in place avoids a
    // reload, which would build the cells anew and restart their countdowns.
    for (int i = 0; i < marketrows::listingCount(); ++i)
        if (engine::TableCell* shown = table->cellAtIndex(unsigned(i)))
            if (auto* background = dynamic_cast<engine::Sprite*>(shown->childByTag(kBackgroundTag)))
                if (engine::SpriteFrame* frame =
                        screenkit::frameNamed(i == selectedRow_ ? "item_bg_1_s.png" : "com_line_short2.png"))
                    background->showFrame(frame);
}

void MarketMineLayer::menuCallBack(engine::MenuItem*, unsigned index) {
    const MarketObject* listing = marketrows::listingAt(int(index));
    // While a take-down waits for its answer, a touch on this or another row's button sends
    // nothing.
    if (!listing || takingDown_)
        return;
    game::GMarket::Msg_170_5 request;
    request.set_id(listing->id);
    SocketHelper::sharedSocketHelper()->sendMessage(170, 5, request, Loading::Quick);
    takingDown_ = true;
}

void MarketMineLayer::onTakenDown(const game::GMarket::Msg_170_5_& reply) {
    if (reply.response() == 0)
        return;
    // The row is not removed here: it stays until the new list arrives and onListings() rebuilds
    // the table, while the tip shows at once.
    askList();
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("MarketMineLayer_3"));
}
