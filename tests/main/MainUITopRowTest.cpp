/*
 * Checks the top button row of the main interface: which buttons take a slot, which ones stand in
 * for others, and when buttons light up, change icon or count down. The tests write state into the
 * global data, the script globals and the design tables, build the interface with makeHud, call an
 * update method and read the buttons back. That state is shared and outlives an interface, so the
 * loops reset what their cases change. Tests that depend on time set the server clock and also
 * advance the frame driver, because the interface reacts to the clock while frames run.
 */
#include "data/ConfigDataHelper.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActivityStatusObject.h"
#include "records/RoleOneDayObject.h"
#include "records/ZhongJiObject.h"
#include "tests/main/MainUIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

class MainUITopRowTest : public MainUITest {
protected:
    // The scripts must run before a case can set globals such as g_jiJinCount.
    MainUITopRowTest() { startScripts(); }

    static GlobalDataHelper* global() { return GlobalDataHelper::sharedGlobalDataHelper(); }

    // The slot of each top-row button (by its x in the right container: R - (slot x 100 + 60)).
    static std::map<int, int> slots(MainUILayer* hud) {
        std::map<int, int> found;
        // Counts a button only if it hangs in the right container at height 900. Its x then gives
        // the slot: 1220 is slot 0, 1120 slot 1 and 920 slot 3. Rounding absorbs small float
        // errors.
        for (const auto& [id, node] : hud->buttons())
            if (node->parent() == hud->rightContainer() && std::abs(node->positionY() - 900.f) < 0.01f)
                found[id] = int(std::lround((1280.f - 60.f - node->positionX()) / 100.f));
        return found;
    }
    static void addAward(int awardId, int status) {
        auto* award = new ActiveOpenAwardObject();
        award->awardId = awardId;
        award->status = status;
        global()->openActiveAwardArray->addObject(award);
    }
    // A goal's status lives in the global list and its kind in column e of the design table, so
    // both are written together.
    static void addGoal(int kind, int status) {
        auto* goal = new ZhongJiObject(game::MTargetData());
        goal->Status = status;
        global()->ZhongJiAwardArray->addObject(goal);
        designRow("终极目标数据表", {{"e", std::to_string(kind)}});
    }
    // Returns null when the button has no sprite item or its image is not a sprite. Frames are
    // compared by address with the one that icon() takes from the shared atlas.
    static engine::SpriteFrame* shownIcon(MainUIBaseMenuNodeNew* node) {
        auto* item = dynamic_cast<engine::SpriteMenuItem*>(node->getMenuItem());
        auto* sprite = item ? dynamic_cast<engine::Sprite*>(item->normalImage()) : nullptr;
        return sprite ? sprite->shownFrame() : nullptr;
    }
    static engine::SpriteFrame* icon(int id) {
        return engine::FrameAtlas::shared().frameNamed("funcbtn_" + std::to_string(id) + ".png");
    }
};

