#pragma once

#include "data/Hook.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LayerBazhuObject;
class MainRole;
class NPCRole;
class ResponseData;
class TeamDataObject;
class TowerRewardObject;
class XDataArray;
namespace engine {
class MenuItem;
class SystemFontLabel;
class Touch;
} // namespace engine
namespace game::GTeam {
class Msg_100_14_;
class Msg_100_16_;
class Msg_100_19_;
class Msg_100_20_;
} // namespace game::GTeam
namespace game::MTower {
class Msg_240_1_;
class Msg_240_2_;
class Msg_240_3_;
class Msg_240_6_;
class Msg_240_7_;
} // namespace game::MTower

// The floor scene of the two team towers: the section's background, the members' figures, the
// guardian of the floor with its fight icon, the floor counter and, on the first tower, the overlord
// panel of every twelfth floor. The leader (first member of the held team) challenges the guardian,
// sweeps the floors cleared before and seizes overlord seats; the other members follow what the
// server sends. It also carries the dead state with its relive offer, the team's events (members
// leaving, a new leader, applications answered within a time limit) and the way out of the tower.
//
// The scene copies what it needs of each member and reads the held team from the game state at each
// use: team messages replace that record.
class TTFFightLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 7210;
    static constexpr int kFrameKind = 7;
    static constexpr int kTouchPriority = 49;
    static constexpr int kMenuPriority = 48;
    static constexpr float kWalkSpeed = 250.f;
    static constexpr int kMaxMembers = 3;
    static constexpr int kLastSection = 4;
    static constexpr float kChallengeWait = 3.f;
    static constexpr int kDeadCountdown = 60;

    // Node tags.
    static constexpr int kFloorLabelTag = 100;
    static constexpr int kOverlordPanelTag = 101;
    static constexpr int kFirstHeadTag = 102;
    static constexpr int kBackgroundTag = 106;
    static constexpr int kDoorTag = 107;
    static constexpr int kOverlayTag = 108;
    static constexpr int kContainerTag = 109;
    static constexpr int kSweepTag = 200;
    static constexpr int kFightIconTag = 201;
    static constexpr int kBoardTag = 202;
    static constexpr int kSeizeTag = 203;
    static constexpr int kSeizeDialogTag = 204;
    static constexpr int kDeadDialogTag = 206;
    static constexpr int kFormationTag = 207;
    static constexpr int kApplicationDialogTag = 208;

    // Screens of other folders the scene opens.
    static constexpr int kFormationWindow = 1190;
    static constexpr int kFormationFrameKind = 33;
    static constexpr const char* kIdlePillPart = "ActiveHangLayer";
    static constexpr int kBoardKind = 2;
    static constexpr int kBoardTagAndZ = 9;
    static constexpr int kReliveTipKind = 21;

    // The overlord board of the seat list (taken over by the board) and board kind; filled by the
    // board's owner at start-up.
    static Hook<engine::Node*(XDataArray* seats, int kind)> createBoard;

    // Null when the team is missing or of a kind without a tower (logged).
    static TTFFightLayer* createWithTeam(TeamDataObject* team);
    // The scene of the held team set to `floor`, its floor and figures placed (the return with team data).
    static TTFFightLayer* createAtFloor(int floor);
    ~TTFFightLayer() override;

    bool initWithTeam(TeamDataObject* team);
    using engine::Layer::init;
    bool init(TeamDataObject* team) { return initWithTeam(team); }
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Dispatches on the sender's tag (dialogs pass themselves).
    void menuCallback(engine::Node* sender);

    // The held team's current floor in its tower (1 without a team or for another kind).
    static int getCurrLevel();
    void UpdateLevel();
    void setRolePos();
    void setMenuState(bool on);
    void moveToNextLevel();
    void passLevel();
    void addNPC(int floor);
    void startFight();
    void resetMenu();
    void updateBazhu();

    // Sweep.
    void qingjiao();
    void qingjiaoTick();

    // Death, team events and leaving.
    void showDeadDialog();
    void tick();
    void relive();
    void showShenqingDialog(const std::string& name);
    void closeShenqingDialog();
    void quitSceneDialog();
    void quitScene();
    // The dialog answer that leaves the tower.
    void quitSceneNode(engine::Node* sender);

    // What the scene shows and holds.
    int currentFloor() const { return currentFloor_; }
    int sectionIndex() const { return sectionIndex_; }
    int towerKind() const { return towerKind_; }
    int topFloor() const { return tower_->topFloor; }
    int floorsPerSection() const { return tower_->floorsPerSection; }
    bool menusEnabled() const { return menusEnabled_; }
    bool sweepMode() const { return sweepMode_; }
    bool sweepRunning() const { return sweepRunning_; }
    bool isDead() const { return dead_; }
    bool challengePending() const { return challengePending_; }
    bool hasPendingFight() const { return bool(pendingFight_); }
    int countdown() const { return countdown_; }
    int ownSeatFloor() const { return ownSeatFloor_; }
    const LayerBazhuObject* floorSeat() const { return floorSeat_.get(); }
    MainRole* figure(int slot) const;
    std::int64_t memberRoleId(int slot) const;
    NPCRole* guardian() const;
    engine::Node* openDialog() const { return openDialog_.get(); }
    engine::MenuItem* sweepButton() const;
    engine::MenuItem* boardButton() const;
    engine::MenuItem* seizeButton() const;
    // The section's points of the tower.
    engine::Point standPoint(int section) const { return tower_->stand[section]; }
    engine::Point guardianPoint(int section) const { return tower_->guardian[section]; }
    engine::Point entryPoint(int section) const { return tower_->entry[section]; }
    engine::Point fightOffset() const { return tower_->fightOffset; }
    // Member i's place relative to the stand point (15 when standing, 10 after walking in).
    static engine::Point memberOffset(int slot, float step = 15.f);

    // The values of one tower kind.
    struct Tower {
        int kind;
        const char* prefix;
        int floorsPerSection;
        int topFloor;
        int firstGuardianId;
        int facing;
        int helpId;
        bool overlordPanel;
        std::array<engine::Point, 5> entry;
        std::array<engine::Point, 5> door;
        std::array<engine::Point, 5> stand;
        std::array<engine::Point, 5> guardian;
        engine::Point fightOffset;
    };
    // The tower of a team kind (1, 4 the first tower; 2, 6 the second); null for any other kind.
    static const Tower* towerOfKind(int kind);

