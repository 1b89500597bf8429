#pragma once

#include "ui/BagGridPanel.h"
#include "ui/RightDragBaseLayer.h"

#include <vector>

namespace engine {
class MenuItem;
class ToggleMenuItem;
} // namespace engine
class BagObject;

// The bag grid panel on the right half of the bag screen (mode 0) and of the market's sell screen
// (other modes): the player's bag in pages of 4 x 4 cells under five filter tabs, open and locked
// cells, and the tidy and bulk-sell buttons. It shows the store's bag list; the cells it displays
// are kept as grid indices, so a record is always looked up afresh. Other folders reach it as the
// registry's part BagGridPanel::kPartName.
class PackRightLayer : public RightDragBaseLayer, public BagGridPanel {
public:
    static constexpr int kFilters = 5;
    static constexpr int kTidyTag = 401;
    static constexpr int kSellTag = 402;
    static constexpr int kCellTagBase = 200;
    static constexpr int kSelectedTag = 599;
    static constexpr int kHandZ = 1000;
    static constexpr int kStarterWeaponBase = 90003;
    static constexpr int kButtonPriority = 20;
    // Open cells of a bag whose open count is still 0.
    static constexpr int kDefaultOpen = 48;
    // The most pages the grid builds, whatever size the server names.
    static constexpr int kMaxPages = 20;

    static PackRightLayer* create(int mode);
    using RightDragBaseLayer::init;
    bool init(int mode);

    void onEnter() override;
    void onExit() override;

    // Rebuilds the grid from the bag list; keepPage non-zero keeps the page shown.
    void loadScrollLayerData(int keepPage) override;
    void setSelectedSpPosition(int n);
    void showTutorialNode(bool shown);
    void function_RightTag(engine::MenuItem* sender);
    void menuCallBack(engine::MenuItem* sender);
    // Shows the tab (0 to 4) as a tap on it does.
    void selectFilter(int filter);

    // Whether a record is shown under a filter.
    static bool passes(int filter, const BagObject& record);

    int mode() const { return mode_; }
    int filter() const { return filter_; }
    int displayedCount() const { return int(displayed_.size()); }
    // The bag record shown in cell n, looked up now; null for an empty position.
    BagObject* displayedRecord(int n) const override;
    int openCells() const { return open_; }
    engine::MenuItem* tidyButton() const { return tidy_; }
    engine::MenuItem* sellButton() const { return sell_; }
    engine::ToggleMenuItem* tab(int filter) const;
    engine::Node* handNode() const { return hand_; }

private:
    void updateButtons();

    int mode_ = 0;
    int filter_ = 0;
    int open_ = 0;
    std::vector<int> displayed_;
    std::vector<engine::Retained<engine::ToggleMenuItem>> tabs_;
    engine::MenuItem* tidy_ = nullptr;
    engine::MenuItem* sell_ = nullptr;
    engine::Node* hand_ = nullptr;
};
