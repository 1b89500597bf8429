#pragma once

#include "battle/BattleData.h"
#include "engine/base/Geometry.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Node;
class TimedAction;
} // namespace engine

class BattleUnit;
class FightScene;
class FightSceneHelper;

// Timings of the attack routines, in seconds, one table per routine in the order the actor's
// sequence uses them. "hit" is when the targets take their records, counted from the step's start.
namespace ChoreographyTimes {
struct PuGong {
    static constexpr float run = 0.3f, back = 0.3f, hit = 0.5f;
    static constexpr int sound = 30002;
};
struct JingCheng {
    static constexpr float run = 0.3f, hit = 0.5f, slowHit = 1.0f, extraHit = 0.4f;
};
struct JingChengBlow {
    static constexpr float afterAttack = 0.1f, back = 0.3f, numberDelay = 0.8f, drainWait = 0.8f;
};
struct YuanCheng {
    static constexpr float afterAttack = 0.1f, afterEffect = 0.3f, hitAfterAttack = 0.2f;
};
struct DoubleAttack {
    static constexpr float run = 0.3f, afterEffect = 1.4f, back = 0.3f;
    static constexpr float targetWait = 0.3f, firstHit = 0.4f, secondHit = 0.8f; // hits at 0.7 and 1.5
};
struct ThreeAttack {
    static constexpr float run = 0.3f, afterSpecial = 0.4f, afterEffect = 1.2f, home = 0.3f, targetWait = 0.3f;
};
struct MultiAttack {
    static constexpr float afterSound = 0.3f, hit = 0.4f;
};
struct JianYu {
    static constexpr float afterAttack = 0.1f, afterEffect = 0.3f;
    static constexpr float targetWait = 0.8f, hitAfterEffect = 0.5f, secondEffect = 0.5f; // hit at 1.3
};
struct TwoAction {
    static constexpr float attackExtra = 0.05f, afterAttack = 0.2f, hitAfter = 0.3f;
};
struct KuangDao {
    static constexpr float run = 0.3f, afterSound = 0.4f, afterEffect = 1.0f, home = 0.3f, hit = 0.9f;
};
struct PoFu {
    static constexpr float run = 0.3f, afterNumber = 1.2f, home = 0.3f, hit = 0.8f;
};
struct JianShan {
    static constexpr float run = 0.2f, afterSound = 0.4f, dash = 0.4f, afterDash = 0.8f, back = 0.3f, hit = 0.6f;
};
struct PetDoubleAttack {
    static constexpr float run = 0.3f, betweenAttacks = 0.3f, afterAttacks = 0.2f, back = 0.3f;
    static constexpr float targetWait = 0.3f, firstHit = 0.1f, thirdHit = 1.0f; // the second waits attack time 0
};
struct NuJi {
    static constexpr float run = 0.3f, targetWait = 0.3f;
};
struct PoTian {
    static constexpr float afterSound = 0.3f, hitAfterAttack = 0.4f;
    static constexpr int targetEffect = 32903;
};
struct XiXing {
    static constexpr float run = 0.3f, afterAttack = 0.4f, afterNumber = 1.2f, home = 0.3f, hit = 0.8f;
};
struct ColAttack {
    static constexpr float move = 0.3f, afterSound = 0.3f, afterEffect = 1.6f, home = 0.3f, hit = 1.3f;
};
struct RowAttack {
    static constexpr float move = 0.3f, afterSound = 0.4f, afterEffect = 0.8f, home = 0.3f, hit = 0.8f;
};
// The hit of one target.
struct BeAttack {
    static constexpr float dodgeMove = 0.3f, dodgeHold = 0.5f, dodgeSignDelay = 0.1f;
    static constexpr float shakeMove = 0.2f, shakeHold = 0.2f, counterWait = 0.2f;
};
// The counter-attack.
struct Counter {
    static constexpr float takeWait = 0.2f;
};
// The three-part hit.
struct NuJiHit {
    static constexpr float dodgeMove = 0.2f, dodgeHolds[3] = {0.1f, 0.3f, 0.4f};
    static constexpr float dodgeSigns[3] = {0.2f, 0.7f, 1.2f};
    static constexpr float hurts[3] = {0.2f, 0.7f, 1.5f};
    static constexpr float numbers[3] = {0.3f, 0.7f, 1.3f};
    static constexpr float deathAfterHurt = 0.1f, counterWait = 0.1f;
};
} // namespace ChoreographyTimes

// The movements of the fight steps: who runs where, which animation, effect and sound plays when,
// and when each target takes its record. One routine per kind of skill, chosen by the skill
// table's choreography column; every value shown comes from the step's records. A routine only
// starts timed actions on the units and returns: the next step does not wait for it.
class FightChoreography {
public:
    enum Routine {
        kNone = 0,
        kPuGong,
        kJingCheng,
        kYuanCheng,
        kRowAttack,
        kColAttack,
        kDoubleAttack,
        kThreeAttack,
        kMultiAttack,
        kJianYu,
        kTwoAction,
        kKuangDao,
        kPoFu,
        kJianShan,
        kPetDoubleAttack,
        kNuJi,
        kPoTian,
        kXiXing,
    };

