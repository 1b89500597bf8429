/*
 * Lets scripts write and read protocol-buffer bytes one value at a time, without any message
 * description. Writers check their number and append to a std::string that lives inside Lua user
 * data. Readers keep no state: each call sets up a wire::Reader at the position it is given and
 * returns the position after the value, which the script passes to its next call. A tag is written
 * or read first, then the value its wire type announces. Bad arguments raise a Lua error, while
 * bytes that end early give nil and a message.
 */
#include "script/PbModule.h"

#include "script/WireFormat.h"

#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <new>
#include <string>

namespace {

const char* const kIOStringType = "protobuf.IOString";

// A value of another type raises a Lua error inside luaL_checkudata, so callers get a usable
// pointer and need no null test.
std::string* checkIOString(lua_State* state, int index) {
    return static_cast<std::string*>(luaL_checkudata(state, index, kIOStringType));
}

int newIOString(lua_State* state) {
    void* memory = lua_newuserdata(state, sizeof(std::string));
    // Lua owns the memory, so the string is constructed in place. The metatable follows only
    // afterwards: it brings __gc, which must not meet an unconstructed string.
    new (memory) std::string();
    luaL_getmetatable(state, kIOStringType);
    lua_setmetatable(state, -2);
    return 1;
}

int ioWrite(lua_State* state) {
    std::string* buffer = checkIOString(state, 1);
    const int count = lua_gettop(state);
    for (int i = 2; i <= count; ++i) {
        size_t length = 0;
        const char* bytes = luaL_checklstring(state, i, &length);
        buffer->append(bytes, length);
    }
    return 0;
}

int ioClear(lua_State* state) {
    checkIOString(state, 1)->clear();
    return 0;
}

int ioLength(lua_State* state) {
    lua_pushinteger(state, static_cast<lua_Integer>(checkIOString(state, 1)->size()));
    return 1;
}

int ioToString(lua_State* state) {
    const std::string* buffer = checkIOString(state, 1);
    lua_pushlstring(state, buffer->data(), buffer->size());
    return 1;
}

int ioCollect(lua_State* state) {
    // Only the destructor runs here; Lua frees the block itself.
    checkIOString(state, 1)->~basic_string();
    return 0;
}

// A number argument as the 64 bits a field of that kind holds: integral values from -2^63 to
// 2^64 - 1, negative ones in two's complement.
uint64_t checkBits(lua_State* state, int index) {
    const double value = luaL_checknumber(state, index);
    // NaN and infinities go out first. The upper bound is exclusive because 2^64 is exact as a
    // double but no longer fits.
    if (!std::isfinite(value) || value != std::trunc(value) || value < -9223372036854775808.0 ||
        value >= 18446744073709551616.0)
        luaL_argerror(state, index, "an integer of at most 64 bits expected");
    // A negative double can't be converted straight to an unsigned type, so it goes through
    // int64_t: -1 becomes 0xFFFFFFFFFFFFFFFF.
    return value < 0 ? static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
}

// Narrower than checkBits: zigzag needs a signed input, so values from 2^63 on are refused.
int64_t checkSigned(lua_State* state, int index) {
    const double value = luaL_checknumber(state, index);
    if (!std::isfinite(value) || value != std::trunc(value) || value < -9223372036854775808.0 ||
        value >= 9223372036854775808.0)
        luaL_argerror(state, index, "a signed integer of at most 64 bits expected");
    return static_cast<int64_t>(value);
}

int writeTag(lua_State* state) {
    std::string* buffer = checkIOString(state, 1);
    const double field = luaL_checknumber(state, 2);
    const double wireType = luaL_checknumber(state, 3);
    // NaN passes both range tests but fails the last one, as it is unequal to itself.
    if (field < 1 || field > wire::kMaxFieldNumber || field != std::trunc(field))
        luaL_argerror(state, 2, "a field number expected");
    if (wireType < 0 || wireType > 5 || wireType != std::trunc(wireType))
        luaL_argerror(state, 3, "a wire type expected");
    // The low three bits hold the wire type and the rest the field number: field 2 with wire type
    // 2 gives (2 << 3) | 2 = 18, the single byte 0x12.
    wire::appendVarint(*buffer, (static_cast<uint64_t>(field) << 3) | static_cast<uint64_t>(wireType));
    return 0;
}

int writeVarint(lua_State* state) {
    wire::appendVarint(*checkIOString(state, 1), checkBits(state, 2));
    return 0;
}

int writeZigzag(lua_State* state) {
    // Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3, so that small negative numbers stay short; a plain
    // varint of -1 takes ten bytes.
    wire::appendVarint(*checkIOString(state, 1), wire::zigzag(checkSigned(state, 2)));
    return 0;
}

int writeFixed32(lua_State* state) {
    std::string* buffer = checkIOString(state, 1);
    const uint64_t bits = checkBits(state, 2);
    // Keeps the low 32 bits, so one writer serves signed and unsigned fields: -1 is written as
    // 0xFFFFFFFF.
    wire::appendFixed32(*buffer, static_cast<uint32_t>(bits));
    return 0;
}

int writeFixed64(lua_State* state) {
    std::string* buffer = checkIOString(state, 1);
    wire::appendFixed64(*buffer, checkBits(state, 2));
    return 0;
}

int writeFloat(lua_State* state) {
    std::string* buffer = checkIOString(state, 1);
    const float value = static_cast<float>(luaL_checknumber(state, 2));
    uint32_t bits = 0;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&bits, &value, sizeof(bits));
    wire::appendFixed32(*buffer, bits);
    return 0;
}