TEST_F(MainUITopRowTest, SlotsWithoutGapsAndTheirSubstitutions) {
    struct Case {
        const char* name;
        std::function<void(MainUILayer*)> setUp;
        std::map<int, int> slots;
    };
    // The expected maps go from button id to slot. Comparing whole maps also catches a button that
    // should not be there.
    const std::vector<Case> cases{
        {"first recharge waiting, no reward button", nullptr, {{3100, 0}, {3600, 1}, {4200, 2}, {3800, 3}, {3410, 4}}},
        {"no 3600 and 4200 in the list",
         [](MainUILayer* hud) {
             // 4502 is listed but the seven-day rewards are not running, so it drops out and 3800
             // moves up to slot 1. The place of 3401 is taken by 3410.
             hud->buttonData().topRow = {3100, 4502, 3800, 3401};
         },
         {{3100, 0}, {3800, 1}, {3410, 2}}},
        {"recharge bonus taken, fund count -1",
         [this](MainUILayer*) {
             // Award 1 with status 1 removes 3800 from the row. The fund count then chooses its
             // successor in slot 3: 3612 for -1, 4402 when the count is nil.
             addAward(1, 1);
             setScriptGlobal("g_jiJinCount = -1");
         },
         {{3100, 0}, {3600, 1}, {4200, 2}, {3612, 3}, {3410, 4}}},
        {"recharge bonus taken, no fund count",
         [](MainUILayer*) { addAward(1, 1); },
         {{3100, 0}, {3600, 1}, {4200, 2}, {4402, 3}, {3410, 4}}},
        {"seven-day rewards running",
         [](MainUILayer*) { global()->SevendayStatus = 1; },
         {{3100, 0}, {3600, 1}, {4200, 2}, {4502, 3}, {3800, 4}, {3410, 5}}},
        {"goals finished",
         [](MainUILayer*) {
             // Kind 0 with status 4 brings 4500 into slot 3 and pushes 3800 on to slot 4.
             addGoal(0, 4);
             addGoal(1, 4); // of another kind: not counted
         },
         {{3100, 0}, {3600, 1}, {4200, 2}, {4500, 3}, {3800, 4}, {3410, 5}}},
        {"not all goals got",
         [this](MainUILayer*) { setScriptGlobal("g_allTargetGot = false"); },
         {{3100, 0}, {3600, 1}, {4200, 2}, {4504, 3}, {3800, 4}, {3410, 5}}},
        {"all goals got",
         [this](MainUILayer*) { setScriptGlobal("g_allTargetGot = true"); },
         {{3100, 0}, {3600, 1}, {4200, 2}, {3800, 3}, {3410, 4}}},
    };
    for (const Case& c : cases) {
        // The purge comes first, since it would wipe the level and guide set below it.
        GlobalDataHelper::purgeGlobalData();
        global()->mainRoleObject->level = 40;
        global()->guideId = 60;
        global()->globalDataObject->isOpenTaskPanel = 0;
        // The design rows written by addGoal are kept apart from the global data and would pile up
        // from case to case.
        ConfigDataHelper::sharedConfigDataHelper()->zhongJiDataArray->removeAllObjects(true);
        // Nil is a state of its own here: g_allTargetGot = false brings button 4504, while nil and
        // true do not.
        setScriptGlobal("g_jiJinCount = nil; g_allTargetGot = nil");
        MainUILayer* hud = makeHud();
        // Without a setUp the row stays as makeHud built it, so the first case checks the initial
        // build. The others change state afterwards and need the explicit rebuild.
        if (c.setUp) {
            c.setUp(hud);
            hud->updataTopButton();
        }
        EXPECT_EQ(slots(hud), c.slots) << c.name;
        // A second rebuild moves the same nodes and leaves no stale button behind.
        hud->updataTopButton();
        EXPECT_EQ(slots(hud), c.slots) << c.name << " again";
        hud->removeFromParent();
    }
}

TEST_F(MainUITopRowTest, SevenDayEndsIntoTheGoalButton) {
    // Status 2 shows button 4502 just as status 1 does in the slot cases; 0 ends it.
    global()->SevendayStatus = 2;
    MainUILayer* hud = makeHud();
    ASSERT_TRUE(hud->isMenuShowed(4502));
    global()->SevendayStatus = 0;
    addGoal(0, 4);
    hud->updateQiriButton();
    EXPECT_FALSE(hud->isMenuShowed(4502));
    // 4500 takes over slot 3 from 4502. If the button were missing, operator[] would give 0 and
    // the check would still fail.
    EXPECT_EQ(slots(hud)[4500], 3);
    hud->updateQiriButton(); // nothing to replace any more
    EXPECT_EQ(slots(hud)[4500], 3);
}

