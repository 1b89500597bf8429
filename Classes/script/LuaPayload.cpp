#include "script/LuaPayload.h"

#include "net/ResponseData.h"

#include <algorithm>

int isLuaPayload(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < index)
        return 1;
    // Only a string: a number is no payload (so that an overload taking a number gets it).
    if (lua_type(state, index) == LUA_TSTRING)
        return 1;
    (void)type;
    error->index = index;
    error->array = 0;
    error->type = "string";
    return 0;
}

void* toLuaPayload(lua_State* state, int index, void* /*def*/) {
    // The generated code copies the value out at once; the bytes stay valid while the argument
    // is on the stack, that is for the whole call.
    static thread_local LuaPayload payload;
    payload.bytes = lua_tolstring(state, index, &payload.length);
    if (!payload.bytes)
        payload.length = 0;
    return &payload;
}

int isLuaSizedBytes(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    (void)type;
    if (!(def && lua_gettop(state) < index) && lua_type(state, index) == LUA_TSTRING && index > 1 &&
        lua_type(state, index - 1) == LUA_TNUMBER) {
        const lua_Number count = lua_tonumber(state, index - 1);
        if (count >= 0 && count <= lua_Number(lua_objlen(state, index)))
            return 1;
    }
    error->index = index;
    error->array = 0;
    error->type = "string as long as the count before it";
    return 0;
}

void* toLuaSizedBytes(lua_State* state, int index, void* /*def*/) {
    static thread_local LuaSizedBytes bytes;
    bytes.bytes = lua_tostring(state, index);
    return &bytes;
}

namespace luapayload {

lua_Object getBuffer(ResponseData* response, lua_State* state) {
    const int length = response->getLen();
    const char* bytes = response->payloadBytes();
    lua_pushlstring(state, bytes ? bytes : "", bytes && length > 0 ? static_cast<size_t>(length) : 0);
    return lua_gettop(state);
}

lua_Object getData(ResponseData* response, lua_State* state) {
    const std::string data = response->getData();
    lua_pushlstring(state, data.data(), data.size());
    return lua_gettop(state);
}

ResponseData* create(int module, int command, int extra, int length, LuaPayload bytes) {
    // The record owns a copy: a script string may be collected while the record still lives.
    const std::size_t count = length > 0 ? std::min(static_cast<std::size_t>(length), bytes.length) : 0;
    auto* response = new ResponseData(module, command, extra, std::string(bytes.bytes ? bytes.bytes : "", count));
    response->autorelease();
    return response;
}

} // namespace luapayload
