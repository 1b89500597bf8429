/*
 * Checks that a link id, looked up in a design table, leads to the right effect: a main-screen
 * button, a window inside a frame, a script function, or nothing. The fixture registers stub
 * windows and recorders in place of real ones, writes the link rows and then starts the script
 * engine with a function that counts its calls. The test follows links through the helper and
 * compares what the recorders hold, in the order in which the windows opened.
 */
#include "ui/UILinkHelper.h"
#include "app/ScriptStartup.h"
#include "engine/script/ScriptEngine.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/DesignTables.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/GameHelper.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

namespace {

using testsupport::designRow;

// Links of every kind; the full-screen frame records the frame kind and the window it holds.
class UILinkHelperTest : public toolkit::ToolkitTest {
protected:
    // Purging first keeps flags set by an earlier test, such as having a pet, from opening windows
    // that should stay shut here.
    UILinkHelperTest() {
        GlobalDataHelper::purgeGlobalData();
        WindowRegistry& registry = WindowRegistry::shared();
        registry.registerPart(WindowRegistry::kFullScreenFrame, [this](engine::Node* content, int kind) {
            engine::Node* frame = engine::Node::create();
            frame->addChild(content);
            // The position is read when the window gets its frame, so it shows whether the window
            // was moved before that point.
            opened.push_back({content->tag(), kind, content->position()});
            return frame;
        });
        for (int id : {3400, 12102, 12202, 13103, 14008}) {
            registry.registerWindow(id, [id]() {
                engine::Node* window = engine::Node::create();
                // The tag carries the id, which is how the frame recorder knows the window it was
                // given. The position 7, 9 is easy to tell from one set by the code under test.
                window->setTag(id);
                window->setPosition(7.f, 9.f);
                return window;
            });
        }
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton = [this](int button, int function) {
            buttons.push_back({button, function});
        };
        // Column "a" is the id given to gotoTheLayer and "c" selects the kind. Kind 1 presses the
        // button in "d" with the function in "e", kind 2 opens the window in "f", kind 3 the
        // window in "d", and kind 5 calls the script function named in "i".
        const std::string links = std::string("界面ID大全");
        designRow(links, {{"a", "1"}, {"c", "1"}, {"d", "21"}, {"e", "1410"}});
        designRow(links, {{"a", "2"}, {"c", "2"}, {"f", "3400"}});
        designRow(links, {{"a", "3"}, {"c", "3"}, {"d", "12102"}});
        designRow(links, {{"a", "4"}, {"c", "3"}, {"d", "14008"}});
        designRow(links, {{"a", "5"}, {"c", "5"}, {"i", "openLinked"}});
        designRow(links, {{"a", "6"}, {"c", "5"}, {"i", ""}});
        designRow(links, {{"a", "7"}, {"c", "4"}, {"d", "12102"}, {"f", "3400"}});
        designRow(links, {{"a", "8"}, {"c", "3"}, {"d", "13103"}});
        designRow(links, {{"a", "9"}, {"c", "3"}, {"d", "3400"}});
        lua_State* L = ScriptStartup::startScriptEngine()->state();
        EXPECT_EQ(luaL_dostring(L, "function openLinked() linked = (linked or 0) + 1 end"), 0);
    }
    ~UILinkHelperTest() override {
        // The callback captures this fixture, so it must be gone before the fixture is.
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton = nullptr;
        GlobalDataHelper::purgeGlobalData();
        engine::ScriptEngine::purgeSharedEngine();
    }
    static int scriptCalls() {
        lua_State* L = engine::ScriptEngine::shared()->state();
        lua_getglobal(L, "linked");
        // A global that was never set is nil and reads as 0, so no call at all gives 0. The pop
        // that follows keeps the Lua stack level.
        const int calls = int(lua_tointeger(L, -1));
        lua_pop(L, 1);
        return calls;
    }

    struct Opened {
        int window;
        int kind;
        engine::Point position;
    };
    std::vector<Opened> opened;
    std::vector<std::pair<int, int>> buttons;
};

TEST_F(UILinkHelperTest, EachKindOpensItsTarget) {
    UILinkHelper* links = UILinkHelper::shared();
    // A result of 0 means that the id has no row. The calls after it return 1 although nothing
    // opens, so the result tells that a row was found and not that its target appeared.
    EXPECT_EQ(links->gotoTheLayer(999), 0);
    EXPECT_EQ(links->gotoTheLayer(7), 1); // a kind that does nothing
    EXPECT_EQ(links->gotoTheLayer(6), 1); // a script link without a function
    EXPECT_EQ(links->gotoTheLayer(3), 1); // the pet's window without a pet
    EXPECT_EQ(links->gotoTheLayer(9), 1); // a window id outside the link windows
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(buttons.empty());
    EXPECT_EQ(scriptCalls(), 0);

    EXPECT_EQ(links->gotoTheLayer(1), 1);
    EXPECT_EQ(buttons, (std::vector<std::pair<int, int>>{{21, 1410}}));
    EXPECT_EQ(links->gotoTheLayer(5), 1);
    EXPECT_EQ(scriptCalls(), 1);

    links->gotoTheLayer(2);
    // Link 3 was followed above without a pet and opened nothing; with the flag set the same link
    // now opens window 12102.
    GlobalDataHelper::sharedGlobalDataHelper()->isHasPet = true;
    links->gotoTheLayer(3);
    links->gotoTheLayer(4);
    links->gotoTheLayer(8);
    // Stops the test here if the count differs, because the loop below indexes four entries.
    ASSERT_EQ(opened.size(), 4u);
    // Windows 12102 and 13103 arrive with frame kind 2 and moved to 640, 480, while 3400 and 14008
    // get kind 0 and keep their own position.
    const struct {
        int window;
        int kind;
        engine::Point position;
    } expected[] = {
        {3400, 0, {7.f, 9.f}}, {12102, 2, {640.f, 480.f}}, {14008, 0, {7.f, 9.f}}, {13103, 2, {640.f, 480.f}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(opened[i].window, expected[i].window) << i;
        EXPECT_EQ(opened[i].kind, expected[i].kind) << i;
        EXPECT_EQ(opened[i].position, expected[i].position) << i;
    }
    // The mount's window needs a mount.
    links->openOneWindows(12202);
    // This call names the window directly, without a table row, and the count staying at 4 shows
    // that the condition applies on this path too.
    EXPECT_EQ(opened.size(), 4u);
    GlobalDataHelper::sharedGlobalDataHelper()->isHasHorse = true;
    links->openOneWindows(12202);
    EXPECT_EQ(opened.size(), 5u);
}

} // namespace
