/*
 * Searches a grid of cells for a route from a start to a goal, moving in eight directions and
 * expanding the open cell with the lowest estimated total first. FastFind runs the search and
 * moves a blocked goal to a walkable cell near it; it must succeed before chain, buildPath or
 * GetResult have anything to return. Those follow the parent links back from the goal, and
 * buildPath thins the cells to way points. Cell indices run row by row: row * columns + column.
 * The working arrays are handed from one search to the next on the same thread.
 */
#include "world/Astart.h"

#include "engine/base/Log.h"
#include "engine/base/PointArray.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Step {
    int column;
    int row;
    int cost;
};

// Expansion order of a cell's neighbours.
constexpr Step kSteps[8] = {{0, 1, 10},  {0, -1, 10},  {1, 0, 10},  {-1, 0, 10},
                            {-1, 1, 14}, {-1, -1, 14}, {1, -1, 14}, {1, 1, 14}};
// The start's neighbours are seeded in this order.
constexpr Step kSeedSteps[8] = {{0, 1, 10},   {0, -1, 10}, {1, 0, 10},  {-1, 0, 10},
                                {-1, -1, 14}, {1, -1, 14}, {-1, 1, 14}, {1, 1, 14}};

// Cell 2, for example, has its centre at two and a half cell lengths.
int centrePixel(int cell) {
    return static_cast<int>((cell + 0.5) * Astart::kCellPixels);
}

} // namespace

// A thread's storage of searches lies here between them; a grid of more than 256 x 256 cells keeps none (about 1.9 MB
// at that size).
std::unique_ptr<Astart::Storage> Astart::keptStorage(std::unique_ptr<Storage> giveBack) {
    // Called with null it hands out the kept storage or a new one; called with a storage it takes
    // it back. Handing out empties the slot, so two searches alive at once on one thread never
    // share arrays, and the one destroyed last leaves its storage behind.
    constexpr std::size_t kMostKeptCells = std::size_t(256) * 256;
    thread_local std::unique_ptr<Storage> kept;
    if (giveBack) {
        if (giveBack->nodes.size() <= kMostKeptCells)
            kept = std::move(giveBack);
        return nullptr;
    }
    return kept ? std::move(kept) : std::make_unique<Storage>();
}

// A null grid or a size that is not positive sets both dimensions to 0, which FastFind answers
// with false before any cell is touched.
Astart::Astart(int** grid, int columns, int rows, int start, int goal)
    : grid_(grid), columns_(grid && columns > 0 && rows > 0 ? columns : 0),
      rows_(grid && columns > 0 && rows > 0 ? rows : 0), start_(0), goal_(0), storage_(keptStorage(nullptr)),
      nodes_(storage_->nodes), state_(storage_->state), order_(storage_->order), open_(storage_->open),
      closed_(storage_->closed) {
    // Only the list states start over; a cell's record is written when the search first reaches it. The records of a
    // larger grid searched before stay in place.
    const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;
    if (nodes_.size() < cells) {
        // Growing may move the records, so it happens here, before any parent pointer is set. The
        // array must not be resized during a search.
        nodes_.resize(cells);
        order_.resize(cells);
    }
    // Unlike the records, the states get exactly the size of this grid, which chain relies on as
    // its upper bound.
    state_.assign(cells, ListState::None);
    open_.clear();
    closed_.clear();
    if (columns_ == 0)
        return;
    start_ = clampIndex(start);
    goal_ = clampIndex(goal);
    // Start and goal are used before the search would write their records, which may still hold
    // values of an earlier grid.
    resetRecord(start_);
    resetRecord(goal_);
}

Astart::~Astart() {
    keptStorage(std::move(storage_));
}

void Astart::resetRecord(int index) {
    AstartNode& node = nodes_[index];
    node.column = index % columns_;
    node.row = index / columns_;
    node.h = 0;
    node.g = 0;
    node.parent = nullptr;
}

// An index past the end keeps its column and falls to the last row: in a grid of 5 columns and 4
// rows, 23 has column 3 and becomes 18. A negative index becomes 0.
int Astart::clampIndex(int index) const {
    if (index < 0) {
        engine::log("Astart: cell index %d is outside the grid, cell 0 used", index);
        return 0;
    }
    const int last = columns_ * rows_ - 1;
    if (index > last) {
        const int column = index % columns_;
        engine::log("Astart: cell index %d is outside the grid, the last row used", index);
        return (rows_ - 1) * columns_ + column;
    }
    return index;
}

