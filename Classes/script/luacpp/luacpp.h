#pragma once

// luacpp: typed calls from native code into Lua and typed handles on script values, a 64-bit
// integer value type for scripts and a wrapper that exposes native classes to scripts. It works
// on the state it is given (luaWrapper excepted, which owns a state of its own) and reports its
// errors by throwing std::string: it is the only part of the client that throws, and every caller
// catches what it throws. Main thread only, like the state it works on.

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace luacpp {

// Registry field of the library table: one metatable per registered type name ("int64" for the
// 64-bit integer, the class name for each wrapped class).
constexpr const char* kLibraryTable = "tavio.lualib";
constexpr const char* kInteger64Type = "int64";
constexpr std::uint32_t kInteger64Tag = 0xfedc1234u;
constexpr std::uint32_t kObjectTag = 0x1234afecu;

// ---------------------------------------------------------------------------------------------
// Handles on script values.

// One script value kept alive in the registry. Copies share the reference and its count; the
// last copy releases it. A reference below 1 holds nothing (nil was taken).
class luaObject {
public:
    luaObject() = default;
    // Takes over a registry reference (count 1).
    luaObject(lua_State* state, int reference);
    luaObject(const luaObject& other);
    luaObject& operator=(const luaObject& other);
    ~luaObject();

    lua_State* state() const { return state_; }
    int reference() const { return reference_; }
    bool empty() const { return !state_ || reference_ < 1; }
    // How many handles share the reference (0 for an empty handle).
    int useCount() const { return count_ ? *count_ : 0; }
    // Pushes the value (nil for an empty handle).
    void push() const;

    // The field `key` (a string or a number) of the referenced table as R (int, float, double,
    // std::string, luaObject); 0, "" or an empty handle when the handle holds no table. The stack
    // is left as it was.
    template <class R, class K> R Get(K key) const;
    // Calls the function stored at field `name` of the referenced table with the table itself as
    // its only argument; throws the error message when the call fails.
    template <class R> R call(const char* name) const;

private:
    void release();

    lua_State* state_ = nullptr;
    int reference_ = LUA_NOREF;
    int* count_ = nullptr;
};

// A value of one of the kinds the library converts both ways: int, bool, long long, std::string,
// an object pointer with its registered class name, a luaObject, or a list of values. Copies share
// the held value.
class any {
public:
    enum class Kind { Empty, Int, Bool, Int64, String, Object, Handle, List };

    any() = default;
    any(int value);              // NOLINT(google-explicit-constructor)
    any(bool value);             // NOLINT(google-explicit-constructor)
    any(long long value);        // NOLINT(google-explicit-constructor)
    any(std::string value);      // NOLINT(google-explicit-constructor)
    any(const char* value);      // NOLINT(google-explicit-constructor)
    any(luaObject value);        // NOLINT(google-explicit-constructor)
    any(std::vector<any> value); // NOLINT(google-explicit-constructor)
    any(const void* object, std::string className);

    Kind kind() const { return kind_; }
    // The registered class name of an object pointer, else empty.
    const std::string& typeName() const { return typeName_; }
    // The held value when it is of that type, else null.
    template <class T> const T* get() const {
        auto* holder = dynamic_cast<const Holder<T>*>(holder_.get());
        return holder ? &holder->value : nullptr;
    }
    void push(lua_State* state) const;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void push(lua_State* state, const any& owner) const = 0;
    };
    template <class T> struct Holder : HolderBase {
        explicit Holder(T held) : value(std::move(held)) {}
        void push(lua_State* state, const any& owner) const override;
        T value;
    };

    Kind kind_ = Kind::Empty;
    std::shared_ptr<const HolderBase> holder_;
    std::string typeName_;
};

// ---------------------------------------------------------------------------------------------
// The 64-bit integer value type: a full user data holding the signed value, then the tag.

