/*
 * Builds battle reports as protobuf messages, turns them into BattleData models and checks the
 * units, steps, targets and result read from them. The helpers append a sprite or an action with
 * only its key fields set, so each test fills in just what it looks at. Models made with new are
 * held by Model, which gives up their reference at the end of the scope. Those from the create
 * functions are never released by hand, and the shared release pool is drained after each test.
 */
#include "battle/BattleData.h"

#include "engine/base/RefCounted.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The report owns the returned entry, so the pointer is usable only while the report lives.
game::MBSpriteObj* addSprite(game::GScene::Msg_70_8_& report, int bid, int side) {
    game::MBSpriteObj* sprite = report.add_sprites();
    sprite->set_bid(bid);
    sprite->set_direction(side);
    return sprite;
}

// Leaves the step id unset, which is what the turn test needs for its -1 entries.
game::MBAttckObj* addAction(game::GScene::Msg_70_8_& report, int bid) {
    game::MBAttckObj* action = report.add_setps();
    action->set_bid(bid);
    return action;
}

// A model is reference counted, so the smart pointer has to call release; a plain delete would
// bypass the count.
struct Releaser {
    void operator()(BattleData* model) const { model->release(); }
};
using Model = std::unique_ptr<BattleData, Releaser>;

class BattleDataTest : public ::testing::Test {
protected:
    // Empties the pool between tests so that nothing left in it carries over. A raw pointer from a
    // create function must not be used after this point.
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};

