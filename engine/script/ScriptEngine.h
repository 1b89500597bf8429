#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct lua_State;

namespace engine {

// The engine's Lua support: one LuaJIT state (Lua 5.1 interface) for the whole program, used on the
// main thread only. It loads chunks, makes protected calls with the scripts' own error handler,
// keeps script functions that native objects hold as integer handler ids, and pushes values and
// engine objects for calls into the scripts.
//
// Errors: a script error never leaves a call of this class. A failed call is logged once: by the
// scripts' "__G__TRACKBACK__" when that global function exists (this class then logs nothing),
// else here as "[LUA ERROR] <message>" with the stack traceback.
class ScriptEngine {
public:
    // Runs on a new default engine's state after the standard libraries and the handler support
    // are open: the game registers its bindings and loads its scripts here.
    using StateSetup = std::function<void(lua_State*)>;

    static constexpr const char* kTracebackFunction = "__G__TRACKBACK__";

    // The default engine, created on first use (which runs the state set-up, synchronously).
    static ScriptEngine* shared();
    // The default engine when it exists, else null; never creates it.
    static ScriptEngine* existing();
    static void setStateSetup(StateSetup setup);
    // Closes the default engine's state and forgets the engine; the next `shared()` makes a new
    // one (tests, and a host that restarts the game).
    static void purgeSharedEngine();

    lua_State* state() const { return state_; }

    // Compiles a chunk of source text of exactly `length` bytes; on success (status 0) the function
    // is on the stack. On failure nothing is left on the stack, the error message goes into `error`
    // (when given) and the status is returned. Precompiled chunks are refused (LUA_ERRSYNTAX).
    // The one chunk loader of the game: the module loader names its chunks "@<module>".
    static int loadChunk(lua_State* state, const char* bytes, std::size_t length, const char* chunkName,
                         std::string* error = nullptr);
    int loadChunk(const char* bytes, std::size_t length, const char* chunkName, std::string* error = nullptr);
    // Compiles the text up to its first zero byte, named after its own text.
    int loadString(const char* text, std::string* error = nullptr);

    // Calls the function that lies below its `argumentCount` arguments on the stack, through
    // "__G__TRACKBACK__" when the scripts define it. Leaves `resultCount` results on success; on
    // failure leaves nothing and returns the status (logged here only when the scripts have no
    // handler of their own).
    int protectedCall(int argumentCount, int resultCount);

    // Pushes the message handler of a call: the scripts' "__G__TRACKBACK__" when they define it,
    // else the engine's traceback.
    void pushMessageHandler();
    // The protected call with that handler already on the stack below the function, at the
    // absolute index `handlerIndex` (it stays there): callers that push the handler first spare
    // moving it below the function and removing it afterwards.
    int protectedCallWithHandler(int argumentCount, int resultCount, int handlerIndex);

    // Pushes the global of that name (nil when absent); a failing lookup (a metatable on the
    // globals that raises) is logged and pushes nil. False when it failed.
    bool pushGlobal(const char* name);
    // Assigns the value on top of the stack to the global and pops it; false (logged) on failure.
    bool setGlobal(const char* name);

    void pushInt(int value);
    void pushNumber(double value);
    void pushBoolean(bool value);
    void pushNil();
    // A string up to its zero byte; nil for null.
    void pushString(const char* text);
    // Exactly `length` bytes, zero bytes included.
    void pushString(const char* bytes, std::size_t length);
    void pushLightUserData(void* pointer);
    // The object as a bound user type of that type name ("engine::Node"); nil for null. An engine
    // object (a type derived from engine::RefCounted) is detached from the scripts when destroyed.
    void pushObject(void* object, const char* typeName);
    // Empties the stack.
    void clearStack();
    int stackTop() const;

    // Handler ids: a function kept by native code. 0 is never an id.
    // Keeps the function at that stack index and returns its new id (0 when it is no function).
    static int retainFunction(lua_State* state, int index);
    // Pushes the function of the id; false (nothing pushed) when the id names none.
    static bool pushFunction(lua_State* state, int handler);
    static void releaseFunction(lua_State* state, int handler);
    // Releases the id on the default engine; nothing when there is none or for 0.
    static void removeScriptHandler(int handler);

    // Calls the handler's function with the `argumentCount` values on top of the stack as its
    // arguments (they are consumed). Returns its result when it is a number (truncated), a
    // boolean as 1 or 0, else 0; 0 as well when the call fails or the id names no function.
    int executeFunctionByHandler(int handler, int argumentCount);

    // A message handler for lua_pcall: the error message followed by the stack traceback.
    static int traceback(lua_State* state);

    // The memory the scripts use, in bytes.
    std::size_t memoryInUse() const;

    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

private:
    ScriptEngine();
    ~ScriptEngine();

    lua_State* state_ = nullptr;
    // Registry references (set at construction) of the traceback message handler and of the name
    // "__G__TRACKBACK__".
    int tracebackRef_ = 0;
    int tracebackNameRef_ = 0;
};

} // namespace engine