class Integer64 {
public:
    // Creates the "int64" metatable in the library table (creating that table when missing) with
    // its arithmetic, comparison, "__tostring" and "__gc" metamethods, and the script module "i64"
    // with the function "new".
    static void Register2Lua(lua_State* state);
    static void push(lua_State* state, long long value);
    static bool is(lua_State* state, int index);
    // The value at the index: a 64-bit integer, or a number truncated to 64 bits; raises a
    // script error for anything else.
    static long long check(lua_State* state, int index);
};

// "i64.new": the 64-bit value of a 64-bit integer or of a number.
int newI64(lua_State* state);

// ---------------------------------------------------------------------------------------------
// Wrapped classes.

struct WrappedObject {
    void* object;
    std::uint32_t tag;
    std::uint8_t createdByScript;
};

// The description of one wrapped class: its name, its members and up to 16 constructors indexed
// by their number of arguments (0 to 15).
struct ClassDescription {
    static constexpr int kMaxConstructorArguments = 15;

    struct Member {
        // Field: pushes the value / stores the value at the index (no setter: read-only).
        std::function<void(lua_State*, void*)> get;
        std::function<void(lua_State*, void*, int)> set;
        // Method: calls with the arguments from index 2 and returns the number of results.
        std::function<int(lua_State*, void*)> call;
    };

    std::string name;
    bool registered = false;
    std::map<std::string, Member> members;
    std::function<void*(lua_State*)> constructors[kMaxConstructorArguments + 1];
    void (*destroy)(void*) = nullptr;
};

// Creates the class's metatable (in the library table and as a named metatable) with "__index",
// "__newindex" and "__gc", and the global constructor function named after the class.
void openClass(lua_State* state, ClassDescription& description);
// Pushes a wrapped object with the metatable of the class name (light user data when no such
// class is registered, nil for null).
void pushObject(lua_State* state, const void* object, const char* className, bool createdByScript);
// The object of the wrapped user data at the index of that class; null when the class is not
// registered; raises "userdata expected" for anything but user data.
void* checkObject(lua_State* state, int index, const ClassDescription& description);

template <class T> class luaClassWrapper {
public:
    static ClassDescription& description() {
        static ClassDescription instance;
        return instance;
    }
    static void luaopen_objlib(lua_State* state) { openClass(state, description()); }
    static T* readobj(lua_State* state, int index) { return static_cast<T*>(checkObject(state, index, description())); }
};

// Pushes a wrapped object (not created by script) with the class's metatable.
inline void NewObj(lua_State* state, const void* object, const char* className) {
    pushObject(state, object, className, false);
}

// ---------------------------------------------------------------------------------------------
// Conversions.

void pushvalue(lua_State* state, int value);
void pushvalue(lua_State* state, double value);
void pushvalue(lua_State* state, float value);
void pushvalue(lua_State* state, bool value);
void pushvalue(lua_State* state, long long value);
void pushvalue(lua_State* state, const std::string& value);
void pushvalue(lua_State* state, const char* value);
void pushvalue(lua_State* state, const luaObject& value);
void pushvalue(lua_State* state, const any& value);
void pushvalue(lua_State* state, const std::vector<any>& value);
template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0> void pushvalue(lua_State* state, T* object) {
    const ClassDescription& description = luaClassWrapper<std::remove_cv_t<T>>::description();
    if (object && description.registered)
        NewObj(state, object, description.name.c_str());
    else if (object)
        lua_pushlightuserdata(state, const_cast<std::remove_cv_t<T>*>(object));
    else
        lua_pushnil(state);
}

