#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

namespace engine {

// One finger on the screen. Locations are in design units with y pointing up (the space of
// the scene); the dispatcher keeps one Touch per finger id from its begin to its end.
class Touch : public RefCounted {
public:
    static Touch* create(int id, const Point& location);
    bool init(int id, const Point& location);

    int id() const { return id_; }
    const Point& location() const { return location_; }
    const Point& previousLocation() const { return previousLocation_; }
    const Point& startLocation() const { return startLocation_; }
    // The move since the previous location.
    Point delta() const { return location_ - previousLocation_; }

    // Moves the touch: the current location becomes the previous one.
    void moveTo(const Point& location);

private:
    int id_ = 0;
    Point location_;
    Point previousLocation_;
    Point startLocation_;
};

} // namespace engine
