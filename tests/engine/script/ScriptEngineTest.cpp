// The engine's script support: handler ids, protected calls and their logs, guarded globals.
#include "engine/script/ScriptEngine.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <lua.hpp>

namespace {

class ScriptEngineTest : public ::testing::Test {
protected:
    // The setup function is cleared before shared() creates the engine, because a new state runs
    // it. L belongs to that engine and is valid only until the next purge.
    void SetUp() override {
        engine::ScriptEngine::purgeSharedEngine();
        engine::ScriptEngine::setStateSetup(nullptr);
        engine = engine::ScriptEngine::shared();
        L = engine->state();
    }
    void TearDown() override { engine::ScriptEngine::purgeSharedEngine(); }
    // luaL_dostring returns 0 on success and otherwise leaves the message on top of the stack. A
    // failed ASSERT leaves only this helper, not the calling test.
    void run(const char* code) { ASSERT_EQ(luaL_dostring(L, code), 0) << lua_tostring(L, -1); }
    // Returns an id that refers to the function itself, not to its global name. retainFunction
    // leaves the value on the stack, so it is popped here.
    int retainGlobal(const char* name) {
        lua_getglobal(L, name);
        const int handler = engine::ScriptEngine::retainFunction(L, -1);
        lua_pop(L, 1);
        return handler;
    }

    engine::ScriptEngine* engine = nullptr;
    lua_State* L = nullptr;
    testsupport::LogCapture log;
};

TEST_F(ScriptEngineTest, HandlerIdsKeepFunctionsUntilReleased) {
    run("function answer(a, b) return a + b end\n"
        "function yes() return true end\n"
        "function text() return 'seven' end\n"
        "function fails() error('inside handler') end");
    struct Case {
        const char* function;
        int arguments;
        int result;
    };
    // Integers come back as they are and true as 1. A string result and a raised error both give
    // 0, so the result alone cannot tell them apart.
    const Case cases[] = {{"answer", 2, 5}, {"yes", 0, 1}, {"text", 0, 0}, {"fails", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        const int handler = retainGlobal(c.function);
        ASSERT_NE(handler, 0);
        // Pushes 2 and then 3, so answer returns 5.
        for (int i = 0; i < c.arguments; ++i)
            engine->pushInt(2 + i);
        EXPECT_EQ(engine->executeFunctionByHandler(handler, c.arguments), c.result);
        // The call must consume its arguments and results, even when the handler raises an error.
        EXPECT_EQ(engine->stackTop(), 0);
    }
    EXPECT_TRUE(log.contains("inside handler"));

    // The id keeps the function even when its global goes; releasing the id forgets it.
    const int handler = retainGlobal("answer");
    EXPECT_NE(handler, retainGlobal("answer")); // ids are never shared
    run("answer = nil; collectgarbage()");
    engine->pushInt(1);
    engine->pushInt(1);
    EXPECT_EQ(engine->executeFunctionByHandler(handler, 2), 2);
    engine::ScriptEngine::removeScriptHandler(handler);
    engine->pushInt(1);
    // The argument is still popped although the id no longer leads to a function; the stack check
    // below depends on it.
    EXPECT_EQ(engine->executeFunctionByHandler(handler, 1), 0);
    EXPECT_TRUE(log.contains("does not reference a Lua function"));
    EXPECT_EQ(engine->stackTop(), 0);
    lua_pushinteger(L, 3);
    // 0 marks failure, so a real id is never 0.
    EXPECT_EQ(engine::ScriptEngine::retainFunction(L, -1), 0); // not a function
    lua_pop(L, 1);
}

TEST_F(ScriptEngineTest, ErrorsAreLoggedOnceAndNeverLeaveTheCall) {
    run("function broken() local x = nil; return x.y end");
    lua_getglobal(L, "broken");
    EXPECT_NE(engine->protectedCall(0, 0), 0);
    EXPECT_EQ(log.count("[LUA ERROR]"), 1u);
    EXPECT_TRUE(log.contains("stack traceback"));

    // A handler that reports by itself and returns nothing: nothing more is logged.
    log.clear();
    // A global of this name takes over the error report, so the engine's own line must not appear
    // as well.
    run("function __G__TRACKBACK__(msg) print('script saw: ' .. msg) end");
    lua_getglobal(L, "broken");
    EXPECT_NE(engine->protectedCall(0, 0), 0);
    EXPECT_TRUE(log.contains("script saw: "));
    EXPECT_FALSE(log.contains("[LUA ERROR]"));
    EXPECT_EQ(engine->stackTop(), 0);

    // Globals guarded by a raising metatable.
    run("setmetatable(_G, {__index = function(_, k) error('no global ' .. k) end,"
        " __newindex = function(_, k) error('no new global ' .. k) end})");
    // The raising __index must be caught inside pushGlobal, which still pushes nil, so the caller
    // pops one value either way.
    EXPECT_FALSE(engine->pushGlobal("missing"));
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);
    engine->pushInt(1);
    // The pushed value is consumed even when the assignment is refused.
    EXPECT_FALSE(engine->setGlobal("fresh"));
    EXPECT_TRUE(log.contains("no new global fresh"));
    EXPECT_EQ(engine->stackTop(), 0);
}

TEST_F(ScriptEngineTest, TheSetUpRunsOnceOnANewStateAndPrintGoesToTheLog) {
    int runs = 0;
    // SetUp has already created an engine, and the setup function runs only for a new state, so
    // the old one has to go first.
    engine::ScriptEngine::purgeSharedEngine();
    engine::ScriptEngine::setStateSetup([&runs](lua_State* state) {
        ++runs;
        luaL_dostring(state, "print('set up', 1, nil, true)");
    });
    EXPECT_EQ(engine::ScriptEngine::existing(), nullptr);
    engine::ScriptEngine* first = engine::ScriptEngine::shared();
    EXPECT_EQ(engine::ScriptEngine::shared(), first);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("set up\t1\tnil\ttrue"));
    EXPECT_GT(first->memoryInUse(), 0u);
    // The stored function refers to the local runs, so it must be dropped before this test
    // returns.
    engine::ScriptEngine::setStateSetup(nullptr);
    // Releasing 0, the id of a failed retain, must be harmless.
    engine::ScriptEngine::removeScriptHandler(0);
}

} // namespace
