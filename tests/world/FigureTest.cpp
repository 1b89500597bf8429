/*
 * Builds map and fight figures, player roles and pets from invented sprite sheets and design rows,
 * then checks the animation, facing, depth, speed and path they end up with. Sheets and rows have
 * to be registered before the figure or part that reads them is made. A facing set on a role
 * reaches its body, which picks an animation slot and a mirror flag and plays the loop for its
 * state; walking drives the same facing and state from leg to leg. Time passes through the frame
 * driver, so positions and shown frames change when a test advances it.
 */
#include "world/BaseRole.h"
#include "world/MainRole.h"
#include "world/MoveNode.h"
#include "world/Pet.h"

#include "engine/base/PointArray.h"
#include "engine/image/Texture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/DesignTables.h"
#include "tests/world/RoleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rolesheets::frames;
using rolesheets::operator+;

class FigureTest : public RoleFixture {
protected:
    // The body sheet of job 1, sex 1, model 0: idle and run in both diagonals, riding and meditation.
    void bodySheet(bool withRun = true) {
        // Group 1 holds the upward diagonal and group 3 the downward one. Their idle counts differ
        // on purpose, 2 and 3 frames, so a test can tell from the frame count which group an
        // animation was built from.
        std::vector<std::string> names = frames("idle", 1, 2) + frames("idle", 3, 3) + frames("marun", 1, 1) +
                                         frames("marun", 3, 1) + frames("meditation", 0, 1);
        if (withRun)
            names = names + frames("run", 1, 4) + frames("run", 3, 4);
        sheet("role/role1_1_0.plist", names);
    }
    // Gives a placeholder for a missing sprite or texture, so a text search in the result fails
    // the check instead of dereferencing null.
    static std::string textureOf(engine::Sprite* sprite) {
        return sprite && sprite->texture() ? sprite->texture()->key() : "<none>";
    }
};

// Eight facings share five slots: the left-hand ones use the slot of their right-hand counterpart
// and set the mirror flag.
TEST_F(FigureTest, FacingChoosesTheSlotAndTheMirror) {
    struct Case {
        Direction facing;
        BaseRole::Slot slot;
        bool mirrored;
    };
    const Case cases[] = {
        {Down, BaseRole::kSlotDown, false},
        {Up, BaseRole::kSlotUp, false},
        {Left, BaseRole::kSlotSide, true},
        {Right, BaseRole::kSlotSide, false},
        {Down_Left, BaseRole::kSlotDownDiagonal, true},
        {Up_Left, BaseRole::kSlotUpDiagonal, true},
        {Down_Right, BaseRole::kSlotDownDiagonal, false},
        {Up_Right, BaseRole::kSlotUpDiagonal, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if slotFor leaves the
        // flag unwritten.
        bool mirrored = !c.mirrored;
        EXPECT_EQ(BaseRole::slotFor(c.facing, &mirrored), c.slot) << c.facing;
        EXPECT_EQ(mirrored, c.mirrored) << c.facing;
    }
}

TEST_F(FigureTest, MapBodyPlaysTheAnimationOfItsStateAndFacing) {
    bodySheet();
    BaseRole* body = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapBody, 0, 1, 1, 0));
    ASSERT_NE(body, nullptr);
    scene()->addChild(body);
    EXPECT_EQ(body->kind, kBaseRoleMapBody);
    EXPECT_EQ(body->direction, Down_Left);
    EXPECT_EQ(body->state, Idle);
    // The sheet's frames leave the cache; the animations keep theirs.
    EXPECT_EQ(engine::FrameAtlas::shared().frameNamed("idle_3_0.png"), nullptr);

    body->playAnimation();
    ASSERT_NE(body->currentAnimation(), nullptr);
    // Compares pointers: the running animation must be the very one stored in the slot, not an
    // equal copy.
    EXPECT_EQ(body->currentAnimation(), body->idle[BaseRole::kSlotDownDiagonal].get());
    EXPECT_EQ(body->currentAnimation()->frameCount(), 3u);
    EXPECT_TRUE(body->isFlippedX());
    EXPECT_NE(body->actionByTag(BaseRole::kLoopTag), nullptr);

    // Changing the facing switches the running animation by itself; no further playAnimation call
    // is needed.
    body->setDirection(Up_Right);
    EXPECT_EQ(body->currentAnimation(), body->idle[BaseRole::kSlotUpDiagonal].get());
    EXPECT_EQ(body->currentAnimation()->frameCount(), 2u);
    EXPECT_FALSE(body->isFlippedX());

    // An out-of-range facing keeps the facing and runs.
    body->Middle_callback(9);
    EXPECT_EQ(body->direction, Up_Right);
    // The qualifier is needed because testing::Test has a member called Run, which would hide the
    // state inside a test body.
    EXPECT_EQ(body->state, ::Run);
    EXPECT_EQ(body->currentAnimation(), body->run[BaseRole::kSlotUpDiagonal].get());

    // The riding flag is set before playAnimation, which then takes the rider set in place of idle
    // although the state asked for is Idle.
    body->isRider = true;
    body->playAnimation(Idle);
    EXPECT_EQ(body->currentAnimation(), body->rider[BaseRole::kSlotUpDiagonal].get());
    EXPECT_NE(body->meditation.get(), nullptr);
    // Map bodies fill only the diagonal slots.
    EXPECT_EQ(body->idle[BaseRole::kSlotDown].get(), nullptr);
}

