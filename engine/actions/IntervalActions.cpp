/*
 * Changes node properties over time and combines actions into larger ones. The simple actions read
 * the node's state in start and compute every update from that snapshot, so a skipped update loses
 * nothing. The combining actions translate their own progress into progress for their children and
 * call start, update and stop on them in that order. Any child update may end up stopping the
 * whole tree, which shows as a null target_, so they check it after each such call. Overrides of
 * stop do their own work before the base stop, which clears target_.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t clampChannel(float value) {
    // Relative tints and overshooting easing can leave 0..255, so the value is limited before the
    // narrowing cast. The rest is rounded: 254.6 becomes 255.
    return static_cast<uint8_t>(std::lround(std::min(255.f, std::max(0.f, value))));
}

// Keeps the order of the remaining actions. A list with nothing but nulls gives an empty result,
// which the callers accept as an action of zero duration.
std::vector<TimedAction*> withoutNulls(const std::vector<TimedAction*>& actions, const char* what) {
    std::vector<TimedAction*> kept;
    for (TimedAction* action : actions)
        if (action)
            kept.push_back(action);
    if (kept.size() != actions.size())
        logAt(LogLevel::Error, "%s: left out %zu null actions", what, actions.size() - kept.size());
    return kept;
}

float cubicBezier(float a, float b, float c, float d, float t) {
    // The weights add up to 1. At t = 0 the result is a, at t = 1 it is d, and at 0.5 the weights
    // are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

} // namespace

// Move.

MoveAction* MoveAction::to(float duration, const Point& position) {
    return createAutoreleased<MoveAction>(duration, position, false);
}

MoveAction* MoveAction::by(float duration, const Point& delta) {
    return createAutoreleased<MoveAction>(duration, delta, true);
}

bool MoveAction::init(float duration, const Point& value, bool relative) {
    value_ = value;
    relative_ = relative;
    return initWithDuration(duration);
}

void MoveAction::start(Node* target) {
    IntervalAction::start(target);
    // The position is read now, not at creation, so the same action can run again from wherever
    // the node is. Moving from x = 10 to 30 gives a delta of 20, and progress 0.25 puts the node
    // at 15.
    start_ = target->position();
    delta_ = relative_ ? value_ : value_ - start_;
}

void MoveAction::update(float progress) {
    // The position is set from the snapshot, not added to, so other changes to it during the move
    // are overwritten.
    if (target_)
        target_->setPosition(start_ + delta_ * progress);
}

TimedAction* MoveAction::reversed() const {
    // An absolute move has no reverse, because where it started is known only once it runs.
    return relative_ ? by(duration(), -value_) : nullptr;
}

// Scale.

ScaleAction* ScaleAction::to(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleAction>(duration, scaleX, scaleY, false);
}

ScaleAction* ScaleAction::by(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleAction>(duration, factorX, factorY, true);
}

bool ScaleAction::init(float duration, float x, float y, bool relative) {
    x_ = x;
    y_ = y;
    relative_ = relative;
    return initWithDuration(duration);
}

void ScaleAction::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    // A relative scale multiplies: a node at 2 with factor 1.5 ends at 3.
    endX_ = relative_ ? startX_ * x_ : x_;
    endY_ = relative_ ? startY_ * y_ : y_;
}

void ScaleAction::update(float progress) {
    if (!target_)
        return;
    target_->setScaleX(startX_ + (endX_ - startX_) * progress);
    target_->setScaleY(startY_ + (endY_ - startY_) * progress);
}

TimedAction* ScaleAction::reversed() const {
    // A zero factor can't be undone by another factor. Otherwise the reverse uses the reciprocal:
    // 2 becomes 0.5.
    if (!relative_ || x_ == 0.f || y_ == 0.f)
        return nullptr;
    return by(duration(), 1.f / x_, 1.f / y_);
}

// Rotate.

RotateAction* RotateAction::to(float duration, float degrees) {
    return createAutoreleased<RotateAction>(duration, degrees, false);
}

RotateAction* RotateAction::by(float duration, float degrees) {
    return createAutoreleased<RotateAction>(duration, degrees, true);
}

bool RotateAction::init(float duration, float degrees, bool relative) {
    value_ = degrees;
    relative_ = relative;
    return initWithDuration(duration);
}

void RotateAction::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->rotation();
    if (relative_) {
        delta_ = value_;
        return;
    }
    // The shorter way round: a turn of at most half a circle either way.
    delta_ = std::fmod(value_ - start_, 360.f);
    // From 350 to 10 degrees the remainder is -340, which becomes +20 here, so the node turns
    // forward through 360 and not back almost a full circle.
    if (delta_ > 180.f)
        delta_ -= 360.f;
    if (delta_ < -180.f)
        delta_ += 360.f;
}

void RotateAction::update(float progress) {
    if (!target_)
        return;
    // The short way can end a full circle off, at 370 for a goal of 10, so the end sets the
    // requested angle itself. The test is for exactly 1, so that progress above 1 from an
    // overshooting ease still turns past the goal.
    if (!relative_ && progress == 1.f)
        target_->setRotation(value_);
    else
        target_->setRotation(start_ + delta_ * progress);
}

TimedAction* RotateAction::reversed() const {
    return relative_ ? by(duration(), -value_) : nullptr;
}

// Fade.

FadeAction* FadeAction::to(float duration, uint8_t opacity) {
    return createAutoreleased<FadeAction>(duration, opacity);
}

bool FadeAction::init(float duration, uint8_t opacity) {
    opacity_ = opacity;
    return initWithDuration(duration);
}

void FadeAction::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->opacity();
}

void FadeAction::update(float progress) {
    if (target_)
        target_->setOpacity(clampChannel(start_ + (float(opacity_) - start_) * progress));
}

// Only the two extremes have an opposite. The reverse doesn't depend on the opacity this action
// started from.
TimedAction* FadeAction::reversed() const {
    if (opacity_ == 255)
        return out(duration());
    if (opacity_ == 0)
        return in(duration());
    return nullptr;
}

// Tint.

TintAction* TintAction::to(float duration, const Color3& color) {
    return createAutoreleased<TintAction>(duration, color.r, color.g, color.b, false);
}

TintAction* TintAction::by(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return createAutoreleased<TintAction>(duration, deltaRed, deltaGreen, deltaBlue, true);
}

// The channels are ints because relative changes may be negative or larger than a colour channel
// holds.
bool TintAction::init(float duration, int red, int green, int blue, bool relative) {
    value_[0] = red;
    value_[1] = green;
    value_[2] = blue;
    relative_ = relative;
    return initWithDuration(duration);
}

void TintAction::start(Node* target) {
    IntervalAction::start(target);
    const Color3 color = target->color();
    const float start[3] = {float(color.r), float(color.g), float(color.b)};
    for (int i = 0; i < 3; ++i) {
        start_[i] = start[i];
        // The sum isn't limited here but in update: 100 with a change of +200 reaches 255 at
        // progress 0.775 and stays there.
        delta_[i] = relative_ ? float(value_[i]) : float(value_[i]) - start[i];
    }
}

void TintAction::update(float progress) {
    if (!target_)
        return;
    target_->setColor(Color3(clampChannel(start_[0] + delta_[0] * progress),
                             clampChannel(start_[1] + delta_[1] * progress),
                             clampChannel(start_[2] + delta_[2] * progress)));
}

TimedAction* TintAction::reversed() const {
    return relative_ ? by(duration(), -value_[0], -value_[1], -value_[2]) : nullptr;
}

// Blink.

BlinkAction* BlinkAction::create(float duration, unsigned times) {
    return createAutoreleased<BlinkAction>(duration, times);
}

bool BlinkAction::init(float duration, unsigned times) {
    // At least one blink, since update divides by this count.
    times_ = std::max(1u, times);
    return initWithDuration(duration);
}

void BlinkAction::start(Node* target) {
    IntervalAction::start(target);
    originallyVisible_ = target->isVisible();
}

void BlinkAction::update(float progress) {
    if (!target_)
        return;
    if (progress >= 1.f) {
        target_->setVisible(originallyVisible_);
        return;
    }
    // Each blink is half hidden, then half shown.
    const float slice = 1.f / float(times_);
    // With two blinks a slice is 0.5. Progress 0.6 is 0.1 into the second slice, so the node is
    // hidden; at 0.8 it is 0.3 in, past the half at 0.25, so it is shown.
    const float within = std::fmod(progress, slice);
    target_->setVisible(within > slice / 2.f);
}

// A stop in the hidden half would leave the node invisible, so its visibility from the start is
// put back while target_ is still set.
void BlinkAction::stop() {
    if (target_)
        target_->setVisible(originallyVisible_);
    IntervalAction::stop();
}

// Jump.

JumpAction* JumpAction::to(float duration, const Point& position, float height, unsigned jumps) {
    return createAutoreleased<JumpAction>(duration, position, height, jumps, false);
}

JumpAction* JumpAction::by(float duration, const Point& delta, float height, unsigned jumps) {
    return createAutoreleased<JumpAction>(duration, delta, height, jumps, true);
}

bool JumpAction::init(float duration, const Point& value, float height, unsigned jumps, bool relative) {
    value_ = value;
    height_ = height;
    // Zero jumps would make the action a plain straight move; it is raised to one.
    jumps_ = std::max(1u, jumps);
    relative_ = relative;
    return initWithDuration(duration);
}

void JumpAction::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->position();
    delta_ = relative_ ? value_ : value_ - start_;
}

void JumpAction::update(float progress) {
    if (!target_)
        return;
    // Each hop is a parabola over its share of the progress, on top of the straight move.
    const float hop = std::fmod(progress * float(jumps_), 1.f);
    const float lift = height_ * 4.f * hop * (1.f - hop);
    target_->setPosition(start_ + delta_ * progress + Point(0.f, lift));
}

// Bezier.

BezierAction* BezierAction::to(float duration, const Path& path) {
    return createAutoreleased<BezierAction>(duration, path, false);
}

BezierAction* BezierAction::by(float duration, const Path& path) {
    return createAutoreleased<BezierAction>(duration, path, true);
}

bool BezierAction::init(float duration, const Path& path, bool relative) {
    path_ = path;
    relative_ = relative;
    return initWithDuration(duration);
}

void BezierAction::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->position();
    // Works on a copy, so path_ stays as given and a later start can derive new offsets from
    // another position.
    offsets_ = path_;
    if (!relative_) {
        offsets_.control1 -= start_;
        offsets_.control2 -= start_;
        offsets_.end -= start_;
    }
}

void BezierAction::update(float progress) {
    if (!target_)
        return;
    const Path& p = offsets_;
    // The curve is computed as an offset from the start, which is why its first point is 0.
    const float x = cubicBezier(0.f, p.control1.x, p.control2.x, p.end.x, progress);
    const float y = cubicBezier(0.f, p.control1.y, p.control2.y, p.end.y, progress);
    target_->setPosition(start_ + Point(x, y));
}

// Progress.

ProgressAction* ProgressAction::to(float duration, float percent) {
    // The 0 is a placeholder: with the last flag set, start reads the current percentage instead.
    return createAutoreleased<ProgressAction>(duration, 0.f, percent, true);
}

ProgressAction* ProgressAction::fromTo(float duration, float fromPercent, float toPercent) {
    return createAutoreleased<ProgressAction>(duration, fromPercent, toPercent, false);
}

bool ProgressAction::init(float duration, float from, float to, bool fromCurrent) {
    from_ = from;
    to_ = to;
    fromCurrent_ = fromCurrent;
    return initWithDuration(duration);
}

void ProgressAction::start(Node* target) {
    IntervalAction::start(target);
    // Looked up on every start, so a target of the wrong kind leaves a null pointer that makes
    // update do nothing.
    progressTarget_ = dynamic_cast<ProgressTarget*>(target);
    if (!progressTarget_) {
        logAt(LogLevel::Error, "progress action: node %p shows no progress; nothing to do", static_cast<void*>(target));
        return;
    }
    start_ = fromCurrent_ ? progressTarget_->percentage() : from_;
}

void ProgressAction::update(float progress) {
    if (target_ && progressTarget_)
        progressTarget_->setPercentage(start_ + (to_ - start_) * progress);
}

// Delay.

DelayAction* DelayAction::create(float seconds) {
    return createAutoreleased<DelayAction>(seconds);
}

// Sequence.

SequenceAction* SequenceAction::create(std::initializer_list<TimedAction*> actions) {
    return create(std::vector<TimedAction*>(actions));
}

SequenceAction* SequenceAction::create(const std::vector<TimedAction*>& actions) {
    return createAutoreleased<SequenceAction>(actions);
}

bool SequenceAction::init(const std::vector<TimedAction*>& actions) {
    // ends_ holds running totals: durations of 1 and 2 seconds give ends of 1 and 3, and a total
    // of 3.
    float end = 0.f;
    for (TimedAction* action : withoutNulls(actions, "sequence")) {
        actions_.emplace_back(action);
        end += action->duration();
        ends_.push_back(end);
    }
    return initWithDuration(end);
}

void SequenceAction::start(Node* target) {
    IntervalAction::start(target);
    // No child is started here. Each one starts when its turn comes, so that it reads the node as
    // the previous action left it.
    current_ = 0;
    currentStarted_ = false;
}

void SequenceAction::update(float progress) {
    // For children of 1 and 2 seconds, progress 0.5 is 1.5 seconds: the first is brought to its
    // end and stopped, then the second starts and gets (1.5 - 1) / 2 = 0.25. A large jump runs
    // every child it passes, in order.
    const float now = progress * duration_;
    while (target_ && current_ < actions_.size()) {
        // A local reference keeps the action alive through the calls below.
        Retained<TimedAction> action = actions_[current_];
        if (!currentStarted_) {
            action->start(target_);
            currentStarted_ = true;
        }
        const float start = current_ == 0 ? 0.f : ends_[current_ - 1];
        // At full progress every child is finished, whatever rounding did to the time.
        if (progress < 1.f && now < ends_[current_]) {
            const float length = action->duration();
            action->update(length > 0.f ? (now - start) / length : 1.f);
            return;
        }
        action->update(1.f);
        // The action may have stopped this sequence (for example by removing the node); the
        // stop has then stopped it too.
        if (!target_)
            return;
        // The stop comes before the next start because it may still change the node, as a blink
        // does when it restores visibility.
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

void SequenceAction::stop() {
    // Only a child that was started is stopped. The flag is cleared first, so a stop that arrives
    // during the child's own stop doesn't reach it again.
    if (currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    IntervalAction::stop();
}

TimedAction* SequenceAction::reversed() const {
    std::vector<TimedAction*> reversedActions;
    // Walks backwards, so A then B becomes reversed B then reversed A. One child without a reverse
    // means the whole sequence has none.
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        TimedAction* reverse = (*it)->reversed();
        if (!reverse)
            return nullptr;
        reversedActions.push_back(reverse);
    }
    return create(reversedActions);
}

// Parallel.

ParallelAction* ParallelAction::create(std::initializer_list<TimedAction*> actions) {
    return create(std::vector<TimedAction*>(actions));
}

ParallelAction* ParallelAction::create(const std::vector<TimedAction*>& actions) {
    return createAutoreleased<ParallelAction>(actions);
}

bool ParallelAction::init(const std::vector<TimedAction*>& actions) {
    float longest = 0.f;
    for (TimedAction* action : withoutNulls(actions, "parallel action")) {
        actions_.emplace_back(action);
        // The longest child sets the duration; an empty list gives 0.
        longest = std::max(longest, action->duration());
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

void ParallelAction::start(Node* target) {
    IntervalAction::start(target);
    finished_.assign(actions_.size(), false);
    // All children start before any of them is updated, so none sees another's changes from this
    // run in its starting state.
    for (auto& action : actions_)
        action->start(target);
}

void ParallelAction::update(float progress) {
    const float now = progress * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i])
            continue;
        Retained<TimedAction> action = actions_[i];
        const float length = action->duration();
        // Children of 1 and 4 seconds at progress 0.5 are 2 seconds in: the first is held at 1 and
        // finishes, the second gets 0.5. A child without duration finishes on the first update.
        const float local = progress >= 1.f || length <= 0.f ? 1.f : std::min(1.f, now / length);
        action->update(local);
        // A null target_ means that stop() ran during the child's update and has dealt with the
        // unfinished children, this one included.
        if (!target_)
            return;
        if (local >= 1.f) {
            // Marked before the call, so a stop() triggered from inside it skips this child.
            finished_[i] = true;
            action->stop();
        }
    }
}

void ParallelAction::stop() {
    // Children that finished earlier were stopped then and must not be stopped twice.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    IntervalAction::stop();
}

// Repeat.

RepeatAction* RepeatAction::create(TimedAction* action, unsigned times) {
    if (!action) {
        logAt(LogLevel::Error, "repeat: no action to repeat");
        return nullptr;
    }
    return createAutoreleased<RepeatAction>(action, times);
}

bool RepeatAction::init(TimedAction* action, unsigned times) {
    inner_.reset(action);
    times_ = times;
    // Zero repetitions give a zero duration, and update then returns before touching the inner
    // action.
    return initWithDuration(action->duration() * float(times));
}

void RepeatAction::start(Node* target) {
    IntervalAction::start(target);
    completed_ = 0;
    innerStarted_ = false;
}

void RepeatAction::update(float progress) {
    if (!target_ || completed_ >= times_)
        return;
    const float length = inner_->duration();
    unsigned due = times_;
    float local = 1.f;
    // Three repetitions at progress 0.5 are 1.5 loops: one is due and the next is halfway. Without
    // duration, or at the end, all of them are due at once.
    if (progress < 1.f && length > 0.f) {
        const float loops = progress * float(times_);
        // Easing can make progress negative, and converting a negative float to unsigned is
        // undefined, hence the test.
        due = loops > 0.f ? std::min(times_, static_cast<unsigned>(loops)) : 0u;
        local = loops - float(due);
    }
    // Finish every repetition that this progress has passed, then advance the current one.
    while (completed_ < due) {
        if (!innerStarted_) {
            inner_->start(target_);
            innerStarted_ = true;
        }
        // Passed repetitions are played to their end and not skipped, so relative changes add up:
        // three moves by 10 end at 30 even in a single update.
        inner_->update(1.f);
        if (!target_)
            return;
        inner_->stop();
        innerStarted_ = false;
        ++completed_;
    }
    // Exactly on a boundary the next repetition starts at once with progress 0.
    if (completed_ < times_) {
        if (!innerStarted_) {
            inner_->start(target_);
            innerStarted_ = true;
        }
        inner_->update(local);
    }
}

void RepeatAction::stop() {
    if (innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    IntervalAction::stop();
}

TimedAction* RepeatAction::reversed() const {
    TimedAction* reverse = inner_->reversed();
    // The count stays the same; only the repeated action is reversed.
    return reverse ? create(reverse, times_) : nullptr;
}

// Repeat for ever.

LoopAction* LoopAction::create(IntervalAction* action) {
    if (!action) {
        logAt(LogLevel::Error, "repeat for ever: no action to repeat");
        return nullptr;
    }
    return createAutoreleased<LoopAction>(action);
}

// Sets no duration: the loop steps the inner action with real time and follows that action's
// clock.
bool LoopAction::init(IntervalAction* action) {
    inner_.reset(action);
    return true;
}

void LoopAction::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

void LoopAction::step(float dt) {
    if (!target_)
        return;
    // Keeps the inner action alive while its step runs code that may stop this loop.
    Retained<IntervalAction> inner = inner_;
    inner->step(dt);
    if (!target_ || !inner->isFinished())
        return;
    const float length = inner->duration();
    // Read before the restart, which sets the elapsed time back. An action of 1 second that has
    // reached 1.25 leaves 0.25 for the next round. With 2.3 seconds left over, the remainder is
    // 0.3: whole missed rounds are dropped, unlike in RepeatAction.
    const float overshoot = inner->elapsed() - length;
    inner->stop();
    inner->start(target_);
    // The next repetition begins now: it shows its start (for example an animation's first
    // frame) with the time left over. An action without duration waits for the next frame, so
    // that it runs once per frame.
    if (length > 0.f)
        inner->step(overshoot > 0.f ? std::fmod(overshoot, length) : 0.f);
}

void LoopAction::stop() {
    // The inner action runs only while there is a target, so a repeated stop doesn't reach it.
    if (target_)
        inner_->stop();
    Action::stop();
}

} // namespace engine
