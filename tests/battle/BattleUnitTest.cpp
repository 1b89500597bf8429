/*
 * Checks where battle units stand, how their figures are layered, how they react to hp and anger
 * changes, and how the manager registers them. Units are made from a small record through
 * makeUnit, which relies on the art sheets being set up first. Actions advance only when the frame
 * driver moves the clock, so the animation tests call onEnter, step the driver by chosen times and
 * then look at the shown frame, the bar or the position. The slot and weapon tables are static
 * functions and need no art.
 */
#include "battle/BattleUnit.h"
#include "battle/BattleData.h"
#include "battle/BattleUnitManager.h"
#include "battle/BattleUnitParts.h"
#include "engine/base/RefCounted.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "world/BaseRole.h"

#include "tests/battle/BattleArt.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battletest::BattleArt;
using battletest::numbered;
using engine::Point;

// Hp 100 of 200 starts the bar at 50 percent, which the percentages in the tests build on. Sex 1
// and job 1 match the role sheet laid out in SetUp.
BattleUnitData unitRecord(int bid, int type, int side, int slot) {
    BattleUnitData record;
    record.bid = bid;
    record.type = type;
    record.direction = side;
    record.position = slot;
    record.name = "u" + std::to_string(bid);
    record.hp = 100;
    record.hpMax = 200;
    record.sex = 1;
    record.job = 1;
    return record;
}

// The unit has no data until initData has run, so tests get it only afterwards. The Retained
// handle holds a reference of its own, so the unit outlives a drain of the pool.
engine::Retained<BattleUnit> makeUnit(const BattleUnitData& record) {
    engine::Retained<BattleUnit> unit(BattleUnit::create());
    unit->initData(record);
    return unit;
}

class BattleUnitTest : public ::testing::Test {
protected:
    // Frame counts matter here because the attack lengths checked later come from them. No action2
    // frames are added, and the getTime(2) check depends on that gap.
    void SetUp() override {
        // A role body of job 1, sex 1: idle loops, attacks 0, 1 and 3, hurt and death.
        std::vector<std::string> body;
        for (const char* name : {"idle_1_", "idle_3_", "beAttack_1_", "beAttack_0_", "death_1_", "death_0_"})
            for (const std::string& frame : numbered(name, 2))
                body.push_back(frame);
        for (const std::string& frame : numbered("action0_1_", 4))
            body.push_back(frame);
        for (const std::string& frame : numbered("action0_0_", 4))
            body.push_back(frame);
        for (const std::string& frame : numbered("action1_1_", 3))
            body.push_back(frame);
        for (const std::string& frame : numbered("action1_0_", 3))
            body.push_back(frame);
        for (const std::string& frame : numbered("action3_1_", 2))
            body.push_back(frame);
        art.sheet("role/role1_1_0", body);
        art.sheet("role/Pet/pet_20901", numbered("idle_1_", 2));
        art.sheet("FightScene/nuqibuffer2", numbered("nuqibuffer_", 8));
        art.picture("FightScene/BattleFace2.png", 40, 6);
    }
    // Runs before the fixture's members are destroyed, so pooled objects go while the art, the
    // driver and the log still exist.
    void TearDown() override { engine::ReleasePool::shared().drain(); }

    // Declared first, so it is built before the driver and the art and destroyed after them.
    testsupport::LogCapture log;
    testsupport::FrameDriver driver{0.1f};
    BattleArt art;
};

// A slot is two digits, each from 1 to 3. On side 1 a step in the tens digit adds (120, -70) and
// one in the units digit adds (-120, -70); slot 23 is (180 + 120 - 240, -5 - 70 - 140) = (60,
// -215). On side 2 the tens digit adds (-120, 70) instead. Any other slot takes the place of 22 as
// a whole: 34 is not clamped to 33. Z rises as y falls, with side 2 using 1 to 9 and side 1 using
// 10 to 18.
TEST(BattleUnitSlots, HomeAndZOrderBySlotAndSide) {
    struct Case {
        int slot, side;
        Point home;
        int z;
    };
    const Case cases[] = {
        {11, 1, {180, -5}, 10},   {12, 1, {60, -75}, 11},  {13, 1, {-60, -145}, 13}, {21, 1, {300, -75}, 12},
        {22, 1, {180, -145}, 14}, {23, 1, {60, -215}, 16}, {31, 1, {420, -145}, 15}, {32, 1, {300, -215}, 17},
        {33, 1, {180, -285}, 18}, {11, 2, {60, 65}, 6},    {12, 2, {-60, -5}, 8},    {13, 2, {-180, -75}, 9},
        {21, 2, {-60, 135}, 3},   {22, 2, {-180, 65}, 5},  {23, 2, {-300, -5}, 7},   {31, 2, {-180, 205}, 1},
        {32, 2, {-300, 135}, 2},  {33, 2, {-420, 65}, 4},  {45, 1, {180, -145}, 14}, {45, 2, {-180, 65}, 5},
        {0, 1, {180, -145}, 14},  {10, 2, {-180, 65}, 5},  {34, 1, {180, -145}, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleUnit::slotPosition(c.slot, c.side).x, c.home.x) << c.slot << "/" << c.side;
        EXPECT_EQ(BattleUnit::slotPosition(c.slot, c.side).y, c.home.y) << c.slot << "/" << c.side;
        EXPECT_EQ(BattleUnit::slotZOrder(c.slot, c.side), c.z) << c.slot << "/" << c.side;
    }
}

