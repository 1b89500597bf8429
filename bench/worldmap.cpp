// Map figures: path finding on a 200 x 200 walk grid with obstacles (corner to corner, and 1,000 random pairs of
// walkable cells), beside a plain breadth-first flood of the same grid as the anchor; corner to corner through
// mazes of 100, 250 and 400 cells a side, whose time per cell x log2(cells) must stay flat; reading a 1 MB map file,
// beside reading its bytes alone, timed alternately with the ratio and its goal.
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/PointArray.h"
#include "engine/base/RefCounted.h"
#include "tests/support/TempFolder.h"
#include "world/Astart.h"
#include "world/MapData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 200;

std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// One blocked cell in five at random and walls every 25 rows and columns; the corners stay walkable.
struct Grid {
    Grid() : values(kSide * kSide, 0) {
        std::uint32_t state = 2024;
        for (int& value : values)
            value = nextRandom(state) % 5 == 0 ? 1 : 0;
        // Walls every 25 rows and columns with gaps three cells wide in the middle of every stretch, kept clear on both
        // sides.
        for (int line = 25; line < kSide; line += 25) {
            for (int i = 0; i < kSide; ++i) {
                const bool gap = i % 25 >= 11 && i % 25 <= 13;
                for (int side = -1; side <= 1; ++side) {
                    const int value = gap ? 0 : side == 0 ? 1 : -1;
                    if (value < 0)
                        continue;
                    values[(line + side) * kSide + i] = value;
                    values[i * kSide + line + side] = value;
                }
            }
        }
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                values[r * kSide + c] = 0;
                values[(kSide - 1 - r) * kSide + kSide - 1 - c] = 0;
            }
        }
        for (int row = 0; row < kSide; ++row)
            rows.push_back(values.data() + row * kSide);
        for (int i = 0; i < kSide * kSide; ++i)
            if (values[i] == 0)
                walkable.push_back(i);
    }
    std::vector<int> values;
    std::vector<int*> rows;
    std::vector<int> walkable;
};

const Grid& grid() {
    static const Grid built;
    return built;
}

int** gridRows() {
    return const_cast<int**>(grid().rows.data());
}

void BM_findCornerToCorner(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    std::size_t waypoints = 0;
    for (auto _ : state) {
        Astart search(gridRows(), kSide, kSide, 0, kSide * kSide - 1);
        if (search.FastFind())
            waypoints = search.buildPath()->count();
        engine::ReleasePool::shared().drain();
    }
    state.counters["waypoints"] = double(waypoints);
}
BENCHMARK(BM_findCornerToCorner)->Unit(benchmark::kMillisecond);

void BM_findRandomPairs(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    const std::vector<int>& cells = grid().walkable;
    std::size_t found = 0;
    for (auto _ : state) {
        std::uint32_t random = 7;
        found = 0;
        for (int i = 0; i < 1000; ++i) {
            const int start = cells[nextRandom(random) % cells.size()];
            const int goal = cells[nextRandom(random) % cells.size()];
            Astart search(gridRows(), kSide, kSide, start, goal);
            if (search.FastFind()) {
                search.buildPath();
                ++found;
            }
            engine::ReleasePool::shared().drain();
        }
    }
    state.counters["found"] = double(found);
    state.counters["searches/s"] = benchmark::Counter(1000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_findRandomPairs)->Unit(benchmark::kMillisecond);

// The anchor: every walkable cell reached from the corner by an eight-way flood.
void BM_anchorFloodFromCorner(benchmark::State& state) {
    const std::vector<int>& values = grid().values;
    std::size_t reached = 0;
    for (auto _ : state) {
        std::vector<char> seen(values.size(), 0);
        std::deque<int> queue{0};
        seen[0] = 1;
        reached = 0;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            ++reached;
            const int column = cell % kSide;
            const int row = cell / kSide;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int c = column + dc;
                    const int r = row + dr;
                    if (c < 0 || r < 0 || c >= kSide || r >= kSide)
                        continue;
                    const int next = r * kSide + c;
                    if (!seen[next] && values[next] == 0) {
                        seen[next] = 1;
                        queue.push_back(next);
                    }
                }
            }
        }
        benchmark::DoNotOptimize(reached);
        state.counters["farCornerReached"] = seen.back();
    }
    state.counters["cells"] = double(reached);
}
BENCHMARK(BM_anchorFloodFromCorner)->Unit(benchmark::kMillisecond);

