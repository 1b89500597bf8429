/*
 * Checks the data behind the main screen's buttons: which functions the guide keeps closed, which
 * ids the menus list, which activities a level opens and what the top row holds. Each test writes
 * design table rows and sets the role's level or guide step in the global data, then builds a
 * MainUIBtnData, which reads them at creation. Rows therefore have to be written before the object
 * is built. The two icon flags live in the global data rather than in the object, so they outlast
 * it.
 */
#include "main/MainUIBtnData.h"
#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::designRow;
using Ids = std::vector<int>;

class MainUIBtnDataTest : public ::testing::Test {
protected:
    // The purge comes before the level and guide step are set, as it would discard them. Step 100
    // lies past the 60 rows of guideTable, so the guide closes nothing at creation unless a test
    // changes the step.
    MainUIBtnDataTest() {
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        GlobalDataHelper::purgeGlobalData();
        global()->mainRoleObject->level = 40;
        global()->guideId = 100;
    }
    ~MainUIBtnDataTest() override {
        GlobalDataHelper::purgeGlobalData();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    }
    static GlobalDataHelper* global() { return GlobalDataHelper::sharedGlobalDataHelper(); }

    // Guide steps 1 to 60; step s introduces function 1000 + s, except the steps given.
    static void guideTable(const std::vector<std::pair<int, int>>& special = {}, int skip = 0) {
        const std::string guide = "guide";
        for (int s = 1; s <= 60; ++s) {
            int f = 1000 + s;
            for (auto [step, id] : special)
                if (step == s)
                    f = id;
            // The skipped step is stored under key 999 instead of being left out, so the table
            // still has 60 rows while a lookup of that step finds none.
            designRow(guide, {{"a", std::to_string(s == skip ? 999 : s)}, {"b", std::to_string(f)}});
        }
    }
};

TEST_F(MainUIBtnDataTest, GuideStepsKeepTheirFunctionsClosed) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> special;
        int skip;
        int level;
        int step;
        Ids notOpened;
        bool logged;
    };
    // The expected list holds the functions of the steps after the given one, in step order: step
    // 58 of 60 leaves 1059 and 1060. An id of a sub-function is followed by that of its menu, as
    // 1310 by 1300 and 1210 by 1200, and 7000 brings 4200. Function 1350 is still listed at level
    // 50 but dropped at 51.
    const std::vector<Case> cases{
        {"two steps to come", {}, 0, 40, 58, {1059, 1060}, false},
        {"all applied", {}, 0, 40, 60, {}, false},
        {"beyond the table", {}, 0, 40, 75, {}, false},
        {"small ids are other guide kinds", {{59, 400}}, 0, 40, 58, {1060}, false},
        {"a missing row is logged", {}, 59, 40, 57, {1058, 1060}, true},
        {"1350 only up to level 50", {{59, 1350}}, 0, 51, 58, {1060}, false},
        {"1350 at level 50", {{59, 1350}}, 0, 50, 58, {1350, 1060}, false},
        {"sub-functions close their menus",
         {{58, 1310}, {59, 1210}, {60, 7000}},
         0,
         40,
         57,
         {1310, 1300, 1210, 1200, 7000, 4200},
         false},
    };
    for (const Case& c : cases) {
        // Without this reset the rows of the previous case would still be in the guide table.
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        guideTable(c.special, c.skip);
        global()->mainRoleObject->level = c.level;
        MainUIBtnData data;
        // The capture starts after the object is built, so a message logged during creation does
        // not count for nowNotArray.
        testsupport::LogCapture log;
        data.nowNotArray(c.step);
        EXPECT_EQ(data.notOpened, c.notOpened) << c.name;
        EXPECT_EQ(log.contains("nowNotArray error"), c.logged) << c.name;
        // The step is kept as given, even past the end of the table: 75 stays 75.
        EXPECT_EQ(data.appliedGuideStep, c.step);
    }

    // The opened functions are those of the steps up to the applied one, in order.
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    guideTable();
    MainUIBtnData data;
    data.nowNotArray(3);
    EXPECT_EQ(data.nowOpenfunctionArray(), (Ids{1001, 1002, 1003}));
    // At creation the guide step applies, or the finished step while no step runs.
    global()->guideId = 0;
    // With guideId 0 the finished step 59 is used, which leaves only step 60 and its function
    // 1060.
    global()->finishGuideId = 59;
    EXPECT_EQ(MainUIBtnData().notOpened, (Ids{1060}));
}

