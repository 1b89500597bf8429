/*
 * Exercises the folding function menu in the corner of the main interface, the pointer of the
 * guide that follows it, and the filter that holds functions back until the guide reaches them.
 * The zoom rows must be in the design table before makeHud builds the menu from them. Opening
 * unfolds rows A and B, folds C and D and slides the chat away, and it takes half a second, so the
 * tests advance the driver before they look at final positions. Pointer calls are read from the
 * fixture's list of steps, and mapKind tells whether the player is in the city.
 */
#include "data/ConfigDataHelper.h"
#include "engine/ui/ToggleMenuItem.h"
#include "tests/main/MainUIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;
using Ids = std::vector<int>;

// Half a unit of tolerance absorbs the float rounding of the moves.
bool near(const engine::Point& a, const engine::Point& b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
}

class MainUIZoomTest : public MainUITest {
protected:
    MainUIZoomTest() {
        // Zoom rows: 1 (C) 1100 1200 1300, 2 (D) 1500 1600, 3 (A) 1700 1800, 5 (B) 2000 1400.
        const std::string zoom = std::string(MainUIBtnData::kZoomMenuTable);
        // Column a is the zoom row, c the number of functions and d onwards their ids in order.
        // Row 2 holds 1500 and 4950.
        designRow(zoom, {{"a", "1"}, {"c", "3"}, {"d", "1100"}, {"e", "1200"}, {"f", "1300"}});
        designRow(zoom, {{"a", "2"}, {"c", "2"}, {"d", "1500"}, {"e", "4950"}});
        designRow(zoom, {{"a", "3"}, {"c", "2"}, {"d", "1700"}, {"e", "1800"}});
        designRow(zoom, {{"a", "5"}, {"c", "2"}, {"d", "2000"}, {"e", "1400"}});
    }
    // Keeps the order of the row, so the comparisons check the order too.
    static Ids ids(MainUIZoomButton* zoom, char row) {
        Ids out;
        for (MainUIBaseMenuNodeNew* node : zoom->row(row))
            out.push_back(node->functionId());
        return out;
    }
};

TEST_F(MainUIZoomTest, RowsOpenAndCloseWithAHalfSecondLock) {
    MainUILayer* hud = makeHud();
    MainUIZoomButton* zoom = hud->zoomButton();
    const engine::Point origin = zoom->originPoint();
    EXPECT_TRUE(near(origin, {1220, 60}));
    EXPECT_EQ(ids(zoom, 'A'), (Ids{1700, 1800}));
    EXPECT_EQ(ids(zoom, 'B'), (Ids{2000, 1400}));
    EXPECT_EQ(ids(zoom, 'C'), (Ids{1100, 1200, 1300}));
    EXPECT_EQ(ids(zoom, 'D'), (Ids{1500, 4950}));
    // Closed: row C along the bottom, row D up the side; rows A and B folded at half size.
    const std::vector<engine::Point> rowC{{895, 60}, {1000, 60}, {1105, 60}};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(near(zoom->row('C')[i]->position(), rowC[i])) << i;
    EXPECT_TRUE(near(zoom->row('D')[0]->position(), {1220, 280}));
    EXPECT_TRUE(near(zoom->row('D')[1]->position(), {1220, 175}));
    for (MainUIBaseMenuNodeNew* node : zoom->row('A')) {
        EXPECT_TRUE(near(node->position(), origin));
        EXPECT_FLOAT_EQ(node->scale(), 0.5f);
    }
    // The rows and the interface's button lookup share the same nodes.
    EXPECT_EQ(hud->button(1700), zoom->row('A')[0]);
    EXPECT_EQ(zoom->row('A')[0]->getMenuItem()->parent()->parent(), zoom->row('A')[0]);

    hud->changeMusicGongNengMenu();
    EXPECT_TRUE(zoom->isOpen());
    EXPECT_TRUE(zoom->isMoving());
    EXPECT_EQ(zoom->toggleItem()->selectedIndex(), 1u);
    EXPECT_TRUE(near(hud->getMainUIChatNode()->position(), {0, 50})); // it slides within 0.2 s
    driver.advance(0.3f);
    EXPECT_TRUE(near(hud->getMainUIChatNode()->position(), hud->chatHiddenPosition()));
    EXPECT_TRUE(zoom->isMoving());
    // 0.55 seconds in total, just past the half second during which the menu counts as moving.
    driver.advance(0.25f);
    EXPECT_FALSE(zoom->isMoving());
    EXPECT_TRUE(near(zoom->row('A')[0]->position(), {1000, 60}));
    EXPECT_TRUE(near(zoom->row('A')[1]->position(), {1105, 60}));
    EXPECT_TRUE(near(zoom->row('B')[0]->position(), {1220, 280}));
    EXPECT_FLOAT_EQ(zoom->row('A')[0]->scale(), 1.f);
    for (MainUIBaseMenuNodeNew* node : zoom->row('C')) {
        EXPECT_TRUE(near(node->position(), origin));
        EXPECT_FLOAT_EQ(node->scale(), 0.5f);
    }
    // Opening an open menu changes nothing; closing brings row C back.
    hud->openGongNengMenu(true, false);
    EXPECT_FALSE(zoom->isMoving());
    hud->openGongNengMenu(false, false);
    driver.advance(0.6f);
    EXPECT_FALSE(zoom->isOpen());
    EXPECT_TRUE(near(zoom->row('C')[0]->position(), {895, 60}));
    EXPECT_TRUE(near(hud->getMainUIChatNode()->position(), {0, 50}));

    // A node that moves from row C to row A is the same node, folded at the origin.
    MainUIBaseMenuNodeNew* node1100 = hud->button(1100);
    zoom->updataButtons({1100}, {}, {1200}, {});
    EXPECT_EQ(zoom->row('A')[0], node1100);
    EXPECT_TRUE(near(node1100->position(), origin));
    EXPECT_FLOAT_EQ(node1100->scale(), 0.5f);
}

