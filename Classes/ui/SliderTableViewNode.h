#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableView.h"

namespace engine {
class Sprite;
}

enum tSliderTableViewDirection {
    kSliderTableViewDirectionHorizontal = 0,
    kSliderTableViewDirectionVertical = 1,
};

// A table view with a position thumb on its right edge. It stands between the table and the
// screen's data source and delegate: it passes the cells on, and shows the thumb only while the
// cells are longer than the view.
class SliderTableViewNode : public engine::Node, public engine::TableViewDelegate, public engine::TableViewDataSource {
public:
    static constexpr int kThumbZ = 10;
    static constexpr int kViewZ = 1;

    // The fourth argument is not used. Null without a data source.
    static SliderTableViewNode* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                       int touchPriority, int unused, engine::TableViewDelegate* delegate,
                                       tSliderTableViewDirection direction);
    ~SliderTableViewNode() override;
    using engine::Node::init;
    bool init(engine::TableViewDataSource* dataSource, const engine::Size& viewSize, int touchPriority, int unused,
              engine::TableViewDelegate* delegate, tSliderTableViewDirection direction) {
        return initWithPage(dataSource, viewSize, touchPriority, unused, delegate, direction);
    }
    bool initWithPage(engine::TableViewDataSource* dataSource, const engine::Size& viewSize, int touchPriority,
                      int unused, engine::TableViewDelegate* delegate, tSliderTableViewDirection direction);

    void setSliderVisiable(bool visible);
    void setSliderOffset(const engine::Point& offset);
    void setOtherDelegate(engine::TableViewDelegate* delegate) { otherDelegate_ = delegate; }

    engine::TableView* getTableView() const { return tableView_; }
    engine::Sprite* thumb() const { return thumb_; }
    bool isScrollable() const { return scrollable_; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

private:
    // Shows the thumb where the table's offset puts it, or hides it while the cells fit the view.
    void placeThumb();

    engine::TableView* tableView_ = nullptr;
    engine::Sprite* thumb_ = nullptr;
    tSliderTableViewDirection direction_ = kSliderTableViewDirectionVertical;
    engine::Point thumbStart_;
    float contentLength_ = 0.f;
    float travel_ = 0.f;
    float viewLength_ = 0.f;
    engine::TableViewDelegate* otherDelegate_ = nullptr;
    engine::TableViewDataSource* dataSource_ = nullptr;
    bool scrollable_ = false;
    float cellLength_ = 0.f;
};
