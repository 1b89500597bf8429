#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

#include <cstdint>
#include <vector>

namespace engine {
class MenuItem;
class TableCell;
} // namespace engine
namespace game::GMarket {
class Msg_170_1_;
class Msg_170_5_;
} // namespace game::GMarket

// The player's own listings (page 1730 of the market): one row per listing with its item, total,
// the time left (or "expired") and a take-down button (170/5, then the list again). The listings
// are the store's `marketBuyArray`, shared with the buy page: this page redraws only from the
// answers to its own 170/1.
class MarketMineLayer : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public NetObserver {
public:
    static constexpr int kFunctionId = 1730;
    static constexpr int kOwnTab = 9;
    static constexpr int kNoticeTag = 10000;
    static constexpr int kBackgroundTag = 100;
    static constexpr int kTakeDownTag = 500;
    static constexpr int kTablePriority = 28;
    static constexpr float kCellWidth = 1000.f;
    static constexpr float kCellHeight = 80.f;
    static constexpr float kTableHeight = 480.f;

    static MarketMineLayer* create(int unused = 0);
    bool init(int unused);
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void update();
    void menuCallBack(engine::MenuItem* sender, unsigned index);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* listingTable() const { return listingTable_; }
    int selectedRow() const { return selectedRow_; }
    const std::vector<std::int64_t>& remainingTimes() const { return remainingTimes_; }

private:
    void askList();
    void onListings(const game::GMarket::Msg_170_1_& reply);
    void onTakenDown(const game::GMarket::Msg_170_5_& reply);

    engine::TableView* listingTable_ = nullptr;
    std::vector<std::int64_t> remainingTimes_;
    int selectedRow_ = -1;
    int listsAsked_ = 0;
    bool takingDown_ = false;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
