#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <memory>
#include <vector>

class ResponseData;
class TeamObject;
namespace engine {
class MenuItem;
class SystemFontLabel;
class Touch;
} // namespace engine
namespace game::GTeam {
class Msg_100_3_;
class Msg_100_13_;
class Msg_100_16_;
} // namespace game::GTeam
namespace game::MTower {
class Msg_240_0_;
} // namespace game::MTower

// The team window of a team activity (kinds 1 the Tongtian peak, 2 the Wan'an temple, 5 the guild
// war): on the left a paged list of open teams to join, on the right the player's team of up to
// three members with leave, kick and invite buttons and, for the leader, the button that takes the
// team into the activity once its entry time has come. The held team is the store's record, read at
// each use: the global handlers replace it on every team message.
class TeamLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTouchPriority = 50;
    static constexpr int kListPriority = 47;
    static constexpr int kPanelPriority = 28;
    static constexpr int kTablePriority = 28;
    static constexpr int kMembers = 3;
    static constexpr int kMinRows = 5;
    static constexpr int kMaxRows = 100;
    static constexpr int kTowerFrameKind = 7;
    // Button tags (z orders too).
    static constexpr int kRequestTeamTag = 100;
    static constexpr int kCreateTeamTag = 101;
    static constexpr int kInviteTag = 103;
    static constexpr int kLeaveTag = 106;
    static constexpr int kEnterTag = 107;
    static constexpr int kQuitDialogTag = 108;
    static constexpr int kNextPageTag = 109;
    static constexpr int kPreviousPageTag = 110;
    static constexpr int kFirstKickTag = 111;
    static constexpr int kFirstJoinTag = 200;
    // Tags of the parts the handlers look up again.
    static constexpr int kPageLabelTag = 300;
    static constexpr int kEmptyLabelTag = 301;
    static constexpr int kNoTeamLabelTag = 302;
    static constexpr int kTeamNodeTag = 303;
    static constexpr int kPageBoxTag = 304;

    static TeamLayer* creatWithType(int kind);
    ~TeamLayer() override;
    using engine::Layer::init;
    bool init(int kind) { return initWithType(kind); }
    bool initWithType(int kind);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void menuCallback(engine::MenuItem* sender);
    void updateMyteamView();
    void tick();
    // The frame's close button: asks first while a team is held.
    void quitSceneCallback();
    void closeLayer();

    // Table.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}

    int kind() const { return kind_; }
    int currentPage() const { return currentPage_; }
    bool leads() const { return leader_; }
    std::size_t teamCount() const { return teams_.size(); }
    engine::TableView* table() const { return table_.get(); }
    engine::Node* listPanel() const { return listPanel_; }
    engine::Node* teamPanel() const { return teamPanel_; }
    engine::MenuItem* button(int tag) const;

private:
    void requestPage(int page);
    void leaveDone();
    void setEnterShown(bool shown);
    void onTeam(const ResponseData& response);
    void onPage(const game::GTeam::Msg_100_3_& reply);
    void onLeft(const ResponseData& response);
    void onRefresh(const ResponseData& response);
    void onDissolved(const game::GTeam::Msg_100_13_& push);
    void onLeaderNotice(const game::GTeam::Msg_100_16_& push);
    void onTowerEntry(const game::MTower::Msg_240_0_& reply);
    void onGangWarEntry(const ResponseData& response);
    void quitAnswered(engine::Node* sender);
    void replaceTeams(const game::GTeam::Msg_100_3_& reply);

    Replies replies_;
    int kind_ = 1;
    int currentPage_ = 1;
    int requestedPage_ = 1;
    std::vector<std::unique_ptr<TeamObject>> teams_;
    bool leader_ = false;
    bool counting_ = false;
    engine::Node* listPanel_ = nullptr;
    engine::Node* teamPanel_ = nullptr;
    engine::Retained<engine::TableView> table_;
};
