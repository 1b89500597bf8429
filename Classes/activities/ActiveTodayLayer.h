#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
class SliderTableViewNode;

// The daily activeness page of left tabs 46 and 47: the entries of "助手_活跃度值表" with fixed
// sample counters and a take-part button each, and the reward plate of "助手_活跃度奖励表" for a
// level bracket. The today page (tab 46) and the timed page (tab 47) are the same page; only the
// today page's first button does something (it opens the escort screen).
class ActivenessPage : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kEntryTable = "助手_活跃度值表";
    static constexpr const char* kRewardTable = "助手_活跃度奖励表";
    static constexpr int kSlotTagBase = 400;
    static constexpr int kClaimTag = 200;
    static constexpr int kJoinTagBase = 100;
    static constexpr int kPlateLevel = 40;
    static constexpr int kEscortWindow = 7100;

    bool init() override;
    void rightPlate(int level);
    void Update() {}
    engine::MenuItem* ImageMenu(const char* normal, const char* selected, float x, float y, int tag,
                                engine::Node* parent);
    void menuCallBack(engine::MenuItem* sender);

    // The bracket of a level: 1 to 29 give 0, 30 to 59 give 1, 61 to 89 give 2, anything else 0.
    static int bracketOf(int level);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::vector<std::string>& pointValues() const { return pointValues_; }
    const std::vector<std::string>& counterValues() const { return counterValues_; }
    SliderTableViewNode* list() const { return tableView_; }

protected:
    virtual bool isTodayPage() const = 0;

private:
    SliderTableViewNode* tableView_ = nullptr;
    std::vector<std::string> pointValues_;
    std::vector<std::string> counterValues_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};

class ActiveTodayLayer : public ActivenessPage {
public:
    static constexpr int kFunctionId = 46;
    static ActiveTodayLayer* create() { return screenkit::create<ActiveTodayLayer>(); }

protected:
    bool isTodayPage() const override { return true; }
};

class ActiveTimeLayer : public ActivenessPage {
public:
    static constexpr int kFunctionId = 47;
    static ActiveTimeLayer* create() { return screenkit::create<ActiveTimeLayer>(); }

protected:
    bool isTodayPage() const override { return false; }
};
