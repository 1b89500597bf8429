// The windows the scripts hold, opened through their script functions with typed arguments.

#include "script/ScriptWindows.h"
#include "tests/competition/CardFixture.h"

namespace {

// Needs nothing beyond the card fixture, whose script functions note each call as text for
// scriptCalls().
class ScriptWindowsTest : public cardtest::CardTest {};

TEST_F(ScriptWindowsTest, EachWindowIsOpenedWithItsArgumentsInOrder) {
    startScripts();
    // The id is larger than 32 bits can hold, so it only arrives whole if it is passed as a 64-bit
    // number.
    scriptwindows::openFlowerSendLayer(520, 2, 1, 9000000000LL, "阿牛");
    scriptwindows::openMarriedAskLayer(3, 8001, "月儿");
    scriptwindows::openFeedAnimalLayer();
    scriptwindows::openKuafuShopLayer(1500);
    scriptwindows::openTeamLayer(4);
    // Both values are tried, since the script must get a real boolean and not 1 or 0.
    scriptwindows::openGangWarLayer(true);
    scriptwindows::openGangWarLayer(false);
    EXPECT_EQ("openFlowerSendLayer(520,2,1,9000000000,阿牛);openMarriedAskLayer(3,8001,月儿);openFeedAnimalLayer();"
              "openKuafuShopLayer(1500);openTeamLayer(4);openGangWarLayer(true);openGangWarLayer(false)",
              scriptCalls());
}

TEST_F(ScriptWindowsTest, AFunctionTheScriptsLackIsLoggedAndNothingElseHappens) {
    startScripts();
    // Removed after startScripts(), which has to set up the state first.
    luaL_dostring(engine::ScriptEngine::shared()->state(), "openKuafuShopLayer = nil");
    scriptwindows::openKuafuShopLayer(10);
    // The failed call must leave the script state usable for the next one.
    scriptwindows::openTeamLayer(1);
    EXPECT_TRUE(log.contains("[LUA ERROR] name 'openKuafuShopLayer' does not represent a Lua function"));
    EXPECT_EQ("openTeamLayer(1)", scriptCalls());
}

} // namespace
