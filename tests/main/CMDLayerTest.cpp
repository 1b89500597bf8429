/*
 * Checks the developer console: the route to it, the commands its buttons send, its layout, its
 * switches and the script self-check it runs when opened. Only the route test exists in a build
 * without developer tools. The console tests share process-wide singletons for messages, sockets,
 * global data and the script engine, so the fixture clears messages and scripts on both sides of
 * each test. Commands are followed from number field to button handler to a scripted test server,
 * and its reply comes back as a tip on the screen.
 */
#include "engine/script/ScriptEngine.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/MainWindows.h"
#include "net/MessageCenter.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/ServerObject.h"
#include "tests/main/SettingsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/GameHelper.h"
#include "data/WindowRegistry.h"

#include "command.pb.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#if GAME_DEVELOPER_TOOLS
#include "main/CMDLayer.h"
#include "ui/ScreenKit.h"
#include "ui/XNumberField.h"
#endif

namespace {

// In a default build no function id or tab opens the console; with developer tools it is the
// settings page 2060.
TEST(DeveloperConsoleRoute, OnlyBuildsWithDeveloperToolsReachTheConsole) {
    // The registry is shared by the whole process. It is emptied first so that only registerAll
    // decides the result, and again at the end so that no later test finds these windows.
    WindowRegistry::shared().resetForTests();
    MainWindows::registerAll();
    // The macro is used as a value here, so it has to be defined as a number in both builds. Left
    // undefined it would still pass the #if above, but this line would not compile.
    EXPECT_EQ(WindowRegistry::shared().hasWindow(2060), GAME_DEVELOPER_TOOLS != 0);
    WindowRegistry::shared().resetForTests();
}

#if GAME_DEVELOPER_TOOLS

// Builds the serialized body that the server script expects for one 3, 1 request, so a test can
// state just the command text.
std::string commandBody(const std::string& command) {
    game::GCommand::Msg_3_1 message;
    message.set_command(command);
    return message.SerializeAsString();
}

class CMDLayerTest : public settingstest::SettingsTest {
protected:
    // Purging the script engine drops Lua globals defined by an earlier test. The self-check test
    // needs this, because its first half counts on NetEvent, Account and roleData being absent.
    CMDLayerTest() {
        MessageCenter::shared()->removeAllMessage();
        MessageCenter::shared()->ensureDispatching();
        engine::ScriptEngine::purgeSharedEngine();
    }
    // The order matters: the network threads are wound down first, with at most one second of
    // waiting, then two frames run, and only then are the messages and the script engine dropped,
    // so those frames still find both in place.
    ~CMDLayerTest() override {
        SocketHelper* socket = SocketHelper::sharedSocketHelper();
        socket->exitConnectThread();
        socket->waitForReceiveThreads(std::chrono::seconds(1));
        driver.steps(2);
        MessageCenter::shared()->removeAllMessage();
        engine::ScriptEngine::purgeSharedEngine();
    }

