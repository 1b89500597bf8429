/*
 * Turns one step of a fight report into action sequences for the units on stage. play picks a
 * routine by skill; the routine gives the actor a sequence and starts separate ones on the
 * targets, and the two are matched by delays, not by waiting for each other. Hits end in
 * targetBeAttack_callback or, for three-part blows, targetBe_NUJI_Attack, which hand over the
 * recorded values and may start a counter-attack. Delayed calls keep plain pointers to the step
 * and its records, so that data must stay alive and unmoved until the last action has run.
 */
#include "battle/FightChoreography.h"

#include "battle/BattleUnit.h"
#include "battle/BattleUnitManager.h"
#include "battle/FightRoleLayer.h"
#include "battle/FightScene.h"
#include "battle/FightSceneHelper.h"
#include "battle/FightUILayer.h"
#include "battle/SkillEffectManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "ui/GameAudioManager.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace T = ChoreographyTimes;

namespace {

struct SkillRange {
    int first, last;
};

// Both ends belong to a range, so 33715 is still in {33701, 33715} and {35306, 35306} stands for a
// single id.
bool inFamily(int skill, std::initializer_list<SkillRange> family) {
    for (const SkillRange& range : family)
        if (skill >= range.first && skill <= range.last)
            return true;
    return false;
}

// The skill-id families whose movements differ from their routine's default.
const std::initializer_list<SkillRange> kSlowMelee = {{33701, 33715}, {35306, 35306}};
// For these ids extraHit is added to the chosen base time, so the targets react later.
const std::initializer_list<SkillRange> kLateMelee = {{31601, 31615}, {35104, 35104}};
const std::initializer_list<SkillRange> kSelfHpMelee = {{31401, 31415}, {35103, 35103}};
const std::initializer_list<SkillRange> kPetDrainMelee = {
    {36019, 36019}, {36119, 36119}, {36219, 36219}, {36319, 36319}};
const std::initializer_list<SkillRange> kPetRanged = {{36011, 36011}, {36111, 36111}, {36211, 36211}, {36311, 36311}};
// A hit from these skills that takes no HP shows no number; one that does take HP still shows it.
const std::initializer_list<SkillRange> kSilentNoLoss = {
    {32601, 32615}, {33501, 33515}, {35204, 35204}, {35304, 35304}};
// This family and the next decide how a counter-attack's result reaches the unit that struck: here
// after a short wait, in kCounterAtOnce without one. kCounterAtOnce also holds back the death
// animation in targetBe_NUJI_Attack.
const std::initializer_list<SkillRange> kCounterNearActor = {
    {36007, 36007}, {36107, 36107}, {36207, 36207}, {36307, 36307}};
const std::initializer_list<SkillRange> kCounterAtOnce = {
    {36010, 36010}, {36110, 36110}, {36210, 36210}, {36310, 36310}, {37100, 37102}};

constexpr int kPetSkillKind = 6;

engine::TimedAction* wait(float seconds) {
    return engine::DelayAction::create(seconds);
}

engine::TimedAction* call(std::function<void()> function) {
    return engine::CallAction::create(std::move(function));
}

engine::TimedAction* sequence(const std::vector<engine::TimedAction*>& actions) {
    return engine::SequenceAction::create(actions);
}

engine::TimedAction* moveTo(float seconds, const engine::Point& to) {
    return engine::MoveAction::to(seconds, to);
}

engine::TimedAction* attackAction(BattleUnit* actor, int action) {
    return call([actor, action] { actor->attack(action); });
}

// The end of the actor's attack, with the anger the step leaves it.
engine::TimedAction* angerAction(BattleUnit* actor, int anger) {
    return call([actor, anger] { actor->attacker_Callback(actor, anger); });
}

// Offsets are written for side 1 and turned half a circle for side 2, so (72, -42) becomes (-72,
// 42).
engine::Point sideSign(int side, const engine::Point& offset) {
    return side == 2 ? engine::Point(-offset.x, -offset.y) : offset;
}

// A move by the offset and back (the first move's direction flips on side 2), with a hold between.
std::vector<engine::TimedAction*> outAndBack(int side, float move, const engine::Point& offset, float hold) {
    const engine::Point out = side == 2 ? engine::Point(-offset.x, -offset.y) : offset;
    return {engine::MoveAction::by(move, out), wait(hold), engine::MoveAction::by(move, engine::Point(-out.x, -out.y))};
}

} // namespace

FightChoreography::Routine FightChoreography::routineFor(int skillId, int choreography) {
    // Skill 0 is the plain attack whatever code comes with it, so this test has to stand before
    // the switch.
    if (skillId == 0)
        return kPuGong;
    switch (choreography) {
    case 1:
    case 17:
        return kJingCheng;
    case 2:
        return kYuanCheng;
    case 3:
        return kRowAttack;
    case 4:
        return kColAttack;
    case 5:
        return kDoubleAttack;
    case 6:
        return kThreeAttack;
    case 7:
        return kMultiAttack;
    case 8:
        return kJianYu;
    case 9:
        return kTwoAction;
    case 10:
        return kKuangDao;
    case 11:
        return kPoFu;
    case 13:
        return kJianShan;
    case 16:
        return kPetDoubleAttack;
    case 19:
        return kNuJi;
    case 20:
        return kPoTian;
    case 21:
        return kXiXing;
    // Codes without a case, such as 12, 14, 15 and 18, end here. play then returns without
    // starting anything, so neither the movement nor the HP of the step is played.
    default:
        return kNone;
    }
}

