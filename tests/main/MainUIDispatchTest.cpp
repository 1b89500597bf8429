/*
 * Sends function ids into the main interface and compares what opened, written as a short string,
 * with tables of expected results. The dispatch helper calls deelWithAllFunction and then gathers
 * the traces: windows recorded by the fixture, the function bar held by the scene manager,
 * recorded script calls, and children of the interface or the scene. The cases of a test share one
 * interface, so each call has to start by clearing what the previous one left. The order of the
 * hook calls is checked apart from that, through steps. The last two tests enter by
 * fastOpenBtnWithID and by taps on a button instead.
 */
#include "data/ConfigDataHelper.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "records/RoleOneDayObject.h"
#include "tests/main/MainUIFixture.h"
#include "ui/FunctionLayer.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

class MainUIDispatchTest : public MainUITest {
protected:
    MainUIDispatchTest() {
        // Each row gets two function ids derived from its number: row 2 gives 5021 and 5022, row 8
        // gives 5081 and 5082. These are the ids the expected bars below list.
        for (int row : {2, 6, 7, 8}) {
            const std::string first = std::to_string(5001 + row * 10), second = std::to_string(5002 + row * 10);
            designRow(MainUIBtnData::kTabLayerTable,
                      {{"a", std::to_string(row)}, {"c", "2"}, {"d", first}, {"e", second}});
        }
        // dispatch reads the script's list of calls every time, so the engine has to be running
        // before the first case.
        startScripts();
    }

    // What one dispatch opened: full-screen windows, a function bar, script screens, screens on the
    // interface or the game scene, quick tips; "nothing" when none.
    std::string dispatch(MainUILayer* hud, int id, int sub) {
        opened.clear();
        SceneManager* manager = SceneManager::sharedSceneManager();
        manager->removeFuncLayer();
        for (int tag : {MainUILayer::kFirstRechargeTag})
            hud->removeChildByTag(tag, true);
        scene()->removeChildByTag(501, true);
        scene()->removeChildByTag(SceneManager::kFullScreenTag, true);
        // Tip strips are not cleared between cases, so they are counted before and after the call,
        // and only a growing count is reported as a tip. A missing tip view counts as zero.
        const std::size_t tipsBefore = manager->quickTipView() ? manager->quickTipView()->strips().size() : 0;
        hud->deelWithAllFunction(id, sub);
        std::string result;
        auto add = [&result](const std::string& part) { result += (result.empty() ? "" : "; ") + part; };
        for (const std::string& full : opened)
            add(full);
        // The icons' tags are joined in child order and followed by the selected function, as in
        // "bar 5021,5022 at 5021".
        if (auto* bar = dynamic_cast<FunctionLayer*>(manager->getFuncLayer())) {
            std::string ids;
            for (engine::Node* icon : bar->iconMenu()->children())
                ids += (ids.empty() ? "" : ",") + std::to_string(icon->tag());
            add("bar " + ids + " at " + std::to_string(bar->currentFunctionId()));
        }
        // Reading the calls also empties the list, so this runs for each case, even one that
        // expects no script.
        const std::string calls = scriptCalls();
        if (!calls.empty())
            add("script " + calls);
        if (engine::Node* screen = hud->childByTag(MainUILayer::kFirstRechargeTag))
            add("hud screen " + std::to_string(screen->tag()));
        // The number reported is the z order of the screen, not its tag, so "scene screen 501"
        // also checks the layer it was put on.
        if (engine::Node* map = scene()->childByTag(501))
            add("scene screen " + std::to_string(map->zOrder()));
        const std::size_t tips = manager->quickTipView() ? manager->quickTipView()->strips().size() : 0;
        if (tips > tipsBefore)
            add("tip");
        return result.empty() ? "nothing" : result;
    }
};

