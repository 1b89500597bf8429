/*
 * Turns Lua tables into protocol-buffer messages and back, guided by descriptor sets that scripts
 * register at run time. Registering parses a set into Message and Field records, kept by full type
 * name in a Registry that the module's functions share as an upvalue. Encoding walks the fields of
 * a message and looks each up in the table; decoding walks the bytes and looks each field up by
 * number. Both recurse into nested messages and hand values over on the Lua stack. A type, and the
 * nested types actually met, must be registered before use.
 */
#include "script/ProtobufCodecModule.h"

#include "script/WireFormat.h"

#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const char* const kRegistryType = "protobuf.c.registry";
// Bounds the recursion of descriptor parsing, encoding and decoding. Depth starts at 0 and 64
// still passes, so 65 levels are accepted.
constexpr int kMaxDepth = 64;

// Field types and labels of the descriptor format.
enum FieldType {
    // parseField stores the type number just as it stands in the descriptor, so these values are
    // fixed by the format. The first and last also serve as the limits of its range check.
    kDouble = 1,
    kFloat = 2,
    kInt64 = 3,
    kUint64 = 4,
    kInt32 = 5,
    kFixed64 = 6,
    kFixed32 = 7,
    kBool = 8,
    kString = 9,
    kGroup = 10,
    kMessage = 11,
    kBytes = 12,
    kUint32 = 13,
    kEnum = 14,
    kSfixed32 = 15,
    kSfixed64 = 16,
    kSint32 = 17,
    kSint64 = 18,
};
constexpr int kRepeated = 3;

// One field as its descriptor gives it. The default type 0 lies outside the known range, so a
// descriptor without a type is refused by parseField.
struct Field {
    std::string name;
    uint32_t number = 0;
    int label = 1;
    int type = 0;
    std::string typeName; // full name without the leading dot
    bool packed = false;
    // Tells an explicit packed = false from a missing option; only a missing one gets the default
    // of the syntax.
    bool packedSet = false;
};

// The order of fields is the order of encoding. byNumber holds indexes into it and not pointers,
// because the vector reallocates while it grows.
struct Message {
    std::vector<Field> fields;
    std::unordered_map<uint32_t, size_t> byNumber;
};

struct Registry {
    std::unordered_map<std::string, Message> messages;
};

// ---- Reading descriptor sets ----

bool readString(wire::Reader& reader, std::string& out) {
    const char* bytes = nullptr;
    size_t length = 0;
    if (!reader.readLengthDelimited(bytes, length))
        return false;
    out.assign(bytes, length);
    return true;
}

// Gives sub just the bytes of the embedded message and moves reader past them, so a nested parse
// can't run into what follows.
bool readSub(wire::Reader& reader, wire::Reader& sub) {
    const char* bytes = nullptr;
    size_t length = 0;
    if (!reader.readLengthDelimited(bytes, length))
        return false;
    sub = wire::Reader(bytes, length);
    return true;
}

// Packed elements stand side by side without keys. That works for numbers, booleans and enums, but
// not for strings, bytes, messages and groups.
bool scalarIsPackable(int type) {
    return type != kString && type != kBytes && type != kMessage && type != kGroup;
}

// The reader is passed by value, here and in the other parse functions, so the caller's position
// is unaffected.
bool parseFieldOptions(wire::Reader reader, Field& field) {
    while (!reader.atEnd()) {
        uint64_t key = 0, value = 0;
        if (!reader.readVarint(key))
            return false;
        // Comparing the whole key tests number and wire type at once: field 2 as a varint, key 16,
        // is the packed option.
        if (key == ((2 << 3) | wire::kVarint)) {
            if (!reader.readVarint(value))
                return false;
            field.packed = value != 0;
            field.packedSet = true;
        } else if (!reader.skipValue(static_cast<int>(key & 7))) {
            // Options not used here must still be skipped by their wire type, or the next key
            // would be read from the middle of a value.
            return false;
        }
    }
    return true;
}

