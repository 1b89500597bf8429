/*
 * Builds a fresh shared Lua engine whose global function record appends to a global list, and
 * reads that list back as text or as a number. Construction and destruction both purge the shared
 * engine, so handler ids and recorded calls last as long as one recorder, and a second one made
 * meanwhile would take the first one's engine away. The readers pop what they push, so the Lua
 * stack stays level.
 */
#pragma once

// The real script engine with one recording function: every call of a handler made by `handler()`
// records its arguments joined with ":" ("" for a call without arguments).

#include "engine/script/ScriptEngine.h"

#include <lua.hpp>

#include <string>

namespace widgettest {

class ScriptEventRecorder {
public:
    ScriptEventRecorder() {
        engine::ScriptEngine::purgeSharedEngine();
        engine::ScriptEngine* scripts = engine::ScriptEngine::shared();
        scripts->loadString("events = {} "
                            "function record(...) "
                            "  local parts = {} "
                            "  for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end "
                            "  events[#events + 1] = table.concat(parts, ':') "
                            "  return 7 "
                            "end");
        // Loading just compiles the chunk; this call runs it and so defines events and record.
        scripts->protectedCall(0, 0);
    }
    ~ScriptEventRecorder() { engine::ScriptEngine::purgeSharedEngine(); }
    ScriptEventRecorder(const ScriptEventRecorder&) = delete;
    ScriptEventRecorder& operator=(const ScriptEventRecorder&) = delete;

    int handler() {
        lua_State* state = engine::ScriptEngine::shared()->state();
        lua_getglobal(state, "record");
        const int id = engine::ScriptEngine::retainFunction(state, -1);
        lua_pop(state, 1);
        return id;
    }
    // The calls so far, joined with ",".
    std::string events() {
        lua_State* state = engine::ScriptEngine::shared()->state();
        luaL_dostring(state, "return table.concat(events, ',')");
        std::string text = lua_tostring(state, -1) ? lua_tostring(state, -1) : "";
        lua_pop(state, 1);
        return text;
    }
    // Tells no calls from one call without arguments, which both give "" in events().
    int count() {
        lua_State* state = engine::ScriptEngine::shared()->state();
        luaL_dostring(state, "return #events");
        const int n = int(lua_tointeger(state, -1));
        lua_pop(state, 1);
        return n;
    }
    bool isHeld(int handler) {
        lua_State* state = engine::ScriptEngine::shared()->state();
        // The function is on the stack just when this returns true, so the pop depends on it.
        const bool held = engine::ScriptEngine::pushFunction(state, handler);
        if (held)
            lua_pop(state, 1);
        return held;
    }
};

} // namespace widgettest
