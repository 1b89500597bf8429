// The player market's buy page (left tabs 34 to 38 of page 1710) and own-listings page (1730): the
// pages of 170/1 with their unit prices, paging and the search, buying with 170/3, the own listings
// with their time left and the take-down with 170/5; each page redraws only from its own answers.

#include "data/XDataArray.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "records/MarketObject.h"
#include "shop/MarketBuyLayer.h"
#include "shop/MarketMineLayer.h"
#include "shop/MarketRows.h"
#include "tests/shop/ShopFixture.h"
#include "ui/InputEditText.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include "market.pb.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace shoptest;

struct Listing {
    long long id;
    int goodId;
    std::string name;
    int cost;
    int amount;
    int moneyType = 16;
    long long stopTime = 0;
};

class MarketTest : public ShopTest {
protected:
    MarketTest() {
        texts({{"MarketBuyLayer_1", "购买"}, {"MarketBuyLayer_2", "元宝"}, {"MarketBuyLayer_3", "银两"},
               {"MarketBuyLayer_4", "花费%d%s购买%s x%d?"}, {"MarketBuyLayer_5", "上一页"},
               {"MarketBuyLayer_6", "下一页"}, {"MarketBuyLayer_7", "暂无物品"}, {"MarketMineLayer_1", "已过期"},
               {"MarketMineLayer_2", "下架"}, {"MarketMineLayer_3", "已下架"}, {"MarketMineLayer_4", "没有出售"}});
        frames({"com_title_bg_long.png", "com_input_bg.png", "com_btn_search_n.png", "com_btn_search_s.png",
                "com_line_short2.png", "item_bg_1_s.png", "com_lost.png", "icon_yuanbao.png", "icon_yinliang.png",
                "com_title_bg_short.png"});
        loadTables();
        screenkit::store()->serverTime = 1'000'000'000;
    }

    static game::GMarket::Msg_170_1_ page(const std::vector<Listing>& listings, int totalPage) {
        game::GMarket::Msg_170_1_ reply;
        for (const Listing& l : listings) {
            game::MMarketGood* good = reply.add_goodlist();
            good->set_id(l.id);
            good->set_goodid(l.goodId);
            good->set_name(l.name);
            good->set_cost(l.cost);
            good->set_amount(l.amount);
            good->set_moneytype(l.moneyType);
            good->set_stoptime(l.stopTime);
        }
        reply.set_totalpage(totalPage);
        return reply;
    }
    game::GMarket::Msg_170_1 lastAsked() {
        std::vector<testserver::Request> asked = sent(170, 1);
        game::GMarket::Msg_170_1 body;
        if (!asked.empty())
            body.ParseFromString(asked.back().body);
        return body;
    }
    engine::MenuItem* pagingButton(MarketBuyLayer* shown, int tag) {
        return dynamic_cast<engine::MenuItem*>(byTag(tag, shown->childByTag(MarketBuyLayer::kPageBarTag)));
    }
    // Where the running scene draws the node and everything under it (design units); empty when
    // it draws nothing.
    static engine::Rect drawn(const engine::Node* node) {
        engine::DrawList list;
        engine::DrawPass::shared().collect(engine::Director::shared().runningScene(), list);
        engine::Rect bounds;
        bool any = false;
        for (const engine::DrawQuad* quad : list.quads())
            for (const engine::Node* by = quad->node; by && node; by = by->parent())
                if (by == node) {
                    const engine::Rect r = quad->bounds();
                    if (!any)
                        bounds = r;
                    const float x0 = std::min(bounds.minX(), r.minX()), x1 = std::max(bounds.maxX(), r.maxX());
                    const float y0 = std::min(bounds.minY(), r.minY()), y1 = std::max(bounds.maxY(), r.maxY());
                    bounds = engine::Rect(x0, y0, x1 - x0, y1 - y0);
                    any = true;
                    break;
                }
        return bounds;
    }
    // The first sprite under `root` showing the frame.
    static engine::Sprite* spriteShowing(engine::Node* root, const char* frame) {
        engine::SpriteFrame* wanted = engine::FrameAtlas::shared().frameNamed(frame);
        for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(root))
            if (wanted && sprite->shownFrame() == wanted)
                return sprite;
        return nullptr;
    }
    std::string unitShown(MarketBuyLayer* shown, int r) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(byTag(MarketBuyLayer::kUnitPriceTag + r, shown->row(r)));
        return label ? label->string() : "";
    }
};

