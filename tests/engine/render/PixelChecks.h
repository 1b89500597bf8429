#pragma once

// Reading rendered frames in tests: colour printing and the box of pixels of one colour.

#include "engine/base/Color.h"
#include "engine/image/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace engine {
// Colours print readably in failures.
inline std::ostream& operator<<(std::ostream& out, const Color4& c) {
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace pixelchecks {

// A rectangle of pixels: x0, y0 from the top-left, x1, y1 exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const PixelBox& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

inline std::ostream& operator<<(std::ostream& out, const PixelBox& b) {
    return out << "[" << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1 << ")";
}

// How many pixels pass the test, and the box around them (empty when none).
inline int countPixels(const engine::Image& frame, const std::function<bool(const engine::Color4&)>& test,
                       PixelBox* box = nullptr) {
    PixelBox b{frame.width(), frame.height(), 0, 0};
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (test(frame.pixelAt(x, y))) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
                ++count;
            }
    if (box)
        *box = count ? b : PixelBox();
    return count;
}

// The rectangle of the pixels of exactly `color` (empty when none); fails the test when those
// pixels do not fill it.
inline PixelBox boxOf(const engine::Image& frame, const engine::Color4& color) {
    PixelBox box;
    const int count = countPixels(
        frame, [&](const engine::Color4& c) { return c == color; }, &box);
    EXPECT_EQ(count, (box.x1 - box.x0) * (box.y1 - box.y0)) << "the pixels of the colour do not form a rectangle";
    return box;
}

} // namespace pixelchecks
