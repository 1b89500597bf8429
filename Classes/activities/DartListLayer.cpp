/*
 * Draws one page of carts from the store and sends a rob request for the row whose button is
 * tapped. The redraw path is update(): it filters the store's carts, works out the pages and
 * builds the pager buttons, counter and table anew, and init, the pager buttons and the server's
 * replies go through it. The table then asks back for its rows, and each row finds its cart in the
 * store by role id. The cross-server flag is set in init and picks the messages, the state filter
 * and the reward fields.
 */
#include "activities/DartListLayer.h"

#include "bfDelivery.pb.h"
#include "data/Texts.h"
#include "activities/DartLayer.h"
#include "data/XDataArray.h"
#include "delivery.pb.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/DartListObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Point;

constexpr int kPriority = 47;
constexpr int kPagerPriority = 29;

// Scans the store's list in order and returns the store's own object, not a copy. The result is
// null when there is no list or the cart has left it, so callers must check before use.
DartListObject* cartOf(std::int64_t rid) {
    XDataArray* carts = screenkit::store()->dartArray;
    for (int i = 0; carts && i < carts->count(); ++i)
        if (auto* cart = dynamic_cast<DartListObject*>(carts->objectAtIndex(i)); cart && cart->rid == rid)
            return cart;
    return nullptr;
}

// Rounds to the nearest whole number without a decimal point, so 12.6 gives "13". The size passed
// to snprintf cuts a huge value at 63 characters instead of overrunning the buffer.
std::string wholeNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

} // namespace

DartListLayer* DartListLayer::create(int filter, bool crossServer) {
    return screenkit::create<DartListLayer>(filter, crossServer);
}

// Releases the sheet for a list that was initialised but never left a scene. After onExit the flag
// is already false, so the hold is not released twice.
DartListLayer::~DartListLayer() {
    if (ownsSheet_)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(DartLayer::kSheet);
}

bool DartListLayer::init(int filter, bool crossServer) {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    qualityFilter_ = filter;
    page_ = 0;
    crossServer_ = crossServer;
    // The hold comes before update(), because update() already builds rows that may need the
    // sheet's frames.
    holdSheet();
    update();
    OnUIDeal();
    // Each mode listens to its own pair of messages; the second of each pair answers the request
    // sent by menuCallBack.
    if (crossServer_) {
        replies_.on(720, 6, this, &DartListLayer::onChanged);
        replies_.on(720, 3, this, &DartListLayer::onChanged);
    } else {
        replies_.on(260, 7, this, &DartListLayer::onChanged);
        replies_.on(260, 4, this, &DartListLayer::onChanged);
    }
    return true;
}

void DartListLayer::onEnter() {
    engine::Layer::onEnter();
    // Does nothing on the first entry, since init already holds the sheet; it matters when the
    // list enters again after onExit gave the sheet back.
    holdSheet();
    replies_.enter();
}

void DartListLayer::onExit() {
    replies_.exit();
    if (ownsSheet_)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(DartLayer::kSheet);
    ownsSheet_ = false;
    engine::Layer::onExit();
}

void DartListLayer::holdSheet() {
    // The carts' sheet: the escort's main screen holds it too when the list is one of its parts; a
    // list opened as a tab of its own needs its own hold.
    if (ownsSheet_)
        return;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(DartLayer::kSheet);
    ownsSheet_ = true;
}

void DartListLayer::onChanged(const ResponseData&) {
    // The main screen applies the push to the store first (it registered earlier); this page
    // only redraws from the store.
    update();
}

// Draws the fixed background and column titles once. Whatever depends on the page belongs in
// update() instead, under the pager node.
void DartListLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_bottom_bg.png", Point(), -1);
    screenkit::sprite(this, "com_title_bg_long.png", Point(0.f, 240.f), 0);
    if (engine::Sprite* counter = screenkit::sprite(this, "com_count_bg.png", Point(0.f, -230.f), 0))
        counter->setScaleX(0.7f);
    const std::pair<const char*, float> titles[] = {{"昵,称", -350.f}, {"战,力", -120.f}, {"银,两", 5.f}, {"经,验", 160.f}};
    for (const auto& [text, x] : titles)
        helper->addTextSpriteBannerTitle(this, text, Point(x, 240.f), 1.f, 0, 1);
}