TEST_F(MarketTest, UnitPricesOfListings) {
    EXPECT_EQ("33.33", marketrows::unitPrice(100, 3));
    EXPECT_EQ("30", marketrows::unitPrice(90, 3));
    EXPECT_EQ("-", marketrows::unitPrice(50, 0));
    EXPECT_EQ("-", marketrows::unitPrice(50, -2));
    MarketObject listing;
    listing.goodId = kPotion;
    listing.name = "<c红>药";
    listing.amount = 2;
    EXPECT_EQ(std::string::npos, marketrows::nameText(listing).find("<c红>"));
    listing.goodId = kNoRow;
    EXPECT_EQ("", marketrows::nameText(listing));
}

// A listing's name is the seller's text: the buy question shows it as it is.
TEST_F(MarketTest, TheBuyQuestionShowsTheListingsNameLiterally) {
    connect();
    auto* shown = openTab<MarketBuyLayer>(MarketBuyLayer::kFirstTab);
    ASSERT_NE(shown, nullptr);
    const std::string hostile = "<a>&</cgreX>b";
    reply(170, 1, page({{5, kPotion, hostile, 10, 1}}, 1));
    EXPECT_NE(std::string::npos, textBelow(shown->row(0)).find(hostile + "x1"));
    tap(byTag(MarketBuyLayer::kBuyTag, shown->row(0)));
    EXPECT_EQ("花费10元宝购买" + hostile + " x1?", dialogText());
}

