/*
 * Runs one timed gathering and its request to the server. init builds the caption and bar and
 * starts a sequence on the bar that ends by sending the request. The sent_ flag splits the node's
 * life: until it is set the gathering can be cancelled, afterwards the node waits for the reply,
 * which hides and detaches it.
 */
#include "world/CollectingProgressNode.h"

#include "data/Texts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "scene.pb.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "world/QuestServices.h"
#include "world/TaskManager.h"

namespace {

// A missing picture is logged and replaced by an empty sprite, so init can position and add the
// result without a null check.
engine::Sprite* picture(const char* path) {
    if (engine::Sprite* sprite = TextureHelper::shared()->getSpriteFromFile(path))
        return sprite;
    engine::log("CollectingProgressNode: no picture %s", path);
    return engine::Sprite::create();
}
} // namespace

bool CollectingProgressNode::init(int npcId) {
    if (!engine::Node::init())
        return false;
    npcId_ = npcId;
    replies_.on(70, 12, this, &CollectingProgressNode::onCollected);
    replies_.on(160, 4, this, &CollectingProgressNode::onTaskPush);
    caption_.reset(engine::SystemFontLabel::create(texts::get("ColPro_1"), screenkit::kDefaultFont, 28.f));
    caption_->setPosition(0.f, 210.f);
    addChild(caption_.get(), 0);
    background_.reset(picture("ui/task/CollectingProgress1.png"));
    background_->setPosition(0.f, 170.f);
    addChild(background_.get(), 1);
    bar_.reset(engine::ProgressView::create(picture("ui/task/CollectingProgress2.png")));
    bar_->setType(engine::ProgressViewType::Bar);
    // With the midpoint at the left edge and change only along x, the bar grows rightwards at full
    // height.
    bar_->setMidpoint(engine::Point(0.f, 0.5f));
    bar_->setBarChangeRate(engine::Point(1.f, 0.f));
    bar_->setPercentage(0.f);
    bar_->setPosition(0.f, 170.f);
    addChild(bar_.get(), 2);
    // Filling and reporting form one sequence on the bar, so stopping the bar's actions at 1.5 s,
    // about 50 percent, also cancels the report.
    bar_->runAction(engine::SequenceAction::create({engine::ProgressAction::fromTo(kDuration, 0.f, 100.f),
                                                    engine::CallAction::create([this] { sendCollectMessage(); })}));
    return true;
}

void CollectingProgressNode::onEnter() {
    engine::Node::onEnter();
    replies_.enter();
}

void CollectingProgressNode::onExit() {
    replies_.exit();
    engine::Node::onExit();
}

void CollectingProgressNode::sendCollectMessage() {
    sent_ = true;
    game::GScene::Msg_70_12 body;
    body.set_npcid(npcId_);
    SocketHelper::sharedSocketHelper()->sendMessage(70, 12, body);
}

void CollectingProgressNode::stopActions() {
    if (!sent_)
        bar_->stopAllActions();
}

// Leaves the bar and sent_ alone; quest marks are refreshed only while main-quest automation is
// selected.
void CollectingProgressNode::onTaskPush(const ResponseData&) {
    if (TaskManager::sharedTask()->autoTaskSelect == TaskManager::kAutoTaskSelect_Main)
        QuestServices::services().refreshNpcQuestMarks();
}

void CollectingProgressNode::onCollected(const ResponseData&) {
    sent_ = false;
    bar_->stopAllActions();
    bar_->setVisible(false);
    background_->setVisible(false);
    caption_->setVisible(false);
    // No member is used after this, since dropping the parent's reference may end the node.
    removeFromParent(true);
    TaskManager* manager = TaskManager::sharedTask();
    if (manager->isAutoTask)
        manager->startAutoTask();
}