    // The routine of a skill: the normal attack (skill 0) has its own, the others go by the
    // choreography column; kNone plays nothing.
    static Routine routineFor(int skillId, int choreography);
    // The three parts of a three-part hit of the loss: 20 % and 30 % cut toward zero, the rest.
    static void splitLoss(int loss, int parts[3]);
    // Where a column or row attack stops: the front slot of the column, or the middle slot of the
    // row, on the other side, shifted toward the actor's side.
    static engine::Point columnSpot(int targetSlot, int actorSide);
    static engine::Point rowSpot(int targetSlot, int actorSide);

    explicit FightChoreography(FightScene* scene) : scene_(scene) {}

    // Plays the step's routine; the step record must outlive the actions (the scene holds it).
    void play(const BattleStepData& step, BattleUnit* actor);

    void fight_PU_GONG(const BattleStepData& step, BattleUnit* actor);
    void fight_JING_CHENG(const BattleStepData& step, BattleUnit* actor);
    void jinchengAttack_callback(BattleUnit* actor, const BattleStepData& step);
    void fight_YUAN_CHENG(const BattleStepData& step, BattleUnit* actor);
    void fight_DOUBLE_ATTACK(const BattleStepData& step, BattleUnit* actor);
    void fight_THREE_ATTACK(const BattleStepData& step, BattleUnit* actor);
    void fight_MULTI_ATTACK(const BattleStepData& step, BattleUnit* actor);
    void fight_JIAN_YU(const BattleStepData& step, BattleUnit* actor);
    void fight_TWO_ACTION(const BattleStepData& step, BattleUnit* actor);
    void fight_KUANG_DAO(const BattleStepData& step, BattleUnit* actor);
    void fight_PO_FU(const BattleStepData& step, BattleUnit* actor);
    void fight_JIAN_SHAN(const BattleStepData& step, BattleUnit* actor);
    void fight_PET_DOUBLE_ATTACK(const BattleStepData& step, BattleUnit* actor);
    void fight_NU_JI(const BattleStepData& step, BattleUnit* actor);
    void fight_PO_TIAN(const BattleStepData& step, BattleUnit* actor);
    void fight_XI_XING(const BattleStepData& step, BattleUnit* actor);
    void fight_COL_ATTACK(const BattleStepData& step, BattleUnit* actor);
    void fight_ROW_ATTACK(const BattleStepData& step, BattleUnit* actor);

    // A move of the mover to the unit's position plus the offset of the kind, in front of it; a
    // wait of the same length without a unit. Autoreleased.
    static engine::TimedAction* runTo(BattleUnit* unit, float duration, int kind);
    // The mover goes home; a figure that is not a monster turns to face home first. Autoreleased.
    static engine::TimedAction* runBack(BattleUnit* mover, float duration);
    // Every target record's unit waits the delay and then takes its hit.
    void targets_beAttackAction(const std::vector<BattleTargetData>& targets, float delay);
    void targetBeAttack_callback(BattleUnit* unit, const BattleTargetData& record);
    void targetCounterattack_callback(BattleUnit* unit, const BattleTargetData& record);
    void targetBe_NUJI_Attack(BattleUnit* unit, const BattleStepData& step);
    void hideOrShowRoleWings(BattleUnit* unit, int hide);
    void petDoubleAttack_callback(engine::Node* node, int skill);
    void showHpNumber_callback(engine::Node* node, int value);

private:
    using Steps = std::vector<engine::TimedAction*>;

    BattleUnit* unitOf(int bid) const;
    BattleUnit* firstTarget(const BattleStepData& step) const;
    // The unit of the last target record that is not the actor, or null.
    BattleUnit* goalOf(const BattleStepData& step) const;
    void sound() const;
    float skillEffect_callback(BattleUnit* unit, int effectId);
    void playerBars(BattleUnit* unit, int hp, int angry);
    // Records beyond the ones a routine has hit times for hit their own units with the last one,
    // so that no record's values are lost.
    void furtherRecords(const BattleStepData& step, std::size_t timed);
    // The step's actor-side "number and bar" of the drain and the axe.
    void actorTakesStepHp(BattleUnit* actor, const BattleStepData& step);

    // Every target record's unit runs the steps made for it.
    void eachTarget(const std::vector<BattleTargetData>& targets,
                    const std::function<Steps(BattleUnit*, const BattleTargetData&)>& steps);
    // The first target waits, then takes the first records one by one, each after its wait; the
    // records beyond hit their own units at the end.
    void hitsOnFirstTarget(const BattleStepData& step, float targetWait, const std::vector<float>& waits);
    // The first target takes the three-part hit after the delay.
    void threePartHitOnFirstTarget(const BattleStepData& step, float delay);
    // The unit strikes back after the delay when the record names a counter skill.
    void counterAfter(BattleUnit* unit, const BattleTargetData& record, float delay);

    // The actor attacks where it stands with the skill's action, then after a pause plays the
    // sound and the release effect, and ends the attack after another.
    void castInPlace(const BattleStepData& step, BattleUnit* actor, float afterAttack, float afterEffect);

    // The steps the routines are made of. Autoreleased; a record must outlive its step.
    engine::TimedAction* hitAction(BattleUnit* unit, const BattleTargetData& record);
    engine::TimedAction* hideWings(BattleUnit* unit);
    engine::TimedAction* showWings(BattleUnit* unit);
    engine::TimedAction* soundAction();
    engine::TimedAction* effectAction(BattleUnit* unit, int effectId);
    // A column of the skill table for the current skill; 0 without a table.
    int skillColumn(int (FightSceneHelper::*column)(int) const) const;

    FightScene* scene_;
};