TEST_F(MainUITopRowTest, BlinkRules) {
    MainUILayer* hud = makeHud();
    struct Case {
        const char* name;
        int id;
        int guide;
        int finished;
        bool lit;
    };
    // Button 3100 stays dark until the guide points to 3110 or finishGuideId reaches 6. 4200
    // lights with both values at 0.
    const std::vector<Case> cases{
        {"3100 before its guide", 3100, 3100, 5, false}, {"3100 on its guide", 3100, 3110, 5, true},
        {"3100 after guide 6", 3100, 0, 6, true},        {"4200 has no guide rule", 4200, 0, 0, true},
        {"not on the interface", 4100, 4110, 0, false},
    };
    // An earlier case may have lit the same button, so its light is put out first. 4100 has no
    // button, which makes the pointer null here and setBlinkState a call without effect.
    for (const Case& c : cases) {
        global()->TutorialButtonId = c.guide;
        global()->finishGuideId = c.finished;
        if (MainUIBaseMenuNodeNew* node = hud->button(c.id))
            node->closeLightAnimation();
        hud->setBlinkState(c.id, true, 0);
        MainUIBaseMenuNodeNew* node = hud->button(c.id);
        EXPECT_EQ(node && node->lightNode(), c.lit) << c.name;
    }
    // The badge follows the count; the hook of the global handlers is the same call.
    GlobalHandlerViews::shared().setBlinkState(4200, true, 3);
    EXPECT_TRUE(hud->button(4200)->badge()->isVisible());
    EXPECT_EQ(hud->button(4200)->badgeLabel()->string(), "3");
    // A count of 0 hides the badge, and false takes the light away.
    hud->setBlinkState(4200, false, 0);
    EXPECT_EQ(hud->button(4200)->lightNode(), nullptr);
    EXPECT_FALSE(hud->button(4200)->badge()->isVisible());
    hud->updateFunctionIconNum(4200, 7);
    EXPECT_EQ(hud->button(4200)->badgeLabel()->string(), "7");

    // The activity button: a waiting activity reached by level, of a guild only for guild members.
    struct Activity {
        int id, status, level;
    };
    struct ActivityCase {
        const char* name;
        Activity activity;
        long long guild;
        bool lit;
    };
    // Status 2 is the waiting one, and the open level must not exceed the role's. Types 9500 and
    // 9700 need a guild, for which gangId 0 means none; 7200 does not.
    const std::vector<ActivityCase> activityCases{
        {"waiting", {7200, 2, 30}, 0, true},
        {"not waiting", {7200, 1, 30}, 0, false},
        {"above the role level", {7200, 2, 41}, 0, false},
        {"guild activity without a guild", {9500, 2, 30}, 0, false},
        {"guild activity in a guild", {9700, 2, 30}, 9, true},
    };
    for (const ActivityCase& c : activityCases) {
        // The list holds a single activity per case, so that one alone decides the light.
        global()->updateActivityList->removeAllObjects(true);
        auto* activity = new ActivityStatusObject();
        activity->type = c.activity.id;
        activity->status = c.activity.status;
        activity->openLevel = c.activity.level;
        global()->updateActivityList->addObject(activity);
        global()->mainRoleObject->gangId = c.guild;
        // Works in both directions: the second case must put out the light that the first one lit.
        hud->updataActiveButtonBlink();
        EXPECT_EQ(hud->button(4200)->lightNode() != nullptr, c.lit) << c.name;
    }
}

TEST_F(MainUITopRowTest, WelfareButtonConditions) {
    const std::string welfare = std::string(MainUILayer::kWelfareTable);
    // Column a is a function id and b the level it needs. The role has not reached level 45, which
    // keeps the lottery dark, and the group buy has no row at all.
    for (auto [id, level] : {std::pair{3620, 30}, std::pair{3660, 45}, std::pair{4110, 10}, std::pair{3691, 1}})
        designRow(welfare, {{"a", std::to_string(id)}, {"b", std::to_string(level)}});
    MainUILayer* hud = makeHud();
    struct Case {
        const char* name;
        std::function<void()> state;
        bool lit;
    };
    const std::vector<Case> cases{
        {"nothing waiting", [] {}, false},
        {"experience to recover", [] { global()->findExpCount = 2; }, true},
        {"free lottery below its level", [] { global()->roleOneDayObject->luckyGiftCount = 1; }, false},
        {"activeness award", [] { global()->activeAwardBool = true; }, true},
        {"group buy without a row", [] { global()->tuanGouGrouopBuyCount = 1; }, false},
        {"script moves left", [this] { setScriptGlobal("g_zhenbaoMoveTimes = 2"); }, true},
    };
    // The sources of the light are independent of each other, so they are all cleared before a
    // case switches on its own.
    for (const Case& c : cases) {
        global()->findExpCount = 0;
        global()->roleOneDayObject->luckyGiftCount = 0;
        global()->activeAwardBool = false;
        global()->tuanGouGrouopBuyCount = 0;
        setScriptGlobal("g_zhenbaoMoveTimes = 0");
        c.state();
        hud->updateFuliButtonBlink();
        EXPECT_EQ(hud->button(3600)->lightNode() != nullptr, c.lit) << c.name;
    }
    // The scripts may hold the light on; recomputing then leaves it.
    hud->makeFuliButtonBlink(true);
    EXPECT_FALSE(hud->welfareRecomputeAllowed());
    hud->updateFuliButtonBlink();
    EXPECT_NE(hud->button(3600)->lightNode(), nullptr);
    // The last case left 2 moves in the script, which would light the button again as soon as
    // recomputing is allowed.
    setScriptGlobal("g_zhenbaoMoveTimes = 0");
    hud->makeFuliButtonBlink(false);
    hud->updateFuliButtonBlink();
    EXPECT_EQ(hud->button(3600)->lightNode(), nullptr);
}

