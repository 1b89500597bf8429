/*
 * Keeps one screen density for the whole process and uses it to turn a touch distance into inches.
 */
#include "ui/TouchTravel.h"

#include "engine/scene/Director.h"

#include <cmath>

namespace {

float g_dotsPerInch = TouchTravel::kBaselineDotsPerInch;

} // namespace

float TouchTravel::inches(const engine::Point& from, const engine::Point& to) {
    const engine::Director& director = engine::Director::shared();
    // An offset of 30 by 40 is 50 units; at scales of 2 that is 100 pixels, or 0.625 inch at 160.
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    return distance * ((director.viewScaleX() + director.viewScaleY()) / 2.f) / g_dotsPerInch;
}

void TouchTravel::setDotsPerInch(float dotsPerInch) {
    if (dotsPerInch > 0.f)
        g_dotsPerInch = dotsPerInch;
}

float TouchTravel::dotsPerInch() {
    return g_dotsPerInch;
}
