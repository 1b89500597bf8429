#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Action.h"

#include <functional>

namespace engine {

// Actions that do their work at once. Every `create`-style function returns a new autoreleased
// action.

// Calls a function: plain, with the node the action runs on, or with the node and a pointer
// given at creation (not owned).
class CallAction : public InstantAction {
public:
    static CallAction* create(std::function<void()> function);
    static CallAction* createWithNode(std::function<void(Node*)> function);
    static CallAction* createWithNodeAndData(std::function<void(Node*, void*)> function, void* data);
    bool init(std::function<void(Node*)> function);

    void update(float progress) override;

private:
    std::function<void(Node*)> function_;
};

// Shows, hides or toggles the node.
class VisibilityAction : public InstantAction {
public:
    enum class Change { Show, Hide, Toggle };
    static VisibilityAction* show();
    static VisibilityAction* hide();
    static VisibilityAction* toggle();
    bool init(Change change);

    void update(float progress) override;
    // Show and hide reverse each other; a toggle is its own reverse.
    TimedAction* reversed() const override;

private:
    Change change_ = Change::Show;
};

// Removes the node from its parent, by default with clean-up (its actions and schedules stop).
class RemoveSelfAction : public InstantAction {
public:
    static RemoveSelfAction* create(bool cleanup = true);
    bool init(bool cleanup);

    void update(float progress) override;

private:
    bool cleanup_ = true;
};

// Puts the node at a position.
class PlaceAction : public InstantAction {
public:
    static PlaceAction* create(const Point& position);
    bool init(const Point& position);

    void update(float progress) override;

private:
    Point position_;
};

} // namespace engine
