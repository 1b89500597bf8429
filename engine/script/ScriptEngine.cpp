/*
 * Drives one Lua state for native code through that state's value stack. A caller pushes a
 * function, then its arguments; protectedCall slips a message handler below them, runs the call
 * and leaves either the results or nothing. Functions that must outlive a call sit in a registry
 * table under integer ids, so native code holds a number and executeFunctionByHandler turns it
 * back into a function. The default engine, its set-up callback and the id counter are
 * process-wide statics. The callback has to be set before the first shared(), as it runs only
 * while an engine is being created.
 */
#include "engine/script/ScriptEngine.h"

#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/script/ScriptBindingSupport.h"

#include <lua.hpp>
#include <tolua++.h>

#include <string>

namespace engine {
namespace {

// Registry field of the table that maps handler ids to the functions they keep.
const char* const kHandlerTable = "engine.script_handlers";
// The first byte of a precompiled chunk. Modules are source text; precompiled code is refused, as
// the virtual machine does not check it.
constexpr char kPrecompiledSignature = '\033';

ScriptEngine*& sharedInstance() {
    static ScriptEngine* instance = nullptr;
    return instance;
}

ScriptEngine::StateSetup& stateSetup() {
    static ScriptEngine::StateSetup setup;
    return setup;
}

// Grows by one for each retained function from 0, so the first id is 1 and 0 stays free to mean no
// function. purgeSharedEngine does not reset it: an id from a closed state finds nothing in the
// next one instead of naming some other function.
int& lastHandlerId() {
    static int id = 0;
    return id;
}

// The scripts' `print` writes one log line (arguments converted by `tostring`, tab-separated).
int printToLog(lua_State* state) {
    const int count = lua_gettop(state);
    std::string line;
    lua_getfield(state, LUA_GLOBALSINDEX, "tostring");
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(state, -1);
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        if (!text)
            return luaL_error(state, "'tostring' must return a string to 'print'");
        if (i > 1)
            line += '\t';
        line.append(text, length);
        lua_pop(state, 1);
    }
    logText(LogLevel::Info, line);
    return 0;
}

// Pushes the handler table (created on first use).
void pushHandlerTable(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, kHandlerTable);
    if (lua_istable(state, -1))
        return;
    lua_pop(state, 1);
    lua_newtable(state);
    lua_pushvalue(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, kHandlerTable);
}

bool globalsHaveMetatable(lua_State* state) {
    if (!lua_getmetatable(state, LUA_GLOBALSINDEX))
        return false;
    lua_pop(state, 1);
    return true;
}

// Runs under lua_pcall from pushGlobal, because a look-up that honours metamethods can raise, and
// an error outside a protected call would end the program.
int protectedGetGlobal(lua_State* state) {
    lua_gettable(state, LUA_GLOBALSINDEX); // the key is the only argument
    return 1;
}

int protectedSetGlobal(lua_State* state) {
    lua_settable(state, LUA_GLOBALSINDEX); // key, value
    return 0;
}

void logScriptError(lua_State* state, int index) {
    if (const char* message = lua_tostring(state, index))
        log("[LUA ERROR] %s", message);
    else
        log("[LUA ERROR] error object of type %s", luaL_typename(state, index));
}

} // namespace

ScriptEngine::ScriptEngine() {
    state_ = luaL_newstate();
    luaL_openlibs(state_);
    // Set after luaL_openlibs, which installs the standard print and would otherwise overwrite
    // this one.
    lua_pushcfunction(state_, printToLog);
    lua_setfield(state_, LUA_GLOBALSINDEX, "print");
    pushHandlerTable(state_);
    lua_pop(state_, 1);
    // Registry references, so that a call finds its message handler by two array look-ups
    // instead of hashing names.
    lua_pushcfunction(state_, traceback);
    tracebackRef_ = luaL_ref(state_, LUA_REGISTRYINDEX);
    lua_pushstring(state_, kTracebackFunction);
    tracebackNameRef_ = luaL_ref(state_, LUA_REGISTRYINDEX);
    RefCounted::setScriptDestructionHook(detachScriptObject);
}

ScriptEngine::~ScriptEngine() {
    // Objects destroyed while the state closes find no state to detach from.
    lua_State* closing = state_;
    state_ = nullptr;
    if (closing)
        lua_close(closing);
}

ScriptEngine* ScriptEngine::shared() {
    ScriptEngine*& instance = sharedInstance();
    if (!instance) {
        // The pointer is stored before the set-up runs, so set-up code that calls shared() or
        // existing() gets this engine and does not create a second one.
        instance = new ScriptEngine();
        if (stateSetup())
            stateSetup()(instance->state_);
        lua_settop(instance->state_, 0);
    }
    return instance;
}