// Reading the value at an index as a native type.
template <class T, class Enable = void> struct reader;
template <> struct reader<int> {
    static int read(lua_State* state, int index) { return static_cast<int>(lua_tointeger(state, index)); }
};
template <> struct reader<double> {
    static double read(lua_State* state, int index) { return lua_tonumber(state, index); }
};
template <> struct reader<float> {
    static float read(lua_State* state, int index) { return static_cast<float>(lua_tonumber(state, index)); }
};
template <> struct reader<bool> {
    static bool read(lua_State* state, int index) { return lua_toboolean(state, index) != 0; }
};
template <> struct reader<long long> { static long long read(lua_State* state, int index); };
template <> struct reader<std::string> { static std::string read(lua_State* state, int index); };
template <> struct reader<const char*> {
    static const char* read(lua_State* state, int index) { return lua_tostring(state, index); }
};
template <> struct reader<luaObject> { static luaObject read(lua_State* state, int index); };
template <> struct reader<std::vector<any>> { static std::vector<any> read(lua_State* state, int index); };
template <class T> struct reader<T*, std::enable_if_t<std::is_class_v<T>>> {
    static T* read(lua_State* state, int index) { return luaClassWrapper<std::remove_cv_t<T>>::readobj(state, index); }
};

template <class T> T readvalue(lua_State* state, int index) {
    return reader<T>::read(state, index);
}
// Pops the top value as T.
template <class T> T popvalue(lua_State* state) {
    T value = readvalue<T>(state, -1);
    lua_pop(state, 1);
    return value;
}
// A luaObject takes over the top value itself (a new registry reference, count 1).
template <> luaObject popvalue<luaObject>(lua_State* state);

// Pops the table on top of the stack into the list.
void get_luatable(std::vector<any>& list, lua_State* state);
// Sets the string at `key` of the global table "_G" (created when missing).
void Set(lua_State* state, const char* key, const char* value);

// ---------------------------------------------------------------------------------------------
// Calls.

// Pushes the global `name`; when it is not a function pops it and throws "lua中不存在函数<name>".
void check_call(lua_State* state, const char* name);

// The protected call behind `call`: one result (none for void). On an error prints the message,
// pops it and throws it.
[[noreturn]] void throwCallError(lua_State* state);
template <class R> struct doLuaCall {
    static R _call(lua_State* state, int argumentCount, int handler) {
        if (lua_pcall(state, argumentCount, 1, handler) != 0)
            throwCallError(state);
        return popvalue<R>(state);
    }
};
template <> struct doLuaCall<void> {
    static void _call(lua_State* state, int argumentCount, int handler) {
        if (lua_pcall(state, argumentCount, 0, handler) != 0)
            throwCallError(state);
    }
};

// Calls the global function `name` with the arguments and returns its first result as R.
template <class R, class... Args> R call(lua_State* state, const char* name, const Args&... args) {
    check_call(state, name);
    (pushvalue(state, args), ...);
    return doLuaCall<R>::_call(state, static_cast<int>(sizeof...(Args)), 0);
}

// ---------------------------------------------------------------------------------------------
// Binders.