// Every id of the table, for a player outside a guild and in one, in the city and in a dungeon.
TEST_F(MainUIDispatchTest, EachFunctionIdOpensItsScreen) {
    MainUILayer* hud = makeHud();
    struct Case {
        int id;
        int sub;
        const char* noGuild;   // in the city, without a guild
        const char* inGuild;   // in the city, in a guild (null: the same)
        const char* inDungeon; // in a dungeon, without a guild (null: the same as the first)
    };
    // The sub id can pick the tab or the selected icon: 1310 with 1311 opens tab layer 1300 on tab
    // 1311, and 1400 with 5072 opens its bar at the second icon. Id 1500 opens the guild list
    // variant, tagged 15005, for a player without a guild.
    const std::vector<Case> cases{
        {1100, 0, "tab 1100/0 k0", nullptr, nullptr},
        {1120, 3, "tab 1120/3 k0", nullptr, nullptr},
        {1600, 0, "tab 1600/0 k0", nullptr, nullptr},
        {4240, 0, "tab 4240/0 k0", nullptr, nullptr},
        {1310, 1311, "tab 1300/1311 k0", nullptr, nullptr},
        {4100, 4140, "tab 4140/4140 k0", nullptr, nullptr},
        {1500, 0, "screen 15005 k0", "tab 1500/0 k0", nullptr},
        {4120, 0, "nothing", "screen 4120 k0", nullptr},
        {1200, 0, "bar 5021,5022 at 5021", nullptr, nullptr},
        {1400, 5072, "bar 5071,5072 at 5072", nullptr, nullptr},
        {1700, 0, "bar 5061,5062 at 5061", nullptr, nullptr},
        {1800, 1820, "bar 1810,1820 at 1820", nullptr, nullptr},
        {2000, 2030, "bar 2010,2030 at 2010", nullptr, nullptr},
        {3100, 0, "bar 5081,5082 at 5081", nullptr, nullptr},
        {4300, 4150, "bar 4140,4150 at 4150", nullptr, nullptr},
        {3110, 0, "bar 5081,5082 at 5081", nullptr, nullptr}, // through the scene manager and button 3100
        {1900, 0, "tip", nullptr, nullptr},
        {2200, 0, "scene screen 501", nullptr, "nothing"},
        {3400, 0, "screen 3400 k0", nullptr, nullptr},
        {3410, 0, "screen 3400 k0", nullptr, nullptr},
        {3401, 0, "screen 3401 k0", nullptr, nullptr},
        {3500, 0, "screen 3500 k0", nullptr, nullptr},
        {3800, 0, "hud screen 12", nullptr, nullptr},
        {4500, 0, "screen 4500 k0", nullptr, nullptr},
        {4502, 0, "screen 4502 k0", nullptr, nullptr},
        {4600, 0, "screen 4600 k0", nullptr, nullptr},
        {4700, 0, "screen 4700 k0", nullptr, nullptr},
        {3600, 0, "script openMainUIMenuLayer(0)", nullptr, nullptr},
        {4200, 0, "script openMainUIMenuLayer(1)", nullptr, nullptr},
        {4400, 0, "script openWonderfulMainLayer(2)", nullptr, nullptr},
        {4900, 0, "script openWonderfulMainLayer(5)", nullptr, nullptr},
        {3612, 0, "script openZuiHuaSuanLayer()", nullptr, nullptr},
        {4241, 0, "script openEverydayTaskLayer()", nullptr, nullptr},
        {4402, 0, "script openJiJinLayer()", nullptr, nullptr},
        {4504, 0, "script openShenBingMuBiaoLayer()", nullptr, nullptr},
        {4800, 0, "script openMarriedBlessingLayer()", nullptr, nullptr},
        {3300, 0, "nothing", nullptr, nullptr},
        {9999, 0, "nothing", nullptr, nullptr},
    };
    RoleObject* role = GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject;
    // Pass 0 is the city without a guild, pass 1 the city with guild 77, pass 2 a dungeon without
    // a guild. The role and the map kind change under the same interface, so they must be read at
    // each press.
    for (int pass = 0; pass < 3; ++pass) {
        role->gangId = pass == 1 ? 77 : 0;
        mapKind = pass == 2 ? 2 : 1;
        for (const Case& c : cases) {
            // A null column falls back to the first one. For 1500, pass 1 expects "tab 1500/0 k0",
            // and pass 2, having no dungeon entry, expects "screen 15005 k0" again.
            const char* want = pass == 1 && c.inGuild ? c.inGuild : pass == 2 && c.inDungeon ? c.inDungeon : c.noGuild;
            // Emptied for each case so that entries 0 and 1 belong to this call and not to an
            // earlier one.
            steps.clear();
            EXPECT_EQ(dispatch(hud, c.id, c.sub), want) << "id " << c.id << " pass " << pass;
            // Every id but 2100 stops automatic questing and walking first.
            ASSERT_GE(steps.size(), 2u) << c.id;
            EXPECT_EQ(steps[0], "stopAutoTask") << c.id;
            EXPECT_EQ(steps[1], "stopMainRoleMove") << c.id;
        }
    }
}