bool Astart::isInGrid(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

// Ten per column and row still to go, with no credit for diagonals. With 5 columns, cell 6 and
// goal 18 are two rows and two columns apart, which gives 40.
int Astart::get_h_value(int index) const {
    return 10 * (std::abs(goal_ / columns_ - index / columns_) + std::abs(goal_ % columns_ - index % columns_));
}

// False also covers a start that already is the goal, before or after the goal was moved. A
// blocked goal skips the first Find, so that search begins with the moved goal and its estimates
// are measured to it. goal_ stays moved afterwards, and the route ends there.
bool Astart::FastFind() {
    found_ = false;
    if (columns_ == 0 || goal_ == start_)
        return false;
    const int before = goal_;
    const bool goalBlocked = gridValue(goal_ % columns_, goal_ / columns_) != 0;
    if (!goalBlocked && Find())
        return found_ = true;
    FindNearWalkablePoint();
    if (start_ == goal_)
        return false;
    // A blocked goal with no walkable cell around it cannot be reached.
    if (goal_ == before && goalBlocked)
        return false;
    // A goal moved to a cell the search has not reached yet gets its record.
    if (goal_ != before && state_[goal_] == ListState::None)
        resetRecord(goal_);
    return found_ = Find();
}

// Opens the walkable cells around the start with the start as their parent. The start's own grid
// value is not tested, so a route can begin on a blocked cell.
void Astart::addStartRectToOpenList(int index) {
    const AstartNode& from = nodes_[index];
    for (const Step& step : kSeedSteps) {
        const int column = from.column + step.column;
        const int row = from.row + step.row;
        if (!isInGrid(column, row) || gridValue(column, row) == 1)
            continue;
        const int next = row * columns_ + column;
        AstartNode& node = nodes_[next];
        node.column = column;
        node.row = row;
        node.parent = &nodes_[index];
        node.h = get_h_value(next);
        node.g = nodes_[index].g + 10;
        if (state_[next] != ListState::Open) {
            state_[next] = ListState::Open;
            order_[next] = nextOrder_++;
        }
        pushOpen(next);
    }
    // Closing the start keeps it from being opened again, and the closed list no longer being
    // empty tells Find that the seeding is done.
    state_[index] = ListState::Closed;
    closed_.push_back(index);
}

// Offers a neighbour a route through the parent cell. Blocked and closed cells are left alone; a
// diagonal step looks at its destination only, not at the two cells beside it.
void Astart::doBestThing(int index, int column, int row, int parentIndex, int stepCost) {
    const AstartNode& from = nodes_[parentIndex];
    AstartNode& node = nodes_[index];
    if (gridValue(column, row) == 1 || state_[index] == ListState::Closed)
        return;
    if (state_[index] == ListState::Open) {
        if (from.g + stepCost < node.g) {
            node.parent = &nodes_[parentIndex];
            node.g = from.g + 10;
            // A heap entry cannot be changed in place, so the cell is pushed again under its old
            // order number. Its new g is below the old one, so the earlier entry no longer matches
            // and Find drops it.
            pushOpen(index);
        }
        return;
    }
    node.column = column;
    node.row = row;
    node.parent = &nodes_[parentIndex];
    node.h = get_h_value(index);
    node.g = from.g + 10;
    state_[index] = ListState::Open;
    order_[index] = nextOrder_++;
    pushOpen(index);
}

// The total is copied into the entry, so h, g and the order number have to be set before the call.
void Astart::pushOpen(int index) {
    open_.push_back({nodes_[index].h + nodes_[index].g, order_[index], index});
    std::push_heap(open_.begin(), open_.end(), expandsLater);
}

// The standard heap keeps the largest element in front, so the comparison is turned round to bring
// out the lowest cost. On equal cost the newer cell wins: of two entries costing 60 with orders 3
// and 7, the one with 7 is expanded first.
bool Astart::expandsLater(const OpenEntry& a, const OpenEntry& b) {
    return a.cost != b.cost ? a.cost > b.cost : a.order < b.order;
}

bool Astart::Find() {
    // An empty closed list marks a search that has not started; otherwise the open list is
    // continued as it stands.
    if (closed_.empty()) {
        nodes_[start_].g = 0;
        nodes_[start_].parent = nullptr;
        // A goal next to the start is reached from the start itself; reaching it later from one of its own
        // neighbours could make the route run in a circle.
        const AstartNode& from = nodes_[start_];
        for (const Step& step : kSeedSteps) {
            const int column = from.column + step.column;
            const int row = from.row + step.row;
            if (isInGrid(column, row) && row * columns_ + column == goal_ && gridValue(column, row) != 1) {
                nodes_[goal_].parent = &nodes_[start_];
                state_[start_] = ListState::Closed;
                closed_.push_back(start_);
                return true;
            }
        }
        addStartRectToOpenList(start_);
    }
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), expandsLater);
        const OpenEntry entry = open_.back();
        open_.pop_back();
        const int current = entry.index;
        // An entry left behind by a cheaper route to its cell, or by a cell expanded since.
        if (state_[current] != ListState::Open || entry.cost != nodes_[current].h + nodes_[current].g)
            continue;
        state_[current] = ListState::Closed;
        closed_.push_back(current);
        const AstartNode& from = nodes_[current];
        for (const Step& step : kSteps) {
            const int column = from.column + step.column;
            const int row = from.row + step.row;
            if (!isInGrid(column, row))
                continue;
            const int next = row * columns_ + column;
            // The goal is tested before doBestThing and never enters the open list from here. The
            // first expanded cell that touches it becomes its parent, and the search stops there.
            if (next == goal_) {
                nodes_[goal_].parent = &nodes_[current];
                return true;
            }
            doBestThing(next, column, row, current, step.cost);
        }
    }
    return false;
}