int writeDouble(lua_State* state) {
    std::string* buffer = checkIOString(state, 1);
    const double value = luaL_checknumber(state, 2);
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    wire::appendFixed64(*buffer, bits);
    return 0;
}

int writeBytes(lua_State* state) {
    std::string* buffer = checkIOString(state, 1);
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 2, &length);
    // The byte count goes first, as a varint: "abc" is written as 03 and then its three bytes.
    wire::appendVarint(*buffer, length);
    buffer->append(bytes, length);
    return 0;
}

// The string argument and a reader at the 1-based position (default 1).
wire::Reader checkReader(lua_State* state) {
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 1, &length);
    const lua_Integer position = luaL_optinteger(state, 2, 1);
    // One past the last byte is allowed: it is the position a reader returns after consuming the
    // whole string. The test for less than 1 comes first, so the cast never sees a negative
    // number.
    if (position < 1 || static_cast<size_t>(position) > length + 1)
        luaL_argerror(state, 2, "position outside the string");
    wire::Reader reader(bytes, length);
    reader.skipBytes(static_cast<size_t>(position - 1));
    return reader;
}

int truncated(lua_State* state) {
    lua_pushnil(state);
    lua_pushstring(state, "the bytes end inside a value");
    return 2;
}

int nextPosition(lua_State* state, const wire::Reader& reader) {
    // The reader spans the whole string, so its offset counts from the string's start. After 3
    // bytes the offset is 3 and the next position is 4.
    lua_pushinteger(state, static_cast<lua_Integer>(reader.offset() + 1));
    return 1;
}

int readTag(lua_State* state) {
    wire::Reader reader = checkReader(state);
    uint64_t key = 0;
    if (!reader.readVarint(key))
        return truncated(state);
    // The field part can have up to 61 bits, so it is pushed as a number and not as a lua_Integer,
    // which may be narrower.
    lua_pushnumber(state, static_cast<double>(key >> 3));
    lua_pushinteger(state, static_cast<lua_Integer>(key & 7));
    return 2 + nextPosition(state, reader);
}

// Common path of the varint readers. They differ only in how convert interprets the 64 bits, and
// each returns the value and the next position.
template <class Convert> int readVarintAs(lua_State* state, Convert convert) {
    wire::Reader reader = checkReader(state);
    uint64_t value = 0;
    if (!reader.readVarint(value))
        return truncated(state);
    lua_pushnumber(state, convert(value));
    return 1 + nextPosition(state, reader);
}

int readVarint(lua_State* state) {
    return readVarintAs(state, [](uint64_t value) { return static_cast<double>(value); });
}

int readInt(lua_State* state) {
    // The ten-byte varint of -1 comes back as -1 here; readVarint would give about 1.8e19 for the
    // same bytes.
    return readVarintAs(state, [](uint64_t value) { return static_cast<double>(static_cast<int64_t>(value)); });
}

int readZigzag(lua_State* state) {
    return readVarintAs(state, [](uint64_t value) { return static_cast<double>(wire::unzigzag(value)); });
}

template <class Convert> int readFixed32As(lua_State* state, Convert convert) {
    wire::Reader reader = checkReader(state);
    uint32_t value = 0;
    if (!reader.readFixed32(value))
        return truncated(state);
    lua_pushnumber(state, convert(value));
    return 1 + nextPosition(state, reader);
}

