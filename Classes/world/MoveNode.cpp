/*
 * Turns a list of points into one tagged sequence of moves and callbacks that walks a node. Both
 * walk methods call FirstAnimation for the first facing and end with StopAnimation_callback;
 * Middle_callback comes before each further leg. Durations are fixed when the sequence is built,
 * so a new speed counts from the next walk.
 */
#include "world/MoveNode.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/PointArray.h"

#include <cstdint>
#include <vector>

Direction MoveNode::calculateDirection(const engine::Point& delta) {
    // Zero counts as up and as left: (5, 0) gives Up_Right, (0, -3) gives Down_Left.
    if (delta.y < 0)
        return delta.x > 0 ? Down_Right : Down_Left;
    return delta.x > 0 ? Up_Right : Up_Left;
}

float MoveNode::walkSeconds(const engine::Point& from, const engine::Point& to) const {
    if (speed <= 0.f) {
        engine::log("MoveNode: speed %.1f is not positive, the step is taken at once", speed);
        return 0.f;
    }
    return from.distance(to) / speed;
}

void MoveNode::MoveToTarget(engine::PointArray* points) {
    // Runs before the empty check, so an empty list halts the node.
    stopActionByTag(walkTag);
    if (!points || points->empty())
        return;
    if (points->count() == 1)
        MoveAndPlayAnimation(points->at(0));
    else
        MoveAndPlayAnimationArray(points);
}

void MoveNode::MoveAndPlayAnimation(const engine::Point& point) {
    stopActionByTag(walkTag);
    engine::TimedAction* sequence = engine::SequenceAction::create(
        {engine::MoveAction::to(walkSeconds(position(), point), point),
         engine::CallAction::createWithNode([this](engine::Node* node) { StopAnimation_callback(node); })});
    sequence->setTag(walkTag);
    runAction(sequence);
    FirstAnimation(calculateDirection(point - position()));
}

void MoveNode::MoveAndPlayAnimationArray(engine::PointArray* points) {
    stopActionByTag(walkTag);
    const engine::Point first = points->at(0);
    FirstAnimation(calculateDirection(first - position()));
    std::vector<engine::TimedAction*> steps;
    steps.push_back(engine::MoveAction::to(walkSeconds(position(), first), first));
    for (std::size_t i = 1; i < points->count(); ++i) {
        // Timed from the previous point, where the node will be by then.
        const engine::Point from = points->at(i - 1);
        const engine::Point to = points->at(i);
        // The facing travels as the pointer's own value; receivers must cast it back and never
        // dereference it.
        const auto facing = static_cast<std::intptr_t>(calculateDirection(to - from));
        steps.push_back(engine::CallAction::createWithNodeAndData(
            [this](engine::Node* node, void* data) { Middle_callback(node, data); }, reinterpret_cast<void*>(facing)));
        steps.push_back(engine::MoveAction::to(walkSeconds(from, to), to));
    }
    steps.push_back(engine::CallAction::createWithNode([this](engine::Node* node) { StopAnimation_callback(node); }));
    engine::TimedAction* sequence = engine::SequenceAction::create(steps);
    sequence->setTag(walkTag);
    runAction(sequence);
}

void MoveNode::StopAnimation_callback(engine::Node*) {
    walking = false;
}

void MoveNode::Middle_callback(engine::Node*, void*) {}

void MoveNode::FirstAnimation(int) {
    walking = true;
}
