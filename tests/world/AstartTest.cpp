#include "world/Astart.h"

#include "engine/base/PointArray.h"
#include "engine/base/RefCounted.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;

// A walk grid drawn as text: '.' walkable, '#' blocked, a digit that grid value.
class Grid {
public:
    explicit Grid(const std::vector<std::string>& lines) {
        rows = int(lines.size());
        cols = int(lines[0].size());
        values.resize(std::size_t(rows) * cols);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const char mark = lines[r][c];
                values[std::size_t(r) * cols + c] = mark == '.' ? 0 : mark == '#' ? 1 : mark - '0';
            }
            pointers.push_back(values.data() + std::size_t(r) * cols);
        }
    }
    int index(int column, int row) const { return row * cols + column; }
    int** data() { return pointers.data(); }

    int cols = 0;
    int rows = 0;
    std::vector<int> values;
    std::vector<int*> pointers;
};

Cells cellsOf(const engine::PointArray* points) {
    Cells cells;
    for (const engine::Point& p : *points)
        cells.emplace_back(int(p.x), int(p.y));
    return cells;
}

class AstartTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ReleasePool::shared().drain(); }
    testsupport::LogCapture log;
};

struct RouteCase {
    const char* name;
    std::vector<std::string> grid;
    std::pair<int, int> start;
    int goalIndex; // an index, so that cells outside the grid can be named
    bool found;
    Cells waypoints;
};

TEST_F(AstartTest, RoutesAndWaypoints) {
    const RouteCase cases[] = {
        {"same cell", {"...", "..."}, {1, 1}, 4, false, {}},
        {"straight corridor", {"......", "######"}, {0, 0}, 5, true, {{5, 0}}},
        {"around a corner", {"....", "###.", "###."}, {0, 0}, 11, true, {{3, 1}, {3, 2}}},
        {"a goal beyond the last row is moved onto it", {"...", "...", "..."}, {0, 0}, 3 * 3 + 1, true, {{1, 2}}},
        {"a negative goal is cell 0", {"...", "...", "..."}, {2, 2}, -5, true, {{0, 0}}},
        {"no step across the right edge", {".#.", ".##"}, {2, 0}, 3, false, {}},
        {"a goal next to the start is reached from the start", {"...", "##."}, {0, 0}, 1, true, {{1, 0}}},
        {"a blocked goal with nothing walkable around it is not reached",
         {"." + std::string(100, '2') + "#"},
         {0, 0},
         101,
         false,
         {}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid(c.grid);
        Astart search(grid.data(), grid.cols, grid.rows, grid.index(c.start.first, c.start.second), c.goalIndex);
        ASSERT_EQ(search.FastFind(), c.found);
        EXPECT_EQ(cellsOf(search.buildPath()), c.waypoints);
        if (c.found) {
            // The route runs from the start to the goal, one step at a time.
            const Cells route = cellsOf(search.GetResult());
            ASSERT_GE(route.size(), 2u);
            EXPECT_EQ(route.front(), c.start);
            EXPECT_EQ(route.back(), c.waypoints.back());
            for (std::size_t i = 1; i < route.size(); ++i)
                EXPECT_LE(
                    std::abs(route[i].first - route[i - 1].first) + std::abs(route[i].second - route[i - 1].second), 2);
        }
    }
}

// A blocked goal moves to the first walkable cell of ring 1, visited row by row from the top, left to right.
TEST_F(AstartTest, BlockedGoalMovesToTheNearestRing) {
    struct RingCase {
        const char* name;
        std::vector<std::string> grid;
        std::pair<int, int> expected;
    };
    const RingCase cases[] = {
        {"upper-left first", {".....", ".....", "..#..", ".....", "....."}, {1, 1}},
        {"blocked ring cells are passed", {".....", ".###.", ".##..", ".....", "....."}, {3, 2}},
        {"the left of the goal before its right", {".....", ".###.", "..#..", ".....", "....."}, {1, 2}},
        {"ring 2 when ring 1 is blocked", {".....", ".###.", ".###.", ".###.", "....."}, {0, 0}},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid(c.grid);
        Astart search(grid.data(), grid.cols, grid.rows, grid.index(4, 4), grid.index(2, 2));
        ASSERT_TRUE(search.FastFind());
        EXPECT_EQ(search.goal(), grid.index(c.expected.first, c.expected.second));
        const Cells path = cellsOf(search.buildPath());
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.back(), c.expected);
    }
}

TEST_F(AstartTest, EqualCostsExpandTheLaterCellFirst) {
    // Both ways round the wall cost the same; the lower cell was added after the upper one.
    Grid grid({"...", ".#.", "..."});
    Astart search(grid.data(), 3, 3, grid.index(0, 1), grid.index(2, 1));
    ASSERT_TRUE(search.FastFind());
    EXPECT_EQ(cellsOf(search.GetResult()), (Cells{{0, 1}, {1, 2}, {2, 1}}));
    EXPECT_TRUE(log.contains("< 1, 2 > = 0"));
}

TEST_F(AstartTest, RoutesNeverWrapAroundTheSides) {
    // Across the edge the goal would be one index away from the start.
    Grid grid({".#.", ".#.", "..."});
    Astart search(grid.data(), 3, 3, grid.index(2, 0), grid.index(0, 1));
    ASSERT_TRUE(search.FastFind());
    const Cells route = cellsOf(search.GetResult());
    ASSERT_GE(route.size(), 4u);
    for (std::size_t i = 1; i < route.size(); ++i) {
        EXPECT_LE(std::abs(route[i].first - route[i - 1].first), 1);
        EXPECT_LE(std::abs(route[i].second - route[i - 1].second), 1);
    }
}

TEST_F(AstartTest, LineOfSight) {
    Grid grid({"....", ".#..", "...."});
    Astart search(grid.data(), 4, 3, 0, 11);
    EXPECT_TRUE(search.pathCheck(2, 2, 2, 2));
    EXPECT_TRUE(search.pathCheck(0, 0, 3, 0));
    EXPECT_FALSE(search.pathCheck(0, 0, 2, 2));
    EXPECT_FALSE(search.pathCheck(0, 1, 3, 1));
    EXPECT_TRUE(search.pathCheck(0, 2, 3, 2));
}

TEST_F(AstartTest, EmptyGridFindsNothing) {
    Astart search(nullptr, 0, 0, 0, 5);
    EXPECT_FALSE(search.FastFind());
    EXPECT_TRUE(search.buildPath()->empty());
    EXPECT_TRUE(log.contains("空表"));
}

} // namespace
