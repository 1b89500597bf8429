// The activity list pages (tab windows 4210 to 4240), the activeness pages (left tabs 46, 47) and
// the achievement page, on design tables read by the real loader.

#include "activities/AchievementLayer.h"
#include "activities/ActiveMainLayer.h"
#include "activities/ActiveMainObject.h"
#include "activities/ActiveTodayLayer.h"
#include "engine/scene/Layer.h"
#include "records/ActivityStatusObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/activities/ActivitiesFixture.h"
#include "ui/FunctionLayer.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

// One activity as the tests write it. The defaults let a row that needs no status text, script or
// status stop after its description.
struct Row {
    int kind;
    int id;
    int level;
    const char* desc;
    const char* statusText = "";
    int isLua = 0;
    const char* function = "";
    int showsStatus = 0;
};

// Builds the design table from the rows. Cells are matched to columns by position, so the order in
// the loop and the column list must change together: kind goes into both a and b, id into c, level
// into e, desc into f, and so on up to showsStatus in l.
Table activityTable(const std::vector<Row>& rows) {
    std::vector<std::vector<Cell>> cells;
    for (const Row& r : rows)
        cells.push_back({r.kind, r.kind, r.id, r.level, r.desc, r.statusText, r.isLua, r.function, r.showsStatus});
    return designTable(ActiveMainLayer::kTable,
                       {{'a', I}, {'b', I}, {'c', I}, {'e', I}, {'f', T}, {'g', T}, {'j', I}, {'k', T}, {'l', I}},
                       cells);
}

class ActivityListTest : public ActivitiesTest {
protected:
    ActivityListTest() {
        // The texts that the checks compare with. ActMain_6 takes the required level, so a row of
        // level 50 reads 50级开启.
        texts({{"ActMain_1", "加入帮会才能参加"},
               {"ActMain_2", "加入帮会"},
               {"ActMain_3", "未开启"},
               {"ActMain_4", "进行中"},
               {"ActMain_5", "已结束"},
               {"ActMain_6", "%d级开启"},
               {"AssistantAct_2", "前往"},
               {"ActTime_1", "次数"},
               {"ActTime_2", "活跃度"},
               {"ActTime_3", "可领取"},
               {"Diamond_7", "领取"}});
    }
    // Adds one status record per pair of activity id and status. Records are appended to the
    // store, so a second call would add to the first instead of replacing it.
    static void statuses(const std::vector<std::pair<int, int>>& list) {
        for (const auto& [type, status] : list) {
            auto* record = new ActivityStatusObject();
            record->type = type;
            record->status = status;
            store()->updateActivityList->addObject(record);
        }
    }
    ActiveMainLayer* openList(int functionId) {
        // An earlier list is closed and a frame is run before the next one opens, so a test can
        // open several in turn. Pointers to a page from an earlier call should not be used
        // afterwards.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        return open<ActiveMainLayer>(functionId);
    }
    // The ids in the order in which the page holds its rows, which is also the order of its cells.
    static std::vector<int> ids(const ActiveMainLayer* page) {
        std::vector<int> shown;
        for (const auto& row : page->rows())
            shown.push_back(row->id);
        return shown;
    }
};

