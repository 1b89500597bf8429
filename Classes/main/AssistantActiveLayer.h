#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
class SliderTableViewNode;
namespace game::GAward {
class Msg_250_7_;
class Msg_250_8_;
} // namespace game::GAward

// The assistant page of daily activeness. The left list shows the daily activities the player's
// level has opened, how often each was done today against how often it counts, and the points it
// is worth, with a button that jumps to the activity. The right plate shows the four reward tiers
// with their rewards and state, the activeness bar and the claim button (250/8). The activeness
// itself comes with 250/7 and stays in the game state, so the page asks for it only once.
class AssistantActiveLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    // One opened row of the activity table, copied out of the design data.
    struct Activity {
        int sortId = 0;
        std::string name;
        int link = 0; // the interface link of the activity, also its icon number; 0 for no icon
        int timesPerDay = 0;
        int points = 0;
        int openLevel = 0;
    };

    static constexpr const char* kActivityTable = "助手_活跃度值表";
    static constexpr const char* kRewardTable = "助手_活跃度奖励表";
    static constexpr int kPlateTag = 10000;
    static constexpr int kClaimBlinkTag = 50000;
    static constexpr int kGoTag = 100;
    static constexpr int kClaimTag = 200;
    static constexpr int kTierCount = 4;
    static constexpr int kRewardsPerTier = 3;
    static constexpr int kButtonPriority = 28;
    static constexpr int kListPriority = 29;
    // The activity that only a guild member can reach.
    static constexpr int kGuildLink = 97;
    static constexpr int kFunctionId = 4110;

    static AssistantActiveLayer* create() { return screenkit::create<AssistantActiveLayer>(); }
    ~AssistantActiveLayer() override;
    bool init() override;

    void OnUIDeal();
    void Update();
    void rightPlate(int activeValue);
    void menuCallBack(engine::MenuItem* sender);
    void TutorialFinish();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Today's count of an activity: the count of the last counter with its sort id, 0 without one.
    static int todayCount(int sortId);
    // The goods id and amount of each reward of a reward cell: five tokens a record, split on "_"
    // and ","; the goods id is the second token of a record and the amount the fifth. A record
    // cut short gives nothing.
    static std::vector<std::pair<int, int>> rewardsOfCell(const std::string& cell);

    SliderTableViewNode* list() const { return list_; }
    const std::vector<Activity>& activities() const { return activities_; }
    int activenessMaximum() const { return maximum_; }
    engine::Node* plate() const { return childByTag(kPlateTag); }

private:
    void onActiveness(const game::GAward::Msg_250_7_& reply);
    void onClaim(const game::GAward::Msg_250_8_& reply);
    void addClaimBlink();

    SliderTableViewNode* list_ = nullptr;
    std::vector<Activity> activities_;
    int maximum_ = 0;
    Replies replies_;
};
