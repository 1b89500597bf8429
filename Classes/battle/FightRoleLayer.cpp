/*
 * Turns the numbers and skill ids of a fight step into short-lived nodes placed over a unit. Each
 * show method builds its sprites or label, offsets them upward from the given point, adds them at
 * a fixed z and starts an action ending in the node's own removal. Nothing is therefore kept in
 * members, and pops may overlap freely. showHpNumber also starts the block flash, and the two
 * skill methods share one name animation.
 */
#include "battle/FightRoleLayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFontLabel.h"
#include "ui/AnimationHelper.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kPetSkillFolder = "FightScene/PetSkillName/";

// A missing picture becomes an empty sprite, so callers can place it and run actions on it without
// a null check.
engine::Sprite* pictureOrEmpty(const std::string& path) {
    engine::Sprite* sprite = engine::Sprite::createFromFile(path);
    return sprite ? sprite : engine::Sprite::create();
}

// Grows from 0.2 to the scale in 0.3 s, waits 0.4 s, fades out in 0.3 s and is removed.
engine::TimedAction* namePop(float scale) {
    return engine::SequenceAction::create({engine::ScaleAction::to(0.3f, scale), engine::DelayAction::create(0.4f),
                                           engine::FadeAction::out(0.3f), engine::RemoveSelfAction::create()});
}

} // namespace

FightRoleLayer* FightRoleLayer::create() {
    return engine::createAutoreleased<FightRoleLayer>();
}

FightRoleLayer::~FightRoleLayer() {
    engine::TextureLibrary::shared().removeTextureByKey("FightScene/nuqibuffer2.pvr.gz");
}

bool FightRoleLayer::init() {
    return engine::Layer::init();
}

// The node must be hidden before this runs: it is shrunk to 0.2 first and shown only then, so it
// does not flash at full size. The two moves cancel out, and the pop lasts 0.9 s after the delay
// (0.2 + 0.05 + 0.05 + 0.4 + 0.2).
engine::TimedAction* FightRoleLayer::charaterAction(float delay) {
    return engine::SequenceAction::create({
        engine::DelayAction::create(delay),
        engine::ScaleAction::to(0.f, 0.2f),
        engine::VisibilityAction::show(),
        engine::ScaleAction::to(0.2f, 2.f),
        engine::MoveAction::by(0.05f, engine::Point(0.f, 10.f)),
        engine::MoveAction::by(0.05f, engine::Point(0.f, -10.f)),
        engine::DelayAction::create(0.4f),
        engine::ScaleAction::to(0.2f, 0.2f),
        engine::RemoveSelfAction::create(),
    });
}

void FightRoleLayer::SpriteRemove_callback(engine::Node* node) {
    if (node)
        node->removeFromParent(true);
}

// Status 2 shows the dodge sign alone and ignores the value. Status 1 adds the critical sign, 4
// the block sign and 5 both; other values give the bare number. A value of 35 reads "+35" in
// green, -35 reads "-35" in red, and zero counts as a heal, "+0".
void FightRoleLayer::showHpNumber(int value, float delay, const engine::Point& point, int status) {
    if (status == 2) {
        engine::Sprite* dodge = pictureOrEmpty("FightScene/shanbi.png");
        dodge->setPosition(point.x, point.y + 145.f);
        dodge->setVisible(false);
        addChild(dodge, kNumberZ);
        dodge->runAction(charaterAction(delay));
        return;
    }
    char text[32];
    if (value >= 0)
        std::snprintf(text, sizeof text, "+%d", value);
    else
        std::snprintf(text, sizeof text, "-%d", std::abs(value));
    engine::BitmapFontLabel* number =
        engine::BitmapFontLabel::create(text, value >= 0 ? "fonts/number_green.fnt" : "fonts/number_red.fnt", 24.f);
    engine::Node* pop = number;
    // The sign's right edge sits at -2 and the number's left edge at 2, so the pair meets at the
    // group's origin and one action scales and removes both together.
    if (number && (status == 1 || status == 5)) {
        engine::Node* group = engine::Node::create();
        engine::Sprite* critical = pictureOrEmpty(value >= 0 ? "FightScene/jiaxuebaoji.png" : "FightScene/baoji.png");
        critical->setAnchorPoint(engine::Point(1.f, 0.5f));
        critical->setPosition(-2.f, 0.f);
        group->addChild(critical);
        number->setAnchorPoint(engine::Point(0.f, 0.5f));
        number->setPosition(2.f, 0.f);
        group->addChild(number);
        pop = group;
    }
    // Without a label there is nothing to pop, yet the block sign below is still shown.
    if (pop) {
        pop->setPosition(point.x, point.y + 175.f);
        pop->setVisible(false);
        addChild(pop, kNumberZ);
        pop->runAction(charaterAction(delay));
    }
    // This sign grows while still hidden, so it appears at its full scale of 2, 80 units below the
    // number, and lasts 1 s after the delay.
    if (status == 4 || status == 5) {
        engine::Sprite* block = pictureOrEmpty("FightScene/gedang.png");
        block->setPosition(point.x, point.y + 95.f);
        block->setVisible(false);
        addChild(block, kNumberZ);
        block->runAction(
            engine::SequenceAction::create({engine::DelayAction::create(delay), engine::ScaleAction::to(0.1f, 2.f),
                                            engine::VisibilityAction::show(), engine::DelayAction::create(0.7f),
                                            engine::ScaleAction::to(0.2f, 0.2f), engine::RemoveSelfAction::create()}));
        gedangAnimation(point);
    }
}

