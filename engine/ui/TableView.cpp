/*
 * Shows a long list through few cells by keeping only the rows inside the window alive.
 * reloadData() asks the data source for all row sizes and turns them into running distances in
 * positions_, which the hit tests, cell rectangles and visible range all read. On each scroll
 * didScroll() calls updateCells(), which moves cells that left the window from used_ to freeCells_
 * and requests cells for rows that came in. Touches highlight one cell at a time, and a tap is
 * reported only if that cell still shows the touched row at the end.
 */
#include "engine/ui/TableView.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return createAutoreleased<TableView>(dataSource, viewSize);
}

bool TableView::init() {
    return init(nullptr, Size(200.f, 200.f));
}

bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!ScrollView::init(viewSize, nullptr))
        return false;
    ScrollView::setDirection(ScrollDirection::Vertical);
    dataSource_ = dataSource;
    // Without a data source nothing is loaded; setDataSource only stores the pointer, so
    // reloadData() must then be called by hand.
    if (dataSource_)
        reloadData();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (order == fillOrder_)
        return;
    fillOrder_ = order;
    if (loaded_) {
        // Clearing loaded_ makes reloadData() go to startOffset() instead of keeping an offset
        // that belonged to the old arrangement.
        loaded_ = false;
        reloadData();
    }
}

void TableView::setDirection(ScrollDirection direction) {
    // Rows run along a single axis, so a request for both directions counts as vertical.
    if (direction == ScrollDirection::Both)
        direction = ScrollDirection::Vertical;
    if (direction == this->direction())
        return;
    ScrollView::setDirection(direction);
    if (loaded_) {
        loaded_ = false;
        reloadData();
    }
}

Point TableView::startOffset() const {
    if (vertical() && fillOrder_ == TableFillOrder::TopDown)
        return Point(0.f, minContentOffset().y);
    return clampedOffset(Point());
}

void TableView::reloadData() {
    if (!dataSource_) {
        logAt(LogLevel::Error, "table view: reloaded without a data source");
        return;
    }
    // The delegate and data source are called below and might release the table; this reference
    // keeps it alive until the end.
    Retained<TableView> keep(this);
    clearTouchedCell();
    // recycle() erases the entry, so the first one is looked up afresh each round. The delegate is
    // not told of these recyclings.
    while (!used_.empty())
        recycle(used_.begin()->first, false);

    count_ = dataSource_->numberOfCellsInTableView(this);
    // The extra entry holds the total length: rows of 40 and 60 give 0, 40, 100. With no rows the
    // array is just 0. Negative lengths count as 0, because the binary searches need values that
    // never decrease.
    positions_.assign(std::size_t(count_) + 1, 0.f);
    breadth_ = 0.f;
    for (unsigned i = 0; i < count_; ++i) {
        const Size size = dataSource_->cellSizeForIndex(this, i);
        positions_[i + 1] = positions_[i] + std::max(0.f, lengthAlong(size));
        breadth_ = std::max(breadth_, vertical() ? size.width : size.height);
    }
    const float length = positions_[count_];
    const Size view = viewSize();
    container()->setContentSize(vertical() ? Size(std::max(breadth_, view.width), length)
                                           : Size(length, std::max(breadth_, view.height)));
    const Point offset = loaded_ ? clampedOffset(contentOffset()) : startOffset();
    // updateCells() does nothing while loaded_ is false, so the flag is set before the container
    // moves.
    loaded_ = true;
    stopScrolling();
    moveContainer(offset);
}

void TableView::updateCellAtIndex(unsigned index) {
    if (!dataSource_ || index >= count_)
        return;
    if (used_.count(index)) {
        // The freed cell goes to the back of the free list, where dequeueCell() takes from, so the
        // data source usually gets the same cell back. The row's size is not asked for again; a
        // changed size needs reloadData().
        recycle(index, true);
        updateCells();
    }
}

// The cell recycled last is handed out first. TableCell::reset() clears only the index, so the
// data source must refill the content for the new row.
TableCell* TableView::dequeueCell() {
    if (freeCells_.empty())
        return nullptr;
    Retained<TableCell> cell = freeCells_.back();
    freeCells_.pop_back();
    // The caller now owns the reference the free list held: the cell stays alive in the
    // release pool until the table adds it to its container.
    cell->retain();
    cell->autorelease();
    return cell.get();
}