// Rebuilds the page from the store. With 12 matching carts pages_ is (12 + 4) / 5 = 3, and page_ 2
// takes positions 10 and 11. It can be called at any time after init, and page_ survives the call
// unless it has to be clamped.
void DartListLayer::update() {
    pageCarts_.clear();
    std::vector<std::int64_t> collected;
    const std::int64_t own = screenkit::role() ? screenkit::role()->rid : 0;
    XDataArray* carts = screenkit::store()->dartArray;
    for (int i = 0; carts && i < carts->count(); ++i) {
        const auto* cart = dynamic_cast<const DartListObject*>(carts->objectAtIndex(i));
        if (!cart || cart->rid == own)
            continue;
        if (qualityFilter_ != 0 && cart->type != qualityFilter_)
            continue;
        // Only the ordinary mode filters on state; the cross-server list takes its carts whatever
        // their state.
        if (!crossServer_ && cart->state != 0)
            continue;
        collected.push_back(cart->rid);
    }
    const int count = static_cast<int>(collected.size());
    pages_ = (count + kPageSize - 1) / kPageSize;

    // The buttons, counter, table and empty-list picture all hang from the pager, so removing this
    // one node clears the old page. The old table goes with it, which is why table_ is set again
    // on both branches below.
    removeChildByTag(kPagerTag);
    engine::Layer* pager = engine::Layer::create();
    addChild(pager, 10, kPagerTag);
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    engine::MenuItem* previous =
        screenkit::textButton(pager, texts::get("GangAwardList_2"), Point(yinni ? -350.f : -380.f, -230.f), kPreviousTag,
                              this, &DartListLayer::UpDownCallBack, kPagerPriority);
    engine::MenuItem* next =
        screenkit::textButton(pager, texts::get("GangAwardList_3"), Point(yinni ? 360.f : 380.f, -230.f), kNextTag, this,
                              &DartListLayer::UpDownCallBack, kPagerPriority);
    // Carts may have left since the last draw, so the page is pulled back to the last one. With no
    // carts this gives -1, which the next check raises to 0; the two checks must stay in this
    // order.
    if (page_ >= pages_)
        page_ = pages_ - 1;
    if (page_ < 0)
        page_ = 0;
    if (previous && page_ == 0)
        previous->setEnabled(false);
    // The test for no pages is needed apart from the last-page test: with an empty list page_ + 1
    // is 1 and pages_ is 0, so they would not match.
    if (next && (page_ + 1 == pages_ || pages_ == 0))
        next->setEnabled(false);
    const std::string counter =
        pages_ == 0 ? std::string("0/0") : std::to_string(page_ + 1) + "/" + std::to_string(pages_);
    if (engine::SystemFontLabel* label = screenkit::label(pager, counter, Point(0.f, -230.f), {28.f}))
        label->setTag(kCounterTag);

    // Must be filled before reloadData() below, because the table's row count and row contents are
    // read from pageCarts_.
    for (int i = page_ * kPageSize; i < count && i < page_ * kPageSize + kPageSize; ++i)
        pageCarts_.push_back(collected[std::size_t(i)]);
    if (!pageCarts_.empty()) {
        table_ = SliderTableViewNode::create(this, engine::Size(1000.f, 400.f), kPriority, 1, this,
                                             kSliderTableViewDirectionVertical);
        if (table_) {
            // Centres the 1000 by 400 table on the layer; five rows of 80 fill its height exactly.
            table_->setPosition(-500.f, -200.f);
            table_->setSliderOffset(Point(-14.f, 0.f));
            pager->addChild(table_, 1);
            table_->getTableView()->reloadData();
        }
    } else {
        // The previous table was removed with the old pager, so the pointer must not be kept.
        table_ = nullptr;
        screenkit::sprite(pager, "com_lost.png", Point(-125.f, 0.f));
        if (engine::SystemFontLabel* empty = screenkit::label(pager, texts::get("AssistantGui_11"), Point(), {32.f}))
            empty->setTag(kEmptyTag);
    }
}

