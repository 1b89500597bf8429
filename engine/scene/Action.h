#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts an action on its target,
// steps it once per frame with the frame time (scaled by the scheduler's time scale) until it
// is done, and then stops it. An action runs on one target at a time.
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Action() = default;
    ~Action() override = default;

    // Binds the action to the node and resets its progress.
    virtual void start(Node* target);
    // Called when the action finishes or is removed; the action lets go of its target.
    virtual void stop();
    virtual bool isFinished() const { return true; }
    // Advances by one frame of `dt` seconds.
    virtual void step(float dt);
    // Applies the progress 0..1 (meaning depends on the action).
    virtual void update(float progress);

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kNoTag;
};

// An action with a known duration in seconds (0 for instant actions).
class TimedAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds > 0.f ? seconds : 0.f; }
    // A new autoreleased action doing the opposite; null when the action has no reverse.
    virtual TimedAction* reversed() const;
    // A new autoreleased copy not started on any target; null when the action cannot copy itself.
    virtual TimedAction* copy() const;

protected:
    float duration_ = 0.f;
};

// An action spread over its duration. Each step adds dt to the elapsed time and calls
// `update(elapsed / duration)`, clamped to 0..1; it is done once the elapsed time reaches the
// duration (a duration of 0 reaches progress 1 in its first step).
class IntervalAction : public TimedAction {
public:
    bool initWithDuration(float seconds);

    void start(Node* target) override;
    void step(float dt) override;
    bool isFinished() const override;

    float elapsed() const { return elapsed_; }
    // The progress the last step applied (0 before the first step).
    float progress() const;

protected:
    float elapsed_ = 0.f;
    bool started_ = false;
};

// An action that does its whole work in one step: `update(1)` on its first step.
class InstantAction : public TimedAction {
public:
    bool init() { return true; }

    void start(Node* target) override;
    void step(float dt) override;
    bool isFinished() const override { return done_; }

protected:
    bool done_ = false;
};

} // namespace engine