// A sheet may lack a whole state. Its slot then stays null, and playing that state must cope with
// the null and leave no loop action running.
TEST_F(FigureTest, SheetWithoutRunFramesPlaysNothingWhenRunning) {
    bodySheet(false);
    BaseRole* body = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapBody, 0, 1, 1, 0));
    scene()->addChild(body);
    body->playAnimation(::Run);
    EXPECT_EQ(body->run[BaseRole::kSlotDownDiagonal].get(), nullptr);
    EXPECT_EQ(body->actionByTag(BaseRole::kLoopTag), nullptr);
}

TEST_F(FigureTest, KindsBuildTheirAnimations) {
    const std::vector<std::string> fight = frames("idle", 1, 1) + frames("idle", 3, 1) + frames("action0", 0, 6) +
                                           frames("action0", 1, 6) + frames("beAttack", 0, 1) + frames("death", 1, 1);
    // A sheet name reads job, sex, model, while the data source takes model, sex, job: the
    // arguments 5, 1, 2 lead to role2_1_5. Both fight sheets carry the same frames, so differences
    // between the figures come from the job.
    sheet("role/role2_1_5.plist", fight);
    sheet("role/role1_1_5.plist", fight);
    sheet("role/sprite/sprite_3.plist", frames("idle", 1, 1));

    BaseRole* swordsman = BaseRole::create(BaseRoleDataSource::create(kBaseRoleFightHuman, 5, 1, 2, 0));
    ASSERT_NE(swordsman->swordLight[0].get(), nullptr);
    ASSERT_NE(swordsman->swordLight[1].get(), nullptr);
    // The 14 frames belong to the sword light itself; the action groups in the sheet have 6 each.
    // Job 2 gets the light, job 1 below does not.
    EXPECT_EQ(swordsman->swordLight[0]->frameCount(), 14u);
    EXPECT_NE(swordsman->actions[0].get(), nullptr);
    // The sheet has a single beAttack group and a single death group, so one variant of each is
    // filled and the other death variant stays null.
    EXPECT_NE(swordsman->hitB.get(), nullptr);
    EXPECT_NE(swordsman->deathA.get(), nullptr);
    EXPECT_EQ(swordsman->deathB.get(), nullptr);

    BaseRole* other = BaseRole::create(BaseRoleDataSource::create(kBaseRoleFightHuman, 5, 1, 1, 0));
    EXPECT_EQ(other->swordLight[0].get(), nullptr);
    EXPECT_NE(other->actions[1].get(), nullptr);

    BaseRole* plain = BaseRole::create(BaseRoleDataSource::createWithId(kBaseRoleSprite, 3));
    EXPECT_EQ(plain->kind, kBaseRoleSprite);
    // The sprite's sheet does contain idle frames, yet this kind must not put them into the facing
    // slots.
    for (int slot = 0; slot < BaseRole::kSlotCount; ++slot)
        EXPECT_EQ(plain->idle[slot].get(), nullptr);
}