namespace detail {

template <class T> using Plain = std::remove_cv_t<std::remove_reference_t<T>>;

template <class R, class... Args, std::size_t... I>
int invokeFree(lua_State* state, R (*function)(Args...), [[maybe_unused]] int first, std::index_sequence<I...>) {
    std::tuple<Plain<Args>...> arguments{readvalue<Plain<Args>>(state, first + static_cast<int>(I))...};
    if constexpr (std::is_void_v<R>) {
        function(std::get<I>(arguments)...);
        return 0;
    } else {
        pushvalue(state, function(std::get<I>(arguments)...));
        return 1;
    }
}

template <class T, class Method, class R, class... Args, std::size_t... I>
int invokeMember(lua_State* state, T* object, Method method, [[maybe_unused]] int first, std::index_sequence<I...>) {
    std::tuple<Plain<Args>...> arguments{readvalue<Plain<Args>>(state, first + static_cast<int>(I))...};
    if constexpr (std::is_void_v<R>) {
        (object->*method)(std::get<I>(arguments)...);
        return 0;
    } else {
        pushvalue(state, (object->*method)(std::get<I>(arguments)...));
        return 1;
    }
}

template <class T, class... Args, std::size_t... I>
T* construct([[maybe_unused]] lua_State* state, std::index_sequence<I...>) {
    return new T(readvalue<Plain<Args>>(state, 1 + static_cast<int>(I))...);
}

// The C function of a bound free function; its pointer is the closure's upvalue.
template <class R, class... Args> int freeFunctionThunk(lua_State* state) {
    using Function = R (*)(Args...);
    Function function = nullptr;
    std::memcpy(&function, lua_touserdata(state, lua_upvalueindex(1)), sizeof(function));
    return invokeFree(state, function, 1, std::index_sequence_for<Args...>());
}

// The C function of a bound member function: the object from argument 1 (a wrapped object of T),
// the member pointer as the closure's upvalue.
template <class T, class Method, class R, class... Args> int memberFunctionThunk(lua_State* state) {
    Method method{};
    std::memcpy(&method, lua_touserdata(state, lua_upvalueindex(1)), sizeof(method));
    T* object = luaClassWrapper<T>::readobj(state, 1);
    if (!object)
        return luaL_error(state, "%s: no object to call", luaClassWrapper<T>::description().name.c_str());
    return invokeMember<T, Method, R, Args...>(state, object, method, 2, std::index_sequence_for<Args...>());
}

template <class Pointer> void pushPointerUpvalue(lua_State* state, Pointer pointer) {
    void* memory = lua_newuserdata(state, sizeof(pointer));
    std::memcpy(memory, &pointer, sizeof(pointer));
}

} // namespace detail

// Wraps a free function as a script C function (arguments converted by parameter type, the result
// pushed) and pushes it.
template <class R, class... Args> void pushfunction(lua_State* state, R (*function)(Args...)) {
    detail::pushPointerUpvalue(state, function);
    lua_pushcclosure(state, &detail::freeFunctionThunk<R, Args...>, 1);
}
// Wraps a member function; the object comes from argument 1.
template <class T, class R, class... Args> void pushmemberfunction(lua_State* state, R (T::*method)(Args...)) {
    detail::pushPointerUpvalue(state, method);
    lua_pushcclosure(state, &detail::memberFunctionThunk<T, R (T::*)(Args...), R, Args...>, 1);
}
template <class T, class R, class... Args> void pushmemberfunction(lua_State* state, R (T::*method)(Args...) const) {
    detail::pushPointerUpvalue(state, method);
    lua_pushcclosure(state, &detail::memberFunctionThunk<T, R (T::*)(Args...) const, R, Args...>, 1);
}
// Binds a free function as a global.
template <class R, class... Args> void def(lua_State* state, const char* name, R (*function)(Args...)) {
    pushfunction(state, function);
    lua_setfield(state, LUA_GLOBALSINDEX, name);
}

