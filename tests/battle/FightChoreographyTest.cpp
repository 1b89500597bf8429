// The movements of the fight steps, played by real fights on the manual clock: which routine a
// skill plays, when each target takes its record, the numbers, dodges, counters and three-part
// hits, the attack spots, and generated reports that must all play to their end.
#include "battle/FightChoreography.h"
#include "battle/BattleUnit.h"
#include "battle/FightRoleLayer.h"
#include "battle/FightUILayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/BitmapFontLabel.h"
#include "world/BaseRole.h"

#include "tests/battle/FightSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using battletest::addStep;
using battletest::addUnit;
using battletest::BattleArt;
using battletest::numbered;
using engine::Point;
using T = FightChoreography;

constexpr double kTolerance = 0.03;

// The role figure's attack lengths with the art below (frames of 0.1 s).
constexpr float kAttack0 = 0.4f, kAttack1 = 0.3f, kAttack2 = 0.5f, kAttack3 = 0.6f;

struct Pop {
    std::string text;
    Point at; // where the number was asked for (the pop itself stands 175 higher)
};

class FightChoreographyTest : public battletest::FightSceneFixture {
protected:
    void SetUp() override {
        FightSceneFixture::SetUp();
        std::vector<std::string> body;
        auto add = [&](const std::string& prefix, int count) {
            for (const std::string& frame : numbered(prefix, count))
                body.push_back(frame);
        };
        for (const char* name : {"idle_1_", "idle_3_", "beAttack_1_", "beAttack_0_", "death_1_", "death_0_"})
            add(name, 2);
        const int lengths[4] = {4, 3, 5, 3}; // action 3 frames last 0.2 s
        for (int n = 0; n < 4; ++n)
            for (int direction = 0; direction < 2; ++direction)
                add("action" + std::to_string(n) + "_" + std::to_string(direction) + "_", lengths[n]);
        art.sheet("role/role1_1_0", body);
        art.digitFont("number_green", engine::Color4(0, 255, 0, 255));
        art.digitFont("number_red", engine::Color4(255, 0, 0, 255));
        art.designTables({BattleArt::skillTable(skills())});
    }

    // Skill ids by the family they stand for; "d" as the routine table has it, steps of 4 s.
    static std::vector<BattleArt::Skill> skills() {
        std::vector<BattleArt::Skill> table;
        auto skill = [&](int id, int d, int attack = 1, int kind = 1) {
            table.push_back({id, kind, "s", d, 40, 0, 0, attack, 0});
        };
        for (int id : {31001, 33701, 33715, 35306, 31601, 31615, 35104, 31401, 36019})
            skill(id, 1);
        skill(31002, 17);
        skill(32001, 2, 1);
        skill(32003, 2, 3);
        skill(36011, 2, 1, 6);
        skill(33001, 3);
        skill(33003, 3, 3);
        skill(34001, 4);
        skill(35001, 5);
        skill(35011, 6);
        skill(35021, 7);
        skill(35031, 8);
        skill(35041, 9);
        skill(35051, 10);
        skill(35061, 11);
        skill(35071, 13);
        skill(35081, 16, 0, 6);
        skill(35091, 19);
        skill(35101, 20);
        skill(35111, 21);
        for (int d : {12, 14, 15, 18, 22})
            skill(38000 + d, d);
        table.push_back({39000, 1, "long", 12, 600}); // a step that plays nothing for a minute
        for (int id : {32601, 33501, 35204, 36007, 36010, 37101, 36001})
            skill(id, 1, 1, id == 36007 ? 6 : 1);
        return table;
    }

    // The fight of the report, started and played to its first step; a last step that plays
    // nothing for a minute keeps the fight on screen while the test looks.
    FightScene* playToFirstStep(game::GScene::Msg_70_8_ message) {
        addStep(message, 99, 1, 39000);
        FightScene* fight = start(message);
        if (!fight)
            return nullptr;
        if (until([&] { return fight->stepsPlayed() == 1; }) < 0)
            return nullptr;
        return fight;
    }

