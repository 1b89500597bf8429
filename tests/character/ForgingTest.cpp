// The forging pages of strengthening, strengthening transfer and advancement, opened as the game
// opens them, with replies through the queue and dispatch tick after the equipment push 40/4.

#include "character/ForgingJiChengLayer.h"
#include "character/ForgingQiangHuaLayer.h"
#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/ForgingShengPinLayer.h"
#include "data/Texts.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/DragDropSprite.h"
#include "equip.pb.h"
#include "forge.pb.h"
#include "tests/character/BagFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/SpendOnce.h"
#include "ui/QHStarPointNode.h"
#include "ui/TabLayer.h"
#include "ui/UILinkHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"
#include "engine/base/UserDefaults.h"
#include "bag.pb.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"
#include "world/MapManager.h"
#include "world/TutorialLayer.h"

namespace {

using namespace bagtest;

// The fixture writes these levels and qualities into 901Equipment, and the expected figures follow
// from them. For this blade, band (45 - 1) / 10 = 4 and element 3 - 1 = 2 pick the strengthening
// cost. A changed level or quality therefore moves costs, transfer prices and cap tips in several
// tests.
constexpr int kBlade = 91001;    // level 45, quality 3
constexpr int kGreatSword = 91002; // level 30, quality 4, advances
constexpr int kPlainSword = 91003; // level 30, quality 4, no advanced form
constexpr int kLowBlade = 91004; // level 45, quality 5
constexpr int kHighSword = 91005; // level 50, quality 4
// The strengthening rows of the fixture spell these ids out in text, as in "46011_5" and
// "46071_2", so a changed constant needs the same change in those strings.
constexpr int kStone = 46011;
constexpr int kCharm = 46071;
constexpr int kAdvanceStone = 47001;

// Builds a bag record and sets its three forging attributes explicitly. Level and breakthrough
// belong together: without a breakthrough a piece stops at 10, so a level of 14 needs the last
// argument to be 1 to count as a piece that can still be strengthened.
game::MGoodObj piece(int grid, int sysId, long long unit, int level, int progress = 0, int breakthrough = 0) {
    game::MGoodObj good = goods(grid, sysId, unit);
    good.mutable_equipattr()->set_strengthlevel(level);
    good.mutable_equipattr()->set_strengthprogress(progress);
    good.mutable_equipattr()->set_breakthroughlevel(breakthrough);
    return good;
}

class ForgingTest : public BagTest {
protected:
    // Runs anew for each test, since the framework builds one fixture object per test. The rows
    // must be in place before a page opens, because the costs, chances and stones the tests expect
    // come from them.
    ForgingTest() {
        // Tests find buttons, labels and tips by these words, so outcomes that a test tells apart
        // need different texts. The %d places are filled by the pages: "转移%d成,%d" is later
        // expected as "转移8成,8".
        texts({{"ForQiangHua_1", "进度%d"}, {"ForQiangHua_5", "强化"}, {"ForQiangHua_7", "强化成功"},
               {"ForQiangHua_8", "进度不变"}, {"ForQiangHua_9", "进度提升"}, {"ForQiangHua_11", "请选择装备"},
               {"ForQiangHua_13", "已满级"}, {"UseGoldBuyItem_1", "%s缺%d个,花%d元宝?"}, {"UseGoldBuyItem_2", "元宝不足"},
               {"ForJiCheng_4", "转移"}, {"ForJiCheng_7", "满级转移"}, {"ForJiCheng_8", "转移%d成,%d"},
               {"ForJiCheng_9", "花费%d元宝"}, {"ForJiCheng_10", "不能作源"}, {"ForJiCheng_11", "不能作目标"},
               {"appDefine_1", "确定花费%d?"}, {"ForShengPin_1", "进阶"}, {"ForJingLian_10", "石头不足"},
               {"ForJingLian_11", "请选择"}, {"ForQiangHua_10", "进度下降"}, {"ForQiangHua_12", "紫十满"},
               {"ForQiangHua_14", "需突破"}, {"ForHeCheng_1", "花费"}});
        frames({"lianlu.png", "com_bg_zhuangbei.png", "btn_circle_n.png", "btn_circle_s.png", "pro_280_bg.png",
                "pro_280_yel.png", "icon_yinliang.png", "icon_yuanbao.png", "com_title_bg_short.png", "forge_s_0.png", "forge_an_5.png"});
        picture("ui/item/7.png", 90, 90);
        picture("fonts/number.png", 240, 26); // the digits from '.' of the have/need labels
        // Column "d" holds the level, "j" the quality, and "k" is nonzero for a piece that has an
        // advanced form. The advancement page lists the great sword and leaves out the plain sword
        // on the strength of "k" alone, as the two rows agree in the rest.
        auto equipment = [&](int id, int level, int quality, int advanced) {
            designRow("901Equipment", {{"a", std::to_string(id)},
                                       {"b", "2"},
                                       {"c", "刀"},
                                       {"d", std::to_string(level)},
                                       {"f", "1"},
                                       {"j", std::to_string(quality)},
                                       {"k", std::to_string(advanced)}});
        };
        equipment(kBlade, 45, 3, 0);
        equipment(kGreatSword, 30, 4, 1);
        equipment(kPlainSword, 30, 4, 0);
        equipment(kLowBlade, 45, 5, 0);
        equipment(kHighSword, 50, 4, 0);
        // Column "ac" is the unit price in gold behind the offers: 2 missing stones are offered
        // for 2 x 10 = 20 and 5 missing ones for 50.
        for (int id : {kStone, kCharm, kAdvanceStone})
            designRow("401Item",
                      {{"a", std::to_string(id)}, {"b", "7"}, {"c", "强化石"}, {"n", "2"}, {"ac", "10"}, {"af", "8"}});
        const std::string strength = std::string(forge::kStrengthTable);
        // Level n reads row n + 1, so 16 rows reach up to level 15. A triple in "b" begins with
        // the progress and ends with the chance: "40_0_60" gives 60 at progress 40. "46011_5"
        // pairs an item id with the count needed, here 5 stones.
        for (int row = 1; row <= 16; ++row)
            designRow(
                strength,
                {{"a", std::to_string(row)}, {"b", "0_0_30,20_0_100,40_0_60"}, {"p", "46011_5"}, {"o", "46071_2"}});
        const std::string caps = std::string(forge::kBreakthroughTable);
        // The cap after one breakthrough is 15 and after two it is 20. The cap of 10 for a piece
        // without a breakthrough has no row here.
        designRow(caps, {{"a", "1"}, {"d", "15"}});
        designRow(caps, {{"a", "2"}, {"d", "20"}});
        const std::string cost = std::string(forge::kCostTable);
        // Five bands cover equipment up to level 50. Just the columns that the tests reach are
        // filled: "b", "c", "i" and "k" for levels 0, 1, 7 and 9, and "s" for a piece after a
        // breakthrough. A test at another level needs its column added.
        for (int band = 0; band < 5; ++band)
            designRow(cost, {{"a", std::to_string(band)},
                             {"b", "1_2_3"},
                             {"c", "4_5_6"},
                             {"i", "70_80_90"},
                             {"k", "100_200_300"},
                             {"s", "11_12_13_14_15_16"}});
        const std::string transfer = std::string(forge::kTransferTable);
        // For a source of level 8 the terms read "转移8成,8", from "b" and "c" of its row. "d" is the
        // base of the silver price and "e" the price in gold.
        for (int level = 1; level <= 10; ++level)
            designRow(
                transfer,
                {{"a", std::to_string(level)}, {"b", "8"}, {"c", std::to_string(level)}, {"d", "1000"}, {"e", "50"}});
        // The row is found by quality 4. It names the stone, shows a count of 3 and costs 900, yet
        // the page asks for ten stones whatever the 3 says.
        designRow(forge::kAdvanceTable, {{"b", "4"}, {"d", std::to_string(kAdvanceStone)}, {"e", "3"}, {"f", "900"}});
        // Enough for the 20 of the stone offer and the 50 of a gold transfer. A test about too
        // little gold lowers it after this.
        screenkit::role()->yuanBao = 100;
    }