void FightChoreography::splitLoss(int loss, int parts[3]) {
    // Conversion to int cuts toward zero, so the rest carries the remainder.
    parts[0] = static_cast<int>(loss * 0.2);
    // A change of -103 splits into -20, -30 and -53. Taking the last part as the rest keeps the
    // sum exact; rounding all three separately could lose a point. A change of -4 gives 0, -1 and
    // -3.
    parts[1] = static_cast<int>(loss * 0.3);
    parts[2] = loss - parts[0] - parts[1];
}

engine::Point FightChoreography::columnSpot(int targetSlot, int actorSide) {
    // The ones digit is the column, and anything but 1 or 2 counts as 3. For target slot 32 and an
    // actor on side 1 the spot is measured from slot 12 of side 2, so the actor stands before the
    // head of the column wherever in it the target is.
    int c = targetSlot % 10;
    if (c != 1 && c != 2)
        c = 3;
    const engine::Point front = BattleUnit::slotPosition(10 + c, actorSide == 1 ? 2 : 1);
    return front + sideSign(actorSide, engine::Point(72.f, -42.f));
}

engine::Point FightChoreography::rowSpot(int targetSlot, int actorSide) {
    // The tens digit is the row, with the same fallback to 3. Target slot 31 leads to slot 32, the
    // middle of that row, so the actor stands centrally whichever unit of the row comes first.
    int r = (targetSlot / 10) % 10;
    if (r != 1 && r != 2)
        r = 3;
    const engine::Point middle = BattleUnit::slotPosition(r * 10 + 2, actorSide == 1 ? 2 : 1);
    return middle + sideSign(actorSide, engine::Point(72.f, -42.f));
}

void FightChoreography::play(const BattleStepData& step, BattleUnit* actor) {
    if (!actor)
        return;
    const FightSceneHelper* skills = scene_->skillLookup();
    // Without the lookup, code 1 is assumed, so a step with a skill still plays as the ordinary
    // melee routine.
    const int choreography = skills ? skills->skillID_to_Rang(step.skillId) : 1;
    switch (routineFor(step.skillId, choreography)) {
    case kPuGong:
        return fight_PU_GONG(step, actor);
    case kJingCheng:
        return fight_JING_CHENG(step, actor);
    case kYuanCheng:
        return fight_YUAN_CHENG(step, actor);
    case kRowAttack:
        return fight_ROW_ATTACK(step, actor);
    case kColAttack:
        return fight_COL_ATTACK(step, actor);
    case kDoubleAttack:
        return fight_DOUBLE_ATTACK(step, actor);
    case kThreeAttack:
        return fight_THREE_ATTACK(step, actor);
    case kMultiAttack:
        return fight_MULTI_ATTACK(step, actor);
    case kJianYu:
        return fight_JIAN_YU(step, actor);
    case kTwoAction:
        return fight_TWO_ACTION(step, actor);
    case kKuangDao:
        return fight_KUANG_DAO(step, actor);
    case kPoFu:
        return fight_PO_FU(step, actor);
    case kJianShan:
        return fight_JIAN_SHAN(step, actor);
    case kPetDoubleAttack:
        return fight_PET_DOUBLE_ATTACK(step, actor);
    case kNuJi:
        return fight_NU_JI(step, actor);
    case kPoTian:
        return fight_PO_TIAN(step, actor);
    case kXiXing:
        return fight_XI_XING(step, actor);
    case kNone:
        return;
    }
}

// ---- shared pieces ----

BattleUnit* FightChoreography::unitOf(int bid) const {
    const BattleUnitManager* units = scene_->unitManager();
    // Null when there is no unit manager or the id is unknown; callers have to expect it, since
    // the ids come from the report.
    return units ? units->findUnit(bid) : nullptr;
}

BattleUnit* FightChoreography::firstTarget(const BattleStepData& step) const {
    return step.targets.empty() ? nullptr : unitOf(step.targets.front().bid);
}

BattleUnit* FightChoreography::goalOf(const BattleStepData& step) const {
    // Searches from the back and passes over records of the actor itself, which may be among its
    // own targets. With actor 3 and targets 7, 8, 3 the goal is unit 8. A list holding the actor
    // alone gives null, and runTo then waits.
    for (auto record = step.targets.rbegin(); record != step.targets.rend(); ++record)
        if (record->bid != step.bid)
            return unitOf(record->bid);
    return nullptr;
}