bool parseField(wire::Reader reader, Field& field) {
    while (!reader.atEnd()) {
        uint64_t key = 0, value = 0;
        if (!reader.readVarint(key))
            return false;
        // A key holds the number above three bits of wire type: 10 splits into field 1, wire type
        // 2.
        const uint64_t number = key >> 3;
        const int wireType = static_cast<int>(key & 7);
        if (number == 1 && wireType == wire::kLengthDelimited) {
            if (!readString(reader, field.name))
                return false;
        } else if ((number == 3 || number == 4 || number == 5) && wireType == wire::kVarint) {
            if (!reader.readVarint(value))
                return false;
            if (number == 3)
                field.number = static_cast<uint32_t>(value);
            else if (number == 4)
                field.label = static_cast<int>(value);
            else
                field.type = static_cast<int>(value);
        } else if (number == 6 && wireType == wire::kLengthDelimited) {
            if (!readString(reader, field.typeName))
                return false;
            // Descriptors write full names with a leading dot, while the registry's keys have
            // none: ".a.Item" becomes "a.Item".
            if (!field.typeName.empty() && field.typeName[0] == '.')
                field.typeName.erase(0, 1);
        } else if (number == 8 && wireType == wire::kLengthDelimited) {
            wire::Reader options(nullptr, 0);
            if (!readSub(reader, options) || !parseFieldOptions(options, field))
                return false;
        } else if (!reader.skipValue(wireType)) {
            return false;
        }
    }
    // Checked once all bytes are read, since the parts may come in any order. A field without a
    // name, a number or a known type makes the whole set fail.
    return !field.name.empty() && field.number > 0 && field.type >= kDouble && field.type <= kSint64;
}

// Parses one message, then the messages declared inside it, and stores each under its full name.
// The depth check keeps deeply nested input from exhausting the call stack.
bool parseMessage(wire::Reader reader, const std::string& scope, bool proto3, Registry& registry, int depth) {
    if (depth > kMaxDepth)
        return false;
    std::string name;
    Message message;
    // Nested messages wait here until the loop ends: their names begin with this message's name,
    // which may come later in the bytes.
    std::vector<wire::Reader> nested;
    while (!reader.atEnd()) {
        uint64_t key = 0;
        if (!reader.readVarint(key))
            return false;
        const uint64_t number = key >> 3;
        const int wireType = static_cast<int>(key & 7);
        if (number == 1 && wireType == wire::kLengthDelimited) {
            if (!readString(reader, name))
                return false;
        } else if (number == 2 && wireType == wire::kLengthDelimited) {
            wire::Reader sub(nullptr, 0);
            Field field;
            if (!readSub(reader, sub) || !parseField(sub, field))
                return false;
            // Without an explicit option, a repeated scalar is packed in proto3 and not otherwise.
            // This waits until the field is parsed, because label, type and options can come in
            // any order.
            if (!field.packedSet)
                field.packed = proto3 && field.label == kRepeated && scalarIsPackable(field.type);
            // The index is the size before the push, so this line must stay ahead of push_back. If
            // a number occurs twice, lookups find the later field.
            message.byNumber[field.number] = message.fields.size();
            message.fields.push_back(std::move(field));
        } else if (number == 3 && wireType == wire::kLengthDelimited) {
            wire::Reader sub(nullptr, 0);
            if (!readSub(reader, sub))
                return false;
            nested.push_back(sub);
        } else if (!reader.skipValue(wireType)) {
            return false;
        }
    }
    if (name.empty())
        return false;
    // Scope "a.b" and name "Item" give "a.b.Item"; without a package the name stands alone.
    const std::string fullName = scope.empty() ? name : scope + "." + name;
    for (const wire::Reader& sub : nested)
        if (!parseMessage(sub, fullName, proto3, registry, depth + 1))
            return false;
    registry.messages[fullName] = std::move(message);
    return true;
}

