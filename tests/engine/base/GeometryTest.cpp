/*
 * Tests the parsing of points, sizes and rects written in braces, and the arithmetic of points,
 * rects and affine transforms. Both tests compare with values worked out by hand, and inversion is
 * checked by mapping points there and back.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AffineTransform;
using engine::Point;
using engine::Rect;

TEST(Geometry, ParsesPointSizeAndRectTexts) {
    struct Case {
        std::string text;
        Rect expected; // points and sizes use the first two numbers
        int numbers;
    };
    const std::vector<Case> cases = {
        {"{12,-3.5}", Rect(12, -3.5f, 0, 0), 2},
        {" { 640 , 480 } ", Rect(640, 480, 0, 0), 2},
        {"{{0,0},{57,130}}", Rect(0, 0, 57, 130), 4},
        {"{{ 1.5, 2 }, { 3, 4 }}", Rect(1.5f, 2, 3, 4), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Texts with two numbers keep their pair in origin, so a size's width is compared with
        // origin.x.
        if (c.numbers == 2) {
            EXPECT_EQ(engine::pointFromString(c.text), c.expected.origin);
            EXPECT_EQ(engine::sizeFromString(c.text).width, c.expected.origin.x);
        } else {
            EXPECT_EQ(engine::rectFromString(c.text), c.expected);
        }
    }
    // A text counts whole or not at all: "{{1,2},{3}}" gives a default Rect, not one with three
    // numbers filled in.
    for (const char* bad : {"", "12,3", "{1}", "{1,2,3}", "{a,b}", "{{1,2},{3}}"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(engine::pointFromString(bad), Point());
        EXPECT_EQ(engine::rectFromString(bad), Rect());
    }
}

TEST(Geometry, TransformsComposeAndInvert) {
    // after() applies its argument first, so the steps run from the bottom up: (1,0) is scaled to
    // (2,0), turned to (0,-2) and moved to (10,3).
    AffineTransform t = AffineTransform::translation(10, 5)
                            .after(AffineTransform::rotationClockwise(90))
                            .after(AffineTransform::scaling(2, 3));
    EXPECT_TRUE(t.apply(Point(1, 0)).nearlyEquals(Point(10, 3)));
    for (Point p : {Point(0, 0), Point(3, -7), Point(100, 0.5f)})
        EXPECT_TRUE(t.inverted().apply(t.apply(p)).nearlyEquals(p, 1e-3f));
    EXPECT_TRUE(AffineTransform::scaling(0, 1).inverted().isIdentity()) << "a flat map has no inverse";
    EXPECT_EQ(Point(0, 0).lerp(Point(10, 20), 0.25f), Point(2.5f, 5));
    EXPECT_FLOAT_EQ(Point(0, 0).distance(Point(3, 4)), 5.f);
    // The far corner belongs to the rect for containsPoint, although sharing the edge x = 10 is
    // not enough for intersects.
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint(Point(10, 10)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersects(Rect(10, 0, 5, 5))) << "touching edges do not intersect";
}

} // namespace
