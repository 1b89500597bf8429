// The binding helper library: typed calls and their thrown errors, value handles, the 64-bit
// integer type and the class wrapper, on a state of the library's own.
#include "script/luacpp/luacpp.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the binding library on a Lua state that belongs to the fixture's wrapper, so each test
// starts with fresh globals. Tests define Lua code with run, then cross the border with call,
// pushvalue and popvalue or read results as text through eval. popvalue takes its value off the
// top of the stack, so a value has to be pushed first. Library errors arrive as thrown std::string
// objects, which thrown turns into comparable text, while errors inside a chunk are fetched by
// failure. Several tests compare the stack height afterwards, because failed calls must leave it
// balanced too.
class LuacppTest : public ::testing::Test {
protected:
    void SetUp() override { wrapper.init(); }
    lua_State* L() { return wrapper.state(); }
    // On failure the message is still on the stack and is printed with the assertion, which leaves
    // only this helper and not the calling test. Chunks passed here return nothing, so the stack
    // stays as it was.
    void run(const char* code) { ASSERT_EQ(luaL_dostring(L(), code), 0) << lua_tostring(L(), -1); }
    // The error message of a chunk that must fail.
    std::string failure(const char* code) {
        if (luaL_dostring(L(), code) == 0)
            return "(ran)";
        std::string message = lua_tostring(L(), -1);
        lua_pop(L(), 1);
        return message;
    }
    std::string eval(const char* expression) {
        // tostring lets nil, booleans and i64 values be compared as text. An error comes back as
        // text with "error: " in front, so the comparison fails with the reason visible.
        const std::string code = std::string("return tostring(") + expression + ")";
        if (luaL_dostring(L(), code.c_str()) != 0) {
            std::string message = std::string("error: ") + lua_tostring(L(), -1);
            lua_pop(L(), 1);
            return message;
        }
        std::string value = lua_tostring(L(), -1);
        lua_pop(L(), 1);
        return value;
    }
    template <class F> std::string thrown(F&& f) {
        try {
            f();
        } catch (const std::string& message) {
            // Only std::string is caught; an exception of another type goes through to gtest and
            // fails the test.
            return message;
        }
        return "(nothing thrown)";
    }

    luacpp::luaWrapper wrapper;
    testsupport::LogCapture log;
};