bool parseFile(wire::Reader reader, Registry& registry) {
    std::string package;
    std::string syntax;
    // Held back like nested messages: package and syntax may follow the messages in the bytes, and
    // parseMessage needs both.
    std::vector<wire::Reader> messages;
    while (!reader.atEnd()) {
        uint64_t key = 0;
        if (!reader.readVarint(key))
            return false;
        const uint64_t number = key >> 3;
        const int wireType = static_cast<int>(key & 7);
        if (number == 2 && wireType == wire::kLengthDelimited) {
            if (!readString(reader, package))
                return false;
        } else if (number == 12 && wireType == wire::kLengthDelimited) {
            if (!readString(reader, syntax))
                return false;
        } else if (number == 4 && wireType == wire::kLengthDelimited) {
            wire::Reader sub(nullptr, 0);
            if (!readSub(reader, sub))
                return false;
            messages.push_back(sub);
        } else if (!reader.skipValue(wireType)) {
            return false;
        }
    }
    // A file that names no syntax counts as not proto3, so its repeated scalars are unpacked
    // unless an option says otherwise.
    for (const wire::Reader& sub : messages)
        if (!parseMessage(sub, package, syntax == "proto3", registry, 0))
            return false;
    return true;
}

bool parseFileSet(const char* bytes, size_t length, Registry& registry) {
    wire::Reader reader(bytes, length);
    // Everything is parsed into a registry of its own first. A set that fails halfway therefore
    // leaves the types registered before as they were.
    Registry parsed;
    bool any = false;
    while (!reader.atEnd()) {
        uint64_t key = 0;
        if (!reader.readVarint(key))
            return false;
        // Key 10, field 1 with a length, is one file of the set.
        if (key == ((1 << 3) | wire::kLengthDelimited)) {
            wire::Reader sub(nullptr, 0);
            if (!readSub(reader, sub) || !parseFile(sub, parsed))
                return false;
            any = true;
        } else if (!reader.skipValue(static_cast<int>(key & 7))) {
            return false;
        }
    }
    // Empty input parses without an error but describes nothing, so it is refused too.
    if (!any)
        return false;
    for (auto& entry : parsed.messages)
        registry.messages[entry.first] = std::move(entry.second);
    return true;
}

Registry& registryOf(lua_State* state) {
    // Upvalue 1 is the registry that luaopen_protobuf_c bound to the function, so this works only
    // inside those closures.
    return *static_cast<Registry*>(luaL_checkudata(state, lua_upvalueindex(1), kRegistryType));
}

// Takes names with or without the leading dot and returns null for an unknown type. The result
// points into the registry, which keeps ownership.
const Message* findMessage(const Registry& registry, const char* name) {
    if (name && *name == '.')
        ++name;
    const auto found = registry.messages.find(name ? name : "");
    return found == registry.messages.end() ? nullptr : &found->second;
}

// ---- Encoding ----

const char* expectedKind(int type) {
    switch (type) {
    case kBool:
        return "boolean";
    case kString:
    case kBytes:
        return "string";
    case kMessage:
        return "table";
    default:
        return "number";
    }
}

// Names the type of the value on top of the stack, so the offending value must still be there when
// this is called.
[[noreturn]] void badValue(lua_State* state, const Field& field, const std::string& messageName) {
    luaL_error(state, "protobuf.c: field '%s' of %s expects a %s, got %s", field.name.c_str(), messageName.c_str(),
               expectedKind(field.type), luaL_typename(state, -1));
    __builtin_unreachable(); // luaL_error does not return
}

// Gives the wire type of a single, unpacked value. Groups fall into the default too, but
// encodeValue raises an error for them and decodeMessage skips them, so that result is never
// relied on.
int wireTypeOf(int type) {
    switch (type) {
    case kDouble:
    case kFixed64:
    case kSfixed64:
        return wire::kFixed64;
    case kFloat:
    case kFixed32:
    case kSfixed32:
        return wire::kFixed32;
    case kString:
    case kBytes:
    case kMessage:
        return wire::kLengthDelimited;
    default:
        return wire::kVarint;
    }
}

