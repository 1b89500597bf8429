#pragma once

#include "engine/base/Geometry.h"

// Where the position thumb of the scroll views with a thumb stands. Vertical: x fixed 20 px inside
// the view's right edge, from half its height above the bottom (content at its end) up to the top
// (content at its start). Horizontal: y fixed 20 px above the bottom edge, from half its width right
// of the left edge (content at its start) to the right end.
class SliderThumb {
public:
    static engine::Point start(const engine::Size& viewSize, const engine::Size& thumbSize, bool vertical);
    static float travel(float viewLength, const engine::Size& thumbSize, bool vertical);
    // The content offset's share of the scroll range is clamped to -1 .. 0, so overscrolling keeps
    // the thumb at its end.
    static engine::Point position(const engine::Point& start, float travel, const engine::Point& contentOffset,
                                  float contentLength, float viewLength, bool vertical);
};