    // The forging window of the function bar, on its first tab.
    template <class Page> Page* openForging(int functionId) {
        // Opens the window by function id and lets one tick pass before looking for the page. If
        // the page is not there, the log lines become test failures that show the cause, and null
        // is returned, so callers assert on the result before using it.
        if (TabLayer* window = TabLayer::create(functionId, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        if (Page* page = testsupport::firstNodeOfType<Page>(scene()))
            return page;
        for (const std::string& line : log.lines())
            ADD_FAILURE() << line;
        return nullptr;
    }
    // The centre of cell n is given in the coordinates of the scrolling container and must be
    // turned into world coordinates for a tap. It counts cells from the start of the list, so a
    // cell of a later page can be tapped only after scrolling there.
    template <class Page> engine::Point cellOf(Page* page, int n) {
        return page->panel()->container()->localToWorld(pack::gridCellCentre(n));
    }
    // The equipment push of a piece, as the server sends it before the reply.
    void push(const game::MGoodObj& good) {
        game::GEquip::Msg_40_4_ update;
        *update.add_equip() = good;
        reply(40, 4, update);
    }
    // Null when no question is open; tests use that to tell an offer from a request sent at once.
    YesNoDialog* question() { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
    // Decodes every 90/1 request sent since the test began, oldest first. The list keeps growing,
    // so tests compare counts or look at the newest entry.
    std::vector<game::GForge::Msg_90_1> strengthenings() {
        std::vector<game::GForge::Msg_90_1> all;
        for (const auto& request : sent(90, 1))
            all.push_back(decoded<game::GForge::Msg_90_1>(request));
        return all;
    }
    // The piece's cell in the panel of a page, found by its unit id.
    template <class Page> int cellOfUnit(Page* page, std::int64_t unit) {
        // Searching by unit id keeps a test independent of the list order, which changes when a
        // piece is capped and drops out.
        for (int i = 0; i < page->candidates()->count(); ++i)
            if (page->candidate(i)->unitId == unit)
                return i;
        // The failure is recorded without stopping the test, and cell 0 is returned. The caller
        // then taps the first cell, so later failures in the same test may follow from this one.
        ADD_FAILURE() << "no candidate " << unit;
        return 0;
    }
    // The stored choice can silence the gold confirmation. It lives in the shared user defaults
    // and can outlast a test, so a test that expects the dialog clears it first.
    void clearUserChoice(int kind) { engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(kind), false); }
};

// The strengthening rules read the design file as the loader keeps it: the strengthening and cost
// tables have members of their own, not entries among the other tables.
TEST_F(BagTest, StrengtheningRulesReadTheTablesTheLoaderKeepsInMembersOfTheirOwn) {
    using configwriter::kIntegerColumn;
    using configwriter::kTextColumn;
    // Built on BagTest so that the forging fixture rows do not get in the way. The blade of level
    // 10 falls in band (10 - 1) / 10 = 0 and still gets the row keyed 1, because the band is a
    // position in the cost table and not a key.
    testsupport::loadDesignTables(
        assets,
        {testsupport::designTable(forge::kStrengthTable, {{'a', kIntegerColumn}, {'b', kTextColumn}, {'p', kTextColumn}},
                                  {{1, "0_0_80,1_0_90", "46011_2"}}),
         testsupport::designTable(forge::kCostTable, {{'a', kIntegerColumn}, {'b', kTextColumn}}, {{1, "100_150_200"}}),
         testsupport::designTable("901Equipment", {{'a', kIntegerColumn}, {'d', kIntegerColumn}, {'j', kIntegerColumn}},
                                  {{kBlade, 10, 3}})});
    const forge::Material stone = forge::strengthenStone(0, 0);
    EXPECT_EQ(stone.id, kStone);
    EXPECT_EQ(stone.needed, 2);
    // Level 0 reads row 1, and the progress picks the triple: 0 finds "0_0_80", 1 finds "1_0_90".
    EXPECT_EQ(forge::strengthenChance(0, 0), 80);
    EXPECT_EQ(forge::strengthenChance(0, 1), 90);
    // Quality 3 pays the third figure of column "b" for the first level.
    EXPECT_EQ(forge::strengthenCost(kBlade, 0, 0), 200);
}

TEST_F(ForgingTest, RulesOfCostsChancesCapsAndPrices) {
    setBag(20, 48, {});
    setWorn({});
    // The cost table by position: band (level - 1) / 10, "b".."k" by level, "s" after a breakthrough.
    struct CostCase { int level, breakthrough, expected; } costs[] = {
        {0, 0, 3}, {1, 0, 6}, {7, 0, 90}, {9, 0, 300}, {14, 1, 16}, {10, 0, 0}, {15, 1, 0}, {20, 2, 0}};
    // For the blade of quality 3 the third element counts: level 0 reads "1_2_3" and costs 3,
    // level 7 reads "70_80_90" and costs 90. At the cap (10, 15 after one breakthrough, 20 after
    // two) the cost is 0, as there is no further step to pay for.
    for (const CostCase& c : costs)
        EXPECT_EQ(c.expected, forge::strengthenCost(kBlade, c.level, c.breakthrough)) << c.level << "/" << c.breakthrough;
    // Level 95 gives band (95 - 1) / 10 = 9 while the table ends at band 4. The missing row must
    // come out as a null row and a cost of 0, not as a read past the table.
    designRow("901Equipment", {{"a", "91999"}, {"d", "95"}, {"j", "3"}});
    EXPECT_EQ(0, forge::strengthenCost(91999, 3, 0)); // band 9 is beyond the table
    EXPECT_EQ(nullptr, forge::costRow(95));

    const forge::Caps caps = forge::breakthroughCaps();
    // The cap itself is excluded: 9 is listed and 10 is not. The pair 15/1 and 15/2 shows that the
    // breakthrough decides, not the level alone.
    struct CandidateCase { int level, breakthrough; bool listed; } candidates[] = {
        {9, 0, true}, {10, 0, false}, {14, 1, true}, {15, 1, false}, {15, 2, true}, {20, 2, false}};
    for (const CandidateCase& c : candidates)
        EXPECT_EQ(c.listed, forge::canStrengthen(c.level, c.breakthrough, caps)) << c.level << "/" << c.breakthrough;

    // The same triple "20_0_100" yields 100 at level 10 and 0 at level 12, since a chance of 100
    // counts at level 10 only. Progress has to match a triple exactly: 40 gives 60, while 41
    // matches none and gives 0.
    EXPECT_EQ(100, forge::strengthenChance(10, 20));
    EXPECT_EQ(0, forge::strengthenChance(12, 20));
    EXPECT_EQ(60, forge::strengthenChance(3, 40));
    EXPECT_EQ(0, forge::strengthenChance(3, 41));

    // The clock is passed in as 10000 ms, which makes the boundary exact: 999 ms of VIP time left
    // is not enough, a full second is. The last check shows that a magic level earns the discount
    // with no VIP time at all.
    RoleObject role;
    role.vipLevel = 1;
    role.vipTime = 10999;
    EXPECT_FALSE(forge::paysDiscountPrice(role, 10000)); // 999 ms ahead
    role.vipTime = 11000;
    EXPECT_TRUE(forge::paysDiscountPrice(role, 10000));
    role.vipTime = 0;
    role.magicLevel = 1;
    EXPECT_TRUE(forge::paysDiscountPrice(role, 10000));

    // The figures fit a factor of 1.5 for each step of quality from source to target: 1000 x 1.5 x
    // 1.5 = 2250 for two steps up, and 1000 / 1.5 = 666.67, rounded to 667, for one step down.
    EXPECT_EQ(2250, forge::transferSilver(1000, 3, 5));
    EXPECT_EQ(667, forge::transferSilver(1000, 3, 2));
    // A piece of level 0 has nothing to hand over. The target takes the source's level and
    // breakthrough first and its own after them, and a target equal to the source is turned down.
    EXPECT_FALSE(forge::canBeTransferSource(0));
    EXPECT_FALSE(forge::canBeTransferTarget(8, 0, 8, 0));
    EXPECT_TRUE(forge::canBeTransferTarget(8, 0, 7, 0));
    EXPECT_TRUE(forge::transferTerms(10, 1).broken());
    EXPECT_EQ(0, forge::transferTerms(12, 0).gold); // no row 11

    // Great sword and plain sword share level and quality, so the difference between them comes
    // from the advanced form alone.
    EXPECT_TRUE(forge::canAdvance(kGreatSword));
    EXPECT_FALSE(forge::canAdvance(kPlainSword));
    EXPECT_FALSE(forge::canAdvance(kBlade));
}

TEST_F(ForgingTest, PanelPagesMarkerAndKeptOffset) {
    setBag(48, 48, {});
    setWorn({});
    XDataArray list;
    // The panel is given the address of the list and is loaded again after each change to it. It
    // is not in a scene, so the Retained below keeps it alive; being declared after the list, that
    // hold ends before the list is destroyed.
    ForgingRightEquipLayer* panel = ForgingRightEquipLayer::create(&list);
    ASSERT_NE(nullptr, panel);
    engine::Retained<ForgingRightEquipLayer> keep(panel);
    // A page has 16 cells and the count is entries / 16 + 1. An empty list still has one page, and
    // 16 entries already bring a second, empty one.
    struct PagesCase { int entries, pages; } cases[] = {{0, 1}, {16, 2}, {17, 2}};
    for (const PagesCase& c : cases) {
        recordlists::clear(&list);
        for (int i = 0; i < c.entries; ++i)
            list.addObject(new BagObject(goods(i, kBlade, 100 + i)));
        panel->loadScrollLayerData(0);
        EXPECT_EQ(c.pages, panel->pageCount()) << c.entries;
    }
    // Position 21 counts across pages: 21 - 16 = 5, so it is cell 5 of the second page. The marker
    // is a child of the container and scrolls along with the cells.
    panel->setSelectedSpPosition(21);
    engine::Node* marker = panel->container()->childByTag(ForgingRightEquipLayer::kSelectedTag);
    ASSERT_NE(nullptr, marker);
    EXPECT_EQ(engine::Point(605.f, 275.f), marker->position());
    // One drag to the left in three calls, with the last argument giving the phase: 0 starts it, 1
    // moves it by 200 and -1 lets go, which leaves the panel on the second page.
    panel->viewMove({0.f, 0.f}, 0);
    panel->viewMove({-200.f, 0.f}, 1);
    panel->viewMove({0.f, 0.f}, -1);
    ASSERT_EQ(1, panel->currentPage());
    // The list still holds 17 entries, so the second page exists and loading with 1 stays on it.
    panel->loadScrollLayerData(1);
    EXPECT_EQ(1, panel->currentPage());
    // An entry of id 0 shows an empty box and no item.
    recordlists::clear(&list);
    list.addObject(new BagObject());
    panel->loadScrollLayerData(0);
    auto* box = dynamic_cast<DragDropSprite*>(panel->itemArray()->at(0));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(kDragDropEmptySlot, box->role());
    // A page is filled up to its 16 boxes even when the list has a single entry.
    EXPECT_EQ(16u, panel->itemArray()->count());
    recordlists::clear(&list);
}

// The cost line's caption stands right of the action button, not under it.
TEST_F(ForgingTest, TheCostCaptionStandsBesideTheActionButton) {
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    // The rectangle starts at the node's own origin with its content size and is carried through
    // the whole chain of parents, so that nodes under different parents can be compared.
    auto worldRect = [](engine::Node* node) {
        return node->transformToWorld().applyToRect(engine::Rect(engine::Point(0.f, 0.f), node->contentSize()));
    };
    engine::Node* button = buttonWithText("强化");
    engine::Node* caption = byText(texts::get("ForHeCheng_1"), page);
    ASSERT_NE(nullptr, button);
    ASSERT_NE(nullptr, caption);
    const engine::Rect pressed = worldRect(button);
    // Guards the check after it: a button without a proper width would overlap nothing and let the
    // test pass for the wrong reason.
    EXPECT_GE(pressed.size.width, 120.f);
    const engine::Rect captionRect = worldRect(caption);
    EXPECT_FALSE(pressed.intersects(captionRect)) << pressed.minX() << ".." << pressed.maxX() << " / "
                                                   << captionRect.minX() << ".." << captionRect.maxX();
}

// Follows one piece from level 7 to its cap of 10 through the gold offer, a tidy of the bag and
// perfect mode. Steps build on each other, as the count of requests and the state of the page
// carry over.
TEST_F(ForgingTest, StrengtheningOffersStonesForGoldAndShowsTheOutcome) {
    connect();
    // The stones lie in two stacks so that the owned count has to be a sum: 1 + 2 = 3 against the
    // 5 needed.
    setBag(20, 48, {piece(0, kBlade, 501, 7, 20), goods(1, kStone, 601, 1), goods(2, kStone, 602, 2),
                    goods(3, kCharm, 603, 1)});
    setWorn({{0, piece(0, kLowBlade, 502, 10, 0, 0)}});
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    // The capped worn piece (10 without breakthrough) is not listed; the bag blade is.
    ASSERT_EQ(1, page->candidates()->count());

    // With a candidate listed but none chosen, the press gives a tip and goes no further.
    tap(buttonWithText("强化"));
    EXPECT_EQ(std::vector<std::string>{"请选择装备"}, quickTips());

    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ(501, page->selectedUnit());
    EXPECT_EQ(3, page->stonesOwned());
    EXPECT_EQ(5, page->stonesNeeded());
    EXPECT_EQ("0/100", page->barLabel()->string()); // a chance of 100 stands only at level 10
    EXPECT_EQ("90", page->costLabel()->string());    // "i" of the band, element quality - 1

    // 3 of 5 stones: 2 offered for 2 x 10 gold; a second press while the first is outstanding
    // sends nothing more.
    tap(buttonWithText("强化"));
    ASSERT_NE(nullptr, question());
    // The question carries its price as its tag, here 2 x 10 = 20 gold.
    EXPECT_EQ(20, question()->tag());
    tap(question()->yesButton());
    // The loading box takes the taps until the reply; a press that still reaches the page:
    page->function_menuitem(nullptr);
    // The second press still brings up the question, so the wait for the reply is checked when the
    // yes is about to send, not when the question opens.
    ASSERT_NE(nullptr, question());
    tap(question()->yesButton());
    std::vector<game::GForge::Msg_90_1> requests = strengthenings();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(501, requests[0].equipid());
    EXPECT_EQ(1, requests[0].usegold());
    // Outside perfect mode the luck index is -1, meaning that no charm is used.
    EXPECT_EQ(-1, requests[0].luckgridindex());

    // A bag tidy replaces every record: the selection is found again by its unit id.
    setBag(20, 48, {piece(5, kBlade, 501, 7, 20), goods(6, kStone, 601, 3), goods(7, kCharm, 603, 1)});
    // The order matters: the push updates the record, and the reply then makes the page show it.
    // With the reply first, the page would still read level 7.
    push(piece(5, kBlade, 501, 9, 0));
    reply(90, 1, game::GForge::Msg_90_1());
    EXPECT_EQ(9, page->stars()->getNowlevel());
    EXPECT_EQ("300", page->costLabel()->string());

    // Perfect mode with one charm and one stone sends the luck index.
    page->menuCallBack(dynamic_cast<engine::MenuItem*>(byTag(ForgingQiangHuaLayer::kPerfectModeTag, page)));
    ASSERT_TRUE(page->perfectMode());
    page->function_menuitem(nullptr);
    // The earlier reply has ended the wait, so this press can send. No question has to be answered
    // first, although 3 stones are owned where 5 are needed.
    requests = strengthenings();
    ASSERT_EQ(2u, requests.size());
    // The charm lies in grid 7, so the 1 sent here is not its grid number.
    EXPECT_EQ(1, requests[1].luckgridindex());
    EXPECT_EQ(0, requests[1].usegold());

    // Reaching 10 without a breakthrough caps the piece.
    push(piece(5, kBlade, 501, 10, 0));
    reply(90, 1, game::GForge::Msg_90_1());
    // At the cap the selection is replaced by the marker value kCapped and the piece leaves the
    // list. The bar stands full, the cost falls to 0 and a further press sends nothing.
    EXPECT_EQ(ForgingQiangHuaLayer::kCapped, page->selectedIndex());
    EXPECT_EQ(140, page->shownProgress());
    EXPECT_EQ("100/100", page->barLabel()->string());
    EXPECT_EQ("0", page->costLabel()->string());
    EXPECT_EQ(0, page->candidates()->count());
    tap(buttonWithText("强化"));
    EXPECT_EQ(2u, strengthenings().size());
}

// Stones of the bag against the 5 the level needs: one short brings the gold offer; exactly as many
// or more sends the strengthening at once, without gold.
TEST_F(ForgingTest, StrengtheningWithTheStonesNeededSendsWithoutAnOffer) {
    struct Case {
        int stones;
        bool offer;
    } cases[] = {{4, true}, {5, false}, {6, false}};
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stones);
        setBag(20, 48, {piece(0, kBlade, 501, 7, 20), goods(1, kStone, 601, c.stones)});
        setWorn({});
        auto* page = openForging<ForgingQiangHuaLayer>(1310);
        ASSERT_NE(nullptr, page);
        doubleTapAt(cellOf(page, 0));
        ASSERT_EQ(501, page->selectedUnit());
        EXPECT_EQ(c.stones, page->stonesOwned());
        EXPECT_EQ(5, page->stonesNeeded());
        // Requests add up over the rounds of the loop, so each round measures against the count
        // taken just before its press.
        const std::size_t before = strengthenings().size();
        tap(buttonWithText("强化"));
        EXPECT_EQ(c.offer, question() != nullptr);
        const std::vector<game::GForge::Msg_90_1> requests = strengthenings();
        if (c.offer) {
            EXPECT_EQ(before, requests.size());
            // The question is closed unanswered, or the next round would find it still open and
            // take it for its own offer.
            question()->closeDialog();
        } else {
            ASSERT_EQ(before + 1, requests.size());
            EXPECT_EQ(501, requests.back().equipid());
            EXPECT_EQ(0, requests.back().usegold());
            // Ends the wait for the answer, so that the next round can send again.
            reply(90, 1, game::GForge::Msg_90_1());
        }
        // The window is closed and a tick passes before the next round, so that the page looked up
        // there is the newly opened one.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(ForgingTest, NotEnoughGoldLeadsToTheRecharge) {
    connect();
    setBag(20, 48, {piece(0, kBlade, 501, 7, 20)});
    setWorn({});
    // With no stones all 5 are missing and cost 5 x 10 = 50. The offer is made although the role
    // has 10 gold; the gold is checked after the yes, which then opens a second question with tag
    // 0 and sends nothing.
    screenkit::role()->yuanBao = 10;
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    doubleTapAt(cellOf(page, 0));
    tap(buttonWithText("强化"));
    ASSERT_NE(nullptr, question());
    EXPECT_EQ(50, question()->tag());
    tap(question()->yesButton());
    ASSERT_NE(nullptr, question());
    EXPECT_EQ(0, question()->tag());
    EXPECT_TRUE(sent(90, 1).empty());
}

TEST_F(ForgingTest, TransferPicksSourceAndLowerTargetAndAsksForGold) {
    connect();
    // An earlier choice not to be asked again would skip the confirmation that this test waits
    // for.
    clearUserChoice(ForgingJiChengLayer::kGoldTipKind);
    // The four pieces cover the picking rules in list order: level 0 cannot be a source, the first
    // piece of 8 can, the second piece of 8 is no target because it equals the source, and the
    // piece of 5 is a target.
    setBag(20, 48, {piece(0, kBlade, 701, 0), piece(1, kBlade, 702, 8), piece(2, kBlade, 703, 8), piece(3, kLowBlade, 704, 5)});
    setWorn({});
    // This row gives link 77 a destination, so the transfer page is reached through a UI link and
    // not through the function bar helper.
    designRow("界面ID大全", {{"a", "77"}, {"c", "3"}, {"d", "13103"}});
    UILinkHelper::shared()->gotoTheLayer(77);
    driver.step();
    auto* page = testsupport::firstNodeOfType<ForgingJiChengLayer>(scene());
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(4, page->candidates()->count());

    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ(0, page->sourceUnit());
    doubleTapAt(cellOf(page, 1));
    EXPECT_EQ(702, page->sourceUnit());
    doubleTapAt(cellOf(page, 2)); // equal level and breakthrough
    EXPECT_EQ(0, page->targetUnit());
    doubleTapAt(cellOf(page, 3));
    EXPECT_EQ(704, page->targetUnit());
    EXPECT_EQ(2250, page->silverPrice()); // quality 3 to 5 on a base of 1000
    EXPECT_EQ("2250", page->priceLabel()->string());
    EXPECT_EQ("转移8成,8", page->termsLabel()->string());

    // The gold button switches the mode, and the terms then name the 50 gold of column "e" in
    // place of the share carried over.
    page->function_menuitem(ForgingJiChengLayer::kGoldTag);
    EXPECT_EQ("花费50元宝", page->termsLabel()->string());
    tap(buttonWithText("转移"));
    auto* confirm = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, confirm);
    EXPECT_EQ(ForgingJiChengLayer::kGoldTipKind, confirm->tipKind());
    // Held because the yes closes the dialog, while the test presses the same object once more
    // afterwards.
    engine::Retained<XYesNoTipDialog> asked(confirm);
    tap(confirm->yesButton());
    // The yes again once the loading box has given up: the transfer still waits for its answer.
    testsupport::outlastLoadingBox(driver, scene());
    asked->yesClicked(nullptr);
    const auto requests = sent(90, 2);
    // The loading box no longer blocks input by now, so it is the page's own wait for the answer
    // that stops a second transfer from being paid for.
    ASSERT_EQ(1u, requests.size());
    const auto request = decoded<game::GForge::Msg_90_2>(requests[0]);
    EXPECT_EQ(702, request.originequipid());
    EXPECT_EQ(704, request.targetequipid());
    EXPECT_TRUE(request.useyuanbao());