    // Runs one frame after adding the layer, so tests meet it already in the running scene. Each
    // call adds another layer and leaves an earlier one where it is.
    CMDLayer* open() {
        CMDLayer* layer = CMDLayer::create();
        scene()->addChild(layer);
        driver.step();
        return layer;
    }
    static void enter(CMDLayer* layer, int field, const char* digits) { layer->field(field)->setString(digits); }
    // Presses the button of that tag (the button's handler, as a touch-up-inside would).
    static void press(CMDLayer* layer, int tag) { layer->yesClicked(layer->button(tag)); }
};

// Most numbers become "20 2 <attribute> <value>", so 9 with value 7 gives "20 2 31 7". Number 3 is
// the exception: its value follows "20 3" directly. Numbers 1 and 17 share attribute 20.
TEST(CMDLayerCommands, AttributeNumbersMapToTheirCommands) {
    struct Case {
        int number;
        int value;
        const char* command;
    } cases[] = {{1, 5, "20 2 20 5"},   {3, 60, "20 3 60"},    {9, 7, "20 2 31 7"},
                 {13, 1, "20 2 254 1"}, {16, 2, "20 2 256 2"}, {17, 5, "20 2 20 5"}};
    for (const Case& c : cases)
        EXPECT_EQ(CMDLayer::attributeCommand(c.number, c.value), c.command) << c.number;
}

TEST_F(CMDLayerTest, SendsCompleteCommandsAndTipsEveryConsoleReply) {
    // The four requests are listed in the order of the complete presses below. Only the last one
    // is answered, so the reply tip at the end cannot come from an earlier command.
    testsupport::ServerConnection connection(testserver::Script()
                                                 .expect(3, 1, commandBody("80 1 1001 5"))
                                                 .expect(3, 1, commandBody("20 3 60"))
                                                 .expect(3, 1, commandBody("110 1 4100"))
                                                 .expect(3, 1, commandBody("20 4"))
                                                 .reply(3, 1)
                                                 .hold());
    ASSERT_TRUE(connection.open(driver));
    testserver::TestServer& server = connection.server();
    CMDLayer* layer = open();

    enter(layer, CMDLayer::kItemIdField, "1001");
    enter(layer, CMDLayer::kItemCountField, "0");
    press(layer, 11); // a count of 0 sends nothing
    EXPECT_TRUE(tipShown("CMD_14"));
    // The item id 1001 is still in its field, so changing the count alone completes "80 1 1001 5".
    enter(layer, CMDLayer::kItemCountField, "5");
    press(layer, 11);
    press(layer, 12); // no attribute yet
    EXPECT_TRUE(tipShown("CMD_15"));
    enter(layer, CMDLayer::kAttributeField, "3");
    enter(layer, CMDLayer::kAttributeValueField, "60");
    press(layer, 12);
    press(layer, 13);
    EXPECT_TRUE(tipShown("CMD_16"));
    enter(layer, CMDLayer::kPetIdField, "4100");
    press(layer, 13);
    press(layer, 15);

    ASSERT_TRUE(server.waitForRequests(4));
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an entry, so an empty list is never read.
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();
    // Exactly four requests also proves that the three incomplete presses (count 0, no attribute,
    // no pet id) sent nothing.
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_TRUE(testsupport::awaitReplies(driver, [] { return tipShown("CMD_18"); }));
}

// The console is the page of a window about 1020 x 640 around the screen's centre: its buttons
// and the touch areas of its number fields lie inside it, and none of them over another.
TEST_F(CMDLayerTest, EveryButtonAndFieldStandsInsideThePageApartFromTheOthers) {
    CMDLayer* layer = open();
    const engine::Point c = screenkit::visibleCentre();
    const engine::Rect page(c.x - 510.f, c.y - 320.f, 1020.f, 640.f);
    std::vector<std::pair<int, engine::Rect>> areas;
    for (int tag = 11; tag <= 17; ++tag) {
        engine::Node* button = layer->button(tag);
        ASSERT_NE(nullptr, button) << tag;
        // Transforming the button's own rectangle to world space takes its position, anchor and
        // scale into account, so it can be compared with the page.
        areas.emplace_back(tag, button->transformToWorld().applyToRect({{0.f, 0.f}, button->contentSize()}));
    }
    for (int tag : {11, 12, 13, 14, 15}) {
        XNumberField* field = layer->field(tag);
        ASSERT_NE(nullptr, field) << tag;
        // The field takes touches 340 wide, centred on its position, as high as its text.
        const engine::Point at = field->parent()->localToWorld(field->position());
        const float height = field->contentSize().height;
        // Fields reuse the button numbers 11 to 15. Adding 100 makes them 111 to 115 in failure
        // messages, apart from the buttons.
        areas.emplace_back(100 + tag, engine::Rect(at.x - 170.f, at.y - height / 2.f, 340.f, height));
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const engine::Rect& a = areas[i].second;
        EXPECT_TRUE(a.minX() >= page.minX() && a.maxX() <= page.maxX() && a.minY() >= page.minY() &&
                    a.maxY() <= page.maxY())
            << areas[i].first;
        // Starting at i + 1 compares each pair once and no area with itself: 7 buttons and 5
        // fields give 66 pairs.
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_FALSE(a.intersects(areas[j].second)) << areas[i].first << " " << areas[j].first;
    }
}

TEST_F(CMDLayerTest, SwitchesSetTheFightAndWalkFlags) {
    CMDLayer* layer = open();
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    EXPECT_FALSE(state->isTestPassFight);
    // The switches' menus carry their tags 1 and 2; each starts off.
    for (int tag : {1, 2}) {
        engine::Node* menu = layer->childByTag(tag);
        ASSERT_NE(menu, nullptr);
        auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(menu->childByTag(tag));
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->selectedIndex(), 0u);
        toggle->activate();
    }
    EXPECT_TRUE(state->isTestPassFight);
    EXPECT_TRUE(state->isDebugMoveSpeed);
    // A second activation of switch 1 has to clear the flag again, which also ties this switch to
    // isTestPassFight.
    dynamic_cast<engine::ToggleMenuItem*>(layer->childByTag(1)->childByTag(1))->activate();
    EXPECT_FALSE(state->isTestPassFight);
}

TEST_F(CMDLayerTest, TheScriptSelfCheckSurvivesMissingFunctionsAndGlobals) {
    testsupport::LogCapture log;
    ASSERT_NE(open(), nullptr); // no "NetEvent", no "Account", no "roleData"
    // With no Account table the balance is logged as 0 instead of stopping the check.
    EXPECT_TRUE(log.contains("balance = 0"));

    lua_State* state = engine::ScriptEngine::shared()->state();
    // luaL_dostring returns 0 on success. The chunk runs in the shared engine's state, so the
    // globals it defines are there for the next console. NetEvent packs both arguments into one
    // number: 30 and 4 give 3004.
    ASSERT_EQ(0,
              luaL_dostring(state, "function NetEvent(m, c) return m * 100 + c end "
                                   "Account = {balance = 42, [2.2] = 1.5} "
                                   "roleData = {level = 30, name = 'hero', exp = 9, pet = {level = 3, name = 'cat'}}"));
    // The self-check runs on opening, so a second console is needed to see the new globals. The
    // capture still holds the first run's lines, but none of the values expected below could come
    // from that run.
    open();
    for (const char* line : {"call lua function result : 3004", "balance = 42", "2.2 = 1.500000", "level = 30",
                             "name = hero", "pet name = cat"})
        EXPECT_TRUE(log.contains(line)) << line;
}

#endif

} // namespace
