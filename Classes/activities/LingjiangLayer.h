#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
namespace game::GRole {
class Msg_20_21_;
class Msg_20_24_;
} // namespace game::GRole
class ActivityRewardObject;
class SliderTableViewNode;

// The texts of what a claimable reward gives, one quick tip per goods or attribute record.
std::vector<std::string> awardTipLines(const ActivityRewardObject* entry);
// Shows them as quick tips.
void showAwardTip(ActivityRewardObject* entry);

// The reward claim list (the tip row's button 100): the rewards the server granted that wait in
// the claimable-reward list, claimed one by one (20, 21) or all at once (20, 24).
class LingjiangLayer : public engine::Layer, public NetObserver, public engine::TableViewDataSource {
public:
    static constexpr const char* kPartName = "LingjiangLayer";
    static constexpr int kClaimAllTag = 100;
    static constexpr int kClaimTagBase = 200;
    static constexpr int kMinCells = 4;
    static constexpr int kMaxCells = 20;
    static constexpr int kTouchPriority = 50;

    static LingjiangLayer* create() { return screenkit::create<LingjiangLayer>(); }
    ~LingjiangLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*) override { return true; }
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void menuCallback(engine::MenuItem* sender);
    // Claims every listed reward (20, 24); nothing is sent for an empty list.
    void yijianTick();
    void cellItem(engine::TableCell* cell, unsigned index);

    // The goods and attributes line of a reward text, as mark-up.
    static std::string goodsLine(const std::string& reward);
    // The description template with each "{XXX}" replaced in turn by a parameter (shown literally).
    static std::string describe(const std::string& pattern, const std::vector<std::string>& parameters);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* claimList() const { return claimList_; }

private:
    void onClaimed(const game::GRole::Msg_20_21_& reply);
    void onClaimedAll(const game::GRole::Msg_20_24_& reply);
    void afterClaims();

    std::vector<ActivityRewardObject*> claimedBatch_;
    std::string claimTip_;
    bool hasClaimTip_ = false;
    SliderTableViewNode* claimList_ = nullptr;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
