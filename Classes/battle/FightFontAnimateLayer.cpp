/*
 * Plays a one-shot fight banner: init picks the sheet for the type, builds its frame animation and
 * runs it on a centred sprite, whose last action removes the layer from its parent. The sheet's
 * frame entries are dropped within init, while its texture is released only in the destructor.
 */
#include "battle/FightFontAnimateLayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

FightFontAnimateLayer* FightFontAnimateLayer::create(FightFontAnimateType type, float frameDelay) {
    return engine::createAutoreleased<FightFontAnimateLayer>(type, frameDelay);
}

FightFontAnimateLayer::~FightFontAnimateLayer() {
    // The key is still empty when the base init failed, so there is no texture to release.
    if (!textureKey_.empty())
        engine::TextureLibrary::shared().removeTextureByKey(textureKey_);
}

bool FightFontAnimateLayer::init(FightFontAnimateType type, float frameDelay) {
    if (!engine::Layer::init())
        return false;
    type_ = type;
    // Any type other than victory or defeat gets the start banner.
    const char* base = type == kFightVictory ? "FightVictory" : type == kFightDefeat ? "FightFalse" : "FightStart";
    const std::string sheet = std::string("FightScene/") + base + ".plist";
    textureKey_ = std::string("FightScene/") + base + ".pvr.gz";
    engine::FrameAtlas::shared().loadAtlas(sheet);
    const std::string prefix = std::string(base) + "_";
    engine::Animation* animation =
        AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(frameDelay, prefix.c_str());
    const float animationTime = animation ? animation->duration() : 0.f;
    // Outlasts the layer's own sequence by 0.1 s: a 1.0 s animation gives 1.1, a missing one 0.1.
    duration_ = animationTime + 0.1f;
    sprite_ = animation && animation->frameCount() > 0
                  ? engine::Sprite::createFromFrame(animation->frames().front().frame.get())
                  : engine::Sprite::create();
    sprite_->setPosition(screenkit::visibleCentre());
    sprite_->setScale(GameHelper::sharedGameHelper()->isYinni() ? 2.f : 2.5f);
    addChild(sprite_, 10);
    std::vector<engine::TimedAction*> steps;
    if (animation)
        steps.push_back(engine::AnimateAction::create(animation));
    // Must stay last, since it ends the layer; without an animation it is the only step.
    steps.push_back(engine::CallAction::create([this] { removeSelf(); }));
    sprite_->runAction(engine::SequenceAction::create(steps));
    engine::FrameAtlas::shared().removeFramesOfAtlas(sheet);
    return true;
}

void FightFontAnimateLayer::removeSelf() {
    removeFromParent(true);
}