// Open rows first in table order, locked rows after; the status table of kind 1 rows.
TEST_F(ActivityListTest, OrderAndStatusOfGuildActivities) {
    // The fixture's role has level 40, so the row of level 50 is locked although it stands first
    // in the table. The last row is of kind 2 and must not appear in a list of kind 1.
    loadTables({activityTable({
        {1, 7601, 50, "Locked first", "", 0, "", 1},
        {1, 7602, 10, "No status entry", "", 0, "", 1},
        {1, 7603, 10, "Status 0", "", 0, "", 1},
        {1, 7604, 10, "Status 1", "报名中", 0, "", 1},
        {1, 7605, 10, "Status 2", "", 0, "", 1},
        {1, 7606, 10, "Status 3", "", 0, "", 1},
        {1, 7607, 10, "Status 4", "", 0, "", 1},
        {1, 7608, 10, "Status 9", "", 0, "", 1},
        {1, 7609, 10, "Without status", "", 0, "", 0},
        {2, 7700, 10, "Other kind", "", 0, "", 1},
    })});
    // 7602 is left out to test a missing record. 7609 does get a running status, but its row has
    // showsStatus 0, so that status must have no effect on its cell.
    statuses({{7603, 0}, {7604, 1}, {7605, 2}, {7606, 3}, {7607, 4}, {7608, 9}, {7609, 2}});
    // A guild id other than 0 makes window 4220 show the list; with 0 it shows the invitation.
    screenkit::role()->gangId = 5;
    ActiveMainLayer* page = openList(4220);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, page->listKind());
    // 7601 moves from first to last, and the open rows keep their table order.
    EXPECT_EQ((std::vector<int>{7602, 7603, 7604, 7605, 7606, 7607, 7608, 7609, 7601}), ids(page));

    struct Expect {
        const char* status;
        bool button;
        bool enabled;
        bool glow;
    };
    // Expected cells in display order, 7602 to 7609 and then 7601. A missing record counts like
    // status 0, status 1 takes the row's own text, 2 and 4 are running, 3 has ended, and 9 shows
    // neither text nor button. The row without status has just an enabled button, the locked one
    // just its level.
    const Expect expected[] = {
        {"未开启", true, false, false}, {"未开启", true, false, false}, {"报名中", true, false, false},
        {"进行中", true, true, true},   {"已结束", true, false, false}, {"进行中", true, true, true},
        {"", false, false, false},      {"", true, true, false},        {"50级开启", false, false, false}};
    // The glow of statuses 2 and 4: the looping light on the icon, at z 5.
    auto glowsOf = [](engine::Node* cell) {
        std::vector<int> found;
        // The light has no tag, so it is recognised by its scale, its place and a running action.
        // A change to any of these in the page has to be made here too.
        for (engine::Node* child : cell->children())
            if (child->scale() == 1.5f && child->position() == engine::Point(62.f, 65.f) &&
                child->runningActionCount() > 0)
                found.push_back(child->zOrder());
        return found;
    };
    engine::TableView* table = page->list()->getTableView();
    for (unsigned i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The cell is requested from the page itself, because the table view need not hold a cell
        // for each of the nine rows at once.
        engine::TableCell* cell = page->tableCellAtIndex(table, i);
        ASSERT_NE(nullptr, cell);
        const int id = page->rows()[i]->id;
        EXPECT_NE(std::string::npos, textBelow(cell).find(page->rows()[i]->desc));
        // An empty expectation is not looked up; for those rows the glow and the button are what
        // is checked.
        if (*expected[i].status) {
            EXPECT_NE(nullptr, byText(expected[i].status, cell));
        }
        // Comparing lists checks the number of lights as well as their z order: exactly one at 5,
        // or none.
        EXPECT_EQ(expected[i].glow ? std::vector<int>{5} : std::vector<int>{}, glowsOf(cell));
        // A go button carries the id of its row as its tag. No such item gives null, which the
        // next check compares with the expected presence.
        engine::MenuItem* go = itemWithTag(id, cell);
        ASSERT_EQ(expected[i].button, go != nullptr);
        if (go) {
            EXPECT_EQ(expected[i].enabled, go->isEnabled());
        }
    }
}

// Kinds 0 and 3 show the times left as a badge and an enabled button; kind 5 is the guild invitation.
TEST_F(ActivityListTest, TimesLeftAndGuildInvitation) {
    loadTables({activityTable({{0, 7100, 10, "Escort"}, {0, 7200, 10, "Tower"}, {3, 7300, 10, "Heads"}})});
    // The escort row takes its badge from deliveryCount and the heads row from headdailyCount. The
    // tower row is given no count here.
    store()->roleOneDayObject->deliveryCount = 2;
    store()->roleOneDayObject->headdailyCount = 4;
    ActiveMainLayer* page = openList(4210);
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, byText("2", cellOf(page->list(), 0)));
    // A row with nothing left shows no badge at all, not a 0.
    EXPECT_EQ(nullptr, byText("0", cellOf(page->list(), 1)));
    for (unsigned i = 0; i < 2; ++i) {
        engine::MenuItem* go = itemWithTag(page->rows()[i]->id, cellOf(page->list(), i));
        ASSERT_NE(nullptr, go);
        EXPECT_TRUE(go->isEnabled());
    }
    // Window 4240 lists kind 3, so its first row is the heads row with its count of 4.
    page = openList(4240);
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, byText("4", cellOf(page->list(), 0)));

    // Without a guild 4220 is the invitation: its button from level 31 on.
    screenkit::role()->gangId = 0;
    // Both sides of the limit: at 30 the page shows the text without the button, at 31 it shows
    // both.
    for (int level : {30, 31}) {
        SCOPED_TRACE(level);
        screenkit::role()->level = level;
        page = openList(4220);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(ActiveMainLayer::kGuildKind, page->listKind());
        EXPECT_NE(nullptr, byText("加入帮会才能参加", page));
        EXPECT_EQ(level == 31, buttonWithText("加入帮会", page) != nullptr);
    }
    // After the loop, page is the one opened at level 31, the pass in which the button exists.
    tap(buttonWithText("加入帮会", page));
    driver.step();
    engine::Node* frame = SceneManager::sharedSceneManager()->getFullScreenLayer();
    ASSERT_NE(nullptr, frame);
    // Some full-screen layer is open after the tap, and it no longer contains an activity list.
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<ActiveMainLayer>(frame));
}

