/*
 * Builds the arrow child and keeps it shuttling between two points in an endless loop of
 * one-second rounds; initialisation ends by starting that loop through play.
 */
#include "world/TutorialNode.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "ui/TextureHelper.h"

bool TutorialNode::initWithNode(int) {
    if (!engine::Sprite::init())
        return false;
    arrow_ = TextureHelper::shared()->getSpriteFromFile("ui/task/arrow_5.pvr.gz");
    if (!arrow_) {
        engine::log("TutorialNode: no picture ui/task/arrow_5.pvr.gz");
        arrow_ = engine::Sprite::create();
    }
    arrow_->setScale(kArrowScale);
    addChild(arrow_);
    play();
    return true;
}

void TutorialNode::play() {
    // Without this, a second call would leave two loops moving the same arrow.
    arrow_->stopAllActions();
    arrow_->setPosition(pointA());
    arrow_->runAction(engine::LoopAction::create(engine::SequenceAction::create(
        {engine::MoveAction::to(0.5f, pointB()), engine::MoveAction::to(0.5f, pointA())})));
    engine::log("TutorialNode: pointer restarted");
}