    game::GForge::Msg_90_2_ answer;
    answer.set_result(1);
    reply(90, 2, answer);
    // The reply clears the chosen pieces but leaves gold mode on for the next transfer.
    EXPECT_EQ(0, page->sourceUnit());
    EXPECT_TRUE(page->goldMode());
}

TEST_F(ForgingTest, AdvancementListsAdvanceablePiecesAndAsksForTenStones) {
    connect();
    // Nine stones lie between the 3 of the design row and the ten the page asks for, so the
    // refusal shows which of the two numbers decides.
    setBag(20, 48, {piece(0, kGreatSword, 801, 0), piece(1, kPlainSword, 802, 0), goods(2, kAdvanceStone, 901, 9)});
    setWorn({});
    auto* page = openForging<ForgingShengPinLayer>(1350);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, page->candidates()->count());
    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ(kAdvanceStone, page->stoneId());
    EXPECT_EQ("900", page->costLabel()->string());
    tap(buttonWithText("进阶"));
    EXPECT_EQ(std::vector<std::string>{"石头不足"}, quickTips()); // 9 stones, though the row asks for 3
    EXPECT_TRUE(sent(90, 9).empty());

    push(goods(2, kAdvanceStone, 901, 10));
    // The test also sets the count in the store's record itself, so that the page finds ten stones
    // at the next press.
    bagAt(2)->num = 10;
    // Three presses must lead to one request, since the page waits for the answer after the first.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("进阶")); });
    const auto requests = sent(90, 9);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(801, decoded<game::GForge::Msg_90_9>(requests[0]).equipid());