TEST_F(FigureTest, StepsFaceDiagonally) {
    struct Case {
        engine::Point delta;
        Direction facing;
    };
    // A negative y faces down and everything else up; a positive x faces right and everything else
    // left. A purely horizontal step therefore counts as up, and no step at all gives Up_Left.
    const Case cases[] = {{{0, 0}, Up_Left},  {{0, -5}, Down_Left}, {{3, -1}, Down_Right},
                          {{3, 2}, Up_Right}, {{-3, 2}, Up_Left},   {{0, 5}, Up_Left}};
    for (const Case& c : cases)
        EXPECT_EQ(MoveNode::calculateDirection(c.delta), c.facing) << c.delta.x << "," << c.delta.y;
}

TEST_F(FigureTest, SpeedsByMountAndFastWalk) {
    // Mount types 0 to 4 have their own speed; other numbers, negative ones included, fall back to
    // 200.
    const std::pair<int, float> speeds[] = {{0, 180}, {1, 230}, {2, 260}, {3, 290}, {4, 320}, {7, 200}, {-1, 200}};
    for (const auto& [mount, speed] : speeds)
        EXPECT_EQ(MainRole::speedForMount(mount), speed) << mount;

    MainRole* role = MainRole::create(1, 1, "walker", 2, 0, 0, 0);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->speed, 260);
    // The flag is read when a role is created or its speed is reset, so an existing role needs
    // resetMoveSpeed to notice it. It then overrides the mount: type 2 goes from 260 to 320.
    GlobalDataHelper::sharedGlobalDataHelper()->isDebugMoveSpeed = true;
    role->resetMoveSpeed();
    EXPECT_EQ(role->speed, 320);
    EXPECT_EQ(MainRole::create(1, 1, "fast", 0, 0, 0, 0)->speed, 320);
    // The helper is shared, so the flag is cleared again; left on, roles made later would also run
    // at 320.
    GlobalDataHelper::sharedGlobalDataHelper()->isDebugMoveSpeed = false;
    role->resetMoveSpeed();
    EXPECT_EQ(role->speed, 260);
}

// Each leg is 90 px, half a second at 180 px/s. After 0.75 s the role is halfway down the second
// leg, and at 1.25 s the whole walk of 1 s is over.
TEST_F(FigureTest, WalkFollowsThePointsAtTheFigureSpeed) {
    bodySheet();
    MainRole* role = MainRole::create(1, 1, "walker", 0, 0, 0, 0);
    scene()->addChild(role);
    auto* points = engine::PointArray::createWith({{90, 0}, {90, -90}});
    role->MoveToTarget(points);
    EXPECT_TRUE(role->walking);
    // The first step is (90, 0), and a y of zero counts as up.
    EXPECT_EQ(role->body()->direction, Up_Right);
    EXPECT_EQ(role->body()->state, ::Run);
    driver.advance(0.75f); // 180 px/s: past the first point
    EXPECT_EQ(role->body()->direction, Down_Left);
    EXPECT_TRUE(role->walking);
    driver.advance(0.5f);
    EXPECT_FALSE(role->walking);
    EXPECT_FLOAT_EQ(role->position().x, 90);
    EXPECT_FLOAT_EQ(role->position().y, -90);
    EXPECT_EQ(role->body()->state, Idle);
}

TEST_F(FigureTest, MountReplacesTheWeaponAndKeepsRiding) {
    // Column a is the mount type that is looked up and column i the model it leads to, which the
    // log line checked below repeats.
    testsupport::designRow("horseXingXiang", {{"a", "2"}, {"i", "24502"}});
    MainRole* walker = MainRole::create(1, 1, "walker", 0, 0, 0, 0);
    EXPECT_NE(walker->weapon(), nullptr);
    EXPECT_EQ(walker->mount(), nullptr);
    EXPECT_FALSE(walker->isRider);
    EXPECT_EQ(walker->weapon()->zOrder(), 22);

    MainRole* rider = MainRole::create(1, 1, "rider", 2, 0, 0, 0);
    ASSERT_NE(rider->mount(), nullptr);
    // A mounted role has no weapon node at all, so code that handles the weapon must allow for
    // null here.
    EXPECT_EQ(rider->weapon(), nullptr);
    EXPECT_EQ(rider->mount()->zOrder(), 8);
    EXPECT_TRUE(rider->isRider);
    // Riding is kept on both the role and its body; the body's flag is the one that selects the
    // rider animations.
    EXPECT_TRUE(rider->body()->isRider);
    EXPECT_TRUE(log.contains(" type = 2,zqmodel = 24502"));

    // A mount type without a row shows neither mount nor riding, but keeps the weapon.
    MainRole* unknown = MainRole::create(1, 1, "unknown", 3, 0, 0, 0);
    EXPECT_EQ(unknown->mount(), nullptr);
    EXPECT_NE(unknown->weapon(), nullptr);
    EXPECT_FALSE(unknown->isRider);
    // Speed follows the type number alone, so type 3 still gives 290 without a design row.
    EXPECT_EQ(unknown->speed, 290);
}

