/*
 * Builds a row of evenly spaced page dots and moves a highlighted dot along it. initlittlePoint
 * fixes the count and spacing, and dotX turns an index into a place for the plain dots and the
 * highlight alike. showPoint, nextPoint and prevPoint share current_ and stop a running slide
 * before they move the highlight, so the last call decides where it ends.
 */
#include "ui/LittlePointNode.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/image/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"

LittlePointNode* LittlePointNode::create(int style, int count, int spacing) {
    if (count < 1)
        return nullptr;
    return engine::createAutoreleased<LittlePointNode>(style, count, spacing);
}

bool LittlePointNode::init(int style, int count, int spacing) {
    return engine::Node::init() && initlittlePoint(style, count, spacing);
}

bool LittlePointNode::initlittlePoint(int style, int count, int spacing) {
    if (count < 1)
        return false;
    count_ = count;
    spacing_ = spacing;
    // Half the distance between the outer dots. Four dots 30 apart give 45, so dotX yields -45,
    // -15, 15 and 45. The fraction is cut: a spacing of 25 gives 37, not 37.5, and the row sits
    // half a unit to the right.
    halfWidth_ = int(float(spacing) * float(count - 1) / 2.f);
    current_ = 0;
    const float scale = style == 2 ? 2.f : 1.f;
    engine::Node* group = engine::SpriteGroup::createFromFile("ui/com/icon_fanye_n.png", std::size_t(count));
    if (!group) {
        engine::log("LittlePointNode: ui/com/icon_fanye_n.png does not load");
        // A plain node takes the group's place, so the dots below still have a parent.
        group = engine::Node::create();
    }
    addChild(group, -1);
    auto* texture =
        dynamic_cast<engine::SpriteGroup*>(group) ? static_cast<engine::SpriteGroup*>(group)->texture() : nullptr;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* dot = texture ? engine::Sprite::createFromTexture(texture) : engine::Sprite::create();
        dot->setPosition(dotX(i), 0.f);
        dot->setScale(scale);
        group->addChild(dot);
    }
    currentDot_ = engine::Sprite::createFromFile("ui/com/icon_fanye_s.png");
    if (!currentDot_) {
        engine::log("LittlePointNode: ui/com/icon_fanye_s.png does not load");
        currentDot_ = engine::Sprite::create();
    }
    currentDot_->setPosition(dotX(0), 0.f);
    currentDot_->setScale(scale);
    addChild(currentDot_, 0);
    return true;
}

void LittlePointNode::showPoint(int index) {
    if (index < 0 || index >= count_ || !currentDot_)
        return;
    current_ = index;
    // A slide begun by nextPoint or prevPoint would otherwise go on and carry the dot away from
    // the place set here.
    currentDot_->stopAllActions();
    currentDot_->setPosition(dotX(index), 0.f);
}

void LittlePointNode::nextPoint() {
    if (current_ + 1 >= count_ || !currentDot_)
        return;
    // The index changes before the slide has run, so currentIndex names the destination. A second
    // call during the slide starts from wherever the dot is and heads for the newer place.
    ++current_;
    currentDot_->stopAllActions();
    currentDot_->runAction(engine::MoveAction::to(kStepSeconds, engine::Point(dotX(current_), 0.f)));
}

void LittlePointNode::prevPoint() {
    if (current_ <= 0 || !currentDot_)
        return;
    --current_;
    currentDot_->stopAllActions();
    currentDot_->runAction(engine::MoveAction::to(kStepSeconds, engine::Point(dotX(current_), 0.f)));
}
