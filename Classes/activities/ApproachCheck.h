#pragma once

#include "engine/base/Geometry.h"

#include <functional>

// The approach check of the event maps: every 0.2 s while a target is set, the squared distance
// between the player's figure and the target against the target's reach; the first check within
// reach asks once (the callback) and a later one beyond reach arms it again, so one approach asks
// once however long the figure stays near.
class ApproachCheck {
public:
    static constexpr float kSeconds = 0.2f;

    // True when this check asks: within reach and not asked since the figure was last out of reach.
    bool step(const engine::Point& player, const engine::Point& target, float reach) {
        const float dx = target.x - player.x, dy = target.y - player.y;
        if (dx * dx + dy * dy <= reach) {
            if (inRange)
                return false;
            inRange = true;
            return true;
        }
        inRange = false;
        return false;
    }
    void reset() { inRange = false; }

    bool inRange = false;
};
