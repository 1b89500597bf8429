/*
 * Moves values between C++ and a Lua state and lets scripts use 64-bit integers and native
 * objects. Both travel as tagged user data whose metatables sit in one library table in the
 * registry; pushing looks the metatable up by type name, and reading checks the tag before it
 * trusts the memory. A class must be opened before its objects can be pushed as wrapped objects,
 * and its metamethods reach the ClassDescription through a closure upvalue. luaObject keeps a
 * script value alive by a counted registry reference, and any carries a value of a kind known only
 * at run time. Failures inside metamethods are raised as Lua errors, while failed calls and
 * unreadable lists are thrown as std::string.
 */
#include "script/luacpp/luacpp.h"

#include "engine/base/Log.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace luacpp {

namespace {

// The layout of an int64 user data block. Lua does not clear the memory it hands out, so push must
// set both fields; the tag is what later identifies the block.
struct Integer64Data {
    std::int64_t value;
    std::uint32_t tag;
};

// Pushes the library table, creating it (as a named metatable) when missing.
void pushLibraryTable(lua_State* state) {
    // luaL_newmetatable pushes the existing table when the name is already registered, so repeated
    // calls share one table.
    luaL_newmetatable(state, kLibraryTable);
}

// Pushes the metatable registered in the library table under the name, or nil.
void pushLibraryMetatable(lua_State* state, const char* name) {
    // Leaves exactly one value on the stack on both paths, so callers need only test whether the
    // top is a table.
    lua_getfield(state, LUA_REGISTRYINDEX, kLibraryTable);
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_pushnil(state);
        return;
    }
    lua_getfield(state, -1, name);
    lua_remove(state, -2);
}

// Light user data is refused by the type test, since its pointer leads to memory of unknown size.
// The block size is checked before the tag is read, so a smaller foreign block is never read past
// its end.
bool isTaggedUserdata(lua_State* state, int index, std::size_t size, std::size_t tagOffset, std::uint32_t tag) {
    if (lua_type(state, index) != LUA_TUSERDATA || lua_objlen(state, index) < size)
        return false;
    std::uint32_t found = 0;
    std::memcpy(&found, static_cast<const char*>(lua_touserdata(state, index)) + tagOffset, sizeof(found));
    return found == tag;
}

bool isWrappedObject(lua_State* state, int index) {
    return isTaggedUserdata(state, index, sizeof(WrappedObject), offsetof(WrappedObject, tag), kObjectTag);
}

// ---- 64-bit integer metamethods ----

// A 64-bit integer operand: the value of a 64-bit integer, or a number truncated toward zero
// (limited to the 64-bit range).
long long operand(lua_State* state, int index) {
    return Integer64::check(state, index);
}