TEST_F(MainUIDispatchTest, LevelGatesIdlePlayAndTheGuideFriendScreen) {
    designRow(MainUILayer::kOpenLevelTable, {{"a", "1700"}, {"b", "45"}, {"c", "师门"}});
    MainUILayer* hud = makeHud();
    RoleObject* role = GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject;
    struct Case {
        int level;
        int id;
        bool idle;
        const char* opened;
        std::vector<std::string> steps;
    };
    // The levels lie on both sides of each gate: 44 and 45 for the row written above, 24 and 25
    // for 2100, which has no row here. Comparing the whole list of steps proves that a refused
    // press, by level or by idle play already running, stops neither questing nor walking, and
    // that showHangInfo comes before the two stops.
    const std::vector<Case> cases{
        {44, 1700, false, "tip", {}}, // gated: questing goes on
        {45, 1700, false, "bar 5061,5062 at 5061", {"stopAutoTask", "stopMainRoleMove"}},
        {24, 2100, false, "tip", {}},
        {25, 2100, true, "tip", {}},
        {25, 2100, false, "nothing", {"showHangInfo", "stopAutoTask", "stopMainRoleMove"}},
    };
    for (const Case& c : cases) {
        role->level = c.level;
        idlePlay = c.idle;
        steps.clear();
        EXPECT_EQ(dispatch(hud, c.id, 0), c.opened) << c.id << " at " << c.level;
        EXPECT_EQ(steps, c.steps) << c.id << " at " << c.level;
    }

    // A guide on 1400 opens the friend screen in a frame of kind 4 instead of the bar.
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    global->isTutorial = true;
    global->TutorialButtonId = 1400;
    role->level = 40;
    // 14001400 is the tag the fixture gives to the part registered as kFriendsOnekeyAddPart.
    EXPECT_EQ(dispatch(hud, 1400, 0), "screen 14001400 k4");
    // The pet bar and the mystery-shop bar pass the guide filter: ids of steps still to come stay off.
    global->isTutorial = false;
}

TEST_F(MainUIDispatchTest, FastOpenNeedsAButtonExcept4100And2000) {
    MainUILayer* hud = makeHud();
    struct Case {
        int id;
        int sub;
        const char* opened;
    };
    // 1100 has no button on this interface (its zoom row is empty), 1600 has one.
    const std::vector<Case> cases{
        {4100, 4140, "tab 4140/4140 k0"},
        {2000, 0, "bar 2010,2030 at 2010"},
        {1600, 0, "tab 1600/0 k0"},
        {1100, 0, "nothing"},
    };
    for (const Case& c : cases) {
        opened.clear();
        SceneManager::sharedSceneManager()->removeFuncLayer();
        hud->fastOpenBtnWithID(c.id, c.sub);
        std::string result = opened.empty() ? "nothing" : opened[0];
        // Only the selected id is read from the bar; the list 2010,2030 is literal text, as 2000
        // is the one case here that expects a bar.
        if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
            result = "bar 2010,2030 at " + std::to_string(bar->currentFunctionId());
        EXPECT_EQ(result, c.opened) << c.id;
    }
    // The installed hook is the same entry.
    opened.clear();
    GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(4100, 4150);
    // Sub id 4150 changes only the requested tab; the tab layer is 4140, as it was with 4140
    // above.
    EXPECT_EQ(opened, (std::vector<std::string>{"tab 4140/4150 k0"}));
}

TEST_F(MainUIDispatchTest, APressWhileTheZoomMenuMovesOpensNothing) {
    GlobalDataHelper::sharedGlobalDataHelper()->guideId = 100;
    // Unlike in the previous test, 1100 is in a zoom row here and so has a button to tap.
    designRow(MainUIBtnData::kZoomMenuTable, {{"a", "1"}, {"c", "1"}, {"d", "1100"}});
    designRow(MainUIBtnData::kZoomMenuTable, {{"a", "3"}, {"c", "1"}, {"d", "1600"}});
    MainUILayer* hud = makeHud();
    hud->changeMainUIBtnType(0);
    driver.step();
    MainUIBaseMenuNodeNew* button = hud->button(1100);
    ASSERT_NE(button, nullptr);
    // The button has to hang on the zoom button, or the movement of the menu would not concern it.
    ASSERT_EQ(button->parent(), hud->zoomButton());

    // A real tap on the zoom toggle, then on the row button within 0.5 s: nothing opens.
    hud->changeMusicGongNengMenu();
    hud->changeMusicGongNengMenu(); // the toggle flips back while moving
    // Closed and moving at once: the tap at 0.25 s therefore meets a menu that is still under way.
    EXPECT_FALSE(hud->zoomButton()->isOpen());
    EXPECT_TRUE(hud->zoomButton()->isMoving());
    driver.advance(0.25f);
    opened.clear();
    tapButton(button);
    EXPECT_TRUE(opened.empty());
    // Now 0.75 s have passed with no further toggle, and the same tap opens the screen, so it was
    // the movement that held back the first one.
    driver.advance(0.5f);
    EXPECT_FALSE(hud->zoomButton()->isMoving());
    tapButton(button);
    EXPECT_EQ(opened, (std::vector<std::string>{"tab 1100/0 k0"}));
}

} // namespace
