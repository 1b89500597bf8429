/*
 * Shows one page of market listings in five row layers that are built once and refilled for each
 * answer. A request goes out through onEnter() or askPage(), its answer reaches onListings(), and
 * that refills the shared list before pageBar() and update() draw from it. Parts of a row carry a
 * base tag plus the row number, so a button's handler finds its listing by subtracting the base. A
 * purchase runs from the buy button through a confirmation to 170/3, and a successful answer asks
 * for the current page again.
 */
#include "shop/MarketBuyLayer.h"

#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/MarketObject.h"
#include "records/RecordLists.h"
#include "shop/MarketRows.h"
#include "ui/GameHelper.h"
#include "ui/InputEditText.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"
#include "ui/XYesNoTipDialog.h"

#include "market.pb.h"

#include <string>

namespace {

// Centre heights of the rows from top to bottom, 80 apart; the buttons made in OnUIDeal() and the
// parts added in update() both use them and so line up.
const float kRowY[MarketBuyLayer::kRows] = {170.f, 90.f, 10.f, -70.f, -150.f};
// Row layers take the tags 3000 to 3004, apart from the search button, the notice and the page
// bar, which are children of the same layer.
constexpr int kRowTagBase = 3000;

} // namespace

MarketBuyLayer* MarketBuyLayer::create(int category) {
    return screenkit::create<MarketBuyLayer>(category);
}

bool MarketBuyLayer::init(int category) {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("market");
    setPosition(screenkit::visibleCentre());
    // onEnter() puts the category into its first request, so it has to be stored during init().
    category_ = category;
    OnUIDeal();
    replies_.on(170, 1, this, &MarketBuyLayer::onListings);
    replies_.on(170, 3, this, &MarketBuyLayer::onBought);
    return true;
}

// Null when no row layer has this tag; update() tests for that.
engine::Node* MarketBuyLayer::row(int r) const {
    return childByTag(kRowTagBase + r);
}

// Builds the parts that stay for the life of the page. What depends on a listing is added by
// update(), and the page bar by pageBar().
void MarketBuyLayer::OnUIDeal() {
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -1);
    screenkit::sprite(this, "com_title_bg_long.png", {0.f, 240.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTextSpriteTitle(this, "物,品", {-330.f, 240.f}, 1.f, -1, 1);
    helper->addTextSpriteTitle(this, "单,价", {-90.f, 240.f}, 1.f, -1, 1);
    helper->addTextSpriteTitle(this, "总,价", {110.f, 240.f}, 1.f, -1, 1);
    screenkit::sprite(this, "com_input_bg.png", {270.f, 240.f});
    searchField_ = InputEditText::createWithCenter(0, 20.f, 100, 10);
    // The field may be missing, which is why the search and row handlers test it before use.
    if (searchField_) {
        searchField_->setPosition(270.f, 240.f);
        addChild(searchField_, 2);
    }
    helper->AddSpriteFrameMenu("com_btn_search_n.png", "com_btn_search_s.png", 28, this, this,
                               GameHelper::menuHandler(&MarketBuyLayer::menuCallBack), {400.f, 235.f}, kSearchTag, 0);
    for (int r = 0; r < kRows; ++r) {
        engine::Layer* line = engine::Layer::create();
        // Hidden until update() has a listing for the row, so no buy button shows before the first
        // answer.
        line->setVisible(false);
        addChild(line, 1, kRowTagBase + r);
        const float y = kRowY[r];
        // The row's plate is half a row with its line at the bottom: scaled by 2, as the own
        // listings' cells scale it, the separator and the row button span the row and the line
        // parts it from the next.
        if (engine::Sprite* separator = screenkit::sprite(line, "com_line_short2.png", {0.f, y}, 0, 2.f))
            separator->setTag(kLineTag + r);
        if (engine::MenuItem* button = helper->AddSpriteFrameMenu(
                "com_line_short2.png", "item_bg_1_s.png", 28, line, this,
                GameHelper::menuHandler(&MarketBuyLayer::touchMenuCallBack), {0.f, y}, kRowButtonTag + r, 0, -1))
            button->setScale(2.f);
        screenkit::textButton(line, texts::get("MarketBuyLayer_1"), {340.f, y}, kBuyTag + r, this,
                              &MarketBuyLayer::buyMenuCallBack, 28);
    }
}

void MarketBuyLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    game::GMarket::Msg_170_1 request;
    request.set_tabid(category_);
    request.set_page(0);
    SocketHelper::sharedSocketHelper()->sendMessage(170, 1, request, Loading::Long);
    // Each request sent must be counted, here as in askPage(); onListings() ignores an answer when
    // the count is 0.
    ++listsAsked_;
}

void MarketBuyLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("market");
    engine::Layer::onExit();
}

// Fields not asked for stay unset in the message. Paging without a search sends the category
// alone, paging within a search sends name and category, and a new search sends the name alone.
void MarketBuyLayer::askPage(int page, bool withName, bool withCategory) {
    game::GMarket::Msg_170_1 request;
    if (withCategory)
        request.set_tabid(category_);
    if (withName)
        request.set_name(searchName_);
    request.set_page(page);
    SocketHelper::sharedSocketHelper()->sendMessage(170, 1, request, Loading::Quick);
    ++listsAsked_;
}

void MarketBuyLayer::onListings(const game::GMarket::Msg_170_1_& reply) {
    if (listsAsked_ == 0)
        return; // the own-listings page's answer
    // Two quick page changes raise the count to 2, and both answers are drawn in turn; a further
    // one arriving at 0 is left to the other page.
    --listsAsked_;
    // The refill comes first because pageBar() and update() read the number of listings from the
    // shared list.
    recordlists::refill<MarketObject>(marketrows::listings(), reply.goodlist());
    totalPage_ = reply.totalpage();
    pageBar();
    update();
}

void MarketBuyLayer::pageBar() {
    // The bar is rebuilt for each answer, so its text and the state of its buttons follow page_
    // and totalPage_. An empty list has no bar.
    removeChildByTag(kPageBarTag);
    if (marketrows::listingCount() == 0)
        return;
    engine::Layer* bar = engine::Layer::create();
    addChild(bar, 10, kPageBarTag);
    screenkit::sprite(bar, "com_count_bg.png", {0.f, -235.f});
    // Pages count from 0 in requests and from 1 on screen: page_ 0 of 3 reads "1/3".
    screenkit::label(bar, std::to_string(page_ + 1) + "/" + std::to_string(totalPage_), {0.f, -235.f});
    if (engine::MenuItem* previous = screenkit::textButton(bar, texts::get("MarketBuyLayer_5"), {-380.f, -230.f},
                                                           kPreviousTag, this, &MarketBuyLayer::menuCallBack, 27))
        previous->setEnabled(page_ > 0);
    if (engine::MenuItem* next = screenkit::textButton(bar, texts::get("MarketBuyLayer_6"), {380.f, -230.f}, kNextTag,
                                                       this, &MarketBuyLayer::menuCallBack, 27))
        next->setEnabled(page_ + 1 < totalPage_ && totalPage_ != 1);
}

void MarketBuyLayer::update() {
    removeChildByTag(kNoticeTag);
    const int count = marketrows::listingCount();
    // An empty list gets the notice, but the loop below still has to run, to hide the rows and
    // remove what they showed.
    if (count == 0) {
        engine::Layer* notice = engine::Layer::create();
        addChild(notice, 5, kNoticeTag);
        screenkit::sprite(notice, "com_lost.png", {-150.f, 0.f});
        screenkit::label(notice, texts::get("MarketBuyLayer_7"), {0.f, 0.f}, {32.f, {255, 255, 255}, screenkit::kLeft});
    }
    for (int r = 0; r < kRows; ++r) {
        engine::Node* line = row(r);
        const MarketObject* listing = r < count ? marketrows::listingAt(r) : nullptr;
        if (!line)
            continue;
        line->setVisible(listing != nullptr);
        // The row layers outlive a page, so the old parts go first; otherwise new names and prices
        // would be drawn over them. The separator, row button and buy button have other tags and
        // stay.
        for (int tag : {kNameTag, kCellTag, kUnitIconTag, kTotalIconTag, kUnitPriceTag, kTotalTag})
            line->removeChildByTag(tag + r);
        if (!listing)
            continue;
        const float y = kRowY[r];
        const std::string name = marketrows::nameText(*listing);
        if (!name.empty())
            // The rich text's block is centred on its position: the name fills -365 to -135,
            // between the item cell and the unit price's icon.
            if (XColorText* text = XColorText::create(name, 28, 230)) {
                text->setPosition(-250.f, y);
                text->setTag(kNameTag + r);
                line->addChild(text, 2);
            }
        if (XItemView* cell = XItemView::create(listing->goodId, -1)) {
            cell->setScale(0.6f);
            cell->setPosition(-410.f, y);
            cell->TouchToShowInfo(this, 27, kBaseTipRight);
            cell->setTag(kCellTag + r);
            line->addChild(cell, 2);
        }
        const char* icon = marketrows::currencyIcon(listing->moneyType);
        if (engine::Sprite* unitIcon = screenkit::sprite(line, icon, {-110.f, y}, 2))
            unitIcon->setTag(kUnitIconTag + r);
        if (engine::Sprite* totalIcon = screenkit::sprite(line, icon, {90.f, y}, 2))
            totalIcon->setTag(kTotalIconTag + r);
        // The listing's cost is for the whole amount: the unit price is worked out from both,
        // while the total column prints the cost as it is.
        if (auto* unit = screenkit::label(line, marketrows::unitPrice(listing->cost, listing->amount), {-90.f, y},
                                          {28.f, {255, 255, 255}, screenkit::kLeft}, 2))
            unit->setTag(kUnitPriceTag + r);
        if (auto* total = screenkit::label(line, std::to_string(listing->cost), {110.f, y},
                                           {28.f, {255, 255, 255}, screenkit::kLeft}, 2))
            total->setTag(kTotalTag + r);
    }
}

void MarketBuyLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kPreviousTag:
        if (page_ < 1)
            return;
        // page_ changes with the touch, but the bar and rows follow only when the answer arrives.
        --page_;
        askPage(page_, searching_, true);
        break;
    case kNextTag:
        ++page_;
        askPage(page_, searching_, true);
        break;
    case kSearchTag: {
        const std::string typed = searchField_ ? searchField_->text() : "";
        // An empty field starts no search and leaves the current page and any earlier search as
        // they are.
        if (typed.empty())
            return;
        // Nothing here sets this back to false, so later page changes and the request after a
        // purchase keep sending the name.
        searching_ = true;
        page_ = 0;
        // askPage() reads the name from this member, so it is stored before the call.
        searchName_ = typed;
        // The first search goes across the categories; its later pages keep this page's.
        askPage(0, true, false);
        break;
    }
    default:
        break;
    }
}

void MarketBuyLayer::touchMenuCallBack(engine::MenuItem* sender) {
    // Tag 1602 less 1600 gives row 2. The touch only copies the listing's name into the field; the
    // search waits for its button.
    const MarketObject* listing = sender ? marketrows::listingAt(sender->tag() - kRowButtonTag) : nullptr;
    if (listing && searchField_)
        searchField_->setText(listing->name.c_str());
}

void MarketBuyLayer::buyMenuCallBack(engine::MenuItem* sender) {
    // Without a sender the row is -1, which is expected to find no listing.
    const int r = sender ? sender->tag() - kBuyTag : -1;
    const MarketObject* listing = marketrows::listingAt(r);
    if (!listing || buyGuard_.pending())
        return;
    const char* currency = texts::get(listing->moneyType == 16 ? "MarketBuyLayer_2" : "MarketBuyLayer_3");
    if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
            texts::format("MarketBuyLayer_4",
                          {listing->cost, currency, RichTextHelper::escapeText(listing->name), listing->amount}),
            this, YesNoDialog::action(&MarketBuyLayer::yesNoDialogClicked), kDialogKind)) {
        // The row travels as the dialog's tag, and yesNoDialogClicked() reads it back from its
        // sender.
        dialog->setTag(r);
        dialog->show();
    }
}

void MarketBuyLayer::yesNoDialogClicked(engine::Node* sender) {
    const MarketObject* listing = sender ? marketrows::listingAt(sender->tag()) : nullptr;
    // Both tests are repeated because the list may have shrunk, or a purchase begun, since the
    // dialog opened.
    if (!listing || buyGuard_.pending())
        return;
    game::GMarket::Msg_170_3 request;
    request.set_id(listing->id);
    buyGuard_.send(request, Loading::Quick);
}

void MarketBuyLayer::onBought(const game::GMarket::Msg_170_3_& reply) {
    // A response of 0 changes nothing on the page and asks for no new list.
    if (reply.response() == 0)
        return;
    // When the only listing of the first page was bought, the list is emptied at once and update()
    // shows the notice without waiting for the server. Otherwise the old rows stand until the
    // answer to askPage().
    if (page_ == 0 && marketrows::listingCount() == 1)
        recordlists::clear(marketrows::listings());
    update();
    askPage(page_, searching_, true);
}