    // A fight whose only step plays nothing for a minute, for calling the hit routines directly.
    FightScene* idleFight(game::GScene::Msg_70_8_ message) {
        addStep(message, 1, 1, 38012);
        return playToFirstStep(message);
    }

    // The times (from now, game seconds) at which the unit's hp changes, until the limit.
    std::vector<double> hpChanges(BattleUnit* unit, double limit) {
        std::vector<double> times;
        int hp = unit->hp();
        until(
            [&] {
                if (unit->hp() != hp) {
                    hp = unit->hp();
                    times.push_back(elapsedSince);
                }
                return false;
            },
            limit);
        return times;
    }

    // Steps for the game seconds.
    void play(double seconds) {
        until([] { return false; }, seconds);
    }

    // The numbers on the role layer now.
    static std::vector<Pop> pops(FightScene* fight) {
        std::vector<Pop> found;
        fight->roleLayer()->walk([&](engine::Node* node) {
            auto* label = dynamic_cast<engine::BitmapFontLabel*>(node);
            if (!label)
                return;
            engine::Node* pop = label->parent() == fight->roleLayer() ? label : label->parent();
            found.push_back({label->string(), pop->position() - Point(0.f, 175.f)});
        });
        return found;
    }
    static std::vector<std::string> texts(FightScene* fight) {
        std::vector<std::string> out;
        for (const Pop& pop : pops(fight))
            out.push_back(pop.text);
        return out;
    }
    // Dodge signs (pictures 145 above the point) standing over the point.
    static int dodgeSigns(FightScene* fight, const Point& at) {
        int count = 0;
        for (engine::Node* child : fight->roleLayer()->children())
            if (child->zOrder() == FightRoleLayer::kNumberZ && child->position() == at + Point(0.f, 145.f))
                ++count;
        return count;
    }
    BattleUnit* unit(FightScene* fight, int bid) const { return fight->unitManager()->findUnit(bid); }

    // until() counts from its own start; hpChanges reads the running count through this.
    double until(const std::function<bool()>& condition, double limit = 30.0) {
        elapsedSince = 0.0;
        while (!condition()) {
            if (elapsedSince > limit)
                return -1.0;
            const float scale = engine::Director::shared().scheduler().timeScale();
            driver.step();
            elapsedSince += driver.frameInterval() * scale;
        }
        return elapsedSince;
    }
    double elapsedSince = 0.0;
};

// Whether the figure layer shows a frame of the animation.
bool showsFrameOf(BaseRole* layer, engine::Animation* animation) {
    if (!animation)
        return false;
    for (const auto& frame : animation->frames())
        if (frame.frame.get() == layer->shownFrame())
            return true;
    return false;
}

BattleTargetData record(int bid, int hp, int status = 0, int angry = 0) {
    BattleTargetData r;
    r.bid = bid;
    r.hp = hp;
    r.status = status;
    r.angry = angry;
    return r;
}

TEST(FightChoreographyDispatch, RoutineByChoreographyColumn) {
    using R = FightChoreography::Routine;
    const std::vector<std::pair<int, R>> table = {
        {1, T::kJingCheng},   {17, T::kJingCheng},
        {2, T::kYuanCheng},   {3, T::kRowAttack},
        {4, T::kColAttack},   {5, T::kDoubleAttack},
        {6, T::kThreeAttack}, {7, T::kMultiAttack},
        {8, T::kJianYu},      {9, T::kTwoAction},
        {10, T::kKuangDao},   {11, T::kPoFu},
        {13, T::kJianShan},   {16, T::kPetDoubleAttack},
        {19, T::kNuJi},       {20, T::kPoTian},
        {21, T::kXiXing},     {0, T::kNone},
        {12, T::kNone},       {14, T::kNone},
        {15, T::kNone},       {18, T::kNone},
        {22, T::kNone},       {-1, T::kNone},
    };
    for (const auto& [d, routine] : table)
        EXPECT_EQ(T::routineFor(31001, d), routine) << "d = " << d;
    // The normal attack has its own routine whatever the column says.
    EXPECT_EQ(T::routineFor(0, 12), T::kPuGong);
    EXPECT_EQ(T::routineFor(0, 2), T::kPuGong);
}

