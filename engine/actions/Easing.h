#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Action.h"

namespace engine {

// Shapes of progress over time. Every shape maps 0 to 0 and 1 to 1 exactly; the elastic and
// back shapes overshoot in between.
enum class Ease {
    In,    // progress ^ rate
    Out,   // progress ^ (1 / rate)
    InOut, // rate-powered start and end, symmetrical
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    SineIn,
    SineOut,
    SineInOut,
    ElasticIn, // oscillates with the given period (a fraction of the duration)
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn, // pulls back before going, or overshoots before settling
    BackOut,
    BackInOut,
};

// The parameter a shape uses when none is given: rate 2 for In/Out/InOut, period 0.3 for the
// elastic shapes; the others have none.
float defaultEaseParameter(Ease ease);
// The eased progress for a linear progress 0..1.
float easedProgress(Ease ease, float progress, float parameter);
inline float easedProgress(Ease ease, float progress) {
    return easedProgress(ease, progress, defaultEaseParameter(ease));
}

// Runs an interval action with its progress reshaped; same duration as the action.
class EasedAction : public IntervalAction {
public:
    // Null (with a log line) when the action is null.
    static EasedAction* create(IntervalAction* action, Ease ease);
    static EasedAction* create(IntervalAction* action, Ease ease, float parameter);
    bool init(IntervalAction* action, Ease ease, float parameter);

    void start(Node* target) override;
    void update(float progress) override;
    void stop() override;

    IntervalAction* inner() const { return inner_.get(); }
    Ease ease() const { return ease_; }
    float parameter() const { return parameter_; }

private:
    Retained<IntervalAction> inner_;
    Ease ease_ = Ease::In;
    float parameter_ = 2.f;
};

} // namespace engine
