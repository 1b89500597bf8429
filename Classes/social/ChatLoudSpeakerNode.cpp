/*
 * Builds a banner, animated where its sprite sheet has the frames, and runs a queue of texts
 * through one line of rich text. A one-second timer started in init drives updateText, which
 * shares queue_ and ticks_ with addColorText. The front of the queue is the text on screen, so it
 * is popped only when its time is up. The sheet loaded in init is released in onExit.
 */
#include "social/ChatLoudSpeakerNode.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "ui/RichTextOneLine.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

#include "engine/base/RefCounted.h"

#include <cstdio>
#include <vector>

namespace {
constexpr const char* kTick = "ChatLoudSpeakerNode::updateText";
}

ChatLoudSpeakerNode* ChatLoudSpeakerNode::create() {
    return engine::createAutoreleased<ChatLoudSpeakerNode>();
}

ChatLoudSpeakerNode::~ChatLoudSpeakerNode() {
    // The timer's lambda holds a bare this, so it must not outlive the node.
    unschedule(kTick);
}

bool ChatLoudSpeakerNode::init() {
    if (!engine::Node::init())
        return false;
    schedule(
        kTick, [this](float dt) { updateText(dt); }, 1.f);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    engine::Sprite* background = nullptr;
    if (engine::SpriteFrame* first = atlas.frameNamed("loudSpeaker_effect_0.png")) {
        background = engine::Sprite::createFromFrame(first);
        const engine::Size size = background->contentSize();
        if (engine::Sprite* banner = screenkit::sprite(background, "banner_bg.png", {size.width / 2, size.height / 2}))
            banner->setScaleY(1.3f);
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 0; i < 3; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "loudSpeaker_effect_%d.png", i);
            if (engine::SpriteFrame* frame = atlas.frameNamed(name))
                frames.push_back(frame);
        }
        if (engine::Animation* animation = engine::Animation::createFromFrames(frames, 0.2f))
            background->runAction(engine::LoopAction::create(engine::AnimateAction::create(animation)));
        screenkit::sprite(background, "loudSpeaker_icon.png", {size.width / 2 - 270, size.height / 2}, 5);
    } else {
        background = engine::Sprite::createFromFrame(screenkit::frameNamed("banner_bg.png"));
    }
    // An empty sprite stands in, since the code below uses background unchecked.
    if (!background)
        background = engine::Sprite::create();
    addChild(background);
    const engine::Size size = background->contentSize();
    line_ = RichTextOneLine::create("!!", 28.f);
    if (!line_)
        return false;
    line_->setPosition(size.width / 2 - 220, size.height / 2);
    background->addChild(line_);
    return true;
}

void ChatLoudSpeakerNode::onEnter() {
    engine::Node::onEnter();
}

void ChatLoudSpeakerNode::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Node::onExit();
}

void ChatLoudSpeakerNode::showFirst() {
    if (line_ && !queue_.empty())
        line_->setTextString(queue_.front());
}

void ChatLoudSpeakerNode::addColorText(const std::string& text) {
    queue_.push_back(text);
    // Only a text that finds the queue empty is drawn at once. The reset matters because the tick
    // that clears the queue still leaves ticks_ at 1.
    if (queue_.size() == 1) {
        ticks_ = 0;
        showFirst();
    }
}

// Example: if a second text arrives while a lone one has ticks_ at 7, the next tick switches to
// it, as 7 is past kTextSeconds. A text shown by a tick starts with ticks_ at 1, so a waiting one
// replaces it three ticks later.
void ChatLoudSpeakerNode::updateText(float) {
    // removeFromParent below may drop the last other reference to the node.
    engine::Retained<ChatLoudSpeakerNode> keep(this);
    if (queue_.size() >= 2) {
        if (ticks_ >= kTextSeconds) {
            queue_.pop_front();
            ticks_ = 0;
            showFirst();
        }
    } else if (ticks_ >= kLastTextSeconds) {
        queue_.clear();
        ticks_ = 0;
    }
    ++ticks_;
    // A banner that was given no text goes at its first tick.
    if (queue_.empty())
        removeFromParent(false);
}