TEST_F(MainUIZoomTest, WhereAFunctionSitsAndWhereThePointerGoes) {
    MainUILayer* hud = makeHud();
    MainUIZoomButton* zoom = hud->zoomButton();
    // where is 2 for rows A and B, 1 for C and D, and 0 for a function in no row. A point asked
    // for the wrong row falls back to the origin.
    struct Case {
        int id;
        int where;
        engine::Point rowA, rowC, rowD, open;
    };
    const engine::Point o = zoom->originPoint();
    // 1700 is the first of two in row A: 1280 - (2 x 105 + 70) = 1000. The height of 90 lies 30
    // above the button's 60, as 205 lies 30 above 175 in the column.
    const std::vector<Case> cases{
        {1700, 2, {1280 - (2 * 105 + 70), 90}, o, o, {1280 - (2 * 105 + 70), 90}},
        {1400, 2, o, o, o, {1220, 1 * 105 + 100}}, // row B: the column at the right edge
        {2000, 2, o, o, o, {1220, 2 * 105 + 100}},
        {1100, 1, o, {1280 - (3 * 105 + 70), 90}, o, o},
        {101, 1, o, {1280 - (3 * 105 + 70), 90}, o, o}, // 101 counts as 1100
        {4950, 1, o, o, {1220, 1 * 105 + 100}, o},
        {3333, 0, o, o, o, o},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoom->checkItemPosition(c.id), c.where) << c.id;
        EXPECT_TRUE(near(zoom->openStateMenuitemPoint(c.id, 0), c.rowA)) << c.id;
        EXPECT_TRUE(near(zoom->openStateMenuitemPoint(c.id, 3), c.rowC)) << c.id;
        EXPECT_TRUE(near(zoom->openStateMenuitemPoint(c.id, 4), c.rowD)) << c.id;
        // State 1 covers the whole open menu, so it also finds row B, where state 0 gives the
        // origin.
        EXPECT_TRUE(near(zoom->openStateMenuitemPoint(c.id, 1), c.open)) << c.id;
    }

    // With a guide running in the city the pointer follows the menu.
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    global->isTutorial = true;
    struct GuideCase {
        int guide;
        bool open;
        const char* pointer;
    };
    // 1200 is second of three in row C, so x is 1280 - (2 x 105 + 70) = 1000. 3333 sits in no row
    // and gets the menu button instead, while 4241 leads back to the main interface.
    const std::vector<GuideCase> guides{
        {1400, true, "pointToNode 1220,205 3 1"},
        {1200, false, "pointToNode 1000,90 3 1"},
        {1500, false, "pointToNode 1220,310 2 1"},
        {3333, false, "pointToButton 1 1"},
        {4241, false, "backToMainUI"},
    };
    for (const GuideCase& g : guides) {
        global->TutorialButtonId = g.guide;
        // Puts the menu into the opposite state first, because asking for the state it already has
        // changes nothing. The wait lets that move finish, and clearing the steps leaves just the
        // guided call.
        hud->openGongNengMenu(!g.open, false);
        driver.advance(0.6f);
        steps.clear();
        hud->openGongNengMenu(g.open, true);
        EXPECT_EQ(steps.empty() ? std::string() : steps.back(), g.pointer) << g.guide;
        driver.advance(0.6f);
    }
    mapKind = 2;
    steps.clear();
    hud->openGongNengMenu(true, true);
    EXPECT_EQ(steps.back(), "backToMainUI");
}

