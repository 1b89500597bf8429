/*
 * Builds one layer of a figure from a sprite sheet and plays its looping animation. InitWithType
 * loads the sheet into the shared frame atlas, a build method chosen by the kind collects frames
 * by name, and the sheet's frames then leave the atlas again. After that the facing selects a slot
 * and a mirror flag, the riding flag or the state selects the group, and playAnimation restarts
 * the loop from these fields. Without a sheet, a still picture fills the main slots instead.
 */
#include "world/BaseRole.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/SpriteFrame.h"
#include "ui/TextureHelper.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the atlas key of one frame: name idle, n 3 and i 0 make idle_3_0.png. A name too long for
// the buffer is cut by snprintf.
std::string frameName(const char* name, int n, int i) {
    char text[128];
    std::snprintf(text, sizeof text, "%s_%d_%d.png", name, n, i);
    return text;
}

} // namespace

BaseRole* BaseRole::create(BaseRoleDataSource* source) {
    return engine::createAutoreleased<BaseRole>(source);
}

// The sheet decides the length: with run_1_0 to run_1_5 present the animation gets 6 frames, and a
// gap in the numbers hides the frames after it. The capacity merely reserves memory; it neither
// limits nor pads the result.
engine::Animation* BaseRole::animationFormCache(const char* name, int n, int capacity, float delay) {
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    for (int i = 0;; ++i) {
        engine::SpriteFrame* frame = atlas.frameNamed(frameName(name, n, i));
        if (!frame)
            break;
        frames.push_back(frame);
    }
    if (frames.empty())
        return nullptr;
    return engine::Animation::createFromFrames(frames, delay);
}

// Fails only when the sprite's own init fails or the source is null. A sheet that is missing or
// does not load still gives true, with placeholders, so callers cannot tell the two cases apart by
// the result.
bool BaseRole::InitWithType(BaseRoleDataSource* source) {
    if (!engine::Sprite::init() || !source)
        return false;
    std::unique_ptr<ResFileData> sheet(
        TextureHelper::shared()->getBaseRoleRes(source->type, source->model, source->sex, source->job));
    bool loaded = false;
    if (sheet && !sheet->fileName.empty()) {
        loaded = engine::FrameAtlas::shared().loadAtlas(sheet->fileName);
        if (!loaded)
            engine::log("BaseRole: the sheet %s of kind %d does not load", sheet->fileName.c_str(), source->type);
    }
    // The kind is copied only on this path; a sprite with placeholders keeps the default
    // kBaseRoleMapBody whatever its source asked for.
    if (loaded) {
        kind = source->type;
        switch (source->type) {
        case kBaseRoleMapBody:
        case kBaseRoleMapWings:
        case kBaseRoleMapSoul:
            buildMapRole();
            break;
        case kBaseRoleMapPet:
        case kBaseRoleMount:
        case kBaseRoleMapWeapon:
            buildMapNormal();
            break;
        case kBaseRoleFightHuman:
            buildFightNormal();
            buildFightActions();
            if (source->job == 2)
                buildSwordLights();
            break;
        case kBaseRoleFightPet:
            buildFightPet();
            break;
        case kBaseRoleNpc:
            buildNpc();
            break;
        case kBaseRoleEnemy:
            buildEnemy();
            break;
        case kBaseRoleFightWeapon:
            buildFightNormal();
            buildFightActions();
            break;
        case kBaseRoleFightWings:
        case kBaseRoleFightSoul:
            buildFightNormal();
            break;
        // Kinds without a case, such as kBaseRoleSprite, get no animations at all, so
        // currentAnimation returns null for them.
        default:
            break;
        }
    } else {
        fillPlaceholders();
    }
    // The starting view is the down diagonal slot, mirrored. No loop starts here; that takes a
    // later playAnimation or setDirection.
    state = Idle;
    direction = Down_Left;
    actionTag = kLoopTag;
    isRider = false;
    // Frame names carry neither kind nor model, so frames left in the atlas could be picked up by
    // the next sprite's build. This must stay after the build methods, which look the frames up.
    if (loaded)
        engine::FrameAtlas::shared().removeFramesOfAtlas(sheet->fileName);
    return true;
}

