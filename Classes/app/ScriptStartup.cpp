/*
 * Prepares the Lua state for the game's scripts. startScriptEngine registers setUpState as the
 * set-up hook and then asks for the shared engine. The set-up registers the bindings, opens two
 * native modules and gives the data and game helpers their ways into Lua. The script files are
 * loaded last, so they find all of this in place.
 */
#include "app/ScriptStartup.h"

#include "engine/base/Log.h"
#include "engine/script/ScriptBindingSupport.h"
#include "engine/script/ScriptEngine.h"
#include "records/GlobalDataHelper.h"
#include "script/LuaHelper.h"
#include "script/PbModule.h"
#include "script/ProtobufCodecModule.h"
#include "script/ScriptPackages.h"
#include "ui/GameHelper.h"

#include <lua.hpp>

namespace {

struct ModuleToOpen {
    const char* name;
    lua_CFunction open;
};

// Opens a module into package.loaded under its name, as `require` would leave it (run protected).
int openModule(lua_State* state) {
    // lua_cpcall passes its data pointer as a light userdata, the only argument. The record lives
    // on the caller's stack, which is enough because the call is synchronous.
    const auto* module = static_cast<const ModuleToOpen*>(lua_touserdata(state, 1));
    lua_getfield(state, LUA_GLOBALSINDEX, "package");
    lua_getfield(state, -1, "loaded");
    lua_pushcfunction(state, module->open);
    lua_pushstring(state, module->name);
    lua_call(state, 1, 1);
    // The opener's result is on top and package.loaded just below it, so a later require("pb")
    // returns this value without searching for a file.
    lua_setfield(state, -2, module->name);
    return 0;
}

int registerBinding(lua_State* state) {
    registerScriptPackages(state);
    engine::guardReadOnlyVariables(state);
    return 0;
}

// Runs one step of the set-up as a protected call: an error is logged and the set-up goes on.
void runStep(lua_State* state, const char* step, lua_CFunction function, void* data) {
    if (lua_cpcall(state, function, data) != 0) {
        const char* message = lua_tostring(state, -1);
        engine::log("script start-up: %s failed: %s", step, message ? message : "(no message)");
    }
    // Clears the stack, including an error message, so each step starts with an empty one.
    lua_settop(state, 0);
}

} // namespace

engine::ScriptEngine* ScriptStartup::startScriptEngine() {
    // The hook is registered before the engine is requested, so it is in place if that request
    // creates the state.
    engine::ScriptEngine::setStateSetup(&ScriptStartup::setUpState);
    return engine::ScriptEngine::shared();
}

void ScriptStartup::setUpState(lua_State* state) {
    runStep(state, "the binding", registerBinding, nullptr);
    ModuleToOpen pb{"pb", luaopen_pb};
    runStep(state, "the module pb", openModule, &pb);
    ModuleToOpen codec{"protobuf.c", luaopen_protobuf_c};
    runStep(state, "the module protobuf.c", openModule, &codec);

    GlobalDataHelper::ScriptAccess access;
    access.getGlobalValue = [](const char* name) { return LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name); };
    access.callFunction = [](const char* name) { return LuaHelper::sharedLuaHelper()->callLuaFunction(name, nullptr); };
    GlobalDataHelper::setScriptAccess(std::move(access));
    GameHelper::sharedGameHelper()->services().callScriptWithNodeAndInt = [](const char* function, engine::Node* node,
                                                                             int value) {
        return LuaHelper::sharedLuaHelper()->callLuaFunction(function, "pi", static_cast<void*>(node), value) ? 1 : 0;
    };

    LuaHelper::sharedLuaHelper()->loadAllLuaFile(state);
}
