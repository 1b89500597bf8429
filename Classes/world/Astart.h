#pragma once

#include <memory>
#include <vector>

namespace engine {
class PointArray;
}

// One cell of a search: its place, the estimate to the goal (h), the cost from the start (g) and the cell it was
// reached from.
struct AstartNode {
    int column = 0;
    int row = 0;
    int h = 0;
    int g = 0;
    AstartNode* parent = nullptr;
};

// A grid point (column, row).
struct APoint {
    int column = 0;
    int row = 0;
};

// Finds a walkable route between two cells of a walk grid (grid[row][column], 0 walkable) and reduces it to the
// waypoints a figure walks. Cells are addressed by index = row x columns + column. One object serves one search:
// construct, FastFind, buildPath when it succeeded. The storage of a search is kept for the thread's next one, so that
// a search costs the cells it reaches rather than the grid's size.
//
// Every step costs 10 in g, diagonal or not (14 only decides a re-parenting); among open cells of equal h + g the one
// opened last is expanded first (the open list is a heap ordered by h + g, then by the order in which cells were
// first opened, latest first); a blocked goal moves to the first walkable cell of the nearest ring around it. Steps
// never cross the left or right edge of the grid, and a start or goal outside the grid is moved onto its edge.
class Astart {
public:
    static constexpr int kCellPixels = 25;
    static constexpr int kMaxRing = 99;

    Astart(int** grid, int columns, int rows, int start, int goal);
    ~Astart();
    Astart(const Astart&) = delete;
    Astart& operator=(const Astart&) = delete;

    // True when a route to the (possibly moved) goal was found.
    bool FastFind();
    // The waypoints in walking order as cell coordinates (x column, y row), without the start and ending with the
    // goal; an autoreleased array, empty when no route was found.
    engine::PointArray* buildPath();
    // Every cell of the route from the start to the goal, each logged with its grid value.
    engine::PointArray* GetResult();

    int start() const { return start_; }
    int goal() const { return goal_; }

    // Whether the straight line between the centres of two cells crosses no blocked cell.
    bool pathCheck(int column0, int row0, int column1, int row1) const;

private:
    enum class ListState : unsigned char { None, Open, Closed };
    // One entry of the open heap: a cell's h + g when it was pushed and the order in which the cell was first opened.
    // A cell whose cost drops is pushed again; the older entry is skipped when it comes up.
    struct OpenEntry {
        int cost;
        unsigned order;
        int index;
    };
    static bool expandsLater(const OpenEntry& a, const OpenEntry& b);
    void pushOpen(int index);

    bool Find();
    void FindNearWalkablePoint();
    bool isInGrid(int column, int row) const;
    int gridValue(int column, int row) const { return grid_[row][column]; }
    int get_h_value(int index) const;
    void addStartRectToOpenList(int index);
    void doBestThing(int index, int column, int row, int parentIndex, int stepCost);
    // A cell's record as the search starts it: its place, no costs, no parent.
    void resetRecord(int index);
    int clampIndex(int index) const;
    // The cells of the parent chain from the start to the goal.
    std::vector<APoint> chain() const;

    // Records, list states, opening order, open heap and closed cells of a search.
    struct Storage {
        std::vector<AstartNode> nodes;
        std::vector<ListState> state;
        std::vector<unsigned> order;
        std::vector<OpenEntry> open;
        std::vector<int> closed;
    };
    // Hands out the thread's kept storage (or new storage) when given none; keeps what it is given back.
    static std::unique_ptr<Storage> keptStorage(std::unique_ptr<Storage> giveBack);

    int** grid_;
    int columns_;
    int rows_;
    int start_;
    int goal_;
    bool found_ = false;
    std::unique_ptr<Storage> storage_;
    std::vector<AstartNode>& nodes_;
    std::vector<ListState>& state_;
    std::vector<unsigned>& order_;
    unsigned nextOrder_ = 0;
    std::vector<OpenEntry>& open_;
    std::vector<int>& closed_;
};
