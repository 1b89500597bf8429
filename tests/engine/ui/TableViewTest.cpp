/*
 * Fills a table from a data source with rows of 50 points and checks which rows have cells, where
 * these stand and how few are created. The table asks the source for the count and the cells, and
 * reports highlights and taps back to the same object, which acts as both source and delegate.
 * Offsets work as in a scroll view: content n rows high is at its top at 300 - 50 * n. A row
 * outside the window has no cell, so looking one up there gives null.
 */
#include "engine/ui/TableView.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::TableView;
using engine::TableCell;

// Rows of 100 x 50; cells are reused whenever the table has one to give back.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    explicit Rows(unsigned n) : count(n) {}
    Size cellSizeForTable(TableView*) override { return Size(100, 50); }
    // Asks the table for a spare cell first and counts only the cells it has to make, so `created`
    // measures how well reuse works.
    TableCell* tableCellAtIndex(TableView* table, unsigned) override {
        TableCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableCell::create();
            ++created;
        }
        return cell;
    }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView* table, TableCell* cell) override {
        touched.push_back(cell->index());
        // Read inside the callback, while the touch it describes is being reported.
        touchPoint = table->touchPointInCell();
    }
    void tableCellHighlighted(TableView*, TableCell* cell) override {
        events.push_back("highlight " + std::to_string(cell->index()));
    }
    void tableCellUnhighlighted(TableView*, TableCell* cell) override {
        events.push_back("unhighlight " + std::to_string(cell->index()));
    }

    // Tests change this between reloads; the new number counts once reloadData has been called.
    unsigned count;
    int created = 0;
    std::vector<unsigned> touched;
    std::vector<std::string> events;
    Point touchPoint;
};

class TableViewTest : public uitest::UiTest {
protected:
    // A 100 x 300 window at (200, 100), filled from the top.
    TableView* makeTable(Rows& rows) {
        TableView* table = TableView::create(&rows, Size(100, 300));
        table->setDelegate(&rows);
        table->setPosition(Point(200, 100));
        // Without bouncing, offsets are held in the content's range, which the reload test relies
        // on.
        table->setBounceable(false);
        scene()->addChild(table);
        return table;
    }
    // Keeps the table's own order. Tests compare it with ascending lists and take front and back
    // as the first and last row shown.
    static std::vector<unsigned> shownRows(const TableView& table) {
        std::vector<unsigned> out;
        for (TableCell* cell : table.cellsInUse())
            out.push_back(cell->index());
        return out;
    }
};

