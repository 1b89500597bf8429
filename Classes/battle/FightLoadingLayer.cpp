/*
 * Covers the screen for a fight in one of two modes picked at init: a turning spinner, or a black
 * sheet that fades by itself and ends the layer. A spinner layer stays until fadeOutAndRemove
 * swaps the spinner for an opaque sheet carrying the opening animation. Both fades finish in
 * removeSelf and leave their length in fadeDuration_, so a caller reads it only after the fade has
 * begun.
 */
#include "battle/FightLoadingLayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "ui/AnimationHelper.h"
#include "ui/ScreenKit.h"

namespace {

constexpr const char* kLoadSheet = "FightScene/FightLoad.plist";
constexpr const char* kLoadTexture = "FightScene/FightLoad.pvr.gz";

engine::ColorLayer* blackLayer() {
    const engine::Size size = engine::Director::shared().visibleSize();
    engine::ColorLayer* black = engine::ColorLayer::create(engine::Color4(0, 0, 0, 255), size.width, size.height);
    black->setPosition(engine::Director::shared().visibleOrigin());
    return black;
}

} // namespace

FightLoadingLayer* FightLoadingLayer::create() {
    return engine::createAutoreleased<FightLoadingLayer>(kSpinner);
}

FightLoadingLayer* FightLoadingLayer::createFadeOut() {
    return engine::createAutoreleased<FightLoadingLayer>(kFade);
}

FightLoadingLayer::~FightLoadingLayer() {
    engine::TextureLibrary::shared().removeTextureByKey(kLoadTexture);
}

bool FightLoadingLayer::init(Type type) {
    if (!engine::Layer::init())
        return false;
    type_ = type;
    if (type == kFade) {
        black_ = blackLayer();
        addChild(black_);
        black_->runAction(engine::SequenceAction::create(
            {engine::FadeAction::out(kFadeOutSeconds), engine::CallAction::create([this] { removeSelf(); })}));
        fadeDuration_ = kFadeOutSeconds;
        return true;
    }
    spinner_ = screenkit::frameOrBlank("quick_loading.png");
    spinner_->setPosition(screenkit::visibleCentre());
    spinner_->runAction(engine::LoopAction::create(engine::RotateAction::by(0.6f, 360.f)));
    addChild(spinner_);
    return true;
}

// The layer lives for the animation time plus 0.05 s of hold and 0.4 s of fade: a 0.8 s animation
// gives 1.25 s. Without an animation the sheet is plain black and goes after 0.45 s.
void FightLoadingLayer::fadeOutAndRemove() {
    if (spinner_) {
        spinner_->stopAllActions();
        spinner_->setVisible(false);
    }
    // The frames must be in the atlas before the helper looks them up by prefix. They leave it
    // again below, once the sprite and its action exist, while the texture is dropped by key in
    // the destructor.
    engine::FrameAtlas::shared().loadAtlas(kLoadSheet);
    engine::Animation* animation = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, "FightLoad_");
    const float animationTime = animation ? animation->duration() : 0.f;
    black_ = blackLayer();
    addChild(black_, 1);
    if (animation && animation->frameCount() > 0) {
        engine::Sprite* opening = engine::Sprite::createFromFrame(animation->frames().front().frame.get());
        opening->setPosition(screenkit::visibleCentre());
        opening->setScale(2.f);
        black_->addChild(opening);
        opening->runAction(engine::AnimateAction::create(animation));
    }
    engine::FrameAtlas::shared().removeFramesOfAtlas(kLoadSheet);
    fadeDuration_ = animationTime + 0.05f + 0.4f;
    // The opening picture is a child of the black sheet, so without cascading it would stay opaque
    // while the sheet fades.
    black_->setCascadeOpacity(true);
    black_->runAction(engine::SequenceAction::create({engine::DelayAction::create(animationTime + 0.05f),
                                                      engine::FadeAction::out(0.4f),
                                                      engine::CallAction::create([this] { removeSelf(); })}));
}

void FightLoadingLayer::removeSelf() {
    removeFromParent(true);
}
