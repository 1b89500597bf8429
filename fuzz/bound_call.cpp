// Numbers from scripts reaching the bound classes: each input picks a bound call and three numbers
// (any doubles: huge, negative, fractional, infinite, NaN) and makes it in a protected call. A
// number a parameter's type cannot hold must end as a script error, never as an undefined cast.
#include "engine/script/ScriptEngine.h"
#include "fuzz/FuzzSupport.h"
#include "app/ScriptStartup.h"

#include <lua.hpp>

#include <cstring>

namespace {

const char kProbe[] = R"(
local g = GlobalDataHelper:sharedGlobalDataHelper()
local role = RoleObject:new()
local list = XDataArray:new()
local calls = {
    function(a, b) return GameHelper:sharedGameHelper():getTimeString(a, b > 0) end,
    function(a) role.level = a; return role.level end,
    function(a) return g.roleSkillOrderArray[a] end,
    function(a, b) g.TMIconArray[a] = b end,
    function(a, b, c) return engine.Color3(a, b, c) end,
    function(a) return list:objectAtIndex(a) end,
    function(a, b) role.rid = a; role.exp = b end,
}
function probe(kind, a, b, c)
    return calls[kind % #calls + 1](a, b, c)
end
)";

double numberAt(fuzzsupport::Input& input) {
    const std::string bytes = input.take(sizeof(double));
    double value = 0;
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    static lua_State* state = [] {
        lua_State* started = ScriptStartup::startScriptEngine()->state();
        if (luaL_dostring(started, kProbe) != 0)
            __builtin_trap();
        return started;
    }();
    fuzzsupport::Input input(data, size);
    const int kind = input.byte();
    lua_getglobal(state, "probe");
    lua_pushinteger(state, kind);
    for (int i = 0; i < 3; ++i)
        lua_pushnumber(state, numberAt(input));
    lua_pcall(state, 4, 0, 0);
    lua_settop(state, 0);
    return 0;
}
