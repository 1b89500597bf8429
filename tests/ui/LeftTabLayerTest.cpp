/*
 * Checks the strip of side tabs that shows one page at a time. The fixture registers a page
 * creator for each of four tab ids, counts the pages made and tags each with its id, so a test can
 * tell which page is open and whether it was rebuilt. Tabs are tapped through real touch
 * positions. Design rows set by a test can demand a role level for a tab or hand its page to a Lua
 * function. The role data and the script engine are shared state, so the fixture clears both when
 * it ends.
 */
#include "ui/LeftTabLayer.h"
#include "app/ScriptStartup.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ToolkitFixture.h"
#include "data/WindowRegistry.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::designRow;

// Pages of the friend tabs made by recording creators; every page holds a scroll view one
// level down, so the zoom walk is seen.
class LeftTabLayerTest : public toolkit::ToolkitTest {
protected:
    LeftTabLayerTest() {
        GlobalDataHelper::purgeGlobalData();
        // Low enough for the test that locks a tab until level 30.
        GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->level = 10;
        frame("com_tab_n.png", 180, 90);
        frame("com_tab_s.png", 180, 90);
        for (int tab : {21, 22, 23, 24}) {
            // The scroll view sits two levels below the page, so a zoom that looked at direct
            // children alone would miss it. scrollOf() relies on exactly this shape.
            WindowRegistry::shared().registerTab(tab, [this, tab]() {
                ++made[tab];
                engine::Node* page = engine::Node::create();
                engine::Node* inner = engine::Node::create();
                inner->addChild(engine::ScrollView::create(engine::Size(100, 100)));
                page->addChild(inner);
                page->setTag(tab);
                return page;
            });
        }
    }
    // A raised role level or a Lua global left by one test would otherwise change the result of
    // the next.
    ~LeftTabLayerTest() override {
        GlobalDataHelper::purgeGlobalData();
        engine::ScriptEngine::purgeSharedEngine();
    }

    // Reads the caption from the unselected face: its first child is the picture, and the label is
    // that picture's first child. A child of another type gives the marker text.
    static std::string buttonText(LeftTabLayer* strip, int index) {
        engine::Node* face = strip->tabButton(index)->subItem(0)->children().at(0);
        auto* label = dynamic_cast<engine::SystemFontLabel*>(face->children().at(0));
        return label ? label->string() : "<no label>";
    }
    // Taps the centre of the button in world coordinates, so the strip must already be in the
    // scene. The step afterwards lets the switch settle before the test looks at it.
    void tapTab(LeftTabLayer* strip, int index) {
        engine::ToggleMenuItem* button = strip->tabButton(index);
        const engine::Size size = button->contentSize();
        touch.tap(at(button->localToWorld({size.width / 2, size.height / 2}).x,
                     button->localToWorld({size.width / 2, size.height / 2}).y));
        driver.step();
    }
    static engine::ScrollView* scrollOf(engine::Node* page) {
        return dynamic_cast<engine::ScrollView*>(page->children().at(0)->children().at(0));
    }

    // Pages made per tab id. A tab that was not opened has no entry, so tests ask with count(),
    // because reading with [] would insert a zero.
    std::map<int, int> made;
};

TEST_F(LeftTabLayerTest, BuildsTheTabsAndOpensTheChosenOne) {
    LeftTabLayer* strip = LeftTabLayer::createWithArray({21, 23, 24}, 1);
    ASSERT_NE(strip, nullptr);
    scene()->addChild(strip);
    const char* texts[] = {"LeftTab_8", "FriSearch_2", "LeftTab_10"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttonText(strip, i), texts[i]);
        // The tabs go downwards at 0, -105 and -210, which leaves 15 between buttons 90 high.
        EXPECT_FLOAT_EQ(strip->tabButton(i)->positionY(), -105.f * float(i));
        EXPECT_FLOAT_EQ(strip->tabButton(i)->positionX(), 6.f);
        EXPECT_EQ(strip->tabButton(i)->selectedIndex(), i == 1 ? 1u : 0u);
    }
    EXPECT_EQ(strip->tabMenu()->touchPriority(), 24);
    EXPECT_EQ(strip->tabMenu()->position(), engine::Point(640.f - 540.f, 480.f + 230.f));
    ASSERT_NE(strip->currentPage(), nullptr);
    EXPECT_EQ(strip->currentPage()->tag(), 23);
    EXPECT_EQ(strip->currentPage()->position(), engine::Point(640.f, 480.f));
    // Comparing the whole map also proves that tabs 21 and 23's neighbour 24 were not built ahead;
    // a page is made when its tab opens.
    EXPECT_EQ(made, (std::map<int, int>{{23, 1}}));
    // At full height nothing is scaled.
    tapTab(strip, 2);
    EXPECT_EQ(strip->currentPage()->tag(), 24);
    EXPECT_FLOAT_EQ(scrollOf(strip->currentPage())->zoomScale(), 1.f);
    const std::vector<engine::Point> positions = strip->returnLeftItemPos();
    ASSERT_EQ(positions.size(), 3u);
    // The positions are given in the strip's space, as menu position plus button offset: (100 + 6,
    // 710 - 210) is (106, 500).
    EXPECT_EQ(positions[2], engine::Point(100.f + 6.f, 710.f - 210.f));
}