TEST_F(MainUIZoomTest, TheGuideFilterAndTheNewFunctionFlow) {
    // Guide steps 1 to 30; step 20 introduces 1400 and step 25 introduces 1800.
    const std::string guide = "guide";
    // The value 10 fills the steps that introduce none of the tested functions.
    for (int s = 1; s <= 30; ++s)
        designRow(guide, {{"a", std::to_string(s)}, {"b", s == 20 ? "1400" : s == 25 ? "1800" : "10"}});
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    global->guideId = 10;
    MainUILayer* hud = makeHud();
    EXPECT_TRUE(hud->guideFilterOn());
    EXPECT_EQ(ids(hud->zoomButton(), 'A'), (Ids{1700}));
    EXPECT_EQ(ids(hud->zoomButton(), 'B'), (Ids{2000}));
    // At guide 10 the functions of steps 20 and 25 are filtered out. 1100 belongs to no step and
    // passes.
    EXPECT_EQ(hud->compareBackNewArray({1400, 1100, 1800}), (Ids{1100}));

    // The guide reaches step 20: 1400 opens, and in the city the menu opens to show it.
    global->guideId = 20;
    global->TutorialButtonId = 1400;
    mapKind = 2;
    // The map manager announces it through the hook that the interface installed.
    ASSERT_TRUE(GameHelper::sharedGameHelper()->services().mainUINewFunctionOpen);
    GameHelper::sharedGameHelper()->services().mainUINewFunctionOpen();
    EXPECT_EQ(ids(hud->zoomButton(), 'B'), (Ids{2000, 1400}));
    EXPECT_EQ(hud->buttonData().newlyOpened, (Ids{1400})); // kept until the city
    EXPECT_FALSE(hud->zoomButton()->isOpen());
    mapKind = 1;
    // Back in the city, this call uses up the stored list and opens the menu, so the new function
    // is shown once.
    hud->changeMainUIBtnType(0);
    EXPECT_TRUE(hud->buttonData().newlyOpened.empty());
    EXPECT_TRUE(hud->zoomButton()->isOpen());
    driver.advance(0.6f);

    // Guide ids below 101 open nothing new.
    global->TutorialButtonId = 100;
    hud->newFuctionOpen();
    EXPECT_TRUE(hud->buttonData().newlyOpened.empty());

    // The console's switch opens everything once.
    hud->testOpenAllFunction();
    EXPECT_FALSE(hud->guideFilterOn());
    EXPECT_EQ(global->guideId, 100);
    EXPECT_EQ(hud->buttonData().topRow, MainUIBtnData::kAllTopRow);
    EXPECT_EQ(hud->compareBackNewArray({1400, 1100, 1800}), (Ids{1400, 1100, 1800}));
    // Shortened as a marker: a second call that did its work again would restore the full row.
    hud->buttonData().topRow = {3100};
    hud->testOpenAllFunction();
    EXPECT_EQ(hud->buttonData().topRow, (Ids{3100}));
}

} // namespace
