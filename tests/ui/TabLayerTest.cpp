/*
 * Checks the function window: which page an id and an optional tab lead to, which currencies its
 * bar shows, and how pushes refresh them. The fixture registers creators that tag their node with
 * a name and Lua functions that record theirs; route() then builds a window and puts its page into
 * words for comparison. Design rows are asked before the fixed table, and some ids also depend on
 * the player's state, so the shared data is purged before and after a test.
 */
#include "ui/TabLayer.h"
#include "app/ScriptStartup.h"
#include "bag.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GlobalDataObject.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/ScrollView.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "role.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/LeftTabLayer.h"
#include "ui/MoneyView.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "data/WindowRegistry.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::designRow;

const char* const kScriptNames[] = {"openPersonSkillLayer", "openPersonJMLayer", "openCangjinggeShopLayer",
                                    "openMysticLayer"};

// Every feature window and the fashion tab are recording creators; every script page function
// records its name, so each page the router gives can be told apart.
class TabLayerTest : public toolkit::ToolkitTest {
protected:
    TabLayerTest() {
        // Start from empty player data, since the singletons outlive a test. Level 10 lies below
        // the 40 that the wing tests use as their gate.
        GlobalDataHelper::purgeGlobalData();
        state()->mainRoleObject->level = 10;
        WindowRegistry& registry = WindowRegistry::shared();
        // The range also covers ids the window must refuse, so an answer of "nothing" comes from
        // the router and not from an empty registry. Ids from 8000 up, such as 9999, get no
        // creator here.
        for (int id = 1000; id < 8000; ++id)
            registry.registerWindow(id, [id]() { return tagged("window " + std::to_string(id)); });
        registry.registerWindowVariant(4220, 5, []() { return tagged("window 4220 variant 5"); });
        registry.registerTab(56, []() { return tagged("fashion tab"); });
        lua_State* L = ScriptStartup::startScriptEngine()->state();
        // A recorder notes its name just when it is passed a layer, so a call without one looks
        // like no call at all.
        std::string code = "function recorder(name) return function(layer) if layer then called = name end end end\n";
        for (const char* name : kScriptNames)
            code += std::string(name) + " = recorder('" + name + "')\n";
        EXPECT_EQ(luaL_dostring(L, code.c_str()), 0);
    }
    ~TabLayerTest() override {
        GlobalDataHelper::purgeGlobalData();
        engine::ScriptEngine::purgeSharedEngine();
    }

    // Names are keyed by address and outlive the nodes; a later tagged node at the same address
    // overwrites the old name.
    static std::map<engine::Node*, std::string>& names() {
        static std::map<engine::Node*, std::string> made;
        return made;
    }
    static GlobalDataHelper* state() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    static engine::Node* tagged(const std::string& what) {
        engine::Node* node = engine::Node::create();
        names()[node] = what;
        return node;
    }
    // Reading also clears the global, so a name is reported once and cannot leak into the next
    // route.
    static std::string lastScript() {
        lua_State* L = engine::ScriptEngine::shared()->state();
        lua_getglobal(L, "called");
        std::string name = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        lua_pushnil(L);
        lua_setglobal(L, "called");
        return name;
    }
    // What the router made of the id, in words.
    static std::string describe(engine::Node* page) {
        // Fetched before any return, so that a route ending in "nothing" or in a strip still
        // clears the recorded name.
        const std::string script = lastScript();
        if (!page)
            return "nothing";
        if (auto* strip = dynamic_cast<LeftTabLayer*>(page)) {
            std::string text = "strip";
            for (int tab : strip->tabIds())
                text += " " + std::to_string(tab);
            return text + " at " + std::to_string(strip->currentIndex());
        }
        if (!script.empty())
            return "script " + script;
        auto it = names().find(page);
        return it != names().end() ? it->second : "an unnamed page";
    }
    std::string route(int functionId, int tabId = -1) {
        TabLayer* window = TabLayer::create(functionId, tabId);
        return window ? describe(window->currentPage()) : "no window";
    }
};