// Returns the 64-bit pattern of the number on top of the stack, for signed and unsigned fields
// alike. Unlike checkBits of the pb module it accepts fractions.
int64_t integerOf(lua_State* state, const Field& field, const std::string& messageName) {
    const double value = lua_tonumber(state, -1);
    if (!std::isfinite(value) || value < -9223372036854775808.0 || value >= 18446744073709551616.0)
        luaL_error(state, "protobuf.c: field '%s' of %s: %f does not fit", field.name.c_str(), messageName.c_str(),
                   value);
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    const double whole = std::trunc(value);
    // From 2^63 on a double doesn't fit int64_t, so it goes through uint64_t and keeps its bits:
    // 2^63 becomes the most negative int64_t, which the caller casts back.
    return whole >= 9223372036854775808.0 ? static_cast<int64_t>(static_cast<uint64_t>(whole))
                                          : static_cast<int64_t>(whole);
}

void encodeMessage(lua_State* state, const Registry& registry, const Message& message, const std::string& messageName,
                   std::string& out, int depth);

// Appends the value on top of the stack (without a key) as the field's type.
void encodeValue(lua_State* state, const Registry& registry, const Field& field, const std::string& messageName,
                 std::string& out, int depth) {
    // The actual Lua type decides, with none of Lua's own conversions: the number 5 is refused for
    // a string field, and the string "5" for a number field.
    const int luaType = lua_type(state, -1);
    switch (field.type) {
    case kBool:
        if (luaType != LUA_TBOOLEAN)
            badValue(state, field, messageName);
        wire::appendVarint(out, lua_toboolean(state, -1) ? 1 : 0);
        return;
    case kString:
    case kBytes: {
        if (luaType != LUA_TSTRING)
            badValue(state, field, messageName);
        size_t length = 0;
        const char* bytes = lua_tolstring(state, -1, &length);
        wire::appendVarint(out, length);
        out.append(bytes, length);
        return;
    }
    case kMessage: {
        if (luaType != LUA_TTABLE)
            badValue(state, field, messageName);
        // Looked up at each use and not when registering, so a set may refer to types that a later
        // set brings.
        const Message* nested = findMessage(registry, field.typeName.c_str());
        if (!nested)
            luaL_error(state, "protobuf.c: unknown message type %s", field.typeName.c_str());
        // The length must stand before the body but is known only after encoding, so the body is
        // built apart.
        std::string body;
        encodeMessage(state, registry, *nested, field.typeName, body, depth + 1);
        wire::appendVarint(out, body.size());
        out += body;
        return;
    }
    case kGroup:
        luaL_error(state, "protobuf.c: field '%s' of %s is a group, which is not supported", field.name.c_str(),
                   messageName.c_str());
        return;
    default:
        break;
    }
    // Only the numeric kinds get past the switch above.
    if (luaType != LUA_TNUMBER)
        badValue(state, field, messageName);
    // Floating fields take any number, infinities and NaN included; only the integer kinds must fit.
    if (field.type == kDouble) {
        const double value = lua_tonumber(state, -1);
        uint64_t bits = 0;
        // Takes the double's bits unchanged, so infinities and NaN survive.
        std::memcpy(&bits, &value, sizeof(bits));
        wire::appendFixed64(out, bits);
        return;
    }
    if (field.type == kFloat) {
        const double number = lua_tonumber(state, -1);
        // Beyond the float range a number becomes the infinity of its sign (the conversion itself
        // would be undefined).
        const float value = std::isnan(number) || std::fabs(number) <= std::numeric_limits<float>::max()
                                ? static_cast<float>(number)
                                : (number < 0 ? -1.0f : 1.0f) * std::numeric_limits<float>::infinity();
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        wire::appendFixed32(out, bits);
        return;
    }
    const int64_t integer = integerOf(state, field, messageName);
    switch (field.type) {
    case kInt32:
    case kEnum:
        // Keeps the low 32 bits and sign-extends them to 64, the form the format uses for negative
        // int32 and enum values: -1 takes ten bytes, 5 takes one.
        wire::appendVarint(out, static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(integer))));
        break;
    case kUint32:
        // Keeps the low 32 bits without sign extension, so -1 is written as 4294967295 in five
        // bytes.
        wire::appendVarint(out, static_cast<uint32_t>(integer));
        break;
    case kSint32:
        // Zigzag works on the value cut to 32 bits, so the result fits 32 bits as well: -1 gives
        // 1, -2 gives 3.
        wire::appendVarint(out, static_cast<uint32_t>(wire::zigzag(static_cast<int32_t>(integer))));
        break;
    case kSint64:
        wire::appendVarint(out, wire::zigzag(integer));
        break;
    case kFixed32:
    case kSfixed32:
        // Signed and unsigned kinds share the same four bytes; only decoding tells them apart.
        wire::appendFixed32(out, static_cast<uint32_t>(integer));
        break;
    case kFixed64:
    case kSfixed64:
        wire::appendFixed64(out, static_cast<uint64_t>(integer));
        break;
    default: // int64, uint64
        // The cast undoes the detour of integerOf: a uint64 of 2^63 or more arrives as a negative
        // number and regains its value here.
        wire::appendVarint(out, static_cast<uint64_t>(integer));
        break;
    }
}

