#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"

class RoleSkillObject;
class XDataDictionary;
namespace engine {
class MenuItem;
class Sprite;
class Touch;
} // namespace engine
namespace game::GSkill {
class Msg_30_2_;
class Msg_30_3_;
class Msg_30_4_;
class Msg_30_5_;
} // namespace game::GSkill

// The native role-skills page: up to ten skills in a grid with their levels and upgrade signs, the
// detail view of the selected skill with the cost of learning (30/3) or upgrading (30/4) it, and
// the six-slot skill bar whose order a drag from one slot to another changes (30/5). The character
// window shows the scripts' skills page instead; nothing opens this one.
class PersonSkillLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 1130;
    static constexpr int kCells = 10;
    static constexpr int kBarSlots = 6;
    static constexpr int kCellButtonTag = 350;  // + cell
    static constexpr int kIconTag = 380;        // + cell
    static constexpr int kAddLevelTag = 500;    // + cell
    static constexpr int kUpgradeSignTag = 600; // + cell
    static constexpr int kBarIconTag = 660;     // + slot
    static constexpr int kLearnTag = 1201;
    static constexpr int kCostBoxTag = 1202;
    static constexpr int kNextTag = 1203;
    static constexpr int kBackTag = 1204;
    static constexpr int kTouchPriority = 30;
    static constexpr const char* kSkillTable = "Skill技能表";

    static PersonSkillLayer* create() { return screenkit::create<PersonSkillLayer>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void showSkillInfoView(int skillIndex, int preview);
    void updateData();
    static bool ableToUpgrade(const RoleSkillObject& skill);
    void menuCallback(engine::MenuItem* sender);
    void cancelChange();
    void TutorialFinish();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    engine::Node* detail() const { return detail_; }
    static engine::Point barSlotPosition(int slot);

private:
    void onSkills(const game::GSkill::Msg_30_2_& reply);
    void onLearned(const game::GSkill::Msg_30_3_&) {}
    void onUpgraded(const game::GSkill::Msg_30_4_&) {}
    void onOrdered(const game::GSkill::Msg_30_5_& reply);
    engine::Node* barIcon(int slot) const { return childByTag(kBarIconTag + slot); }
    int barSlotAt(const engine::Point& point, bool icons) const;
    SpendGuard learnGuard_{30, 3, "PersonSkillLayer"};
    SpendGuard upgradeGuard_{30, 4, "PersonSkillLayer"};

    Replies replies_;
    engine::Node* detail_ = nullptr;
    engine::Sprite* selection_ = nullptr;
    std::vector<engine::Node*> barBoxes_;
    int selected_ = 0;
    int draggedSlot_ = -1;
    bool dragging_ = false;
    int costItem_ = 0;
    int guideState_ = 0;
    engine::WeakNodeRef guideHand_;
};
