#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

#include <string>

namespace engine {
class MenuItem;
}
namespace game::GMarket {
class Msg_170_1_;
class Msg_170_3_;
} // namespace game::GMarket
class InputEditText;

// The market's buy page of a category (left tabs 34 to 38 of page 1710): five listings of the page
// asked with 170/1 (name, unit price, total, buy button), paging, and the search by name, whose
// later pages keep the name; buying confirms (dialog kind 9) and sends 170/3, then asks the page
// again. The listings are the store's `marketBuyArray`, shared with the own-listings page: this
// page redraws only from the answers to its own requests.
class MarketBuyLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFirstTab = 34;
    static constexpr int kRows = 5;
    static constexpr int kPreviousTag = 100;
    static constexpr int kNextTag = 101;
    static constexpr int kSearchTag = 102;
    static constexpr int kNoticeTag = 10000;
    static constexpr int kPageBarTag = 200000;
    static constexpr int kNameTag = 1000;
    static constexpr int kCellTag = 1100;
    static constexpr int kUnitIconTag = 1200;
    static constexpr int kTotalIconTag = 1300;
    static constexpr int kUnitPriceTag = 1400;
    static constexpr int kTotalTag = 1500;
    static constexpr int kRowButtonTag = 1600;
    static constexpr int kBuyTag = 1700;
    static constexpr int kLineTag = 1900;
    static constexpr int kDialogKind = 9;

    static MarketBuyLayer* create(int category);
    bool init(int category);
    void OnUIDeal();
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void update();
    void menuCallBack(engine::MenuItem* sender);
    void touchMenuCallBack(engine::MenuItem* sender);
    void buyMenuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);

    int category() const { return category_; }
    int page() const { return page_; }
    int totalPage() const { return totalPage_; }
    bool searching() const { return searching_; }
    const std::string& searchName() const { return searchName_; }
    InputEditText* searchField() const { return searchField_; }
    engine::Node* row(int r) const;

private:
    void askPage(int page, bool withName, bool withCategory);
    void pageBar();
    void onListings(const game::GMarket::Msg_170_1_& reply);
    void onBought(const game::GMarket::Msg_170_3_& reply);

    InputEditText* searchField_ = nullptr;
    std::string searchName_;
    int category_ = 1;
    int page_ = 0;
    bool searching_ = false;
    int totalPage_ = 0;
    // Requests of this page on their way: its 170/1 pages, and one purchase at a time.
    int listsAsked_ = 0;
    // One purchase until its answer, whatever the loading box does.
    SpendGuard buyGuard_{170, 3, "MarketBuyLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
