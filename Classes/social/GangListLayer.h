#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/PagingBar.h"

#include "family.pb.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class MenuItem;
class TableCell;
} // namespace engine
class GangObject;
class SliderTableViewNode;
class XNumberField;

// The guild list of a player without a guild: all guilds five to a page, one guild found by its
// ranking place, applying to a guild or withdrawing the application, and the founding dialog.
// Joining replaces the list with the guild window.
class GangListLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    // The main interface's function whose guide step the list finishes.
    static constexpr int kFunctionId = 1500;
    // The window-link id that opens the list.
    static constexpr int kLinkWindowId = 15008;
    static constexpr int kPageSize = 5;
    static constexpr int kMaxRank = 9999;

    // Button tags.
    static constexpr int kCreateTag = 0;
    static constexpr int kRowButtonTag = 100;
    static constexpr int kPreviousTag = pagingbar::kPreviousTag;
    static constexpr int kNextTag = pagingbar::kNextTag;
    static constexpr int kSearchTag = 201;
    static constexpr int kFindTag = 202;
    static constexpr int kBackTag = 203;
    // Node tags.
    static constexpr int kPagingBarTag = pagingbar::kTag;
    static constexpr int kCounterTag = pagingbar::kCounterTag;
    static constexpr int kHeaderBarTag = 200010;
    static constexpr int kSearchBarTag = 200011;
    static constexpr int kResultBarTag = 200012;
    static constexpr int kCreateLightTag = 200020;
    static constexpr int kCreateDialogTag = 200030;
    static constexpr int kRowLightTag = 101;
    static constexpr int kLightZ = 1000;
    static constexpr int kButtonPriority = 29;
    static constexpr int kTablePriority = 30;

    // The bars over the table.
    static constexpr int kHeaderMode = 1;
    static constexpr int kResultMode = 2;
    static constexpr int kSearchMode = 3;

    static GangListLayer* create();
    ~GangListLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Shows one of the three bars: the column header, the result bar or the search bar (only the
    // search bar's rank field takes touches).
    void Show(int mode);
    // Rebuilds the paging bar; a search result disables paging and reads "1/1".
    void UpdateInterFace(bool searchResult);
    // The guide's action on the list: the blinking lights on the create button and every row's button.
    void TutorialFinish();
    void menuCallBack(engine::MenuItem* sender);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int currentPage() const { return currentPage_; }
    int totalPages() const { return totalPages_; }
    int shownMode() const { return mode_; }
    bool guideLightShown() const { return guideLight_; }
    std::size_t rowCount() const { return rows_.size(); }
    SliderTableViewNode* table() const { return table_; }
    XNumberField* rankField() const { return rankField_; }

private:
    void requestPage(int loadingKind);
    void takeRows(const google::protobuf::RepeatedPtrField<game::MFamilyObj>& list);
    void reloadTable();
    void rowButton(engine::TableCell* cell, const GangObject& guild, int index);
    void rowButtonTapped(int index);
    void hideGuideLight();

    void onPage(const game::GFamily::Msg_120_37_& reply);
    void onSearch(const game::GFamily::Msg_120_40_& reply);
    void onJoined(const game::GFamily::Msg_120_3_& reply);
    void onWithdrawn(const ResponseData& reply);

    Replies replies_;
    std::vector<std::unique_ptr<GangObject>> rows_;
    int currentPage_ = 1;
    int totalPages_ = 1;
    int mode_ = kHeaderMode;
    SliderTableViewNode* table_ = nullptr;
    XNumberField* rankField_ = nullptr;
    engine::Node* headerBar_ = nullptr;
    engine::Node* searchBar_ = nullptr;
    engine::Node* resultBar_ = nullptr;
    engine::Point createButtonAt_;
    bool guideLight_ = false;
};