TableCell* TableView::cellAtIndex(unsigned index) const {
    auto found = used_.find(index);
    return found == used_.end() ? nullptr : found->second.get();
}

std::vector<TableCell*> TableView::cellsInUse() const {
    std::vector<TableCell*> out;
    out.reserve(used_.size());
    for (const auto& entry : used_)
        out.push_back(entry.second.get());
    return out;
}

Rect TableView::cellRect(unsigned index) const {
    if (index >= count_)
        return Rect();
    const float start = positions_[index], length = positions_[index + 1] - positions_[index];
    if (!vertical())
        return Rect(start, 0.f, length, container()->contentSize().height);
    const float width = container()->contentSize().width;
    // Distances grow downwards here while y grows upwards, so the row is mirrored: with three rows
    // of 50, row 0 starts at y = 150 - 0 - 50 = 100.
    if (fillOrder_ == TableFillOrder::TopDown)
        return Rect(0.f, positions_[count_] - start - length, width, length);
    return Rect(0.f, start, width, length);
}

float TableView::distanceFromStart(const Point& point) const {
    if (!vertical())
        return point.x;
    return fillOrder_ == TableFillOrder::TopDown ? positions_[count_] - point.y : point.y;
}

unsigned TableView::indexAtContainerPoint(const Point& point) const {
    if (count_ == 0)
        return TableCell::kNoIndex;
    const float d = distanceFromStart(point);
    if (d < 0.f || d >= positions_[count_])
        return TableCell::kNoIndex;
    // The first entry beyond d is the end of the row sought, hence the minus 1. With entries 0,
    // 50, 100, a distance of 50 gives row 1, so a shared edge belongs to the later row.
    auto it = std::upper_bound(positions_.begin(), positions_.end(), d);
    return unsigned(std::max<long>(0, long(it - positions_.begin()) - 1));
}

void TableView::recycle(unsigned index, bool tellDelegate) {
    auto found = used_.find(index);
    if (found == used_.end())
        return;
    // Holds the cell while the map's reference goes and the delegate is called.
    Retained<TableCell> cell = found->second;
    used_.erase(found);
    // A recycled cell must not stay highlighted, so its touch ends before it is taken away.
    if (touchedCell_.get() == cell.get())
        clearTouchedCell();
    if (tellDelegate && tableDelegate_)
        tableDelegate_->tableCellWillBeRecycled(this, cell.get());
    if (cell->parent() == container())
        container()->removeChild(cell.get(), true);
    cell->reset();
    freeCells_.push_back(cell);
}

void TableView::didScroll() {
    // Cells are brought up to date first, so the base class's step runs with the rows that match
    // the new offset.
    updateCells();
    ScrollView::didScroll();
}