// Looks for a cell of value 0 on growing square rings around the goal and takes the first one,
// lowest row and then lowest column first. Around (5, 5) that tests (4, 4) before (5, 4), so a
// corner can win over a direct neighbour. With nothing found goal_ keeps its value, which FastFind
// checks.
void Astart::FindNearWalkablePoint() {
    const int goalColumn = goal_ % columns_;
    const int goalRow = goal_ / columns_;
    for (int d = 1; d <= kMaxRing; ++d) {
        for (int row = goalRow - d; row <= goalRow + d; ++row) {
            const bool edgeRow = row == goalRow - d || row == goalRow + d;
            for (int column = goalColumn - d; column <= goalColumn + d; ++column) {
                // Cells inside the ring were already tested at a smaller distance.
                if (!edgeRow && column != goalColumn - d && column != goalColumn + d)
                    continue;
                if (isInGrid(column, row) && gridValue(column, row) == 0) {
                    goal_ = row * columns_ + column;
                    return;
                }
            }
        }
    }
}

std::vector<APoint> Astart::chain() const {
    std::vector<APoint> cells;
    if (!found_)
        return cells;
    // A chain never holds more cells than the grid; the bound guards against a damaged parent link.
    for (const AstartNode* node = &nodes_[goal_]; node && cells.size() <= state_.size(); node = node->parent)
        cells.push_back({node->column, node->row});
    // The links run from goal to start, so the cells are turned round.
    return {cells.rbegin(), cells.rend()};
}

// The points are columns and rows, not pixels, and the start cell is not among them. Without a
// route the array is empty but not null.
engine::PointArray* Astart::buildPath() {
    engine::PointArray* path = engine::PointArray::create();
    const std::vector<APoint> cells = chain();
    if (cells.empty()) {
        engine::log("空表");
        return path;
    }
    const APoint goal = cells.back();
    APoint anchor = cells.front();
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        if (!pathCheck(anchor.column, anchor.row, cells[i].column, cells[i].row)) {
            path->add(engine::Point(float(cells[i].column), float(cells[i].row)));
            anchor = cells[i];
        }
    }
    if (path->empty() || path->at(path->count() - 1) != engine::Point(float(goal.column), float(goal.row)))
        path->add(engine::Point(float(goal.column), float(goal.row)));
    return path;
}

engine::PointArray* Astart::GetResult() {
    engine::PointArray* result = engine::PointArray::create(500);
    for (const APoint& cell : chain()) {
        engine::log("< %d, %d > = %d", cell.column, cell.row, gridValue(cell.column, cell.row));
        result->add(engine::Point(float(cell.column), float(cell.row)));
    }
    return result;
}

// Walks the line between two cell centres in strides of one cell length and fails on a cell
// outside the grid or with any value but 0, while the search itself refuses only 1. From (0, 0) to
// (1, 1) the line is 1.41 cells long, so one point is tested, in cell (1, 1).
bool Astart::pathCheck(int column0, int row0, int column1, int row1) const {
    const int x0 = centrePixel(column0);
    const int y0 = centrePixel(row0);
    const int x1 = centrePixel(column1);
    const int y1 = centrePixel(row1);
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const float length = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
    // Starting one stride along leaves the first cell untested, and two equal cells return true
    // before the division by a length of 0.
    for (int s = kCellPixels;; s += kCellPixels) {
        if (float(s) > length)
            return true;
        const float t = float(s) / length;
        int x = static_cast<int>(t * float(dx) + float(x0));
        int y = static_cast<int>(t * float(dy) + float(y0));
        // Rounding must not carry a point past the end of the line.
        if ((dx > 0 && x > x1) || (dx < 0 && x < x1))
            x = x1;
        if ((dy > 0 && y > y1) || (dy < 0 && y < y1))
            y = y1;
        const int column = x / kCellPixels;
        const int row = y / kCellPixels;
        if (!isInGrid(column, row) || gridValue(column, row) != 0)
            return false;
    }
}