    game::GForge::Msg_90_9_ answer;
    answer.set_result(1);
    // The label was filled when the piece was chosen and still says 9 although the bag now holds
    // ten, which is why "9/3" is expected here.
    auto* stone = dynamic_cast<DragDropSprite*>(page->childByTag(ForgingShengPinLayer::kStoneSpriteTag));
    ASSERT_NE(nullptr, stone);
    ASSERT_NE(nullptr, stone->countLabel());
    EXPECT_EQ("9/3", stone->countLabel()->string()); // the row's count, though ten are asked for
    reply(90, 9, answer);
    EXPECT_EQ(-1, page->selectedIndex());
    EXPECT_EQ("0", page->costLabel()->string());
    // The stone sprite is the empty placeholder again.
    stone = dynamic_cast<DragDropSprite*>(page->childByTag(ForgingShengPinLayer::kStoneSpriteTag));
    ASSERT_NE(nullptr, stone);
    ASSERT_NE(nullptr, stone->countLabel());
    EXPECT_EQ("0/0", stone->countLabel()->string());
}

TEST_F(ForgingTest, StrengtheningReplyPlaysTheOutcomeOfTheProgress) {
    connect();
    // Twenty stones cover the 5 needed, so that no gold offer comes between the press and the
    // request.
    setBag(20, 48, {piece(0, kBlade, 501, 7, 20), goods(1, kStone, 601, 20)});
    setWorn({});
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    doubleTapAt(cellOf(page, 0));
    ASSERT_EQ(501, page->selectedUnit());
    ASSERT_EQ(7, page->stars()->getNowlevel());

    // Each push is what the server sends before its reply; the words rise over the slot.
    struct Case { int level, progress; const char* words; } cases[] = {
        {7, 20, "进度不变"}, {7, 40, "进度提升"}, {7, 0, "进度下降"}, {8, 0, "强化成功"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("强化")); });
        // The pointer difference is the index of the case. After case i there are i + 1 requests
        // in all, so the result is 1 when the three presses sent a single one.
        ASSERT_EQ(1u, sent(90, 1).size() - (&c - cases));
        push(piece(0, kBlade, 501, c.level, c.progress));
        reply(90, 1, game::GForge::Msg_90_1());
        engine::SystemFontLabel* words = byText(c.words, page);
        ASSERT_NE(nullptr, words);
        EXPECT_EQ(255, words->opacity());
        EXPECT_EQ(c.level, page->stars()->getNowlevel());
        EXPECT_EQ(c.progress, page->shownProgress());
    }
    // A level gained plays the frames of the success sheet.
    driver.step();
    bool successSheet = false;
    // The animation is a direct child of the page, found by the frame it shows; the tick before
    // this lets it begin.
    for (engine::Node* child : page->children())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            successSheet = successSheet || sprite->shownFrame() == engine::FrameAtlas::shared().frameNamed("forge_s_0.png");
    EXPECT_TRUE(successSheet);

    // A refusal plays nothing: the words of the last outcome are gone, none come, and the page
    // shows the record as it is.
    driver.advance(5.f);
    ASSERT_EQ(nullptr, byText("强化成功", page));
    tap(buttonWithText("强化"));
    push(piece(0, kBlade, 501, 9, 0));
    // The push raises the level from 8 to 9, yet no words appear, so the state of the reply
    // decides whether an outcome is played while the stars follow the record.
    reply(90, 1, game::GForge::Msg_90_1(), Replies::kRefusedState);
    for (const Case& c : cases)
        EXPECT_EQ(nullptr, byText(c.words, page)) << c.words;
    EXPECT_EQ(9, page->stars()->getNowlevel());
}