// Declares a wrapped class: its metatable and global constructor exist from construction on;
// `constructor` and `InsertFields` add constructors, fields and methods.
template <class T> class class_def {
public:
    class_def(lua_State* state, const char* name) : state_(state) {
        ClassDescription& description = luaClassWrapper<T>::description();
        description.name = name;
        description.destroy = [](void* object) { delete static_cast<T*>(object); };
        luaClassWrapper<T>::luaopen_objlib(state);
    }

    // A constructor taking these argument types.
    template <class... Args> class_def& constructor() {
        static_assert(sizeof...(Args) <= ClassDescription::kMaxConstructorArguments, "at most 15 arguments");
        luaClassWrapper<T>::description().constructors[sizeof...(Args)] = [](lua_State* state) -> void* {
            return detail::construct<T, Args...>(state, std::index_sequence_for<Args...>());
        };
        return *this;
    }

    // A field (read and write; const fields read only).
    template <class F, std::enable_if_t<!std::is_function_v<F>, int> = 0>
    class_def& InsertFields(const char* name, F T::*field) {
        ClassDescription::Member member;
        member.get = [field](lua_State* state, void* object) { pushvalue(state, static_cast<T*>(object)->*field); };
        if constexpr (!std::is_const_v<F>)
            member.set = [field](lua_State* state, void* object, int index) {
                static_cast<T*>(object)->*field = readvalue<detail::Plain<F>>(state, index);
            };
        luaClassWrapper<T>::description().members[name] = std::move(member);
        return *this;
    }
    // A method.
    template <class R, class... Args> class_def& InsertFields(const char* name, R (T::*method)(Args...)) {
        return addMethod<R (T::*)(Args...), R, Args...>(name, method);
    }
    template <class R, class... Args> class_def& InsertFields(const char* name, R (T::*method)(Args...) const) {
        return addMethod<R (T::*)(Args...) const, R, Args...>(name, method);
    }

private:
    template <class Method, class R, class... Args> class_def& addMethod(const char* name, Method method) {
        ClassDescription::Member member;
        member.call = [method](lua_State* state, void* object) {
            return detail::invokeMember<T, Method, R, Args...>(state, static_cast<T*>(object), method, 2,
                                                               std::index_sequence_for<Args...>());
        };
        luaClassWrapper<T>::description().members[name] = std::move(member);
        return *this;
    }

    lua_State* state_;
};

// Inheritance: copies the member entries of the base class into the child class (the child's own
// entries stay); the entries see the object as the base.
template <class Base, class Child> void DefParent() {
    static_assert(std::is_base_of_v<Base, Child>, "Base must be a base of Child");
    const ClassDescription& base = luaClassWrapper<Base>::description();
    ClassDescription& child = luaClassWrapper<Child>::description();
    for (const auto& entry : base.members) {
        if (child.members.count(entry.first))
            continue;
        const ClassDescription::Member& from = entry.second;
        ClassDescription::Member member;
        auto asBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<Child*>(object)); };
        if (from.get)
            member.get = [get = from.get, asBase](lua_State* state, void* object) { get(state, asBase(object)); };
        if (from.set)
            member.set = [set = from.set, asBase](lua_State* state, void* object, int index) {
                set(state, asBase(object), index);
            };
        if (from.call)
            member.call = [call = from.call, asBase](lua_State* state, void* object) {
                return call(state, asBase(object));
            };
        child.members[entry.first] = std::move(member);
    }
}

// ---------------------------------------------------------------------------------------------
// A state of its own.

class luaWrapper {
public:
    luaWrapper() = default;
    ~luaWrapper();
    luaWrapper(const luaWrapper&) = delete;
    luaWrapper& operator=(const luaWrapper&) = delete;

    // Creates the state, opens the standard libraries, creates the library table and registers
    // the 64-bit integer type.
    void init();
    // Loads and runs a script file; false (the message printed) when it fails.
    bool dofile(const char* path);
    lua_State* state() const { return state_; }

private:
    lua_State* state_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Templates of luaObject and any.

template <class R, class K> R luaObject::Get(K key) const {
    if (empty())
        return R();
    push();
    if (!lua_istable(state_, -1)) {
        lua_pop(state_, 1);
        return R();
    }
    pushvalue(state_, key);
    lua_gettable(state_, -2);
    R value = popvalue<R>(state_);
    lua_pop(state_, 1);
    return value;
}

template <class R> R luaObject::call(const char* name) const {
    static_assert(std::is_void_v<R>, "luaObject::call gives no result");
    if (empty())
        throw std::string("luaObject::call on an empty handle");
    push();
    lua_getfield(state_, -1, name);
    lua_insert(state_, -2); // function, table
    doLuaCall<void>::_call(state_, 1, 0);
}

template <class T> void any::Holder<T>::push(lua_State* state, const any& owner) const {
    if constexpr (std::is_same_v<T, const void*>)
        pushObject(state, value, owner.typeName_.empty() ? nullptr : owner.typeName_.c_str(), false);
    else
        pushvalue(state, value);
}

} // namespace luacpp
