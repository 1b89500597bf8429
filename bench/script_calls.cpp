// The cost of calling into the scripts: 100,000 LuaHelper::callLuaFunction calls with "is"
// arguments, and 10,000 net events dispatched to a script handler.
#include "app/ScriptStartup.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"
#include "net/ResponseData.h"
#include "script/LuaHelper.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <string>

namespace {

constexpr int kCalls = 100000;
constexpr int kEvents = 10000;

// A script state started the game's way (binding and modules, no archive) with the functions the
// benchmarks call.
class ScriptState {
public:
    // Silences the log and sets the writable path before starting the engine, so start-up already
    // runs with both in place. The functions are then defined as globals, because callLuaFunction
    // is given a name and lua_getglobal looks one up.
    ScriptState() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::FileUtils::shared().setWritablePath(folder_.path());
        lua_State* L = ScriptStartup::startScriptEngine()->state();
        luaL_dostring(L, "count = 0\n"
                         "function onCall(n, text) count = count + n + #text end\n"
                         "bytes = 0\n"
                         "function onNet(module, command, extra, body) bytes = bytes + #body; return 1 end\n"
                         "handler = onNet");
        // Pushes the function for retainFunction to read at index -1; the pop afterwards leaves
        // the stack as it was.
        lua_getglobal(L, "handler");
        handler_ = engine::ScriptEngine::retainFunction(L, -1);
        lua_pop(L, 1);
    }
    // The engine goes first, while the silent log sink and the writable path still hold. folder_
    // outlives this body, since members are destroyed after it.
    ~ScriptState() {
        engine::ScriptEngine::purgeSharedEngine();
        engine::FileUtils::shared().resetForTests();
        engine::setLogSink(nullptr);
    }
    int handler() const { return handler_; }

private:
    testsupport::TempFolder folder_;
    int handler_ = 0;
};

void BM_CallLuaFunction_100000_is(benchmark::State& state) {
    ScriptState script;
    LuaHelper* bridge = LuaHelper::sharedLuaHelper();
    // Call i adds i + 8 to count, 8 being the length of "argument", so one round adds
    // 5,000,750,000. The total carries over between rounds.
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i)
            benchmark::DoNotOptimize(bridge->callLuaFunction("onCall", "is", i, "argument"));
    }
    // kIsRate divides the total number of calls over all rounds by the measured time.
    state.counters["calls_per_second"] =
        benchmark::Counter(static_cast<double>(kCalls) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CallLuaFunction_100000_is)->Unit(benchmark::kMillisecond);

void BM_NetEvents_10000_ToAScriptHandler(benchmark::State& state) {
    ScriptState script;
    LuaHelper* bridge = LuaHelper::sharedLuaHelper();
    std::string payload(64, '\0');
    // The product wraps at a byte: i = 37 gives 259, stored as 3. Byte 0 is zero, so the length
    // must come from the string and not from a terminator.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7);
    // Built once outside the timed loop, so the figure covers dispatch and not construction; every
    // event reuses it.
    auto response = engine::makeRetained<ResponseData>(340, 2, 0, payload);
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i)
            benchmark::DoNotOptimize(bridge->executeNetMessageEvent(script.handler(), response.get()));
    }
    state.counters["events_per_second"] =
        benchmark::Counter(static_cast<double>(kEvents) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NetEvents_10000_ToAScriptHandler)->Unit(benchmark::kMillisecond);

} // namespace
