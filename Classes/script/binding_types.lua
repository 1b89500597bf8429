-- Conversions of the generated script binding for the types that tolua++ does not know itself.
-- Run by the generator (tolua++ -L) before it reads a package file.

-- A script function handed to a native member: checked as a function, passed as a handler id.
_is_functions['LUA_FUNCTION'] = 'engine::isScriptFunction'
_to_functions['LUA_FUNCTION'] = 'engine::toScriptHandler'

-- Payload bytes of the script message channel: a script string taken whole, zero bytes included.
_is_functions['LuaPayload'] = 'isLuaPayload'
_to_functions['LuaPayload'] = 'toLuaPayload'
