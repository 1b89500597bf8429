/*
 * Puts a node with a thumb between a table and the screen's own data source and delegate. The
 * table asks this node for cells; the questions go on to the real source, and the answers also
 * give the content length. That length is refreshed when the table counts its cells, and decides
 * whether the thumb shows. Scroll events place the thumb from the table's offset before they reach
 * the other delegate, while zoom and touch events are just passed on.
 */
#include "ui/SliderTableViewNode.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/SliderThumb.h"

SliderTableViewNode* SliderTableViewNode::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                                 int touchPriority, int unused, engine::TableViewDelegate* delegate,
                                                 tSliderTableViewDirection direction) {
    // Checked before construction so that this cause of failure gets its own log line.
    if (!dataSource) {
        engine::log("SliderTableViewNode: no data source");
        return nullptr;
    }
    return engine::createAutoreleased<SliderTableViewNode>(dataSource, viewSize, touchPriority, unused, delegate,
                                                           direction);
}

// The table holds this node as both delegate and source, so both links are cut in case the table
// outlives it.
SliderTableViewNode::~SliderTableViewNode() {
    if (tableView_) {
        tableView_->setDelegate(nullptr);
        tableView_->setDataSource(nullptr);
    }
}

bool SliderTableViewNode::initWithPage(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                       int touchPriority, int, engine::TableViewDelegate* delegate,
                                       tSliderTableViewDirection direction) {
    if (!dataSource || !engine::Node::init())
        return false;
    otherDelegate_ = delegate;
    dataSource_ = dataSource;
    // The fields from here to the travel are set before the table exists, because its calls back
    // into this node read them.
    scrollable_ = false;
    direction_ = direction;
    const bool vertical = direction == kSliderTableViewDirectionVertical;
    viewLength_ = vertical ? viewSize.height : viewSize.width;
    thumb_ = engine::Sprite::createFromFile(SliderScrollViewNode::kThumbPicture);
    // An empty sprite stands in for a missing picture, since the other methods use the thumb
    // without a null check.
    if (!thumb_)
        thumb_ = engine::Sprite::create();
    addChild(thumb_, kThumbZ);
    thumbStart_ = SliderThumb::start(viewSize, thumb_->contentSize(), vertical);
    travel_ = SliderThumb::travel(viewLength_, thumb_->contentSize(), vertical);

    // This node, not the caller's source, is given to the table, so that each count passes through
    // here and updates the length.
    tableView_ = engine::TableView::create(this, viewSize);
    if (!tableView_)
        return false;
    tableView_->setTouchPriority(touchPriority);
    tableView_->setDirection(vertical ? engine::ScrollDirection::Vertical : engine::ScrollDirection::Horizontal);
    tableView_->setPosition(0.f, 0.f);
    tableView_->setDelegate(this);
    tableView_->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView_->setBounceable(false);
    tableView_->setClippingToBounds(true);
    addChild(tableView_, kViewZ);
    // Laid out from the top, the table shows the start of its cells: the thumb stands there (at the
    // top) while they are longer than the view, and is hidden while they fit, before the first scroll.
    placeThumb();
    return true;
}

void SliderTableViewNode::placeThumb() {
    if (!scrollable_) {
        thumb_->setVisible(false);
        return;
    }
    thumb_->setVisible(true);
    // The same formula as in the scroll handler, fed from the table itself because no scroll event
    // has to have happened yet.
    thumb_->setPosition(SliderThumb::position(thumbStart_, travel_, tableView_->contentOffset(), contentLength_,
                                              viewLength_, direction_ == kSliderTableViewDirectionVertical));
}

// Asking for a visible thumb has no effect while the cells fit. The next scroll event sets the
// visibility anew.
void SliderTableViewNode::setSliderVisiable(bool visible) {
    thumb_->setVisible(visible && scrollable_);
}

// Shifts the start point too, so positions computed on later scrolls keep the offset.
void SliderTableViewNode::setSliderOffset(const engine::Point& offset) {
    thumbStart_ = thumbStart_ + offset;
    thumb_->setPosition(thumb_->position() + offset);
}

// Remembers the cell's size along the scroll direction as a side effect; the content length is
// built from it.
engine::Size SliderTableViewNode::cellSizeForTable(engine::TableView* table) {
    const engine::Size size = dataSource_->cellSizeForTable(table);
    cellLength_ = direction_ == kSliderTableViewDirectionVertical ? size.height : size.width;
    return size;
}

engine::TableCell* SliderTableViewNode::tableCellAtIndex(engine::TableView* table, unsigned index) {
    return dataSource_->tableCellAtIndex(table, index);
}

unsigned SliderTableViewNode::numberOfCellsInTableView(engine::TableView* table) {
    const unsigned count = dataSource_->numberOfCellsInTableView(table);
    // The table may count its cells before it asks their size: the length is read here too.
    cellSizeForTable(table);
    // One size counts for all cells: 10 cells of 80 make 800, which scrolls in a view of 300.
    // Cells that exactly fill the view do not scroll.
    contentLength_ = float(count) * cellLength_;
    scrollable_ = contentLength_ > viewLength_;
    return count;
}

// The count may have changed since the last event, so visibility is decided again here. A null
// view leaves a scrollable table's thumb as it is.
void SliderTableViewNode::scrollViewDidScroll(engine::ScrollView* view) {
    if (!scrollable_) {
        thumb_->setVisible(false);
    } else if (view) {
        thumb_->setVisible(true);
        thumb_->setPosition(SliderThumb::position(thumbStart_, travel_, view->contentOffset(), contentLength_,
                                                  viewLength_, direction_ == kSliderTableViewDirectionVertical));
    }
    if (otherDelegate_)
        otherDelegate_->scrollViewDidScroll(view);
}

void SliderTableViewNode::scrollViewDidZoom(engine::ScrollView* view) {
    if (otherDelegate_)
        otherDelegate_->scrollViewDidZoom(view);
}

// The delegate receives the inner table, not this node.
void SliderTableViewNode::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (otherDelegate_)
        otherDelegate_->tableCellTouched(table, cell);
}