void encodeMessage(lua_State* state, const Registry& registry, const Message& message, const std::string& messageName,
                   std::string& out, int depth) {
    // Also ends the recursion for a table that contains itself.
    if (depth > kMaxDepth)
        luaL_error(state, "protobuf.c: %s nests too deeply", messageName.c_str());
    // Each level leaves its field value, and for lists the element too, on the stack while the
    // nested level runs, so every level asks for room anew.
    luaL_checkstack(state, 4, "protobuf.c");
    // An absolute index, because the values pushed below would shift a relative one.
    const int table = lua_gettop(state);
    // The descriptor drives the loop, so table keys that name no field are ignored and the output
    // doesn't depend on Lua's table order.
    for (const Field& field : message.fields) {
        lua_getfield(state, table, field.name.c_str());
        // Only nil counts as absent: false, 0 and an empty string are written, in proto3 as well.
        if (lua_isnil(state, -1)) {
            lua_pop(state, 1);
            continue;
        }
        if (field.label != kRepeated) {
            // Field 3 of type string gives (3 << 3) | 2 = 26.
            wire::appendVarint(out, (static_cast<uint64_t>(field.number) << 3) | wireTypeOf(field.type));
            encodeValue(state, registry, field, messageName, out, depth);
            lua_pop(state, 1);
            continue;
        }
        if (!lua_istable(state, -1))
            luaL_error(state, "protobuf.c: repeated field '%s' of %s expects a table, got %s", field.name.c_str(),
                       messageName.c_str(), luaL_typename(state, -1));
        const int list = lua_gettop(state);
        // The list is read from 1 to its Lua length, so elements under other keys aren't written.
        const size_t count = lua_objlen(state, list);
        // Collects the packed elements, since their total size has to be written before them.
        std::string packed;
        for (size_t i = 1; i <= count; ++i) {
            lua_rawgeti(state, list, static_cast<int>(i));
            if (field.packed) {
                encodeValue(state, registry, field, messageName, packed, depth);
            } else {
                // Unpacked elements each carry the key again.
                wire::appendVarint(out, (static_cast<uint64_t>(field.number) << 3) | wireTypeOf(field.type));
                encodeValue(state, registry, field, messageName, out, depth);
            }
            lua_pop(state, 1);
        }
        // An empty list writes nothing. Field 4 holding 1, 2 and 300 becomes 22 04 01 02 AC 02:
        // the key, four bytes of payload, then the three varints.
        if (field.packed && count > 0) {
            wire::appendVarint(out, (static_cast<uint64_t>(field.number) << 3) | wire::kLengthDelimited);
            wire::appendVarint(out, packed.size());
            out += packed;
        }
        lua_pop(state, 1);
    }
}