// Go buttons: a plain script name is called, a standard-library or dotted name is not, ids from
// 7000 open their window, ids below do nothing.
TEST_F(ActivityListTest, GoButtons) {
    // All rows are open at level 40. Four are of kind 2 and appear under 4230; 7000 is of kind 3
    // and appears under 4240.
    loadTables({activityTable({{2, 7002, 10, "Dofile", "", 1, "dofile", 0},
                               {2, 7003, 10, "Dotted", "", 1, "a.b", 0},
                               {2, 6999, 10, "Nothing", "", 0, "", 0},
                               {2, 7001, 10, "Script", "", 1, "openGuildBossLayer", 0},
                               {3, 7000, 10, "Window", "", 0, "", 0}})});
    // What a tap on the row of that id must do. A null text means that the log is not checked;
    // closes tells whether the list must be gone afterwards.
    struct Case {
        int id;
        const char* logged;
        bool closes;
    };
    const Case cases[] = {
        {7002, "ActiveMainLayer: script function 'dofile' from the design data is not called", false},
        {7003, "ActiveMainLayer: script function 'a.b' from the design data is not called", false},
        {6999, nullptr, false},
        {7001, "'openGuildBossLayer'", true},
        {7000, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The list is opened anew for each case, since a case that closes it would leave nothing
        // to tap for the next.
        ActiveMainLayer* page = openList(c.id == 7000 ? 4240 : 4230);
        ASSERT_NE(nullptr, page);
        unsigned index = 0;
        // The cell is found by id, not by place in the table above, because the page decides the
        // order of its rows.
        while (index < page->rows().size() && page->rows()[index]->id != c.id)
            ++index;
        tap(itemWithTag(c.id, cellOf(page->list(), index)));
        driver.step();
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        // A refused script name and an id below 7000 must leave the list where it is; a called
        // script or an opened window must take it away.
        EXPECT_EQ(c.closes, testsupport::firstNodeOfType<ActiveMainLayer>(scene()) == nullptr);
    }
}

// Running guild (kind 1) and event (kind 2) activities light their tabs in the function bar.
TEST_F(ActivityListTest, LightsOfRunningActivities) {
    loadTables({activityTable({{1, 7601, 10, "Guild", "", 0, "", 1}, {2, 7701, 10, "Event", "", 0, "", 1}})});
    // Status 2 is a running one. The records serve both passes of the loop, which differ only in
    // the guild id.
    statuses({{7601, 2}, {7701, 2}});
    for (bool guild : {false, true}) {
        SCOPED_TRACE(guild);
        screenkit::role()->gangId = guild ? 9 : 0;
        FunctionLayer* bar =
            FunctionLayer::createWithArray({4210, 4220, 4230, 4240}, 4210, 0, FunctionLayer::tFunctionLayerType_MainUI);
        ASSERT_NE(nullptr, bar);
        // The bar must be in the scene before the page opens, as it is the page's findings that
        // light the bar's tabs.
        scene()->addChild(bar, 20);
        ActiveMainLayer* page = openList(4210);
        ASSERT_NE(nullptr, page);
        // Both flags are set although 4210 lists another kind, so the page examines the other
        // kinds' rows as well. The guild flag does not depend on membership.
        EXPECT_TRUE(page->kindOneRunning());
        EXPECT_TRUE(page->kindTwoRunning());
        // The lights are looked at after 0.4 seconds of frames, not at once.
        driver.advance(0.4f);
        // A light is a visible child of the bar at z 3, exactly at the place of the tab's item.
        auto lit = [bar](int id) {
            for (engine::Node* child : bar->children())
                if (child->zOrder() == 3 && child->isVisible() && child->position() == bar->pointToMenuitem(id))
                    return true;
            return false;
        };
        EXPECT_TRUE(lit(4230));
        // Without a guild the tab 4220 stays dark, even though kindOneRunning is true in that
        // pass.
        EXPECT_EQ(guild, lit(4220));
        // The next pass builds its own bar, so this one must not remain in the scene.
        bar->removeFromParent();
    }
}

// The activity menu is the function bar of the four lists. A go button opens its window above
// everything, the bar gone (it lies above the full-screen frames and would hide the window); the
// events button of the bar shows the events page, whose world boss row asks for the event once.
TEST_F(ActivityListTest, GoButtonsOfTheActivityMenuLeaveNoBarOverWhatTheyOpen) {
    loadTables({activityTable({{0, 7000, 10, "Window"}, {2, 8200, 10, "Boss"}})});
    // Window 7000 is a plain layer with the tag 7171, by which the test can tell that it was
    // opened.
    WindowRegistry::shared().registerWindow(7000, []() -> engine::Node* {
        engine::Layer* window = engine::Layer::create();
        window->setTag(7171);
        return window;
    });
    // The boss row sends a request, so the connection has to exist before its button is tapped.
    connect();
    SceneManager* manager = SceneManager::sharedSceneManager();
    // Opens the menu with 4210 selected. The bar is added through the scene manager under its own
    // tag, so that the manager can find and remove it. A null bar is returned as it is, for the
    // caller's check to report.
    auto openMenu = [&]() -> FunctionLayer* {
        FunctionLayer* bar =
            FunctionLayer::createWithArray({4210, 4220, 4230, 4240}, 4210, 0, FunctionLayer::tFunctionLayerType_MainUI);
        if (bar)
            manager->addGameSceneLayer(bar, SceneManager::kFuncLayerTag);
        driver.step();
        return bar;
    };

    ASSERT_NE(nullptr, openMenu());
    ActiveMainLayer* daily = testsupport::firstNodeOfType<ActiveMainLayer>(scene());
    ASSERT_NE(nullptr, daily);
    // The selected tab 4210 brings up the list of kind 0.
    EXPECT_EQ(0, daily->listKind());
    tap(itemWithTag(7000, cellOf(daily->list(), 0)));
    driver.step();
    // Three things must hold together: the bar is gone, the window is in the scene, and the
    // manager has a full-screen layer.
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<FunctionLayer>(scene()));
    EXPECT_NE(nullptr, byTag(7171));
    EXPECT_NE(nullptr, manager->getFullScreenLayer());
    // The window is closed so that the second half starts with a new bar and no frame left over.
    manager->closeFullScreenLayer();
    driver.step();

    FunctionLayer* bar = openMenu();
    ASSERT_NE(nullptr, bar);
    // The items of the bar are tagged with their window ids; 4230 is the events page of kind 2.
    tap(itemWithTag(4230, bar));
    driver.step();
    ActiveMainLayer* events = testsupport::firstNodeOfType<ActiveMainLayer>(scene());
    ASSERT_NE(nullptr, events);
    EXPECT_EQ(2, events->listKind());
    tap(itemWithTag(8200, cellOf(events->list(), 0)));
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<FunctionLayer>(scene()));
    // Exactly one request 290/0 goes out, and the bar is gone here too.
    EXPECT_EQ(1u, sent(290, 0).size());
}

