#pragma once

#include "engine/base/RefCounted.h"

#include <tolua++.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The parameter type of bound members that take a script function: scripts pass a function, the
// native member receives a handler id of the engine's script support (see ScriptEngine).
typedef int LUA_FUNCTION;

// The parameter types of bound members that take a list: scripts pass an array table (elements 1
// to its length) of numbers, or of strings.
typedef std::vector<int> IntList;
typedef std::vector<std::string> StringList;

namespace engine {

// The conversions the generated binding uses for LUA_FUNCTION parameters (registered with the
// generator, so that the argument check runs before any conversion, as for every other type).
// True for a function; otherwise fills the error for the binding's argument message.
int isScriptFunction(lua_State* state, int index, const char* type, int def, tolua_Error* error);
// Keeps the function at the index and points at its new handler id; the member that receives the
// id owns it and releases it through ScriptEngine::removeScriptHandler.
void* toScriptHandler(lua_State* state, int index, void* def);

// The conversions of IntList and StringList parameters: a table whose elements 1 to its length are
// all numbers (whole numbers an int holds) or all strings; otherwise the error names the type.
int isIntList(lua_State* state, int index, const char* type, int def, tolua_Error* error);
void* toIntList(lua_State* state, int index, void* def);
int isStringList(lua_State* state, int index, const char* type, int def, tolua_Error* error);
void* toStringList(lua_State* state, int index, void* def);
// Pushes the numbers as an array table and returns its stack index (the value a bound member
// that returns lua_Object hands back).
int pushIntList(lua_State* state, const std::vector<int>& values);

// Makes an assignment to a read-only variable of a bound class an error ("read-only variable
// '<name>'"). By itself the binding runtime would keep the assigned value in the object's own
// table, where the scripts would read it back while the native member stays as it was. Run once
// after the binding is registered.
void guardReadOnlyVariables(lua_State* state);

// Pushes an object of a bound type (the binding's `(void*)` of a pointer to it) as tolua does.
// When `engineObject` is given (the same object as an engine object), the user data is also
// tracked: destroying the object then takes it out of tolua's cache and points it at null, with a
// metatable that makes any use of it the error "attempt to use a destroyed object of type ...".
void pushTrackedObject(lua_State* state, void* object, const char* type, RefCounted* engineObject);

// For an object known only by its type name: tracked when that type is engine::RefCounted or a
// bound class derived from it (whose pointers tolua already takes to be the engine object's).
void pushScriptObjectByName(lua_State* state, void* object, const char* type);

// Internal linkage: the binding names types that some of its files know only by a declaration.
namespace {

template <class T, class = void> struct IsCompleteType : std::false_type {};
template <class T> struct IsCompleteType<T, decltype(void(sizeof(T)))> : std::true_type {};

// The pusher of every bound user type in the generated binding (see binding_types.lua). T is the
// type the binding declares: when it is defined here, an engine object is found exactly, whatever
// its bases; else by the type's name.
template <class T> void pushScriptObject(lua_State* state, void* object, const char* type) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (!IsCompleteType<Plain>::value)
        pushScriptObjectByName(state, object, type);
    else if constexpr (std::is_base_of<RefCounted, Plain>::value)
        pushTrackedObject(state, object, type, static_cast<Plain*>(object));
    else
        pushTrackedObject(state, object, type, nullptr);
}

} // namespace

// The destruction hook of engine objects handed to the default script engine's state.
void detachScriptObject(RefCounted* object);

// A number argument of a bound member on its way to the member's parameter type. The generated
// binding converts every number argument with a cast, `((int) checkedNumber("GameHelper.x")(tolua_S,
// 2, 0))` (see binding_types.lua); for an integral type the cast takes only a finite number whose
// whole part the type holds, and raises the script error "bad argument #<index> to '<function>'
// (number <value> is outside the range of <type>)" (or "... is not finite") for any other, where a
// plain cast would be undefined. Floating-point types take the number as it is.
class ScriptNumber {
public:
    ScriptNumber(lua_State* state, int index, lua_Number value, const char* function)
        : state_(state), index_(index), value_(value), function_(function) {}

    template <class T, std::enable_if_t<std::is_arithmetic<T>::value, int> = 0> explicit operator T() const {
        if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value) {
            constexpr double low = double(std::numeric_limits<T>::min());
            // 2^digits: the first whole number above the type's largest, exact as a double.
            const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (!checked(low, high, integralTypeName<T>()))
                return T();
        }
        return static_cast<T>(value_);
    }

private:
    template <class T> static const char* integralTypeName() {
        if (std::is_same<T, int>::value)
            return "int";
        if (std::is_same<T, long long>::value)
            return "long long";
        if (std::is_same<T, long>::value)
            return "long";
        if (std::is_same<T, unsigned int>::value)
            return "unsigned int";
        if (std::is_same<T, unsigned char>::value)
            return "unsigned char";
        if (std::is_same<T, short>::value)
            return "short";
        return std::is_signed<T>::value ? "a signed integer" : "an unsigned integer";
    }
    // True when low <= the whole part < high; otherwise raises the script error (which does not
    // return to the caller).
    bool checked(double low, double high, const char* type) const;

    lua_State* state_;
    int index_;
    lua_Number value_;
    const char* function_;
};

// What the generated binding calls instead of tolua_tonumber: the number at the index (or the
// default when there is none) for the named bound function.
struct ScriptNumberReader {
    ScriptNumber operator()(lua_State* state, int index, lua_Number def) const {
        return ScriptNumber(state, index, tolua_tonumber(state, index, def), function);
    }
    const char* function;
};
inline ScriptNumberReader checkedNumber(const char* function) {
    return ScriptNumberReader{function};
}

// Engine objects that a script made with `new`, `new_local` or a class call: the script holds the
// creator's reference. Its `delete` (or the collector) gives that reference back, so that an
// object the scene graph also holds lives on there instead of being freed under it; `delete` of
// an engine object the script did not make frees nothing the game owns and logs one line.
void adoptScriptMadeObject(RefCounted* object);
void deleteFromScript(RefCounted* object, const char* type);

template <class T> T* scriptNew(T* object) {
    if constexpr (std::is_base_of<RefCounted, T>::value)
        adoptScriptMadeObject(object);
    return object;
}

template <class T> void scriptDelete(T* object) {
    if constexpr (std::is_base_of<RefCounted, T>::value)
        deleteFromScript(object, typeid(T).name());
    else
        delete object;
}

} // namespace engine

// The generated binding's constructors and destructors (tolua++ makes and frees objects through
// these two macros).
#undef Mtolua_new
#define Mtolua_new(EXP) ::engine::scriptNew(new EXP)
#undef Mtolua_delete
#define Mtolua_delete(EXP) ::engine::scriptDelete(EXP)
