/*
 * Shows a level out of a fixed count as two overlapping rows of icons. The unlit row is built once
 * for the full count, while the lit row is emptied and refilled whenever the level changes.
 * Creation runs through init to initStartPoint, which stores count and spacing before addLit reads
 * them, and showStart later relies on the same stored values.
 */
#include "ui/StartPointNode.h"

#include "data/CountBound.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"

namespace {

const char* litPicture(int kind) {
    switch (kind) {
    case 0:
    case 2:
        return "ui/com/icon_star_s.png";
    case 1:
        return "ui/com/zuan.png";
    default:
        return nullptr;
    }
}

const char* unlitPicture(int kind) {
    return kind == 0 || kind == 2 ? "ui/com/icon_star_n.png" : nullptr;
}

} // namespace

StartPointNode* StartPointNode::create(int kind, int count, int spacing, int level) {
    if (count < 1 || !litPicture(kind))
        return nullptr;
    return engine::createAutoreleased<StartPointNode>(kind, count, spacing, level);
}

bool StartPointNode::init(int kind, int count, int spacing, int level) {
    return engine::Node::init() && initStartPoint(kind, count, spacing, level);
}

bool StartPointNode::initStartPoint(int kind, int count, int spacing, int level) {
    const char* lit = litPicture(kind);
    if (count < 1 || !lit)
        return false;
    count_ = count;
    spacing_ = spacing;
    // Kind 1 has no unlit picture, so unlit_ stays null for it. A failed load here is only logged,
    // because the lit row can stand alone.
    if (const char* unlit = unlitPicture(kind)) {
        unlit_ = engine::SpriteGroup::createFromFile(unlit, std::size_t(count));
        if (unlit_) {
            for (int i = 0; i < count; ++i) {
                engine::Sprite* star = engine::Sprite::createFromTexture(unlit_->texture());
                // With a spacing of 30, three icons stand at x = 0, 30 and 60. addLit uses the
                // same formula, so lit icons cover unlit ones.
                star->setPosition(float(spacing * i), 0.f);
                unlit_->addChild(star);
            }
            addChild(unlit_, -1);
        } else {
            engine::log("StartPointNode: %s does not load", unlit);
        }
    }
    lit_ = engine::SpriteGroup::createFromFile(lit, std::size_t(count));
    if (!lit_) {
        engine::log("StartPointNode: %s does not load", lit);
        return false;
    }
    addChild(lit_, 0);
    // A level beyond the count would light icons past the row; none are lit then.
    addLit(countbound::within(level, count, "StartPointNode: level") ? level : 0);
    return true;
}

// Appends to what lit_ already holds, so lit_ must exist and be empty.
void StartPointNode::addLit(int level) {
    level_ = level;
    for (int i = 0; i < level; ++i) {
        engine::Sprite* star = engine::Sprite::createFromTexture(lit_->texture());
        star->setPosition(float(spacing_ * i), 0.f);
        lit_->addChild(star);
    }
}

void StartPointNode::showStart(int level) {
    if (level < 0 || level > count_ || !lit_)
        return;
    // Without this, going from level 3 to level 2 would leave five sprites in the row.
    lit_->removeAllChildren(true);
    addLit(level);
}
