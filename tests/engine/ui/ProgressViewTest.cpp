/*
 * Checks the shapes a progress view derives from its percentage: a rectangle for the bar type, a
 * polygon around the centre for the radial type. Most tests set properties and read the geometry
 * back at once, with no frame run in between. The last one puts the view into the scene and lets
 * an action change the percentage as the frame clock advances.
 */
#include "engine/ui/ProgressView.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <vector>

namespace {

using engine::Point;
using engine::ProgressView;
using engine::ProgressViewType;
using engine::Rect;

// The size check has to come first, as the loop indexes both lists by the length of one. A failed
// ASSERT leaves only this helper; the calling test goes on.
void expectNear(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(actual[i].nearlyEquals(expected[i], 1e-3f)) << "point " << i;
}

class ProgressViewTest : public uitest::UiTest {
protected:
    // The picture is 100 x 100, so a percentage reads directly as a length in points.
    ProgressView* bar() {
        frame("pro_bar.png", 100, 100);
        ProgressView* timer = ProgressView::create(engine::Sprite::createFromFrameName("pro_bar.png"));
        timer->setType(ProgressViewType::Bar);
        return timer;
    }
};

TEST_F(ProgressViewTest, PercentagesAreClampedToZeroToHundred) {
    ProgressView* timer = bar();
    const float cases[][2] = {{33.3f, 33.3f}, {150, 100}, {-5, 0}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        timer->setPercentage(c[0]);
        EXPECT_FLOAT_EQ(timer->percentage(), c[1]) << c[0];
    }
}

TEST_F(ProgressViewTest, ABarGrowsOutOfItsMidpointAlongItsChangeRate) {
    struct Case {
        const char* name;
        Point midpoint;
        Point rate;
        bool reverse;
        Rect shown;
    };
    // At 25 % a side with rate 1 shows 25 points and a side with rate 0 stays whole. The midpoint
    // places the shown part: 0.5 * (100 - 25) = 37.5 for the middle, 1 * 75 = 75 for the right.
    // Reversing mirrors the midpoint, so 0 also starts at 75.
    const Case cases[] = {
        {"fills from the left", {0, 0}, {1, 0}, false, {0, 0, 25, 100}},
        {"left, centred vertically", {0, 0.5f}, {1, 0}, false, {0, 0, 25, 100}},
        {"fills from the right", {1, 0}, {1, 0}, false, {75, 0, 25, 100}},
        {"fills upward", {0, 0}, {0, 1}, false, {0, 0, 100, 25}},
        {"grows from the middle", {0.5f, 0.5f}, {1, 1}, false, {37.5f, 37.5f, 25, 25}},
        {"reversed fills from the right", {0, 0}, {1, 0}, true, {75, 0, 25, 100}},
    };
    ProgressView* timer = bar();
    timer->setPercentage(25);
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        EXPECT_EQ(timer->barRect(), c.shown) << c.name;
    }
}

TEST_F(ProgressViewTest, ARadialTimerSweepsClockwiseFromTwelve) {
    ProgressView* timer = bar();
    timer->setType(ProgressViewType::Radial);
    EXPECT_TRUE(timer->radialPolygon().empty());
    timer->setPercentage(25);
    // A quarter turn runs from the centre to twelve o'clock, round the corner at (100, 100), and
    // ends at three o'clock. The corner is a point of its own, or the polygon would cut it off.
    expectNear(timer->radialPolygon(), {{50, 50}, {50, 100}, {100, 100}, {100, 50}});
    timer->setReverseDirection(true);
    expectNear(timer->radialPolygon(), {{50, 50}, {50, 100}, {0, 100}, {0, 50}});
    timer->setReverseDirection(false);
    timer->setPercentage(100);
    // A full turn has the centre, the start at twelve, four corners and the end back at twelve: 7
    // points.
    EXPECT_EQ(timer->radialPolygon().size(), 7u);
}

TEST_F(ProgressViewTest, AProgressActionDrivesThePercentageOnTheFrameClock) {
    ProgressView* timer = bar();
    scene()->addChild(timer);
    driver.setFrameInterval(0.1f);
    timer->runAction(engine::ProgressAction::fromTo(1.f, 0, 100));
    driver.steps(5);
    EXPECT_NEAR(timer->percentage(), 50, 0.01);
    // Eleven steps make 1.1 s, one more than the action needs, so rounding in the summed intervals
    // can't leave it short of its end.
    driver.steps(6);
    EXPECT_FLOAT_EQ(timer->percentage(), 100);
}

} // namespace