TEST(FightChoreographyDispatch, ThreePartSplitAndAttackSpots) {
    const struct {
        int loss, p1, p2, p3;
    } splits[] = {{-100, -20, -30, -50}, {-7, -1, -2, -4}, {0, 0, 0, 0}, {-1, 0, 0, -1}, {50, 10, 15, 25}};
    for (const auto& c : splits) {
        int parts[3];
        T::splitLoss(c.loss, parts);
        EXPECT_EQ(parts[0], c.p1) << c.loss;
        EXPECT_EQ(parts[1], c.p2) << c.loss;
        EXPECT_EQ(parts[2], c.p3) << c.loss;
    }
    // (target slot, actor side, the slot the spot is shifted from): by column (units digit) and
    // by row (tens digit); other digits count as 3.
    const struct {
        int slot, side;
        Point column, row;
    } spots[] = {
        {11, 1, {60, 65}, {-60, -5}},      {22, 1, {-60, -5}, {-180, 65}},   {33, 1, {-180, -75}, {-300, 135}},
        {11, 2, {180, -5}, {60, -75}},     {22, 2, {60, -75}, {180, -145}},  {33, 2, {-60, -145}, {300, -215}},
        {45, 1, {-180, -75}, {-300, 135}}, {0, 2, {-60, -145}, {300, -215}},
    };
    for (const auto& c : spots) {
        const Point shift = c.side == 1 ? Point(72, -42) : Point(-72, 42);
        EXPECT_EQ(T::columnSpot(c.slot, c.side), c.column + shift) << c.slot << " side " << c.side;
        EXPECT_EQ(T::rowSpot(c.slot, c.side), c.row + shift) << c.slot << " side " << c.side;
    }
}

// When the target takes its records, per routine and per skill family, counted from the step's start.
TEST_F(FightChoreographyTest, HitTimesPerRoutine) {
    const float a0 = kAttack0, a1 = kAttack1, a3 = kAttack3;
    const struct {
        const char* routine;
        int skill;
        int records; // records of the first target, each 10 hp lower
        std::vector<double> hits;
    } cases[] = {
        {"normal attack", 0, 1, {0.5}},
        {"melee", 31001, 1, {0.5}},
        {"melee, d 17", 31002, 1, {0.5}},
        {"melee, missing skill", 99999, 1, {0.5}},
        {"melee 33701", 33701, 1, {1.0}},
        {"melee 33715", 33715, 1, {1.0}},
        {"melee 35306", 35306, 1, {1.0}},
        {"melee 31601", 31601, 1, {0.9}},
        {"melee 31615", 31615, 1, {0.9}},
        {"melee 35104", 35104, 1, {0.9}},
        {"ranged, attack 1", 32001, 1, {a1 + 0.2}},
        {"ranged, attack 3", 32003, 1, {a3 + 0.2}},
        {"ranged pet 36011", 36011, 1, {a1 + 0.2}},
        {"row", 33001, 1, {0.8}},
        {"column", 34001, 1, {1.3}},
        {"double", 35001, 2, {0.7, 1.5}},
        {"double, one record", 35001, 1, {0.7}},
        {"double, a third record with the second hit", 35001, 3, {0.7, 1.5}},
        {"three", 35011, 1, {0.3}},
        {"multi", 35021, 1, {0.4}},
        {"sword rain", 35031, 1, {1.3}},
        {"two actions", 35041, 1, {a3 + 0.05 + 0.3}},
        {"mad blade", 35051, 1, {0.9}},
        {"axe", 35061, 1, {0.8}},
        {"flash", 35071, 1, {0.6}},
        {"pet double", 35081, 3, {0.4, 0.4 + a0, 1.4 + a0}},
        {"pet double, a fourth record with the third hit", 35081, 4, {0.4, 0.4 + a0, 1.4 + a0}},
        {"fury", 35091, 1, {0.3}},
        {"sky", 35101, 1, {a3 + 0.4}},
        {"drain", 35111, 1, {0.8}},
        {"nothing, d 12", 38012, 1, {}},
        {"nothing, d 18", 38018, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        game::GScene::Msg_70_8_ message = report(2, 1);
        game::MBAttckObj* step = addStep(message, 1, 1, c.skill);
        for (int i = 0; i < c.records; ++i) {
            game::MBAttckObj* hit = step->add_atksprites();
            hit->set_bid(2);
            hit->set_hp(190 - 10 * i);
        }
        FightScene* fight = playToFirstStep(message);
        ASSERT_NE(fight, nullptr);
        BattleUnit* actor = unit(fight, 1);
        EXPECT_NEAR(actor->getTime(0), a0, 1e-4);
        EXPECT_NEAR(actor->getTime(3), a3, 1e-4);
        BattleUnit* target = unit(fight, 2);
        const std::vector<double> times = hpChanges(target, 2.2);
        ASSERT_EQ(times.size(), c.hits.size());
        EXPECT_EQ(target->hp(), c.hits.empty() ? 200 : 200 - 10 * c.records);
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.hits[i], kTolerance) << "hit " << i;
        scene->removeAllChildren(true);
    }
}

