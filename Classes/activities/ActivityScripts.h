#pragma once

#include <string>

// Script functions named by design data: a name is called only when it is a plain identifier that
// names a global of the game's own scripts, never a keyword, a standard-library function or table
// ("dofile", "os", "require", ...) nor a dotted path. Anything else is logged and not called.
namespace activityscripts {

bool isCallableName(const std::string& name);

// Calls the global function with no arguments when its name is callable; false (with the log line
// "<who>: script function '<name>' from the design data is not called") otherwise.
bool callByDesignName(const char* who, const std::string& name);

} // namespace activityscripts
