// The binding as a whole against its list (tests/fixtures/script/bound_classes.txt): every game
// class the scripts see, with the base they see, its operations, variables, arrays with their
// sizes and the cast variables of its second bases, and the constants of the global table. A
// member bound under another spelling fails here; members bound beyond the list may stay.
#include "tests/support/ScriptTestSupport.h"

#include <lua.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One "class" row of the list, with its six columns in the order they are written there.
struct ClassEntry {
    std::string name;
    std::string base;
    std::vector<std::string> operations; // "name" or "name*forms"
    std::vector<std::string> variables;
    std::vector<std::string> arrays; // "name:size"
    // How many variables of the form __Name__ the class must have; the check compares the number,
    // not their names.
    int casts = 0;
};

struct ConstantEntry {
    std::string name;
    int value = 0;
};

// Strips spaces alone, not tabs. For " a b " the first letter is at 1 and the last at 3, so 3
// characters are taken and "a b" remains. Text of nothing but spaces gives an empty string.
std::string trim(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Splits at runs of whitespace, so an empty column gives an empty list and not one empty word.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

struct BindingList {
    std::vector<ClassEntry> classes;
    std::vector<ConstantEntry> constants;
};

// A file that cannot be opened yields an empty list without an error here; the size checks at the
// start of the tests turn that into a failure.
BindingList readList() {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    BindingList list;
    std::ifstream in(std::string(fixtures ? fixtures : "tests/fixtures") + "/script/bound_classes.txt");
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 can match just at the start of the line, which makes it a prefix
        // test.
        if (line.rfind("constant ", 0) == 0) {
            const std::vector<std::string> parts = words(line);
            // The word "constant", a name and a number. A row of another shape is left out, and
            // the count of 59 then fails.
            if (parts.size() == 3)
                list.constants.push_back({parts[1], std::stoi(parts[2])});
            continue;
        }
        if (line.rfind("class ", 0) != 0)
            continue;
        std::vector<std::string> fields;
        // Skips the six characters of "class ". A row "class A | none | f g*2 | v | list:4 | 1"
        // becomes A, none, {f, g*2}, {v}, {list:4} and 1 cast.
        std::istringstream row(line.substr(6));
        for (std::string field; std::getline(row, field, '|');)
            fields.push_back(trim(field));
        if (fields.size() != 6)
            continue;
        list.classes.push_back({fields[0], fields[1], words(fields[2]), words(fields[3]), words(fields[4]),
                                std::stoi(fields[5])});
    }
    return list;
}

// The items of the list that other branches bind (their screens and the store's lottery array);
// reported here until those land.
const std::set<std::string> kBoundElsewhere = {"TuanGouTipLayer", "TuanGouLotteryLayer", "ShopLayer", "JifenShopLayer",
                                               "GlobalDataHelper.luckLotteryDatas"};

// Checks one class as scripts see it; returns the missing items, "Class" or "Class.member", each
// with what is wrong.
constexpr const char* kCheckClass = R"lua(
local name, base, operations, variables, arrays, casts = ...
local problems = {}
local cls = rawget(_G, name)
if type(cls) ~= "table" then
    return {name .. " (no class table)"}
end
local function class_of(base_name)
    if base_name == "none" then return nil end
    local module, short = base_name:match("^(%w+)::(%w+)$")
    if module then return rawget(_G, module) and rawget(_G, module)[short] end
    return rawget(_G, base_name)
