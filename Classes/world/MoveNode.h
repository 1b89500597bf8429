#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "world/BaseRoleDataSource.h"

namespace engine {
class PointArray;
}

// A node that walks along a list of points at its own speed, turning at every leg. Subclasses turn their animated
// layers in the step callbacks.
class MoveNode : public engine::Node {
public:
    static constexpr int kWalkTag = 4;

    static MoveNode* create() { return engine::createAutoreleased<MoveNode>(); }
    using engine::Node::init;

    // Walks to the points in order (positions in the parent's space); a new walk replaces the running one.
    virtual void MoveToTarget(engine::PointArray* points);
    // At the end of a walk.
    virtual void StopAnimation_callback(engine::Node* node);
    // At every further leg; data holds the facing of the leg.
    virtual void Middle_callback(engine::Node* node, void* data);
    // At the start of a walk, with the facing of the first leg.
    virtual void FirstAnimation(int direction);

    // A step with dy < 0 faces down, else up; dx > 0 right, else left. Always diagonal.
    static Direction calculateDirection(const engine::Point& delta);
    void MoveAndPlayAnimation(const engine::Point& point);
    void MoveAndPlayAnimationArray(engine::PointArray* points);

    bool walking = false;
    // Pixels per second.
    float speed = 100.f;
    int walkTag = kWalkTag;

protected:
    // Seconds to walk the distance at the current speed; 0 when the speed is not positive.
    float walkSeconds(const engine::Point& from, const engine::Point& to) const;
};
