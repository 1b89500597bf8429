#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Sprite.h"
#include "world/BaseRoleDataSource.h"

namespace engine {
class Animation;
}

// One animated layer of a figure (body, mount, weapon, wings, soul, pet, NPC or enemy). It loads the frames of the
// sprite sheet its data source chooses, builds looping animations per action and facing, and plays the one of its
// current state and facing (from the riding group while riding). The sheets draw the right-facing views; the left
// ones are mirrors.
class BaseRole : public engine::Sprite {
public:
    // Slots of a group (run, idle, rider), by facing.
    enum Slot { kSlotUp, kSlotDown, kSlotSide, kSlotUpDiagonal, kSlotDownDiagonal, kSlotCount };
    static constexpr int kLoopTag = 21;
    static constexpr int kFightTipTag = 100;

    static BaseRole* create(BaseRoleDataSource* source);
    using engine::Sprite::init;
    bool init(BaseRoleDataSource* source) { return InitWithType(source); }
    virtual bool InitWithType(BaseRoleDataSource* source);

    // Plays the animation of the current state and facing.
    void playAnimation();
    void playAnimation(ActionState state);
    void setDirection(Direction direction);
    // Turns to the facing when it is 0 to 7, then runs.
    void Middle_callback(int facing);
    bool getBaseRoleLeft() const { return direction == Down_Left || direction == Up_Left; }
    bool getBaseRoleUp() const { return direction == Up_Left || direction == Up_Right; }

    // The frames "<name>_<n>_<i>.png" of the frame cache for i = 0, 1, ... up to the first missing one; null when
    // frame 0 is missing. Autoreleased.
    static engine::Animation* animationFormCache(const char* name, int n, int capacity, float delay);

    void showFightTip();
    void hideFightTip();

    // The slot of a facing and whether its frames are mirrored.
    static Slot slotFor(Direction direction, bool* mirrored);
    // The animation that playAnimation would run now; null when the slot is empty or the state unknown.
    engine::Animation* currentAnimation() const;

    int actionTag = kLoopTag;
    bool isRider = false;
    engine::Retained<engine::Animation> run[kSlotCount];
    engine::Retained<engine::Animation> idle[kSlotCount];
    engine::Retained<engine::Animation> rider[kSlotCount];
    engine::Retained<engine::Animation> hitA, hitB;
    engine::Retained<engine::Animation> deathA, deathB;
    engine::Retained<engine::Animation> meditation;
    // action0 A, action0 B, action1 A, ... action3 B.
    engine::Retained<engine::Animation> actions[8];
    engine::Retained<engine::Animation> swordLight[2];
    ActionState state = Idle;
    Direction direction = Down_Left;
    BaseRoleType kind = kBaseRoleMapBody;

private:
    void buildMapNormal();
    void buildMapRole();
    void buildNpc();
    void buildEnemy();
    void buildFightPet();
    void buildFightNormal();
    void buildFightActions();
    void buildSwordLights();
    void fillPlaceholders();
};
