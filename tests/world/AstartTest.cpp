/*
 * Checks the grid route search Astart against small fixed grids and against a second, slower
 * search that serves as the yardstick. Text grids become a table of row pointers, which Astart
 * takes together with a start and a goal index. FastFind() runs the search; GetResult() then gives
 * the cells walked and buildPath() the waypoints. Both searches have to break ties and move a
 * blocked goal alike, since their routes are compared cell by cell.
 */
#include "world/Astart.h"

#include "engine/base/PointArray.h"
#include "engine/base/RefCounted.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;

// A walk grid drawn as text: '.' walkable, '#' blocked, a digit that grid value.
class Grid {
public:
    // Needs at least one line, and no line shorter than the first, which sets the width.
    explicit Grid(const std::vector<std::string>& lines) {
        rows = int(lines.size());
        cols = int(lines[0].size());
        values.resize(std::size_t(rows) * cols);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const char mark = lines[r][c];
                values[std::size_t(r) * cols + c] = mark == '.' ? 0 : mark == '#' ? 1 : mark - '0';
            }
            // These pointers aim into values, which got its full size before the loop; resizing it
            // later would leave them dangling.
            pointers.push_back(values.data() + std::size_t(r) * cols);
        }
    }
    // Row by row: in a grid 4 wide, column 3 of row 2 is 2 * 4 + 3 = 11.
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

// The search as it was first written, with the open list scanned in full for its cheapest cell (the last one added
// wins a tie): the reference that the heap-ordered search must agree with, cell for cell.
class ListSearch {
public:
    // The grid is kept by reference and must outlive the search. In state_, 0 is a cell not seen
    // yet, 1 one on the open list and 2 a closed one. Use an object for one route: goal_ and these
    // tables change as it runs.
    ListSearch(const Grid& grid, int start, int goal) : grid_(grid), start_(start), goal_(goal) {
        const std::size_t cells = grid.values.size();
        g_.assign(cells, 0);
        h_.assign(cells, 0);
        parent_.assign(cells, -1);
        state_.assign(cells, 0);
    }
    // The cells from the start to the goal, or none.
    Cells route() {
        if (goal_ == start_)
            return {};
        if (value(goal_) == 0 && find())
            return chain();
        // Reached with a goal that is not walkable, or after a first search that failed. That
        // search left open_ empty and find() seeds it once, so the second call then finds nothing;
        // a goal blocked from the outset gets its first search here.
        const int before = goal_;
        nearWalkable();
        // No route if the goal was moved onto the start, or if no ring held a walkable cell and
        // the goal kept its nonzero value.
        if (start_ == goal_ || (goal_ == before && value(goal_) != 0))
            return {};
        return find() ? chain() : Cells{};
    }

private:
    struct Step {
        int column, row, cost;
    };
    int value(int index) const { return grid_.values[std::size_t(index)]; }
    bool inside(int column, int row) const { return column >= 0 && column < grid_.cols && row >= 0 && row < grid_.rows; }
    int h(int index) const {
        // Rows plus columns to the goal, 10 apiece: from (1, 0) to (3, 2) that is 10 * (2 + 2) =
        // 40.
        return 10 * (std::abs(goal_ / grid_.cols - index / grid_.cols) + std::abs(goal_ % grid_.cols - index % grid_.cols));
    }
    bool find() {
        // The order of both tables is part of the result: ties go to the cell added last, so
        // swapping two entries can change a route. The diagonals of the start's neighbours run in
        // a different order from those of later cells.
        static constexpr Step steps[8] = {{0, 1, 10},  {0, -1, 10},  {1, 0, 10},  {-1, 0, 10},
                                          {-1, 1, 14}, {-1, -1, 14}, {1, -1, 14}, {1, 1, 14}};
        static constexpr Step seeds[8] = {{0, 1, 10},   {0, -1, 10}, {1, 0, 10},  {-1, 0, 10},
                                          {-1, -1, 14}, {1, -1, 14}, {-1, 1, 14}, {1, 1, 14}};
        const int cols = grid_.cols;
        if (!closedAny_) {
            closedAny_ = true;
            for (const Step& s : seeds) {
                const int c = start_ % cols + s.column, r = start_ / cols + s.row;
                if (inside(c, r) && r * cols + c == goal_ && value(goal_) != 1) {
                    parent_[goal_] = start_;
                    return true;
                }
            }
            for (const Step& s : seeds) {
                const int c = start_ % cols + s.column, r = start_ / cols + s.row;
                if (!inside(c, r) || value(r * cols + c) == 1)
                    continue;
                const int next = r * cols + c;
                parent_[next] = start_;
                h_[next] = h(next);
                // Diagonal neighbours of the start get 10 as well, so among these first cells h
                // alone decides.
                g_[next] = 10;
                if (state_[next] != 1) {
                    state_[next] = 1;
                    open_.push_back(next);
                }
            }
            state_[start_] = 2;
        }
        while (!open_.empty()) {
            std::size_t best = 0;
            // The <= lets the later entry win a tie. The erase below keeps the others in the order
            // they were added, which moving the last entry into the gap would upset.
            for (std::size_t i = 1; i < open_.size(); ++i)
                if (h_[open_[i]] + g_[open_[i]] <= h_[open_[best]] + g_[open_[best]])
                    best = i;
            const int current = open_[best];
            open_.erase(open_.begin() + std::ptrdiff_t(best));
            state_[current] = 2;
            for (const Step& s : steps) {
                const int c = current % cols + s.column, r = current / cols + s.row;
                if (!inside(c, r))
                    continue;
                const int next = r * cols + c;
                // The search ends as soon as the goal touches the cell being expanded; other ways
                // into the goal are not compared.
                if (next == goal_) {
                    parent_[goal_] = current;
                    return true;
                }
                // Value 1 alone blocks a step: cells of 2 and above can be crossed, though route()
                // does not accept them as a goal.
                if (value(next) == 1 || state_[next] == 2)
                    continue;
                if (state_[next] == 1) {
                    // The 14 of a diagonal counts in this comparison only, while the stored cost
                    // grows by 10. With 10 here and 30 there, a diagonal gives 24 < 30 and the
                    // cell is stored with 20. It keeps its place in open_, and so its rank in
                    // ties.
                    if (g_[current] + s.cost < g_[next]) {
                        parent_[next] = current;
                        g_[next] = g_[current] + 10;
                    }
                    continue;
                }
                parent_[next] = current;
                h_[next] = h(next);
                g_[next] = g_[current] + 10;
                state_[next] = 1;
                open_.push_back(next);
            }
        }
        return false;
    }
    void nearWalkable() {
        const int column = goal_ % grid_.cols, row = goal_ / grid_.cols;
        // Ring d is the border of the square reaching d cells out from the goal; the cells inside
        // it belong to smaller rings. If no ring has a walkable cell, goal_ stays as it was.
        for (int d = 1; d <= Astart::kMaxRing; ++d)
            for (int r = row - d; r <= row + d; ++r)
                for (int c = column - d; c <= column + d; ++c)
                    if ((r == row - d || r == row + d || c == column - d || c == column + d) && inside(c, r) &&
                        value(r * grid_.cols + c) == 0) {
                        goal_ = r * grid_.cols + c;
                        return;
                    }
    }
    Cells chain() const {
        Cells cells;
        // Follows the parents from the goal back to the start, both included, so the cells come
        // out backwards and are reversed on return.
        for (int at = goal_; at >= 0; at = at == start_ ? -1 : parent_[std::size_t(at)])
            cells.emplace_back(at % grid_.cols, at / grid_.cols);
        return {cells.rbegin(), cells.rend()};
    }

