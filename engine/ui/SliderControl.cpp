/*
 * Turns a finger position into a value within a range and lays out the track, bar and thumb to
 * show it. Touches go through valueAt to setValue, which clamps, stores, moves the parts and then
 * reports the change. The range setters end in applyRange, which does the same for a value the new
 * range pushes out. One touch is tracked at a time, from its beginning until it ends or is
 * cancelled.
 */
#include "engine/ui/SliderControl.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

SliderControl* SliderControl::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    return createAutoreleased<SliderControl>(track, progress, thumb);
}

bool SliderControl::init(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!track || !thumb) {
        logAt(LogLevel::Error, "slider control: a track and a thumb are needed");
        return false;
    }
    if (!Control::init())
        return false;
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    // The track's size becomes the control's size, which placeParts and valueAt measure against,
    // so it is set before the parts are placed.
    setContentSize(track->contentSize());
    track->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(track, 0);
    if (progress) {
        progress->setAnchorPoint(Point(0.f, 0.5f));
        // Keeps the full rectangle, because placeParts shortens the sprite's own one.
        progressRect_ = progress->textureRect();
        addChild(progress, 1);
    }
    thumb->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(thumb, 2);
    value_ = minimum_;
    placeParts();
    return true;
}

float SliderControl::fraction() const {
    return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0.f;
}

float SliderControl::valueAt(const Point& local) const {
    const float width = contentSize().width;
    const float f = width > 0.f ? std::clamp(local.x / width, 0.f, 1.f) : 0.f;
    return minimum_ + f * (maximum_ - minimum_);
}

void SliderControl::setValue(float value) {
    // std::clamp needs minimum <= maximum, which the range setters maintain.
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_)
        return;
    // Stored and shown before the event, so a listener that reads the value gets the new one.
    value_ = value;
    placeParts();
    sendEvents(kControlValueChanged);
}

void SliderControl::setMinimumValue(float minimum) {
    // Starting from 0 to 1, a minimum of 5 moves the maximum to 6, and applyRange then lifts the
    // value to 5.
    minimum_ = minimum;
    // The range is set one end at a time: a minimum at or past the maximum moves the maximum.
    if (!(maximum_ > minimum_))
        maximum_ = minimum_ + 1.f;
    applyRange();
}

void SliderControl::setMaximumValue(float maximum) {
    maximum_ = maximum;
    if (!(maximum_ > minimum_))
        minimum_ = maximum_ - 1.f;
    applyRange();
}

void SliderControl::applyRange() {
    const float clamped = std::clamp(value_, minimum_, maximum_);
    if (clamped != value_) {
        value_ = clamped;
        placeParts();
        sendEvents(kControlValueChanged);
    } else {
        // An unchanged value can still sit elsewhere in the new range: 0.5 is halfway in 0 to 1
        // but a quarter of the way in 0 to 2.
        placeParts();
    }
}

void SliderControl::placeParts() {
    const Size size = contentSize();
    const float y = size.height * 0.5f;
    const float f = fraction();
    track_->setPosition(Point(size.width * 0.5f, y));
    thumb_->setPosition(Point(size.width * f, y));
    if (progress_) {
        progress_->setPosition(Point(0.f, y));
        if (progress_->texture()) {
            // Scales from the saved full width each time, so repeated calls don't shrink the bar
            // further: 80 wide at a fraction of 0.25 shows 20.
            Rect shown = progressRect_;
            shown.size.width *= f;
            progress_->setTextureRect(shown);
        }
    }
}

bool SliderControl::onTouchBegan(Touch* touch) {
    if (trackedTouch() || !takesTouches())
        return false;
    const Point local = touchToLocal(touch);
    const Size thumbSize = thumb_->contentSize();
    // The track widened by half a thumb at each end and as tall as the taller part. A 100 by 10
    // track with a 20 by 30 thumb gives x from -10 to 110 and y from -10 to 20.
    const Rect area(-thumbSize.width * 0.5f, std::min(0.f, (contentSize().height - thumbSize.height) * 0.5f),
                    contentSize().width + thumbSize.width, std::max(contentSize().height, thumbSize.height));
    if (!area.containsPoint(local))
        return false;
    trackTouch(touch);
    setHighlighted(true);
    sendEvents(kControlTouchDown);
    setValue(valueAt(local));
    return true;
}

void SliderControl::onTouchMoved(Touch* touch) {
    if (touch == trackedTouch())
        setValue(valueAt(touchToLocal(touch)));
}

void SliderControl::onTouchEnded(Touch* touch) {
    if (touch != trackedTouch())
        return;
    setValue(valueAt(touchToLocal(touch)));
    trackTouch(nullptr);
    setHighlighted(false);
    sendEvents(kControlTouchUpInside);
}

// Keeps the value reached so far and, unlike a normal end, does not send kControlTouchUpInside.
void SliderControl::onTouchCancelled(Touch* touch) {
    if (touch != trackedTouch())
        return;
    trackTouch(nullptr);
    setHighlighted(false);
}

} // namespace engine
