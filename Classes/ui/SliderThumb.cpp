/*
 * Computes a scroll thumb's path and its place on it, without keeping any state: start and travel
 * describe the path, and position maps a content offset onto it.
 */
#include "ui/SliderThumb.h"

#include <algorithm>

engine::Point SliderThumb::start(const engine::Size& viewSize, const engine::Size& thumbSize, bool vertical) {
    if (vertical)
        return engine::Point(viewSize.width - 20.f, thumbSize.height * 0.5f);
    return engine::Point(thumbSize.width * 0.5f, 20.f);
}

float SliderThumb::travel(float viewLength, const engine::Size& thumbSize, bool vertical) {
    return viewLength - (vertical ? thumbSize.height : thumbSize.width);
}

// Vertical example: a view 400 x 300 with a thumb 30 x 40 gives start (380, 20) and travel 260.
// Content of 900 has a range of 600, so offset -150 is ratio -0.25 and y 85; offset -600 gives y
// 280.
engine::Point SliderThumb::position(const engine::Point& start, float travel, const engine::Point& contentOffset,
                                    float contentLength, float viewLength, bool vertical) {
    const float range = contentLength - viewLength;
    // Content that fits has no range to divide by, so the thumb stays at its start.
    if (!(range > 0.f))
        return start;
    const float ratio = std::clamp((vertical ? contentOffset.y : contentOffset.x) / range, -1.f, 0.f);
    if (vertical)
        return engine::Point(start.x, start.y - ratio * travel);
    return engine::Point(start.x - ratio * travel, start.y);
}