engine::TimedAction* FightChoreography::runTo(BattleUnit* unit, float duration, int kind) {
    // The wait is as long as the run would be, so everything after it in the sequence keeps its
    // timing even without a target.
    if (!unit)
        return wait(duration);
    engine::Point offset;
    switch (kind) {
    case 0:
        break;
    case 2:
        offset = engine::Point(-72.f, 42.f);
        break;
    case 3:
        offset = engine::Point(-108.f, 63.f);
        break;
    case 4:
        offset = engine::Point(-216.f, 126.f);
        break;
    default:
        offset = engine::Point(-48.f, 28.f);
        break;
    }
    // The goal is worked out now, while the sequence is being built, so a target that moves later
    // is not followed. The offset turns with the target's side: kind 3 before a unit on side 2
    // adds (108, -63), and kind 2 adds (72, -42), the same distance as in columnSpot and rowSpot.
    return moveTo(duration, unit->position() + sideSign(unit->side(), offset));
}

engine::TimedAction* FightChoreography::runBack(BattleUnit* mover, float duration) {
    engine::TimedAction* move = moveTo(duration, mover->home());
    // Monsters go home with a plain move; the other types are wrapped in the setFlixTrue and
    // setFlixFalse calls, which must stay paired around the move.
    if (mover->type() == BattleUnit::kTypeMonster)
        return move;
    return sequence({call([mover] { mover->setFlixTrue(); }), move, call([mover] { mover->setFlixFalse(); })});
}

void FightChoreography::targets_beAttackAction(const std::vector<BattleTargetData>& targets, float delay) {
    // The delay counts from this call and not from the actor's blow, so a change to a routine's
    // run or attack timing has to be matched in its hit time.
    eachTarget(targets, [&](BattleUnit* unit, const BattleTargetData& record) {
        return Steps{wait(delay), hitAction(unit, record)};
    });
}

void FightChoreography::eachTarget(const std::vector<BattleTargetData>& targets,
                                   const std::function<Steps(BattleUnit*, const BattleTargetData&)>& steps) {
    // The builder is called at once for each record whose unit is found, which is why callers may
    // capture their locals by reference. A unit named in two records gets two sequences that run
    // side by side.
    for (const BattleTargetData& record : targets)
        if (BattleUnit* unit = unitOf(record.bid))
            unit->runAction(sequence(steps(unit, record)));
}

void FightChoreography::hitsOnFirstTarget(const BattleStepData& step, float targetWait,
                                          const std::vector<float>& waits) {
    BattleUnit* unit = firstTarget(step);
    if (!unit)
        return;
    Steps hits{wait(targetWait)};
    // Records up to the number of waits are all played on the first target's unit, whatever id
    // they carry. The waits add up, each counting from the hit before. With two waits and three
    // records, the first two are timed here and the third is left to furtherRecords.
    const std::size_t used = std::min(waits.size(), step.targets.size());
    for (std::size_t i = 0; i < used; ++i) {
        hits.push_back(wait(waits[i]));
        hits.push_back(hitAction(unit, step.targets[i]));
    }
    // The count is copied because the list of waits is gone by the time this call runs. If there
    // were fewer records than waits, furtherRecords starts beyond the end and does nothing.
    hits.push_back(call([this, held = &step, timed = waits.size()] { furtherRecords(*held, timed); }));
    unit->runAction(sequence(hits));
}

void FightChoreography::threePartHitOnFirstTarget(const BattleStepData& step, float delay) {
    // Only the front record is played by the three-part hit; the pointer to the step is followed
    // after the delay, not now.
    if (BattleUnit* unit = firstTarget(step)) {
        const BattleStepData* held = &step;
        unit->runAction(sequence({wait(delay), call([this, unit, held] { targetBe_NUJI_Attack(unit, *held); })}));
    }
}

void FightChoreography::counterAfter(BattleUnit* unit, const BattleTargetData& record, float delay) {
    // Zero or less means that the unit does not strike back.
    if (record.counterSkillId <= 0)
        return;
    const BattleTargetData* held = &record;
    unit->runAction(sequence({wait(delay), call([this, unit, held] { targetCounterattack_callback(unit, *held); })}));
}

engine::TimedAction* FightChoreography::hitAction(BattleUnit* unit, const BattleTargetData& record) {
    // The work is put off until the hit lands because the callback compares the recorded HP with
    // what the unit has at that moment, after any earlier hits.
    const BattleTargetData* held = &record;
    return call([this, unit, held] { targetBeAttack_callback(unit, *held); });
}

engine::TimedAction* FightChoreography::hideWings(BattleUnit* unit) {
    return call([this, unit] { hideOrShowRoleWings(unit, 1); });
}

engine::TimedAction* FightChoreography::showWings(BattleUnit* unit) {
    return call([this, unit] { hideOrShowRoleWings(unit, 0); });
}

engine::TimedAction* FightChoreography::soundAction() {
    return call([this] { sound(); });
}

engine::TimedAction* FightChoreography::effectAction(BattleUnit* unit, int effectId) {
    return call([this, unit, effectId] { skillEffect_callback(unit, effectId); });
}

void FightChoreography::castInPlace(const BattleStepData& step, BattleUnit* actor, float afterAttack,
                                    float afterEffect) {
    // Both columns are read while the sequence is built, whereas the sound is looked up when its
    // turn comes. The current skill must therefore stay the same until then.
    const int a = skillColumn(&FightSceneHelper::skillID_to_action);
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    actor->runAction(sequence({
        hideWings(actor),
        attackAction(actor, a),
        wait(afterAttack),
        soundAction(),
        effectAction(actor, release),
        wait(afterEffect),
        angerAction(actor, step.angry),
        showWings(actor),
    }));
}

