// Record-string figures: cutStringToArray over 100,000 reward cells of five records each ("id_count_kind" records
// joined by ","), beside the plain splitter on the same cells.
#include "data/StringSplitHelper.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "ui/GameHelper.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kCells = 100000;
constexpr int kRecordsPerCell = 5;

std::vector<std::string> rewardCells() {
    std::vector<std::string> cells;
    cells.reserve(kCells);
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < kCells; ++i) {
        std::string cell;
        for (int r = 0; r < kRecordsPerCell; ++r) {
            if (r > 0)
                cell += ',';
            const unsigned kind = 1 + next() % 4;
            const unsigned id = kind == 1 ? 40001 + next() % 5000 : kind == 2 ? 90001 + next() % 3000 : 1 + next() % 30;
            cell += std::to_string(id) + "_" + std::to_string(1 + next() % 999) + "_" + std::to_string(kind);
        }
        cells.push_back(cell);
    }
    return cells;
}

const std::vector<std::string>& cells() {
    static const std::vector<std::string> generated = rewardCells();
    return generated;
}

void BM_cutStringToArray(benchmark::State& state) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    std::size_t records = 0;
    for (auto _ : state) {
        for (const std::string& cell : cells()) {
            records += helper->cutStringToArray(cell)->count();
            // The release pool is drained once per frame in the game; here once per cell, so that the figure is the
            // splitting and not the growth of the pool.
            engine::ReleasePool::shared().drain();
        }
    }
    state.counters["cells/s"] =
        benchmark::Counter(double(kCells) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["records"] = double(records) / double(state.iterations());
}
BENCHMARK(BM_cutStringToArray)->Unit(benchmark::kMillisecond);

void BM_splitRecords(benchmark::State& state) {
    StringSplitHelper* splitter = StringSplitHelper::sharedHelper();
    std::size_t pieces = 0;
    for (auto _ : state) {
        for (const std::string& cell : cells()) {
            pieces += splitter->split(cell, ",")->count();
            engine::ReleasePool::shared().drain();
        }
    }
    state.counters["cells/s"] =
        benchmark::Counter(double(kCells) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pieces"] = double(pieces) / double(state.iterations());
}
BENCHMARK(BM_splitRecords)->Unit(benchmark::kMillisecond);

} // namespace
