#pragma once

struct lua_State;

// The script module "pb": the protocol-buffer wire format for scripts that encode and decode
// message bodies field by field. Numbers are Lua numbers (doubles), so 64-bit values are exact up
// to 2^53.
//
// Buffers: pb.new_iostring() makes an empty byte buffer (user data with the metatable
// "protobuf.IOString"): io:write(...) appends strings (and numbers as text), #io is its length,
// tostring(io) its bytes, io:clear() empties it.
//
// Writers append to a buffer: pb.write_tag(io, field, wiretype), pb.write_varint(io, n) (negative
// numbers as 64-bit two's complement, as int32 and int64 fields are written),
// pb.write_zigzag(io, n) (sint32, sint64), pb.write_fixed32(io, n), pb.write_fixed64(io, n),
// pb.write_float(io, x), pb.write_double(io, x), pb.write_bytes(io, s) (length and bytes).
//
// Readers take a string and a 1-based position and return the value and the next position, or
// nil and a message when the bytes end early: pb.read_tag(s, pos) -> field, wiretype, next;
// pb.read_varint (unsigned), pb.read_int (varint as a signed 64-bit value), pb.read_zigzag,
// pb.read_fixed32, pb.read_sfixed32, pb.read_fixed64, pb.read_sfixed64, pb.read_float,
// pb.read_double, pb.read_bytes; pb.skip(s, pos, wiretype) -> next skips one field's value.
int luaopen_pb(lua_State* state);
