#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <memory>

namespace engine {
class MenuItem;
class TableCell;
} // namespace engine
class GangMemberObject;
class XDataArray;

// The right half of the guild award page: the members ranked by this week's contribution, five to
// a page with a paging bar, and the player's own contribution of the week. The list owns the
// members it is given.
class GangAwardListLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kRowsPerPage = 5;
    static constexpr int kPagingTag = 100000;
    static constexpr int kPreviousTag = 120;
    static constexpr int kNextTag = 121;
    static constexpr int kPagingPriority = 29;
    static constexpr int kTablePriority = 28;
    static constexpr int kBadgeTag = 10;

    static GangAwardListLayer* create(int myContribute, XDataArray* members);
    ~GangAwardListLayer() override;
    using engine::Layer::init;
    bool init(int myContribute, XDataArray* members);
    void onEnter() override;
    void onExit() override;

    // Shows the page (from 0): its paging bar and its rows.
    void update(int page);
    void menuCallBack(engine::MenuItem* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    int pageRows() const { return pageRows_; }
    engine::TableView* table() const { return table_; }

private:
    GangMemberObject* member(int index) const;

    struct ArrayDeleter {
        void operator()(XDataArray* members) const;
    };
    std::unique_ptr<XDataArray, ArrayDeleter> members_;
    engine::TableView* table_ = nullptr;
    int myContribute_ = 0;
    int page_ = 0;
    int pageCount_ = 0;
    int pageRows_ = 0;
};
