#include "engine/script/ScriptBindingSupport.h"

#include "engine/script/ScriptEngine.h"

#include <lua.hpp>

#include "engine/base/Log.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <cstring>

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

// Fills the binding's argument error for a value that is no list of the type.
int refuseList(int index, const char* type, tolua_Error* error) {
    error->index = index;
    error->array = 0;
    error->type = type;
    return 0;
}

bool holdsInt(lua_Number value) {
    return std::isfinite(value) && value == std::floor(value) && value >= double(std::numeric_limits<int>::min()) &&
           value <= double(std::numeric_limits<int>::max());
}

} // namespace

int isIntList(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < index)
        return 1;
    if (!lua_istable(state, index))
        return refuseList(index, type, error);
    const int count = static_cast<int>(lua_objlen(state, index));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(state, index, i);
        const bool ok = lua_type(state, -1) == LUA_TNUMBER && holdsInt(lua_tonumber(state, -1));
        lua_pop(state, 1);
        if (!ok)
            return refuseList(index, type, error);
    }
    return 1;
}

void* toIntList(lua_State* state, int index, void* /*def*/) {
    // The generated code copies the list out at once.
    static thread_local IntList list;
    list.clear();
    if (!lua_istable(state, index))
        return &list;
    const int count = static_cast<int>(lua_objlen(state, index));
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(state, index, i);
        list.push_back(static_cast<int>(lua_tonumber(state, -1)));
        lua_pop(state, 1);
    }
    return &list;
}

int isStringList(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < index)
        return 1;
    if (!lua_istable(state, index))
        return refuseList(index, type, error);
    const int count = static_cast<int>(lua_objlen(state, index));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(state, index, i);
        const bool ok = lua_type(state, -1) == LUA_TSTRING;
        lua_pop(state, 1);
        if (!ok)
            return refuseList(index, type, error);
    }
    return 1;
}

void* toStringList(lua_State* state, int index, void* /*def*/) {
    static thread_local StringList list;
    list.clear();
    if (!lua_istable(state, index))
        return &list;
    const int count = static_cast<int>(lua_objlen(state, index));
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(state, index, i);
        std::size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        list.emplace_back(text ? text : "", text ? length : 0);
        lua_pop(state, 1);
    }
    return &list;
}