// Only the diagonal slots are filled, n 1 for the up views and n 3 for the down views. Facing
// plain Up, Down, Left or Right finds an empty slot for these kinds.
void BaseRole::buildMapNormal() {
    idle[kSlotUpDiagonal] = animationFormCache("idle", 1, 10, 0.5f);
    idle[kSlotDownDiagonal] = animationFormCache("idle", 3, 10, 0.5f);
    run[kSlotUpDiagonal] = animationFormCache("run", 1, 10, 0.15f);
    run[kSlotDownDiagonal] = animationFormCache("run", 3, 10, 0.15f);
}

void BaseRole::buildMapRole() {
    buildMapNormal();
    rider[kSlotUpDiagonal] = animationFormCache("marun", 1, 10, 0.5f);
    rider[kSlotDownDiagonal] = animationFormCache("marun", 3, 10, 0.5f);
    meditation = animationFormCache("meditation", 0, 10, 10.0f);
}

// The numbering differs from the other kinds: n 0 is the front view, 1 the side and 2 the down
// diagonal. There are no up views and no run group, so such a figure has something to play only
// while idle and not facing up.
void BaseRole::buildNpc() {
    idle[kSlotDown] = animationFormCache("idle", 0, 10, 1.0f);
    idle[kSlotSide] = animationFormCache("idle", 1, 10, 1.0f);
    idle[kSlotDownDiagonal] = animationFormCache("idle", 2, 10, 1.0f);
}

// There is one view, stored as the down diagonal, so an enemy must face Down_Left or Down_Right to
// show its idle loop.
void BaseRole::buildEnemy() {
    idle[kSlotDownDiagonal] = animationFormCache("idle", 0, 10, 0.2f);
    hitA = animationFormCache("beAttack", 0, 10, 0.25f);
    actions[0] = animationFormCache("action0", 0, 10, 0.15f);
}

// In the A and B pairs, n 1 goes to A and n 0 to B; the actions array follows the same order with
// even and odd indices.
void BaseRole::buildFightPet() {
    idle[kSlotUpDiagonal] = animationFormCache("idle", 1, 10, 0.2f);
    idle[kSlotDownDiagonal] = animationFormCache("idle", 3, 10, 0.2f);
    hitA = animationFormCache("beAttack", 1, 10, 0.25f);
    hitB = animationFormCache("beAttack", 0, 10, 0.25f);
    deathA = animationFormCache("death", 1, 10, 10.0f);
    deathB = animationFormCache("death", 0, 10, 10.0f);
    actions[0] = animationFormCache("action0", 1, 10, 0.1f);
    actions[1] = animationFormCache("action0", 0, 10, 0.1f);
}

void BaseRole::buildFightNormal() {
    idle[kSlotUpDiagonal] = animationFormCache("idle", 1, 10, 0.2f);
    idle[kSlotDownDiagonal] = animationFormCache("idle", 3, 10, 0.2f);
    hitA = animationFormCache("beAttack", 1, 10, 0.1f);
    hitB = animationFormCache("beAttack", 0, 10, 0.1f);
    deathA = animationFormCache("death", 1, 10, 10.0f);
    deathB = animationFormCache("death", 0, 10, 10.0f);
}

// Action i fills index 2 * i with n 1 and 2 * i + 1 with n 0, so action2 lands in 4 and 5. The
// last action holds each frame twice as long as the others.
void BaseRole::buildFightActions() {
    const char* names[4] = {"action0", "action1", "action2", "action3"};
    for (int i = 0; i < 4; ++i) {
        const float delay = i == 3 ? 0.2f : 0.1f;
        actions[2 * i] = animationFormCache(names[i], 1, 10, delay);
        actions[2 * i + 1] = animationFormCache(names[i], 0, 10, delay);
    }
}

// Frames 0 to 3, then ten frames alternating 4 and 5.
void BaseRole::buildSwordLights() {
    // A missing frame is skipped here and does not end the sequence as in animationFormCache. With
    // all of them present, i = 13 maps to 4 + 9 % 2 = 5 and the light lasts 14 x 0.1 = 1.4
    // seconds.
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    for (int n = 0; n < 2; ++n) {
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 0; i < 14; ++i) {
            const int number = i < 4 ? i : 4 + (i - 4) % 2;
            if (engine::SpriteFrame* frame = atlas.frameNamed(frameName("action0", n, number)))
                frames.push_back(frame);
        }
        if (!frames.empty())
            swordLight[n] = engine::Animation::createFromFrames(frames, 0.1f);
    }
}