private:
    // What the scene keeps of one member.
    struct Member {
        std::int64_t rid = 0;
        int job = 1;
        int sex = 1;
        int fashionId = 0;
        int wingLevel = 0;
        int soulLevel = 0;
    };

    static bool playerLeads();
    std::string sectionSheet(int section) const;
    std::string sectionFrame(int section) const;
    engine::Point doorPosition(int section) const;
    void showSection(int section);
    void setLeaderControls(bool leader);
    void challenge();
    void seize();
    void sendSeize();
    void openBoard();
    void openFormation();
    void setSeat(std::unique_ptr<LayerBazhuObject> seat);
    void closeOpenDialog();
    void startCountdown(int seconds, engine::Node* dialog, const engine::Point& at, bool withScale);
    void stopCountdown();
    void answerApplication(int status);
    void toggleSweep();
    void sendSweep();
    void fightTip(bool shown);
    void onFightEnd(int battleType);
    void placeAtStand();

    void onFightReport(const ResponseData& response);
    void onChallenge(const game::MTower::Msg_240_1_& reply);
    void onSeize(const game::MTower::Msg_240_2_& reply);
    void onRelive(const game::MTower::Msg_240_3_& reply);
    void onSweep(const ResponseData& response);
    void onSeat(const game::MTower::Msg_240_6_& reply);
    void onBoard(const game::MTower::Msg_240_7_& reply);
    void onTeamLeft(const ResponseData& response);
    void onTeamChanged(const game::GTeam::Msg_100_14_& push);
    void onLeaderNotice(const game::GTeam::Msg_100_16_& push);
    void onApplication(const game::GTeam::Msg_100_19_& push);
    void onApplicationAnswer(const game::GTeam::Msg_100_20_& push);

    Replies replies_;
    const Tower* tower_ = nullptr;
    int towerKind_ = 0;
    int currentFloor_ = 1;
    int sectionIndex_ = 0;
    std::array<engine::WeakNodeRef, kMaxMembers> figures_;
    std::array<std::int64_t, kMaxMembers> memberIds_{};
    std::vector<Member> members_;
    engine::WeakNodeRef guardian_;
    std::vector<std::unique_ptr<TowerRewardObject>> rewards_;
    engine::WeakNodeRef openDialog_;
    engine::WeakNodeRef countdownLabel_;
    engine::WeakNodeRef board_;
    int countdown_ = 0;
    int reliveCount_ = 0;
    bool sweepRunning_ = false;
    bool sweepMode_ = false;
    bool dead_ = false;
    bool menusEnabled_ = true;
    std::unique_ptr<LayerBazhuObject> floorSeat_;
    int askedSeatFloor_ = 0;
    int ownSeatFloor_ = 0;
    bool challengePending_ = false;
    bool seatFightPending_ = false;
    engine::Retained<ResponseData> pendingFight_;
    int fightKind_ = 0;
    int seatWon_ = 0;
    float screenScale_ = 1.f;
    std::int64_t applicationTime_ = 0;
    std::string shownSheet_;
};
