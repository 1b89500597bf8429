#pragma once

#include <tolua++.h>

// The parameter type of bound members that take a script function: scripts pass a function, the
// native member receives a handler id of the engine's script support (see ScriptEngine).
typedef int LUA_FUNCTION;

namespace engine {

// The conversions the generated binding uses for LUA_FUNCTION parameters (registered with the
// generator, so that the argument check runs before any conversion, as for every other type).
// True for a function; otherwise fills the error for the binding's argument message.
int isScriptFunction(lua_State* state, int index, const char* type, int def, tolua_Error* error);
// Keeps the function at the index and points at its new handler id; the member that receives the
// id owns it and releases it through ScriptEngine::removeScriptHandler.
void* toScriptHandler(lua_State* state, int index, void* def);

// Makes an assignment to a read-only variable of a bound class an error ("read-only variable
// '<name>'"). By itself the binding runtime would keep the assigned value in the object's own
// table, where the scripts would read it back while the native member stays as it was. Run once
// after the binding is registered.
void guardReadOnlyVariables(lua_State* state);

} // namespace engine