end
local seen = getmetatable(cls)
if base == "none" then
    -- tolua gives a class without a bound base the common class metatable, which is no class.
    local seen_name = seen and debug.getregistry()[seen]
    if seen_name ~= "tolua_commonclass" then
        problems[#problems + 1] = name .. " (base " .. tostring(seen_name) .. ", expected none)"
    end
elseif seen == nil or seen ~= class_of(base) then
    local seen_name = seen and debug.getregistry()[seen]
    problems[#problems + 1] = name .. " (base " .. tostring(seen_name) .. ", expected " .. base .. ")"
end
for _, operation in ipairs(operations) do
    local member = operation:match("^([^*]+)")
    if type(rawget(cls, member)) ~= "function" then
        problems[#problems + 1] = name .. "." .. member .. " (no operation)"
    end
end
local getters = rawget(cls, ".get") or {}
for _, variable in ipairs(variables) do
    if rawget(getters, variable) == nil then
        problems[#problems + 1] = name .. "." .. variable .. " (no variable)"
    end
end
for _, array in ipairs(arrays) do
    local member = array:match("^([^:]+)")
    if rawget(getters, member) == nil then
        problems[#problems + 1] = name .. "." .. member .. " (no array)"
    end
end
local count = 0
for key in pairs(getters) do
    if type(key) == "string" and key:match("^__.+__$") then count = count + 1 end
end
if count ~= casts then
    problems[#problems + 1] = name .. " (" .. count .. " cast variables, expected " .. casts .. ")"
end
return problems
)lua";

class BindingContractTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // The script state must be running before a test calls check() or eval(), which read the
        // bound classes out of it.
        start();
        list_ = readList();
    }

    // Leaves one new table on top of the stack. Lua counts from 1, so items[0] goes to index 1,
    // where the ipairs loops of the check begin.
    static void pushWords(lua_State* state, const std::vector<std::string>& items) {
        lua_createtable(state, static_cast<int>(items.size()), 0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            lua_pushstring(state, items[i].c_str());
            // The string is on top and the table below it, hence -2; the call takes the string off
            // again.
            lua_rawseti(state, -2, static_cast<int>(i + 1));
        }
    }

    // The problems of one class (the check above, run in the game's state).
    std::vector<std::string> check(const ClassEntry& entry) {
        lua_State* L = state();
        // The state is shared by all checks, so each way out of this function sets the stack back
        // to this height.
        const int top = lua_gettop(L);
        std::vector<std::string> problems;
        // This compiles the chunk without running it; a syntax error is reported as a problem of
        // the class.
        if (luaL_loadstring(L, kCheckClass) != 0) {
            problems.push_back(lua_tostring(L, -1));
            lua_settop(L, top);
            return problems;
        }
        // The order must follow the first line of the chunk: name, base, operations, variables,
        // arrays, casts. These are the six arguments of the pcall.
        lua_pushstring(L, entry.name.c_str());
        lua_pushstring(L, entry.base.c_str());
        pushWords(L, entry.operations);
        pushWords(L, entry.variables);
        pushWords(L, entry.arrays);
        lua_pushinteger(L, entry.casts);
        // An error raised inside the check becomes one more problem of this class, so the
        // remaining classes are still looked at.
        if (lua_pcall(L, 6, 1, 0) != 0) {
            problems.push_back(entry.name + ": " + lua_tostring(L, -1));
        } else {
            const int count = static_cast<int>(lua_objlen(L, -1));
            for (int i = 1; i <= count; ++i) {
                lua_rawgeti(L, -1, i);
                problems.push_back(lua_tostring(L, -1));
                lua_pop(L, 1);
            }
        }
        lua_settop(L, top);
        return problems;
    }

    BindingList list_;
};

TEST_F(BindingContractTest, EveryListedClassHasItsBaseMembersAndCasts) {
    // Asserted first, because with an empty or shortened list the loop below would pass without
    // checking anything.
    ASSERT_EQ(list_.classes.size(), 95u);
    std::vector<std::string> unexpected;
    std::set<std::string> elsewhere;
    for (const ClassEntry& entry : list_.classes) {
        for (const std::string& problem : check(entry)) {
            // Cuts the problem at its first space: "ShopLayer (no class table)" gives "ShopLayer",
            // and "A.f (no operation)" gives "A.f". Only an exact match with kBoundElsewhere
            // counts, so a member of a listed class is still unexpected.
            const std::string item = problem.substr(0, problem.find(' '));
            if (kBoundElsewhere.count(item))
                elsewhere.insert(item);
            else
                unexpected.push_back(problem);
        }
    }
    // Collected into one text, so that a single run shows the whole set of missing items.
    std::string text;
    for (const std::string& problem : unexpected)
        text += "\n  " + problem;
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " listed items are not bound as listed:" << text;
    // The items other branches bind: listed here until they are bound.
    for (const std::string& item : elsewhere)
        ADD_FAILURE() << "not bound yet (bound by the branch that builds it): " << item;
}

TEST_F(BindingContractTest, ConstantsHaveTheirValues) {
    ASSERT_EQ(list_.constants.size(), 59u);
    // rawget looks past any metatable of the global table. eval gives its result as text, so the
    // number is compared as text too.
    for (const ConstantEntry& constant : list_.constants)
        EXPECT_EQ(eval("rawget(_G, '" + constant.name + "')"), std::to_string(constant.value)) << constant.name;
}

// Each listed array reads its last index and refuses the next, on the store's own instance.
TEST_F(BindingContractTest, ArraysReadTheirLastIndexAndRefuseTheNext) {
    for (const ClassEntry& entry : list_.classes) {
        for (const std::string& array : entry.arrays) {
            // An entry "list:4" splits into the name "list" and the size 4; index 3 must then be
            // readable and index 4 refused.
            const std::string name = array.substr(0, array.find(':'));
            const int size = std::stoi(array.substr(array.find(':') + 1));
            SCOPED_TRACE(entry.name + "." + name);
            // The object expression below fits this one class; an array listed for another class
            // would need an instance of its own.
            ASSERT_EQ(entry.name, "GlobalDataHelper");
            const std::string object = "GlobalDataHelper:sharedGlobalDataHelper()";
            // A missing array cannot be indexed, so the round ends here. It counts as a failure
            // unless the item is known to be bound elsewhere.
            if (eval(object + "." + name) == "nil") {
                if (!kBoundElsewhere.count(entry.name + "." + name))
                    ADD_FAILURE() << "no array";
                continue;
            }
            // run() returns the error text, so an empty string means the read worked.
            EXPECT_EQ(run("local v = " + object + "." + name + "[" + std::to_string(size - 1) + "]"), "");
            EXPECT_NE(run("local v = " + object + "." + name + "[" + std::to_string(size) + "]")
                          .find("array indexing out of range."),
                      std::string::npos);
        }
    }
}

// A cast variable hands the object over as its second base: the same object, seen as the
// interface type.
TEST_F(BindingContractTest, CastsReturnTheObjectAsItsInterface) {
    struct Case {
        const char* make;
        const char* cast;
        const char* type;
    };
    const Case cases[] = {
        {"NetObserverLayer:create()", "__NetObserver__", "NetObserver"},
        {"XNumberField:create(1, 20, 100)", "__engine__ClaimingTouchHandler__", "engine::ClaimingTouchHandler"},
        {"SliderScrollViewNode:create(engine.Size(100, 100), engine.Node:create(), 1, 200, 0, nil, "
         "kSliderScrollViewDirectionVertical)",
         "__engine__ScrollViewDelegate__", "engine::ScrollViewDelegate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.make);
        // The object is kept in the global "made", since the following calls are separate chunks
        // and could not see a local.
        ASSERT_EQ(run(std::string("made = ") + c.make), "");
        ASSERT_NE(eval("made"), "nil");
        const std::string cast = c.cast;
        // The variable's name spells the type with "__" in place of "::", so
        // __engine__ScrollViewDelegate__ must give engine::ScrollViewDelegate.
        EXPECT_EQ(eval("tolua.type(made." + cast + ")"), c.type);
        // The cast can be read but not assigned, even with the object itself.
        EXPECT_NE(run("made." + cast + " = made").find("read-only variable"), std::string::npos);
    }
}

} // namespace