TEST_F(MainUITopRowTest, LimitedTimeIconFromItsTable) {
    const std::time_t now = 1790000000; // seconds of the server clock
    // The server clock counts milliseconds, while the table and the next check work in seconds.
    global()->serverTime = std::int64_t(now) * 1000;
    // Writes a time as the table holds it, in local time. The text has 19 characters, so the
    // buffer of 32 is ample.
    auto stamp = [](std::time_t t) {
        char text[32];
        std::tm local{};
        localtime_r(&t, &local);
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return std::string(text);
    };
    const std::string table = std::string(MainUILayer::kLimitTimeIconTable);
    // Column b is the icon, c the start and d the end. At now, 4950 and 4400 are active and 3500
    // has not begun; 4400 started later and wins.
    designRow(table, {{"b", "4950"}, {"c", stamp(now - 100)}, {"d", stamp(now + 50)}});
    designRow(table, {{"b", "4400"}, {"c", stamp(now - 10)}, {"d", stamp(now + 2)}});
    designRow(table, {{"b", "3500"}, {"c", stamp(now + 10)}, {"d", stamp(now + 20)}});
    MainUILayer* hud = makeHud();
    // The icon is drawn on button 4900, so that button must exist before the update.
    hud->addMenu(2, {100, 100}, 4900, 4900);
    hud->updateLimitTimeActivityIcon();
    // The later of the two active rows shows, and the check comes back at its end.
    EXPECT_EQ(shownIcon(hud->button(4900)), icon(4400));
    EXPECT_EQ(hud->nextLimitTimeCheck(), now + 2);

    driver.advance(1.f);
    global()->serverTime = std::int64_t(now + 60) * 1000; // every row over
    // The clock has passed the planned check at now + 2, and these frames let it run. With no
    // active row the button returns to its own icon.
    driver.advance(1.2f);
    EXPECT_EQ(shownIcon(hud->button(4900)), icon(4900));
    // One day after the check (the server clock runs on by itself meanwhile).
    EXPECT_GE(hud->nextLimitTimeCheck(), now + 60 + 86400);
    // The three spare seconds leave room for the frames driven after the clock was set.
    EXPECT_LE(hud->nextLimitTimeCheck(), now + 63 + 86400);
}

TEST_F(MainUITopRowTest, MarriageBlessingCountsDown) {
    global()->serverTime = std::int64_t(1790000000) * 1000;
    // Set before makeHud so that the button starts with a running countdown. The 1500 ms left are
    // shown as 1 whole second.
    global()->MarriedEndTime = global()->serverTime.value() + 1500;
    MainUILayer* hud = makeHud();
    MainUIBaseMenuNodeNew* blessing = hud->button(MainUILayer::kMarriageButton);
    ASSERT_NE(blessing, nullptr);
    EXPECT_TRUE(blessing->isVisible());
    auto* count = dynamic_cast<engine::SystemFontLabel*>(blessing->childByTag(100));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->string(), "1");
    EXPECT_NE(blessing->childByTag(200), nullptr);
    // Puts the clock exactly on the end time, which already counts as over. The button is then
    // hidden but not destroyed, and its children 100 and 200 are removed.
    global()->serverTime = global()->serverTime.value() + 1500;
    driver.advance(1.05f);
    EXPECT_FALSE(blessing->isVisible());
    EXPECT_EQ(blessing->childByTag(100), nullptr);
    EXPECT_EQ(blessing->childByTag(200), nullptr);

    // Below level 35 there is no blessing button.
    GlobalDataHelper::purgeGlobalData();
    // One level short, with a minute left on the marriage, so the level is what keeps the button
    // away. The end time is taken from the clock as it stands after the purge.
    global()->mainRoleObject->level = 34;
    global()->MarriedEndTime = global()->serverTime.value() + 60000;
    EXPECT_FALSE(makeHud()->isMenuShowed(MainUILayer::kMarriageButton));
}

} // namespace
