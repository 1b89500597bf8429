// Design-data file figures: reading a production-size "config" file (160 tables, 1,000,000 cells,
// half of them Chinese text, about 12 MB), the peak memory after loading against the file size,
// and 10,000 row look-ups on a 5,000-row table, cold (index built by the first look-up) and warm,
// beside the plain scan of every row.
#include "app/ConfigDataHelper.h"
#include "configwriter/ConfigWriter.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

long readStatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

// The generated file, written one table at a time so that the writer's own memory stays small
// and does not count in the peak measured after loading.
struct Fixture {
    testsupport::TempFolder folder;
    long fileBytes = 0;
    long cells = 0;

    Fixture() {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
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

void BM_PeakMemoryAfterLoading(benchmark::State& state) {
    Fixture& file = fixture();
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    // Restart the peak count (Linux) so that only the loading shows.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = readStatusKb("VmHWM");
    for (auto _ : state)
        loadAll();
    const long peak = readStatusKb("VmHWM");
    const long resident = readStatusKb("VmRSS");
    state.counters["file_MB"] = file.fileBytes / 1e6;
    state.counters["cells"] = static_cast<double>(file.cells);
    state.counters["peak_MB"] = peak / 1e3;
    state.counters["peak_per_file_byte"] = peak * 1024.0 / file.fileBytes;
    state.counters["growth_per_file_byte"] = (peak - before) * 1024.0 / file.fileBytes;
    state.counters["resident_per_file_byte"] = resident * 1024.0 / file.fileBytes;
}
BENCHMARK(BM_PeakMemoryAfterLoading)->Iterations(1)->Unit(benchmark::kMillisecond);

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
