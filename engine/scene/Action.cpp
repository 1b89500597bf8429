/*
 * Supplies the base behaviour of actions: binding to a target, and turning frame steps into calls
 * of `update` with a progress. Interval actions derive that progress from accumulated time,
 * instant ones pass 1 at once.
 */
#include "engine/scene/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

TimedAction* TimedAction::reversed() const {
    return nullptr;
}

TimedAction* TimedAction::copy() const {
    return nullptr;
}

bool IntervalAction::initWithDuration(float seconds) {
    setDuration(seconds);
    return true;
}

void IntervalAction::start(Node* target) {
    TimedAction::start(target);
    elapsed_ = 0.f;
    started_ = true;
}

void IntervalAction::step(float dt) {
    // A negative dt counts as 0, so progress never runs backwards.
    elapsed_ += std::max(0.f, dt);
    update(progress());
}

bool IntervalAction::isFinished() const {
    // Without `started_`, an action of duration 0 would count as finished before it ran.
    return started_ && elapsed_ >= duration_;
}

float IntervalAction::progress() const {
    if (duration_ <= 0.f)
        return started_ ? 1.f : 0.f;
    // With a duration of 2, an elapsed 0.5 gives 0.25 and an elapsed 3 gives 1.
    return std::min(1.f, std::max(0.f, elapsed_ / duration_));
}

void InstantAction::start(Node* target) {
    TimedAction::start(target);
    done_ = false;
}

void InstantAction::step(float) {
    update(1.f);
    done_ = true;
}

} // namespace engine
