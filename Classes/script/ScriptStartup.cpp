#include "script/ScriptStartup.h"

#include "app/GlobalDataHelper.h"
#include "engine/script/ScriptBindingSupport.h"
#include "engine/script/ScriptEngine.h"
#include "script/LuaHelper.h"
#include "script/PbModule.h"
#include "script/ProtobufCodecModule.h"
#include "script/ScriptPackages.h"

#include <lua.hpp>

namespace {

// Opens a module into package.loaded under its name, as `require` would leave it.
void openModule(lua_State* state, const char* name, lua_CFunction open) {
    lua_getfield(state, LUA_GLOBALSINDEX, "package");
    lua_getfield(state, -1, "loaded");
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 1);
    lua_setfield(state, -2, name);
    lua_pop(state, 2);
}

} // namespace

engine::ScriptEngine* ScriptStartup::startScriptEngine() {
    engine::ScriptEngine::setStateSetup(&ScriptStartup::setUpState);
    return engine::ScriptEngine::shared();
}

void ScriptStartup::setUpState(lua_State* state) {
    registerScriptPackages(state);
    engine::guardReadOnlyVariables(state);
    lua_settop(state, 0);
    openModule(state, "pb", luaopen_pb);
    openModule(state, "protobuf.c", luaopen_protobuf_c);

    GlobalDataHelper::ScriptAccess access;
    access.getGlobalValue = [](const char* name) { return LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name); };
    access.callFunction = [](const char* name) { return LuaHelper::sharedLuaHelper()->callLuaFunction(name, nullptr); };
    GlobalDataHelper::setScriptAccess(std::move(access));

    LuaHelper::sharedLuaHelper()->loadAllLuaFile(state);
}
