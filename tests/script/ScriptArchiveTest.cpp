// The script loader over real password-protected archives: the order of the modules, the
// failure rules, the password setting and the garbage-collector settings.
#include "script/ScriptArchive.h"

#include "app/ScriptStartup.h"
#include "data/GameSettings.h"
#include "engine/script/ScriptEngine.h"
#include "script/LuaHelper.h"
#include "tests/support/ScriptTestSupport.h"
#include "tools/scriptpacker/ScriptPacker.h"

#include <lua.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using scripttest::ArchiveEntry;
using Method = scriptpacker::ScriptArchiveWriter::Method;

// Expected when the load ends up with nothing to run: no archive, a wrong password, or an order
// file that is missing or cannot be parsed.
const char* const kEmptyLine = "lua内容为空,加载lua失败!";
// Expected when at least one listed module was found but failed to compile or run, or was empty. A
// listed name without an entry does not cause it.
const char* const kSummaryLine = "lua加载过程中出现错误,导致游戏中部分调用lua模块失败!";

// A module that appends its label to the global `trace`.
ArchiveEntry module(const std::string& path, const std::string& label) {
    // The `or ''` is for the first module, which finds the global still nil. The trailing comma
    // keeps the labels apart, so modules a and b leave "a,b,".
    return {path, "trace = (trace or '') .. '" + label + ",'"};
}

ArchiveEntry order(const std::string& json) {
    // The entry name is the one the loader looks for; the JSON lists module names by group.
    return {"spt_config.strings", json};
}

// One archive and what its load must leave behind. The lines in expectedLines have to be in the
// log, but others may be there too, while summary is checked both ways: false means that the
// summary line must be absent.
struct LoadCase {
    const char* name;
    std::vector<ArchiveEntry> entries;
    std::string expectedTrace; // "nil" when nothing ran
    std::vector<std::string> expectedLines;
    bool summary = false;
};

// Tests write the archive before they start the engine, because the modules are loaded during the
// start.
class ScriptArchiveTest : public scripttest::ScriptFixture {};