TEST_F(TableViewTest, FillsFromTheTopAndHasCellsOnlyForShownRows) {
    Rows rows(1000);
    TableView* table = makeTable(rows);
    EXPECT_EQ(table->contentOffset(), Point(0, 300 - 50000));
    EXPECT_EQ(shownRows(*table), (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    ASSERT_TRUE(table->cellAtIndex(0));
    // Row 0 is the highest in content that grows upward, so its lower edge is at 50000 - 50 =
    // 49950.
    EXPECT_EQ(table->cellAtIndex(0)->position(), Point(0, 49950));
    EXPECT_EQ(table->cellAtIndex(6), nullptr);
    EXPECT_EQ(table->cellAtIndex(999), nullptr);
}

TEST_F(TableViewTest, ScrollingThroughAThousandRowsReusesAHandfulOfCells) {
    Rows rows(1000);
    TableView* table = makeTable(rows);
    const float top = table->contentOffset().y;
    // Steps of 7 don't divide a row of 50, so the window cuts rows in many different places. The
    // way from -49700 to 0 is exactly 7100 steps, so the loop also checks the very end.
    for (float y = top; y <= 0.f; y += 7.f) {
        table->setContentOffset(Point(0, y));
        // The window shows the list from this far below its top.
        const int shownFrom = 50000 + int(y) - 300;
        const unsigned first = unsigned(shownFrom / 50);
        // 299 rather than 300, because a row that only touches the lower edge isn't shown. From 0
        // the last row is 299 / 50 = 5; from 7 it is 306 / 50 = 6, which makes seven rows.
        const unsigned last = std::min(999u, unsigned((shownFrom + 299) / 50));
        const std::vector<unsigned> shown = shownRows(*table);
        ASSERT_FALSE(shown.empty()) << y;
        ASSERT_EQ(shown.front(), first) << y;
        ASSERT_EQ(shown.back(), last) << y;
        for (TableCell* cell : table->cellsInUse())
            ASSERT_EQ(cell->position(), table->cellRect(cell->index()).origin) << y;
        if (shown.front() > 0) {
            ASSERT_EQ(table->cellAtIndex(shown.front() - 1), nullptr) << y;
        }
        if (shown.back() < 999) {
            ASSERT_EQ(table->cellAtIndex(shown.back() + 1), nullptr) << y;
        }
    }
    EXPECT_EQ(shownRows(*table).back(), 999u);
    // Up to seven rows are shown at once, so eight cells leave just one to spare over the whole
    // thousand.
    EXPECT_LE(rows.created, 8);
    // Would fail if a cell were counted both as in use and as free.
    EXPECT_LE(table->cellsInUse().size() + table->freeCellCount(), std::size_t(rows.created));
}

TEST_F(TableViewTest, ReloadKeepsTheOffsetClampedToTheNewContent) {
    Rows rows(100);
    TableView* table = makeTable(rows);
    table->setContentOffset(Point(0, -2000));
    rows.count = 80;
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), Point(0, -2000));
    // The window's top is 300 + 2000 = 2300 up in content now 4000 high, so 1700 points lie above
    // it: 1700 / 50 = 34.
    EXPECT_EQ(shownRows(*table).front(), 34u);
    rows.count = 30;
    table->reloadData();
    // With 1500 points of content the lowest allowed offset is -1200, so -2000 no longer fits.
    EXPECT_EQ(table->contentOffset(), Point(0, 300 - 1500));
    // Fewer rows than the window holds: they stand at its top.
    rows.count = 3;
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), Point(0, 150));
    EXPECT_EQ(shownRows(*table), (std::vector<unsigned>{0, 1, 2}));
    // Window at 100, content raised by 150 and row 0 at 100 within it: 350, just under the
    // window's top at 400.
    EXPECT_EQ(table->cellAtIndex(0)->localToWorld(Point()), Point(200, 350));
}

TEST_F(TableViewTest, ATapReportsTheCellAndWhereItWasTouched) {
    Rows rows(20);
    makeTable(rows);
    // Row 1 covers y 300..350 of the screen (the window's top is at 400).
    touch.tap(at(230, 340));
    EXPECT_EQ(rows.touched, std::vector<unsigned>{1});
    // Measured from the cell's lower left corner at (200, 300): 230 - 200 and 340 - 300.
    EXPECT_EQ(rows.touchPoint, Point(30, 40));
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 1", "unhighlight 1"}));

    // A drag scrolls and touches no cell.
    rows.touched.clear();
    touch.drag(at(230, 340), at(230, 390), 5);
    EXPECT_TRUE(rows.touched.empty());
    // Below the last row, or outside the window: nothing.
    touch.tap(at(230, 90));
    touch.tap(at(330, 340));
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableViewTest, OtherFillOrdersAndDirectionsPlaceRowsFromTheirStart) {
    Rows rows(10);
    TableView* table = makeTable(rows);
    table->setVerticalFillOrder(engine::TableFillOrder::BottomUp);
    // Changing the fill order moves the table to its new start by itself; no reload is called
    // here.
    EXPECT_EQ(table->contentOffset(), Point(0, 0));
    EXPECT_EQ(table->cellAtIndex(0)->position(), Point(0, 0));
    EXPECT_EQ(shownRows(*table), (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    table->setDirection(engine::ScrollDirection::Horizontal);
    // Along the scroll direction a cell keeps its own 100 points, while across it the cell takes
    // the window's full height of 300 instead of its own 50.
    EXPECT_EQ(table->cellRect(3), Rect(300, 0, 100, 300));
    EXPECT_EQ(shownRows(*table), std::vector<unsigned>{0});
    table->setContentOffset(Point(-250, 0));
    // The window now shows x 250 to 350, the second half of cell 2 and the first half of cell 3.
    // At offset 0 it held cell 0 alone, as cell 1 starts exactly at its edge.
    EXPECT_EQ(shownRows(*table), (std::vector<unsigned>{2, 3}));
}

} // namespace
