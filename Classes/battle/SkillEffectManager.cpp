/*
 * Plays an effect in a fixed order: load the sheet, build the animation from its frames, start a
 * sprite that removes itself at the end, then remove the sheet's frames. animationFormCache() only
 * looks frames up, so the sheet has to be loaded before it is called. Effects made by
 * createWithID() hang on the unit, while the others are placed on the role layer and do nothing
 * when that layer is null.
 */
#include "battle/SkillEffectManager.h"

#include "battle/BattleUnit.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

std::string sheetOf(int id) {
    return "effect/" + std::to_string(id) + ".plist";
}

// Id 31603, direction 1 and frame 4 give "31603_1_4.png".
std::string frameName(int id, int direction, int n) {
    char text[64];
    std::snprintf(text, sizeof text, "%d_%d_%d.png", id, direction, n);
    return text;
}

// Offsets of the scattered effect, uniform in [-40, 40).
float scatter() {
    // Static, so it is seeded once and each call continues the sequence.
    static std::mt19937 generator(std::random_device{}());
    return std::uniform_real_distribution<float>(-40.f, 40.f)(generator);
}

} // namespace

SkillEffectManager::SkillEffectManager(engine::Node* layer) : layer_(layer) {}

engine::Animation* SkillEffectManager::animationFormCache(int id, int side, int capacity, float frameDelay) {
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    // Frame 0 of direction 1 serves as the test for the whole direction; without it, side 2 falls
    // back to direction 0.
    const int direction = side == 2 && atlas.frameNamed(frameName(id, 1, 0)) ? 1 : 0;
    std::vector<engine::SpriteFrame*> frames;
    // The capacity only reserves room and limits nothing: a sheet of 25 frames yields all 25 with
    // capacity 20. A negative value is turned into 0, since the cast would make it huge.
    frames.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
    for (int n = 0;; ++n) {
        // Numbering has to be unbroken from 0: with frames 0, 1 and 3 the animation gets two
        // frames.
        engine::SpriteFrame* frame = atlas.frameNamed(frameName(id, direction, n));
        if (!frame)
            break;
        frames.push_back(frame);
    }
    return frames.empty() ? nullptr : engine::Animation::createFromFrames(frames, frameDelay);
}

// The returned time includes the start delay: if the animation of 31603 lasts 0.8 seconds, the
// result is 0.5 + 0.8 = 1.3. Without frames only the delay is returned.
float SkillEffectManager::createWithID(int id, BattleUnit* unit) {
    if (id == 0 || !unit)
        return 0.f;
    float startDelay = 0.f;
    float frameDelay = 0.1f;
    if (id == 32703) {
        frameDelay = 0.08f;
    } else if (id == 31603) {
        startDelay = 0.5f;
    }
    const std::string sheet = sheetOf(id);
    engine::FrameAtlas::shared().loadAtlas(sheet);
    engine::Animation* animation = animationFormCache(id, unit->side(), 20, frameDelay);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setScale(kEffectScale);
    // Each play of this id gets its own random offset, so repeated plays on one unit don't lie
    // exactly on each other.
    if (id == 32805)
        sprite->setPosition(scatter(), scatter());
    unit->addChild(sprite, kUnitEffectZ);
    std::vector<engine::TimedAction*> steps{engine::DelayAction::create(startDelay)};
    // With no animation the sequence still ends in the removal, so the empty sprite doesn't stay
    // on the unit.
    if (animation)
        steps.push_back(engine::AnimateAction::create(animation));
    steps.push_back(engine::RemoveSelfAction::create());
    sprite->runAction(engine::SequenceAction::create(steps));
    // Done only after the animation has been built, as that step finds the frames by name.
    engine::FrameAtlas::shared().removeFramesOfAtlas(sheet);
    return startDelay + (animation ? animation->duration() : 0.f);
}

// The sprite belongs to the layer and is put at the unit's home, so it stays there even if the
// unit moves or is away from it.
void SkillEffectManager::createBeAttackEffect(int id, BattleUnit* unit) {
    if (id == 0 || !unit || !layer_)
        return;
    const std::string sheet = sheetOf(id);
    engine::FrameAtlas::shared().loadAtlas(sheet);
    engine::Animation* animation = animationFormCache(id, unit->side(), 20, 0.1f);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setScale(kEffectScale);
    sprite->setPosition(unit->home());
    layer_->addChild(sprite, kLayerEffectZ);
    std::vector<engine::TimedAction*> steps;
    if (animation)
        steps.push_back(engine::AnimateAction::create(animation));
    steps.push_back(engine::RemoveSelfAction::create());
    sprite->runAction(engine::SequenceAction::create(steps));
    engine::FrameAtlas::shared().removeFramesOfAtlas(sheet);
}

void SkillEffectManager::createEffect(int skill, int side, const engine::Point& point) {
    if (!layer_)
        return;
    // Whole ranges of skills share one sheet: 31805 and 35106 both play 31811, while 32805 and
    // 35206 both play 32806. Other skills return before anything is loaded.
    const bool storm = (skill >= 31801 && skill <= 31815) || skill == 35106;
    const bool rain = (skill >= 32801 && skill <= 32815) || skill == 35206;
    if (!storm && !rain)
        return;
    const int id = storm ? 31811 : 32806;
    const std::string sheet = sheetOf(id);
    engine::FrameAtlas::shared().loadAtlas(sheet);
    engine::Animation* animation = animationFormCache(id, side, 20, storm ? 0.2f : 0.1f);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setScale(storm ? 4.f : kEffectScale);
    sprite->setPosition(point.x, point.y + (storm ? -80.f : 10.f));
    layer_->addChild(sprite, kLayerEffectZ);
    std::vector<engine::TimedAction*> steps;
    if (rain)
        steps.push_back(engine::DelayAction::create(0.4f));
    if (animation) {
        engine::TimedAction* play = engine::AnimateAction::create(animation);
        // The rain effect waits 0.4 seconds and then plays five times, so ten frames of 0.1
        // seconds take 0.4 + 5 * 1.0 = 5.4 seconds in all. The storm effect starts at once and
        // plays once, at 0.2 seconds a frame.
        steps.push_back(rain ? engine::RepeatAction::create(play, 5) : play);
    }
    steps.push_back(engine::RemoveSelfAction::create());
    sprite->runAction(engine::SequenceAction::create(steps));
    engine::FrameAtlas::shared().removeFramesOfAtlas(sheet);
}

void SkillEffectManager::removeHeself(engine::Node* node) {
    if (node)
        node->removeFromParent(true);
}