int FightChoreography::skillColumn(int (FightSceneHelper::*column)(int) const) const {
    const FightSceneHelper* skills = scene_->skillLookup();
    // The skill comes from the scene and not from the step, so the scene must have set its current
    // skill before play is called. Without a lookup the answer is 0, which the routines use as
    // action 0 and effect 0.
    return skills ? (skills->*column)(scene_->currentSkill()) : 0;
}

void FightChoreography::hideOrShowRoleWings(BattleUnit* unit, int hide) {
    if (hide == 1)
        unit->HideWings();
    else
        unit->ShowWings();
}

void FightChoreography::sound() const {
    const FightSceneHelper* skills = scene_->skillLookup();
    if (skills)
        GameAudioManager::sharedManager()->playBattleEffect_callback(nullptr,
                                                                     skills->skillID_to_music(scene_->currentSkill()));
}

float FightChoreography::skillEffect_callback(BattleUnit* unit, int effectId) {
    SkillEffectManager* effects = scene_->effectManager();
    // The returned value serves as a waiting time in jinchengAttack_callback, so a missing manager
    // or unit adds none.
    return effects && unit ? effects->createWithID(effectId, unit) : 0.f;
}

void FightChoreography::petDoubleAttack_callback(engine::Node* node, int skill) {
    if (node && scene_->roleLayer())
        scene_->roleLayer()->showPetSkiills(node->position(), skill);
}

void FightChoreography::showHpNumber_callback(engine::Node* node, int value) {
    if (node && scene_->roleLayer())
        scene_->roleLayer()->showHpNumber(value, 0.f, node->position(), 0);
}

void FightChoreography::playerBars(BattleUnit* unit, int hp, int angry) {
    // The bars belong to the player's own unit; results for other units must not reach them.
    if (unit->bid() == scene_->playerUnitId() && scene_->uiLayer())
        scene_->uiLayer()->setUIHpMpAngry(hp, 0, angry);
}

void FightChoreography::actorTakesStepHp(BattleUnit* actor, const BattleStepData& step) {
    // The number comes first because it needs the HP from before the step: 500 now and 420 in the
    // step show -80. Once the unit has taken the new value the difference would be 0.
    showHpNumber_callback(actor, step.hp - actor->hp());
    actor->BattleUnitAttacker_callback(actor, step.hp);
}

void FightChoreography::furtherRecords(const BattleStepData& step, std::size_t timed) {
    // These records get no delays among themselves; they go to their own units all in the same
    // call.
    for (std::size_t i = timed; i < step.targets.size(); ++i)
        if (BattleUnit* unit = unitOf(step.targets[i].bid))
            targetBeAttack_callback(unit, step.targets[i]);
}

// ---- the routines ----

