// Design-data file figures: reading a production-size "config" file (160 tables, 1,000,000 cells,
// half of them Chinese text, about 12 MB), the heap the tables keep after loading and the heap's
// peak while loading, each against the file size with its goal beside it, and 10,000 row
// look-ups on a 5,000-row table, cold (index built by the first look-up) and warm, beside the
// plain scan of every row.
#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Every allocation of the program is counted by its usable size, so that the heap the loading
// keeps and its peak are measured exactly (the allocator's own overhead of 8 bytes a block aside).
namespace heapcount {
std::atomic<long long> live{0};
std::atomic<long long> peak{0};

void* allocate(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    const long long now = live += static_cast<long long>(malloc_usable_size(block));
    long long high = peak.load(std::memory_order_relaxed);
    while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
    }
    return block;
}

void release(void* block) {
    if (!block)
        return;
    live -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
} // namespace heapcount

void* operator new(std::size_t size) {
    return heapcount::allocate(size);
}
void* operator new[](std::size_t size) {
    return heapcount::allocate(size);
}
void operator delete(void* block) noexcept {
    heapcount::release(block);
}
void operator delete[](void* block) noexcept {
    heapcount::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    heapcount::release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    heapcount::release(block);
}

namespace {

constexpr int kTables = 160;
constexpr long kCells = 1000000;
constexpr int kLookupRows = 5000;
constexpr int kLookupColumns = 10;
constexpr int kLookups = 10000;

struct Random {
    std::uint32_t state = 12345;
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

std::string chineseText(Random& random) {
    static const char* const pieces[] = {"天", "地", "玄", "黄", "宇", "宙", "洪", "荒", "日", "月", "盈",
                                         "昃", "辰", "宿", "列", "张", "寒", "来", "暑", "往", "秋", "收",
                                         "冬", "藏", "剑", "刀", "枪", "戟", "丹", "药", "经", "脉"};
    std::string text;
    const int length = 3 + static_cast<int>(random.next() % 7); // 3 to 9 characters, 18 bytes on average
    for (int i = 0; i < length; ++i)
        text += pieces[random.next() % (sizeof pieces / sizeof pieces[0])];
    return text;
}

// The table of the look-ups: "401Item", item ids in column "a" in shuffled order.
configwriter::Table lookupTable(Random& random) {
    configwriter::Table table{"401Item", {}, {}};
    for (int c = 0; c < kLookupColumns; ++c)
        table.columnTypes.push_back(c % 2 == 0 ? configwriter::kIntegerColumn : configwriter::kTextColumn);
    std::vector<int> ids;
    for (int i = 0; i < kLookupRows; ++i)
        ids.push_back(40001 + i);
    for (int i = kLookupRows - 1; i > 0; --i)
        std::swap(ids[static_cast<size_t>(i)], ids[random.next() % static_cast<std::uint32_t>(i + 1)]);
    for (int id : ids) {
        std::vector<configwriter::Cell> row;
        for (int c = 0; c < kLookupColumns; ++c) {
            if (c == 0)
                row.emplace_back(id);
            else if (c % 2 == 0)
                row.emplace_back(static_cast<int>(random.next() % 100000));
            else
                row.emplace_back(chineseText(random));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

configwriter::Table otherTable(int index, long cells, Random& random) {
    configwriter::Table table{index == 1 ? "GlobalData" : "table_" + std::to_string(index) + "_数据表", {}, {}};
    const int columns = 4 + static_cast<int>(random.next() % 49); // 4 to 52
    for (int c = 0; c < columns; ++c)
        table.columnTypes.push_back(c % 2 == 0 ? configwriter::kIntegerColumn : configwriter::kTextColumn);
    const long rows = (cells + columns / 2) / columns;
    for (long r = 0; r < rows; ++r) {
        std::vector<configwriter::Cell> row;
        for (int c = 0; c < columns; ++c) {
            if (c % 2 == 0)
                row.emplace_back(static_cast<int>(r * 7 + c));
            else
                row.emplace_back(chineseText(random));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The generated file, written one table at a time so that the writer's own memory stays small
// and does not count in the peak measured after loading.
struct Fixture {
    testsupport::TempFolder folder;
    long fileBytes = 0;
    long cells = 0;

    Fixture() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        Random random;
        std::ofstream file(folder.path() + "config", std::ios::binary);
        const char count[4] = {0, 0, static_cast<char>(kTables >> 8), static_cast<char>(kTables & 0xff)};
        file.write(count, 4);
        const long others = kCells - kLookupRows * kLookupColumns;
        for (int t = 0; t < kTables; ++t) {
            // Each table takes its share of what the cells written so far leave of the budget.
            const long target = kLookupRows * kLookupColumns + others * t / (kTables - 1);
            const configwriter::Table table = t == 0 ? lookupTable(random) : otherTable(t, target - cells, random);
            std::string bytes, error;
            if (!configwriter::encode({table}, bytes, &error)) {
                std::fprintf(stderr, "configwriter: %s\n", error.c_str());
                std::abort();
            }
            file.write(bytes.data() + 4, static_cast<std::streamsize>(bytes.size() - 4));
            cells += static_cast<long>(table.rows.size() * table.columnTypes.size());
        }
        fileBytes = static_cast<long>(file.tellp());
        file.close();
        engine::FileUtils::shared().setWritablePath(folder.path());
        engine::FileUtils::shared().setSearchPaths({folder.path()});
    }
};

Fixture& fixture() {
    static Fixture shared;
    return shared;
}

void loadAll() {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    const int count = config->startOpenConfigFile();
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();
}

// The heap the loaded tables keep and the heap's peak while loading, against the file size.
void BM_DesignHeapAgainstFile(benchmark::State& state) {
    Fixture& file = fixture();
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    long long kept = 0;
    long long peak = 0;
    double milliseconds = 0;
    for (auto _ : state) {
        const long long before = heapcount::live.load();
        heapcount::peak = before;
        const auto start = std::chrono::steady_clock::now();
        loadAll();
        milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        kept = heapcount::live.load() - before;
        peak = heapcount::peak.load() - before;
    }
    const double bytes = static_cast<double>(file.fileBytes);
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["cells"] = static_cast<double>(file.cells);
    state.counters["heap_MB"] = static_cast<double>(kept) / 1e6;
    state.counters["heap_x_file"] = static_cast<double>(kept) / bytes;
    state.counters["heap_goal_x"] = 4;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak_x_file"] = static_cast<double>(peak) / bytes;
    state.counters["peak_goal_x"] = 5;
    state.counters["load_ms"] = milliseconds;
    state.counters["load_goal_ms"] = 80;
    std::printf("design heap %.1f MB = %.2f x the %.1f MB file (goal <= 4 x); peak %.1f MB = %.2f x (goal <= 5 x); "
                "load %.0f ms (goal <= 80 ms)\n",
                static_cast<double>(kept) / 1e6, static_cast<double>(kept) / bytes, bytes / 1e6,
                static_cast<double>(peak) / 1e6, static_cast<double>(peak) / bytes, milliseconds);
}
BENCHMARK(BM_DesignHeapAgainstFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadAllTables(benchmark::State& state) {
    Fixture& file = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests(); // freeing the last load is not timed
        state.ResumeTiming();
        loadAll();
    }
    state.counters["MB_per_s"] =
        benchmark::Counter(file.fileBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["goal_ms"] = 80;
}
BENCHMARK(BM_ReadAllTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);

XDataArray* loadedItems() {
    fixture();
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    if (config->itemArray->count() == 0)
        loadAll();
    return config->itemArray;
}

std::vector<int> lookupIds() {
    Random random;
    random.state = 777;
    std::vector<int> ids;
    for (int i = 0; i < kLookups; ++i)
        ids.push_back(40001 + static_cast<int>(random.next() % kLookupRows));
    return ids;
}

void runLookups(benchmark::State& state, XDataArray* table, const std::vector<int>& ids) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    int found = 0;
    for (int id : ids)
        found += config->findDictWithInt(table, "a", id) != nullptr;
    if (found != kLookups)
        state.SkipWithError("a look-up missed");
}

void BM_10000LookupsCold(benchmark::State& state) {
    XDataArray* items = loadedItems();
    const std::vector<int> ids = lookupIds();
    for (auto _ : state) {
        state.PauseTiming();
        items->reverseObjects(); // twice: the same order, but the index must be built again
        items->reverseObjects();
        state.ResumeTiming();
        runLookups(state, items, ids);
    }
}
BENCHMARK(BM_10000LookupsCold)->Unit(benchmark::kMicrosecond);

void BM_10000LookupsWarm(benchmark::State& state) {
    XDataArray* items = loadedItems();
    const std::vector<int> ids = lookupIds();
    runLookups(state, items, ids);
    for (auto _ : state)
        runLookups(state, items, ids);
}
BENCHMARK(BM_10000LookupsWarm)->Unit(benchmark::kMicrosecond);

// The same look-ups on a copy of the table that is not a design table: every row is scanned.
void BM_10000LookupsScan(benchmark::State& state) {
    XDataArray view(loadedItems());
    const std::vector<int> ids = lookupIds();
    for (auto _ : state)
        runLookups(state, &view, ids);
}
BENCHMARK(BM_10000LookupsScan)->Unit(benchmark::kMillisecond);

} // namespace