TEST_F(ForgingTest, ReachingTheCapSaysWhatComesNextByQualityAndLevel) {
    connect();
    // Each piece starts one level below its cap, 9 for a cap of 10 and 14 for the cap of 15, so
    // that a single strengthening reaches it.
    setBag(20, 48, {piece(0, kLowBlade, 511, 9), piece(1, kLowBlade, 512, 14, 0, 1), piece(2, kHighSword, 513, 9),
                    piece(3, kBlade, 514, 9), goods(4, kStone, 601, 20)});
    setWorn({});
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    // At 10 without a breakthrough the tip depends on the piece: quality 5 gives "紫十满", quality 4
    // at equipment level 50 "需突破" and quality 3 at 45 "已满级". A piece of quality 5 at 15 after one
    // breakthrough also gets "已满级".
    struct Case { std::int64_t unit; int sysId, level, breakthrough; const char* tip; } cases[] = {
        {511, kLowBlade, 10, 0, "紫十满"}, {512, kLowBlade, 15, 1, "已满级"},
        {513, kHighSword, 10, 0, "需突破"}, {514, kBlade, 10, 0, "已满级"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // Pieces that reached their cap leave the list, so the cell has to be looked up afresh in
        // every round.
        doubleTapAt(cellOf(page, cellOfUnit(page, c.unit)));
        ASSERT_EQ(c.unit, page->selectedUnit());
        tap(buttonWithText("强化"));
        // The units run from 511 in grid order, so the unit minus 511 is the grid the piece lies
        // in.
        push(piece(int(c.unit - 511), c.sysId, c.unit, c.level, 0, c.breakthrough));
        reply(90, 1, game::GForge::Msg_90_1());
        ASSERT_EQ(ForgingQiangHuaLayer::kCapped, page->selectedIndex());
        const std::size_t requests = sent(90, 1).size();
        tap(buttonWithText("强化"));
        EXPECT_EQ(requests, sent(90, 1).size());
        ASSERT_FALSE(quickTips().empty());
        // Earlier rounds leave their tips in the list, so the newest one is compared.
        EXPECT_EQ(c.tip, quickTips().back());
    }
}

TEST_F(ForgingTest, GuideStepsFollowTheSelectionAndThePress) {
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    // Sets up the surroundings for the guide: a tutorial layer known to the scene manager, a map
    // layer type and the city as the map.
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    connect();
    setBag(20, 48, {piece(0, kBlade, 501, 7, 20), goods(1, kStone, 601, 20), piece(2, kGreatSword, 801, 0)});
    setWorn({});

    store()->isTutorial = true;
    store()->TutorialButtonId = ForgingQiangHuaLayer::kGuideStep;
    store()->isInFullScreenLayer = false;
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    // Opening the page uses up the pending button id, and the page goes on with a count of its
    // own: 1 when open, 2 once a piece is chosen, 3 after the press. The guide does not hold back
    // the press, which sends its request as usual.
    EXPECT_EQ(0, store()->TutorialButtonId);
    EXPECT_EQ(1, page->guideStep());
    doubleTapAt(cellOf(page, cellOfUnit(page, 501)));
    EXPECT_EQ(2, page->guideStep());
    tap(buttonWithText("强化"));
    EXPECT_EQ(3, page->guideStep());
    EXPECT_EQ(1u, sent(90, 1).size());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();

    // Advancement finishes its step only while no full-screen window holds the guide.
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        // Set again in each round, because opening a page can change the button id and the flags
        // it reads.
        store()->isTutorial = true;
        store()->TutorialButtonId = ForgingShengPinLayer::kGuideStep;
        store()->isInFullScreenLayer = held;
        ASSERT_NE(nullptr, openForging<ForgingShengPinLayer>(1350));
        EXPECT_EQ(held ? ForgingShengPinLayer::kGuideStep : 0, store()->TutorialButtonId);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
    // The map manager is shared by the whole process, so the kind is put back for the tests that
    // run later.
    MapManager::sharedMapManager()->kind = kMapLayerUnknown;
}

TEST_F(ForgingTest, TransferOfABrokenThroughTenShowsItsOwnTerms) {
    connect();
    // Level 10 with one breakthrough is the case for which transferTerms reports broken terms; the
    // page shows them in a text of their own, and choosing the source is enough to bring it up.
    setBag(20, 48, {piece(0, kBlade, 701, 10, 0, 1), piece(1, kLowBlade, 704, 5)});
    setWorn({});
    designRow("界面ID大全", {{"a", "77"}, {"c", "3"}, {"d", "13103"}});
    UILinkHelper::shared()->gotoTheLayer(77);
    driver.step();
    auto* page = testsupport::firstNodeOfType<ForgingJiChengLayer>(scene());
    ASSERT_NE(nullptr, page);
    doubleTapAt(cellOf(page, cellOfUnit(page, 701)));
    ASSERT_EQ(701, page->sourceUnit());
    engine::SystemFontLabel* terms = byText("满级转移", page);
    ASSERT_NE(nullptr, terms);
    EXPECT_TRUE(terms->isVisible());
}

TEST_F(ForgingTest, GoldTransferAsksAgainAfterAReply) {
    connect();
    clearUserChoice(ForgingJiChengLayer::kGoldTipKind);
    setBag(20, 48, {piece(0, kBlade, 702, 8), piece(1, kLowBlade, 704, 5)});
    setWorn({});
    designRow("界面ID大全", {{"a", "77"}, {"c", "3"}, {"d", "13103"}});
    UILinkHelper::shared()->gotoTheLayer(77);
    driver.step();
    auto* page = testsupport::firstNodeOfType<ForgingJiChengLayer>(scene());
    ASSERT_NE(nullptr, page);
    // Gold mode is switched on once, before anything is chosen, and has to last through both
    // rounds.
    page->function_menuitem(ForgingJiChengLayer::kGoldTag);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Both pieces are chosen again in each round because the reply clears the choice. Nothing
        // is pushed, so the records and the list stay as they were.
        doubleTapAt(cellOf(page, cellOfUnit(page, 702)));
        doubleTapAt(cellOf(page, cellOfUnit(page, 704)));
        tap(buttonWithText("转移"));
        auto* confirm = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
        ASSERT_NE(nullptr, confirm);
        EXPECT_EQ(ForgingJiChengLayer::kGoldTipKind, confirm->tipKind());
        // A plain yes does not store the choice to stay silent, so the second round must ask
        // again.
        tap(confirm->yesButton());
        ASSERT_EQ(std::size_t(round), sent(90, 2).size());
        game::GForge::Msg_90_2_ answer;
        answer.set_result(0);
        reply(90, 2, answer);
        EXPECT_TRUE(page->goldMode());
    }
}