void FightRoleLayer::gedangAnimation(const engine::Point& point) {
    const char* sheet = "effect/30002.plist";
    engine::FrameAtlas::shared().loadAtlas(sheet);
    engine::Animation* animation = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, "30002_0_");
    engine::Sprite* flash = animation && animation->frameCount() > 0
                                ? engine::Sprite::createFromFrame(animation->frames().front().frame.get())
                                : engine::Sprite::create();
    flash->setScale(2.f);
    flash->setPosition(point);
    // The slanted line y = 0.5833x - 40 splits the field into two sides. At (100, 0) the line lies
    // at 18.33, so the point is below it: the flash is turned round and raised to (100, 145). At
    // (-100, 0) the line lies at -98.33 and the flash stays as it is.
    if (point.y < 0.5833f * point.x - 40.f) {
        flash->setFlippedX(true);
        flash->setFlippedY(true);
        flash->setPosition(point.x, point.y + 145.f);
    }
    addChild(flash, kBlockFlashZ);
    std::vector<engine::TimedAction*> steps;
    // With no animation the sequence holds just the removal, so the empty sprite does not linger.
    if (animation)
        steps.push_back(engine::AnimateAction::create(animation));
    steps.push_back(engine::RemoveSelfAction::create());
    flash->runAction(engine::SequenceAction::create(steps));
    engine::FrameAtlas::shared().removeFramesOfAtlas(sheet);
}

void FightRoleLayer::showPetSkiills(const engine::Point& point, int skill) {
    if (skill == 0)
        return;
    // The last three digits choose the badge and the last two the name picture: skill 1234 has
    // rank 234, so it takes _L3.png and _36034.png. Skill 0 shows nothing.
    const int rank = skill % 1000;
    const char* badge = rank >= 300 ? "_L4.png" : rank >= 200 ? "_L3.png" : rank >= 100 ? "_L2.png" : "_L1.png";
    engine::Sprite* level = pictureOrEmpty(std::string(kPetSkillFolder) + badge);
    engine::Sprite* name =
        pictureOrEmpty(std::string(kPetSkillFolder) + "_" + std::to_string(36000 + skill % 100) + ".png");
    // The badge ends and the name begins at point.x, so they read as one line. They are separate
    // nodes, hence one new action for each.
    level->setAnchorPoint(engine::Point(1.f, 0.5f));
    name->setAnchorPoint(engine::Point(0.f, 0.5f));
    for (engine::Sprite* sprite : {level, name}) {
        sprite->setPosition(point.x, point.y + 165.f);
        sprite->setScale(0.2f);
        addChild(sprite, kSkillNameZ);
        sprite->runAction(namePop(2.f));
    }
}

void FightRoleLayer::showRoleSkiills(const engine::Point& point, int skill) {
    if (skill == 0)
        return;
    // Only the hundreds digit matters here: skill 2345 gives 37000 + 100 * 3, the picture
    // _37300.png.
    const int picture = 37000 + 100 * ((skill % 1000) / 100);
    engine::Sprite* name = pictureOrEmpty(std::string(kPetSkillFolder) + "_" + std::to_string(picture) + ".png");
    name->setPosition(point.x, point.y + 150.f);
    name->setScale(0.2f);
    addChild(name, kSkillNameZ);
    name->runAction(namePop(1.8f));
}