// Strip texts list the tab ids in order and then the chosen index, counted from 0: "strip 21 23 24
// at 0" has tab 21 open. Ids 1170, 1210, 1220, 3110 and 4220 are left out because their page
// depends on the player or on switches; RoutesThatDependOnThePlayer covers them.
TEST_F(TabLayerTest, FixedTableRoutesEveryFunctionId) {
    const struct {
        int id;
        const char* page;
    } cases[] = {
        {1110, "window 1110"},
        {1120, "window 1120"},
        {1130, "script openPersonSkillLayer"},
        {1140, "window 1140"},
        {1141, "strip 70 69 at 0"},
        {1150, "strip 53 54 55 at 0"},
        {1160, "script openPersonJMLayer"},
        {1171, "strip 57 at 0"},
        {1180, "window 1180"},
        {1190, "window 1190"},
        {1310, "strip 14 17 19 50 at 0"},
        {1320, "window 1320"},
        {1330, "strip 51 52 at 0"},
        {1340, "window 1340"},
        {1350, "strip 20 16 18 at 0"},
        {1410, "strip 21 23 24 at 0"},
        {1420, "strip 30 31 32 33 at 0"},
        {1510, "window 1510"},
        {1520, "strip 48 49 at 0"},
        {1540, "window 1540"},
        {1550, "window 1550"},
        {1560, "window 1560"},
        {1610, "strip 39 40 41 at 0"},
        {1620, "strip 42 43 at 0"},
        {1630, "strip 44 45 at 0"},
        {1640, "window 1640"},
        {1650, "window 1650"},
        {1710, "strip 34 35 36 37 38 at 0"},
        {1720, "window 1720"},
        {1730, "window 1730"},
        {1810, "window 1810"},
        {1820, "window 1820"},
        {1901, "strip 58 59 60 67 68 at 0"},
        {2010, "window 2010"},
        {2020, "window 2020"},
        {2030, "window 2030"},
        {2040, "window 2040"},
        {2050, "window 2050"},
        {2060, "window 2060"},
        {2140, "window 2140"},
        {2150, "window 2150"},
        {2160, "window 2160"},
        {3120, "window 3120"},
        {3130, "window 3130"},
        {3140, "window 3140"},
        {3150, "window 3150"},
        {3160, "window 3160"},
        {3170, "window 3170"},
        {4110, "window 4110"},
        {4120, "window 4120"},
        {4130, "window 4130"},
        {4140, "window 4140"},
        {4150, "window 4150"},
        {4160, "window 4160"},
        {4200, "strip 46 47 at 0"},
        {4210, "window 4210"},
        {4230, "window 4230"},
        {4240, "window 4240"},
        {4251, "window 4251"},
        {4252, "window 4252"},
        {4253, "window 4253"},
        {4254, "window 4254"},
        {4255, "window 4255"},
        {7910, "script openCangjinggeShopLayer"},
        // Registered windows outside the table are not pages of a function window.
        {1000, "nothing"},
        {3180, "nothing"},
        {4900, "nothing"},
        {7000, "nothing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(route(c.id), c.page) << c.id;
}

// Function 4120 names both a page of this window and another subsystem's window: the page
// registered as a tab wins, and ids without a tab page still get their window.
TEST_F(TabLayerTest, ATabPageComesBeforeTheWindowOfTheSameId) {
    WindowRegistry::shared().registerTab(4120, []() { return tagged("tab 4120"); });
    EXPECT_EQ(route(4120), "tab 4120");
    EXPECT_EQ(route(4110), "window 4110");
}

TEST_F(TabLayerTest, RoutesThatDependOnThePlayer) {
    testsupport::LogCapture log;
    // No pet, no mount: a tip each and no page.
    EXPECT_EQ(route(1210), "nothing");
    EXPECT_EQ(route(1220), "nothing");
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickTipView()->strips().size(), 2u);
    state()->isHasPet = true;
    state()->isHasHorse = true;
    EXPECT_EQ(route(1210), "strip 25 26 27 64 at 0");
    // Tab 63 is third in the list, hence index 2.
    EXPECT_EQ(route(1220, 63), "strip 28 29 63 at 2");

    EXPECT_EQ(route(4220), "window 4220 variant 5");
    // A gang id switches 4220 from variant 5 to the plain window. The value needs more than 32
    // bits, so it would not survive in a 32-bit field.
    state()->mainRoleObject->gangId = 7000000000LL;
    EXPECT_EQ(route(4220), "window 4220");

    EXPECT_EQ(route(3110), "script openMysticLayer");
    state()->globalDataObject->isUseMysticForLua = 0;
    EXPECT_EQ(route(3110), "window 3110");

    // The fashion and wing window opens on wings once the wing tab's level is reached.
    designRow("功能开放等级表", {{"a", "57"}, {"b", "40"}});
    // Tab 57 opens at level 40. At level 10 the strip starts on index 0; at exactly 40 it starts
    // on the wing tab, index 3, so the gate includes its own level. A requested tab, 65, still
    // wins, and with the wing switch off the strip gives way to the bare fashion page.
    EXPECT_EQ(route(1170), "strip 56 65 66 57 at 0");
    state()->mainRoleObject->level = 40;
    EXPECT_EQ(route(1170), "strip 56 65 66 57 at 3");
    EXPECT_EQ(route(1170, 65), "strip 56 65 66 57 at 1");
    state()->globalDataObject->isOpenWingModel = 0;
    EXPECT_EQ(route(1170), "fashion tab");
    EXPECT_EQ(route(1171), "fashion tab");

    // A requested tab outside the list opens the first tab.
    EXPECT_EQ(route(1410, 23), "strip 21 23 24 at 1");
    EXPECT_EQ(route(1410, 99), "strip 21 23 24 at 0");
    EXPECT_TRUE(log.contains("tablayer--Function_PersonLayer_skill") == false);
    route(1130);
    EXPECT_TRUE(log.contains("tablayer--Function_PersonLayer_skill"));
}

TEST_F(TabLayerTest, DesignRowsTakePrecedence) {
    const std::string table = std::string("leftTabLayerData");
    // Column "c" holds a count and then that many tab ids, and "d" the index to open: "3_21_23_24"
    // with 2 opens tab 24.
    designRow(table, {{"a", "1410"}, {"c", "3_21_23_24"}, {"d", "2"}});
    designRow(table, {{"a", "1110"}, {"c", "2_1_2"}});
    designRow(table, {{"a", "1170"}, {"c", "2_56_57"}, {"d", "1"}});
    designRow(table, {{"a", "1171"}, {"c", "1_57"}});
    designRow(table, {{"a", "2222"}, {"c", ""}});
    designRow("功能开放等级表", {{"a", "57"}, {"b", "40"}});
    // The row is edited in place below, so the following routes see the new "d" without a reload.
    XDataDictionary* friends = design::findRow(design::table("leftTabLayerData"), "a", 1410);
    ASSERT_NE(nullptr, friends);
    testsupport::LogCapture log;

    EXPECT_EQ(route(1410), "strip 21 23 24 at 2");
    EXPECT_TRUE(log.contains("fun tag:1410"));
    EXPECT_EQ(route(1410, 23), "strip 21 23 24 at 1");
    friends->valueForKey("d")->setString("0");
    EXPECT_EQ(route(1410), "strip 21 23 24 at 0");
    // A negative index is treated like 0 and opens the first tab.
    friends->valueForKey("d")->setString("-3");
    EXPECT_EQ(route(1410), "strip 21 23 24 at 0");
    // A configured row wins over a fixed-table screen.
    EXPECT_EQ(route(1110), "strip 1 2 at 0");
    // The wing windows: the level gates column "d"; with wings off the fashion screen opens.
    EXPECT_EQ(route(1170), "strip 56 57 at 0");
    // "d" asks for index 1, but tab 57 needs level 40, so the strip stayed at 0 while the player
    // had level 10. At 45 the configured index takes effect.
    state()->mainRoleObject->level = 45;
    EXPECT_EQ(route(1170), "strip 56 57 at 1");
    state()->globalDataObject->isOpenWingModel = 0;
    EXPECT_EQ(route(1170), "fashion tab");
    EXPECT_EQ(route(1171), "fashion tab");
    // A row without tabs gives no page, and the window stays.
    EXPECT_EQ(route(2222), "nothing");
}

// Which window shows a tab, and which windows have a page: the design file's rows first, then the
// fixed strips.
TEST_F(TabLayerTest, TheWindowOfATabAndTheWindowsWithPages) {
    using configwriter::kIntegerColumn;
    using configwriter::kTextColumn;
    // The table loaded next is to supply the rows, so what the shared helper held is reset first.
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    testsupport::loadDesignTables(
        assets, {testsupport::designTable("leftTabLayerData", {{'a', kIntegerColumn}, {'c', kTextColumn}},
                                          {{5010, std::string("2_14_90")}})});
    // Tab 14 is in the design row of 5010 and in the fixed strip of 1310, and the row wins. Tab 57
    // is in the strips of 1170 and 1171, and 1170 is given. An unknown tab gives 0, which stands
    // for no window.
    const struct {
        int tab;
        int window;
    } tabs[] = {{90, 5010}, {14, 5010}, {17, 1310}, {57, 1170}, {33, 1420}, {999, 0}};
    for (const auto& c : tabs)
        EXPECT_EQ(c.window, TabLayer::functionWithTab(c.tab)) << "tab " << c.tab;
    // 3400 has a creator from the fixture and still has no page, so a registered window is not
    // enough for showsPage.
    const struct {
        int functionId;
        bool page;
    } windows[] = {{5010, true}, {1410, true}, {1130, true}, {4160, true}, {3400, false}, {9999, false}};
    for (const auto& c : windows)
        EXPECT_EQ(c.page, TabLayer::showsPage(c.functionId)) << "window " << c.functionId;
}

// A feature screen that is the page of its own window (3170, the recharge page) is shown by that
// window, in the middle of its frame; an id of that list without a registered page has no window.
TEST_F(TabLayerTest, APageOfItsOwnWindowIsShownByThatWindow) {
    // The fixture registers a window for 3170 as well, and the tab page goes before it. The page
    // centres itself here; the window then shifts it down by 6, which the last check allows for.
    WindowRegistry::shared().registerTab(3170, []() {
        engine::Node* page = tagged("tab 3170");
        page->setPosition(screenkit::visibleCentre());
        return page;
    });
    EXPECT_EQ(3170, TabLayer::functionWithTab(3170));
    EXPECT_EQ(0, TabLayer::functionWithTab(2140));
    TabLayer* window = TabLayer::create(TabLayer::functionWithTab(3170), 3170);
    ASSERT_NE(nullptr, window);
    engine::Node* page = window->currentPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("tab 3170", names()[page]);
    const engine::Point centre = screenkit::visibleCentre();
    // A position is relative to the parent, so it is turned into world coordinates before being
    // held against the visible centre.
    const engine::Point shown = page->parent()->localToWorld(page->position());
    EXPECT_FLOAT_EQ(centre.x, shown.x);
    EXPECT_FLOAT_EQ(centre.y - 6.f, shown.y);
}

TEST_F(TabLayerTest, WindowLayoutAndCurrencies) {
    // 9999 leads to no page, yet the window and its currency bar must exist.
    TabLayer* window = TabLayer::create(9999, -1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentPage(), nullptr);
    ASSERT_NE(window->moneyView(), nullptr);
    EXPECT_EQ(window->moneyView()->position(), engine::Point(640.f, 480.f + 335.f));
    EXPECT_EQ(window->moneyView()->types(), (std::vector<int>{1, 4, 2, 3}));

    // The bar is chosen by id and not by page: 3180 has no page but its own set, and 2000 gets the
    // default 1, 4, 2, 3. One window is reused, so an id must replace the previous set and not add
    // to it.
    const struct {
        int id;
        std::vector<int> types;
    } cases[] = {
        {1140, {1, 2, 3}}, {1560, {9}}, {3130, {13, 14, 15, 16}}, {4253, {13, 14, 15, 16}}, {3140, {4}},
        {3160, {5}},       {3180, {6}}, {7910, {2, 3}},           {2000, {1, 4, 2, 3}},     {1110, {1, 4, 2, 3}}};
    for (const auto& c : cases) {
        window->showLayerWithId(c.id);
        EXPECT_EQ(window->moneyView()->types(), c.types) << c.id;
    }
    // Switching pages keeps one page, placed 6 px below its own position.
    window->showLayerWithId(1120);
    engine::Node* page = window->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->position(), engine::Point(0.f, -6.f));
    window->showLayerWithId(1110);
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_EQ(window->currentPage()->parent(), window);
    // An id without a page must still take the last page away, or the old one would stay on show
    // under the new id.
    window->showLayerWithId(9999);
    EXPECT_EQ(window->currentPage(), nullptr);
    EXPECT_EQ(window->children().size(), 1u); // the currency bar (no background frame here)
}

