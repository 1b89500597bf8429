#pragma once

#include "character/FormationRules.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include <vector>

namespace engine {
class MenuItem;
class Sprite;
class Touch;
} // namespace engine
namespace game::GTeam {
class Msg_100_8_;
class Msg_100_14_;
} // namespace game::GTeam

// The formation page: the nine cells on which the player's figure and pet stand, or in a team every
// member's figure and pet. A figure dragged onto another cell swaps with what stands there; outside
// a team the new cells go out as (20, 20), in a team the leader sends the whole arrangement as
// (100, 9). In a team the leader has a member list with a kick per member (100, 8) and the other
// members an apply button with a countdown (100, 18). Window 1190 and tab 75.
class PersonZhenXingLayer2 : public engine::Layer {
public:
    static constexpr int kFunctionId = 1190;
    static constexpr int kTabId = 75;
    static constexpr int kMembersButton = 101;
    static constexpr int kApplyButton = 102;
    static constexpr int kKickButton = 103; // + member index
    static constexpr int kMemberListTag = 100;
    static constexpr int kTouchPriority = 30;
    static constexpr const char* kAtlas = "zhenxing";
    static constexpr const char* kTeamAtlas = "team";

    static PersonZhenXingLayer2* create() { return screenkit::create<PersonZhenXingLayer2>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void updateZhenXing();
    void updateZhenXingSelf();
    void updateZhenXingTeam();
    void updateTeamviewMenu();
    void teamOpera();
    void menuCallback(engine::MenuItem* sender);
    void tick();
    void cancleChange();
    void TutorialFinish();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    engine::Sprite* cell(int index) const;
    // The figure standing on the cell of the code, or null. Figures are found by the code the server
    // gave them, never by a tag: a code is any number and would collide with the tags of the cells,
    // the buttons and the member list.
    engine::Node* figureOn(int code) const;
    // The member list popup while it is open, or null.
    engine::Node* memberList() const { return memberList_.isChildOf(this) ? memberList_.get() : nullptr; }
    const formation::SoloCodes& workingCodes() const { return solo_; }
    int draggedIndex() const { return draggedIndex_; }

private:
    void onSoloFormation(const ResponseData& reply);
    void onKicked(const game::GTeam::Msg_100_8_& reply);
    void onTeam(const game::GTeam::Msg_100_14_& reply, const ResponseData& response);
    void ignore(const ResponseData&) {}

    void clearFigures();
    void placeFigure(engine::Node* figure, int code);
    void showCell(int index, bool occupied);
    int cellAt(const engine::Point& point) const;
    bool inTeam() const;
    bool isLeader() const;
    void dropTeam(int source, int target);
    void dropSolo(int source, int target);
    void setApplyCaption(long long seconds);
    long long applySecondsLeft() const;

    Replies replies_;
    std::vector<engine::Sprite*> cells_;
    struct Figure {
        int code;
        engine::Retained<engine::Node> node;
    };
    std::vector<Figure> figures_;
    engine::WeakNodeRef memberList_;
    std::vector<engine::Node*> locks_;
    engine::MenuItem* membersButton_ = nullptr;
    engine::MenuItem* applyButton_ = nullptr;
    int draggedIndex_ = -1;
    int draggedCode_ = 0;
    formation::SoloCodes solo_;
};
