/*
 * Builds a pet that walks after its owner: a BaseRole body shows the animation, while the MoveNode
 * base does the walking. FollowToTarget turns a route into one that ends short of its goal and
 * passes it to MoveNode. The animation callbacks and setDirection go straight to the body.
 */
#include "world/Pet.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/PointArray.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"
#include "world/BaseRole.h"
#include "world/MainRole.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

Pet* Pet::create(MainRole* owner, const char* name, int model) {
    return screenkit::create<Pet>(owner, name, model);
}

bool Pet::initWithMoster(MainRole* owner, const char* name, int model) {
    if (!MoveNode::init())
        return false;
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    // The default format is shared by all texture loading, so it must be set back below. That is
    // why a missing body does not return early but only decides the result at the end.
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    body_ = BaseRole::create(BaseRoleDataSource::createWithId(kBaseRoleMapPet, model));
    if (body_)
        addChild(body_, 10);
    owner_ = owner;
    followDistance = kFollowDistance;
    speed = owner ? owner->speed : kSpeedWithoutOwner;
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(name ? name : "", screenkit::kDefaultFont, 30);
    label->setPosition(0, model == 20906 ? 150 : 100);
    addChild(label, 12);
    if (body_)
        body_->playAnimation();
    if (engine::Sprite* shadow = engine::Sprite::createFromFile("FightScene/yinying.png")) {
        shadow->setScaleX(1.2f);
        addChild(shadow, -5);
    }
    // Level 1 means no aura, so setPetbuffer(1) on a new pet returns at once.
    auraLevel_ = 1;
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    return body_ != nullptr;
}

void Pet::FirstAnimation(int facing) {
    if (body_)
        body_->Middle_callback(facing);
}

// The pointer carries the facing itself as a number, not an address, so it must never be
// dereferenced.
void Pet::Middle_callback(engine::Node*, void* data) {
    if (body_)
        body_->Middle_callback(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

void Pet::StopAnimation_callback(engine::Node*) {
    if (body_)
        body_->playAnimation(Idle);
}

// The point d away from a towards b: a (0, 0), b (100, 0) and d 30 give (30, 0). Equal points
// return a, which avoids dividing by zero.
engine::Point Pet::MiddlePos(const engine::Point& a, const engine::Point& b, float d) {
    const float distance = a.distance(b);
    if (distance <= 0.f)
        return a;
    const float t = d / distance;
    return engine::Point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// Stops the current walk first, so a null or empty route just halts the pet.
void Pet::FollowToTarget(engine::PointArray* points) {
    stopAllActions();
    if (!points || points->empty())
        return;
    const engine::Point owner = owner_ ? owner_->position() : position();
    std::vector<engine::Point> walk{owner};
    const std::size_t n = points->count();
    // With the owner at (0, 0), a goal at (300, 0) and a followDistance of 80, the walk ends at
    // (220, 0). A goal within that distance ends it at the owner.
    if (n == 1) {
        const engine::Point p = points->at(0);
        walk.push_back(p.distance(owner) <= followDistance ? owner : MiddlePos(p, owner, followDistance));
    } else {
        // Every point but the last is kept: A, B, C becomes owner, A, B and a point short of C on
        // the line to B.
        for (std::size_t i = 0; i + 1 < n; ++i)
            walk.push_back(points->at(i));
        walk.push_back(MiddlePos(points->at(n - 1), points->at(n - 2), followDistance));
    }
    MoveNode::MoveToTarget(engine::PointArray::createWith(walk));
}

void Pet::stopMoveAndIdle() {
    stopAllActions();
    if (body_)
        body_->playAnimation(Idle);
}

void Pet::setDirection(Direction facing) {
    if (body_)
        body_->setDirection(facing);
}

void Pet::setOpacity(uint8_t opacity) {
    MoveNode::setOpacity(opacity);
    if (body_)
        body_->setOpacity(opacity);
}

void Pet::setPetbuffer(int level) {
    // Setting the same level again leaves the running aura alone instead of restarting it.
    if (level == auraLevel_)
        return;
    auraLevel_ = level;
    if (level <= 1) {
        if (aura_)
            removeChild(aura_, true);
        aura_ = nullptr;
        return;
    }
    if (!aura_) {
        aura_ = engine::Sprite::create();
        addChild(aura_, 8);
    }
    aura_->stopAllActions();
    // Level 2 uses picture set 1, level 7 set 6, and higher levels stay at 6.
    const int n = std::min(level, 7) - 1;
    char name[64];
    std::snprintf(name, sizeof name, "role/petbuffer/petbuffer_%d.plist", n);
    engine::FrameAtlas::shared().loadAtlas(name);
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < 2; ++i) {
        std::snprintf(name, sizeof name, "petbuffer_%d_%d.png", n, i);
        if (engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name))
            frames.push_back(frame);
    }
    if (frames.empty()) {
        engine::log("Pet: no frames of the aura %d", n);
        return;
    }
    aura_->runAction(
        engine::LoopAction::create(engine::AnimateAction::create(engine::Animation::createFromFrames(frames, 0.15f))));
}
