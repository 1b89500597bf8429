#include "engine/script/ScriptBindingSupport.h"

#include "engine/script/ScriptEngine.h"

namespace engine {

int isScriptFunction(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < index)
        return 1;
    if (lua_isfunction(state, index))
        return 1;
    error->index = index;
    error->array = 0;
    error->type = type;
    return 0;
}

void* toScriptHandler(lua_State* state, int index, void* /*def*/) {
    // The generated code copies the id out at once, before it converts the next argument.
    static thread_local LUA_FUNCTION handler = 0;
    handler = ScriptEngine::retainFunction(state, index); // 0 for anything but a function
    return &handler;
}

namespace {

int refuseAssignment(lua_State* state) {
    return luaL_error(state, "read-only variable '%s'", lua_tostring(state, lua_upvalueindex(1)));
}

} // namespace

void guardReadOnlyVariables(lua_State* state) {
    // Every bound class's metatable is in the registry under its type name, with the getters of its
    // variables in ".get" and the setters in ".set".
    lua_pushnil(state);
    while (lua_next(state, LUA_REGISTRYINDEX)) {
        if (lua_type(state, -2) == LUA_TSTRING && lua_istable(state, -1)) {
            lua_pushstring(state, ".get");
            lua_rawget(state, -2);
            lua_pushstring(state, ".set");
            lua_rawget(state, -3);
            if (lua_istable(state, -2) && !lua_istable(state, -1)) {
                // A class whose variables are all read-only has no setters yet.
                lua_pop(state, 1);
                lua_newtable(state);
                lua_pushstring(state, ".set");
                lua_pushvalue(state, -2);
                lua_rawset(state, -5);
            }
            if (lua_istable(state, -2) && lua_istable(state, -1)) {
                const int getters = lua_gettop(state) - 1;
                const int setters = getters + 1;
                lua_pushnil(state);
                while (lua_next(state, getters)) {
                    lua_pop(state, 1);
                    lua_pushvalue(state, -1);
                    lua_rawget(state, setters);
                    const bool settable = !lua_isnil(state, -1);
                    lua_pop(state, 1);
                    if (!settable && lua_type(state, -1) == LUA_TSTRING) {
                        lua_pushvalue(state, -1);
                        lua_pushvalue(state, -1);
                        lua_pushcclosure(state, refuseAssignment, 1);
                        lua_rawset(state, setters);
                    }
                }
            }
            lua_pop(state, 2);
        }
        lua_pop(state, 1);
    }
}

} // namespace engine
