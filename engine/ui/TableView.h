#pragma once

#include "engine/base/RefCounted.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableCell.h"

#include <map>
#include <vector>

namespace engine {

class TableView;

// Supplies a table's rows.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    // The size of one row; every row has the table's cell size unless this says otherwise.
    virtual Size cellSizeForIndex(TableView* table, unsigned) { return cellSizeForTable(table); }
    // The cell that shows a row: usually one taken back with `dequeueCell`, else a new one.
    virtual TableCell* tableCellAtIndex(TableView* table, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

// Hears of touches on a table's cells, and of its scrolling.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap on a cell (a touch that began and ended on it without dragging the table).
    virtual void tableCellTouched(TableView* table, TableCell* cell) = 0;
    virtual void tableCellHighlighted(TableView*, TableCell*) {}
    virtual void tableCellUnhighlighted(TableView*, TableCell*) {}
    virtual void tableCellWillBeRecycled(TableView*, TableCell*) {}
};

enum class TableFillOrder {
    // Row 0 at the top of the content.
    TopDown,
    // Row 0 at the bottom of the content.
    BottomUp,
};

// A scroll view whose content is a list of rows supplied by a data source. Only the rows inside
// the window have cells; a cell that scrolls out goes back to the table and is handed out again
// by `dequeueCell`. The table is vertical unless its direction is horizontal (rows then run left
// to right).
//
// Rows fill from the top unless the fill order says otherwise.
//
// Offsets: the first load shows the start of the list (the top for a top-down vertical table,
// otherwise offset (0, 0)); `reloadData` keeps the offset, clamped into the new content's range.
// Changing the fill order or the direction loads again from the start.
class TableView : public ScrollView {
public:
    // Loads the rows at once when a data source is given.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool init() override;
    bool init(TableViewDataSource* dataSource, const Size& viewSize);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* dataSource() const { return dataSource_; }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* tableDelegate() const { return tableDelegate_; }

    void setVerticalFillOrder(TableFillOrder order);
    TableFillOrder verticalFillOrder() const { return fillOrder_; }
    void setDirection(ScrollDirection direction) override;

    // Asks the data source again for the number of rows and their sizes and rebuilds the shown
    // cells.
    void reloadData();
    // Asks the data source again for the cell of one shown row.
    void updateCellAtIndex(unsigned index);
    // A cell the table took back, or null when there is none.
    TableCell* dequeueCell();

    // The cell of a row while it is shown, else null.
    TableCell* cellAtIndex(unsigned index) const;
    // The cells shown now, by row.
    std::vector<TableCell*> cellsInUse() const;
    std::size_t freeCellCount() const { return freeCells_.size(); }
    unsigned cellCount() const { return count_; }
    // Where a row lies in the container's space.
    Rect cellRect(unsigned index) const;
    // The row at a point of the container's space, or kNoIndex.
    unsigned indexAtContainerPoint(const Point& point) const;
    // Where the last touch on a cell lay in that cell's space (set before tableCellTouched).
    const Point& touchPointInCell() const { return touchPointInCell_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    void didScroll() override;

private:
    bool vertical() const { return direction() != ScrollDirection::Horizontal; }
    float lengthAlong(const Size& size) const { return vertical() ? size.height : size.width; }
    // Distance from the start of the list along the direction to a point of the container.
    float distanceFromStart(const Point& point) const;
    void recycle(unsigned index, bool tellDelegate);
    void updateCells();
    Point startOffset() const;
    void clearTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    TableFillOrder fillOrder_ = TableFillOrder::TopDown;
    unsigned count_ = 0;
    // positions_[i] = distance from the start of the list to row i; positions_[count_] = length.
    std::vector<float> positions_;
    float breadth_ = 0.f;
    std::map<unsigned, Retained<TableCell>> used_;
    std::vector<Retained<TableCell>> freeCells_;
    bool loaded_ = false;
    bool updating_ = false;
    Retained<TableCell> touchedCell_;
    Point touchPointInCell_;
};

} // namespace engine