TEST_F(LuacppTest, CallsThrowTheirErrors) {
    run("NetEvent = function(module, command) return module * 100 + command end\n"
        "Nothing = function() end\n"
        "Fails = function() error('bad call') end\n"
        "NotAFunction = {}");
    EXPECT_EQ(luacpp::call<int>(L(), "NetEvent", 30, 4), 3004);
    // A function without a result gives the zero value of the requested type.
    EXPECT_EQ(luacpp::call<int>(L(), "Nothing"), 0);
    EXPECT_EQ(luacpp::call<std::string>(L(), "NetEvent", 1, 2), "102");

    // The height is taken before the three failing calls, since an exception leaves the library in
    // the middle of its stack work.
    const int top = lua_gettop(L());
    EXPECT_EQ(thrown([&] { luacpp::check_call(L(), "NotAFunction"); }), "lua中不存在函数NotAFunction");
    EXPECT_EQ(thrown([&] { luacpp::call<void>(L(), "Missing"); }), "lua中不存在函数Missing");
    const std::string error = thrown([&] { luacpp::call<int>(L(), "Fails"); });
    // Lua puts the chunk name and line in front of the text given to error, so the message is
    // searched and not compared whole.
    EXPECT_NE(error.find("bad call"), std::string::npos);
    EXPECT_TRUE(log.contains("bad call")); // printed as well
    EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(LuacppTest, HandlesReadTablesAndShareOneReference) {
    run("Account = {balance = 250, [2.2] = 7.5}\n"
        "roleData = {level = 12, name = '侠客', exp = 3400, pet = {level = 3, name = 'cat'}}\n"
        "Holder = {hits = 0, hit = function(self) self.hits = self.hits + 1 end}");
    lua_getglobal(L(), "Account");
    luacpp::luaObject account = luacpp::popvalue<luacpp::luaObject>(L());
    EXPECT_EQ(account.Get<int>("balance"), 250);
    EXPECT_DOUBLE_EQ(account.Get<double>(2.2), 7.5);
    lua_getglobal(L(), "roleData");
    luacpp::luaObject role = luacpp::popvalue<luacpp::luaObject>(L());
    EXPECT_EQ(role.Get<std::string>("name"), "侠客");
    const luacpp::luaObject pet = role.Get<luacpp::luaObject>("pet");
    EXPECT_EQ(pet.Get<int>("level"), 3);
    EXPECT_EQ(pet.Get<std::string>("name"), "cat");
    // Not a table, or nothing held: zero values.
    EXPECT_EQ(role.Get<luacpp::luaObject>("level").Get<int>("x"), 0);
    EXPECT_EQ(luacpp::luaObject().Get<std::string>("name"), "");
    lua_pushnil(L());
    EXPECT_TRUE(luacpp::popvalue<luacpp::luaObject>(L()).empty());

    lua_getglobal(L(), "Holder");
    luacpp::luaObject holder = luacpp::popvalue<luacpp::luaObject>(L());
    // The handle passes its own table as self; hit then raises hits from 0 to 1 in that table.
    holder.call<void>("hit");
    EXPECT_EQ(holder.Get<int>("hits"), 1);

    // Copies share one registry slot, released with the last copy.
    int reference = 0;
    {
        luacpp::luaObject copy = account;
        reference = copy.reference();
        EXPECT_EQ(copy.reference(), account.reference());
        EXPECT_EQ(account.useCount(), 2);
        // Replacing account lowers the use count from 2 to 1. The slot must still hold the table,
        // because copy refers to it.
        account = luacpp::luaObject();
        lua_rawgeti(L(), LUA_REGISTRYINDEX, reference);
        EXPECT_TRUE(lua_istable(L(), -1));
        lua_pop(L(), 1);
    }
    lua_rawgeti(L(), LUA_REGISTRYINDEX, reference);
    // The check is for "not a table" rather than nil, as a slot freed by luaL_unref can hold a
    // number that links the free slots. The table itself lives on in the global Account.
    EXPECT_FALSE(lua_istable(L(), -1));
    lua_pop(L(), 1);
}

TEST_F(LuacppTest, SixtyFourBitIntegers) {
    struct Case {
        const char* expression;
        const char* value;
    };
    // Division cuts towards zero, so -7 / 2 is -3 with remainder -1, where Lua's own numbers would
    // give a remainder of 1. 2^53 + 1 is exact here, though a double cannot hold it. 2^32 * 2^32
    // is 2^64, which leaves 0 in 64 bits.
    const Case cases[] = {
        {"i64.new(3000000000)", "3000000000"},
        {"i64.new(i64.new(-5))", "-5"},
        {"i64.new(9007199254740992) + 1", "9007199254740993"},
        {"i64.new(7) - 10", "-3"},
        {"i64.new(-7) / 2", "-3"},
        {"i64.new(-7) % 2", "-1"},
        {"i64.new(4294967296) * 4294967296", "0"}, // wraps around
        {"i64.new(-1) < i64.new(1)", "true"},
        {"i64.new(2) <= i64.new(2)", "true"},
        {"i64.new(5) == i64.new(5)", "true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eval(c.expression), c.value) << c.expression;
    run("a = i64.new(41); b = a + 1");
    EXPECT_EQ(eval("a"), "41"); // the operand is unchanged
    EXPECT_EQ(eval("b"), "42");
    // A zero divisor has to become a Lua error before the native division is reached, since
    // integer division by zero is undefined in C++.
    EXPECT_NE(failure("return i64.new(1) / 0").find("division by zero"), std::string::npos);
    EXPECT_NE(failure("return i64.new(1) % 0").find("modulo by zero"), std::string::npos);

    // Native values cross as the integer type and back.
    luacpp::pushvalue(L(), 1234567890123456789LL);
    lua_setglobal(L(), "big");
    EXPECT_EQ(eval("big"), "1234567890123456789");
    lua_getglobal(L(), "big");
    EXPECT_EQ(luacpp::popvalue<long long>(L()), 1234567890123456789LL);
    lua_pushnumber(L(), -42.9);
    // The fraction is cut off, not rounded down, which would give -43.
    EXPECT_EQ(luacpp::popvalue<long long>(L()), -42);
}

TEST_F(LuacppTest, TablesBecomeListsOfValues) {
    run("list = {7, 'seven', true, {1, 2}, {key = 1}, i64.new(8)}");
    lua_getglobal(L(), "list");
    std::vector<luacpp::any> values;
    // Each element picks its native type: numbers and i64 values become long long, an array table
    // becomes a nested list, and a table with string keys stays a handle. The table is taken off
    // the stack.
    luacpp::get_luatable(values, L());
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(*values[0].get<long long>(), 7);
    EXPECT_EQ(*values[1].get<std::string>(), "seven");
    EXPECT_TRUE(*values[2].get<bool>());
    ASSERT_NE(values[3].get<std::vector<luacpp::any>>(), nullptr);
    EXPECT_EQ(values[3].get<std::vector<luacpp::any>>()->size(), 2u);
    ASSERT_NE(values[4].get<luacpp::luaObject>(), nullptr);
    EXPECT_EQ(values[4].get<luacpp::luaObject>()->Get<int>("key"), 1);
    EXPECT_EQ(*values[5].get<long long>(), 8);
    EXPECT_EQ(lua_gettop(L()), 0);
    // Numbers beyond 64 bits saturate as every 64-bit read does.
    run("huge = {1e300, -1e300, 0/0}");
    lua_getglobal(L(), "huge");
    std::vector<luacpp::any> huge;
    luacpp::get_luatable(huge, L());
    ASSERT_EQ(huge.size(), 3u);
    // Converting such a double directly would be undefined in C++, so the limits are applied
    // explicitly, and the not-a-number value 0/0 becomes 0.
    EXPECT_EQ(*huge[0].get<long long>(), INT64_MAX);
    EXPECT_EQ(*huge[1].get<long long>(), INT64_MIN);
    EXPECT_EQ(*huge[2].get<long long>(), 0);

    // And back: an array table, nil for an empty list.
    luacpp::pushvalue(L(), values);
    lua_setglobal(L(), "back");
    // The text joins the length 6, the second element "seven" and the key value 1. values[4] is
    // back[5], because Lua counts from 1.
    EXPECT_EQ(eval("#back .. back[2] .. back[5].key"), "6seven1");
    luacpp::pushvalue(L(), std::vector<luacpp::any>());
    EXPECT_TRUE(lua_isnil(L(), -1));
    lua_pop(L(), 1);

    run("bad = {1, print}");
    lua_getglobal(L(), "bad");
    // A function has no native counterpart in the list, so reading stops with an exception; the
    // table is still removed from the stack.
    EXPECT_EQ(thrown([&] { luacpp::get_luatable(values, L()); }), "error");
    EXPECT_EQ(lua_gettop(L()), 0);

    luacpp::Set(L(), "greeting", "hello");
    EXPECT_EQ(eval("_G.greeting"), "hello");
}

// alive counts living objects, which shows when the collector destroys those made by scripts. The
// implicit copy constructor does not count, so a copy would lower alive on destruction without
// having raised it.
struct Counter {
    static int alive;
    Counter() { ++alive; }
    explicit Counter(int start) : value(start) { ++alive; }
    virtual ~Counter() { --alive; }
    int add(int n) {
        value += n;
        return value;
    }
    int value = 0;
};
int Counter::alive = 0;

struct NamedCounter : Counter {
    std::string label() const { return "counter " + std::to_string(value); }
};

TEST_F(LuacppTest, WrappedClassesHaveConstructorsFieldsAndMethods) {
    luacpp::class_def<Counter>(L(), "Counter")
        .constructor<>()
        .constructor<int>()
        .InsertFields("value", &Counter::value)
        .InsertFields("add", &Counter::add);
    luacpp::class_def<NamedCounter>(L(), "NamedCounter").constructor<>().InsertFields("label", &NamedCounter::label);
    // This link lets the script call add, registered only for Counter, on a NamedCounter.
    luacpp::DefParent<Counter, NamedCounter>();

    // c goes from 5 to 7 and then to 70 through the value field; n starts at 0 and reaches 3.
    run("c = Counter(5); c:add(2); c.value = c.value * 10; n = NamedCounter(); n:add(3)");
    EXPECT_EQ(eval("c.value"), "70");
    EXPECT_EQ(eval("n:label()"), "counter 3");
    EXPECT_EQ(eval("c.unknown"), "nil");
    EXPECT_EQ(failure("return Counter(1, 2)"), "Counter: unsupport 2 arguments constructor\n");

    // Script-made objects go with the collector; native ones stay native.
    Counter native(1);
    luacpp::NewObj(L(), &native, "Counter");
    lua_setglobal(L(), "native");
    run("native:add(1)");
    EXPECT_EQ(native.value, 2);
    // The three are c, n and the local native object.
    EXPECT_EQ(Counter::alive, 3);
    // A full collection runs the finalizers of unreachable objects, while their memory is freed in
    // a later one. c and n are destroyed, but for native only the script's wrapper goes, so one
    // Counter is left.
    run("c = nil; n = nil; native = nil; collectgarbage(); collectgarbage()");
    EXPECT_EQ(Counter::alive, 1);

    // Native calls into scripts with wrapped objects.
    run("function bump(counter) return counter:add(10) end");
    // native holds 2 from the script's earlier add, and 10 more gives 12. The pointer can be
    // passed again although its former wrapper was collected.
    EXPECT_EQ(luacpp::call<int>(L(), "bump", &native), 12);
}

} // namespace
