/*
 * Runs Lua code in tests against an engine started the way the game starts it, with settings and
 * archive taken from a temporary folder. Files are written first, then start() brings up the
 * shared engine, and run() and eval() work on whatever state that engine holds.
 */
#include "tests/support/ScriptTestSupport.h"

#include "app/ScriptStartup.h"
#include "data/GameSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "tests/support/LayerHooks.h"

#include <lua.hpp>

namespace scripttest {

void ScriptFixture::SetUp() {
    engine::ScriptEngine::purgeSharedEngine();
    testsupport::fillLayerHooks();
    // The writable path is set before the settings are written, so the reload happens with this
    // test's folder in place.
    engine::FileUtils::shared().setWritablePath(folder_.path());
    writeSettings(std::string("{\"scriptArchivePassword\": \"") + kTestPassword + "\"}");
}

void ScriptFixture::TearDown() {
    engine::ScriptEngine::purgeSharedEngine();
    engine::Director::shared().resetForTests();
    engine::FileUtils::shared().resetForTests();
    // Reloaded last, once the file state is reset, so the test's settings do not carry over.
    GameSettings::shared()->reload();
}

void ScriptFixture::writeArchive(const std::vector<ArchiveEntry>& entries, const std::string& password) {
    // Writing an empty file creates the folder in which the writer then opens the archive.
    folder_.write("loaddir/spt/.keep", "");
    scriptpacker::ScriptArchiveWriter writer;
    ASSERT_TRUE(writer.open(folder_.path() + "loaddir/spt/spt.p")) << writer.error();
    for (const ArchiveEntry& entry : entries) {
        if (entry.folder)
            ASSERT_TRUE(writer.addFolder(entry.name)) << writer.error();
        else
            ASSERT_TRUE(writer.addFile(entry.name, entry.bytes, password, entry.method)) << writer.error();
    }
    ASSERT_TRUE(writer.close()) << writer.error();
}

void ScriptFixture::writeSettings(const std::string& json) {
    folder_.write(GameSettings::kFileName, json);
    GameSettings::shared()->reload();
}

lua_State* ScriptFixture::start() {
    return ScriptStartup::startScriptEngine()->state();
}

// Looks up the engine without starting one, so it is null before start().
lua_State* ScriptFixture::state() const {
    engine::ScriptEngine* engine = engine::ScriptEngine::existing();
    return engine ? engine->state() : nullptr;
}

std::string ScriptFixture::run(const std::string& code) {
    lua_State* L = state();
    if (!L)
        return "no script state";
    const int top = lua_gettop(L);
    std::string error;
    if (luaL_loadbuffer(L, code.data(), code.size(), "test") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        // An error value that is neither string nor number gives null here, as with error({}).
        const char* message = lua_tostring(L, -1);
        error = message ? message : "(no message)";
    }
    lua_settop(L, top);
    return error;
}

// "1 + 1" becomes "return tostring(1 + 1)" and gives "2". Failures come back in the same string,
// prefixed with "error: ".
std::string ScriptFixture::eval(const std::string& expression) {
    lua_State* L = state();
    if (!L)
        return "no script state";
    const int top = lua_gettop(L);
    const std::string code = "return tostring(" + expression + ")";
    std::string result;
    if (luaL_loadbuffer(L, code.data(), code.size(), "test") != 0 || lua_pcall(L, 0, 1, 0) != 0)
        result = std::string("error: ") + (lua_tostring(L, -1) ? lua_tostring(L, -1) : "");
    else
        result = lua_tostring(L, -1);
    // The result is already copied; Lua may collect its string once it leaves the stack.
    lua_settop(L, top);
    return result;
}

} // namespace scripttest
