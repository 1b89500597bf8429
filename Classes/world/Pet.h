#pragma once

#include "world/MoveNode.h"

class BaseRole;
class MainRole;
namespace engine {
class Sprite;
}

// A pet figure that trails its owner's walks, stopping short of the owner by the follow distance.
class Pet : public MoveNode {
public:
    static constexpr float kFollowDistance = 120.f;
    static constexpr float kSpeedWithoutOwner = 150.f;

    static Pet* create(MainRole* owner, const char* name, int model);
    using MoveNode::init;
    bool init(MainRole* owner, const char* name, int model) { return initWithMoster(owner, name, model); }
    virtual bool initWithMoster(MainRole* owner, const char* name, int model);

    void StopAnimation_callback(engine::Node* node) override;
    void Middle_callback(engine::Node* node, void* data) override;
    void FirstAnimation(int direction) override;

    // Walks after the owner, whose walk follows the points, from the owner's present position.
    void FollowToTarget(engine::PointArray* points);
    // The point at distance d from a toward b (beyond b when d is larger than their distance); a when they meet.
    static engine::Point MiddlePos(const engine::Point& a, const engine::Point& b, float d);

    // The owner is not retained; it clears itself when it goes.
    void setMosterRole(MainRole* owner) { owner_ = owner; }
    MainRole* owner() const { return owner_; }
    void stopMoveAndIdle();
    void setDirection(Direction direction);
    void setOpacity(uint8_t opacity) override;
    void setPetbuffer(int level);

    BaseRole* body() const { return body_; }
    engine::Sprite* aura() const { return aura_; }
    int auraLevel() const { return auraLevel_; }
    float followDistance = kFollowDistance;

private:
    MainRole* owner_ = nullptr;
    int auraLevel_ = 0;
    engine::Sprite* aura_ = nullptr;
    BaseRole* body_ = nullptr;
};