void FightChoreography::fight_PU_GONG(const BattleStepData& step, BattleUnit* actor) {
    actor->runAction(sequence({
        hideWings(actor),
        runTo(firstTarget(step), T::PuGong::run, 1),
        call([] { GameAudioManager::sharedManager()->playBattleEffect_callback(nullptr, T::PuGong::sound); }),
        actor->attackTimeAction(0),
        runBack(actor, T::PuGong::back),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::PuGong::hit);
}

void FightChoreography::fight_JING_CHENG(const BattleStepData& step, BattleUnit* actor) {
    const int skill = scene_->currentSkill();
    // Pets and skills up to 3 use the standard distance of (48, -28) before a target on side 2,
    // other skills the wider (108, -63). Both tests feed the one choice, since || binds tighter
    // than the conditional.
    const int kind = actor->type() == BattleUnit::kTypePet || skill <= 3 ? 1 : 3;
    float hit = inFamily(skill, kSlowMelee) ? T::JingCheng::slowHit : T::JingCheng::hit;
    if (inFamily(skill, kLateMelee))
        hit += T::JingCheng::extraHit;
    const BattleStepData* held = &step;
    // This sequence covers the way there and the blow. The way back is a new sequence started by
    // jinchengAttack_callback, because its wait depends on the length of the effect created at
    // that moment.
    actor->runAction(sequence({
        hideWings(actor),
        runTo(firstTarget(step), T::JingCheng::run, kind),
        call([this, actor, held] { jinchengAttack_callback(actor, *held); }),
        soundAction(),
    }));
    targets_beAttackAction(step.targets, hit);
}

void FightChoreography::jinchengAttack_callback(BattleUnit* actor, const BattleStepData& step) {
    const FightSceneHelper* skills = scene_->skillLookup();
    const int skill = scene_->currentSkill();
    const int a = skills ? skills->skillID_to_action(skill) : 0;
    actor->attack(a);
    const float effect = skillEffect_callback(actor, skills ? skills->skillID_to_releaseSWF(skill) : 0);
    // The longer of attack and effect decides, so the actor does not leave while either is still
    // showing.
    float waitTime = std::max(actor->getTime(a) + T::JingChengBlow::afterAttack, effect);
    if (skills && skills->skillID_to_job(skill) == kPetSkillKind) {
        petDoubleAttack_callback(actor, skill);
        engine::log("waitTime = %f", waitTime);
    }
    FightRoleLayer* roles = scene_->roleLayer();
    // The number is shown before setHp, since it is the difference from the old HP. The id ranges
    // of this family and of the pet family below do not overlap, so one blow shows at most one
    // such number.
    if (inFamily(skill, kSelfHpMelee)) {
        if (roles)
            roles->showHpNumber(step.hp - actor->hp(), T::JingChengBlow::numberDelay, actor->position(), 0);
        actor->setHp(step.hp);
    }
    if (inFamily(skill, kPetDrainMelee)) {
        if (roles)
            roles->showHpNumber(step.hp - actor->hp(), T::JingChengBlow::numberDelay, actor->position(), 0);
        actor->BattleUnitAttacker_callback(actor, step.hp);
        waitTime += T::JingChengBlow::drainWait;
    }
    // fight_NU_JI ends here as well, so a change to the return or to the anger step affects both
    // routines.
    actor->runAction(sequence({
        wait(waitTime),
        angerAction(actor, step.angry),
        runBack(actor, T::JingChengBlow::back),
        showWings(actor),
    }));
}

void FightChoreography::fight_YUAN_CHENG(const BattleStepData& step, BattleUnit* actor) {
    const int skill = scene_->currentSkill();
    const int hitEffect = skillColumn(&FightSceneHelper::skillID_to_effectSWF);
    // The hit time follows the length of the actor's own attack animation, so slower figures hit
    // later. It is taken before castInPlace starts anything.
    const float hit = actor->getTime(skillColumn(&FightSceneHelper::skillID_to_action)) + T::YuanCheng::hitAfterAttack;
    if (inFamily(skill, kPetRanged))
        petDoubleAttack_callback(actor, skill);
    castInPlace(step, actor, T::YuanCheng::afterAttack, T::YuanCheng::afterEffect);
    eachTarget(step.targets, [&](BattleUnit* unit, const BattleTargetData& record) {
        return Steps({
            wait(hit),
            effectAction(unit, hitEffect),
            hitAction(unit, record),
        });
    });
    // This effect is tied to the actor's side and home spot, not to a target, and is created at
    // once and not as part of a sequence.
    if (scene_->effectManager())
        scene_->effectManager()->createEffect(skill, actor->side(), actor->home());
}

void FightChoreography::fight_DOUBLE_ATTACK(const BattleStepData& step, BattleUnit* actor) {
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    actor->runAction(sequence({
        hideWings(actor),
        runTo(firstTarget(step), T::DoubleAttack::run, 3),
        attackAction(actor, 2),
        soundAction(),
        effectAction(actor, release),
        wait(T::DoubleAttack::afterEffect),
        angerAction(actor, step.angry),
        runBack(actor, T::DoubleAttack::back),
        showWings(actor),
    }));
    // The two blows belong to records 0 and 1 and both land on the first target. A step with a
    // single record shows only the first hit.
    hitsOnFirstTarget(step, T::DoubleAttack::targetWait, {T::DoubleAttack::firstHit, T::DoubleAttack::secondHit});
}

void FightChoreography::fight_THREE_ATTACK(const BattleStepData& step, BattleUnit* actor) {
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    actor->runAction(sequence({
        hideWings(actor),
        runTo(firstTarget(step), T::ThreeAttack::run, 3),
        soundAction(),
        call([actor] { actor->jianyimianmian(); }),
        wait(T::ThreeAttack::afterSpecial),
        effectAction(actor, release),
        wait(T::ThreeAttack::afterEffect),
        angerAction(actor, step.angry),
        moveTo(T::ThreeAttack::home, actor->home()),
        showWings(actor),
    }));
    // One record covers the whole combo; targetBe_NUJI_Attack divides its HP change over three
    // numbers.
    threePartHitOnFirstTarget(step, T::ThreeAttack::targetWait);
}

void FightChoreography::fight_MULTI_ATTACK(const BattleStepData& step, BattleUnit* actor) {
    const int a = skillColumn(&FightSceneHelper::skillID_to_action);
    actor->runAction(sequence({
        hideWings(actor),
        attackAction(actor, a),
        soundAction(),
        wait(T::MultiAttack::afterSound),
        angerAction(actor, step.angry),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::MultiAttack::hit);
}

void FightChoreography::fight_JIAN_YU(const BattleStepData& step, BattleUnit* actor) {
    const int skill = scene_->currentSkill();
    const int hitEffect = skillColumn(&FightSceneHelper::skillID_to_effectSWF);
    castInPlace(step, actor, T::JianYu::afterAttack, T::JianYu::afterEffect);
    // The hit effect plays twice on each target, before and after the hit, while the HP change is
    // applied once between them.
    eachTarget(step.targets, [&](BattleUnit* unit, const BattleTargetData& record) {
        return Steps({
            wait(T::JianYu::targetWait),
            effectAction(unit, hitEffect),
            wait(T::JianYu::hitAfterEffect),
            hitAction(unit, record),
            wait(T::JianYu::secondEffect),
            effectAction(unit, hitEffect),
        });
    });
    if (scene_->effectManager())
        scene_->effectManager()->createEffect(skill, actor->side(), actor->home());
}

void FightChoreography::fight_TWO_ACTION(const BattleStepData& step, BattleUnit* actor) {
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    // This is the moment the second attack begins. The sequence has already spent afterAttack by
    // then, so only the rest is waited for, cut off at 0 because a short animation could make it
    // negative. The targets are hit measured from the same moment.
    const float t = actor->getTime(3) + T::TwoAction::attackExtra;
    actor->runAction(sequence({
        hideWings(actor),
        attackAction(actor, 3),
        wait(T::TwoAction::afterAttack),
        effectAction(actor, release),
        soundAction(),
        wait(std::max(0.f, t - T::TwoAction::afterAttack)),
        attackAction(actor, 2),
        angerAction(actor, step.angry),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, t + T::TwoAction::hitAfter);
}

void FightChoreography::fight_KUANG_DAO(const BattleStepData& step, BattleUnit* actor) {
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    actor->runAction(sequence({
        hideWings(actor),
        runTo(firstTarget(step), T::KuangDao::run, 3),
        attackAction(actor, 1),
        soundAction(),
        wait(T::KuangDao::afterSound),
        effectAction(actor, release),
        wait(T::KuangDao::afterEffect),
        angerAction(actor, step.angry),
        moveTo(T::KuangDao::home, actor->home()),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::KuangDao::hit);
}

void FightChoreography::fight_PO_FU(const BattleStepData& step, BattleUnit* actor) {
    const BattleStepData* held = &step;
    // The actor pays HP for this skill and may be in its own target list, so goalOf picks the unit
    // to run to instead of firstTarget. Its new HP comes from the step, not from a target record.
    actor->runAction(sequence({
        hideWings(actor),
        runTo(goalOf(step), T::PoFu::run, 3),
        attackAction(actor, 1),
        soundAction(),
        call([this, actor, held] { actorTakesStepHp(actor, *held); }),
        wait(T::PoFu::afterNumber),
        angerAction(actor, step.angry),
        moveTo(T::PoFu::home, actor->home()),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::PoFu::hit);
}

void FightChoreography::fight_JIAN_SHAN(const BattleStepData& step, BattleUnit* actor) {
    // The dash carries the actor through the target. On side 1 it stops at (108, -63) from the
    // target, and the dash of (-144, 84) takes it to (-36, 21), on the far side. runBack heads for
    // home, so the dash need not be undone.
    actor->runAction(sequence({
        hideWings(actor),
        runTo(firstTarget(step), T::JianShan::run, 3),
        attackAction(actor, 2),
        soundAction(),
        wait(T::JianShan::afterSound),
        engine::MoveAction::by(T::JianShan::dash, sideSign(actor->side(), engine::Point(-144.f, 84.f))),
        wait(T::JianShan::afterDash),
        angerAction(actor, step.angry),
        runBack(actor, T::JianShan::back),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::JianShan::hit);
}

void FightChoreography::fight_PET_DOUBLE_ATTACK(const BattleStepData& step, BattleUnit* actor) {
    const int skill = step.skillId;
    actor->runAction(sequence({
        runTo(firstTarget(step), T::PetDoubleAttack::run, 1),
        call([this, actor, skill] { petDoubleAttack_callback(actor, skill); }),
        actor->attackTimeAction(0),
        wait(T::PetDoubleAttack::betweenAttacks),
        actor->attackTimeAction(0),
        wait(T::PetDoubleAttack::afterAttacks),
        runBack(actor, T::PetDoubleAttack::back),
    }));
    // The second wait is the length of attack 0, matching the repeat of that attack in the actor's
    // sequence. All three hits go to the first target, and further records follow after them.
    hitsOnFirstTarget(step, T::PetDoubleAttack::targetWait,
                      {T::PetDoubleAttack::firstHit, actor->getTime(0), T::PetDoubleAttack::thirdHit});
}

void FightChoreography::fight_NU_JI(const BattleStepData& step, BattleUnit* actor) {
    const BattleStepData* held = &step;
    // No return is listed here because jinchengAttack_callback adds it; adding one would start two
    // moves home.
    actor->runAction(sequence({
        hideWings(actor),
        runTo(firstTarget(step), T::NuJi::run, 3),
        soundAction(),
        call([this, actor, held] { jinchengAttack_callback(actor, *held); }),
    }));
    threePartHitOnFirstTarget(step, T::NuJi::targetWait);
}

void FightChoreography::fight_PO_TIAN(const BattleStepData& step, BattleUnit* actor) {
    actor->runAction(sequence({
        hideWings(actor),
        attackAction(actor, 3),
        soundAction(),
        wait(T::PoTian::afterSound),
        angerAction(actor, step.angry),
        showWings(actor),
    }));
    // The effect starts at once on the first target alone, while all targets take their hits after
    // the actor's third attack animation. A missing first target is allowed for in
    // skillEffect_callback.
    skillEffect_callback(firstTarget(step), T::PoTian::targetEffect);
    targets_beAttackAction(step.targets, actor->getTime(3) + T::PoTian::hitAfterAttack);
}

void FightChoreography::fight_XI_XING(const BattleStepData& step, BattleUnit* actor) {
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    const BattleStepData* held = &step;
    // Like fight_PO_FU, the actor takes its own HP from the step and runs to goalOf, since it may
    // be listed as a target. The HP call comes after the effect, so the number appears with it.
    actor->runAction(sequence({
        hideWings(actor),
        runTo(goalOf(step), T::XiXing::run, 3),
        attackAction(actor, 3),
        wait(T::XiXing::afterAttack),
        soundAction(),
        effectAction(actor, release),
        call([this, actor, held] { actorTakesStepHp(actor, *held); }),
        wait(T::XiXing::afterNumber),
        angerAction(actor, step.angry),
        moveTo(T::XiXing::home, actor->home()),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::XiXing::hit);
}

void FightChoreography::fight_COL_ATTACK(const BattleStepData& step, BattleUnit* actor) {
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    BattleUnit* first = firstTarget(step);
    // The slot of the first target is enough, because columnSpot finds the head of its column. If
    // that unit is missing, a wait of equal length holds the timing for the others.
    actor->runAction(sequence({
        hideWings(actor),
        first ? moveTo(T::ColAttack::move, columnSpot(first->slot(), actor->side())) : wait(T::ColAttack::move),
        attackAction(actor, 0),
        soundAction(),
        wait(T::ColAttack::afterSound),
        effectAction(actor, release),
        wait(T::ColAttack::afterEffect),
        angerAction(actor, step.angry),
        moveTo(T::ColAttack::home, actor->home()),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::ColAttack::hit);
}

void FightChoreography::fight_ROW_ATTACK(const BattleStepData& step, BattleUnit* actor) {
    const int a = skillColumn(&FightSceneHelper::skillID_to_action);
    const int release = skillColumn(&FightSceneHelper::skillID_to_releaseSWF);
    BattleUnit* first = firstTarget(step);
    // Same plan as the column attack, but the spot is before the middle of the target's row and
    // the attack number comes from the skill table instead of being fixed at 0.
    actor->runAction(sequence({
        hideWings(actor),
        first ? moveTo(T::RowAttack::move, rowSpot(first->slot(), actor->side())) : wait(T::RowAttack::move),
        attackAction(actor, a),
        soundAction(),
        wait(T::RowAttack::afterSound),
        effectAction(actor, release),
        wait(T::RowAttack::afterEffect),
        angerAction(actor, step.angry),
        moveTo(T::RowAttack::home, actor->home()),
        showWings(actor),
    }));
    targets_beAttackAction(step.targets, T::RowAttack::hit);
}

// ---- hits ----

void FightChoreography::targetBeAttack_callback(BattleUnit* unit, const BattleTargetData& record) {
    const FightSceneHelper* skills = scene_->skillLookup();
    const int skill = scene_->currentSkill();
    // The current skill is read when the hit lands, not when the step began, so the scene must not
    // move on to the next skill before the last hit.
    if (SkillEffectManager* effects = scene_->effectManager())
        effects->createBeAttackEffect(skills ? skills->skillID_to_effectSWF(skill) : 0, unit);
    FightRoleLayer* roles = scene_->roleLayer();
    // A dodge moves the unit away from the attacker and back and shows sign 2. The record's HP and
    // anger are not handed on in this branch.
    if (record.status == 2) {
        std::vector<engine::TimedAction*> dodge =
            outAndBack(unit->side(), T::BeAttack::dodgeMove, engine::Point(72.f, -42.f), T::BeAttack::dodgeHold);
        unit->runAction(sequence(dodge));
        if (roles)
            roles->showHpNumber(0, T::BeAttack::dodgeSignDelay, unit->position(), 2);
    } else {
        // Records hold the HP left after the hit, not the damage: a unit at 900 with a record of
        // 750 gives -150. This has to be read before BattleUnitBeAttack_callback gets the record.
        const int change = record.hp - unit->hp();
        if (record.hp < unit->hp()) {
            // Statuses 4 and 5 lose HP without the hurt animation and the shake, but the number is
            // still shown.
            if (record.status != 4 && record.status != 5) {
                unit->beAttackAnimatiom();
                unit->runAction(sequence(outAndBack(unit->side(), T::BeAttack::shakeMove, engine::Point(22.f, -9.f),
                                                    T::BeAttack::shakeHold)));
            }
            if (roles)
                roles->showHpNumber(change, 0.f, unit->position(), record.status);
        } else if (!inFamily(skill, kSilentNoLoss) && roles) {
            roles->showHpNumber(change, 0.f, unit->position(), record.status);
        }
        unit->BattleUnitBeAttack_callback(unit, record);
        playerBars(unit, record.hp, record.angry);
    }
    // Also reached after a dodge, so a unit that avoided the blow can still strike back.
    counterAfter(unit, record, T::BeAttack::counterWait);
}

void FightChoreography::targetCounterattack_callback(BattleUnit* unit, const BattleTargetData& record) {
    const FightSceneHelper* skills = scene_->skillLookup();
    const int counterSkill = record.counterSkillId;
    skillEffect_callback(unit, skills ? skills->skillID_to_effectSWF(counterSkill) : 0);
    FightRoleLayer* roles = scene_->roleLayer();
    if (roles) {
        if (skills && skills->skillID_to_job(counterSkill) == kPetSkillKind)
            roles->showPetSkiills(unit->position(), counterSkill);
        else
            roles->showRoleSkiills(unit->position(), counterSkill);
    }
    const BattleCounterData* counter = record.counter.get();
    // A counter skill may come without a result; then its effect and the skill display above are
    // all there is.
    if (!counter)
        return;
    BattleUnit* victim = unitOf(counter->bid);
    if (!victim) {
        engine::log("FightChoreography: a counter-attack names unit %d, which the report does not list; skipped",
                    counter->bid);
        return;
    }
    const int change = counter->hp - victim->hp();
    // Counter skills outside both families show their effect but change nothing on the struck
    // unit.
    if (inFamily(counterSkill, kCounterNearActor)) {
        engine::Point at = victim->position();
        // Away from home means the struck unit has run up to its target. The number is then pushed
        // further back along that approach, (70, -40) for side 1 and (-50, 20) for side 2, so that
        // it does not lie over the two figures.
        if (!(at == victim->home()))
            at = at + (victim->side() == 1 ? engine::Point(70.f, -40.f) : engine::Point(-50.f, 20.f));
        if (roles)
            roles->showHpNumber(change, 0.f, at, counter->status);
        // The number shows at once and the values follow after the wait. The counter is held by
        // plain pointer, so its record must live until then.
        victim->runAction(sequence({wait(T::Counter::takeWait), call([this, victim, counter] {
                                        victim->BattleUnitBeAttack_callback(victim, *counter);
                                        playerBars(victim, counter->hp, counter->angry);
                                    })}));
    } else if (inFamily(counterSkill, kCounterAtOnce)) {
        if (roles)
            roles->showHpNumber(change, 0.f, victim->position(), counter->status);
        victim->BattleUnitBeAttack_callback(victim, *counter);
        playerBars(victim, counter->hp, counter->angry);
    }
}

void FightChoreography::targetBe_NUJI_Attack(BattleUnit* unit, const BattleStepData& step) {
    if (step.targets.empty())
        return;
    const BattleTargetData& record = step.targets.front();
    FightRoleLayer* roles = scene_->roleLayer();
    if (record.status == 2) {
        std::vector<engine::TimedAction*> dodges;
        // Each hold time adds one step aside and back to the same sequence, so the dodges follow
        // one another instead of pulling the unit in several directions at once.
        for (float hold : T::NuJiHit::dodgeHolds)
            for (engine::TimedAction* move :
                 outAndBack(unit->side(), T::NuJiHit::dodgeMove, engine::Point(72.f, -42.f), hold))
                dodges.push_back(move);
        unit->runAction(sequence(dodges));
        if (roles)
            for (float delay : T::NuJiHit::dodgeSigns)
                roles->showHpNumber(0, delay, unit->home(), 2);
    } else {
        int parts[3];
        // Split before the record is handed on below, because the unit's HP must still be the old
        // one.
        splitLoss(record.hp - unit->hp(), parts);
        if (record.status == 4) {
            if (roles)
                for (int i = 0; i < 3; ++i)
                    roles->showHpNumber(parts[i], T::NuJiHit::numbers[i], unit->home(), 4);
        } else {
            float last = 0.f;
            std::vector<engine::TimedAction*> hurts;
            for (float at : T::NuJiHit::hurts) {
                // The table gives times from the start of the blow, while a sequence needs gaps,
                // so the previous time is subtracted. The times have to be in rising order.
                hurts.push_back(wait(at - last));
                hurts.push_back(call([unit] { unit->beAttackAnimatiom(); }));
                last = at;
            }
            // Roles and pets that end at 0 HP play their death here, after the last hurt. A unit
            // striking back with a kCounterAtOnce skill is left out, and so are monsters.
            const bool dies = record.hp == 0 && !inFamily(record.counterSkillId, kCounterAtOnce) &&
                              (unit->type() == BattleUnit::kTypeRole || unit->type() == BattleUnit::kTypePet);
            if (dies) {
                hurts.push_back(wait(T::NuJiHit::deathAfterHurt));
                hurts.push_back(call([unit] { unit->deathAnimatiom(); }));
            }
            unit->runAction(sequence(hurts));
            // The record's status goes with the last number alone; the first two are shown with
            // status 0. Home is used as the place, so the numbers do not shift with the figure.
            if (roles)
                for (int i = 0; i < 3; ++i)
                    roles->showHpNumber(parts[i], T::NuJiHit::numbers[i], unit->home(), i < 2 ? 0 : record.status);
        }
        // The full result is handed over now, while hurts and numbers are still to come, so later
        // code sees the final values before the animation has ended.
        unit->BattleUnitBeAttack_callback(unit, record);
        playerBars(unit, record.hp, record.angry);
    }
    counterAfter(unit, record, T::NuJiHit::counterWait);
}
