/*
 * Decides whether a script function named by design data may be called, and calls it.
 * callByDesignName puts the name through isCallableName first, so the Lua helper is reached only
 * by plain identifiers outside the reserved list; a refused name is logged with its caller.
 */
#include "activities/ActivityScripts.h"

#include "engine/base/Log.h"
#include "script/LuaHelper.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace activityscripts {

namespace {
// Keywords of the language and the globals its standard library puts in place.
constexpr const char* kReserved[] = {
    "and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto", "if", "in", "local", "nil",
    "not", "or", "repeat", "return", "then", "true", "until", "while",
    // base library
    "assert", "collectgarbage", "dofile", "error", "gcinfo", "getfenv", "getmetatable", "ipairs", "load",
    "loadfile", "loadstring", "module", "newproxy", "next", "pairs", "pcall", "print", "rawequal", "rawget",
    "rawlen", "rawset", "require", "select", "setfenv", "setmetatable", "tonumber", "tostring", "type", "unpack",
    "xpcall", "_G", "_VERSION",
    // library tables
    "bit", "coroutine", "debug", "ffi", "io", "jit", "math", "os", "package", "string", "table"};
} // namespace

bool isCallableName(const std::string& name) {
    // The cast matters: std::isalpha is undefined for negative values, which bytes above 127
    // become where char is signed.
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    // The match is exact and case-sensitive: "os" is refused, "OS" passes, and "os.exit" has
    // already failed on its dot.
    return std::find(std::begin(kReserved), std::end(kReserved), name) == std::end(kReserved);
}

bool callByDesignName(const char* who, const std::string& name) {
    if (!isCallableName(name)) {
        engine::log("%s: script function '%s' from the design data is not called", who, name.c_str());
        return false;
    }
    return LuaHelper::sharedLuaHelper()->callLuaFunction(name.c_str(), "");
}

} // namespace activityscripts
