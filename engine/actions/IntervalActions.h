#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Action.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// What a progress action drives: a node that shows a percentage (0 to 100). Progress nodes
// implement it besides deriving from Node.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual float percentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

// The actions below change their target over their duration. "To" actions go from the value the
// target has when the action starts to the given value; "by" actions add the given change to
// it. Every `create`-style function returns a new autoreleased action.

// Moves the node's position.
class MoveAction : public IntervalAction {
public:
    static MoveAction* to(float duration, const Point& position);
    static MoveAction* by(float duration, const Point& delta);
    bool init(float duration, const Point& value, bool relative);

    void start(Node* target) override;
    void update(float progress) override;
    // Only a "by" move has a reverse: the opposite change.
    TimedAction* reversed() const override;

private:
    Point value_;
    bool relative_ = false;
    Point start_;
    Point delta_;
};

// Changes the node's x and y scale.
class ScaleAction : public IntervalAction {
public:
    static ScaleAction* to(float duration, float scale) { return to(duration, scale, scale); }
    static ScaleAction* to(float duration, float scaleX, float scaleY);
    // Multiplies the scales by the factors.
    static ScaleAction* by(float duration, float factor) { return by(duration, factor, factor); }
    static ScaleAction* by(float duration, float factorX, float factorY);
    bool init(float duration, float x, float y, bool relative);

    void start(Node* target) override;
    void update(float progress) override;
    // Only a "by" scale with non-zero factors has a reverse (the inverse factors).
    TimedAction* reversed() const override;

private:
    float x_ = 1.f, y_ = 1.f;
    bool relative_ = false;
    float startX_ = 1.f, startY_ = 1.f;
    float endX_ = 1.f, endY_ = 1.f;
};

// Turns the node (degrees, clockwise). A "to" rotation takes the shorter way round and ends at
// exactly the given angle.
class RotateAction : public IntervalAction {
public:
    static RotateAction* to(float duration, float degrees);
    static RotateAction* by(float duration, float degrees);
    bool init(float duration, float degrees, bool relative);

    void start(Node* target) override;
    void update(float progress) override;
    TimedAction* reversed() const override;

private:
    float value_ = 0.f;
    bool relative_ = false;
    float start_ = 0.f;
    float delta_ = 0.f;
};

// Changes the node's opacity; values outside 0..255 (from an overshooting easing) are clamped.
class FadeAction : public IntervalAction {
public:
    static FadeAction* to(float duration, uint8_t opacity);
    // From the current opacity to 255, and to 0; each is the other's reverse.
    static FadeAction* in(float duration) { return to(duration, 255); }
    static FadeAction* out(float duration) { return to(duration, 0); }
    bool init(float duration, uint8_t opacity);

    void start(Node* target) override;
    void update(float progress) override;
    // Only full fades (to 255 or to 0) have a reverse.
    TimedAction* reversed() const override;

private:
    uint8_t opacity_ = 255;
    float start_ = 255.f;
};

// Changes the node's colour, channel by channel, clamped to 0..255.
class TintAction : public IntervalAction {
public:
    static TintAction* to(float duration, const Color3& color);
    static TintAction* by(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float duration, int red, int green, int blue, bool relative);

    void start(Node* target) override;
    void update(float progress) override;
    TimedAction* reversed() const override;

private:
    int value_[3] = {255, 255, 255};
    bool relative_ = false;
    float start_[3] = {255.f, 255.f, 255.f};
    float delta_[3] = {0.f, 0.f, 0.f};
};

// Shows and hides the node `times` times over the duration; the node's visibility from before
// the action is restored when it stops.
class BlinkAction : public IntervalAction {
public:
    static BlinkAction* create(float duration, unsigned times);
    bool init(float duration, unsigned times);

    void start(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    unsigned times_ = 1;
    bool originallyVisible_ = true;
};

// Moves the node in `jumps` hops of the given height.
class JumpAction : public IntervalAction {
public:
    static JumpAction* to(float duration, const Point& position, float height, unsigned jumps);
    static JumpAction* by(float duration, const Point& delta, float height, unsigned jumps);
    bool init(float duration, const Point& value, float height, unsigned jumps, bool relative);

