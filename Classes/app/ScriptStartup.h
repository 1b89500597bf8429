#pragma once

struct lua_State;

namespace engine {
class ScriptEngine;
}

// The game's part of creating the script state: the binding, the protocol-buffer modules for the
// scripts, the calls into the scripts that the global game state and the shared helpers make, and
// the load of every script module.
class ScriptStartup {
public:
    // Installs the set-up on the engine's script support and obtains the default script engine:
    // the first time this creates the state and runs the whole set-up (and so the load of every
    // script module) before it returns.
    static engine::ScriptEngine* startScriptEngine();

    // The set-up on a state whose standard libraries are open: registers the binding (one call),
    // opens the modules "pb" and "protobuf.c" (each step a protected call: a failing step is
    // logged as "script start-up: <step> failed: <message>" and the others still run), connects
    // the global game state's script access and GameHelper's script shortcut
    // (activeWonderfulOpenByLua) to the bridge and runs LuaHelper::loadAllLuaFile. It completes
    // whatever the load did.
    static void setUpState(lua_State* state);
};