// Adds as unsigned because signed overflow is undefined in C++; the result wraps, so the largest
// value plus 1 gives the smallest.
long long wrapAdd(long long a, long long b) {
    return static_cast<long long>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
long long wrapSub(long long a, long long b) {
    return static_cast<long long>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
long long wrapMul(long long a, long long b) {
    return static_cast<long long>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Lua calls this when either side is an int64, so both x + 1 and 1 + x arrive here and operand
// converts the plain number.
int int64Add(lua_State* state) {
    Integer64::push(state, wrapAdd(operand(state, 1), operand(state, 2)));
    return 1;
}
int int64Sub(lua_State* state) {
    Integer64::push(state, wrapSub(operand(state, 1), operand(state, 2)));
    return 1;
}
int int64Mul(lua_State* state) {
    Integer64::push(state, wrapMul(operand(state, 1), operand(state, 2)));
    return 1;
}
// Division and remainder by zero are script errors; the one overflowing quotient (the smallest
// value divided by -1) wraps around as two's complement does.
int int64Div(lua_State* state) {
    const long long a = operand(state, 1), b = operand(state, 2);
    if (b == 0)
        return luaL_error(state, "int64: division by zero");
    Integer64::push(state, b == -1 ? wrapSub(0, a) : a / b);
    return 1;
}
int int64Mod(lua_State* state) {
    // The remainder takes the sign of the dividend, as in C++: -7 % 3 gives -1, where plain Lua
    // numbers give 2.
    const long long a = operand(state, 1), b = operand(state, 2);
    if (b == 0)
        return luaL_error(state, "int64: modulo by zero");
    // Any value modulo -1 is 0; computing it with % would be undefined for the smallest value.
    Integer64::push(state, b == -1 ? 0 : a % b);
    return 1;
}
// Lua 5.1 consults "__eq" only when both operands have the same type, so x == 5 is false without
// reaching this function. A script has to compare with i64.new(5).
int int64Eq(lua_State* state) {
    lua_pushboolean(state, operand(state, 1) == operand(state, 2));
    return 1;
}
int int64Lt(lua_State* state) {
    lua_pushboolean(state, operand(state, 1) < operand(state, 2));
    return 1;
}
int int64Le(lua_State* state) {
    lua_pushboolean(state, operand(state, 1) <= operand(state, 2));
    return 1;
}
int int64ToString(lua_State* state) {
    // The longest text, that of the smallest value, has 20 characters plus the terminator.
    char text[32];
    std::snprintf(text, sizeof(text), "%lld", operand(state, 1));
    lua_pushstring(state, text);
    return 1;
}
int int64Gc(lua_State* state) {
    luaL_checktype(state, 1, LUA_TUSERDATA); // the memory belongs to the script engine
    return 0;
}

// ---- Wrapped class metamethods (upvalue 1: the class description) ----

ClassDescription& descriptionOf(lua_State* state) {
    return *static_cast<ClassDescription*>(lua_touserdata(state, lua_upvalueindex(1)));
}

// Runs when a script calls a method value fetched by classIndex. The closure holds the class and
// the member but not the object, which comes from argument 1; hence obj:method(), with the
// method's own arguments from index 2.
int methodThunk(lua_State* state) {
    ClassDescription& description = descriptionOf(state);
    auto* member = static_cast<const ClassDescription::Member*>(lua_touserdata(state, lua_upvalueindex(2)));
    auto* wrapped = static_cast<WrappedObject*>(luaL_checkudata(state, 1, description.name.c_str()));
    if (!wrapped->object)
        return luaL_error(state, "%s: no object to call", description.name.c_str());
    return member->call(state, wrapped->object);
}

// Resolves obj.key. A method yields a new closure at each lookup, a field yields its current
// value, and an unknown name yields nil instead of an error.
int classIndex(lua_State* state) {
    ClassDescription& description = descriptionOf(state);
    auto* wrapped = static_cast<WrappedObject*>(luaL_checkudata(state, 1, description.name.c_str()));
    const char* key = luaL_checkstring(state, 2);
    const auto found = description.members.find(key);
    if (found == description.members.end()) {
        lua_pushnil(state);
        return 1;
    }
    const ClassDescription::Member& member = found->second;
    if (member.call) {
        lua_pushlightuserdata(state, &description);
        // The closure stores the address of a map entry. std::map does not move its entries when
        // others are added, so members may be inserted later, but removing one would leave
        // existing closures dangling.
        lua_pushlightuserdata(state, const_cast<ClassDescription::Member*>(&member));
        lua_pushcclosure(state, methodThunk, 2);
        return 1;
    }
    member.get(state, wrapped->object);
    return 1;
}

int classNewIndex(lua_State* state) {
    ClassDescription& description = descriptionOf(state);
    auto* wrapped = static_cast<WrappedObject*>(luaL_checkudata(state, 1, description.name.c_str()));
    // For a table or similar key lua_tostring returns null, which must not be turned into the
    // std::string the map lookup needs.
    if (lua_type(state, 2) != LUA_TSTRING)
        return 0;
    const auto found = description.members.find(lua_tostring(state, 2));
    // A field without a setter is read-only: the assignment is dropped without an error.
    if (found != description.members.end() && found->second.set)
        found->second.set(state, wrapped->object, 3);
    return 0; // other keys are ignored
}

int classGc(lua_State* state) {
    ClassDescription& description = descriptionOf(state);
    auto* wrapped = static_cast<WrappedObject*>(luaL_checkudata(state, 1, description.name.c_str()));
    // Only objects built by classConstructor are destroyed here. Objects pushed from native code
    // stay the property of that code, which must keep them alive while scripts can reach them.
    if (wrapped->createdByScript && wrapped->object && description.destroy) {
        description.destroy(wrapped->object);
        wrapped->object = nullptr;
    }
    return 0;
}

int classConstructor(lua_State* state) {
    ClassDescription& description = descriptionOf(state);
    // The argument count alone selects the constructor: Name(1, 2) uses slot 2, whatever the
    // argument types. The count is limited before it is used as an index.
    const int count = lua_gettop(state);
    if (count > ClassDescription::kMaxConstructorArguments || !description.constructors[count])
        return luaL_error(state, "%s: unsupport %d arguments constructor\n", description.name.c_str(), count);
    void* object = description.constructors[count](state);
    // The true flag hands ownership to the script, so classGc deletes the object when its wrapper
    // is collected.
    pushObject(state, object, description.name.c_str(), true);
    return 1;
}

} // namespace

// ---- luaObject ----

luaObject::luaObject(lua_State* state, int reference) : state_(state), reference_(reference) {
    // References below 1, such as the one luaL_ref returns for nil, get no count, so release never
    // gives them back to the registry.
    if (state_ && reference_ >= 1)
        count_ = new int(1);
}

luaObject::luaObject(const luaObject& other)
    : state_(other.state_), reference_(other.reference_), count_(other.count_) {
    if (count_)
        ++*count_;
}

luaObject& luaObject::operator=(const luaObject& other) {
    if (this != &other) {
        if (other.count_)
            ++*other.count_;
        // Must run before the fields are overwritten, because release needs the old state and
        // reference to free the registry slot.
        release();
        state_ = other.state_;
        reference_ = other.reference_;
        count_ = other.count_;
    }
    return *this;
}

luaObject::~luaObject() {
    release();
}

void luaObject::release() {
    if (count_ && --*count_ == 0) {
        // Uses the state, so the last handle on a value has to go before the state is closed.
        luaL_unref(state_, LUA_REGISTRYINDEX, reference_);
        delete count_;
    }
    count_ = nullptr;
    reference_ = LUA_NOREF;
}

void luaObject::push() const {
    if (empty())
        lua_pushnil(state_);
    else
        lua_rawgeti(state_, LUA_REGISTRYINDEX, reference_);
}

// ---- any ----

any::any(int value) : kind_(Kind::Int), holder_(std::make_shared<Holder<int>>(value)) {}
any::any(bool value) : kind_(Kind::Bool), holder_(std::make_shared<Holder<bool>>(value)) {}
// Kept as a kind apart from Int, since it is pushed as an int64 user data and not as a plain
// number.
any::any(long long value) : kind_(Kind::Int64), holder_(std::make_shared<Holder<long long>>(value)) {}
any::any(std::string value) : kind_(Kind::String), holder_(std::make_shared<Holder<std::string>>(std::move(value))) {}
// Without this overload a string literal would convert to bool, because a pointer-to-bool
// conversion beats one through std::string. Null is held as an empty string.
any::any(const char* value) : any(std::string(value ? value : "")) {}
any::any(luaObject value) : kind_(Kind::Handle), holder_(std::make_shared<Holder<luaObject>>(std::move(value))) {}
any::any(std::vector<any> value)
    : kind_(Kind::List), holder_(std::make_shared<Holder<std::vector<any>>>(std::move(value))) {}
// Holds the bare pointer without owning it, so the object must live as long as this value or a
// copy may be pushed. The class name selects the metatable at that time.
any::any(const void* object, std::string className)
    : kind_(Kind::Object), holder_(std::make_shared<Holder<const void*>>(object)), typeName_(std::move(className)) {}

// Passes itself along because the class name of an object lives here and not in the holder.
void any::push(lua_State* state) const {
    if (holder_)
        holder_->push(state, *this);
    else
        lua_pushnil(state);
}

// ---- Integer64 ----

void Integer64::Register2Lua(lua_State* state) {
    static const luaL_Reg metamethods[] = {
        {"__add", int64Add},           {"__sub", int64Sub}, {"__div", int64Div}, {"__mul", int64Mul},
        {"__mod", int64Mod},           {"__eq", int64Eq},   {"__lt", int64Lt},   {"__le", int64Le},
        {"__tostring", int64ToString}, {"__gc", int64Gc},   {nullptr, nullptr},
    };
    static const luaL_Reg module[] = {{"new", newI64}, {nullptr, nullptr}};
    pushLibraryTable(state);
    // A plain table, not one from luaL_newmetatable: the int64 metatable is reachable only through
    // the library table, and int64 values are recognised by their tag.
    lua_newtable(state);
    // With a null name luaL_register fills the table on top of the stack; with "i64" below it
    // creates a global table and leaves that on the stack to be popped.
    luaL_register(state, nullptr, metamethods);
    lua_setfield(state, -2, kInteger64Type);
    lua_pop(state, 1);
    luaL_register(state, "i64", module);
    lua_pop(state, 1);
}

void Integer64::push(lua_State* state, long long value) {
    auto* data = static_cast<Integer64Data*>(lua_newuserdata(state, sizeof(Integer64Data)));
    data->value = value;
    data->tag = kInteger64Tag;
    // If the type was never registered, the value is pushed without a metatable: it can still be
    // read back by its tag but has no script operators.
    pushLibraryMetatable(state, kInteger64Type);
    if (lua_istable(state, -1))
        lua_setmetatable(state, -2);
    else
        lua_pop(state, 1);
}

bool Integer64::is(lua_State* state, int index) {
    return isTaggedUserdata(state, index, sizeof(Integer64Data), offsetof(Integer64Data, tag), kInteger64Tag);
}

long long Integer64::check(lua_State* state, int index) {
    if (is(state, index))
        return static_cast<const Integer64Data*>(lua_touserdata(state, index))->value;
    // Numeric strings pass too, so "42" gives 42. A number arrives as a double and is exact only
    // up to 2^53: 9007199254740993 has already become 9007199254740992.
    const double number = luaL_checknumber(state, index);
    if (std::isnan(number))
        return 0;
    // The literal rounds to 2^63, the first double that no longer fits, so the limit must be
    // tested before the cast, which is undefined out of range. 1e19 gives INT64_MAX and -2.9 gives
    // -2.
    if (number >= 9223372036854775807.0)
        return INT64_MAX;
    if (number <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<long long>(number);
}

int newI64(lua_State* state) {
    Integer64::push(state, Integer64::check(state, 1));
    return 1;
}

// ---- Wrapped classes ----

void openClass(lua_State* state, ClassDescription& description) {
    const char* name = description.name.c_str();
    pushLibraryTable(state);
    // Registers the metatable under the class name in the registry as well, which is where
    // luaL_checkudata looks for it; the library table entry serves pushObject.
    luaL_newmetatable(state, name);
    const lua_CFunction metamethods[] = {classIndex, classNewIndex, classGc};
    const char* const names[] = {"__index", "__newindex", "__gc"};
    // The two arrays are matched by position. Each metamethod gets its own closure over the
    // description.
    for (int i = 0; i < 3; ++i) {
        lua_pushlightuserdata(state, &description);
        lua_pushcclosure(state, metamethods[i], 1);
        lua_setfield(state, -2, names[i]);
    }
    lua_setfield(state, -2, name); // library table[name] = metatable
    lua_pop(state, 1);
    lua_pushlightuserdata(state, &description);
    lua_pushcclosure(state, classConstructor, 1);
    lua_setfield(state, LUA_GLOBALSINDEX, name);
    // checkObject returns null, and the typed pointer pushvalue falls back to light user data,
    // until this is set.
    description.registered = true;
}

void pushObject(lua_State* state, const void* object, const char* className, bool createdByScript) {
    if (!object) {
        lua_pushnil(state);
        return;
    }
    if (className)
        pushLibraryMetatable(state, className);
    else
        lua_pushnil(state);
    // Light user data carries only the address, so a script can pass it on but not use its
    // members.
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_pushlightuserdata(state, const_cast<void*>(object));
        return;
    }
    auto* wrapped = static_cast<WrappedObject*>(lua_newuserdata(state, sizeof(WrappedObject)));
    wrapped->object = const_cast<void*>(object);
    wrapped->tag = kObjectTag;
    wrapped->createdByScript = createdByScript ? 1 : 0;
    // Swaps the metatable above the new user data, the order lua_setmetatable expects.
    lua_insert(state, -2);
    lua_setmetatable(state, -2);
}

void* checkObject(lua_State* state, int index, const ClassDescription& description) {
    if (!description.registered)
        return nullptr;
    if (!lua_isuserdata(state, index))
        luaL_argerror(state, index, "userdata expected");
    // Light user data and foreign blocks give null here without an error, while a wrapped object
    // of another class raises one in luaL_checkudata below.
    if (!isWrappedObject(state, index))
        return nullptr;
    return static_cast<WrappedObject*>(luaL_checkudata(state, index, description.name.c_str()))->object;
}

// ---- Conversions ----

void pushvalue(lua_State* state, int value) {
    lua_pushnumber(state, value);
}
void pushvalue(lua_State* state, double value) {
    lua_pushnumber(state, value);
}
void pushvalue(lua_State* state, float value) {
    lua_pushnumber(state, value);
}
void pushvalue(lua_State* state, bool value) {
    lua_pushboolean(state, value ? 1 : 0);
}
void pushvalue(lua_State* state, long long value) {
    // A Lua number is a double and would lose digits above 2^53, so 64-bit values go as user data.
    Integer64::push(state, value);
}
void pushvalue(lua_State* state, const std::string& value) {
    // The explicit length keeps embedded zero bytes, which the const char* version would stop at.
    lua_pushlstring(state, value.data(), value.size());
}
void pushvalue(lua_State* state, const char* value) {
    if (value)
        lua_pushstring(state, value);
    else
        lua_pushnil(state);
}
void pushvalue(lua_State* state, const luaObject& value) {
    // A reference is only meaningful in its own registry. State pointers are compared, so a handle
    // taken on a coroutine's state is also pushed as nil on the main one.
    if (value.empty() || value.state() != state)
        lua_pushnil(state);
    else
        value.push();
}
void pushvalue(lua_State* state, const any& value) {
    value.push(state);
}
void pushvalue(lua_State* state, const std::vector<any>& value) {
    // An empty list reaches the script as nil, not as an empty table.
    if (value.empty()) {
        lua_pushnil(state);
        return;
    }
    lua_createtable(state, static_cast<int>(value.size()), 0);
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i].push(state);
        // Pops the element and stores it one higher, as Lua lists start at 1.
        lua_rawseti(state, -2, static_cast<int>(i + 1));
    }
}