// A listing's name, as long as a row holds, is drawn between its item cell and the price beside
// it: on the buy page before the unit price's icon, on the own page before the currency icon.
TEST_F(MarketTest, ListingNamesStandBetweenTheirItemAndTheirPrice) {
    const std::string longName = "回血丹回血丹回血丹";
    connect();
    auto* shown = openTab<MarketBuyLayer>(MarketBuyLayer::kFirstTab);
    ASSERT_NE(shown, nullptr);
    reply(170, 1, page({{1, kPotion, longName, 100, 3}}, 1));
    const engine::Rect name = drawn(byTag(MarketBuyLayer::kNameTag, shown->row(0)));
    const engine::Rect item = drawn(byTag(MarketBuyLayer::kCellTag, shown->row(0)));
    const engine::Rect icon = drawn(byTag(MarketBuyLayer::kUnitIconTag, shown->row(0)));
    ASSERT_GT(name.size.width, 0.f);
    ASSERT_GT(icon.size.width, 0.f);
    EXPECT_LE(item.maxX(), name.minX());
    EXPECT_LE(name.maxX(), icon.minX());

    auto* mine = open<MarketMineLayer>();
    ASSERT_NE(mine, nullptr);
    reply(170, 1, page({{2, kPotion, longName, 40, 2, 16, screenkit::store()->serverTime + 60'000}}, 1));
    engine::TableCell* cell = mine->listingTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    const engine::Rect ownName = drawn(testsupport::firstNodeOfType<XColorText>(cell));
    const engine::Rect ownItem = drawn(testsupport::firstNodeOfType<XItemView>(cell));
    const engine::Rect currency = drawn(spriteShowing(cell, "icon_yuanbao.png"));
    ASSERT_GT(ownName.size.width, 0.f);
    ASSERT_GT(currency.size.width, 0.f);
    EXPECT_LE(ownItem.maxX(), ownName.minX());
    EXPECT_LE(ownName.maxX(), currency.minX());
}

// A buy row's button lies across the row, on its plate and separator (half a row, which the row
// scales by 2): a tap on the listing's name, well left of the row's middle, picks the name for the
// search, and the row draws one plate with one line under it, not a second one through its texts.
TEST_F(MarketTest, ABuyRowTakesATapAnywhereAlongItAndDrawsOnePlate) {
    frame("com_line_short2.png", 500, 38, engine::Color4(90, 70, 40, 255));
    frame("item_bg_1_s.png", 500, 38, engine::Color4(200, 160, 80, 255));
    connect();
    auto* shown = openTab<MarketBuyLayer>(MarketBuyLayer::kFirstTab);
    ASSERT_NE(shown, nullptr);
    reply(170, 1, page({{1, kPotion, "回血丹", 100, 3}, {2, kScroll, "卷轴", 90, 3}}, 1));
    engine::Node* separator = byTag(MarketBuyLayer::kLineTag, shown->row(0));
    engine::Node* button = byTag(MarketBuyLayer::kRowButtonTag, shown->row(0));
    ASSERT_NE(separator, nullptr);
    ASSERT_NE(button, nullptr);
    const engine::Rect plate = drawn(separator);
    const engine::Rect pressable = drawn(button);
    EXPECT_FLOAT_EQ(plate.size.width, 1000.f);
    EXPECT_FLOAT_EQ(pressable.minX(), plate.minX());
    EXPECT_FLOAT_EQ(pressable.maxX(), plate.maxX());
    EXPECT_FLOAT_EQ(pressable.minY(), plate.minY());
    EXPECT_FLOAT_EQ(pressable.maxY(), plate.maxY());
    // The plates of two rows meet without overlapping.
    EXPECT_LE(drawn(byTag(MarketBuyLayer::kLineTag + 1, shown->row(1))).maxY(), plate.minY() + 0.5f);

    const engine::Rect name = drawn(byTag(MarketBuyLayer::kNameTag, shown->row(0)));
    tapAt(scene(), {name.minX() + 20.f, (plate.minY() + plate.maxY()) / 2.f});
    EXPECT_EQ("回血丹", shown->searchField()->text());
}

TEST_F(MarketTest, BuyPagePagesSearchesAndBuys) {
    connect();
    auto* shown = openTab<MarketBuyLayer>(MarketBuyLayer::kFirstTab + 2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(3, shown->category());
    game::GMarket::Msg_170_1 asked = lastAsked();
    EXPECT_EQ(3, asked.tabid());
    EXPECT_EQ(0, asked.page());
    EXPECT_FALSE(asked.has_name());

    // The first of three pages: 100 for 3 and 90 for 3; previous off, next on.
    reply(170, 1, page({{1, kPotion, "回血丹", 100, 3}, {2, kScroll, "卷轴", 90, 3, 18}, {3, kNoRow, "怪", 5, 0}}, 3));
    EXPECT_EQ("33.33", unitShown(shown, 0));
    EXPECT_EQ("30", unitShown(shown, 1));
    EXPECT_EQ("-", unitShown(shown, 2));
    EXPECT_FALSE(shown->row(3)->isVisible());
    EXPECT_NE(nullptr, byText("1/3", shown));
    EXPECT_FALSE(pagingButton(shown, MarketBuyLayer::kPreviousTag)->isEnabled());
    ASSERT_TRUE(pagingButton(shown, MarketBuyLayer::kNextTag)->isEnabled());
    tap(pagingButton(shown, MarketBuyLayer::kNextTag));
    asked = lastAsked();
    EXPECT_EQ(3, asked.tabid());
    EXPECT_EQ(1, asked.page());
    reply(170, 1, page({{4, kPotion, "回血丹", 100, 3}}, 3));
    EXPECT_NE(nullptr, byText("2/3", shown));

    // A first search goes without the category, its later pages with it.
    shown->searchField()->setText("剑");
    tap(byTag(MarketBuyLayer::kSearchTag, shown));
    asked = lastAsked();
    EXPECT_FALSE(asked.has_tabid());
    EXPECT_EQ("剑", asked.name());
    EXPECT_EQ(0, asked.page());
    reply(170, 1, page({{7, kPotion, "剑", 10, 1}}, 2));
    tap(pagingButton(shown, MarketBuyLayer::kNextTag));
    asked = lastAsked();
    EXPECT_EQ(3, asked.tabid());
    EXPECT_EQ("剑", asked.name());
    EXPECT_EQ(1, asked.page());
    reply(170, 1, page({{8, kPotion, "剑", 10, 1}}, 2));
    // The last of several pages: next off, previous on; a tap on next asks for nothing.
    EXPECT_NE(nullptr, byText("2/2", shown));
    EXPECT_FALSE(pagingButton(shown, MarketBuyLayer::kNextTag)->isEnabled());
    ASSERT_TRUE(pagingButton(shown, MarketBuyLayer::kPreviousTag)->isEnabled());
    const std::size_t askedBefore = sent(170, 1).size();
    tap(pagingButton(shown, MarketBuyLayer::kNextTag));
    EXPECT_EQ(askedBefore, sent(170, 1).size());
    tap(pagingButton(shown, MarketBuyLayer::kPreviousTag));
    EXPECT_EQ(0, lastAsked().page());

    // A single page (totalPage 1): both paging buttons off.
    reply(170, 1, page({{9, kScroll, "卷轴", 120, 4, 18}}, 1));
    EXPECT_FALSE(pagingButton(shown, MarketBuyLayer::kPreviousTag)->isEnabled());
    EXPECT_FALSE(pagingButton(shown, MarketBuyLayer::kNextTag)->isEnabled());
    // A page nobody on this page asked for is left alone.
    reply(170, 1, page({}, 1));
    EXPECT_EQ(1, marketrows::listingCount());

    // Buying page 0's only listing: confirmed (kind 9), sent once, the list emptied at once.
    tap(byTag(MarketBuyLayer::kBuyTag, shown->row(0)));
    EXPECT_EQ("花费120银两购买卷轴 x4?", dialogText());
    confirm();
    shown->yesNoDialogClicked(dialog()); // no dialog any more: nothing
    std::vector<testserver::Request> buys = sent(170, 3);
    ASSERT_EQ(1u, buys.size());
    game::GMarket::Msg_170_3 buy;
    ASSERT_TRUE(buy.ParseFromString(buys[0].body));
    EXPECT_EQ(9, buy.id());
    const std::size_t pagesAsked = sent(170, 1).size();
    game::GMarket::Msg_170_3_ refused;
    refused.set_response(0);
    reply(170, 3, refused);
    EXPECT_EQ(1, marketrows::listingCount());
    game::GMarket::Msg_170_3_ done;
    done.set_response(1);
    reply(170, 3, done);
    EXPECT_EQ(0, marketrows::listingCount());
    EXPECT_NE(nullptr, shown->childByTag(MarketBuyLayer::kNoticeTag));
    EXPECT_NE(nullptr, byText("暂无物品", shown));
    EXPECT_EQ(pagesAsked + 1, sent(170, 1).size());
}

// Stop times at the ends of the server's range: the seconds left are bounded to what a countdown
// holds, the subtraction never wraps.
TEST_F(MarketTest, OwnListingsWithStopTimesAtTheEndsOfTheRange) {
    connect();
    auto* mine = open<MarketMineLayer>();
    ASSERT_NE(mine, nullptr);
    reply(170, 1,
          page({{21, kPotion, "回血丹", 40, 2, 16, std::numeric_limits<std::int64_t>::min()},
                {22, kScroll, "卷轴", 49, 1, 18, std::numeric_limits<std::int64_t>::max()}},
               1));
    const std::int64_t most = std::numeric_limits<int>::max();
    ASSERT_EQ((std::vector<std::int64_t>{-most, most}), mine->remainingTimes());
    EXPECT_NE(nullptr, byText("已过期", mine->listingTable()->cellAtIndex(0)));
    EXPECT_EQ(nullptr, byText("已过期", mine->listingTable()->cellAtIndex(1)));
}

TEST_F(MarketTest, OwnListingsWithTimeLeftAndTakeDown) {
    connect();
    auto* mine = open<MarketMineLayer>();
    ASSERT_NE(mine, nullptr);
    game::GMarket::Msg_170_1 asked = lastAsked();
    EXPECT_EQ(MarketMineLayer::kOwnTab, asked.tabid());

    const long long now = screenkit::store()->serverTime;
    reply(170, 1, page({{21, kPotion, "回血丹", 40, 2, 16, now - 5'000}, {22, kScroll, "卷轴", 49, 1, 18, now + 3'600'000}},
                       1));
    ASSERT_EQ((std::vector<std::int64_t>{-5, 3600}), mine->remainingTimes());
    EXPECT_EQ(nullptr, mine->childByTag(MarketMineLayer::kNoticeTag));
    engine::TableCell* expired = mine->listingTable()->cellAtIndex(0);
    ASSERT_NE(expired, nullptr);
    EXPECT_NE(nullptr, byText("已过期", expired));
    EXPECT_EQ(nullptr, byText("已过期", mine->listingTable()->cellAtIndex(1)));

    // A 170/1 this page did not ask for (the buy page's) is left alone.
    reply(170, 1, page({}, 1));
    EXPECT_EQ(2, marketrows::listingCount());

    tapAt(mine->listingTable()->cellAtIndex(1), {300.f, 40.f});
    EXPECT_EQ(1, mine->selectedRow());
    tap(byTag(MarketMineLayer::kTakeDownTag, mine->listingTable()->cellAtIndex(1)));
    std::vector<testserver::Request> downs = sent(170, 5);
    ASSERT_EQ(1u, downs.size());
    game::GMarket::Msg_170_5 down;
    ASSERT_TRUE(down.ParseFromString(downs[0].body));
    EXPECT_EQ(22, down.id());
    game::GMarket::Msg_170_5_ done;
    done.set_response(1);
    reply(170, 5, done);
    EXPECT_TRUE(tipShown("已下架"));
    EXPECT_EQ(MarketMineLayer::kOwnTab, lastAsked().tabid());
    reply(170, 1, page({}, 1));
    EXPECT_EQ(0, marketrows::listingCount());
    EXPECT_NE(nullptr, byText("没有出售", mine));
}

} // namespace