// The answer depends on all three inputs together: sex 1 with job 3 has the weapon behind on side
// 1 but in front on side 2. In the pairs tested, sex 0 answers as sex 2 does.
TEST(BattleUnitParts, WeaponInFrontBySexJobAndSide) {
    struct Case {
        int sex, job, side;
        bool up;
    };
    const Case cases[] = {
        {1, 3, 1, false}, {1, 1, 1, true},  {1, 2, 1, true}, {2, 1, 1, false}, {0, 1, 1, false}, {2, 3, 1, true},
        {2, 2, 2, false}, {0, 2, 2, false}, {1, 2, 2, true}, {2, 1, 2, true},  {1, 3, 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleUnitParts::isWeaponUp(c.sex, c.job, c.side), c.up) << c.sex << c.job << c.side;
}

TEST_F(BattleUnitTest, FigureLayersByKindSexJobAndSide) {
    // The wing table has a row only for level 3 and the soul table only for level 2. The cases
    // with levels 4 and 5 therefore find no row and get no such layer.
    art.designTables({
        {"翅膀表",
         {configwriter::kIntegerColumn, configwriter::kIntegerColumn, configwriter::kIntegerColumn,
          configwriter::kIntegerColumn, configwriter::kIntegerColumn, configwriter::kIntegerColumn,
          configwriter::kIntegerColumn, configwriter::kIntegerColumn, configwriter::kIntegerColumn},
         {{3, 0, 0, 0, 0, 0, 0, 0, 7}}},
        {"炼魂数据表",
         {configwriter::kIntegerColumn, configwriter::kIntegerColumn, configwriter::kIntegerColumn,
          configwriter::kIntegerColumn, configwriter::kIntegerColumn, configwriter::kIntegerColumn,
          configwriter::kIntegerColumn, configwriter::kIntegerColumn, configwriter::kIntegerColumn,
          configwriter::kIntegerColumn},
         {{0, 2, 0, 0, 0, 0, 0, 0, 0, 9}}},
    });
    using P = BattleUnitParts;
    struct Case {
        int type, side, sex, job, wing, soul;
        std::vector<int> order; // parts in drawing order
    };
    // Wings and soul lie behind the body on side 2 and in front of it on side 1. Types 3 and 0 get
    // a body alone, even when levels are passed, and an unknown type such as 7 still yields a
    // parts object, only with no layers.
    const Case cases[] = {
        {1, 1, 1, 1, 0, 0, {P::kBody, P::kWeapon}},
        {1, 1, 1, 3, 0, 0, {P::kWeapon, P::kBody}},
        {1, 2, 2, 2, 0, 0, {P::kWeapon, P::kBody}},
        {1, 2, 1, 2, 3, 2, {P::kSoul, P::kWings, P::kBody, P::kWeapon}},
        {1, 1, 1, 2, 3, 2, {P::kBody, P::kWeapon, P::kWings, P::kSoul}},
        {1, 1, 1, 2, 4, 5, {P::kBody, P::kWeapon}}, // levels without a design row
        {3, 1, 0, 0, 3, 2, {P::kBody}},
        {0, 2, 0, 0, 0, 0, {P::kBody}},
        {7, 2, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        BattleUnitParts* parts = BattleUnitParts::create(c.type, c.side, c.sex, c.job, 0, 0, 0, 50001, c.wing, c.soul);
        ASSERT_NE(parts, nullptr);
        std::vector<int> order;
        // Turns each layer pointer back into its part index, so that the drawing order can be
        // compared as plain numbers.
        for (BaseRole* layer : parts->layerList())
            for (int index = 0; index < P::kPartCount; ++index)
                if (parts->part(index) == layer)
                    order.push_back(index);
        EXPECT_EQ(order, c.order) << "type " << c.type << " side " << c.side << " sex " << c.sex << " job " << c.job;
    }

    // A role of job 5 wears the job-3 figure; a monster of model 59901 is pet 20901.
    log.clear();
    BattleUnitData role = unitRecord(1, BattleUnit::kTypeRole, 1, 11);
    role.job = 5;
    engine::Retained<BattleUnit> unit = makeUnit(role);
    // The log was cleared just before this unit was made, so the entry cannot stem from the cases
    // above.
    EXPECT_TRUE(log.contains("type:1,direction:1,Sex:1,job:3,body1:0,body2:0,Weapon:0"));
    // Only the figure is mapped to job 3; the unit keeps the job of its record.
    EXPECT_EQ(unit->job(), 5);
    BattleUnitData monster = unitRecord(2, BattleUnit::kTypeMonster, 2, 11);
    monster.sysId = 59901;
    engine::Retained<BattleUnit> pet = makeUnit(monster);
    ASSERT_NE(pet->parts()->part(P::kBody), nullptr);
    EXPECT_EQ(pet->parts()->part(P::kBody)->kind, kBaseRoleFightPet);
}

TEST_F(BattleUnitTest, PlacesItsPiecesAndPlaysTheFigureAnimations) {
    // Slot 45 does not exist, so the unit stands at slot 22 of side 1: (180, -145) with z 14.
    BattleUnitData record = unitRecord(4, BattleUnit::kTypeRole, 1, 45);
    engine::Retained<BattleUnit> unit = makeUnit(record);
    EXPECT_EQ(unit->position().x, 180.f);
    EXPECT_EQ(unit->position().y, -145.f);
    EXPECT_EQ(unit->slotZ(), 14);
    EXPECT_FLOAT_EQ(unit->hpBar()->percentage(), 50.f);
    EXPECT_EQ(unit->nameLabel()->string(), "u4");
    // A role has its aura piece from the start, merely hidden, whereas the monster in the next
    // test has none at all.
    ASSERT_NE(unit->angerAura(), nullptr);
    EXPECT_FALSE(unit->angerAura()->isVisible());
    EXPECT_EQ(unit->angerAura()->zOrder(), 4);
    EXPECT_EQ(unit->facing(), Up_Left);

    // Attack lengths: the body's direction-1 frames; n above 3 counts as 3, a missing one as 0.
    EXPECT_NEAR(unit->getTime(0), 0.4f, 1e-5);
    EXPECT_NEAR(unit->getTime(1), 0.3f, 1e-5);
    // There are no action2 frames, so this is the length of attack 0: four frames of 0.1 s.
    EXPECT_NEAR(unit->getTime(2), 0.4f, 1e-5);
    // Attack 3 has only two frames, but at 0.2 s each they also last 0.4 s.
    EXPECT_NEAR(unit->getTime(3), 0.4f, 1e-5);
    EXPECT_NEAR(unit->getTime(9), 0.4f, 1e-5);

    // Attack 1 on side 1 plays the direction-0 frames mirrored, then the idle loop comes back.
    unit->onEnter();
    BaseRole* body = unit->parts()->part(BattleUnitParts::kBody);
    unit->attack(1);
    // A tiny step starts the attack while its first frame is still showing. Entry 3 of actions
    // holds the direction-0 frames of attack 1.
    driver.stepBy(0.01f);
    EXPECT_TRUE(body->isFlippedX());
    EXPECT_EQ(body->shownFrame(), body->actions[3]->frames()[0].frame.get());
    // Together with the 0.01 s above this passes the attack's 0.3 s, so the idle loop must be
    // running again.
    driver.advance(0.3f);
    EXPECT_NE(body->actionByTag(body->actionTag), nullptr);
    EXPECT_EQ(body->currentAnimation(), body->idle[BaseRole::kSlotUpDiagonal].get());
    unit->onExit();
}

TEST_F(BattleUnitTest, HpChangesDeathAndRevival) {
    BattleUnitData record = unitRecord(1, BattleUnit::kTypeRole, 2, 11);
    record.wingLevel = 0;
    engine::Retained<BattleUnit> unit = makeUnit(record);
    unit->onEnter();

    unit->HpBarcallback(100); // unchanged: nothing runs
    EXPECT_EQ(unit->hpBar()->runningActionCount(), 0u);
    unit->HpBarcallback(50);
    // The bar glides to its new value instead of jumping, so the clock has to run before it reads
    // 50 / 200 = 25 percent.
    driver.advance(1.0f);
    EXPECT_NEAR(unit->hpBar()->percentage(), 25.f, 1e-3);
    EXPECT_TRUE(unit->isAlive());

    // Full anger shows the aura; 99 from an attack leaves it; a record below 100 puts it out.
    unit->showAngryEffect(100);
    EXPECT_TRUE(unit->angerAura()->isVisible());
    EXPECT_TRUE(unit->isAuraRunning());
    unit->attacker_Callback(nullptr, 99);
    EXPECT_TRUE(unit->angerAura()->isVisible());

    // One record carries the death, the lower anger and a buff. Their effects on the alive state,
    // the aura and the buff display are checked before the clock moves, so they must not wait for
    // an animation.
    BattleTargetData hit;
    hit.hp = 0;
    hit.angry = 40;
    hit.buffs = {39001};
    unit->BattleUnitBeAttack_callback(nullptr, hit);
    EXPECT_FALSE(unit->isAlive());
    EXPECT_FALSE(unit->angerAura()->isVisible());
    EXPECT_FALSE(unit->isAuraRunning());
    EXPECT_TRUE(unit->buffs()->isShown(1));
    driver.advance(0.6f);
    EXPECT_NEAR(unit->hpBar()->percentage(), 0.f, 1e-3);
    BaseRole* body = unit->parts()->part(BattleUnitParts::kBody);
    EXPECT_EQ(body->shownFrame(), body->deathA->frames()[0].frame.get());

    // Revival: stands again, faces the enemy, bar back up.
    unit->HpBarcallback(150);
    // Positive hp brings a dead unit back at once, together with its idle loop; only the bar needs
    // time to climb to 150 / 200 = 75 percent.
    EXPECT_TRUE(unit->isAlive());
    EXPECT_EQ(body->direction, Down_Right);
    EXPECT_EQ(body->currentAnimation(), body->idle[BaseRole::kSlotDownDiagonal].get());
    driver.advance(1.0f);
    EXPECT_NEAR(unit->hpBar()->percentage(), 75.f, 1e-3);

    // A monster flies off and hides.
    engine::Retained<BattleUnit> monster = makeUnit(unitRecord(9, BattleUnit::kTypeMonster, 2, 22));
    monster->onEnter();
    // Hp below zero counts as death just as 0 does.
    monster->HpBarcallback(-5);
    // Still in flight after 0.4 s, so it must be visible; after 1.1 s in all it has hidden itself.
    driver.advance(0.4f);
    EXPECT_TRUE(monster->isVisible());
    driver.advance(0.7f);
    EXPECT_FALSE(monster->isVisible());
    // The flight ends (-240, +140) away from slot 22 of side 2, which is at (-180, 65).
    EXPECT_NEAR(monster->position().x, -180.f - 240.f, 1e-3);
    EXPECT_NEAR(monster->position().y, 65.f + 140.f, 1e-3);
    EXPECT_EQ(monster->angerAura(), nullptr);
    monster->onExit();
    unit->onExit();
}

// Uses no fixture, so it sets up its own log capture and art and has to drain the pool itself.
// Adding a unit twice or removing it twice changes nothing the second time. Without an id, getUnit
// gives the earliest unit still registered, or null when there is none.
TEST(BattleUnitManagerTest, RegistersEachUnitOnceByBattleId) {
    testsupport::LogCapture quiet;
    BattleArt art;
    BattleUnitManager manager;
    EXPECT_EQ(manager.getUnit(), nullptr);
    engine::Retained<BattleUnit> a = makeUnit(unitRecord(5, BattleUnit::kTypePet, 1, 11));
    engine::Retained<BattleUnit> b = makeUnit(unitRecord(8, BattleUnit::kTypeMonster, 2, 11));
    manager.addUnit(a.get());
    manager.addUnit(b.get());
    manager.addUnit(a.get());
    EXPECT_EQ(manager.getUnitLength(), 2);
    EXPECT_EQ(manager.getAllUnit(), (std::vector<int>{5, 8}));
    EXPECT_EQ(manager.findUnit(8), b.get());
    EXPECT_EQ(manager.findUnit(6), nullptr);
    EXPECT_EQ(manager.getUnit(), a.get());
    manager.removeUnit(a.get());
    manager.removeUnit(a.get());
    EXPECT_EQ(manager.getUnitLength(), 1);
    EXPECT_EQ(manager.findUnit(5), nullptr);
    EXPECT_EQ(manager.getUnit(), b.get());
    // Drained while the manager, the units and the art are still in scope, as TearDown does for
    // the fixture tests.
    engine::ReleasePool::shared().drain();
}

} // namespace
