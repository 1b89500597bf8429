#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

#include <cstdint>
#include <vector>

class SliderTableViewNode;
namespace engine {
class MenuItem;
}

// The carts the player may rob, five to a page, of one quality (0: all) of the store's cart list;
// each row's rob button sends (260, 4), or (720, 3) in the cross-server mode. The page keeps the
// carts' role ids, not the carts, and looks them up at each draw and tap.
class DartListLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kPageSize = 5;
    static constexpr int kPagerTag = 200000;
    static constexpr int kPreviousTag = 120;
    static constexpr int kNextTag = 121;
    static constexpr int kCounterTag = 200001;
    static constexpr int kEmptyTag = 200002;

    static DartListLayer* create(int filter, bool crossServer);
    ~DartListLayer() override;
    using engine::Layer::init;
    virtual bool init(int filter, bool crossServer);
    void onEnter() override;
    void onExit() override;

    void OnUIDeal();
    void update();
    void menuCallBack(engine::MenuItem* sender);
    void UpDownCallBack(engine::MenuItem* sender);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}

    int page() const { return page_; }
    int pages() const { return pages_; }
    const std::vector<std::int64_t>& pageCarts() const { return pageCarts_; }
    SliderTableViewNode* table() const { return table_; }

private:
    void onChanged(const ResponseData& response);
    // Holds the escort's sheet while the list is on the screen.
    void holdSheet();

    Replies replies_;
    std::vector<std::int64_t> pageCarts_;
    int qualityFilter_ = 0;
    int page_ = 0;
    int pages_ = 0;
    bool crossServer_ = false;
    bool ownsSheet_ = false;
    SliderTableViewNode* table_ = nullptr;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
