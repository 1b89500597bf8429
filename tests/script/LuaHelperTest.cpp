// Calls from native code into the scripts: argument letters, globals, events to handlers.
#include "script/LuaHelper.h"

#include "data/XDataDictElement.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptEngine.h"
#include "net/ResponseData.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"
#include "ui/GameHelper.h"

#include <lua.hpp>

#include <memory>
#include <string>

namespace {

// `capture(...)` stores a description of its arguments in the global `got`.
const char* const kCapture = R"(
function describe(...)
    local parts = {}
    for i = 1, select('#', ...) do
        local v = select(i, ...)
        local t = type(v)
        if t == 'number' or t == 'boolean' then parts[#parts + 1] = t .. ':' .. tostring(v)
        elseif t == 'string' then parts[#parts + 1] = 'string:' .. v
        elseif t == 'userdata' then parts[#parts + 1] = tolua.type(v)
        else parts[#parts + 1] = t end
    end
    return table.concat(parts, '|')
end
function capture(...) got = describe(...); calls = (calls or 0) + 1; return 'ignored' end
)";

// Each test calls the bridge from C++ and then reads Lua globals to see what reached the script.
// The scripts defined in SetUp give it two traces: got holds the arguments of the latest capture
// call, and calls counts how often capture ran. Both keep their values between calls inside a
// test, so reading got proves something only after a call that is known to have run or a reset of
// got.
class LuaHelperTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        // run gives an empty string on success and the error text otherwise. A fatal failure here
        // makes gtest skip the test body, so no test runs without capture.
        ASSERT_EQ(run(kCapture), "");
    }
    // The scripts reach the same object through LuaHelper:sharedLuaHelper(). What a test sets on
    // it, such as a sub tab layer or a held fight, has to be cleared again by that test.
    LuaHelper& bridge() { return *LuaHelper::sharedLuaHelper(); }
    // A handler id for the function that the expression gives.
    int retain(const std::string& expression) {
        // For "onNet" the chunk is "return onNet": running it leaves the function on top of the
        // stack, where retainFunction takes it by index -1 and turns it into an id. The pop then
        // removes the stack copy. The expression must yield a function that already exists.
        lua_State* L = state();
        const std::string code = "return " + expression;
        luaL_loadstring(L, code.c_str());
        lua_pcall(L, 0, 1, 0);
        const int handler = engine::ScriptEngine::retainFunction(L, -1);
        lua_pop(L, 1);
        return handler;
    }
};

TEST_F(LuaHelperTest, PushesEveryLetterInOrder) {
    engine::Layer* layer = engine::Layer::create();
    int marker = 0;
    // Eight letters take nine arguments, because o uses two: the type name and the pointer. The
    // letter b maps 0 to false and any other int, here 3, to true. 3000000000 does not fit a
    // 32-bit int, so it shows that l keeps the wide value.
    EXPECT_TRUE(bridge().callLuaFunction("capture", "bbidlspo", 0, 3, 7, 2.5, 3000000000LL, "txt", &marker,
                                         "engine::Layer", layer));
    EXPECT_EQ(eval("got"), "boolean:false|boolean:true|number:7|number:2.5|number:3000000000|string:txt|userdata|"
                           "engine::Layer");
    // A 64-bit value followed by ints and a string, as the marriage proposal passes them.
    EXPECT_TRUE(bridge().callLuaFunction("capture", "lisi", 1234567890123LL, 7, "name", 9));
    // The 13 digits fit into the 14 significant digits that Lua prints for a number, so the text
    // is exact. The right values after it show that the 64-bit argument was consumed at its full
    // width.
    EXPECT_EQ(eval("got"), "number:1234567890123|number:7|string:name|number:9");
    // A null string is nil; no letters, no arguments.
    EXPECT_TRUE(bridge().callLuaFunction("capture", "s", static_cast<const char*>(nullptr)));
    // describe counts with select('#'), so one nil argument gives "nil" while a call without
    // arguments gives an empty text. That is how these cases are told apart.
    EXPECT_EQ(eval("got"), "nil");
    EXPECT_TRUE(bridge().callLuaFunction("capture", nullptr));
    EXPECT_EQ(eval("got"), "");
    EXPECT_TRUE(bridge().callLuaFunction("capture", ""));
    EXPECT_EQ(eval("got"), "");
    // capture returns 'ignored', so a result left behind by one of the calls would show up here.
    EXPECT_EQ(engine::ScriptEngine::existing()->stackTop(), 0);
}

// The shared helpers' shortcut that calls a script, from native code and from the scripts.
TEST_F(LuaHelperTest, TheScriptShortcutOfTheSharedHelpersReachesTheScripts) {
    engine::Layer* layer = engine::Layer::create();
    GameHelper::sharedGameHelper()->activeWonderfulOpenByLua("capture", layer, 7);
    // The layer arrives as plain userdata without a type name, unlike an argument passed with the
    // letter o.
    EXPECT_EQ(eval("got"), "userdata|number:7");
    ASSERT_EQ(run("GameHelper:sharedGameHelper():activeWonderfulOpenByLua('capture', NetObserverLayer:create(), 8)"),
              "");
    EXPECT_EQ(eval("got"), "userdata|number:8");
    EXPECT_FALSE(log_.contains("not called"));
}

TEST_F(LuaHelperTest, AnObjectArgumentHasTheMethodsOfItsType) {
    ASSERT_EQ(run("function tagIt(node) node:setTag(55); return node:tag() end"), "");
    engine::Layer* layer = engine::Layer::create();
    EXPECT_TRUE(bridge().callLuaFunction("tagIt", "o", "engine::Layer", layer));
    // The tag set by the script is read from the native layer, so the script worked on the object
    // itself and not on a copy.
    EXPECT_EQ(layer->tag(), 55);
    // A type that the binding does not know reaches the script as nil, with a log line.
    EXPECT_TRUE(bridge().callLuaFunction("capture", "o", "NoSuchType", layer));
    // An unknown type name does not stop the call, which still returns true. An unknown letter
    // does stop it, as the refusal test shows.
    EXPECT_EQ(eval("got"), "nil");
    EXPECT_TRUE(log_.contains("no script type named 'NoSuchType'"));
}

TEST_F(LuaHelperTest, RefusesWhatItCannotCall) {
    ASSERT_EQ(run("notAFunction = {}"), "");
    struct Case {
        const char* name;
        const char* letters;
        const char* line;
    };
    // The loop passes the ints 1 and 2 to each case. With empty letters they are not read; with
    // "ix" the i accepts 1 and the x is then refused.
    const Case cases[] = {
        {"missingFunction", "", "[LUA ERROR] name 'missingFunction' does not represent a Lua function"},
        {"notAFunction", "", "[LUA ERROR] name 'notAFunction' does not represent a Lua function"},
        {"capture", "ix", "param undefined:x [capture]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        EXPECT_FALSE(bridge().callLuaFunction(c.name, c.letters, 1, 2));
        EXPECT_TRUE(log_.contains(c.line));
    }
    // calls is created by the first run of capture, so nil rather than 0 means that it never ran.
    EXPECT_EQ(eval("calls"), "nil"); // the letter x stopped the call before it was made
    EXPECT_FALSE(bridge().callLuaFunction(nullptr, ""));
    // The refused "ix" call had already accepted one argument; nothing of it may stay on the
    // stack.
    EXPECT_EQ(engine::ScriptEngine::existing()->stackTop(), 0);
}

TEST_F(LuaHelperTest, AScriptErrorIsLoggedOnceAndReturnsFalse) {
    ASSERT_EQ(run("function fails() local t = nil; return t.x end"), "");
    EXPECT_FALSE(bridge().callLuaFunction("fails", ""));
    EXPECT_TRUE(log_.contains("[LUA ERROR]"));
    EXPECT_TRUE(log_.contains("stack traceback"));

    // The scripts' own handler reports the error when they define one, and the bridge adds
    // nothing, whatever the handler returns.
    for (const char* handlerResult : {"'handled: ' .. msg", "nil", "{}"}) {
        SCOPED_TRACE(handlerResult);
        // The first failing call logged [LUA ERROR], and each round logs its own report. Without
        // clearing, the exact counts below would include earlier rounds.
        log_.clear();
        // The handler is defined after a failing call has already been made and still takes
        // effect, so it must be looked up for each call and not remembered from the start.
        ASSERT_EQ(run(std::string("function __G__TRACKBACK__(msg) print('reported: ' .. msg); return ") +
                      handlerResult + " end"),
                  "");
        EXPECT_FALSE(bridge().callLuaFunction("fails", ""));
        EXPECT_EQ(log_.count("reported: "), 1u);
        EXPECT_EQ(log_.count("[LUA ERROR]"), 0u);
        // A failed protected call leaves the handler's result on the stack, be it a string, nil or
        // a table, and it has to be removed in each case.
        EXPECT_EQ(engine::ScriptEngine::existing()->stackTop(), 0);
    }
}

TEST_F(LuaHelperTest, GlobalsGuardedByAMetatableDoNotEndTheClient) {
    // With this guard, merely reading an undefined global raises an error, and outside a protected
    // call that would end the process through Lua's panic function. calls is set first because
    // capture reads it in "calls or 0", which would trip the guard itself.
    ASSERT_EQ(run("calls = 0; setmetatable(_G, {__index = function(_, k) error('undefined global ' .. k) end})"), "");
    EXPECT_FALSE(bridge().callLuaFunction("missingFunction", ""));
    EXPECT_TRUE(log_.contains("undefined global missingFunction"));
    EXPECT_EQ(bridge().getLuaGlobalValue("missingValue"), nullptr);
    EXPECT_TRUE(bridge().callLuaFunction("capture", "i", 4));
    EXPECT_EQ(eval("got"), "number:4");
}

TEST_F(LuaHelperTest, ReadsGlobalsAsText) {
    ASSERT_EQ(run("t, f, n, x, s, tab, fn = true, false, 12, 2.5, 'text', {}, print; big = 2^53"), "");
    struct Case {
        const char* name;
        const char* text; // null: no element
    };
    // Booleans become "1" and "0". 2^53 is 9007199254740992, which Lua's 14 significant digits
    // turn into 9.007199254741e+15. Tables, functions and absent names give no element.
    const Case cases[] = {
        {"t", "1"},       {"f", "0"},      {"n", "12"},
        {"x", "2.5"},     {"s", "text"},   {"big", "9.007199254741e+15"},
        {"tab", nullptr}, {"fn", nullptr}, {"absent", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The caller owns the returned element, so the unique_ptr deletes it at the end of each
        // round.
        std::unique_ptr<XDataDictElement> element(bridge().getLuaGlobalValue(c.name));
        if (!c.text) {
            EXPECT_EQ(element, nullptr);
            continue;
        }
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getString(), c.text);
    }
    std::unique_ptr<XDataDictElement> count(bridge().getLuaGlobalValue("n"));
    EXPECT_EQ(count->intValue(), 12);
}

TEST_F(LuaHelperTest, WritesTheLastValueToAGlobal) {
    // Two letters with two values but only one global: each value replaces the one before, so 42
    // remains.
    EXPECT_TRUE(bridge().updateLuaGlobalValue("g_count", "si", "dropped", 42));
    EXPECT_EQ(eval("g_count"), "42");
    EXPECT_TRUE(bridge().updateLuaGlobalValue("g_role", "l", 9007199254740993LL));
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it becomes 2^53. The %.0f
    // format is needed because tostring would shorten the digits.
    EXPECT_EQ(eval("string.format('%.0f', g_role)"), "9007199254740992"); // a double, as numbers are
    EXPECT_FALSE(bridge().updateLuaGlobalValue("g_count", "q", 1));
    EXPECT_TRUE(log_.contains("param undefined:q [g_count]"));
    // The unknown letter q leaves the earlier value in place instead of writing nil.
    EXPECT_EQ(eval("g_count"), "42");
}

TEST_F(LuaHelperTest, NetEventsCarryThePayloadWhole) {
    ASSERT_EQ(run("function onNet(m, c, s, body) got = describe(m, c, s, #body); last = body; return 7 end"), "");
    const int handler = retain("onNet");
    // The length is given because the payload contains zero bytes; built from the pointer alone,
    // the string would end after the first byte.
    const std::string payload("\x08\x00\x12\x00\x00\xff", 6);
    auto response = engine::makeRetained<ResponseData>(70, 13, 1, payload);
    EXPECT_EQ(bridge().executeNetMessageEvent(handler, response.get()), 7);
    EXPECT_EQ(eval("got"), "number:70|number:13|number:1|number:6");
    lua_State* L = state();
    lua_getglobal(L, "last");
    size_t length = 0;
    const char* bytes = lua_tolstring(L, -1, &length);
    EXPECT_EQ(std::string(bytes, length), payload);
    lua_pop(L, 1);

    // No response: one nil. Handler 0: nothing is called.
    ASSERT_EQ(run("function onNil(...) got = describe(...) end"), "");
    EXPECT_EQ(bridge().executeNetMessageEvent(retain("onNil"), nullptr), 0);
    EXPECT_EQ(eval("got"), "nil");
    // Overwriting got first makes an unchanged value proof that no handler ran.
    ASSERT_EQ(run("got = 'untouched'"), "");
    EXPECT_EQ(bridge().executeNetMessageEvent(0, response.get()), 0);
    EXPECT_EQ(eval("got"), "untouched");
}

TEST_F(LuaHelperTest, DialogAndCloseEventsReachTheirHandlers) {
    ASSERT_EQ(run("function onDialog(tag, code) got = describe(tag, code); return code == 1 end"), "");
    const int dialog = retain("onDialog");
    EXPECT_EQ(bridge().executeYesNoDialogEvent(dialog, 700, 1), 1); // a boolean result as 1 or 0
    EXPECT_EQ(eval("got"), "number:700|number:1");
    // For code 4 the handler returns false, which arrives as 0, the same value that handler 0
    // gives below.
    EXPECT_EQ(bridge().executeYesNoDialogEvent(dialog, 700, 4), 0);
    ASSERT_EQ(run("function onClose(...) got = describe(...); closed = true end"), "");
    EXPECT_EQ(bridge().executeFullScreenCloseEvent(retain("onClose")), 0);
    EXPECT_EQ(eval("closed"), "true");
    EXPECT_EQ(eval("got"), "");
    EXPECT_EQ(bridge().executeYesNoDialogEvent(0, 1, 1), 0);
}

TEST_F(LuaHelperTest, ASubTabLayerHandedOverByTheCalledScript) {
    ASSERT_EQ(run("function buildPage(page) LuaHelper:sharedLuaHelper():setSubTabLayer(page) end"), "");
    engine::Layer* page = engine::Layer::create();
    // The result is the layer that the script stored with setSubTabLayer during the call;
    // buildPage itself returns nothing.
    EXPECT_EQ(bridge().getValueBycallLuaFunction("buildPage", "o", "engine::Layer", page), page);
    // The page stored by the previous call must not be handed out again when the function is
    // missing.
    EXPECT_EQ(bridge().getValueBycallLuaFunction("missing", ""), nullptr);
    bridge().setSubTabLayer(nullptr);
}

TEST_F(LuaHelperTest, PlaysTheHeldFightUnlessOneIsShowing) {
    testsupport::FrameDriver frames;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().start(scene);
    frames.step();

    int made = 0;
    // The factory counts its calls in a local of this test, so it must not stay on the shared
    // bridge after the test ends.
    bridge().setFightLayerFactory([&made](BattleData*) {
        ++made;
        return engine::Layer::create();
    });
    int report = 0;
    // The fight report type belongs to the battle presentation; a stand-in that is never freed.
    std::shared_ptr<BattleData> held(reinterpret_cast<BattleData*>(&report), [](BattleData*) {});

    bridge().playBattleInLua(); // nothing held
    EXPECT_EQ(made, 0);
    bridge().setHeldFight(held);
    // A child with tag 801 counts as a fight being shown, just as the bridge's own layer with tag
    // 800 does further down.
    scene->addChild(engine::Layer::create(), 801, 801);
    ASSERT_EQ(run("LuaHelper:sharedLuaHelper():playBattleInLua()"), ""); // a fight is showing
    EXPECT_EQ(made, 0);
    scene->removeChildByTag(801);
    ASSERT_EQ(run("LuaHelper:sharedLuaHelper():playBattleInLua()"), "");
    EXPECT_EQ(made, 1);
    ASSERT_NE(scene->childByTag(800), nullptr);
    EXPECT_EQ(scene->childByTag(800)->zOrder(), 800);
    EXPECT_EQ(bridge().heldFight(), held.get());                         // the report stays
    ASSERT_EQ(run("LuaHelper:sharedLuaHelper():playBattleInLua()"), ""); // now tag 800 is showing
    EXPECT_EQ(made, 1);

    // The held report points at the local variable report and the factory refers to made. Both are
    // taken off the shared bridge before these locals go out of scope.
    bridge().setHeldFight(nullptr);
    bridge().setFightLayerFactory(nullptr);
}

} // namespace