void DartListLayer::UpDownCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Going forward has no bound here, since update() clamps page_ to the last page.
    if (sender->tag() == kPreviousTag && page_ >= 1)
        --page_;
    else if (sender->tag() == kNextTag)
        ++page_;
    update();
}

void DartListLayer::menuCallBack(engine::MenuItem* sender) {
    // The button's tag is its row on the current page, so it is checked against the page before it
    // is used as an index.
    if (!sender || sender->tag() < 0 || sender->tag() >= int(pageCarts_.size()))
        return;
    const DartListObject* cart = cartOf(pageCarts_[std::size_t(sender->tag())]);
    // The cart may have left the store after the row was drawn; then no request goes out.
    if (!cart)
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (crossServer_) {
        game::GBFDelivery::Msg_720_3 request;
        request.set_targetid(cart->rid);
        socket->sendMessage(720, 3, request, Loading::None);
    } else {
        game::GDelivery::Msg_260_4 request;
        request.set_rid(cart->rid);
        socket->sendMessage(260, 4, request, Loading::None);
    }
}

engine::Size DartListLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(1000.f, 80.f);
}

unsigned DartListLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(pageCarts_.size());
}

engine::TableCell* DartListLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A reused cell still carries the sprites and buttons of its former row.
    cell->removeAllChildren(true);
    // A cart that has gone since the last update() leaves its row blank, and the row count stays
    // the same until the page is rebuilt.
    const DartListObject* cart = index < pageCarts_.size() ? cartOf(pageCarts_[index]) : nullptr;
    if (!cart)
        return cell;
    screenkit::sprite(cell, "com_line_long.png", Point(500.f, 0.f));
    screenkit::textButton(cell, texts::get("Dart_27"), Point(885.f, 40.f), int(index), this,
                          &DartListLayer::menuCallBack, kPriority);
    if (cart->insurance != 0)
        screenkit::sprite(cell, "dart_bao.png", Point(70.f, 40.f), 2);
    // The picture of the cart's kind: the server's number is widened before it is offset.
    const std::string icon =
        "ui/moneyicon/moneyicon_" + std::to_string(static_cast<long long>(cart->type) + 12) + ".png";
    // Type 1 gives moneyicon_13.png. A missing picture is skipped and the rest of the row is still
    // drawn.
    if (engine::Sprite* quality = TextureHelper::shared()->getSpriteFromFile(icon.c_str())) {
        quality->setPosition(90.f, 40.f);
        cell->addChild(quality, 1);
    }
    const screenkit::LabelStyle left{32.f, engine::Color3(255, 255, 255), screenkit::kLeft};
    const screenkit::LabelStyle small{28.f, engine::Color3(255, 255, 255), screenkit::kLeft};
    screenkit::label(cell, cart->roleName, Point(130.f, 40.f), left);
    screenkit::label(cell, std::to_string(cart->strength), Point(340.f, 40.f), small);
    // The ordinary mode shows a fifth of the cart's win rewards, so 5000 silver appears as 1000;
    // the cross-server mode shows its own reward fields in full.
    const double silver = crossServer_ ? cart->bindSilverReward : cart->winBindSilverReward * 0.2;
    const double exp = crossServer_ ? cart->expReward : cart->winExpReward * 0.2;
    screenkit::label(cell, wholeNumber(silver), Point(470.f, 40.f), small);
    screenkit::label(cell, wholeNumber(exp), Point(620.f, 40.f), small);
    return cell;
}