template <class Convert> int readFixed64As(lua_State* state, Convert convert) {
    wire::Reader reader = checkReader(state);
    uint64_t value = 0;
    if (!reader.readFixed64(value))
        return truncated(state);
    lua_pushnumber(state, convert(value));
    return 1 + nextPosition(state, reader);
}

int readFixed32(lua_State* state) {
    return readFixed32As(state, [](uint32_t value) { return static_cast<double>(value); });
}

int readSfixed32(lua_State* state) {
    // Goes through int32_t to bring the sign back: 0xFFFFFFFF becomes -1, not 4294967295.
    return readFixed32As(state, [](uint32_t value) { return static_cast<double>(static_cast<int32_t>(value)); });
}

int readFloat(lua_State* state) {
    return readFixed32As(state, [](uint32_t bits) {
        float value = 0;
        // Reads the bits as a float: 0x3F800000 becomes 1.0.
        std::memcpy(&value, &bits, sizeof(value));
        return static_cast<double>(value);
    });
}

int readFixed64(lua_State* state) {
    return readFixed64As(state, [](uint64_t value) { return static_cast<double>(value); });
}

int readSfixed64(lua_State* state) {
    return readFixed64As(state, [](uint64_t value) { return static_cast<double>(static_cast<int64_t>(value)); });
}

int readDouble(lua_State* state) {
    return readFixed64As(state, [](uint64_t bits) {
        double value = 0;
        std::memcpy(&value, &bits, sizeof(value));
        return value;
    });
}

int readBytes(lua_State* state) {
    wire::Reader reader = checkReader(state);
    const char* bytes = nullptr;
    size_t length = 0;
    if (!reader.readLengthDelimited(bytes, length))
        return truncated(state);
    // The length is passed along, so zero bytes inside the value survive.
    lua_pushlstring(state, bytes, length);
    return 1 + nextPosition(state, reader);
}

int skip(lua_State* state) {
    wire::Reader reader = checkReader(state);
    // The wire type has no default, so the script must pass the position before it, normally both
    // as read_tag returned them.
    const lua_Integer wireType = luaL_checkinteger(state, 3);
    if (wireType < 0 || wireType > 5)
        luaL_argerror(state, 3, "a wire type expected");
    if (!reader.skipValue(static_cast<int>(wireType)))
        return truncated(state);
    return nextPosition(state, reader);
}

const luaL_Reg kIOStringMethods[] = {
    {"write", ioWrite},
    {"clear", ioClear},
    {nullptr, nullptr},
};

const luaL_Reg kFunctions[] = {
    {"new_iostring", newIOString},
    {"write_tag", writeTag},
    {"write_varint", writeVarint},
    {"write_zigzag", writeZigzag},
    {"write_fixed32", writeFixed32},
    {"write_fixed64", writeFixed64},
    {"write_float", writeFloat},
    {"write_double", writeDouble},
    {"write_bytes", writeBytes},
    {"read_tag", readTag},
    {"read_varint", readVarint},
    {"read_int", readInt},
    {"read_zigzag", readZigzag},
    {"read_fixed32", readFixed32},
    {"read_sfixed32", readSfixed32},
    {"read_fixed64", readFixed64},
    {"read_sfixed64", readSfixed64},
    {"read_float", readFloat},
    {"read_double", readDouble},
    {"read_bytes", readBytes},
    {"skip", skip},
    {nullptr, nullptr},
};

} // namespace

int luaopen_pb(lua_State* state) {
    // luaL_newmetatable fills nothing when the name is already registered, but pushes the table in
    // both cases; hence the single pop after the block.
    if (luaL_newmetatable(state, kIOStringType)) {
        lua_newtable(state);
        luaL_register(state, nullptr, kIOStringMethods);
        // Methods sit in a table of their own, so a script can't reach __gc through a buffer.
        lua_setfield(state, -2, "__index");
        lua_pushcfunction(state, ioLength);
        lua_setfield(state, -2, "__len");
        lua_pushcfunction(state, ioToString);
        lua_setfield(state, -2, "__tostring");
        lua_pushcfunction(state, ioCollect);
        lua_setfield(state, -2, "__gc");
    }
    lua_pop(state, 1);
    lua_newtable(state);
    luaL_register(state, nullptr, kFunctions);
    return 1;
}