void TableView::updateCells() {
    // updating_ stops re-entry: the data source or delegate may scroll or update the table from
    // inside the callbacks below.
    if (!loaded_ || updating_ || !dataSource_)
        return;
    updating_ = true;
    Retained<TableView> keep(this);
    // first above last is the empty range: every cell then counts as outside and the loop that
    // fills rows does not run.
    unsigned first = 1, last = 0;
    if (count_ > 0) {
        // The part of the container inside the window, as distances from the start of the list.
        const float scale = zoomScale();
        const Point offset = contentOffset();
        const Size view = viewSize();
        const Point low(-offset.x / scale, -offset.y / scale);
        const Point high((view.width - offset.x) / scale, (view.height - offset.y) / scale);
        float from = distanceFromStart(low), to = distanceFromStart(high);
        // In a top-down table the lower window edge is farther from the start, so the two
        // distances arrive in reverse order.
        if (from > to)
            std::swap(from, to);
        const float length = positions_[count_];
        if (to > 0.f && from < length) {
            from = std::max(from, 0.f);
            to = std::min(to, length);
            // Rows that only touch the window's edge are left out. With entries 0, 50, 100, 150
            // and a window from 50 to 100, both first and last come to 1.
            auto begin = std::upper_bound(positions_.begin(), positions_.end(), from);
            auto end = std::lower_bound(positions_.begin(), positions_.end(), to);
            first = unsigned(std::max<long>(0, long(begin - positions_.begin()) - 1));
            last = unsigned(std::min<long>(long(count_) - 1, long(end - positions_.begin()) - 1));
        }
    }
    // Indices are collected first because recycle() erases from used_, which would invalidate the
    // loop's iterator.
    std::vector<unsigned> outside;
    for (const auto& entry : used_)
        if (entry.first < first || entry.first > last)
            outside.push_back(entry.first);
    for (unsigned index : outside)
        recycle(index, true);
    for (unsigned i = first; i <= last && i < count_; ++i) {
        if (used_.count(i))
            continue;
        TableCell* cell = dataSource_->tableCellAtIndex(this, i);
        if (!cell) {
            logAt(LogLevel::Error, "table view: the data source gave no cell for row %u", i);
            // The row stays empty and is asked for again at the next update.
            continue;
        }
        Retained<TableCell> keepCell(cell);
        // A cell handed out twice leaves its old row.
        for (auto it = used_.begin(); it != used_.end(); ++it)
            if (it->second.get() == cell) {
                used_.erase(it);
                break;
            }
        // A shown cell must not remain in the free list, or dequeueCell() could hand it out for
        // another row.
        freeCells_.erase(std::remove_if(freeCells_.begin(), freeCells_.end(),
                                        [&](const Retained<TableCell>& c) { return c.get() == cell; }),
                         freeCells_.end());
        cell->setIndex(i);
        // Makes the position mean the cell's lower-left corner, as cellRect() gives it, whatever
        // anchor point the cell has.
        cell->setIgnoreAnchorForPosition(true);
        cell->setPosition(cellRect(i).origin);
        if (cell->parent() != container()) {
            if (cell->parent())
                cell->removeFromParent(false);
            container()->addChild(cell);
        }
        used_[i] = keepCell;
    }
    updating_ = false;
}

void TableView::clearTouchedCell() {
    if (!touchedCell_)
        return;
    // The field is emptied before the delegate is called, so a nested call finds nothing to clear
    // and the cell is reported once; the local reference keeps it alive meanwhile.
    Retained<TableCell> cell = touchedCell_;
    touchedCell_.reset();
    if (tableDelegate_)
        tableDelegate_->tableCellUnhighlighted(this, cell.get());
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch))
        return false;
    clearTouchedCell();
    const unsigned index = indexAtContainerPoint(container()->touchToLocal(touch));
    if (TableCell* cell = cellAtIndex(index)) {
        touchedCell_.reset(cell);
        if (tableDelegate_)
            tableDelegate_->tableCellHighlighted(this, cell);
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    // The base class goes first so that isTouchMoved() already takes this movement into account.
    ScrollView::onTouchMoved(touch);
    if (touchedCell_ && isTouchMoved())
        clearTouchedCell();
}

void TableView::onTouchEnded(Touch* touch) {
    if (!hasTouch(touch)) {
        ScrollView::onTouchEnded(touch);
        return;
    }
    Retained<TableView> keep(this);
    Retained<TableCell> cell = touchedCell_;
    // The tap is judged before the calls below change the touch state. Comparing with
    // cellAtIndex() rejects a cell that was recycled or replaced during the touch.
    const bool tapped = cell && !isTouchMoved() && cellAtIndex(cell->index()) == cell.get() &&
                        indexAtContainerPoint(container()->touchToLocal(touch)) == cell->index();
    if (tapped)
        touchPointInCell_ = cell->touchToLocal(touch);
    clearTouchedCell();
    ScrollView::onTouchEnded(touch);
    // Reported last, after the highlight and scroll state are settled, so the delegate may reload
    // the table here.
    if (tapped && tableDelegate_)
        tableDelegate_->tableCellTouched(this, cell.get());
}

void TableView::onTouchCancelled(Touch* touch) {
    clearTouchedCell();
    ScrollView::onTouchCancelled(touch);
}

} // namespace engine