TEST_F(LeftTabLayerTest, IndexOutsideTheListIsClampedAndAnEmptyListRefused) {
    // An empty list has no tab to open, so creation yields null and callers have to check for it.
    EXPECT_EQ(LeftTabLayer::createWithArray({}, 0), nullptr);
    const struct {
        int index;
        int opened;
    } cases[] = {{3, 2}, {99, 2}, {-1, 0}};
    // With three tabs, 3 is the first index past the end and goes to 2, as 99 does; -1 goes to 0
    // and not to the last tab.
    for (const auto& c : cases) {
        LeftTabLayer* strip = LeftTabLayer::createWithArray({21, 23, 24}, c.index);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->currentIndex(), c.opened) << c.index;
        EXPECT_EQ(strip->tabButton(c.opened)->selectedIndex(), 1u) << c.index;
    }
}

TEST_F(LeftTabLayerTest, TappingSwitchesKeepsOrRefuses) {
    // Tab 24 asks for level 30 while the role has 10. Tabs 21 and 23 have no row here and open
    // freely.
    designRow("侧边栏功能开放等级表", {{"a", "24"}, {"b", "30"}, {"c", "Black list"}});
    LeftTabLayer* strip = LeftTabLayer::createWithArray({21, 23, 24}, 0);
    scene()->addChild(strip);
    engine::Node* first = strip->currentPage();

    // Re-tapping the selected tab keeps it selected and does not rebuild its page.
    tapTab(strip, 0);
    EXPECT_EQ(strip->currentPage(), first);
    EXPECT_EQ(strip->tabButton(0)->selectedIndex(), 1u);
    EXPECT_EQ(made[21], 1);

    // A tab above the role's level shows the tip and changes nothing.
    SceneManager::sharedSceneManager()->showQuickTip("before");
    const std::size_t tips = SceneManager::sharedSceneManager()->quickTipView()->strips().size();
    tapTab(strip, 2);
    EXPECT_EQ(strip->currentIndex(), 0);
    EXPECT_EQ(strip->currentPage(), first);
    EXPECT_EQ(strip->tabButton(0)->selectedIndex(), 1u);
    EXPECT_EQ(strip->tabButton(2)->selectedIndex(), 0u);
    EXPECT_EQ(made.count(24), 0u);
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickTipView()->strips().size(), tips + 1);

    // Reaching the level opens it; the old page is gone from the strip.
    GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->level = 30;
    tapTab(strip, 2);
    EXPECT_EQ(strip->currentIndex(), 2);
    EXPECT_EQ(strip->currentPage()->tag(), 24);
    EXPECT_EQ(strip->tabButton(0)->selectedIndex(), 0u);
    EXPECT_EQ(strip->tabButton(2)->selectedIndex(), 1u);
    // The page carries its tab id as tag, so a leftover page would be found here.
    EXPECT_EQ(strip->childByTag(21), nullptr);
}

TEST_F(LeftTabLayerTest, ScrollViewsShrinkOnAShortScreen) {
    // The short screen is set before the strip is built; the expected zoom is 720 / 768 = 0.9375.
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    LeftTabLayer* strip = LeftTabLayer::createWithArray({21, 23}, 0);
    scene()->addChild(strip);
    tapTab(strip, 1);
    ASSERT_EQ(strip->currentPage()->tag(), 23);
    EXPECT_FLOAT_EQ(scrollOf(strip->currentPage())->zoomScale(), 0.9375f);
}

TEST_F(LeftTabLayerTest, DesignRowsHandTheTabToAScript) {
    lua_State* L = ScriptStartup::startScriptEngine()->state();
    // The script counts its calls in one global and notes in another whether it was given a layer,
    // so the test can read both back.
    ASSERT_EQ(luaL_dostring(L, "function fillSearch(layer) filled = (filled or 0) + 1; got = layer ~= nil end"), 0);
    // Column a is the tab id, b the caption and c the Lua function that fills the page. The row
    // wins over the creator registered for 23, which is why no page is counted for it.
    designRow("leftTabLayerFunc", {{"a", "23"}, {"b", "Look up"}, {"c", "fillSearch"}});
    LeftTabLayer* strip = LeftTabLayer::createWithArray({21, 23}, 1);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(buttonText(strip, 1), "Look up");
    EXPECT_EQ(buttonText(strip, 0), "LeftTab_8");
    EXPECT_EQ(made.count(23), 0u);
    ASSERT_NE(strip->currentPage(), nullptr);
    lua_getglobal(L, "filled");
    EXPECT_EQ(lua_tointeger(L, -1), 1);
    lua_getglobal(L, "got");
    EXPECT_TRUE(lua_toboolean(L, -1));
    // Each lua_getglobal pushed one value, so two are popped to leave the Lua stack balanced.
    lua_pop(L, 2);

    // A tab with neither a row nor a registered screen gets no text and an empty page.
    EXPECT_EQ(LeftTabLayer::getButtonString(6), "");
    EXPECT_EQ(LeftTabLayer::getButtonString(61), "NPC");
    EXPECT_EQ(LeftTabLayer::getButtonString(500), "");
    testsupport::LogCapture log;
    // The fixture registers no creator for 25. The result is an empty node and a log line instead
    // of null.
    engine::Node* page = LeftTabLayer::getLayer(25);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->children().empty());
    EXPECT_TRUE(log.contains("no window for tab id 25"));
}

} // namespace
