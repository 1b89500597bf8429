#pragma once

#include "engine/base/Geometry.h"

namespace testsupport {

// Feeds touches and device keys to the director's dispatchers as the host would. Points are
// screen points: frame pixels with the origin at the top-left corner and y pointing down.
class TouchInjector {
public:
    void begin(const engine::Point& screen, int id = 0);
    void move(const engine::Point& screen, int id = 0);
    void end(const engine::Point& screen, int id = 0);
    void cancel(const engine::Point& screen, int id = 0);
    // Begin and end at the same point.
    void tap(const engine::Point& screen, int id = 0);
    // Begin at `from`, `moves` moves evenly towards `to` (the last one at `to`), end at `to`.
    void drag(const engine::Point& from, const engine::Point& to, int moves = 4, int id = 0);

    // The screen point that shows a design point (for aiming at nodes).
    static engine::Point screenPointFor(const engine::Point& design);

    void pressBack();
    void pressMenu();
};

} // namespace testsupport