// An action without a step id takes the turn of the action before it, and 1 if no id has come yet.
// Presence decides, not the value: in {5, -1, 0, -1} the explicit 0 replaces the 5 and is itself
// carried on, giving 5, 5, 0, 0.
TEST_F(BattleDataTest, TurnsCarryForwardOverActionsWithoutStepId) {
    struct Case {
        std::vector<int> stepIds; // -1: the action carries none
        std::vector<int> turns;
    };
    const Case cases[] = {
        {{1, -1, -1, 2, -1}, {1, 1, 1, 2, 2}},
        {{-1, -1, 3}, {1, 1, 3}},
        {{5, -1, 0, -1}, {5, 5, 0, 0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        game::GScene::Msg_70_8_ report;
        // The action is added in the if's initialiser, so it joins the report for -1 too; only
        // setting the id depends on the condition.
        for (int id : c.stepIds)
            if (game::MBAttckObj* action = addAction(report, 7); id >= 0)
                action->set_stepid(id);
        Model model(new BattleData(report));
        std::vector<int> turns;
        for (const BattleStepData& step : model->steps)
            turns.push_back(step.turn);
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(model->stepCount(), static_cast<int>(c.turns.size()));
    }
}

TEST_F(BattleDataTest, CopiesUnitsResultAndReportFields) {
    game::GScene::Msg_70_8_ report;
    report.set_battletype(12);
    report.set_myzhen(80101);
    report.set_otherzhen(80105);
    report.set_isvideo(1);
    // The nine numbers of the result all differ, so two fields swapped while copying would fail
    // the comparison below.
    game::MBResult* result = report.mutable_result();
    result->set_result(1);
    result->set_dropexp(300);
    result->set_dropmoney(40);
    result->set_shengwang(5);
    result->set_yueli(6);
    result->set_xinfa(7);
    result->set_expvalue(150);
    result->set_expitemid(2001);
    result->set_dropgood("101_2,102_1");
    result->set_lingqi(9);

    game::MBSpriteObj* role = addSprite(report, 1, 1);
    role->set_type(1);
    role->set_name("甲");
    role->set_hp(800);
    role->set_hpmax(1000);
    role->set_position(23);
    role->set_angry(40);
    // 2^33 has no bits in the low 32, so cutting this id to 32 bits leaves exactly 0x80000005, the
    // value checked below.
    role->set_sysid((int64_t{1} << 33) + 0x80000005LL); // beyond 32 bits
    game::MRoleObj* roleObj = role->mutable_role();
    roleObj->set_job(3);
    roleObj->set_sex(2);
    roleObj->set_level(61);
    roleObj->set_fashionid(77);
    roleObj->set_body2(88);
    roleObj->set_weapon(90330);
    roleObj->set_winglevel(4);
    roleObj->set_soullevel(9);
    game::MBSpriteObj* monster = addSprite(report, 2, 2);
    monster->set_sysid(30012);

    // Not wrapped in Model, because this pointer is left to the pool that TearDown drains;
    // releasing it here as well would give up one reference too many.
    BattleData* model = BattleData::create(report);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->battleType, 12);
    EXPECT_EQ(model->myZhen, 80101);
    EXPECT_EQ(model->otherZhen, 80105);
    EXPECT_EQ(model->isVideo, 1);
    const BattleResultData& r = *model->result;
    EXPECT_EQ((std::vector<int>{r.result, r.dropExp, r.dropMoney, r.shengWang, r.yueli, r.xinFa, r.expValue,
                                r.expItemId, r.lingQi}),
              (std::vector<int>{1, 300, 40, 5, 6, 7, 150, 2001, 9}));
    EXPECT_EQ(r.dropGood, "101_2,102_1");

    ASSERT_EQ(model->unitCount(), 2);
    const BattleUnitData& a = model->units[0];
    EXPECT_EQ((std::vector<int>{a.bid, a.type, a.direction, a.hp, a.hpMax, a.position, a.angry, a.job, a.sex, a.level,
                                a.fashionId, a.body2, a.weapon, a.wingLevel, a.soulLevel}),
              (std::vector<int>{1, 1, 1, 800, 1000, 23, 40, 3, 2, 61, 77, 88, 90330, 4, 9}));
    EXPECT_EQ(a.name, "甲");
    // Compares only the low 32 bits, as unsigned, because the top bit is set and would make a
    // signed 32-bit value negative.
    EXPECT_EQ(static_cast<uint32_t>(a.sysId), 0x80000005u);
    const BattleUnitData& b = model->units[1];
    EXPECT_EQ(b.sysId, 30012);
    // The second sprite has no role message, so the eight fields that come from it must read 0.
    EXPECT_EQ((std::vector<int>{b.job, b.sex, b.level, b.fashionId, b.body2, b.weapon, b.wingLevel, b.soulLevel}),
              std::vector<int>(8, 0));
    // The lookup gives the address of the element inside units, not of a copy, and null for an id
    // that is not in the fight.
    EXPECT_EQ(model->findUnit(2), &model->units[1]);
    EXPECT_EQ(model->findUnit(99), nullptr);

    // Copy assignment copies every field, the name by value.
    BattleUnitData copy;
    copy = a;
    EXPECT_EQ(copy.name, "甲");
    EXPECT_EQ(copy.soulLevel, 9);
}

TEST_F(BattleDataTest, EmptyReportIsALostFightWithNothingToPlay) {
    // The temporary report is gone after this statement, so the checks below read a model that has
    // outlived its source. The result record exists even though the message had none.
    Model model(new BattleData(game::GScene::Msg_70_8_()));
    ASSERT_NE(model->result, nullptr);
    EXPECT_EQ(model->result->result, 0);
    EXPECT_EQ(model->result->dropExp, 0);
    EXPECT_TRUE(model->result->dropGood.empty());
    EXPECT_EQ(model->unitCount(), 0);
    EXPECT_EQ(model->stepCount(), 0);
}

TEST_F(BattleDataTest, TargetsAndCounterAttacks) {
    game::GScene::Msg_70_8_ report;
    game::MBAttckObj* action = addAction(report, 1);
    action->set_hp(500);
    action->set_skillid(31801);
    action->set_angry(0);
    action->set_status(1); // the actor's own status is not kept
    action->add_bufflist(101);
    action->add_bufflist(205);

    game::MBAttckObj* plain = action->add_atksprites();
    plain->set_bid(2);
    plain->set_hp(300);
    plain->set_status(2);
    plain->set_angry(25);

    // A counter travels inside the target it answers. Its skill id ends up on the target as
    // counterSkillId, while bid, hp, status, anger and buffs go to the separate counter record.
    game::MBAttckObj* countered = action->add_atksprites();
    countered->set_bid(3);
    countered->set_hp(100);
    game::MBAttckObj* counter = countered->mutable_reattck();
    counter->set_bid(1);
    counter->set_hp(450);
    counter->set_skillid(2);
    counter->set_status(4);
    counter->set_angry(10);
    counter->add_bufflist(301);

    // With a counter inside a counter, the two levels are mixed: the skill comes from the outer
    // one (33, not 44) and the rest from the inner one (bid 4 and hp 70, not bid 1 and hp 1).
    game::MBAttckObj* nested = action->add_atksprites();
    nested->set_bid(4);
    game::MBAttckObj* outer = nested->mutable_reattck();
    outer->set_bid(1);
    outer->set_skillid(33);
    outer->set_hp(1);
    game::MBAttckObj* inner = outer->mutable_reattck();
    inner->set_bid(4);
    inner->set_hp(70);
    inner->set_skillid(44);
    inner->set_status(5);
    inner->set_angry(60);
    inner->add_bufflist(401);
    inner->mutable_reattck()->set_bid(99); // deeper nesting is not looked at

    Model model(new BattleData(report));
    ASSERT_EQ(model->stepCount(), 1);
    const BattleStepData& step = model->steps[0];
    EXPECT_EQ((std::vector<int>{step.turn, step.bid, step.hp, step.skillId, step.angry}),
              (std::vector<int>{1, 1, 500, 31801, 0}));
    EXPECT_EQ(step.buffs, (std::vector<int>{101, 205}));
    // A fatal check, since the lines below index the three targets directly.
    ASSERT_EQ(step.targets.size(), 3u);

    const BattleTargetData& t0 = step.targets[0];
    // Without a counter the skill and the flag are both 0 and the counter pointer is null.
    EXPECT_EQ((std::vector<int>{t0.bid, t0.hp, t0.status, t0.angry, t0.counterSkillId, t0.hasCounter}),
              (std::vector<int>{2, 300, 2, 25, 0, 0}));
    EXPECT_TRUE(t0.buffs.empty());
    EXPECT_EQ(t0.counter, nullptr);

    const BattleTargetData& t1 = step.targets[1];
    EXPECT_EQ(t1.counterSkillId, 2);
    EXPECT_EQ(t1.hasCounter, 1);
    ASSERT_NE(t1.counter, nullptr);
    EXPECT_EQ((std::vector<int>{t1.counter->bid, t1.counter->hp, t1.counter->status, t1.counter->angry}),
              (std::vector<int>{1, 450, 4, 10}));
    EXPECT_EQ(t1.counter->buffs, std::vector<int>{301});

    const BattleTargetData& t2 = step.targets[2];
    EXPECT_EQ(t2.counterSkillId, 33); // the outer counter's skill
    ASSERT_NE(t2.counter, nullptr);
    EXPECT_EQ((std::vector<int>{t2.counter->bid, t2.counter->hp, t2.counter->status, t2.counter->angry}),
              (std::vector<int>{4, 70, 5, 60}));
    EXPECT_EQ(t2.counter->buffs, std::vector<int>{401});
}

// The built-in fight has two units striking in turn for 50 steps. Its turns start at 0, unlike
// those of a report without step ids, which start at 1.
TEST_F(BattleDataTest, LocalDemonstrationFight) {
    BattleData* model = BattleData::createLocalData(0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->battleType, 50);
    EXPECT_EQ(model->myZhen, 80101);
    EXPECT_EQ(model->otherZhen, 80101);
    EXPECT_EQ(model->isVideo, 0);
    EXPECT_EQ(model->result->result, 0);
    ASSERT_EQ(model->unitCount(), 2);
    EXPECT_EQ(model->units[0].name, "测试用");
    EXPECT_EQ(model->units[1].name, "我就是木头人");
    EXPECT_EQ(model->units[1].direction, 2);
    EXPECT_EQ(model->units[0].wingLevel, 5);
    EXPECT_EQ(model->units[1].soulLevel, 15);
    ASSERT_EQ(model->stepCount(), 50);
    // The first two steps cover both actors and 49 covers the end. The target's hp follows the
    // step index, whichever unit is hit: 9900 at step 0, 9800 at step 1 and 5000 at step 49.
    for (int i : {0, 1, 49}) {
        const BattleStepData& step = model->steps[i];
        EXPECT_EQ(step.turn, i);
        EXPECT_EQ(step.bid, i % 2 == 0 ? 1000 : 1001);
        EXPECT_EQ(step.skillId, 34001);
        ASSERT_EQ(step.targets.size(), 1u);
        EXPECT_EQ(step.targets[0].bid, i % 2 == 0 ? 1001 : 1000);
        EXPECT_EQ(step.targets[0].hp, 9900 - 100 * i);
        EXPECT_EQ(step.targets[0].counter, nullptr);
    }
}

} // namespace
