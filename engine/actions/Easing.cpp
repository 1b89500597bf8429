/*
 * Reshapes linear progress through easing curves and feeds the result to a wrapped interval
 * action. The wrapper keeps the time; the inner action is started, updated and stopped by it but
 * never stepped, so its own clock plays no part. Back and elastic curves can hand the inner action
 * values below 0 or above 1.
 */
#include "engine/actions/Easing.h"

#include "engine/base/Log.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// How far the back shapes pull back (about 10 % of the distance).
constexpr float kBackPull = 1.70158f;

// Four parabola pieces that meet at height 1. The later ones dip to 0.75, 0.9375 and 0.984375, so
// each bounce is smaller than the one before.
float bounceOut(float t) {
    if (t < 1.f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    // A quarter-period shift puts the sine at -1 when t is 1, which makes the result exactly 1
    // there.
    const float shift = period / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - shift) * 2.f * kPi / period);
}

float elasticOut(float t, float period) {
    const float shift = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - shift) * 2.f * kPi / period) + 1.f;
}

float backIn(float t, float pull) {
    // Negative for small t: at 0.5 with a pull of 1.70158 it gives about -0.088.
    return t * t * ((pull + 1.f) * t - pull);
}

float backOut(float t, float pull) {
    t -= 1.f;
    return t * t * ((pull + 1.f) * t + pull) + 1.f;
}

} // namespace

float defaultEaseParameter(Ease ease) {
    switch (ease) {
    case Ease::In:
    case Ease::Out:
    case Ease::InOut:
        return 2.f;
    case Ease::ElasticIn:
    case Ease::ElasticOut:
    case Ease::ElasticInOut:
        return 0.3f;
    default:
        return 0.f;
    }
}

float easedProgress(Ease ease, float t, float parameter) {
    // The ends are fixed here because some formulas miss them: ExponentialIn would give 2^-10,
    // about 0.001, at 0.
    if (t <= 0.f)
        return 0.f;
    if (t >= 1.f)
        return 1.f;
    // A parameter of zero or less falls back to values that keep the divisions below valid.
    const float rate = parameter > 0.f ? parameter : 1.f;
    const float period = parameter > 0.f ? parameter : 0.3f;
    switch (ease) {
    case Ease::In:
        return std::pow(t, rate);
    case Ease::Out:
        return std::pow(t, 1.f / rate);
    case Ease::InOut:
        // The doubled t selects the half. With rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
        t *= 2.f;
        return t < 1.f ? 0.5f * std::pow(t, rate) : 1.f - 0.5f * std::pow(2.f - t, rate);
    case Ease::ExponentialIn:
        return std::pow(2.f, 10.f * (t - 1.f));
    case Ease::ExponentialOut:
        return 1.f - std::pow(2.f, -10.f * t);
    case Ease::ExponentialInOut:
        t *= 2.f;
        return t < 1.f ? 0.5f * std::pow(2.f, 10.f * (t - 1.f)) : 0.5f * (2.f - std::pow(2.f, -10.f * (t - 1.f)));
    case Ease::SineIn:
        return 1.f - std::cos(t * kPi / 2.f);
    case Ease::SineOut:
        return std::sin(t * kPi / 2.f);
    case Ease::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::ElasticIn:
        return elasticIn(t, period);
    case Ease::ElasticOut:
        return elasticOut(t, period);
    case Ease::ElasticInOut:
        t *= 2.f;
        return t < 1.f ? 0.5f * elasticIn(t, period) : 0.5f * elasticOut(t - 1.f, period) + 0.5f;
    case Ease::BounceIn:
        // The out shape run backwards and upside down gives the in shape.
        return 1.f - bounceOut(1.f - t);
    case Ease::BounceOut:
        return bounceOut(t);
    case Ease::BounceInOut:
        return t < 0.5f ? 0.5f * (1.f - bounceOut(1.f - 2.f * t)) : 0.5f * bounceOut(2.f * t - 1.f) + 0.5f;
    case Ease::BackIn:
        return backIn(t, kBackPull);
    case Ease::BackOut:
        return backOut(t, kBackPull);
    case Ease::BackInOut: {
        const float pull = kBackPull * 1.525f;
        t *= 2.f;
        return t < 1.f ? 0.5f * backIn(t, pull) : 0.5f * backOut(t - 1.f, pull) + 0.5f;
    }
    }
    return t;
}

EasedAction* EasedAction::create(IntervalAction* action, Ease ease) {
    return create(action, ease, defaultEaseParameter(ease));
}

EasedAction* EasedAction::create(IntervalAction* action, Ease ease, float parameter) {
    if (!action) {
        logAt(LogLevel::Error, "easing: no action to ease");
        return nullptr;
    }
    return createAutoreleased<EasedAction>(action, ease, parameter);
}

bool EasedAction::init(IntervalAction* action, Ease ease, float parameter) {
    inner_.reset(action);
    ease_ = ease;
    parameter_ = parameter;
    return initWithDuration(action->duration());
}

void EasedAction::start(Node* target) {
    // The wrapper starts first, so target_ is set by the time the inner action touches the node.
    IntervalAction::start(target);
    inner_->start(target);
}

void EasedAction::update(float progress) {
    if (target_)
        inner_->update(easedProgress(ease_, progress, parameter_));
}

void EasedAction::stop() {
    // Without a target the inner action isn't running, so a second stop doesn't reach it.
    if (target_)
        inner_->stop();
    IntervalAction::stop();
}

} // namespace engine