    const Grid& grid_;
    int start_, goal_;
    bool closedAny_ = false;
    std::vector<int> g_, h_, parent_;
    std::vector<char> state_;
    std::vector<int> open_;
};

class AstartTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so pooled objects do not carry over into the
    // next test.
    void TearDown() override { engine::ReleasePool::shared().drain(); }
    testsupport::LogCapture log;
};

struct RouteCase {
    const char* name;
    std::vector<std::string> grid;
    std::pair<int, int> start;
    int goalIndex; // an index, so that cells outside the grid can be named
    bool found;
    // What buildPath() should give: the start is left out and the goal comes last.
    Cells waypoints;
};

TEST_F(AstartTest, RoutesAndWaypoints) {
    // Round the corner the route is (0, 0), (1, 0), (2, 0), (3, 1), (3, 2); (3, 1) is the first
    // cell out of sight of the start, so it becomes a waypoint before the goal. In the last case
    // the start is the one cell of value 0, so there is no other cell to move the goal to.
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
        // Checked for failed searches too, which must give an empty array.
        EXPECT_EQ(cellsOf(search.buildPath()), c.waypoints);
        if (c.found) {
            // The route runs from the start to the goal, one step at a time.
            const Cells route = cellsOf(search.GetResult());
            // A start equal to the goal counts as not found, so a found route has two cells or
            // more.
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
    // Around (2, 2) ring 1 runs (1, 1), (2, 1), (3, 1), (1, 2), (3, 2) and then row 3. The second
    // grid blocks the first four, which leaves (3, 2).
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
    // Both (1, 0) and (1, 2) cost 10 plus an estimate of 20, and the start's neighbours are added
    // with (1, 2) last, so it is expanded first and touches the goal.
    EXPECT_EQ(cellsOf(search.GetResult()), (Cells{{0, 1}, {1, 2}, {2, 1}}));
    EXPECT_TRUE(log.contains("< 1, 2 > = 0"));
}

TEST_F(AstartTest, RoutesNeverWrapAroundTheSides) {
    // Across the edge the goal would be one index away from the start.
    Grid grid({".#.", ".#.", "..."});
    Astart search(grid.data(), 3, 3, grid.index(2, 0), grid.index(0, 1));
    ASSERT_TRUE(search.FastFind());
    const Cells route = cellsOf(search.GetResult());
    // Column 1 is open in row 2 only, so the shortest way is (2, 0), (2, 1), (1, 2), (0, 1).
    ASSERT_GE(route.size(), 4u);
    for (std::size_t i = 1; i < route.size(); ++i) {
        EXPECT_LE(std::abs(route[i].first - route[i - 1].first), 1);
        EXPECT_LE(std::abs(route[i].second - route[i - 1].second), 1);
    }
}

TEST_F(AstartTest, LineOfSight) {
    Grid grid({"....", ".#..", "...."});
    Astart search(grid.data(), 4, 3, 0, 11);
    // No search has run here: pathCheck() does not need FastFind() first. The wall at (1, 1) lies
    // on the diagonal to (2, 2) and in row 1.
    EXPECT_TRUE(search.pathCheck(2, 2, 2, 2));
    EXPECT_TRUE(search.pathCheck(0, 0, 3, 0));
    EXPECT_FALSE(search.pathCheck(0, 0, 2, 2));
    EXPECT_FALSE(search.pathCheck(0, 1, 3, 1));
    EXPECT_TRUE(search.pathCheck(0, 2, 3, 2));
}

// Random mazes of every density, between random cells (blocked ones too): the same route cell for cell and the same
// waypoints as the search with a scanned open list.
TEST_F(AstartTest, AgreesWithTheScannedOpenListOnRandomMazes) {
    std::uint32_t seed = 7;
    auto next = [&seed](std::uint32_t range) {
        // The fixed seed gives the same mazes on each run. The low bits of such a generator repeat
        // in short cycles, hence the shift; range must not be 0.
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % range);
    };
    for (int maze = 0; maze < 300; ++maze) {
        // Sides of 2 to 41 cells, with 0 to 59 percent blocked. Adding or reordering draws changes
        // all later mazes.
        const int cols = 2 + next(40), rows = 2 + next(40), density = next(60);
        std::vector<std::string> lines(std::size_t(rows), std::string(std::size_t(cols), '.'));
        for (std::string& line : lines)
            for (char& cell : line)
                cell = next(100) < density ? '#' : '.';
        Grid grid(lines);
        const int start = next(std::uint32_t(cols * rows)), goal = next(std::uint32_t(cols * rows));
        SCOPED_TRACE("maze " + std::to_string(maze));
        const Cells expected = ListSearch(grid, start, goal).route();
        Astart search(grid.data(), cols, rows, start, goal);
        const bool found = search.FastFind();
        ASSERT_EQ(found, !expected.empty());
        if (!found)
            continue;
        EXPECT_EQ(cellsOf(search.GetResult()), expected);
        Cells waypoints;
        std::pair<int, int> anchor = expected.front();
        // A cell out of sight of the anchor becomes both a waypoint and the new anchor. The goal
        // is left out of the loop and appended after it.
        for (std::size_t i = 0; i + 1 < expected.size(); ++i)
            if (!search.pathCheck(anchor.first, anchor.second, expected[i].first, expected[i].second))
                waypoints.push_back(anchor = expected[i]);
        if (waypoints.empty() || waypoints.back() != expected.back())
            waypoints.push_back(expected.back());
        EXPECT_EQ(cellsOf(search.buildPath()), waypoints);
        // Frees pooled objects maze by maze; it has to follow the last use of the returned arrays.
        engine::ReleasePool::shared().drain();
    }
}

TEST_F(AstartTest, EmptyGridFindsNothing) {
    // With no columns an index cannot be split into row and column, and the null table has no rows
    // to read, so the search must stop before either.
    Astart search(nullptr, 0, 0, 0, 5);
    EXPECT_FALSE(search.FastFind());
    EXPECT_TRUE(search.buildPath()->empty());
    EXPECT_TRUE(log.contains("空表"));
}

} // namespace