// Builds the given number of activeness entries: column a counts from 1, c runs through 1 to 4 and
// starts again, and d is 5 throughout. The fifth entry is 5, 1, 5.
Table entryTable(int rows) {
    std::vector<std::vector<Cell>> cells;
    for (int i = 0; i < rows; ++i)
        cells.push_back({i + 1, i % 4 + 1, 5});
    return designTable(ActivenessPage::kEntryTable, {{'a', I}, {'c', I}, {'d', I}}, cells);
}

TEST_F(ActivityListTest, ActivenessBrackets) {
    // Levels 30 to 59 give bracket 1 and 61 to 89 give bracket 2. The edges matter: 60 and 90 give
    // 0, as do the levels below 30.
    const std::pair<int, int> cases[] = {{1, 0},  {29, 0}, {30, 1}, {59, 1}, {60, 0},
                                         {61, 2}, {89, 2}, {90, 0}, {0, 0}};
    for (const auto& [level, bracket] : cases)
        EXPECT_EQ(bracket, ActivenessPage::bracketOf(level)) << level;
}

// Fifteen entries: the fifteenth shows no count; a reward table of five rows fills plate rows 0
// and 1 (rows 1 and 4 for level 40) and leaves rows 2 and 3 empty. The today page's first button
// opens the escort window; the timed page's does nothing.
TEST_F(ActivityListTest, ActivenessPages) {
    // Five reward rows with the values 10, 20, 30, 40 and 50 in column b, each with the same three
    // goods.
    std::vector<std::vector<Cell>> rewards;
    for (int i = 0; i < 5; ++i)
        rewards.push_back({i + 1, 10 * (i + 1), 40001, 40002, 40003});
    // The goods need rows in the item table, and the pictures made next give their icons and the
    // buttons something to draw.
    loadTables({entryTable(15),
                designTable(ActivenessPage::kRewardTable, {{'a', I}, {'b', I}, {'d', I}, {'f', I}, {'h', I}}, rewards),
                designTable("401Item", {{'a', I}, {'b', I}}, {{40001, 1}, {40002, 2}, {40003, 3}})});
    for (const char* file : {"ui/shop/head_bg.png", "ui/assistant/btn_canyu_n.png", "ui/assistant/btn_canyu_s.png",
                             "ui/item/1.png", "ui/item/2.png", "ui/item/3.png"})
        picture(file, 60, 60);
    ActiveTodayLayer* today = openTab<ActiveTodayLayer>();
    ASSERT_NE(nullptr, today);
    const std::vector<std::string> shown = cellTexts(today->list());
    // The checks below index into the shown cells, so a short list must stop the test here.
    ASSERT_GE(shown.size(), 7u);
    EXPECT_NE(std::string::npos, shown[0].find("1/5"));
    EXPECT_NE(std::string::npos, shown[3].find("7/5"));
    EXPECT_EQ(15u, today->numberOfCellsInTableView(today->list()->getTableView()));
    // The fifteenth entry may lie outside the visible part of the list, so its cell is requested
    // from the page directly.
    engine::TableCell* last = today->tableCellAtIndex(today->list()->getTableView(), 14);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(std::string::npos, textBelow(last).find("/"));
    EXPECT_NE(nullptr, byText("30/50", today));
    EXPECT_EQ(std::string::npos, textBelow(today).find("45/"));
    // Twelve slots are four plate rows of three goods. Level 40 is in bracket 1, and the reward
    // rows used, 1 and 4, lie three apart; the next would be 7, beyond the five rows. So slots 0
    // to 5 hold one item each and 6 to 11 none.
    for (int slot = 0; slot < 12; ++slot) {
        engine::Node* upper = byTag(ActivenessPage::kSlotTagBase + slot, today);
        ASSERT_NE(nullptr, upper);
        EXPECT_EQ(slot < 6 ? 1u : 0u, upper->children().size()) << slot;
    }

    // The escort window is a layer tagged 7171, so that its absence after the timed page's button
    // and its presence after the today page's button can both be checked.
    WindowRegistry::shared().registerWindow(ActivenessPage::kEscortWindow,
                                            []() -> engine::Node* {
                                                engine::Layer* escort = engine::Layer::create();
                                                escort->setTag(7171);
                                                return escort;
                                            });
    // Removing the page from its parent could free it. This reference keeps it alive until it is
    // added to the scene again further down.
    engine::Retained<ActiveTodayLayer> keep(today);
    today->removeFromParent();
    ActiveTimeLayer* timed = openTab<ActiveTimeLayer>();
    ASSERT_NE(nullptr, timed);
    tap(itemWithTag(ActivenessPage::kJoinTagBase, cellOf(timed->list(), 0)));
    driver.step();
    // The same button tag is tapped on both pages, which shows that the page decides what the
    // button does, not the tag.
    EXPECT_EQ(nullptr, byTag(7171));
    timed->removeFromParent();
    // The today page is back in the scene and has had a frame before its button is tapped.
    scene()->addChild(today, 3);
    driver.step();
    tap(itemWithTag(ActivenessPage::kJoinTagBase, cellOf(today->list(), 0)));
    driver.step();
    EXPECT_NE(nullptr, byTag(7171));
}

TEST_F(ActivityListTest, AchievementPageIsEmpty) {
    AchievementLayer* page = open<AchievementLayer>();
    ASSERT_NE(nullptr, page);
    // Only the texts are checked; a child that shows no text would pass.
    EXPECT_EQ("", textBelow(page));
}

} // namespace
