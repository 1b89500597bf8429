#pragma once

#include <cstddef>
#include <string>

#include <tolua++.h>

#include "net/ResponseData.h"

// Payload bytes of the script message channel as they cross the binding: whole, zero bytes
// included (the binding's other strings end at their first zero byte).
//
// As a parameter of a bound member (type LuaPayload in a package file) the argument must be a
// script string; the member receives its bytes.
struct LuaPayload {
    const char* bytes = nullptr;
    std::size_t length = 0;

    operator std::string() const { return std::string(bytes ? bytes : "", bytes ? length : 0); } // NOLINT
};

// The binding's check and conversion for LuaPayload parameters (registered with the generator).
int isLuaPayload(lua_State* state, int index, const char* type, int def, tolua_Error* error);
void* toLuaPayload(lua_State* state, int index, void* def);

// Bytes given with their count: as a parameter (type LuaSizedBytes in a package file) the argument
// must be a script string at least as long as the whole number in the argument just before it
// (the count), so that the member never reads past the string; the member receives its bytes.
typedef ResponseData::CopiedBytes LuaSizedBytes;
int isLuaSizedBytes(lua_State* state, int index, const char* type, int def, tolua_Error* error);
void* toLuaSizedBytes(lua_State* state, int index, void* def);

// ResponseData's payload accessors for scripts: push the payload whole and return its stack index
// (the binding's way of returning a pushed value).
namespace luapayload {
lua_Object getBuffer(ResponseData* response, lua_State* state);
lua_Object getData(ResponseData* response, lua_State* state);
// ResponseData::create for scripts: an autoreleased record that owns a copy of the first `length`
// bytes (at most the string's length).
ResponseData* create(int module, int command, int extra, int length, LuaPayload bytes);
} // namespace luapayload