// One single-frame animation is shared by all filled slots. The up, down and side slots and the
// sword lights stay empty.
void BaseRole::fillPlaceholders() {
    engine::Texture* texture = engine::TextureLibrary::shared().loadTexture("role/baseTestNodeAnimate.pvr.gz");
    if (!texture) {
        engine::log("BaseRole: no sheet and no placeholder picture, the sprite stays empty");
        return;
    }
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, 57, 130), false,
                                                             engine::Point(0, 65), engine::Size(57, 130));
    engine::Animation* placeholder =
        engine::Animation::createFromFrames(std::vector<engine::SpriteFrame*>{frame}, 10.f);
    auto fill = [&](engine::Retained<engine::Animation>& slot) {
        if (!slot)
            slot = placeholder;
    };
    for (Slot slot : {kSlotUpDiagonal, kSlotDownDiagonal}) {
        fill(run[slot]);
        fill(idle[slot]);
        fill(rider[slot]);
    }
    for (auto& action : actions)
        fill(action);
    fill(hitA);
    fill(hitB);
    fill(deathA);
    fill(deathB);
    fill(meditation);
}

// The mirror flag is true for the three left facings, which reuse the right-hand frames. Pass null
// for it when only the slot matters.
BaseRole::Slot BaseRole::slotFor(Direction facing, bool* mirrored) {
    bool mirror = false;
    Slot slot = kSlotDownDiagonal;
    switch (facing) {
    case Down:
        slot = kSlotDown;
        break;
    case Up:
        slot = kSlotUp;
        break;
    case Left:
        slot = kSlotSide;
        mirror = true;
        break;
    case Right:
        slot = kSlotSide;
        break;
    case Down_Left:
        mirror = true;
        break;
    case Up_Left:
        slot = kSlotUpDiagonal;
        mirror = true;
        break;
    case Down_Right:
        break;
    case Up_Right:
        slot = kSlotUpDiagonal;
        break;
    }
    if (mirrored)
        *mirrored = mirror;
    return slot;
}

// Riding wins over the state: a rider gets the rider group whether idle or running, and null if
// that slot is empty.
engine::Animation* BaseRole::currentAnimation() const {
    const Slot slot = slotFor(direction, nullptr);
    if (isRider)
        return rider[slot].get();
    if (state == Run)
        return run[slot].get();
    if (state == Idle)
        return idle[slot].get();
    return nullptr;
}

// The old loop is stopped before anything else, so at most one loop runs under the tag. When the
// state is unknown or the slot is empty, nothing replaces it and the sprite stands still.
void BaseRole::playAnimation() {
    stopActionByTag(actionTag);
    if (state != Idle && state != Run)
        return;
    bool mirrored = false;
    slotFor(direction, &mirrored);
    setFlippedX(mirrored);
    engine::Animation* animation = currentAnimation();
    if (!animation)
        return;
    engine::LoopAction* loop = engine::LoopAction::create(engine::AnimateAction::create(animation));
    loop->setTag(actionTag);
    runAction(loop);
}

void BaseRole::playAnimation(ActionState next) {
    state = next;
    playAnimation();
}

void BaseRole::setDirection(Direction facing) {
    direction = facing;
    playAnimation();
}

// A facing outside 0 to 7 keeps the old direction, but the figure still starts to run.
void BaseRole::Middle_callback(int facing) {
    if (facing >= Down && facing <= Up_Right)
        direction = static_cast<Direction>(facing);
    playAnimation(Run);
}

// The position is in the figure's own coordinates, so the tip moves with it; the tag is how
// hideFightTip finds it.
void BaseRole::showFightTip() {
    engine::Sprite* tip = engine::Sprite::createFromFile("ui/com/fightingTip.png");
    if (!tip)
        return;
    tip->setPosition(250, 420);
    tip->setScale(1.2f);
    addChild(tip, 0, kFightTipTag);
}

void BaseRole::hideFightTip() {
    removeChildByTag(kFightTipTag);
}