long long reader<long long>::read(lua_State* state, int index) {
    // Unlike Integer64::check this raises no error: other user data and values that are not
    // numbers read as 0.
    if (Integer64::is(state, index))
        return static_cast<const Integer64Data*>(lua_touserdata(state, index))->value;
    if (lua_isuserdata(state, index))
        return 0;
    const double number = lua_tonumber(state, index);
    if (std::isnan(number))
        return 0;
    if (number >= 9223372036854775807.0)
        return INT64_MAX;
    if (number <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<long long>(number);
}

std::string reader<std::string>::read(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return text ? std::string(text, length) : std::string();
}

luaObject reader<luaObject>::read(lua_State* state, int index) {
    // Works on a copy, since taking the reference removes the value from the stack and the
    // caller's slot must stay.
    lua_pushvalue(state, index);
    return popvalue<luaObject>(state);
}

template <> luaObject popvalue<luaObject>(lua_State* state) {
    // luaL_ref pops the value itself, so the general popvalue, with its own lua_pop, would remove
    // one value too many. For nil it gives a reference below 1 and thus an empty handle.
    return luaObject(state, luaL_ref(state, LUA_REGISTRYINDEX));
}

// Reads the elements from 1 to the table's length, recursing into nested lists. Anything but a
// table gives an empty list; a nil or a function among the elements throws.
std::vector<any> reader<std::vector<any>>::read(lua_State* state, int index) {
    std::vector<any> list;
    if (!lua_istable(state, index))
        return list;
    // Turns a relative index into an absolute one, because the pushes below would shift it: with
    // five values on the stack, -1 becomes 5.
    const int table = index > 0 ? index : lua_gettop(state) + index + 1;
    luaL_checkstack(state, 4, "luacpp");
    const std::size_t count = lua_objlen(state, table);
    for (std::size_t i = 1; i <= count; ++i) {
        lua_rawgeti(state, table, static_cast<int>(i));
        switch (lua_type(state, -1)) {
        case LUA_TUSERDATA:
            if (Integer64::is(state, -1)) {
                list.emplace_back(
                    static_cast<long long>(static_cast<const Integer64Data*>(lua_touserdata(state, -1))->value));
            } else if (isWrappedObject(state, -1)) {
                std::string className;
                if (lua_getmetatable(state, -1)) {
                    // The class whose metatable it carries.
                    lua_getfield(state, LUA_REGISTRYINDEX, kLibraryTable);
                    // Inside the loop the stack holds, from the top, value, key, library table and
                    // the object's metatable, hence -4 in the comparison. The key type is tested
                    // first because lua_tostring would convert a number key in place and confuse
                    // lua_next.
                    lua_pushnil(state);
                    while (lua_next(state, -2)) {
                        if (lua_rawequal(state, -1, -4) && lua_type(state, -2) == LUA_TSTRING)
                            className = lua_tostring(state, -2);
                        lua_pop(state, 1);
                    }
                    lua_pop(state, 2);
                }
                list.emplace_back(
                    static_cast<const void*>(static_cast<WrappedObject*>(lua_touserdata(state, -1))->object),
                    className);
            } else {
                lua_pop(state, 1);
                throw std::string("error");
            }
            break;
        case LUA_TNUMBER:
            // Saturated as every 64-bit read (the plain cast of a huge number is undefined).
            list.emplace_back(reader<long long>::read(state, -1));
            break;
        case LUA_TSTRING:
            list.emplace_back(readvalue<std::string>(state, -1));
            break;
        case LUA_TBOOLEAN:
            list.emplace_back(lua_toboolean(state, -1) != 0);
            break;
        case LUA_TTABLE:
            // A table of length 0, including one with only named fields, is kept as a handle, so
            // its contents are not lost.
            if (lua_objlen(state, -1) > 0)
                list.emplace_back(readvalue<std::vector<any>>(state, -1));
            else
                list.emplace_back(readvalue<luaObject>(state, -1));
            break;
        default:
            lua_pop(state, 1);
            throw std::string("error");
        }
        lua_pop(state, 1);
    }
    return list;
}

void get_luatable(std::vector<any>& list, lua_State* state) {
    try {
        // Assigned only after the whole table was read, so the caller's list keeps its old content
        // when this throws.
        list = readvalue<std::vector<any>>(state, -1);
    } catch (...) {
        lua_pop(state, 1);
        throw;
    }
    lua_pop(state, 1);
}

void Set(lua_State* state, const char* key, const char* value) {
    lua_getfield(state, LUA_GLOBALSINDEX, "_G");
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfield(state, LUA_GLOBALSINDEX, "_G");
    }
    lua_pushstring(state, value ? value : "");
    lua_setfield(state, -2, key);
    lua_pop(state, 1);
}

