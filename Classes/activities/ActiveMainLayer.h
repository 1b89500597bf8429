#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <map>
#include <vector>

namespace engine {
class MenuItem;
}
class ActiveMainObject;
class SliderTableViewNode;

// The activity list of one list kind (the tab pages of functions 4210, 4220, 4230 and 4240): the
// rows of "as_activeTask" of that kind, open rows first, each with its icon, description, status
// or remaining times and a go button. Kind 5 is the guild invitation of a player without a guild.
class ActiveMainLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    static constexpr int kFunctionId = 4210;
    static constexpr const char* kTable = "as_activeTask";
    static constexpr int kGuildKind = 5;
    static constexpr int kGuildButtonLevel = 30;
    static constexpr int kGuildButtonTag = 1;
    static constexpr int kListPriority = 28;
    static constexpr int kButtonPriority = 29;
    static constexpr int kHandPointerTag = 1000;
    // Ids of windows a go button opens start here.
    static constexpr int kFirstWindowId = 7000;

    static ActiveMainLayer* create(int kind);
    bool initWithData(int kind);
    ~ActiveMainLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void menuCallBack_goto(engine::MenuItem* sender);
    void menuCallBack_enterBangHui(engine::MenuItem* sender);
    void BlinkEndBtn();
    void TutorialFinish();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int listKind() const { return listKind_; }
    const std::vector<engine::Retained<ActiveMainObject>>& rows() const { return rows_; }
    SliderTableViewNode* list() const { return tableView_; }
    bool kindOneRunning() const { return kindOneRunning_; }
    bool kindTwoRunning() const { return kindTwoRunning_; }

private:
    int listKind_ = 0;
    SliderTableViewNode* tableView_ = nullptr;
    std::vector<engine::Retained<ActiveMainObject>> rows_;
    std::map<int, int> statusByActivity_;
    bool kindOneRunning_ = false;
    bool kindTwoRunning_ = false;
    bool tutorialShown_ = false;
    engine::Node* handPointer_ = nullptr;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
