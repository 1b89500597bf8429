/*
 * Flattens a protobuf fight report into plain units and steps that can be read without touching
 * the message. The public constructor copies the result, then each sprite through unitFrom, then
 * each action with its hits through targetFrom, keeping the report's order. create wraps that
 * constructor, and createLocalData fills the same records with fixed values; both hand out an
 * autoreleased object, so a caller that keeps it has to retain it.
 */
#include "battle/BattleData.h"

#include <cstdint>
#include <new>

namespace {

std::vector<int> copyBuffs(const google::protobuf::RepeatedField<int32_t>& list) {
    return std::vector<int>(list.begin(), list.end());
}

BattleUnitData unitFrom(const game::MBSpriteObj& sprite) {
    BattleUnitData unit;
    unit.bid = sprite.bid();
    unit.type = sprite.type();
    // Only the low 32 bits name a model or a colour.
    unit.sysId = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(sprite.sysid())));
    unit.direction = sprite.direction();
    unit.name = sprite.name();
    unit.hp = sprite.hp();
    unit.hpMax = sprite.hpmax();
    unit.position = sprite.position();
    unit.angry = sprite.angry();
    if (sprite.has_role()) {
        const game::MRoleObj& role = sprite.role();
        unit.job = role.job();
        unit.fashionId = role.fashionid();
        unit.body2 = role.body2();
        unit.weapon = role.weapon();
        unit.sex = role.sex();
        unit.level = role.level();
        unit.wingLevel = role.winglevel();
        unit.soulLevel = role.soullevel();
    }
    return unit;
}

BattleTargetData targetFrom(const game::MBAttckObj& hit) {
    BattleTargetData target;
    target.bid = hit.bid();
    target.hp = hit.hp();
    target.buffs = copyBuffs(hit.bufflist());
    target.status = hit.status();
    target.angry = hit.angry();
    // hasCounter and counter are set together: either the flag is 1 and the pointer is filled, or
    // both keep their empty defaults.
    if (hit.has_reattck()) {
        const game::MBAttckObj& outer = hit.reattck();
        // A counter that nests another describes the unit hit by the inner one; the skill stays
        // the outer one's. Deeper nesting carries nothing the fight shows.
        const game::MBAttckObj& source = outer.has_reattck() ? outer.reattck() : outer;
        // With an outer record of skill 7 on unit 1 that nests one for unit 2, the target gets
        // counterSkillId 7 and counter->bid 2.
        target.counterSkillId = outer.skillid();
        target.hasCounter = 1;
        target.counter = std::make_unique<BattleCounterData>();
        target.counter->bid = source.bid();
        target.counter->hp = source.hp();
        target.counter->status = source.status();
        target.counter->angry = source.angry();
        target.counter->buffs = copyBuffs(source.bufflist());
    }
    return target;
}

} // namespace

// The public constructor delegates here first, so result exists before the report's values are
// written through it.
BattleData::BattleData() : result(std::make_unique<BattleResultData>()) {}

BattleData::BattleData(const game::GScene::Msg_70_8_& report) : BattleData() {
    const game::MBResult& from = report.result(); // the default instance when absent: all zero
    result->result = from.result();
    result->dropExp = from.dropexp();
    result->dropMoney = from.dropmoney();
    result->shengWang = from.shengwang();
    result->yueli = from.yueli();
    result->xinFa = from.xinfa();
    result->expValue = from.expvalue();
    result->expItemId = from.expitemid();
    result->dropGood = from.dropgood();
    result->lingQi = from.lingqi();

    battleType = report.battletype();
    myZhen = report.myzhen();
    otherZhen = report.otherzhen();
    isVideo = report.isvideo();

    units.reserve(report.sprites_size());
    for (const game::MBSpriteObj& sprite : report.sprites())
        units.push_back(unitFrom(sprite));

    steps.reserve(report.setps_size());
    // Actions with step ids 3, none, none, 4 get turns 3, 3, 3, 4; those ahead of the first id
    // count as turn 1.
    int turn = 1;
    for (const game::MBAttckObj& action : report.setps()) {
        if (action.has_stepid())
            turn = action.stepid();
        BattleStepData step;
        step.turn = turn;
        step.bid = action.bid();
        step.hp = action.hp();
        step.skillId = action.skillid();
        step.angry = action.angry();
        step.buffs = copyBuffs(action.bufflist());
        step.targets.reserve(action.atksprites_size());
        for (const game::MBAttckObj& hit : action.atksprites())
            step.targets.push_back(targetFrom(hit));
        // The targets own their counters through unique_ptr, so a step cannot be copied and has to
        // be moved in.
        steps.push_back(std::move(step));
    }
}

BattleData::~BattleData() = default;

BattleData* BattleData::create(const game::GScene::Msg_70_8_& report) {
    const game::GScene::Msg_70_8_ copy(report);
    auto* data = new (std::nothrow) BattleData(copy);
    if (data)
        data->autorelease();
    return data;
}

BattleData* BattleData::createLocalData(int) {
    auto* data = new (std::nothrow) BattleData();
    if (!data)
        return nullptr;
    data->battleType = 50;
    data->myZhen = 80101;
    data->otherZhen = 80101;
    const char* names[2] = {"测试用", "我就是木头人"};
    const int soul[2] = {5, 15};
    // The two units differ in bid (1000 and 1001), side, name, and wing and soul level; both stand
    // in slot 12 of their own side.
    for (int i = 0; i < 2; ++i) {
        BattleUnitData unit;
        unit.bid = 1000 + i;
        unit.type = 1;
        unit.direction = 1 + i;
        unit.job = 3;
        unit.name = names[i];
        unit.hp = unit.hpMax = 10000;
        unit.position = 12;
        unit.weapon = 90330;
        unit.sex = 2;
        unit.angry = 20;
        unit.level = 50;
        unit.wingLevel = unit.soulLevel = soul[i];
        data->units.push_back(unit);
    }
    for (int i = 0; i < 50; ++i) {
        BattleStepData step;
        step.turn = i;
        // On even steps 1000 hits 1001, on odd ones the reverse. The target's hp runs from 9900 at
        // step 0 down to 5000 at step 49, so no unit falls.
        step.bid = 1000 + i % 2;
        step.hp = 10000;
        step.skillId = 34001;
        step.angry = 20;
        BattleTargetData target;
        target.bid = 1001 - i % 2;
        target.hp = 9900 - 100 * i;
        target.angry = 20;
        step.targets.push_back(std::move(target));
        data->steps.push_back(std::move(step));
    }
    data->autorelease();
    return data;
}

// Searches in report order, so with a repeated bid the first unit wins. The pointer aims into
// units, so adding to or clearing that vector can invalidate it.
const BattleUnitData* BattleData::findUnit(int bid) const {
    for (const BattleUnitData& unit : units)
        if (unit.bid == bid)
            return &unit;
    return nullptr;
}