TEST_F(ForgingTest, ATidyBetweenSelectingAndPressingFindsTheSelectionAgain) {
    connect();
    // The second blade tells a selection kept by unit from one kept by position: after the tidy
    // 502 comes before 501 in the bag, so a remembered position would pick the wrong piece.
    setBag(20, 48, {piece(0, kBlade, 501, 7, 20), goods(1, kStone, 601, 20), piece(2, kBlade, 502, 3)});
    setWorn({});
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    doubleTapAt(cellOf(page, cellOfUnit(page, 501)));
    ASSERT_EQ(501, page->selectedUnit());

    // The tidy as the server sends it: every record is replaced and the piece moves. The bag
    // window answers it by refilling the store from the reply; with the forging window in front
    // the store is refilled the same way here.
    game::GBag::Msg_80_5_ tidied;
    *tidied.add_bagdata() = goods(0, kStone, 601, 20);
    *tidied.add_bagdata() = piece(1, kBlade, 502, 3);
    *tidied.add_bagdata() = piece(2, kBlade, 501, 7, 20);
    reply(80, 5, tidied);
    recordlists::refill<BagObject>(store()->bagDataArray, tidied.bagdata());
    tap(buttonWithText("强化"));
    ASSERT_EQ(1u, strengthenings().size());
    EXPECT_EQ(501, strengthenings()[0].equipid());
    // Ends the wait for the answer. Without it, the missing request further down could be due to
    // the wait and not to the lost selection.
    reply(90, 1, game::GForge::Msg_90_1());

    // A tidy without the piece (sold elsewhere) clears the selection; nothing is sent for it.
    tidied.clear_bagdata();
    *tidied.add_bagdata() = goods(0, kStone, 601, 20);
    reply(80, 5, tidied);
    recordlists::refill<BagObject>(store()->bagDataArray, tidied.bagdata());
    tap(buttonWithText("强化"));
    EXPECT_EQ(1u, strengthenings().size());
    EXPECT_EQ(0, page->selectedUnit());
    EXPECT_EQ(ForgingQiangHuaLayer::kNothing, page->selectedIndex());
}