    void start(Node* target) override;
    void update(float progress) override;

private:
    Point value_;
    float height_ = 0.f;
    unsigned jumps_ = 1;
    bool relative_ = false;
    Point start_;
    Point delta_;
};

// Moves the node along a cubic Bezier curve from where it is.
class BezierAction : public IntervalAction {
public:
    struct Path {
        Point control1;
        Point control2;
        Point end;
    };
    // The points are positions in the parent's space.
    static BezierAction* to(float duration, const Path& path);
    // The points are offsets from where the node is when the action starts.
    static BezierAction* by(float duration, const Path& path);
    bool init(float duration, const Path& path, bool relative);

    void start(Node* target) override;
    void update(float progress) override;

private:
    Path path_;
    bool relative_ = false;
    Point start_;
    Path offsets_;
};

// Drives the percentage of a progress node (a target that implements ProgressTarget; other
// targets are left alone, with a log line).
class ProgressAction : public IntervalAction {
public:
    // From the target's current percentage.
    static ProgressAction* to(float duration, float percent);
    static ProgressAction* fromTo(float duration, float fromPercent, float toPercent);
    bool init(float duration, float from, float to, bool fromCurrent);

    void start(Node* target) override;
    void update(float progress) override;

private:
    float from_ = 0.f;
    float to_ = 100.f;
    bool fromCurrent_ = false;
    float start_ = 0.f;
    ProgressTarget* progressTarget_ = nullptr;
};

// Waits.
class DelayAction : public IntervalAction {
public:
    static DelayAction* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }
    TimedAction* reversed() const override { return create(duration()); }
};

// Runs actions one after the other; its duration is the sum of theirs. Each action starts when
// the one before it has finished, so a "to" or "by" action takes its starting value then. When
// a frame passes the ends of several actions, each of them is finished in turn, so instant
// actions run exactly once each and in order, however long the frame. Null actions are left
// out (with a log line).
class SequenceAction : public IntervalAction {
public:
    static SequenceAction* create(std::initializer_list<TimedAction*> actions);
    static SequenceAction* create(const std::vector<TimedAction*>& actions);
    bool init(const std::vector<TimedAction*>& actions);

    void start(Node* target) override;
    void update(float progress) override;
    void stop() override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    TimedAction* reversed() const override;

private:
    std::vector<Retained<TimedAction>> actions_;
    std::vector<float> ends_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs actions together, all starting at once; its duration is the longest of theirs. Null
// actions are left out (with a log line).
class ParallelAction : public IntervalAction {
public:
    static ParallelAction* create(std::initializer_list<TimedAction*> actions);
    static ParallelAction* create(const std::vector<TimedAction*>& actions);
    bool init(const std::vector<TimedAction*>& actions);

    void start(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    std::vector<Retained<TimedAction>> actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row, restarting it each time (a "by" action adds its change
// again). Like a sequence, it finishes each repetition that a long frame passes.
class RepeatAction : public IntervalAction {
public:
    // Null (with a log line) when the action is null.
    static RepeatAction* create(TimedAction* action, unsigned times);
    bool init(TimedAction* action, unsigned times);

    void start(Node* target) override;
    void update(float progress) override;
    void stop() override;
    TimedAction* reversed() const override;

    TimedAction* inner() const { return inner_.get(); }
    unsigned times() const { return times_; }

private:
    Retained<TimedAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

// Runs an action again and again until it is stopped. Time left over when a repetition ends
// goes into the next one (at most one repetition's worth, so a long frame causes no burst); an
// action without duration runs once per frame.
class LoopAction : public Action {
public:
    // Null (with a log line) when the action is null.
    static LoopAction* create(IntervalAction* action);
    bool init(IntervalAction* action);

    void start(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isFinished() const override { return false; }

    IntervalAction* inner() const { return inner_.get(); }

private:
    Retained<IntervalAction> inner_;
};

} // namespace engine