// Who moves where: the melee goes to the first target only and hits all at once, the column and
// row attacks stop at their spots, and each comes home.
TEST_F(FightChoreographyTest, MovesToTheFirstTargetOrTheSpotAndBack) {
    const struct {
        int skill;
        std::vector<int> targets;
        double at;
        Point offsetFromFirstTarget; // null: use the spot
        bool spotByColumn;
    } cases[] = {
        {31001, {2, 3, 4}, 0.31, {108, -63}, false}, // kind 3 subtracted: the first target is on side 2
        {0, {3}, 0.31, {48, -28}, false},
        {34001, {3}, 0.31, {}, true},
        {33001, {4}, 0.31, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        game::GScene::Msg_70_8_ message = report(2, 1);
        addUnit(message, 3, 0, 2, 22, 200);
        addUnit(message, 4, 0, 2, 33, 200);
        addStep(message, 1, 1, c.skill, c.targets);
        FightScene* fight = playToFirstStep(message);
        ASSERT_NE(fight, nullptr);
        BattleUnit* actor = unit(fight, 1);
        BattleUnit* first = unit(fight, c.targets.front());
        play(c.at);
        Point expected = first->home() + c.offsetFromFirstTarget;
        if (c.skill == 34001)
            expected = T::columnSpot(first->slot(), 1);
        if (c.skill == 33001)
            expected = T::rowSpot(first->slot(), 1);
        EXPECT_NEAR(actor->position().x, expected.x, 0.5);
        EXPECT_NEAR(actor->position().y, expected.y, 0.5);
        play(2.3);
        EXPECT_EQ(actor->position(), actor->home());
        for (int bid : c.targets)
            EXPECT_EQ(unit(fight, bid)->hp(), 10) << bid;
        scene->removeAllChildren(true);
    }

    // The three targets of a melee take their hits in the same frame.
    game::GScene::Msg_70_8_ message = report(2, 1);
    addUnit(message, 3, 0, 2, 22, 200);
    addStep(message, 1, 1, 31001, {2, 3});
    FightScene* fight = playToFirstStep(message);
    ASSERT_NE(fight, nullptr);
    until([&] { return unit(fight, 2)->hp() != 200; }, 1.0);
    EXPECT_EQ(unit(fight, 3)->hp(), 10);
}

// The hit of one target: dodge, loss, gain, "+0" and the skills that show no "+0", blocks, the
// player's bars and the counter 0.2 s later.
TEST_F(FightChoreographyTest, OneTargetTakesItsHit) {
    FightScene* fight = idleFight(report(2, 1));
    ASSERT_NE(fight, nullptr);
    FightChoreography& choreo = fight->choreography();
    BattleUnit* player = unit(fight, 1);
    BattleUnit* monster = unit(fight, 2);
    BattleStepData current; // outlives the step's actions
    const struct {
        const char* name;
        int skill;
        BattleTargetData hit;
        std::vector<std::string> numbers;
        int hpAfter;
        bool hurt;
    } cases[] = {
        {"loss", 31001, record(2, 150), {"-50"}, 150, true},
        {"critical loss", 31001, record(2, 100, 1), {"-50"}, 100, true},
        {"blocked loss", 31001, record(2, 90, 4), {"-10"}, 90, false},
        {"blocked critical", 31001, record(2, 80, 5), {"-10"}, 80, false},
        {"heal", 31001, record(2, 120), {"+40"}, 120, false},
        {"no loss", 31001, record(2, 120), {"+0"}, 120, false},
        {"no loss, 32601", 32601, record(2, 120), {}, 120, false},
        {"heal, 33501 shows none", 33501, record(2, 130), {}, 130, false},
        {"loss, 32601 shows it", 32601, record(2, 125), {"-5"}, 125, true},
        {"dodged keeps hp, anger, buffs", 31001, record(2, 1, 2, 100), {}, 125, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play(2.0); // earlier pops leave
        ASSERT_TRUE(pops(fight).empty());
        const Point home = monster->home();
        BattleTargetData hit = record(c.hit.bid, c.hit.hp, c.hit.status, c.hit.angry);
        if (c.hit.status == 2)
            hit.buffs = {39001};
        // The routines read the scene's current skill: a step of the skill with no targets sets it.
        current.bid = 1;
        current.skillId = c.skill;
        fight->initStep_callback(current);
        choreo.targetBeAttack_callback(monster, hit);
        EXPECT_EQ(texts(fight), c.numbers);
        EXPECT_EQ(monster->hp(), c.hpAfter);
        if (c.hit.status == 2) {
            EXPECT_EQ(dodgeSigns(fight, home), 1);
            play(0.3);
            EXPECT_NEAR(monster->position().x, home.x - 72.f, 0.5); // side 2: the first move the other way
            EXPECT_NEAR(monster->position().y, home.y + 42.f, 0.5);
            play(1.0);
            EXPECT_EQ(monster->position(), home);
            EXPECT_FALSE(monster->buffs()->isShown(1));
        } else if (c.hurt) {
            play(0.2);
            EXPECT_NEAR(monster->position().x, home.x - 22.f, 0.5);
            play(0.5);
            EXPECT_EQ(monster->position(), home);
        } else {
            play(0.2);
            EXPECT_EQ(monster->position(), home);
        }
    }

    // The player unit's bars follow its record.
    choreo.targetBeAttack_callback(player, record(1, 120, 0, 60));
    EXPECT_EQ(fight->uiLayer()->hp(), 120);
    EXPECT_EQ(fight->uiLayer()->anger(), 60);

    // A counter 0.2 s after the hit.
    BattleTargetData countered = record(2, 100);
    countered.counterSkillId = 36010;
    countered.counter = std::make_unique<BattleCounterData>();
    countered.counter->bid = 1;
    countered.counter->hp = 90;
    choreo.targetBeAttack_callback(monster, countered);
    play(0.18);
    EXPECT_EQ(player->hp(), 120);
    play(0.05);
    EXPECT_EQ(player->hp(), 90);
}

TEST_F(FightChoreographyTest, CounterAttacks) {
    FightScene* fight = idleFight(report(2, 1));
    ASSERT_NE(fight, nullptr);
    FightChoreography& choreo = fight->choreography();
    BattleUnit* player = unit(fight, 1);
    BattleUnit* monster = unit(fight, 2);
    const struct {
        const char* name;
        int skill;
        bool actorAway;
        std::vector<std::string> numbers;
        Point numberOffset; // from the hit-back unit's place
        double takesAt;     // -1: never
    } cases[] = {
        {"36007 next to the target", 36007, true, {"-20"}, {70, -40}, 0.2},
        {"36007 at home", 36007, false, {"-20"}, {0, 0}, 0.2},
        {"36010 at once", 36010, true, {"-20"}, {0, 0}, 0.0},
        {"37101 at once", 37101, false, {"-20"}, {0, 0}, 0.0},
        {"any other: effect and name only", 36001, true, {}, {0, 0}, -1},
    };
    int hp = player->hp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play(2.0);
        player->stopAllActions();
        player->setPosition(c.actorAway ? Point(0, 0) : player->home());
        BattleTargetData hit = record(2, 200);
        hit.counterSkillId = c.skill;
        hit.counter = std::make_unique<BattleCounterData>();
        hit.counter->bid = 1;
        hit.counter->hp = hp - 20;
        const Point place = player->position();
        choreo.targetCounterattack_callback(monster, hit);
        EXPECT_EQ(texts(fight), c.numbers);
        if (!c.numbers.empty()) {
            EXPECT_EQ(pops(fight)[0].at, place + c.numberOffset);
        }
        if (c.takesAt < 0) {
            play(0.5);
            EXPECT_EQ(player->hp(), hp);
            continue;
        }
        if (c.takesAt > 0) {
            EXPECT_EQ(player->hp(), hp);
            play(c.takesAt + 0.03);
        }
        EXPECT_EQ(player->hp(), hp - 20);
        hp -= 20;
    }
    // A counter that names no listed unit shows its name and changes nothing.
    BattleTargetData stray = record(2, 200);
    stray.counterSkillId = 36010;
    stray.counter = std::make_unique<BattleCounterData>();
    stray.counter->bid = 77;
    choreo.targetCounterattack_callback(monster, stray);
    EXPECT_TRUE(log.contains("names unit 77"));
}

// The three-part hit: numbers split 20/30/50 at home, the hurts, the death after the third hurt of
// a role or pet brought to 0, the dodges, and blocks without hurts.
TEST_F(FightChoreographyTest, ThreePartHit) {
    game::GScene::Msg_70_8_ message = report(2, 1);
    addUnit(message, 3, 1, 2, 22, 500);
    FightScene* fight = idleFight(message);
    ASSERT_NE(fight, nullptr);
    FightChoreography& choreo = fight->choreography();
    BattleUnit* role = unit(fight, 3);
    BaseRole* body = role->parts()->part(BattleUnitParts::kBody);
    ASSERT_NE(body, nullptr);
    auto stepOf = [](BattleTargetData hit) {
        BattleStepData step;
        step.bid = 1;
        step.targets.push_back(std::move(hit));
        return step;
    };
    auto numbersShownWithin = [&](double seconds) {
        std::vector<std::string> seen;
        for (double t = 0; t < seconds; t += 0.05) {
            play(0.05);
            for (const Pop& pop : pops(fight)) {
                EXPECT_EQ(pop.at.x, role->home().x);
                EXPECT_NEAR(pop.at.y, role->home().y, 10.f); // the pop bobs by 10
                bool known = false;
                for (const std::string& s : seen)
                    known = known || s == pop.text;
                if (!known)
                    seen.push_back(pop.text);
            }
        }
        return seen;
    };

    BattleStepData first = stepOf(record(3, 400));
    choreo.targetBe_NUJI_Attack(role, first);
    EXPECT_EQ(role->hp(), 400); // taken at once
    EXPECT_EQ(numbersShownWithin(2.6), (std::vector<std::string>{"-20", "-30", "-50"}));

    BattleStepData seven = stepOf(record(3, 393, 4));
    choreo.targetBe_NUJI_Attack(role, seven);
    EXPECT_EQ(numbersShownWithin(2.6), (std::vector<std::string>{"-1", "-2", "-4"}));

    // Brought to 0: hurts at 0.2, 0.7 and 1.5 s, death 0.1 s after the third.
    BattleStepData killing = stepOf(record(3, 0, 1));
    choreo.targetBe_NUJI_Attack(role, killing);
    EXPECT_FALSE(role->isAlive());
    play(0.25);
    EXPECT_TRUE(showsFrameOf(body, body->hitA.get()));
    play(1.28); // 1.53 s
    EXPECT_TRUE(showsFrameOf(body, body->hitA.get()));
    play(0.1); // 1.63 s
    EXPECT_TRUE(showsFrameOf(body, body->deathA.get()));

    // The same with a counter that takes its record at once: no death after the hurts.
    play(2.0);
    BattleTargetData revive = record(3, 300);
    choreo.targetBeAttack_callback(role, revive);
    play(2.0);
    BattleTargetData spared = record(3, 0);
    spared.counterSkillId = 36010;
    BattleStepData countered = stepOf(std::move(spared));
    choreo.targetBe_NUJI_Attack(role, countered);
    play(1.63);
    EXPECT_TRUE(showsFrameOf(body, body->hitA.get()));

    // Dodged: three dodge signs at home, hp kept, home again at the end.
    play(2.0);
    role->stopAllActions();
    role->setPosition(role->home());
    const int before = role->hp();
    BattleStepData dodged = stepOf(record(3, 1, 2));
    choreo.targetBe_NUJI_Attack(role, dodged);
    EXPECT_EQ(dodgeSigns(fight, role->home()), 3);
    EXPECT_EQ(role->hp(), before);
    play(2.0);
    EXPECT_EQ(role->position(), role->home());
}

// The drain and the axe show the step's hp change at the actor and move its bar.
TEST_F(FightChoreographyTest, DrainAndAxeMoveTheActorsHp) {
    for (int skill : {35111, 35061}) {
        SCOPED_TRACE(skill);
        game::GScene::Msg_70_8_ message = report(2, 1);
        game::MBAttckObj* step = addStep(message, 1, 1, skill, {2});
        step->set_hp(350);
        FightScene* fight = playToFirstStep(message);
        ASSERT_NE(fight, nullptr);
        BattleUnit* actor = unit(fight, 1);
        EXPECT_EQ(actor->hp(), 300);
        until([&] { return actor->hp() == 350; }, 1.0);
        bool plus50 = false;
        for (const Pop& pop : pops(fight))
            plus50 = plus50 || (pop.text == "+50" && pop.at == actor->position());
        EXPECT_TRUE(plus50);
        scene->removeAllChildren(true);
    }
    // Both with only the actor among the targets play in place.
    game::GScene::Msg_70_8_ message = report(2, 1);
    addStep(message, 1, 1, 35111, {1});
    FightScene* fight = playToFirstStep(message);
    ASSERT_NE(fight, nullptr);
    play(0.31);
    EXPECT_EQ(unit(fight, 1)->position(), unit(fight, 1)->home());
}

// A step that plays nothing still changes the turn, the actor's buffs and the player's bars.
TEST_F(FightChoreographyTest, StepsThatPlayNothing) {
    for (int skill : {38012, 38014, 38015, 38018}) {
        SCOPED_TRACE(skill);
        game::GScene::Msg_70_8_ message = report(2, 1);
        game::MBAttckObj* step = addStep(message, 7, 1, skill, {2});
        step->set_hp(250);
        step->set_angry(40);
        step->add_bufflist(39001);
        FightScene* fight = playToFirstStep(message);
        ASSERT_NE(fight, nullptr);
        play(2.0);
        EXPECT_EQ(fight->uiLayer()->currentTurn(), 7);
        EXPECT_TRUE(unit(fight, 1)->buffs()->isShown(1));
        EXPECT_EQ(fight->uiLayer()->hp(), 250);
        EXPECT_EQ(fight->uiLayer()->anger(), 40);
        EXPECT_EQ(unit(fight, 2)->hp(), 200);
        EXPECT_EQ(unit(fight, 1)->position(), unit(fight, 1)->home());
        scene->removeAllChildren(true);
    }
}

// Generated reports over known and unknown units, every skill kind, target counts, statuses,
// counters and hp values: each plays to its end without a fault and ends exactly once.
TEST_F(FightChoreographyTest, GeneratedReportsPlayToTheirEnd) {
    std::vector<BattleArt::Skill> table = skills();
    for (BattleArt::Skill& skill : table)
        skill.tenths = 1 + skill.id % 4; // short steps, so that routines overlap
    art.designTables({BattleArt::skillTable(table)});
    std::vector<int> skillIds = {0, 99999};
    for (const BattleArt::Skill& skill : table)
        if (skill.id != 39000)
            skillIds.push_back(skill.id);

    int ended = 0;
    engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification,
                                                     [&](engine::RefCounted*) { ++ended; });
    std::mt19937 random(20261227);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    driver.setFrameInterval(0.05f);
    const int kReports = 4000;
    for (int n = 0; n < kReports; ++n) {
        game::GScene::Msg_70_8_ message;
        message.set_battletype(2);
        message.mutable_result()->set_result(pick(0, 1));
        const int units = pick(1, 6);
        for (int u = 1; u <= units; ++u) {
            const int type = std::vector<int>{0, 1, 3, 7}[pick(0, 3)];
            addUnit(message, u, type, pick(1, 2), pick(0, 4) * 10 + pick(0, 4), pick(0, 3) * 100);
        }
        const int steps = pick(0, 4);
        for (int s = 0; s < steps; ++s) {
            const int actor = pick(0, units + 1); // 0 and units + 1 are not in the report
            const bool actorOnly = pick(0, 5) == 0;
            game::MBAttckObj* step = addStep(message, s, actor, skillIds[pick(0, int(skillIds.size()) - 1)]);
            step->set_hp(pick(-50, 400));
            step->set_angry(pick(0, 2) * 50);
            const int targets = pick(0, 4);
            for (int t = 0; t < targets; ++t) {
                game::MBAttckObj* hit = step->add_atksprites();
                hit->set_bid(actorOnly ? actor : pick(0, units + 1));
                hit->set_hp(pick(-10, 300));
                hit->set_status(std::vector<int>{0, 1, 2, 4, 5, 3}[pick(0, 5)]);
                hit->set_angry(pick(0, 2) * 50);
                if (pick(0, 3) == 0) {
                    const int counters[] = {36007, 36010, 37100, 36001, 99999, 0};
                    game::MBAttckObj* back = hit->mutable_reattck();
                    back->set_skillid(counters[pick(0, 5)]);
                    back->set_bid(pick(0, units + 1));
                    back->set_hp(pick(-10, 300));
                    back->set_status(pick(0, 5));
                    if (pick(0, 3) == 0)
                        back->mutable_reattck()->set_bid(pick(0, units + 1));
                }
            }
        }
        const int before = ended;
        FightScene* fight = start(message);
        ASSERT_NE(fight, nullptr) << "report " << n;
        ASSERT_GE(until([&] { return !fightShown(); }, 60.0), 0.0) << "report " << n;
        play(0.5); // anything left running after the release
        scene->removeChildByTag(SceneManager::kFightFadeOutTag);
        ASSERT_EQ(ended, before + 1) << "report " << n;
    }
    engine::NotificationCenter::shared().removeObserver(this, FightScene::kEndNotification);
}

} // namespace