// Renders the strengthening page at 1280 x 960 with the software rasteriser: a piece of +7 chosen,
// 3 of its 5 stones owned and the chance bar at 60 of 100, compared with the committed reference
// tests/fixtures/render/forging_strengthening.png (checked by eye). GAME_UPDATE_GOLDEN=1 writes it again.
class ForgingGoldenTest : public ForgingTest {
protected:
    // A frame of one colour in place of the plain one of the fixture.
    void paint(const std::string& name, int width, int height, engine::Color4 colour) {
        engine::Image picture(width, height);
        picture.fill(colour);
        engine::Texture* texture =
            engine::TextureLibrary::shared().loadTexture(assets.write("golden/" + name, picture.encodePng()));
        // The fixture has already registered a plain frame under this name, so it is taken out
        // before the coloured one is added.
        engine::FrameAtlas::shared().removeFrameNamed(name);
        engine::FrameAtlas::shared().addFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(width), float(height))), name);
    }

    // Built from the assets of the base fixture, which exist by then because base classes are
    // constructed before members.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(ForgingGoldenTest, StrengtheningAPlusSevenWithThreeOfFiveStones) {
    // Everything that is painted or written comes before the window opens, so that the page is
    // built from these pictures. The colours differ widely to keep the parts apart in the
    // reference.
    const engine::Color4 wood(70, 50, 35, 255);
    paint("com_layer_bg.png", 1000, 620, engine::Color4(40, 32, 28, 255));
    paint("com_left_bg.png", 470, 560, engine::Color4(60, 45, 35, 255));
    paint("lianlu.png", 200, 220, engine::Color4(120, 60, 30, 255));
    paint("com_bg_zhuangbei.png", 100, 100, wood);
    paint("btn_circle_n.png", 30, 30, engine::Color4(90, 90, 90, 255));
    paint("btn_circle_s.png", 20, 20, engine::Color4(240, 200, 60, 255));
    paint("pro_280_bg.png", 280, 24, engine::Color4(30, 30, 30, 255));
    paint("pro_280_yel.png", 280, 24, engine::Color4(230, 190, 40, 255));
    paint("icon_yinliang.png", 30, 30, engine::Color4(200, 200, 210, 255));
    paint("qianghua_star_0_n.png", 24, 24, engine::Color4(80, 80, 80, 255));
    paint("qianghua_star_0_s.png", 24, 24, engine::Color4(250, 220, 60, 255));
    paint("item_selected.png", 96, 96, engine::Color4(250, 240, 90, 120));
    paint("com_title_bg_short.png", 300, 40, engine::Color4(90, 60, 40, 255));
    picture("ui/com/btn_n.png", 90, 44, engine::Color4(150, 90, 40, 255));
    picture("ui/com/btn_s.png", 90, 44, engine::Color4(190, 120, 50, 255));
    texts({{"ForQiangHua_2", "成功率"}, {"ForQiangHua_3", "普通"}, {"ForQiangHua_4", "完美"}, {"ForHeCheng_1", "花费"},
           {"ForXiLian_1", "洗炼"}, {"LeftTab_22", "进阶"},
           {"ForQiangHua_1", "进度%d"}, {"ForQiangHua_5", "强化"}, {"ForJiCheng_4", "转移"}});
    picture("ui/com/box_bg.png", 96, 96, wood);
    picture("ui/pack/box_bg.png", 96, 96, wood);
    picture("ui/pack/box_bg_lock.png", 96, 96, engine::Color4(40, 40, 40, 255));
    picture("ui/item/2.png", 80, 80, engine::Color4(70, 140, 220, 255));
    picture("ui/item/7.png", 80, 80, engine::Color4(90, 200, 90, 255));
    // The digits from '.': glyph g has g + 1 bars, so that counts can be read off the picture.
    engine::Image digits(240, 26);
    // Twelve glyphs of 20 pixels fill the width of 240. Bars stop at 9, so '6' to '9' look alike,
    // while the counts needed here stay distinct: '3' is glyph 5 with 6 bars and '5' is glyph 7
    // with 8 bars.
    for (int glyph = 0; glyph < 12; ++glyph)
        for (int bar = 0; bar <= glyph && bar < 9; ++bar)
            for (int y = 3; y < 23; ++y)
                digits.setPixel(20 * glyph + 1 + bar * 2, y, engine::Color4(255, 255, 255, 255));
    assets.write("fonts/number.png", digits.encodePng());
    connect();
    setBag(20, 48, {piece(0, kBlade, 501, 7, 40), goods(1, kStone, 601, 3)});
    setWorn({});
    auto* page = openForging<ForgingQiangHuaLayer>(1310);
    ASSERT_NE(nullptr, page);
    doubleTapAt(cellOf(page, 0));
    // These checks come before the comparison so that wrong data is reported as such and not as a
    // difference between pictures. Progress 40 finds "40_0_60", hence 60 of 100.
    ASSERT_EQ(3, page->stonesOwned());
    ASSERT_EQ(5, page->stonesNeeded());
    ASSERT_EQ("60/100", page->barLabel()->string());
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "forging_strengthening.png");
}

} // namespace
