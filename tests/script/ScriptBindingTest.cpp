// The generated binding as the scripts see it: constants, argument checks and their messages,
// overloads, fields and arrays, ownership, payload bytes, and the bound game classes reached from
// a script (design tables, the global game state, the script send path to a real server).
#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptEngine.h"
#include "net/SocketHelper.h"
#include "net/StreamDataOut.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/RoleObject.h"
#include "script/LuaHelper.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScriptTestSupport.h"
#include "tools/configwriter/ConfigWriter.h"
#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"
#include "ui/SceneManager.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <lua.hpp>

#include <chrono>
#include <string>
#include <thread>

namespace {

// Starting in SetUp gives each test a running engine with the binding in place; the tests then use
// run for statements, where an empty result means success, and eval for an expression's value as
// text.
class ScriptBindingTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
    }
};

TEST_F(ScriptBindingTest, ConstantsHaveTheValuesOfTheirGroups) {
    // The constants are plain globals, and eval returns text, so the numbers are compared as
    // decimal strings. A name that was not bound would read as "nil".
    const std::pair<const char*, int> cases[] = {
        {"kGameSystemId_Unknow", 0},
        {"kGameSystemId_Prop", 2},
        {"kFriend_Black", 2},
        {"kPermission_MoveRich", 1},
        {"kPermission_GiveJob", 12},
        {"Down", 0},
        {"Up_Right", 7},
        {"Run", 1},
        {"kBaseTipAtLeft", 1},
        {"kBaseTipAtRight", 2},
        {"touchDoubleWait", 3},
        {"kAutoTaskSelect_Bang", 1},
        {"kTutorialNodeDirection_Left", 4},
        {"kTutorialBtnPosState_welcome", 5},
        {"kTutorialNodeState_ActiveLayer", 3},
        {"tFunctionLayerType_Blink", 3},
        {"kSliderScrollViewDirectionVertical", 1},
        {"kMainUISelectBtnState_WorldBoss", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(c.first), std::to_string(c.second)) << c.first;
}

TEST_F(ScriptBindingTest, ArgumentChecksNameTheMemberAndComeBeforeTheCall) {
    struct Case {
        const char* code;
        const char* message;
    };
    // The messages are parts of the full error text. The array has six elements counted from zero,
    // as in C++, so index 6 is the first one refused and index 5 is read successfully further
    // down.
    const Case cases[] = {
        // A missing argument: the first-registered form reports, with the member's name.
        {"XDataDictElement:new_local():setString()", "error in function 'setString'"},
        {"LuaDataHelper:sharedLuaDataHelper():getFileDataForPath(1, 2)", "error in function 'getFileDataForPath'"},
        // new_local and the class call report as new.
        {"XDataArray:new_local(1)", "error in function 'new'"},
        {"XDataArray(1)", "error in function 'new'"},
        // A method on a null object.
        {"LuaHelper.playBattleInLua(nil)", "invalid 'self' in function 'playBattleInLua'"},
        {"local f = RoleObject.copy; f(nil)", "invalid 'self' in function 'copy'"},
        // A wrong type for a field and an array index outside the array.
        {"RoleObject:new_local().level = 'high'", "invalid type in variable assignment."},
        {"local g = GlobalDataHelper:sharedGlobalDataHelper(); return g.roleSkillOrderArray[6]",
         "array indexing out of range."},
        {"local g = GlobalDataHelper:sharedGlobalDataHelper(); return g.roleSkillOrderArray.x",
         "invalid type in array indexing."},
        // Owned records are not replaced from scripts.
        {"GlobalDataHelper:sharedGlobalDataHelper().mainRoleObject = RoleObject:new_local()",
         "read-only variable 'mainRoleObject'"},
        {"ConfigDataHelper:sharedConfigDataHelper().itemArray = XDataArray:new_local()",
         "read-only variable 'itemArray'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string error = run(c.code);
        if (*c.message)
            EXPECT_NE(error.find(c.message), std::string::npos) << "[" << error << "]";
        else
            EXPECT_NE(error, "");
    }
    RoleObject* role = GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject;
    EXPECT_EQ(eval("tolua.type(GlobalDataHelper:sharedGlobalDataHelper().mainRoleObject)"), "RoleObject");
    EXPECT_EQ(GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject, role);
    // The field kept its value; the last index of the array works.
    ASSERT_EQ(run("role = RoleObject:new_local(); role.level = 3; pcall(function() role.level = 'x' end)"), "");
    EXPECT_EQ(eval("role.level"), "3");
    // Written in C++ and read by the script at the same index; the TMIconArray lines below go the
    // other way.
    GlobalDataHelper::sharedGlobalDataHelper()->roleSkillOrderArray[5] = 42;
    EXPECT_EQ(eval("GlobalDataHelper:sharedGlobalDataHelper().roleSkillOrderArray[5]"), "42");
    ASSERT_EQ(run("GlobalDataHelper:sharedGlobalDataHelper().TMIconArray[4] = 9"), "");
    EXPECT_EQ(GlobalDataHelper::sharedGlobalDataHelper()->TMIconArray[4], 9);
}

TEST_F(ScriptBindingTest, NumbersAnIntegralParameterCannotHoldAreScriptErrors) {
    // The two globals are shared by the cases, so a refused assignment that changed the record
    // after all would show in the check after the loop.
    ASSERT_EQ(run("g = GlobalDataHelper:sharedGlobalDataHelper(); role = RoleObject:new_local()"), "");
    struct Case {
        const char* code;
        const char* message;
    };
    // The object itself counts as argument 1, so an assigned field value is number 2, and in an
    // array the index is number 2 and the value number 3. The limits are tried one step outside:
    // 2^31 is one above the largest int and -2^31 - 1 one below the smallest. The NaN case matches
    // no further than the opening of the bracket, as the printed form of NaN differs between
    // platforms.
    const Case cases[] = {
        {"return GameHelper:sharedGameHelper():getTimeString(1e300, false)",
         "bad argument #2 to 'GameHelper.getTimeString' (number 1e+300 is outside the range of long long)"},
        {"role.level = 2^31", "bad argument #2 to 'RoleObject.level' (number 2147483648 is outside the range of int)"},
        {"role.level = -2^31 - 1", "(number -2147483649 is outside the range of int)"},
        {"role.level = 0/0", "bad argument #2 to 'RoleObject.level' (number "},
        {"role.level = 1/0", "is not finite)"},
        {"return g.roleSkillOrderArray[2^40]", "bad argument #2 to 'GlobalDataHelper.roleSkillOrderArray'"},
        {"g.TMIconArray[1] = -1e19", "bad argument #3 to 'GlobalDataHelper.TMIconArray'"},
        {"return engine.Color3(256, 0, 0)", "(number 256 is outside the range of unsigned char)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string error = run(c.code);
        EXPECT_NE(error.find(c.message), std::string::npos) << "[" << error << "]";
    }
    // Still the initial 0, so none of the refused assignments above reached the field.
    EXPECT_EQ(eval("role.level"), "0");
    // Every number the type holds is taken, its fraction dropped as before.
    ASSERT_EQ(run("role.level = -2^31"), "");
    EXPECT_EQ(eval("role.level"), "-2147483648");
    // The value is above the largest int until its fraction is dropped, which leaves exactly
    // 2147483647. The range check therefore has to allow for the truncation and not compare the
    // raw number with the limit.
    ASSERT_EQ(run("role.level = 2147483647.75"), "");
    EXPECT_EQ(eval("role.level"), "2147483647");
    // -2^63 is the smallest long long and exact in a double, so the lower limit itself must be
    // accepted. The text it gives does not matter here.
    EXPECT_NE(eval("GameHelper:sharedGameHelper():getTimeString(-2^63, false)"), "nil");
}

// Scripts edit design rows in place (a key cell set or replaced, a cell removed, a row replaced);
// the look-ups that follow answer from the rows as they are then, never from a stale index.
TEST_F(ScriptBindingTest, LookupsFollowDesignRowsEditedByScripts) {
    using configwriter::Table;
    // Id 3 appears twice and the ids are not sorted, so a look-up has to return the first row in
    // table order and not just some match. Scripts address the columns as 'a' and 'b'.
    const Table maps{"CopyMap",
                     {configwriter::kIntegerColumn, configwriter::kTextColumn},
                     {{3, "first"}, {1, "one"}, {3, "second"}, {5, "five"}}};
    std::string error;
    // Makes the folder that the writer then puts its config file in.
    folder_.write("loaddir/.keep", "");
    ASSERT_TRUE(configwriter::writeFile(folder_.path() + "loaddir/config", {maps}, &error)) << error;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    // The helper is shared between tests, so rows loaded earlier are dropped first. Loading then
    // goes in steps: the start returns the number of files, each readNextFile call takes one, and
    // the end call closes the sequence.
    config->resetForTests();
    const int count = config->startOpenConfigFile();
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();

    // `first` keeps hold of the row ("3", "first") itself, so later steps can go on editing it
    // after its id has changed or gone. find turns a missing row into the text 'nil' so that
    // results can be joined.
    ASSERT_EQ(run("cfg = ConfigDataHelper:sharedConfigDataHelper()\n"
                  "maps = cfg.copyMapArray\n"
                  "function find(id)\n"
                  "  local row = cfg:findDictWithInt(maps, 'a', id)\n"
                  "  return row and row:valueForKey('b'):getCString() or 'nil'\n"
                  "end\n"
                  "first = cfg:findDictWithInt(maps, 'a', 3)"),
              "");
    struct Step {
        const char* edit;
        const char* lookups;
        const char* expected;
    };
    // The steps build on each other and cannot be reordered. Giving the first row id 1 puts it
    // ahead of "one", and id 3 then falls to "second". With id 7 it frees 1 for "one" again, and
    // without the cell it is not found at all. Row 3 then changes from 5 to 9, and last "one" also
    // becomes 9; it lies before "nine" in the table, so find(9) gives "one".
    const Step steps[] = {
        {"", "find(1)..find(3)..find(5)", "onefirstfive"},
        {"first:valueForKey('a'):setString('1')", "find(1)..find(3)", "firstsecond"},
        {"local c = XDataDictElement:new(); c:setString('7'); first:setObject(c, 'a')", "find(7)..find(1)", "firstone"},
        {"first:removeObjectForKey('a')", "find(7)..find(3)", "nilsecond"},
        {"local r = XDataDictionary:new(); local c = XDataDictElement:new(); c:setString('9'); r:setObject(c, 'a');"
         "local b = XDataDictElement:new(); b:setString('nine'); r:setObject(b, 'b');"
         "maps:replaceObjectAtIndex(3, r, true)",
         "find(9)..find(5)", "ninenil"},
        {"cfg:findDictWithInt(maps, 'a', 1):valueForKey('a'):setString('9')", "find(9)..find(1)", "onenil"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.edit);
        ASSERT_EQ(run(step.edit), "");
        EXPECT_EQ(eval(step.lookups), step.expected);
        EXPECT_EQ(eval(step.lookups), step.expected); // once more, from the index built again
    }
}

TEST_F(ScriptBindingTest, ScriptsReachTheDesignTablesAndTheGameState) {
    using configwriter::Table;
    // Two rows with text outside ASCII, so the name read below also shows that its bytes come
    // through the config file and the binding unchanged.
    const Table items{"401Item",
                      {configwriter::kIntegerColumn, configwriter::kTextColumn, configwriter::kIntegerColumn},
                      {{40001, "刀", 3}, {40002, "剑", 5}}};
    std::string error;
    folder_.write("loaddir/.keep", "");
    ASSERT_TRUE(configwriter::writeFile(folder_.path() + "loaddir/config", {items}, &error)) << error;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->resetForTests();
    const int count = config->startOpenConfigFile();
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();

    EXPECT_EQ(eval("ConfigDataHelper:sharedConfigDataHelper():findDictWithInt("
                   "ConfigDataHelper:sharedConfigDataHelper().itemArray, 'a', 40002):valueForKey('b'):getCString()"),
              "剑");
    EXPECT_EQ(eval("ConfigDataHelper:sharedConfigDataHelper():get_itemArray():count()"), "2");
    // The expected colour is taken from the same helper in C++, so the test checks how the binding
    // passes a struct by value and does not fix the colour itself.
    EXPECT_EQ(eval("ConfigDataHelper:sharedConfigDataHelper():getItemColor(40001).r"),
              std::to_string(config->getItemColor(40001).r));

    // From here the same store is used from both sides: C++ writes a value and a script reads it,
    // and at the end a script writes the level that C++ reads.
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    store->bagMax = 40;
    store->mainRoleObject->level = 31;
    store->serverTime = 1700000000123LL;
    EXPECT_EQ(eval("GlobalDataHelper:sharedGlobalDataHelper().bagMax"), "40");
    // The role record reaches the scripts once the login data has filled it.
    EXPECT_EQ(eval("LuaDataHelper:sharedLuaDataHelper():getMainRoleObject()"), "nil");
    // The flag alone makes the difference: the record had its level all along, yet
    // getMainRoleObject gave nil before this line.
    store->isGetRoleData = true;
    EXPECT_EQ(eval("LuaDataHelper:sharedLuaDataHelper():getMainRoleObject().level"), "31");
    // The explicit format prints the whole number, without an exponent or a lost digit.
    EXPECT_EQ(eval("string.format('%.0f', LuaDataHelper:sharedLuaDataHelper():getSystemTime())"), "1700000000123");
    // A mount owner's id above 32 bits reaches the scripts whole.
    store->mainHorseObject->rid = (1LL << 32) + 77;
    // The id is 2^32 + 77, that is 4294967373. If it were cut to 32 bits on the way, 77 would be
    // left.
    EXPECT_EQ(eval("string.format('%.0f', GlobalDataHelper:sharedGlobalDataHelper().mainHorseObject.rid)"),
              "4294967373");
    ASSERT_EQ(run("GlobalDataHelper:sharedGlobalDataHelper().mainRoleObject.level = 32"), "");
    EXPECT_EQ(store->mainRoleObject->level, 32);
    // The store and the tables outlive this test, so the flag and the loaded rows are put back for
    // those that follow.
    store->isGetRoleData = false;
    config->resetForTests();
}

TEST_F(ScriptBindingTest, BuildValuesAndFiles) {
    // The getters take no arguments and return fixed values of this build, so the loop needs only
    // their names.
    const std::pair<const char*, const char*> cases[] = {
        {"getSDKType", "100"},      {"getServerList_TYPE", "3"}, {"getIsTW_TYPE", "3"},
        {"getDevelopMode", "0"},    {"getLoginPlatform", "2"},   {"getCodeConfigVersion", "6"},
        {"getFirstLocalFile", "0"}, {"getTargetPlatform", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(std::string("LuaDataHelper:sharedLuaDataHelper():") + c.first + "()"), c.second) << c.first;
    folder_.write("data/file.txt", "line one\nline two");
    EXPECT_EQ(eval("LuaDataHelper:sharedLuaDataHelper():getFileDataForPath('" + folder_.path() + "data/file.txt')"),
              "line one\nline two");
    // A missing file gives an empty string. Were it nil, the length operator would raise an error
    // instead of returning 0.
    EXPECT_EQ(eval("#LuaDataHelper:sharedLuaDataHelper():getFileDataForPath('" + folder_.path() + "none.txt')"), "0");
}

TEST_F(ScriptBindingTest, PayloadBytesCrossWholeAndObjectsFollowTheirOwnership) {
    // The data is three bytes with a zero at both ends, so a copy that treated it as a C string
    // would come out empty.
    EXPECT_EQ(eval("ResponseData:create(30, 2, 0, 3, '\\0a\\0'):getBuffer() == '\\0a\\0'"), "true");
    // The length argument claims nine bytes, but the string has two and the smaller number wins,
    // so nothing behind the string is read.
    EXPECT_EQ(eval("ResponseData:create(30, 2, 0, 9, 'ab'):getLen()"), "2"); // never past the string
    // This form takes no length: the third argument is the state, and the size comes from the Lua
    // string.
    EXPECT_EQ(eval("ResponseData:new_local(30, 2, 1, '\\0\\0'):getData() == '\\0\\0'"), "true");
    EXPECT_EQ(eval("ResponseData:new_local(30, 2, 1, '\\0\\0'):getState()"), "1");
    // new_local objects go with the collector; new ones stay until delete (the sanitizer run
    // would report either mistake).
    ASSERT_EQ(run("for i = 1, 100 do local a = XDataArray:new_local(); a:addObject(nil) end; collectgarbage()"), "");
    ASSERT_EQ(run("kept = XDataArray:new(); collectgarbage(); kept:addObject(nil)"), "");
    EXPECT_EQ(eval("kept:count()"), "1");
    // The script owns an object made with new, so it has to end it itself; collectgarbage above
    // did not take it.
    ASSERT_EQ(run("kept:delete()"), "");
    // Inherited members come from the base class table.
    EXPECT_EQ(eval("(function() local d = XDataDictionary:new_local(); d:setIntValue(4); return d:intValueX() end)()"),
              "4");
}

TEST_F(ScriptBindingTest, AScriptSendsRawPayloadsToTheServer) {
    testsupport::FrameDriver frames;
    testserver::TestServer server;
    // The port is known once the server has started, so the target below is filled in after this
    // call.
    ASSERT_TRUE(server.start());
    SocketHelper* helper = SocketHelper::sharedSocketHelper();
    ServerObject target;
    target.setHost("127.0.0.1");
    target.setPort(server.port());
    helper->setServerInfo(&target);
    ASSERT_EQ(helper->startConnectThread(), 0);
    // The gateway header has to be the first thing on the connection, ahead of the script's
    // messages.
    const std::string header = testserver::gatewayHeader("127.0.0.1", server.port());
    StreamDataOut stream;
    stream.writeDataWithRange(header.data(), static_cast<int>(header.size()));
    helper->sendMessage(&stream);

    EXPECT_EQ(eval("SocketHelper:sharedSocketHelper():isConnected()"), "true");
    // The type of the third argument selects the overload: a string is a payload, a number is a
    // loading kind, and it may be left out. The fourth message passes both, a payload and then
    // kind 0.
    ASSERT_EQ(run("local s = SocketHelper:sharedSocketHelper()\n"
                  "s:sendLuaMessage(340, 1, '\\8\\0\\18\\0')\n" // zero bytes inside
                  "s:sendLuaMessage(340, 2, 2)\n"               // the number form, not the payload form
                  "s:sendLuaMessage(340, 3)\n"
                  "s:sendLuaMessage(340, 4, '\\8\\1', 0)"),
              "");
    // The server receives on its own time, so the test waits for all four messages before it
    // looks. The count is then asserted, since the lines below index into the list.
    ASSERT_TRUE(server.waitForRequests(4));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].command, 1);
    // Lua escapes are decimal and these are hexadecimal, so '\8\0\18\0' is 08 00 12 00. The length
    // is given to keep the zero bytes.
    EXPECT_EQ(requests[0].body, std::string("\x08\x00\x12\x00", 4));
    EXPECT_EQ(requests[1].command, 2);
    // A number taken for a payload would have arrived as a body; instead it set the loading
    // module, as the next line shows.
    EXPECT_FALSE(requests[1].hasBody);
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickLoadingModule, 340); // loading kind 2
    EXPECT_EQ(requests[3].body, std::string("\x08\x01", 2));

    // The connection is ended and its receive threads are given up to a second to finish before
    // the last frames run and the scene manager is purged.
    helper->exitConnectThread();
    helper->waitForReceiveThreads(std::chrono::seconds(1));
    frames.steps(2);
    SceneManager::purgeSceneManager();
}

TEST_F(ScriptBindingTest, ScriptsAskWithDialogsAndHearTheAnswers) {
    testsupport::FrameDriver frames;
    // The dialogs attach themselves to the running scene when shown, so one has to exist before
    // the script runs. The test finds them in it below.
    engine::Director::shared().start(engine::Scene::create());
    frames.step();
    // Both dialogs share one handler and are told apart by their tags. `answers` is global so that
    // a later eval can read it, while `hear` is local and reaches the dialogs through the
    // registration.
    ASSERT_EQ(run("answers = {}\n"
                  "local function hear(tag, code) answers[#answers + 1] = tag .. ':' .. code end\n"
                  "local d = YesNoDialog:createYesNoDialog('sure?', 'Yes', 'No')\n"
                  "d:setTag(17)\n"
                  "d:registerScriptYesNoHandler(hear)\n"
                  "d:show()\n"
                  "local t = XYesNoTipDialog:createNoDialog('pay?', 6)\n"
                  "t:setTag(900)\n"
                  "t:registerScriptYesNoTipHandler(hear)\n"
                  "t:show()"),
              "");
    engine::Scene* scene = engine::Director::shared().runningScene();
    YesNoDialog* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene);
    XYesNoTipDialog* tip = testsupport::firstNodeOfType<XYesNoTipDialog>(scene);
    ASSERT_NE(nullptr, dialog);
    ASSERT_NE(nullptr, tip);
    // The buttons' handlers are called directly, with no sender, in place of simulated touches.
    dialog->yesClicked(nullptr);
    tip->noClicked(nullptr);
    // Each answer is the dialog's tag and a code: 1 for Yes on the first dialog and 4 for No on
    // the tip. The order is that of the clicks.
    EXPECT_EQ(eval("table.concat(answers, ',')"), "17:1,900:4");
    // Answering also takes the dialog out of the scene, at once and without another frame.
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene));
    SceneManager::purgeSceneManager();
}

} // namespace