// A map file of 1,000 x 1,000 cells with 500 NPCs and 100 portals: a little over 1 MB.
class MapFile {
public:
    MapFile() {
        std::string bytes;
        auto int32 = [&bytes](std::int32_t value) {
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(char((std::uint32_t(value) >> shift) & 0xff));
        };
        auto int16 = [&bytes](std::int16_t value) {
            bytes.push_back(char((std::uint16_t(value) >> 8) & 0xff));
            bytes.push_back(char(value & 0xff));
        };
        const int side = 1000;
        int32(kMapId);
        int16(5);
        bytes += "bench";
        int32(side * 25);
        int32(side * 25);
        int16(side);
        int16(side);
        std::uint32_t state = 99;
        for (int i = 0; i < side * side; ++i)
            bytes.push_back(char(nextRandom(state) % 4 == 0 ? 0 : 1));
        int16(600);
        for (int i = 0; i < 600; ++i) {
            int32(1000 + i);
            int16(i < 500 ? 2 : 5);
            int32(i * 25);
            int32(i * 30);
            if (i >= 500) {
                int32(13201);
                int32(100);
                int32(200);
            }
        }
        size = bytes.size();
        path = folder.write("package/map/" + std::to_string(kMapId) + "/phoneConfig", bytes);
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
    }
    static constexpr int kMapId = 13299;
    testsupport::TempFolder folder;
    std::string path;
    std::size_t size = 0;
};

MapFile& mapFile() {
    static MapFile file;
    return file;
}

void BM_readMapFile(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    MapFile& file = mapFile();
    std::size_t npcs = 0;
    for (auto _ : state) {
        MapData map(MapFile::kMapId);
        npcs = map.npcs.size();
    }
    state.counters["npcs"] = double(npcs);
    state.SetBytesProcessed(std::int64_t(file.size) * state.iterations());
}
BENCHMARK(BM_readMapFile)->Unit(benchmark::kMillisecond);

void BM_anchorReadMapBytes(benchmark::State& state) {
    MapFile& file = mapFile();
    for (auto _ : state) {
        std::string bytes;
        engine::FileUtils::shared().readAll(file.path, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(std::int64_t(file.size) * state.iterations());
}
BENCHMARK(BM_anchorReadMapBytes)->Unit(benchmark::kMillisecond);

// The map file read and parsed against reading its bytes alone, timed alternately (medians of the rounds).
void BM_MapFileAgainstReadingItsBytes(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    MapFile& file = mapFile();
    using Clock = std::chrono::steady_clock;
    std::vector<double> figures, anchors;
    for (auto _ : state) {
        const auto started = Clock::now();
        {
            MapData map(MapFile::kMapId);
            benchmark::DoNotOptimize(map.grid);
        }
        const auto read = Clock::now();
        {
            std::string bytes;
            engine::FileUtils::shared().readAll(file.path, bytes);
            benchmark::DoNotOptimize(bytes.data());
        }
        const auto copied = Clock::now();
        figures.push_back(std::chrono::duration<double>(read - started).count());
        anchors.push_back(std::chrono::duration<double>(copied - read).count());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double figure = median(figures), anchor = median(anchors);
    state.counters["figure_ms"] = figure * 1e3;
    state.counters["anchor_read_ms"] = anchor * 1e3;
    state.counters["ratio"] = anchor > 0 ? figure / anchor : 0.0;
    state.counters["goal_ratio"] = 4.0;
}
BENCHMARK(BM_MapFileAgainstReadingItsBytes)->Unit(benchmark::kMillisecond)->Iterations(200);

// A maze of about `side` cells a side: one cell in five blocked at random, and a wall every ten rows open only at
// its left or right end, in turn, so that the route from the top-left corner to the bottom-right one runs back and
// forth through the whole grid with a wide front of open cells.
struct Maze {
    explicit Maze(int side) : side(side), values(std::size_t(side) * side, 0) {
        std::uint32_t state = 31;
        for (int& value : values)
            value = nextRandom(state) % 5 == 0 ? 1 : 0;
        for (int row = 10, turn = 0; row < side - 1; row += 10, ++turn)
            for (int column = 0; column < side; ++column) {
                const bool gap = turn % 2 == 0 ? column >= side - 3 : column < 3;
                values[std::size_t(row) * side + column] = gap ? 0 : 1;
                if (gap) {
                    values[std::size_t(row - 1) * side + column] = 0;
                    values[std::size_t(row + 1) * side + column] = 0;
                }
            }
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                values[std::size_t(r) * side + c] = values[std::size_t(side - 1 - r) * side + side - 1 - c] = 0;
        for (int row = 0; row < side; ++row)
            rows.push_back(values.data() + std::size_t(row) * side);
    }
    int side;
    std::vector<int> values;
    std::vector<int*> rows;
};

void BM_MazeCornerToCorner(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    Maze maze(int(state.range(0)));
    const int start = 0, goal = maze.side * maze.side - 1;
    std::size_t waypoints = 0;
    for (auto _ : state) {
        Astart search(maze.rows.data(), maze.side, maze.side, start, goal);
        if (search.FastFind())
            waypoints = search.buildPath()->count();
        engine::ReleasePool::shared().drain();
    }
    const double cells = double(maze.side) * maze.side;
    state.counters["cells"] = cells;
    state.counters["waypoints"] = double(waypoints);
    // Flat across the sizes when the search grows as cells x log(cells).
    state.counters["ns_per_cell_log2"] =
        benchmark::Counter(cells * std::log2(cells), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_MazeCornerToCorner)->Arg(100)->Arg(250)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
