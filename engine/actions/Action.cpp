/*
 * Keeps the target and the clock of running actions. For an interval action, starting zeroes the
 * elapsed time; each step then adds to it and hands update the elapsed share of the duration.
 * Instant actions get a single value of 1 per step and are then done.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

FiniteTimeAction* FiniteTimeAction::reversed() const {
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::copy() const {
    return nullptr;
}

bool IntervalAction::initWithDuration(float seconds) {
    setDuration(seconds);
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.f;
    started_ = true;
}

void IntervalAction::step(float dt) {
    // Negative steps count as zero. The sum isn't capped at the duration; only progress() is: 3 s
    // into a 2 s action gives 1.
    elapsed_ += std::max(0.f, dt);
    update(progress());
}

bool IntervalAction::isDone() const {
    return started_ && elapsed_ >= duration_;
}

float IntervalAction::progress() const {
    if (duration_ <= 0.f)
        return started_ ? 1.f : 0.f;
    return std::min(1.f, std::max(0.f, elapsed_ / duration_));
}

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float) {
    update(1.f);
    done_ = true;
}

} // namespace engine
