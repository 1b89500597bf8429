#pragma once

#include "engine/base/Geometry.h"

// How far a finger travelled, in inches of the device's screen: the distance in design units times
// the mean of the view's two scale factors (frame pixels per design unit), divided by the screen's
// dots per inch. The widgets that tell a tap from a drag compare it with a fixed fraction of an inch,
// so that the feel is the same on every screen. The host sets the screen's density; until then the
// baseline density of 160 dots per inch is assumed.
class TouchTravel {
public:
    static constexpr float kBaselineDotsPerInch = 160.f;

    static float inches(const engine::Point& from, const engine::Point& to);
    // Values of 0 or less are ignored.
    static void setDotsPerInch(float dotsPerInch);
    static float dotsPerInch();
};