TEST_F(MainUIBtnDataTest, ListsComeFromTheirTables) {
    const std::string zoom = std::string(MainUIBtnData::kZoomMenuTable);
    // Column a selects the list, c gives the number of ids, and the ids start at d. This row fills
    // zoomRow1 with 1100 and 1200.
    designRow(zoom, {{"a", "1"}, {"c", "2"}, {"d", "1100"}, {"e", "1200"}});
    designRow(zoom, {{"a", "3"}, {"c", "3"}, {"d", "1300"}, {"e", "1400"}, {"f", "1500"}});
    // More ids than the table has columns: the ids there are kept.
    designRow(zoom, {{"a", "5"}, {"c", "4"}, {"d", "1700"}, {"e", "1800"}, {"f", "1900"}});
    designRow(MainUIBtnData::kTabLayerTable, {{"a", "8"}, {"c", "1"}, {"d", "3110"}});
    MainUIBtnData data;
    EXPECT_EQ(data.zoomRow1, (Ids{1100, 1200}));
    // No row with a = 2 was written, so the list stays empty and nothing fails.
    EXPECT_TRUE(data.zoomRow2.empty());
    EXPECT_EQ(data.zoomRow3, (Ids{1300, 1400, 1500}));
    EXPECT_EQ(data.zoomRow5, (Ids{1700, 1800, 1900}));
    EXPECT_EQ(data.list3100, (Ids{3110}));
    EXPECT_TRUE(data.petMenuList.empty());
    // These two ids are present although no row written here supplies them, unlike petMenuList,
    // which stays empty.
    EXPECT_EQ(data.list1800, (Ids{1810, 1820}));
    EXPECT_EQ(data.topRow, MainUIBtnData::kInitialTopRow);
}

TEST_F(MainUIBtnDataTest, ActivitiesOpenByLevel) {
    // Column b is the kind, c the function id and e the opening level. At the fixture's level 40
    // the row for 30 is opened, while those for 45 and 50 wait.
    const std::string activities = "as_activeTask";
    designRow(activities, {{"b", "1"}, {"c", "7100"}, {"e", "1"}}); // kind 1 is skipped
    designRow(activities, {{"b", "2"}, {"c", "7200"}, {"e", "30"}});
    designRow(activities, {{"b", "2"}, {"c", "7000"}, {"e", "45"}});
    designRow(activities, {{"b", "3"}, {"c", "7300"}, {"e", "50"}});
    MainUIBtnData data;
    EXPECT_EQ(data.openedActivities, (MainUIBtnData::Levels{{7200, 30}}));
    EXPECT_EQ(data.waitingActivities, (MainUIBtnData::Levels{{7000, 45}, {7300, 50}}));
    // An activity already open at creation does not set the flag; only a later opening does.
    EXPECT_FALSE(global()->hasOpenActionIcon);

    // The return value counts the activities opened by this call alone: none at 44, one at 46
    // because 7000 needs 45.
    EXPECT_EQ(data.updataAsActiveTaskArray(44), 0);
    EXPECT_EQ(data.updataAsActiveTaskArray(46), 1);
    EXPECT_EQ(data.newlyOpened, (Ids{7000}));
    EXPECT_TRUE(global()->hasOpenActionIcon);
    // The first later opening also appends the activity button 4200 to the top row.
    EXPECT_EQ(data.topRow.back(), 4200);
    EXPECT_EQ(data.updataAsActiveTaskArray(60), 1);
    // newlyOpened accumulates over calls. This call returned 1 for 7300, yet 7000 from the call
    // before is still listed.
    EXPECT_EQ(data.newlyOpened, (Ids{7000, 7300}));
    EXPECT_TRUE(data.waitingActivities.empty());
    EXPECT_EQ(data.updataAsActiveTaskArray(99), 0);
}

TEST_F(MainUIBtnDataTest, TopRowOperations) {
    const Ids initial = MainUIBtnData::kInitialTopRow;
    // The ids are taken by value, so extending them leaves the initial row unchanged for the other
    // cases.
    auto with = [](Ids ids, std::initializer_list<int> more) {
        ids.insert(ids.end(), more);
        return ids;
    };
    struct Case {
        const char* name;
        bool activityAdded;
        bool limitedAdded;
        std::vector<char> operations; // a: openActipTopBtn, l: openLimitTimeAcTopBtn, c: closeLimitTimeAcTopBtn
        Ids row;
        bool activityAfter, limitedAfter;
    };
    // Opening either button twice adds its id once, and closing a limited button that was not
    // opened changes nothing. When the activity flag is set, opening the limited button gives the
    // complete row, even though the second case never calls openActipTopBtn.
    const std::vector<Case> cases{
        {"limited without the activity button", false, false, {'l'}, with(initial, {4900}), false, true},
        {"limited with the activity button", true, false, {'l'}, MainUIBtnData::kAllTopRow, true, true},
        {"activity then limited", false, false, {'a', 'l'}, MainUIBtnData::kAllTopRow, true, true},
        {"limited twice", false, false, {'l', 'l'}, with(initial, {4900}), false, true},
        {"close without open", false, false, {'c'}, initial, false, false},
        {"open then close", false, false, {'l', 'c'}, initial, false, false},
        {"activity once", false, false, {'a', 'a'}, with(initial, {4200}), true, false},
    };
    for (const Case& c : cases) {
        MainUIBtnData data;
        // The flags keep what the previous case left, so both are written every time. This happens
        // after the object is built, so the operations start from exactly these values.
        global()->hasOpenActionIcon = c.activityAdded;
        global()->hasOpenLimitTimeActionIcon = c.limitedAdded;
        for (char op : c.operations) {
            if (op == 'a')
                data.openActipTopBtn();
            else if (op == 'l')
                data.openLimitTimeAcTopBtn();
            else
                data.closeLimitTimeAcTopBtn();
        }
        EXPECT_EQ(data.topRow, c.row) << c.name;
        EXPECT_EQ(global()->hasOpenActionIcon, c.activityAfter) << c.name;
        EXPECT_EQ(global()->hasOpenLimitTimeActionIcon, c.limitedAfter) << c.name;
    }
}

} // namespace