TEST_F(FigureTest, WeaponWingsAndSoulDepthsFollowTheFacing) {
    // Wings and soul are found through their rows: wings type 3 leads to sheet 4, and soul type 2
    // to sheet 6. The rows use different key columns, a for wings and b for souls.
    testsupport::designRow("翅膀表", {{"a", "3"}, {"i", "4"}});
    testsupport::designRow("炼魂数据表", {{"b", "2"}, {"j", "6"}});
    sheet("wings/wings_4.plist", frames("idle", 1, 1));
    sheet("role/soul/soul_6.plist", frames("idle", 1, 1));
    struct Case {
        int job, sex;
        int up, down;
    };
    // The weapon's depth depends on job and sex as well as on facing up or down. Job 3, sex 1
    // drops it to 11 when facing up, job 2, sex 2 does so when facing down, and job 1, sex 1 stays
    // at 22 both ways.
    const Case cases[] = {{3, 1, 11, 22}, {2, 2, 22, 11}, {1, 1, 22, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.job) + "/" + std::to_string(c.sex));
        MainRole* role = MainRole::create(c.job, c.sex, "layers", 0, 0, 3, 2);
        // Fatal, because the wings and soul are dereferenced below.
        ASSERT_TRUE(role->hasWings);
        ASSERT_TRUE(role->hasSoul);
        role->changeWeaponZorder(true);
        EXPECT_EQ(role->weapon()->zOrder(), c.up);
        role->changeWeaponZorder(false);
        EXPECT_EQ(role->weapon()->zOrder(), c.down);
        // Facing up shows the back, so wings and soul rise to 23 and 24, above the weapon's
        // highest depth of 22. Facing down they fall to 10 and 9, and their order among themselves
        // turns round too.
        role->setDirection(Up_Left);
        EXPECT_EQ(role->wings()->zOrder(), 23);
        EXPECT_EQ(role->soul()->zOrder(), 24);
        role->setDirection(Down_Right);
        EXPECT_EQ(role->wings()->zOrder(), 10);
        EXPECT_EQ(role->soul()->zOrder(), 9);
    }
    // Without design rows there are no wings and no soul.
    MainRole* plain = MainRole::create(1, 1, "plain", 0, 0, 9, 9);
    EXPECT_FALSE(plain->hasWings);
    EXPECT_FALSE(plain->hasSoul);
}

TEST_F(FigureTest, SuitGlowLevels) {
    sheet("role/taozhuang/taozhuang_3.plist", frames("taozhuang", 3, 5));
    sheet("role/taozhuang/taozhuang_1.plist", frames("taozhuang", 1, 5));
    MainRole* role = MainRole::create(1, 1, "glow", 0, 0, 0, 0);
    scene()->addChild(role);
    // The level is not the sheet number: level 5 shows sheet 3, while level 1 shows sheet 1.
    role->setTaoZhuang(5);
    ASSERT_NE(role->suitGlow(), nullptr);
    EXPECT_EQ(role->suitGlow()->zOrder(), 13);
    EXPECT_EQ(role->suitGlow()->position(), engine::Point(0, 15));
    driver.advance(0.1f);
    EXPECT_NE(textureOf(role->suitGlow()).find("taozhuang_3"), std::string::npos);
    // Frames lie side by side in the texture, so the x of the shown rectangle tells how far the
    // loop has run.
    const float shownX = role->suitGlow()->textureRect().origin.x;
    EXPECT_GT(shownX, 0); // past frame 0

    // The same level again keeps the running loop where it is.
    role->setTaoZhuang(5);
    // A restarted loop would be back at frame 0, where x is 0, after this step.
    driver.step();
    EXPECT_EQ(role->suitGlow()->textureRect().origin.x, shownX);

    role->setTaoZhuang(1);
    driver.step();
    EXPECT_NE(textureOf(role->suitGlow()).find("taozhuang_1"), std::string::npos);
    // Level 0 removes the glow node, so the accessor returns null.
    role->setTaoZhuang(0);
    EXPECT_EQ(role->suitGlow(), nullptr);
}

