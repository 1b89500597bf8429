#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

// A horizontal slider made of a track (its size), a progress bar that fills the track from the
// left up to the value, and a thumb at the value. The value lies between the minimum and the
// maximum (0 and 1 at start); each change is reported as kControlValueChanged. A touch on the
// track, or on the thumb where it overhangs the track, sets the value at the finger and follows
// it while it moves.
class SliderControl : public Control {
public:
    // Null, with a log line, without a track or a thumb.
    static SliderControl* create(Sprite* track, Sprite* progress, Sprite* thumb);
    bool init(Sprite* track, Sprite* progress, Sprite* thumb);

    void setValue(float value);
    float value() const { return value_; }
    // The value is clamped into the new range. A minimum at or above the maximum moves the
    // maximum to the minimum + 1, and a maximum at or below the minimum moves the minimum to the
    // maximum - 1, so that the range can be set one end at a time.
    void setMinimumValue(float minimum);
    float minimumValue() const { return minimum_; }
    void setMaximumValue(float maximum);
    float maximumValue() const { return maximum_; }

    Sprite* thumb() const { return thumb_; }
    Sprite* progress() const { return progress_; }
    // How much of the track the progress bar covers, 0 to 1.
    float fraction() const;
    // The value at a point in the control's space.
    float valueAt(const Point& local) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    void placeParts();
    void applyRange();

    Sprite* track_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Rect progressRect_;
    float minimum_ = 0.f;
    float maximum_ = 1.f;
    float value_ = 0.f;
};

} // namespace engine