int ScriptEngine::traceback(lua_State* state) {
    const char* message = lua_tostring(state, 1);
    luaL_traceback(state, state, message ? message : "(error object is not a string)", 1);
    return 1;
}

ScriptEngine* ScriptEngine::existing() {
    return sharedInstance();
}

// Has no effect on an engine that already exists. The callback is kept, so it also runs for an
// engine made after purgeSharedEngine.
void ScriptEngine::setStateSetup(StateSetup setup) {
    stateSetup() = std::move(setup);
}

void ScriptEngine::purgeSharedEngine() {
    delete sharedInstance();
    sharedInstance() = nullptr;
}

int ScriptEngine::loadChunk(lua_State* state, const char* bytes, std::size_t length, const char* chunkName,
                            std::string* error) {
    const char* name = chunkName ? chunkName : "?";
    if (!bytes)
        length = 0;
    if (length > 0 && bytes[0] == kPrecompiledSignature) {
        if (error)
            *error = std::string(name) + ": precompiled chunks are not loaded";
        return LUA_ERRSYNTAX;
    }
    const int status = luaL_loadbuffer(state, bytes ? bytes : "", length, name);
    if (status != 0) {
        if (error) {
            const char* message = lua_tostring(state, -1);
            *error = message ? message : "";
        }
        // The message is popped even when the caller passed no error string, so a failed load
        // leaves the stack as it was.
        lua_pop(state, 1);
    }
    return status;
}

int ScriptEngine::loadChunk(const char* bytes, std::size_t length, const char* chunkName, std::string* error) {
    return loadChunk(state_, bytes, length, chunkName, error);
}

int ScriptEngine::loadString(const char* text, std::string* error) {
    const char* source = text ? text : "";
    return loadChunk(source, std::char_traits<char>::length(source), source, error);
}

void ScriptEngine::pushMessageHandler() {
    // Looked up raw, so that scripts guarding their globals are not asked for it on every call.
    lua_rawgeti(state_, LUA_REGISTRYINDEX, tracebackNameRef_);
    lua_rawget(state_, LUA_GLOBALSINDEX);
    if (lua_isfunction(state_, -1))
        return;
    lua_pop(state_, 1);
    lua_rawgeti(state_, LUA_REGISTRYINDEX, tracebackRef_);
}

// handlerIndex has to be absolute: lua_pcall removes the function and its arguments, so an index
// counted from the top would name another slot when it is read again after the call.
int ScriptEngine::protectedCallWithHandler(int argumentCount, int resultCount, int handlerIndex) {
    const int status = lua_pcall(state_, argumentCount, resultCount, handlerIndex);
    if (status != 0) {
        // The scripts' handler has reported the error itself: it is logged once.
        if (lua_tocfunction(state_, handlerIndex) == traceback)
            logScriptError(state_, -1);
        lua_pop(state_, 1);
    }
    return status;
}

int ScriptEngine::protectedCall(int argumentCount, int resultCount) {
    // With 5 values on the stack and 2 arguments, the function is at 3. The handler is pushed at 6
    // and moved to 3, which shifts the function to 4 and the arguments to 5 and 6; lua_remove then
    // takes the handler out from under the results.
    const int functionIndex = lua_gettop(state_) - argumentCount;
    pushMessageHandler();
    lua_insert(state_, functionIndex);
    const int status = protectedCallWithHandler(argumentCount, resultCount, functionIndex);
    lua_remove(state_, functionIndex);
    return status;
}

bool ScriptEngine::pushGlobal(const char* name) {
    if (!name) {
        lua_pushnil(state_);
        return false;
    }
    // A raw look-up never raises; only a missing global may go to a guarding metatable.
    lua_pushstring(state_, name);
    lua_rawget(state_, LUA_GLOBALSINDEX);
    // A value, or a nil with no metatable to ask, is the final answer; an absent global still
    // counts as success.
    if (!lua_isnil(state_, -1) || !globalsHaveMetatable(state_))
        return true;
    lua_pop(state_, 1);
    lua_pushcfunction(state_, protectedGetGlobal);
    lua_pushstring(state_, name);
    if (lua_pcall(state_, 1, 1, 0) != 0) {
        logScriptError(state_, -1);
        lua_pop(state_, 1);
        lua_pushnil(state_);
        return false;
    }
    return true;
}

bool ScriptEngine::setGlobal(const char* name) {
    if (!name) {
        lua_pop(state_, 1);
        return false;
    }
    if (!globalsHaveMetatable(state_)) {
        lua_setfield(state_, LUA_GLOBALSINDEX, name);
        return true;
    }
    // The stack goes from value to function, value, then to function, value, name; the last insert
    // swaps the upper two into the key, value order that lua_settable expects.
    lua_pushcfunction(state_, protectedSetGlobal);
    lua_insert(state_, -2);
    lua_pushstring(state_, name);
    lua_insert(state_, -2);
    if (lua_pcall(state_, 2, 0, 0) != 0) {
        logScriptError(state_, -1);
        lua_pop(state_, 1);
        return false;
    }
    return true;
}

