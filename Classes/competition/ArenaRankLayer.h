#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class SystemFontLabel;
class Touch;
} // namespace engine

// The ranking list of an arena, five roles a page, with the selected role's details on the right
// and the player's own rank below. In the arena a listed role can be challenged at a price; in the
// cross-server form the details are the cross-server role panel. The list comes whole from the
// opener; the page sends nothing to fetch it.
class ArenaRankLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // One ranked role: strings by key ("id", "name", "level"; the cross-server list adds the rest of
    // the role), best first.
    using Entry = std::map<std::string, std::string>;
    using Entries = std::vector<Entry>;

    static constexpr int kRowsPerPage = 5;
    static constexpr int kLastPage = 19;
    static constexpr int kPagingTag = 200000;
    static constexpr int kPreviousTag = 100;
    static constexpr int kNextTag = 101;
    static constexpr int kDetailsTag = 800;
    static constexpr int kOverlayTag = 300;
    static constexpr int kChallengeTag = 200;
    static constexpr int kTouchPriority = 48;
    static constexpr int kTablePriority = 47;
    static constexpr int kRowButtonPriority = 28;

    static ArenaRankLayer* create(const Entries& entries);
    static ArenaRankLayer* create(const Entries& entries, bool crossServer);
    using engine::Layer::init;
    bool init(const Entries& entries, bool crossServer);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void update(int page);
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);
    void rightPlate(long long roleId);
    void kuaFuRightPlate(const Entry& entry);
    // Called once the list's challenge is sent, before the list closes.
    void setChallengeSent(std::function<void()> action) { challengeSent_ = std::move(action); }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool crossServer() const { return crossServer_; }
    int page() const { return page_; }
    int selected() const { return selected_; }
    int pageCount() const { return static_cast<int>(pageEntries_.size()); }
    engine::TableView* table() const { return table_; }
    engine::SystemFontLabel* ownRankLabel() const { return ownRank_; }
    engine::MenuItem* previousButton() const;
    engine::MenuItem* nextButton() const;

private:
    void OnUIDeal();
    void showDetails(int row);
    std::string badgeFrame(int row) const;

    bool crossServer_ = false;
    Entries entries_;
    std::vector<int> pageEntries_;
    int page_ = 0;
    int selected_ = 0;
    bool challengeDone_ = false;
    engine::TableView* table_ = nullptr;
    engine::SystemFontLabel* ownRank_ = nullptr;
    std::function<void()> challengeSent_;
};
