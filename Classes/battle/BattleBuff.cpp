/*
 * Turns the buff ids a fighter carries into looping sprites on its unit. dealwithBuffer maps each
 * id to a kind, compares the wanted kinds with shown_ and calls addBuffer or removeBuffer just for
 * the differences. kLooks decides which sheet and frames a kind draws, and front_ and back_ hold
 * the resulting sprites by kind so that they can be taken off again. shown_ is written by
 * dealwithBuffer and removeAllBuffer, not by addBuffer or removeBuffer.
 */
#include "battle/BattleBuff.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "ui/AnimationHelper.h"

#include <string>

namespace {

constexpr int kFrontZ = 5;
constexpr int kBackZ = -1;
constexpr float kFrameDelay = 0.4f;
constexpr float kScale = 2.0f;

struct BuffLook {
    int kind;
    int sheet;
    int frontFrame; // 0: no sprite in front
    int backFrame;  // 0: no sprite behind
};

// The kinds that show sprites; the others are tracked but draw nothing.
constexpr BuffLook kLooks[] = {
    {1, 31807, 31809, 31807}, {2, 32607, 32607, 0}, {3, 33507, 0, 33507},
    {4, 34407, 0, 34407},     {5, 34607, 34607, 0}, {6, 34707, 34707, 0},
};

engine::Sprite* spriteOf(const std::map<int, engine::Retained<engine::Sprite>>& sprites, int kind) {
    auto found = sprites.find(kind);
    return found == sprites.end() ? nullptr : found->second.get();
}

} // namespace

BattleBuff::BattleBuff(engine::Node* unit) : unit_(unit) {}

// The sprites stay children of the unit, which is going away with them.
BattleBuff::~BattleBuff() = default;

int BattleBuff::intBufferDic(int id) {
    // Kinds 1-7 and 9 own fifteen ids each, twenty apart; kind 8 owns only five.
    if (id < 39001 || id > 39175)
        return 0;
    // Id 39145 gives 144 / 20 + 1 = kind 8 with offset 4, the last one that kind accepts; 39146
    // has offset 5 and falls into the gap, so it yields 0.
    const int kind = (id - 39001) / 20 + 1;
    const int offset = (id - 39001) % 20;
    const int last = kind == 8 ? 4 : 14;
    return offset <= last ? kind : 0;
}

void BattleBuff::dealwithBuffer(int count, const int* ids) {
    if (count <= 0 && spriteCount() == 0)
        return;
    // intBufferDic yields 0 to 9, so the index stays inside the array. Duplicate ids set the same
    // flag, and unknown ids meet in kind 0, for which kLooks has no entry.
    std::array<bool, kKindCount> wanted{};
    for (int i = 0; ids && i < count; ++i)
        wanted[intBufferDic(ids[i])] = true;
    for (int kind = 0; kind < kKindCount; ++kind) {
        // A kind in both sets is left alone, so its animation runs on without restarting.
        if (shown_[kind] && !wanted[kind]) {
            shown_[kind] = false;
            removeBuffer(kind);
        } else if (!shown_[kind] && wanted[kind]) {
            shown_[kind] = true;
            addBuffer(kind);
        }
    }
}

engine::Sprite* BattleBuff::addLoopingSprite(int sheet, int frame, int z) {
    const std::string path = "effect/" + std::to_string(sheet) + ".plist";
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    cache.loadAtlas(path);
    const std::string prefix = std::to_string(frame) + "_0_";
    engine::Animation* animation =
        AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(kFrameDelay, prefix.c_str());
    engine::Sprite* sprite = nullptr;
    if (animation && animation->frameCount() > 0) {
        sprite = engine::Sprite::createFromFrame(animation->frames().front().frame.get());
        if (sprite) {
            sprite->setScale(kScale);
            sprite->runAction(engine::LoopAction::create(engine::AnimateAction::create(animation)));
            if (unit_)
                unit_->addChild(sprite, z);
        }
    }
    // Reached with or without a sprite, so the sheet leaves the shared cache either way; the next
    // call loads it again.
    cache.removeFramesOfAtlas(path);
    return sprite;
}

void BattleBuff::addBuffer(int kind) {
    for (const BuffLook& look : kLooks) {
        if (look.kind != kind)
            continue;
        // Kind 1 fills both maps from sheet 31807: frames 31809 in front, 31807 behind. A null
        // sprite is not stored.
        if (look.frontFrame)
            if (engine::Sprite* sprite = addLoopingSprite(look.sheet, look.frontFrame, kFrontZ))
                front_[kind] = sprite;
        if (look.backFrame)
            if (engine::Sprite* sprite = addLoopingSprite(look.sheet, look.backFrame, kBackZ))
                back_[kind] = sprite;
    }
}

void BattleBuff::removeBuffer(int kind) {
    for (auto* sprites : {&front_, &back_}) {
        auto found = sprites->find(kind);
        if (found == sprites->end())
            continue;
        found->second->stopAllActions();
        found->second->removeFromParent(true);
        sprites->erase(found);
    }
}

void BattleBuff::removeAllBuffer() {
    for (auto* sprites : {&front_, &back_}) {
        for (auto& entry : *sprites)
            entry.second->removeFromParent(true);
        sprites->clear();
    }
    // Without this reset the next dealwithBuffer would take the old kinds as still shown and add
    // no sprites for them.
    shown_.fill(false);
}

engine::Sprite* BattleBuff::frontSprite(int kind) const {
    return spriteOf(front_, kind);
}

engine::Sprite* BattleBuff::backSprite(int kind) const {
    return spriteOf(back_, kind);
}
