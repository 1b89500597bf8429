-- Conversions of the generated script binding for the types that tolua++ does not know itself.
-- Run by the generator (tolua++ -L) before it reads a package file.

-- A script function handed to a native member: checked as a function, passed as a handler id.
_is_functions['LUA_FUNCTION'] = 'engine::isScriptFunction'
_to_functions['LUA_FUNCTION'] = 'engine::toScriptHandler'

-- Lists: an array table of numbers, or of strings, passed as a std::vector.
_is_functions['IntList'] = 'engine::isIntList'
_to_functions['IntList'] = 'engine::toIntList'
_is_functions['StringList'] = 'engine::isStringList'
_to_functions['StringList'] = 'engine::toStringList'

-- Payload bytes of the script message channel: a script string taken whole, zero bytes included.
_is_functions['LuaPayload'] = 'isLuaPayload'
_to_functions['LuaPayload'] = 'toLuaPayload'
_is_functions['LuaSizedBytes'] = 'isLuaSizedBytes'
_to_functions['LuaSizedBytes'] = 'toLuaSizedBytes'

-- Every bound user type is pushed through engine::pushScriptObject<T> (ScriptBindingSupport.h),
-- which keeps track of the engine objects handed to the scripts, so that destroying one detaches
-- the scripts' user data from it instead of leaving them a dangling pointer.
local tolua_get_push_function = get_push_function
function get_push_function(t)
    local push = tolua_get_push_function(t)
    if push == 'tolua_pushusertype' and type(t) == 'string' and t ~= '' then
        return 'engine::pushScriptObject<' .. t .. '>'
    end
    return push
end

-- ... which every generated binding can see.
local tolua_preprocess_hook = preprocess_hook
function preprocess_hook(package)
    package.code = '\n$#include "engine/script/ScriptBindingSupport.h"\n' .. package.code
    tolua_preprocess_hook(package)
end

-- Number arguments reach their parameter's type through engine::checkedNumber
-- (ScriptBindingSupport.h) instead of tolua_tonumber: the generated cast to an integral type then
-- raises a script error naming the bound function and the argument for a number outside the
-- type's range or not finite, where the plain cast would be undefined. The function's name is
-- the one its other script errors give, with its class.
local current_function = '?'
local function naming(supcode)
    return function(self, ...)
        local class = self:inclass()
        local outer = current_function
        current_function = (class and (class .. '.') or '') .. (self.lname or self.name or '?')
        current_function = string.gsub(current_function, '["\\]', '')
        supcode(self, ...)
        current_function = outer
    end
end
classFunction.supcode = naming(classFunction.supcode)
classVariable.supcode = naming(classVariable.supcode)
classArray.supcode = naming(classArray.supcode)

local tolua_output = output
function output(...)
    local count = select('#', ...)
    local pieces = {...}
    for i = 1, count do
        if type(pieces[i]) == 'string' and string.find(pieces[i], 'tolua_tonumber', 1, true) then
            pieces[i] = string.gsub(pieces[i], 'tolua_tonumber', 'engine::checkedNumber("' .. current_function .. '")')
        end
    end
    tolua_output(unpack(pieces, 1, count))
end