TEST_F(TabLayerTest, PagesShrinkOnAShortScreen) {
    // Takes the place of the fixture's creator for 1120. The scroll view sits two levels below the
    // page root, so zooming must reach descendants and not just direct children.
    WindowRegistry::shared().registerWindow(1120, []() {
        engine::Node* page = engine::Node::create();
        engine::Node* inner = engine::Node::create();
        inner->addChild(engine::ScrollView::create(engine::Size(100, 100)));
        page->addChild(inner);
        return page;
    });
    // The zoom is the frame height over 768: 720 / 768 = 0.9375, and at 768 it is 1.
    for (const auto& [height, zoom] : {std::pair<float, float>{720.f, 0.9375f}, {768.f, 1.f}}) {
        engine::Director::shared().setFrameSize(1280.f, height);
        TabLayer* window = TabLayer::create(1120, -1);
        auto* scroll = dynamic_cast<engine::ScrollView*>(window->currentPage()->children().at(0)->children().at(0));
        ASSERT_NE(scroll, nullptr);
        EXPECT_FLOAT_EQ(scroll->zoomScale(), zoom) << height;
    }
}

// Pushes reach the window through the message registry while it is on the scene.
TEST_F(TabLayerTest, CurrencyPushesRefreshTheBar) {
    TabLayer* window = TabLayer::create(7910, -1);
    scene()->addChild(window);
    MessageCenter* center = MessageCenter::shared();
    auto amount = [window](int position) {
        auto* label =
            dynamic_cast<StrokeLabel*>(window->moneyView()->container()->childByTag(MoneyView::kAmountTag + position));
        return label ? label->getString() : "<none>";
    };
    auto deliver = [center](int module, int command, const google::protobuf::MessageLite& body) {
        const std::string bytes = body.SerializeAsString();
        center->dealMessage(ResponseData::create(module, command, 0, int(bytes.size()), bytes.data()));
    };
    EXPECT_EQ(amount(0), "0");

    // The bar redraws on a push, not on a change of the role object. A push with nothing but a
    // level leaves the 0 standing; one that carries yueli redraws, and the 500 then comes from the
    // role object, since the message holds no silver.
    state()->mainRoleObject->silver = 500;
    game::GRole::Msg_20_15_ levelOnly;
    levelOnly.mutable_role()->set_level(11);
    deliver(20, 15, levelOnly);
    EXPECT_EQ(amount(0), "0");
    game::GRole::Msg_20_15_ withYueli;
    withYueli.mutable_role()->set_yueli(3);
    deliver(20, 15, withYueli);
    EXPECT_EQ(amount(0), "500");

    // The ingots shown are the two remaining balances of the server summed in 64 bits (the global
    // handler, not installed here, has stored them).
    window->showLayerWithId(1140);
    // The sum, 4000000000, is above 2147483647, the largest signed 32-bit value, so adding in 32
    // bits would overflow.
    state()->mainRoleObject->remainChargeYuanbao = 2000000000;
    state()->mainRoleObject->remainSystemYuanbao = 2000000000;
    game::GRole::Msg_20_15_ ingots;
    ingots.mutable_role()->set_remainchargeyuanbao(2000000000);
    ingots.mutable_role()->set_remainsystemyuanbao(2000000000);
    deliver(20, 15, ingots);
    EXPECT_EQ(amount(0), "4000000000");

    // Only the token items refresh on a bag push.
    window->showLayerWithId(3130);
    // The bag holds nine of 46253 before any push. The push for 46001 must leave the bar at 0, and
    // the push naming 46253 twice must show 9 and not 18, as the amount is read from the bag and
    // not added up from the entries.
    auto* token = new BagObject();
    token->sysId = 46253;
    token->num = 9;
    state()->bagDataArray->addObject(token);
    game::GBag::Msg_80_6_ otherItem;
    otherItem.add_newbagdata()->mutable_grid()->set_sysid(46001);
    deliver(80, 6, otherItem);
    EXPECT_EQ(amount(1), "0");
    game::GBag::Msg_80_6_ tokens;
    tokens.add_newbagdata()->mutable_grid()->set_sysid(46253);
    tokens.add_newbagdata()->mutable_grid()->set_sysid(46253);
    deliver(80, 6, tokens);
    EXPECT_EQ(amount(1), "9");

    testsupport::LogCapture log;
    // In protobuf's encoding a set high bit says that another byte follows, so these two bytes end
    // in the middle of a field tag and parsing fails.
    center->dealMessage(ResponseData::create(80, 6, 0, 2, "\xff\xff"));
    EXPECT_TRUE(log.contains("pares game::GScene::Msg_80_6 error"));

    // Leaving the scene must remove the observers, or the center would go on calling a window that
    // may be gone. The keys are module * 10000 + command: 20 and 15 give 200015, 80 and 6 give
    // 800006.
    window->removeFromParent(true);
    EXPECT_TRUE(center->observersFor(200015).empty());
    EXPECT_TRUE(center->observersFor(800006).empty());
}

} // namespace