void ScriptEngine::pushInt(int value) {
    lua_pushinteger(state_, value);
}

void ScriptEngine::pushNumber(double value) {
    lua_pushnumber(state_, value);
}

void ScriptEngine::pushBoolean(bool value) {
    lua_pushboolean(state_, value ? 1 : 0);
}

void ScriptEngine::pushNil() {
    lua_pushnil(state_);
}

void ScriptEngine::pushString(const char* text) {
    if (text)
        lua_pushstring(state_, text);
    else
        lua_pushnil(state_);
}

void ScriptEngine::pushString(const char* bytes, std::size_t length) {
    // Null gives an empty string here, while the overload without a length pushes nil for it.
    lua_pushlstring(state_, bytes ? bytes : "", bytes ? length : 0);
}

void ScriptEngine::pushLightUserData(void* pointer) {
    lua_pushlightuserdata(state_, pointer);
}

void ScriptEngine::pushObject(void* object, const char* typeName) {
    if (!object || !typeName) {
        lua_pushnil(state_);
        return;
    }
    // tolua keeps the metatable of a bound class in the registry under its type name, so a missing
    // table means the name was not registered.
    luaL_getmetatable(state_, typeName);
    const bool known = lua_istable(state_, -1);
    lua_pop(state_, 1);
    if (!known) {
        // tolua would push an untyped value; scripts could not use it, so say so.
        log("[LUA ERROR] no script type named '%s'", typeName);
        lua_pushnil(state_);
        return;
    }
    pushScriptObjectByName(state_, object, typeName);
}

void ScriptEngine::clearStack() {
    lua_settop(state_, 0);
}

int ScriptEngine::stackTop() const {
    return lua_gettop(state_);
}

int ScriptEngine::retainFunction(lua_State* state, int index) {
    if (!lua_isfunction(state, index))
        return 0;
    // Pushing the handler table moves every index counted from the top, so the index is fixed
    // first: -1 on a stack of 3 becomes 3. Positive indices and pseudo-indices such as the
    // registry do not shift and pass through.
    const int absolute = index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(state) + index + 1;
    const int handler = ++lastHandlerId();
    pushHandlerTable(state);
    lua_pushvalue(state, absolute);
    lua_rawseti(state, -2, handler);
    lua_pop(state, 1);
    return handler;
}

bool ScriptEngine::pushFunction(lua_State* state, int handler) {
    if (handler == 0)
        return false;
    pushHandlerTable(state);
    lua_rawgeti(state, -1, handler);
    lua_remove(state, -2);
    if (lua_isfunction(state, -1))
        return true;
    lua_pop(state, 1);
    return false;
}

// Storing nil drops the table's reference, after which the collector may free the function.
// Releasing an id twice has no further effect.
void ScriptEngine::releaseFunction(lua_State* state, int handler) {
    if (handler == 0)
        return;
    pushHandlerTable(state);
    lua_pushnil(state);
    lua_rawseti(state, -2, handler);
    lua_pop(state, 1);
}

void ScriptEngine::removeScriptHandler(int handler) {
    if (ScriptEngine* engine = existing())
        releaseFunction(engine->state_, handler);
}

int ScriptEngine::executeFunctionByHandler(int handler, int argumentCount) {
    if (!pushFunction(state_, handler)) {
        log("[LUA ERROR] function refid '%d' does not reference a Lua function", handler);
        lua_pop(state_, argumentCount);
        return 0;
    }
    // The arguments were pushed before the function, so it is moved below them: with 2 arguments,
    // the order a, b, function becomes function, a, b.
    lua_insert(state_, -(argumentCount + 1));
    if (protectedCall(argumentCount, 1) != 0)
        return 0;
    int result = 0;
    if (lua_type(state_, -1) == LUA_TNUMBER)
        result = static_cast<int>(lua_tointeger(state_, -1));
    else if (lua_isboolean(state_, -1))
        result = lua_toboolean(state_, -1);
    lua_pop(state_, 1);
    return result;
}

std::size_t ScriptEngine::memoryInUse() const {
    // LUA_GCCOUNT gives whole kibibytes and LUA_GCCOUNTB the remaining bytes: 3 and 512 make 3584.
    return static_cast<std::size_t>(lua_gc(state_, LUA_GCCOUNT, 0)) * 1024u +
           static_cast<std::size_t>(lua_gc(state_, LUA_GCCOUNTB, 0));
}

} // namespace engine
