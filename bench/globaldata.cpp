// Global game state figures: building the whole store from a large login snapshot (200 bag grids,
// 200 depot grids, 10 worn items, 100 friends, 50 bounty tasks and the other login lists, about one
// record in four of the bag a piece of equipment with its attributes and holes), decoding that
// snapshot from its wire form first, and purging the filled store.
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "records/GlobalDataHelper.h"

#include "tests/records/LoginSnapshotFixture.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Setup {
    Setup() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::FileUtils::shared().setWritablePath(folder.path());
        snapshot = loginsnapshot::makeSnapshot();
        snapshot.SerializeToString(&wire);
        GlobalDataHelper::purgeGlobalData();
    }
    testsupport::TempFolder folder;
    game::GAccount::MLoginData snapshot;
    std::string wire;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_FillStoreFromSnapshot(benchmark::State& state) {
    const game::GAccount::MLoginData& snapshot = setup().snapshot;
    for (auto _ : state) {
        state.PauseTiming();
        GlobalDataHelper::purgeGlobalData();
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        state.ResumeTiming();
        loginsnapshot::fillStore(store, snapshot);
        benchmark::DoNotOptimize(store->bagDataArray->count());
    }
    GlobalDataHelper::purgeGlobalData();
}
BENCHMARK(BM_FillStoreFromSnapshot)->Unit(benchmark::kMicrosecond);

void BM_DecodeAndFillStore(benchmark::State& state) {
    const std::string& wire = setup().wire;
    for (auto _ : state) {
        state.PauseTiming();
        GlobalDataHelper::purgeGlobalData();
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        state.ResumeTiming();
        game::GAccount::MLoginData snapshot;
        snapshot.ParseFromString(wire);
        loginsnapshot::fillStore(store, snapshot);
        benchmark::DoNotOptimize(store->friendsList->count());
    }
    state.counters["snapshot_bytes"] = static_cast<double>(wire.size());
    GlobalDataHelper::purgeGlobalData();
}
BENCHMARK(BM_DecodeAndFillStore)->Unit(benchmark::kMicrosecond);

void BM_PurgeFilledStore(benchmark::State& state) {
    const game::GAccount::MLoginData& snapshot = setup().snapshot;
    for (auto _ : state) {
        state.PauseTiming();
        loginsnapshot::fillStore(GlobalDataHelper::sharedGlobalDataHelper(), snapshot);
        state.ResumeTiming();
        GlobalDataHelper::purgeGlobalData();
    }
}
BENCHMARK(BM_PurgeFilledStore)->Unit(benchmark::kMicrosecond);

void BM_CreateEmptyStore(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GlobalDataHelper::sharedGlobalDataHelper());
        state.PauseTiming();
        GlobalDataHelper::purgeGlobalData();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateEmptyStore)->Unit(benchmark::kMicrosecond);

} // namespace