// ---- Decoding ----

// Pushes one scalar of the field's type read with the wire type; false when the bytes end early.
bool decodeScalar(lua_State* state, const Field& field, wire::Reader& reader) {
    uint64_t bits = 0;
    uint32_t bits32 = 0;
    // The fixed-width kinds are read and pushed in this switch; all others leave it and are read
    // as a varint.
    switch (field.type) {
    case kDouble: {
        if (!reader.readFixed64(bits))
            return false;
        double value = 0;
        std::memcpy(&value, &bits, sizeof(value));
        lua_pushnumber(state, value);
        return true;
    }
    case kFloat: {
        if (!reader.readFixed32(bits32))
            return false;
        float value = 0;
        std::memcpy(&value, &bits32, sizeof(value));
        lua_pushnumber(state, value);
        return true;
    }
    case kFixed32:
        if (!reader.readFixed32(bits32))
            return false;
        lua_pushnumber(state, bits32);
        return true;
    case kSfixed32:
        if (!reader.readFixed32(bits32))
            return false;
        lua_pushnumber(state, static_cast<int32_t>(bits32));
        return true;
    case kFixed64:
        if (!reader.readFixed64(bits))
            return false;
        // Lua receives a double, so integers above 2^53 are rounded: 2^53 + 1 arrives as 2^53.
        lua_pushnumber(state, static_cast<double>(bits));
        return true;
    case kSfixed64:
        if (!reader.readFixed64(bits))
            return false;
        lua_pushnumber(state, static_cast<double>(static_cast<int64_t>(bits)));
        return true;
    default:
        break;
    }
    if (!reader.readVarint(bits))
        return false;
    switch (field.type) {
    case kBool:
        lua_pushboolean(state, bits != 0);
        break;
    case kInt32:
    case kEnum:
        // The low 32 bits carry the value, so -1 is recovered from its ten-byte form and from a
        // five-byte one alike.
        lua_pushnumber(state, static_cast<int32_t>(bits));
        break;
    case kUint32:
        lua_pushnumber(state, static_cast<uint32_t>(bits));
        break;
    case kSint32:
        // Cuts to 32 bits before undoing the zigzag: 3 becomes -2.
        lua_pushnumber(state, static_cast<int32_t>(wire::unzigzag(static_cast<uint32_t>(bits))));
        break;
    case kSint64:
        lua_pushnumber(state, static_cast<double>(wire::unzigzag(bits)));
        break;
    case kUint64:
        lua_pushnumber(state, static_cast<double>(bits));
        break;
    default: // int64
        lua_pushnumber(state, static_cast<double>(static_cast<int64_t>(bits)));
        break;
    }
    return true;
}

bool decodeMessage(lua_State* state, const Registry& registry, const Message& message, wire::Reader reader, int depth);

// Appends the value on top of the stack to the array of the field in the table (created when
// absent), popping the value.
void appendToList(lua_State* state, int table, const Field& field) {
    lua_getfield(state, table, field.name.c_str());
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_newtable(state);
        // lua_setfield pops what it stores, so a second reference keeps the new list on the stack.
        lua_pushvalue(state, -1);
        lua_setfield(state, table, field.name.c_str());
    }
    // Turns value, list into list, value: lua_rawseti takes the value from the top and leaves the
    // list below it.
    lua_insert(state, -2);
    // The value is still on top while the length is taken, so -2 is the list; an empty list gets
    // index 1.
    lua_rawseti(state, -2, static_cast<int>(lua_objlen(state, -2) + 1));
    lua_pop(state, 1);
}

