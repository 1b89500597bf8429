#pragma once

struct lua_State;

// Registers the whole script binding in one call: the engine classes, then the package of each
// subsystem folder. Defined by the build from the package files (cmake/ScriptBinding.cmake).
void registerScriptPackages(lua_State* state);