int pushIntList(lua_State* state, const std::vector<int>& values) {
    lua_createtable(state, static_cast<int>(values.size()), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        lua_pushinteger(state, values[i]);
        lua_rawseti(state, -2, static_cast<int>(i + 1));
    }
    return lua_gettop(state);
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

namespace {

// Registry field of the table from engine object (light user data) to the user data the scripts
// hold for it; its values are weak, so that the table keeps no user data alive.
const char* const kTrackedObjects = "engine.script_objects";
// Registry field of the table from type name to the metatable of its destroyed objects.
const char* const kDestroyedMetatables = "engine.destroyed_metatables";

// Pushes the registry table of that field, created on first use (weak values when asked).
void pushRegistryTable(lua_State* state, const char* field, bool weakValues) {
    lua_getfield(state, LUA_REGISTRYINDEX, field);
    if (lua_istable(state, -1))
        return;
    lua_pop(state, 1);
    lua_newtable(state);
    if (weakValues) {
        lua_newtable(state);
        lua_pushliteral(state, "v");
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
    }
    lua_pushvalue(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, field);
}

int useDestroyedObject(lua_State* state) {
    const char* key = lua_type(state, 2) == LUA_TSTRING ? lua_tostring(state, 2) : luaL_typename(state, 2);
    return luaL_error(state, "attempt to use a destroyed object of type '%s' (field '%s')",
                      lua_tostring(state, lua_upvalueindex(1)), key);
}

int describeDestroyedObject(lua_State* state) {
    lua_pushfstring(state, "destroyed %s", lua_tostring(state, lua_upvalueindex(1)));
    return 1;
}

// Pushes the metatable of destroyed objects of the type named at `nameIndex`.
void pushDestroyedMetatable(lua_State* state, int nameIndex) {
    pushRegistryTable(state, kDestroyedMetatables, false);
    lua_pushvalue(state, nameIndex);
    lua_rawget(state, -2);
    if (lua_istable(state, -1)) {
        lua_remove(state, -2);
        return;
    }
    lua_pop(state, 1);
    lua_newtable(state);
    lua_pushvalue(state, nameIndex);
    lua_pushcclosure(state, useDestroyedObject, 1);
    lua_pushvalue(state, -1);
    lua_setfield(state, -3, "__index");
    lua_setfield(state, -2, "__newindex");
    lua_pushvalue(state, nameIndex);
    lua_pushcclosure(state, describeDestroyedObject, 1);
    lua_setfield(state, -2, "__tostring");
    lua_pushvalue(state, nameIndex);
    lua_pushvalue(state, -2);
    lua_rawset(state, -4);
    lua_remove(state, -2);
}

// Removes key `address` from the table at the top of the stack when its value is the user data at
// `userData` (any value when `userData` is 0), then pops the table; nothing but the pop for a
// non-table.
void removeEntry(lua_State* state, void* address, int userData) {
    if (lua_istable(state, -1)) {
        lua_pushlightuserdata(state, address);
        lua_rawget(state, -2);
        const bool matches = userData == 0 ? !lua_isnil(state, -1) : lua_rawequal(state, -1, userData) != 0;
        lua_pop(state, 1);
        if (matches) {
            lua_pushlightuserdata(state, address);
            lua_pushnil(state);
            lua_rawset(state, -3);
        }
    }
    lua_pop(state, 1);
}

bool isEngineType(lua_State* state, const char* type) {
    static const char* const kRoot = "engine::RefCounted";
    if (std::strcmp(type, kRoot) == 0)
        return true;
    const int top = lua_gettop(state);
    bool derived = false;
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_super");
    if (lua_istable(state, -1)) {
        luaL_getmetatable(state, type);
        lua_rawget(state, -2);
        if (lua_istable(state, -1)) {
            lua_getfield(state, -1, kRoot);
            derived = lua_toboolean(state, -1) != 0;
        }
    }
    lua_settop(state, top);
    return derived;
}

} // namespace

void pushTrackedObject(lua_State* state, void* object, const char* type, RefCounted* engineObject) {
    const int top = lua_gettop(state);
    tolua_pushusertype(state, object, type); // nothing at all for a type tolua does not know
    if (!engineObject || lua_gettop(state) != top + 1 || lua_type(state, -1) != LUA_TUSERDATA)
        return;
    engineObject->markHandedToScripts();
    pushRegistryTable(state, kTrackedObjects, true);
    lua_pushlightuserdata(state, engineObject);
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

void pushScriptObjectByName(lua_State* state, void* object, const char* type) {
    RefCounted* engineObject = object && type && isEngineType(state, type) ? static_cast<RefCounted*>(object) : nullptr;
    pushTrackedObject(state, object, type, engineObject);
}

namespace {

// The engine objects whose creator's reference a script holds.
std::unordered_set<RefCounted*>& scriptMadeObjects() {
    static std::unordered_set<RefCounted*> objects;
    return objects;
}

} // namespace

void adoptScriptMadeObject(RefCounted* object) {
    if (object)
        scriptMadeObjects().insert(object);
}

void deleteFromScript(RefCounted* object, const char* type) {
    if (!object)
        return;
    if (scriptMadeObjects().erase(object) == 0) {
        int status = 0;
        char* name = abi::__cxa_demangle(type, nullptr, nullptr, &status);
        log("script: delete of a %s that the game owns is ignored", status == 0 && name ? name : type);
        std::free(name);
        return;
    }
    object->release();
}

void detachScriptObject(RefCounted* object) {
    scriptMadeObjects().erase(object); // made by a script and destroyed since: its address is free again
    ScriptEngine* engine = ScriptEngine::existing();
    lua_State* state = engine ? engine->state() : nullptr; // null while the state closes
    if (!state || !lua_checkstack(state, 8))
        return;
    const int top = lua_gettop(state);
    lua_getfield(state, LUA_REGISTRYINDEX, kTrackedObjects);
    if (!lua_istable(state, -1)) {
        lua_settop(state, top);
        return;
    }
    const int tracked = lua_gettop(state);
    lua_pushlightuserdata(state, object);
    lua_rawget(state, tracked);
    if (lua_type(state, -1) != LUA_TUSERDATA) { // never pushed here, or already collected
        lua_settop(state, top);
        return;
    }
    const int userData = lua_gettop(state);
    lua_pushlightuserdata(state, object);
    lua_pushnil(state);
    lua_rawset(state, tracked);

    void** slot = static_cast<void**>(lua_touserdata(state, userData));
    void* const address = *slot;
    *slot = nullptr;
    if (address && lua_getmetatable(state, userData)) {
        const int metatable = lua_gettop(state);
        // tolua's cache of user data by address: the class's own, else the global one.
        lua_pushliteral(state, "tolua_ubox");
        lua_rawget(state, metatable);
        if (!lua_istable(state, -1)) {
            lua_pop(state, 1);
            lua_getfield(state, LUA_REGISTRYINDEX, "tolua_ubox");
        }
        removeEntry(state, address, userData);
        // An owned object's collector, which must not run for whatever comes at that address.
        lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
        removeEntry(state, address, 0);
        // tolua keeps the type name of each class metatable in the registry.
        lua_pushvalue(state, metatable);
        lua_rawget(state, LUA_REGISTRYINDEX);
        if (lua_type(state, -1) != LUA_TSTRING) {
            lua_pop(state, 1);
            lua_pushliteral(state, "object");
        }
        pushDestroyedMetatable(state, lua_gettop(state));
        lua_setmetatable(state, userData);
    }
    lua_settop(state, top);
}

bool ScriptNumber::checked(double low, double high, const char* type) const {
    if (!std::isfinite(value_)) {
        luaL_error(state_, "bad argument #%d to '%s' (number %f is not finite)", index_, function_, value_);
        return false;
    }
    const double whole = std::trunc(value_);
    if (whole >= low && whole < high)
        return true;
    luaL_error(state_, "bad argument #%d to '%s' (number %f is outside the range of %s)", index_, function_, value_,
               type);
    return false;
}

} // namespace engine