// Decodes a field value into the table at index `table`.
bool decodeField(lua_State* state, const Registry& registry, int table, const Field& field, int wireType,
                 wire::Reader& reader, int depth) {
    // Every path that succeeds stores the value in the table. A failing one may leave values on
    // the stack, which codecDecode clears.
    const bool repeated = field.label == kRepeated;
    if (field.type == kString || field.type == kBytes || field.type == kMessage) {
        const char* bytes = nullptr;
        size_t length = 0;
        if (!reader.readLengthDelimited(bytes, length))
            return false;
        if (field.type != kMessage) {
            lua_pushlstring(state, bytes, length);
        } else {
            // A nested type that isn't registered fails the whole decode, unlike an unknown field
            // number, which is skipped.
            const Message* nested = findMessage(registry, field.typeName.c_str());
            if (!nested)
                return false;
            if (!repeated) {
                // A second occurrence of a singular message merges into the first.
                lua_getfield(state, table, field.name.c_str());
                // On the first occurrence the field is still nil, so a new table takes its place.
                if (!lua_istable(state, -1)) {
                    lua_pop(state, 1);
                    lua_newtable(state);
                }
            } else {
                // Each element of a repeated message gets its own table; nothing is merged.
                lua_newtable(state);
            }
            // Works on the table just pushed and leaves it on top, where the code at the end
            // stores it.
            if (!decodeMessage(state, registry, *nested, wire::Reader(bytes, length), depth + 1))
                return false;
        }
    } else if (repeated && wireType == wire::kLengthDelimited) {
        const char* bytes = nullptr;
        size_t length = 0;
        if (!reader.readLengthDelimited(bytes, length))
            return false;
        wire::Reader packed(bytes, length);
        // The packed bytes must end exactly after an element; a cut-off last one fails. With no
        // bytes at all no list is created, and the field stays nil.
        while (!packed.atEnd()) {
            if (!decodeScalar(state, field, packed))
                return false;
            appendToList(state, table, field);
        }
        // The elements are already in the list, so the common storing step below must not run.
        return true;
    } else if (!decodeScalar(state, field, reader)) {
        return false;
    }
    if (repeated)
        appendToList(state, table, field);
    else
        lua_setfield(state, table, field.name.c_str());
    return true;
}

// Decodes into the table on top of the stack (left there).
bool decodeMessage(lua_State* state, const Registry& registry, const Message& message, wire::Reader reader, int depth) {
    // lua_checkstack reports a lack of room instead of raising an error, so too deep nesting ends
    // like any other malformed message.
    if (depth > kMaxDepth || !lua_checkstack(state, 8))
        return false;
    const int table = lua_gettop(state);
    while (!reader.atEnd()) {
        uint64_t key = 0;
        if (!reader.readVarint(key))
            return false;
        const int wireType = static_cast<int>(key & 7);
        const uint64_t number = key >> 3;
        // Field number 0 is invalid, and an end-group key here has no group it could close.
        if (number == 0 || wireType == wire::kEndGroup)
            return false;
        // The range is tested before the cast: cut to 32 bits, number 2^32 + 1 would pass for
        // field 1.
        const auto found = number <= wire::kMaxFieldNumber ? message.byNumber.find(static_cast<uint32_t>(number))
                                                           : message.byNumber.end();
        bool known = found != message.byNumber.end();
        const Field* field = known ? &message.fields[found->second] : nullptr;
        if (known) {
            const int expected = wireTypeOf(field->type);
            // Repeated scalars are accepted packed or one by one, whatever the descriptor says, so
            // field.packed matters only for encoding.
            const bool packedList =
                field->label == kRepeated && scalarIsPackable(field->type) && wireType == wire::kLengthDelimited;
            // A known number with an unfitting wire type is treated as an unknown field and
            // skipped, since its bytes can't be read as the declared type.
            known = field->type != kGroup && (wireType == expected || packedList);
        }
        if (!known) {
            if (!reader.skipValue(wireType))
                return false;
            continue;
        }
        if (!decodeField(state, registry, table, *field, wireType, reader, depth))
            return false;
        // Starts the next field with the message table on top again.
        lua_settop(state, table);
    }
    return true;
}