TEST_F(FigureTest, SittingAndStandingUp) {
    bodySheet();
    MainRole* role = MainRole::create(1, 1, "idler", 0, 0, 0, 0);
    scene()->addChild(role);
    // The facing is set before sitting down because sitdown derives the mirroring from it.
    role->setDirection(Down_Left);
    role->sitdown(0);
    EXPECT_TRUE(role->isSitDown);
    EXPECT_FALSE(role->weapon()->isVisible());
    // Meditation frames are mirrored the other way round from the walking ones, where Down_Left is
    // flipped.
    EXPECT_FALSE(role->body()->isFlippedX()); // facing left: unmirrored
    ASSERT_NE(role->body()->actionByTag(BaseRole::kLoopTag), nullptr);
    // Standing up must undo what sitting changed: the flag, the hidden weapon and the hang tip, if
    // there is one.
    role->normal();
    EXPECT_FALSE(role->isSitDown);
    EXPECT_TRUE(role->weapon()->isVisible());
    EXPECT_EQ(role->childByTag(MainRole::kHangTipTag), nullptr);
}

struct FollowCase {
    const char* name;
    std::vector<engine::Point> walk;
    engine::Point end;
};

// The pet keeps a distance of 120 px along the owner's path. For the walk over 200 to 250 it ends
// at 250 - 120 = 130, which lies before the second-last point, so the cut can reach back past the
// last leg. A walk shorter than the distance leaves it at the owner's starting place.
TEST_F(FigureTest, PetStopsShortOfItsOwner) {
    const FollowCase cases[] = {
        {"a 100 px walk ends at the owner's old place", {{100, 0}}, {0, 0}},
        {"a 300 px walk ends 120 px short of the target", {{300, 0}}, {180, 0}},
        {"a 50 px last leg ends beyond the second-last point", {{200, 0}, {250, 0}}, {130, 0}},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.name);
        MainRole* owner = MainRole::create(1, 1, "owner", 0, 0, 0, 0);
        scene()->addChild(owner);
        Pet* pet = Pet::create(owner, "pet", 20701);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->speed, owner->speed);
        scene()->addChild(pet);
        pet->setPosition(-60, 0);
        owner->setMainPet(pet);
        EXPECT_TRUE(owner->hasPet);

        // The pet is given the path while the owner still stands at its start, the place where the
        // short walk has to end.
        pet->FollowToTarget(engine::PointArray::createWith(c.walk));
        owner->MoveToTarget(engine::PointArray::createWith(c.walk));
        // The pet does not set off together with the owner; at this point it is still waiting.
        EXPECT_FALSE(pet->walking);
        // Ample time: the longest way, from -60 to 180, is 240 px or about 1.3 s at 180 px/s, plus
        // the wait.
        driver.advance(4.f);
        EXPECT_NEAR(pet->position().x, c.end.x, 0.01);
        EXPECT_NEAR(pet->position().y, c.end.y, 0.01);
        // Both figures leave the scene so that the next case starts without them.
        scene()->removeChild(pet, true);
        scene()->removeChild(owner, true);
    }
    // A pet may be created without an owner and then uses a fixed speed, as there is none to copy.
    EXPECT_EQ(Pet::create(nullptr, "stray", 20701)->speed, Pet::kSpeedWithoutOwner);
}

TEST_F(FigureTest, PetAuraLevels) {
    sheet("role/petbuffer/petbuffer_6.plist", frames("petbuffer", 6, 2));
    Pet* pet = Pet::create(nullptr, "pet", 20701);
    scene()->addChild(pet);
    EXPECT_EQ(pet->auraLevel(), 1);
    // Level 9 shows the aura of sheet 6, so levels and sheet numbers differ here too. Level 1 is
    // the starting level and stands for no aura, which is why going back to it removes the node.
    pet->setPetbuffer(9);
    ASSERT_NE(pet->aura(), nullptr);
    driver.step();
    EXPECT_NE(textureOf(pet->aura()).find("petbuffer_6"), std::string::npos);
    pet->setPetbuffer(1);
    EXPECT_EQ(pet->aura(), nullptr);
}

} // namespace
