// The cost of registering the whole script binding (the engine's classes, then every game class
// with its members, constants and arrays) into a fresh script state, as the state set-up does once
// before the first script module runs; the state's own creation and its standard libraries are
// outside the measured time.
#include "engine/script/ScriptBindingSupport.h"
#include "script/ScriptPackages.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

namespace {

void BM_RegisterWholeBinding(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        lua_State* L = luaL_newstate();
        luaL_openlibs(L);
        state.ResumeTiming();
        registerScriptPackages(L);
        engine::guardReadOnlyVariables(L);
        state.PauseTiming();
        benchmark::DoNotOptimize(lua_gettop(L));
        lua_close(L);
        state.ResumeTiming();
    }
    state.counters["registrations_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RegisterWholeBinding)->Unit(benchmark::kMicrosecond);

} // namespace