// ---- Module functions ----

int codecRegister(lua_State* state) {
    Registry& registry = registryOf(state);
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 1, &length);
    // Bytes that don't parse give nil and a message; only an argument that isn't a string raises
    // an error.
    if (!parseFileSet(bytes, length, registry)) {
        lua_pushnil(state);
        lua_pushstring(state, "protobuf.c: not a descriptor set");
        return 2;
    }
    lua_pushboolean(state, 1);
    return 1;
}

int codecEncode(lua_State* state) {
    const Registry& registry = registryOf(state);
    const char* typeName = luaL_checkstring(state, 1);
    luaL_checktype(state, 2, LUA_TTABLE);
    const Message* message = findMessage(registry, typeName);
    // An unknown type raises an error here, while codecDecode reports it as nil and a message.
    if (!message)
        return luaL_error(state, "protobuf.c: unknown message type %s", typeName);
    std::string out;
    // encodeMessage works on the top of the stack, so extra arguments are dropped to bring the
    // table there.
    lua_settop(state, 2);
    encodeMessage(state, registry, *message, typeName, out, 0);
    lua_pushlstring(state, out.data(), out.size());
    return 1;
}

int codecDecode(lua_State* state) {
    const Registry& registry = registryOf(state);
    const char* typeName = luaL_checkstring(state, 1);
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 2, &length);
    const Message* message = findMessage(registry, typeName);
    if (!message) {
        lua_pushnil(state);
        lua_pushfstring(state, "protobuf.c: unknown message type %s", typeName);
        return 2;
    }
    // With extra arguments gone, the result table is sure to be at index 3. The arguments
    // themselves stay, because typeName and bytes point into their strings.
    lua_settop(state, 2);
    lua_newtable(state);
    if (!decodeMessage(state, registry, *message, wire::Reader(bytes, length), 0)) {
        // Drops the half-filled table and whatever the failed levels left, so the script never
        // sees a partial message.
        lua_settop(state, 2);
        lua_pushnil(state);
        lua_pushfstring(state, "protobuf.c: the bytes are no %s", typeName);
        return 2;
    }
    lua_settop(state, 3);
    return 1;
}

// Runs when Lua collects the user data, that is, when no module function refers to it any more.
// Lua frees the memory afterwards.
int collectRegistry(lua_State* state) {
    static_cast<Registry*>(luaL_checkudata(state, 1, kRegistryType))->~Registry();
    return 0;
}

} // namespace

int luaopen_protobuf_c(lua_State* state) {
    lua_newtable(state);
    void* memory = lua_newuserdata(state, sizeof(Registry));
    // Constructed before the metatable is attached, so __gc never meets raw memory. Each call of
    // luaopen_protobuf_c makes a new, empty registry.
    new (memory) Registry();
    // On a later call the metatable exists already and is only pushed, so __gc is set once.
    if (luaL_newmetatable(state, kRegistryType)) {
        lua_pushcfunction(state, collectRegistry);
        lua_setfield(state, -2, "__gc");
    }
    lua_setmetatable(state, -2);
    const luaL_Reg functions[] = {
        {"register", codecRegister},
        {"encode", codecEncode},
        {"decode", codecDecode},
    };
    for (const luaL_Reg& function : functions) {
        // The closure takes its upvalue from the stack, so each function gets a copy of the
        // reference, all to the same registry: what register adds, encode and decode find.
        lua_pushvalue(state, -1);
        lua_pushcclosure(state, function.func, 1);
        // With the closure on top and the user data below it, -3 is the module table.
        lua_setfield(state, -3, function.name);
    }
    // Takes the user data off the stack and leaves the module table as the result; the closures
    // keep the registry alive.
    lua_pop(state, 1);
    return 1;
}