// ---- Calls ----

void check_call(lua_State* state, const char* name) {
    lua_getfield(state, LUA_GLOBALSINDEX, name ? name : "");
    if (!lua_isfunction(state, -1)) {
        lua_pop(state, 1);
        throw std::string("lua中不存在函数") + (name ? name : "");
    }
}

void throwCallError(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    // Copied before the pop, after which Lua may free the text.
    std::string message = text ? text : "(error object is not a string)";
    engine::log("%s", message.c_str());
    lua_pop(state, 1);
    throw message;
}

// ---- luaWrapper ----

luaWrapper::~luaWrapper() {
    if (state_)
        lua_close(state_);
}

void luaWrapper::init() {
    // A second init discards the earlier state with everything in it, so handles and pointers
    // taken from it must not be used afterwards.
    if (state_)
        lua_close(state_);
    state_ = luaL_newstate();
    luaL_openlibs(state_);
    pushLibraryTable(state_);
    lua_pop(state_, 1);
    Integer64::Register2Lua(state_);
}

bool luaWrapper::dofile(const char* path) {
    if (!state_)
        return false;
    // Loading and running both leave exactly one message on failure, so a single pop serves either
    // case. Results the script returns are discarded.
    if (luaL_loadfile(state_, path) != 0 || lua_pcall(state_, 0, 0, 0) != 0) {
        const char* message = lua_tostring(state_, -1);
        engine::log("%s", message ? message : "(error object is not a string)");
        lua_pop(state_, 1);
        return false;
    }
    return true;
}

} // namespace luacpp
