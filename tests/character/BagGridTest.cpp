// The bag grid panel (filters, pages, open and locked cells, buttons by tab and mode) and the bulk-sell
// screen it opens (choosing, the limits, the valuable warning, the sale and its reply, which the bag
// grid beneath follows).

#include "bag.pb.h"
#include "character/PackSellGoodsLayer.h"
#include "character/PackSellRightLayer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ToggleMenuItem.h"
#include "tests/character/BagFixture.h"
#include "ui/YesNoDialog.h"

#include <set>

namespace {

using namespace bagtest;

// The helpers read the sprites a grid holds and not the store, so the tests can compare what is
// displayed with what the records say.
class BagGridTest : public BagTest {
protected:
    // The item ids the grid shows, by cell.
    static std::vector<int> shownIds(PackRightLayer* grid) {
        // The cell index comes first in each pair, so sorting restores cell order whatever the
        // order of the array. The sprite's tag supplies the item id.
        std::vector<std::pair<int, int>> cells;
        for (engine::RefCounted* entry : *grid->itemArray()) {
            auto* sprite = dynamic_cast<DragDropSprite*>(entry);
            if (sprite && sprite->role() == kDragDropItem)
                cells.emplace_back(sprite->index(), sprite->tag());
        }
        std::sort(cells.begin(), cells.end());
        std::vector<int> ids;
        for (auto [n, id] : cells)
            ids.push_back(id);
        return ids;
    }
    // Counts sprites that are neither goods nor locked cells. Goods have sprites of their own on
    // top of the cell's, so an occupied cell still counts: 17 potions on two pages give 32.
    static int openCount(PackRightLayer* grid) {
        int open = 0;
        for (engine::RefCounted* entry : *grid->itemArray()) {
            auto* sprite = dynamic_cast<DragDropSprite*>(entry);
            if (sprite && sprite->role() != kDragDropItem && sprite->role() != kDragDropLockedSlot)
                ++open;
        }
        return open;
    }
    // Returns null when no sell screen has opened, so callers assert the result before using it.
    PackSellGoodsLayer* openBulkSell(PackLayer* bag) {
        tap(bag->rightLayer()->sellButton());
        return testsupport::firstNodeOfType<PackSellGoodsLayer>(scene());
    }
    // Here n is the position in the sell grid, which closes up gaps: ore in bag cell 3 behind a
    // single potion stands at position 1.
    void choose(PackSellGoodsLayer* sell, int n) {
        tapAt(sell->rightGrid()->container()->localToWorld(pack::gridCellCentre(n)));
    }
    // Searches the scene at each call and gives null when no question is up. Ask again after a
    // button tap instead of keeping the pointer.
    YesNoDialog* question() { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
};

TEST_F(BagGridTest, TabsFilterByKind) {
    // Two more kinds for the filters: 101 belongs with the potion and the pill, 210 with the ore
    // and the book.
    designRow("401Item", {{"a", "40011"}, {"b", "1"}, {"d", "101"}});
    designRow("401Item", {{"a", "40012"}, {"b", "1"}, {"d", "210"}});
    setBag(20, 48,
           {goods(0, kPotion, 1), goods(1, kSword, 2), goods(2, kOre, 3), goods(3, kPill, 4), goods(4, kBook, 5),
            goods(5, kNoRowItem, 6), goods(6, 40011, 7), goods(7, 40012, 8), goods(8, kGuildCard, 9)});
    setWorn({});
    PackLayer* bag = openBag();
    PackRightLayer* grid = bag->rightLayer();
    // Indexed by filter, each list in bag order. The item without a row appears under filter 4,
    // beside the guild card of kind 7, so a missing row does not hide goods.
    const std::vector<std::vector<int>> expected = {
        {kPotion, kSword, kOre, kPill, kBook, kNoRowItem, 40011, 40012, kGuildCard},
        {kSword},
        {kPotion, kPill, 40011},
        {kOre, kBook, 40012},
        {kNoRowItem, kGuildCard},
    };
    // Filter 0 comes last to show that returning to it brings back the full list and enables both
    // buttons again.
    for (int filter : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(filter);
        tap(grid->tab(filter));
        EXPECT_EQ(filter, grid->filter());
        EXPECT_EQ(1, int(grid->tab(filter)->selectedIndex()));
        EXPECT_EQ(expected[std::size_t(filter)], shownIds(grid));
        EXPECT_EQ(filter == 0, grid->tidyButton()->isEnabled());
        EXPECT_EQ(filter == 0, grid->sellButton()->isEnabled());
        for (int other = 0; other < PackRightLayer::kFilters; ++other) {
            if (other != filter) {
                EXPECT_EQ(0, int(grid->tab(other)->selectedIndex()));
            }
        }
    }
    // A tap on the highlighted tab keeps it highlighted.
    tap(grid->tab(0));
    EXPECT_EQ(1, int(grid->tab(0)->selectedIndex()));
}

TEST_F(BagGridTest, PagesAndOpenCellsFollowTheBagSize) {
    struct Case {
        int sum, max;
        int filter;
        int matching;
        int pages, open;
    };
    // Under filter 0 the maximum sets the pages (48 / 16 = 3) and the sum sets the open cells, a
    // sum of 0 leaving all 48 open. Under another filter the matching goods set both: 17 need two
    // pages, so 32 cells, and none still leaves one page of 16.
    const Case cases[] = {
        {20, 48, 0, 0, 3, 20},
        {0, 48, 0, 0, 3, 48},
        {48, 48, 2, 17, 2, 32},
        {48, 48, 2, 0, 1, 16},
        // A maximum beyond reason builds no more than the grid's bound.
        {20, 1 << 30, 0, 0, PackRightLayer::kMaxPages, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sum) + "/" + std::to_string(c.filter) + "/" + std::to_string(c.matching));
        std::vector<game::MGoodObj> list;
        for (int i = 0; i < c.matching; ++i)
            list.push_back(goods(i, kPotion, i + 1));
        // The maximum is merely stored, so the last case creates 20 records and not 1 << 30.
        setBag(c.sum, c.max, list);
        // The grid is never added to a scene, so this handle is what keeps it alive during the
        // checks.
        auto grid = engine::Retained<PackRightLayer>(PackRightLayer::create(0));
        if (c.filter != 0)
            grid->selectFilter(c.filter);
        EXPECT_EQ(c.pages, grid->pageCount());
        EXPECT_FLOAT_EQ(440.f * float(c.pages), grid->container()->contentSize().width);
        EXPECT_EQ(c.open, openCount(grid.get()));
    }
}

TEST_F(BagGridTest, AnotherHostsGridHasNoTidyOrSell) {
    setBag(20, 48, {});
    auto grid = engine::Retained<PackRightLayer>(PackRightLayer::create(1));
    // Goes back to 0 because that is the filter under which the bag's own grid enables the two
    // buttons.
    for (int filter : {0, 2, 0}) {
        grid->selectFilter(filter);
        EXPECT_FALSE(grid->tidyButton()->isEnabled());
        EXPECT_FALSE(grid->sellButton()->isEnabled());
    }
}

TEST_F(BagGridTest, BulkSellChoosesUpToSixteenOnceEachAndWarnsOfValuablePieces) {
    // Potions in cells 0 to 18 but 5, a strengthened sword in 5, a helmet that cannot be sold in 19.
    std::vector<game::MGoodObj> list;
    for (int i = 0; i < 19; ++i)
        list.push_back(i == 5 ? goods(i, kSword, 40) : goods(i, kPotion, i + 1));
    // The sword's row has the low quality 1, so its strengthening is what makes this piece
    // valuable.
    list[5].mutable_equipattr()->set_strengthlevel(2);
    list.push_back(goods(19, kHelmet, 41));
    setBag(20, 48, list);
    setWorn({});
    // Connected before the screens open, since sent() reads the requests that reached the test
    // server.
    connect();
    PackLayer* bag = openBag();
    PackSellGoodsLayer* sell = openBulkSell(bag);
    ASSERT_NE(nullptr, sell);
    // Twenty goods lie in the bag; the helmet, whose row says not sellable, is left out.
    EXPECT_EQ(19, sell->sellable()->count());
    // The fixture defines no text for several PackSellGoodsLayer keys, so the tests expect the key
    // itself on screen.
    auto tipShown = [this](const char* text) {
        const auto tips = quickTips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    };

    choose(sell, 0);
    choose(sell, 0);
    EXPECT_TRUE(tipShown("PackSellGoodsLayer_2"));
    EXPECT_EQ(1, sell->chosen()->count());
    EXPECT_NE(nullptr, sell->rightGrid()->icon(0)->childByTag(PackSellRightLayer::kSelectedMarkTag));
    // Leaves out the sword, so the fifteen chosen potions bring the plain question without the
    // warning.
    for (int n = 1; n < 16; ++n)
        if (n != 5)
            choose(sell, n);
    tap(buttonWithText("出售", sell));
    ASSERT_NE(nullptr, question());
    EXPECT_EQ("PackSellGoodsLayer_5", question()->message());
    tap(question()->noButton());
    // Answering no kept the fifteen, so the sword makes sixteen, the limit. Being chosen last, it
    // also comes last in the request below.
    choose(sell, 5);
    EXPECT_EQ(16, sell->chosen()->count());

    // The seventeenth, on the next page, is refused.
    const engine::Point from = sell->rightGrid()->container()->localToWorld(pack::gridCellCentre(6));
    // A swipe of 300 to the left, on pages 440 wide, turns to the next page; the 0.6 s after it
    // let the page settle before the next tap.
    touch.drag(at(from.x, from.y), at(from.x - 300.f, from.y), 6);
    driver.advance(0.6f);
    EXPECT_EQ(1, sell->rightGrid()->currentPage());
    choose(sell, 16);
    EXPECT_TRUE(tipShown("PackSellGoodsLayer_3"));
    EXPECT_EQ(16, sell->chosen()->count());
    EXPECT_EQ(nullptr, sell->rightGrid()->icon(16)->childByTag(PackSellRightLayer::kSelectedMarkTag));

    // Giving back the first leaves fifteen; the sword among them brings the warning.
    tapAt(sell->localToWorld(engine::Point(75.f - 476.f, 207.f)));
    EXPECT_EQ(15, sell->chosen()->count());
    EXPECT_EQ(nullptr, sell->rightGrid()->icon(0)->childByTag(PackSellRightLayer::kSelectedMarkTag));
    tap(buttonWithText("出售", sell));
    ASSERT_NE(nullptr, question());
    EXPECT_EQ(PackSellGoodsLayer::kConfirmTag, question()->tag());
    // Two keys joined: the question seen before, followed by the warning that the sword adds.
    EXPECT_EQ("PackSellGoodsLayer_5PackSellGoodsLayer_6", question()->message());
    tap(question()->yesButton());
    const auto sales = sent(80, 10);
    ASSERT_EQ(1u, sales.size());
    const auto body = decoded<game::GBag::Msg_80_10>(sales[0]);
    const std::vector<int> grids(body.gridindexlist().begin(), body.gridindexlist().end());
    // Grid indexes go out in the order of choosing: 0 was given back, 1 to 4 and 6 to 15 follow,
    // and the sword's 5 ends the list.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 5}), grids);
}

TEST_F(BagGridTest, TheSaleReplyEmptiesTheCellsAndTheBagBeneathRedraws) {
    setBag(20, 48, {goods(0, kPotion, 1, 2), goods(1, kOre, 2), goods(2, kSword, 3)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    PackSellGoodsLayer* sell = openBulkSell(bag);
    ASSERT_NE(nullptr, sell);
    choose(sell, 0);
    choose(sell, 2);
    tap(buttonWithText("出售", sell));
    tap(question()->yesButton());
    // Makes sure that the sale has reached the server before its reply is sent.
    ASSERT_EQ(1u, sent(80, 10).size());

    game::GBag::Msg_80_10_ sold;
    sold.set_silver(120);
    sold.add_gridindexlist(0);
    sold.add_gridindexlist(2);
    sold.add_gridindexlist(400); // outside the bag: left alone
    reply(80, 10, sold);
    EXPECT_EQ(0, bagAt(0)->sysId);
    EXPECT_EQ(0, bagAt(2)->sysId);
    EXPECT_EQ(kOre, bagAt(1)->sysId);
    EXPECT_EQ(0, sell->chosen()->count());
    // Of the three goods, only the ore is left to sell, and it moves up to position 0 of the sell
    // grid.
    EXPECT_EQ(1, sell->sellable()->count());
    EXPECT_EQ(std::vector<int>{kOre}, shownIds(bag->rightLayer()));
    const auto tips = quickTips();
    EXPECT_NE(tips.end(), std::find(tips.begin(), tips.end(), "获得银两120"));

    // A refused sale changes nothing and says nothing.
    choose(sell, 0);
    // The same body arrives again, now with 1 as the last argument. The ore stays chosen, whereas
    // the accepted reply above emptied the choice.
    reply(80, 10, sold, 1);
    EXPECT_EQ(kOre, bagAt(1)->sysId);
    EXPECT_EQ(1, sell->chosen()->count());
}

TEST_F(BagGridTest, ATidyUnderTheBulkSellLeavesTheSaleUnsent) {
    setBag(20, 48, {goods(0, kPotion, 1, 2), goods(3, kOre, 2)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    PackSellGoodsLayer* sell = openBulkSell(bag);
    ASSERT_NE(nullptr, sell);
    choose(sell, 1); // the ore of cell 3
    game::GBag::Msg_80_5_ tidied;
    *tidied.add_bagdata() = goods(0, kOre, 2);
    *tidied.add_bagdata() = goods(1, kPotion, 1, 2);
    // The ore moves from cell 3 to cell 0 and the potions from 0 to 1, so the choice made before
    // the reply names a cell that no longer holds the ore.
    reply(80, 5, tidied);
    tap(buttonWithText("出售", sell));
    tap(question()->yesButton());
    EXPECT_TRUE(sent(80, 10).empty());
    // The screen chooses again from what the bag holds now.
    EXPECT_EQ(0, sell->chosen()->count());
    // Both stacks are still in the bag, so both are offered again at their new places.
    EXPECT_EQ(2, sell->sellable()->count());
}

} // namespace