TEST_F(ScriptArchiveTest, RunsModulesInOrderAndAppliesTheFailureRules) {
    // Groups run as pb, proto, func, whatever the order of the JSON keys, so the first case lists
    // func first and still gives "a,b,c,". In the case with a zero byte the explicit length of 21
    // keeps the whole source: the string 'a\0b' has length 3, hence "3,", where a source cut at
    // the zero would not compile.
    const std::vector<LoadCase> cases = {
        {"groups in order, each in array order",
         {module("c.lua", "c"), module("b.lua", "b"), module("a.lua", "a"),
          order(R"({"func": ["c"], "pb": ["a"], "proto": ["b"]})")},
         "a,b,c,",
         {"start spt uncompressing", "end spt uncompressing"}},
        {"modules in folders, folder entries skipped",
         {{"lib/", "", true},
          module("lib/a.lua", "a"),
          {"deep/er/", "", true},
          module("deep/er/b.lua", "b"),
          order(R"({"pb": ["a"], "func": ["b"]})")},
         "a,b,",
         {}},
        {"the first of two entries with one base name runs, wherever listed",
         {module("one/x.lua", "first"), module("two/x.lua", "second"), order(R"({"func": ["x"]})")},
         "first,",
         {}},
        {"a name under two groups runs twice",
         {module("a.lua", "a"), module("b.lua", "b"), order(R"({"pb": ["a"], "proto": ["b"], "func": ["a"]})")},
         "a,b,a,",
         {}},
        {"only func", {module("a.lua", "a"), order(R"({"func": ["a"]})")}, "a,", {}},
        {"comments allowed in the order file",
         {module("a.lua", "a"), order("// generated\n{\"func\": [\"a\"] /* one */}")},
         "a,",
         {}},
        {"a listed module without entry is skipped",
         {module("a.lua", "a"), order(R"({"func": ["missing", "a"]})")},
         "a,",
         {"can not find missing.lua content"}},
        {"a syntax error is logged and the next module runs",
         {{"bad.lua", "local = 1"}, module("a.lua", "a"), order(R"({"func": ["bad", "a"]})")},
         "a,",
         {"error[3] loading module bad from file  :"},
         true},
        {"a run-time error is logged with its traceback and the next module runs",
         {{"boom.lua", "error('boom')"}, module("a.lua", "a"), order(R"({"func": ["boom", "a"]})")},
         "a,",
         {"error[2] pcall module boom from file  :\n\tboom:1: boom", "stack traceback"},
         true},
        {"a module is compiled whole, zero bytes included",
         {{"z.lua", std::string("trace = #'a\0b' .. ','", 21)}, order(R"({"func": ["z"]})")},
         "3,",
         {}},
        {"a precompiled module is refused and the next module runs",
         {{"bin.lua", "\033LJ\002 not source"}, module("a.lua", "a"), order(R"({"func": ["bin", "a"]})")},
         "a,",
         {"loading module bin from file  :@bin: precompiled chunks are not loaded"},
         true},
        {"an empty module",
         {{"empty.lua", ""}, module("a.lua", "a"), order(R"({"func": ["empty", "a"]})")},
         "a,",
         {"can not get file data of zip"},
         true},
        {"no order file", {module("a.lua", "a")}, "nil", {"can not find spt_config.strings", kEmptyLine}},
        {"an order file that is no JSON", {module("a.lua", "a"), order("{\"func\": [")}, "nil", {kEmptyLine}},
        {"a stored (uncompressed) archive",
         {{"a.lua", "trace = 'stored,'", false, Method::Store},
          {"spt_config.strings", R"({"func":["a"]})", false, Method::Store}},
         "stored,",
         {}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Modules append to a global, so a state kept from the previous case would add its labels
        // to this one's trace. The log is cleared for the same reason, and both happen before the
        // start that loads the new archive.
        engine::ScriptEngine::purgeSharedEngine();
        log_.clear();
        writeArchive(c.entries);
        start();
        EXPECT_EQ(eval("trace"), c.expectedTrace);
        for (const std::string& line : c.expectedLines)
            EXPECT_TRUE(log_.contains(line)) << line;
        // Comparing the two booleans also catches a summary line that appears when nothing failed.
        EXPECT_EQ(log_.contains(kSummaryLine), c.summary);
        // Expected in each case, even where the order file is missing or unreadable: it speaks of
        // the attempt, not of its success.
        EXPECT_TRUE(log_.contains("spt load from zip!"));
    }
}

// The archive's first entry declares `declared` bytes, in its local and its central header.
void declareFirstEntrySize(const std::string& path, std::uint32_t declared) {
    // Opening for both input and output keeps the present content; output alone would truncate the
    // archive before it is read.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto patch = [&](std::size_t at) {
        ASSERT_NE(at, std::string::npos);
        // Zip headers store numbers with the low byte first, so 4096 becomes 0, 16, 0, 0.
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((declared >> (8 * i)) & 0xff);
    };
    // The uncompressed size lies 22 bytes into a local header and 24 bytes into a central one,
    // which has an additional two-byte version field before it. The first match of each signature
    // belongs to the first entry.
    patch(bytes.find("PK\3\4") + 22);
    patch(bytes.find("PK\1\2") + 24);
    // A file stream needs a seek between reading and writing. The patch changes no lengths, so
    // writing over the old bytes from the start replaces the file exactly.
    file.seekp(0);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(ScriptArchiveTest, NothingInflatesBeyondTheBounds) {
    // A comment makes a module as large as wanted; it deflates to almost nothing.
    auto large = [](const std::string& label, std::size_t size) {
        // The module text, the three bytes of "\n--" and the filler add up to exactly `size`. The
        // size must be at least the text plus three, or the unsigned subtraction would wrap to an
        // enormous filler.
        ArchiveEntry entry = module(label + ".lua", label);
        entry.bytes += "\n--" + std::string(size - entry.bytes.size() - 3, 'x');
        return entry;
    };
    const std::string orderAll = R"({"func": ["a", "b", "c", "d", "e"]})";
    {
        SCOPED_TRACE("an entry that inflates beyond its declared size");
        // The large module has to come first, because the patch changes the first entry. Its real
        // size of 1048576 bytes then stands against a declared 4096.
        writeArchive({large("a", 1 << 20), order(orderAll)});
        declareFirstEntrySize(folder_.path() + "loaddir/spt/spt.p", 4096);
        EXPECT_TRUE(getDataFromZip().empty());
        EXPECT_TRUE(log_.contains("can not read zip file a.lua: it inflates beyond its declared 4096 bytes"));
    }
    {
        SCOPED_TRACE("an entry beyond the bound of one entry");
        log_.clear();
        // Module b is within the bounds and comes first, yet the result is empty: one entry over
        // the bound discards the whole archive. The size is one byte over, to pin the edge.
        writeArchive({module("b.lua", "b"), large("a", kMaxScriptEntrySize + 1), order(orderAll)});
        EXPECT_TRUE(getDataFromZip().empty());
        EXPECT_TRUE(log_.contains("can not read zip file a.lua: it declares more than the"));
    }
    {
        SCOPED_TRACE("entries within the bound of one entry, beyond the bound of the archive");
        log_.clear();
        std::vector<ArchiveEntry> entries;
        // Four such entries stay 4096 bytes below the bound of the archive, which leaves room for
        // the order file, and the fifth goes past it. That is why the log is expected to name
        // e.lua.
        const std::size_t size = kMaxScriptArchiveSize / 4 - 1024; // just within the bound of one entry
        for (const char* label : {"a", "b", "c", "d", "e"})
            entries.push_back(large(label, size));
        entries.push_back(order(orderAll));
        writeArchive(entries);
        EXPECT_TRUE(getDataFromZip().empty());
        EXPECT_TRUE(log_.contains("can not read zip file e.lua: the archive holds more than"));
        // The order file still lists "a", which no longer has an entry. It is skipped like any
        // missing module, so four modules come back from five names.
        entries.erase(entries.begin()); // four of them are within it
        writeArchive(entries);
        EXPECT_EQ(getDataFromZip().size(), 4u);
    }
}

TEST_F(ScriptArchiveTest, AFailingStartUpStepIsLoggedAndTheOthersRun) {
    writeArchive({module("a.lua", "a"), order(R"({"func": ["a"]})")});
    // Without the package library the modules cannot be opened.
    engine::ScriptEngine::setStateSetup([](lua_State* L) {
        // The library has to go before setUpState runs, since that is the call whose steps open
        // the modules.
        lua_pushnil(L);
        lua_setglobal(L, "package");
        ScriptStartup::setUpState(L);
    });
    // Nothing has created the engine yet in this test, so this call does, and runs the setup
    // installed above with it.
    engine::ScriptEngine::shared();
    EXPECT_TRUE(log_.contains("script start-up: the module pb failed: "));
    EXPECT_TRUE(log_.contains("script start-up: the module protobuf.c failed: "));
    EXPECT_EQ(eval("type(LuaHelper)"), "table");
    EXPECT_EQ(eval("trace"), "a,");
    // A step that fails must leave neither its error nor half-finished values on the stack.
    EXPECT_EQ(engine::ScriptEngine::existing()->stackTop(), 0);
    // The setup belongs to the engine class and not to one engine, so without this line the later
    // tests of the process would also start without the package library.
    engine::ScriptEngine::setStateSetup(&ScriptStartup::setUpState);
}

TEST_F(ScriptArchiveTest, NoArchiveLeavesOnlyTheBinding) {
    // No archive is written first, so the load finds no file at its path. The binding must still
    // be there, as LuaHelper being a table shows.
    start();
    const std::string path = folder_.path() + "loaddir/spt/spt.p";
    EXPECT_TRUE(log_.contains("can not open downloaded zip file " + path));
    EXPECT_TRUE(log_.contains(kEmptyLine));
    EXPECT_EQ(eval("type(LuaHelper)"), "table");
    // Calling a function that no script defined returns false and logs the name, so callers can go
    // on without the scripts.
    EXPECT_FALSE(LuaHelper::sharedLuaHelper()->callLuaFunction("openTeamLayer", "i", 5));
    EXPECT_TRUE(log_.contains("[LUA ERROR] name 'openTeamLayer' does not represent a Lua function"));
}

TEST_F(ScriptArchiveTest, AWrongPasswordDiscardsTheWholeArchive) {
    // Both methods are tried because a wrong key shows differently: deflated data usually breaks
    // while inflating, whereas stored data has no such structure to break.
    for (Method method : {Method::Deflate, Method::Store}) {
        engine::ScriptEngine::purgeSharedEngine();
        log_.clear();
        writeArchive(
            {{"a.lua", "trace = 'ran'", false, method}, {"spt_config.strings", R"({"func": ["a"]})", false, method}},
            "another password");
        start();
        EXPECT_EQ(eval("trace"), "nil");
        // The failure may come when the entry is opened or when it is read, so either message is
        // accepted.
        EXPECT_TRUE(log_.contains("can not read zip file a.lua, error code is") ||
                    log_.contains("can not open file a.lua"));
        EXPECT_TRUE(log_.contains(kEmptyLine));
        // The loader tried the configured password here, and a failure message must not repeat it.
        for (const std::string& line : log_.lines())
            EXPECT_EQ(line.find(scripttest::kTestPassword), std::string::npos) << line;
    }
}

TEST_F(ScriptArchiveTest, ThePasswordIsTheSettingWithTheDesignDefault) {
    const std::vector<ArchiveEntry> entries = {module("a.lua", "a"), order(R"({"func": ["a"]})")};
    // No password in the settings: the default opens an archive made with it.
    writeSettings("{}");
    // Without a setting the loader has to fall back on the same constant that encrypts this
    // archive, otherwise the trace would be nil.
    writeArchive(entries, GameSettings::kDefaultScriptArchivePassword);
    start();
    EXPECT_EQ(eval("trace"), "a,");

    // The engine is dropped so that the next start loads again, after both the setting and the
    // archive have been replaced.
    engine::ScriptEngine::purgeSharedEngine();
    writeSettings(R"({"scriptArchivePassword": "s3cret pass"})");
    writeArchive(entries, "s3cret pass");
    start();
    EXPECT_EQ(eval("trace"), "a,");
    // The log was not cleared in between, so this covers both loads. Searching for a part of the
    // password also finds one that was cut short.
    for (const std::string& line : log_.lines())
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

TEST_F(ScriptArchiveTest, ReloadRunsTheNewArchiveOverTheOldStateAndSetsTheCollector) {
    // Two globals are left behind: f, which the second archive defines anew, and kept, which it
    // only reads.
    writeArchive({{"a.lua", "kept = 'old'; function f() return 'old' end"}, order(R"({"func": ["a"]})")});
    lua_State* L = start();
    EXPECT_EQ(eval("f()"), "old");

    writeArchive({{"b.lua", "function f() return 'new' end; seen = kept"}, order(R"({"func": ["b"]})")});
    // Both settings are moved away from what the first load left, so the final checks can succeed
    // only if the reload sets them again.
    lua_gc(L, LUA_GCSETPAUSE, 200);
    lua_gc(L, LUA_GCSETSTEPMUL, 200);
    LuaHelper::sharedLuaHelper()->loadAllLuaFile(L);
    EXPECT_EQ(eval("f()"), "new");
    // The new module copied `kept` into `seen`, so the value "old" proves that the reload ran in
    // the same state and did not create a fresh one.
    EXPECT_EQ(eval("seen"), "old");
    // Setting a value returns the previous one: what the load left.
    EXPECT_EQ(lua_gc(L, LUA_GCSETPAUSE, 200), 100);
    EXPECT_EQ(lua_gc(L, LUA_GCSETSTEPMUL, 200), 5000);
}

TEST_F(ScriptArchiveTest, AFolderPackedByThePackerLoads) {
    // The modules lie in subfolders, while the order file gives their base names without folder or
    // extension.
    folder_.write("src/proto/a.lua", "trace = (trace or '') .. 'a,'");
    folder_.write("src/func/b.lua", "trace = (trace or '') .. 'b,'");
    folder_.write("src/spt_config.strings", R"({"proto": ["a"], "func": ["b"]})");
    // Writing a file makes the folder exist before the packer puts its archive there.
    folder_.write("loaddir/spt/.keep", "");
    std::string error;
    ASSERT_TRUE(scriptpacker::packFolder(folder_.path() + "src", folder_.path() + "src/spt_config.strings",
                                         folder_.path() + "loaddir/spt/spt.p", scripttest::kTestPassword, &error))
        << error;
    start();
    EXPECT_EQ(eval("trace"), "a,b,");
    // A source folder that does not exist is reported through the return value.
    EXPECT_FALSE(scriptpacker::packFolder(folder_.path() + "none", folder_.path() + "src/spt_config.strings",
                                          folder_.path() + "x.p", "pw", &error));
}

TEST_F(ScriptArchiveTest, ListsModulesWithoutRunningThem) {
    // Two kinds of bad input are mixed with good: a group that is a string and a number inside a
    // list. Each is passed over on its own, leaving "a" from pb and "a" from func, so two modules
    // are expected.
    writeArchive({module("x/a.lua", "a"), order(R"({"pb": ["a"], "proto": "not a list", "func": [7, "a"]})")});
    // Reads the archive directly, without starting an engine, so nothing is run and the sources
    // come back as text in running order.
    const std::vector<LuaModule> modules = getDataFromZip();
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(modules[0].name, "a");
    EXPECT_EQ(modules[1].text, "trace = (trace or '') .. 'a,'");
    EXPECT_TRUE(log_.contains("\"proto\" is not an array"));
}

} // namespace
