/*
 * Places one panel picture twice, 238 to each side of the visible centre, and fails when the base
 * init fails.
 */
#include "activities/AchievementLayer.h"

bool AchievementLayer::init() {
    if (!engine::Layer::init())
        return false;
    const engine::Point centre = screenkit::visibleCentre();
    screenkit::sprite(this, "com_left_bg.png", engine::Point(centre.x - 238.f, centre.y));
    screenkit::sprite(this, "com_left_bg.png", engine::Point(centre.x + 238.f, centre.y));
    return true;
}
