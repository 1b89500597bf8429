#pragma once

struct lua_State;

// The script module "protobuf.c": encodes Lua tables into message bodies and decodes bodies into
// tables, from message descriptions that come with the scripts (a serialized descriptor set, as
// the protocol compiler writes it with --descriptor_set_out).
//
// c.register(descriptorSet) -> true, or nil and a message when the bytes are no descriptor set.
// c.encode(typeName, table) -> the body's bytes; raises an error for an unknown type or a field
//   value of the wrong kind. Fields are read by name; nil fields are left out; repeated fields are
//   arrays; nested messages are tables; enumerations and all integer kinds are numbers.
// c.decode(typeName, bytes) -> a table of the fields present (repeated fields as arrays), or nil
//   and a message for an unknown type or bytes that are no such message. Unknown fields are skipped.
// Type names are full names with their package ("game.GMsg.CMsg"); 64-bit values are exact up to
// 2^53.
int luaopen_protobuf_c(lua_State* state);
