/*
 * Runs a looping frame animation on one sprite, with a hint picture below it that starts hidden.
 * init loads the atlas, creates both children and starts the loop; the remaining methods only act
 * on those two children, so init has to come first.
 */
#include "world/AutoTaskNode.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "ui/GameHelper.h"
#include "ui/TextureHelper.h"

#include <cstdio>
#include <vector>

bool AutoTaskNode::init() {
    if (!engine::Node::init())
        return false;
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    atlas.loadAtlas("ui/task/autoWayfinding.plist");
    const int frames = GameHelper::sharedGameHelper()->isYinni() ? 8 : 16;
    std::vector<engine::SpriteFrame*> found;
    for (int i = 0; i < frames; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "autoWayfinding_%d.png", i);
        // A frame the atlas does not have is skipped, so gaps in the numbering shorten the loop:
        // 16 frames at 0.1 s last 1.6 s, 12 found ones 1.2 s.
        if (engine::SpriteFrame* frame = atlas.frameNamed(name))
            found.push_back(frame);
    }
    if (found.empty())
        engine::log("AutoTaskNode: no frames autoWayfinding_*.png");
    animation_.reset(engine::Animation::createFromFrames(found, 0.1f));
    // Without frames an empty sprite takes the place, so that the calls below and stopAnimation
    // still have a sprite to work on.
    walking_ = found.empty() ? engine::Sprite::create() : engine::Sprite::createFromFrame(found.front());
    walking_->setPosition(0.f, 0.f);
    walking_->setScale(1.2f);
    addChild(walking_);
    hint_ = TextureHelper::shared()->getSpriteFromFile("ui/task/BreakTaskBg.png");
    if (!hint_)
        hint_ = engine::Sprite::create();
    hint_->setPosition(0.f, -280.f);
    hint_->setVisible(false);
    addChild(hint_, 2);
    playAnimation();
    return true;
}

void AutoTaskNode::playAnimation() {
    if (animation_->frameCount() == 0)
        return;
    engine::LoopAction* walk = engine::LoopAction::create(engine::AnimateAction::create(animation_.get()));
    walk->setTag(kAnimationTag);
    walking_->runAction(walk);
}

void AutoTaskNode::stopAnimation() {
    walking_->stopAllActions();
}

void AutoTaskNode::showSecondLable() {
    hint_->setVisible(true);
}

void AutoTaskNode::hideSecondLable() {
    hint_->setVisible(false);
}
