/*
 * Creates touches whose three locations start out equal, so delta() is zero until the first move.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& location) {
    return createAutoreleased<Touch>(id, location);
}

bool Touch::init(int id, const Point& location) {
    id_ = id;
    location_ = location;
    previousLocation_ = location;
    startLocation_ = location;
    return true;
}

// The old location must be saved before it is overwritten. Moving from (3, 4) to (5, 4) gives a
// delta of (2, 0), and the start location stays.
void Touch::moveTo(const Point& location) {
    previousLocation_ = location_;
    location_ = location;
}

} // namespace engine
