/*
 * Splits a row of ten places between a front node and a back node, with the level deciding both
 * the pictures and the split. The two nodes are made once; each level change empties them and
 * draws again.
 */
#include "ui/QHStarPointNode.h"

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "ui/ScreenKit.h"

QHStarPointNode* QHStarPointNode::create(int kind, int spacing, int level, float scale) {
    return engine::createAutoreleased<QHStarPointNode>(kind, spacing, level, scale);
}

bool QHStarPointNode::init(int kind, int spacing, int level, float scale) {
    return engine::Node::init() && initStartPoint(kind, spacing, level, scale);
}

bool QHStarPointNode::initStartPoint(int kind, int spacing, int level, float scale) {
    kind_ = kind;
    spacing_ = spacing;
    scale_ = scale;
    front_ = engine::Node::create();
    back_ = engine::Node::create();
    addChild(front_, 0);
    addChild(back_, 0);
    // A negative level becomes 0 here, because the first drawing needs some level; showStart
    // ignores it and keeps the old one.
    level_ = level < 0 ? 0 : level;
    draw();
    return true;
}

void QHStarPointNode::showStart(int level) {
    if (level < 0)
        return;
    level_ = level;
    // draw() only adds stars, so both rows must be emptied first or the old ones would remain
    // underneath.
    front_->removeAllChildren(true);
    back_->removeAllChildren(true);
    draw();
}

void QHStarPointNode::draw() {
    int frontCount = 0;
    // Level 10 still belongs here and gives ten lit stars. Level 23 takes the other branch: three
    // tier-2 stars in front and seven of tier (23 - 10) / 10 = 1 behind. Level 20 has no front
    // stars and ten of tier 1.
    if (level_ <= kPlaces) {
        frontFrame_ = "qianghua_star_0_s.png";
        backFrame_ = "qianghua_star_0_n.png";
        frontCount = level_;
    } else {
        frontFrame_ = "qianghua_star_" + std::to_string(level_ / kPlaces) + "_s.png";
        backFrame_ = "qianghua_star_" + std::to_string((level_ - kPlaces) / kPlaces) + "_s.png";
        frontCount = level_ % kPlaces;
    }
    backCount_ = kPlaces - frontCount;
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    const bool hasFront = atlas.frameNamed(frontFrame_) != nullptr;
    if (hasFront) {
        for (int i = 0; i < frontCount; ++i) {
            engine::Sprite* star = screenkit::frameSprite(frontFrame_);
            star->setPosition(float(spacing_ * i), 0.f);
            star->setScale(scale_);
            front_->addChild(star);
        }
    }
    if (atlas.frameNamed(backFrame_)) {
        // Back stars continue where the front ones end. If the front frame is missing they start
        // at place 0, so the row has no gap on its left.
        const int start = hasFront ? frontCount : 0;
        for (int j = 0; j < backCount_; ++j) {
            engine::Sprite* star = screenkit::frameSprite(backFrame_);
            star->setPosition(float(spacing_ * (start + j)), 0.f);
            star->setScale(scale_);
            back_->addChild(star);
        }
    }
}
