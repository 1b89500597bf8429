/*
 * Exercises scrolling by direct offsets, fingers, timed animation and zoom, mostly on a 300 x 200
 * window. Offsets are the position of the content's container, with y upward: content 1000 high is
 * at its top at 200 - 1000 = -800 and at its bottom at 0. Touches go through the fixture's
 * simulated finger and time passes only as the driver is advanced, so the expected positions can
 * be worked out exactly or within a small tolerance. A recording delegate shows how often the view
 * reports a scroll or zoom, not just where it ends.
 */
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <vector>

namespace {

using engine::Point;
using engine::ScrollView;
using engine::Size;

// Keeps the offset at the moment of each callback, so tests can check the number of reports as
// well as their values.
struct Recorder : engine::ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->contentOffset()); }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    std::vector<Point> offsets;
    int zooms = 0;
};

class ScrollViewTest : public uitest::UiTest {
protected:
    // A vertical 300 x 200 window at (100, 100) onto content 300 x 1000, at its top.
    ScrollView* makeView(bool bounce) {
        auto* view = ScrollView::create(Size(300, 200));
        view->setDirection(engine::ScrollDirection::Vertical);
        view->setBounceable(bounce);
        view->setScrollContentSize(Size(300, 1000));
        view->setPosition(Point(100, 100));
        view->setContentOffset(Point(0, -800));
        view->setDelegate(&recorder);
        scene()->addChild(view);
        // Forgets whatever was reported while the view was set up, so tests count only their own
        // scrolling.
        recorder.offsets.clear();
        return view;
    }
    // A finger pulled up the window by `steps` moves of 10 points, then released.
    void swipeUp(int steps) {
        touch.begin(at(250, 150));
        for (int i = 1; i <= steps; ++i)
            touch.move(at(250, 150 + 10.f * float(i)));
        touch.end(at(250, 150 + 10.f * float(steps)));
    }
    Recorder recorder;
};

TEST_F(ScrollViewTest, OffsetsStayInTheContentsRangeWithoutBouncing) {
    struct Case {
        const char* name;
        Size content;
        bool bounce;
        Point asked;
        Point expected;
    };
    // Without bouncing, y is held between 200 - content height and 0, so -900 becomes -800.
    // Content shorter than the window has a single place, at the top: 200 - 120 = 80. Content
    // narrower than the window is held at x 0.
    const Case cases[] = {
        {"inside", {300, 1000}, false, {0, -300}, {0, -300}},
        {"past the top", {300, 1000}, false, {0, -900}, {0, -800}},
        {"past the bottom", {300, 1000}, false, {0, 50}, {0, 0}},
        {"bouncing keeps it", {300, 1000}, true, {0, -900}, {0, -900}},
        {"short content sits at the top", {300, 120}, false, {0, 0}, {0, 80}},
        {"narrow content sits at the left", {100, 1000}, false, {-40, -100}, {0, -100}},
    };
    for (const Case& c : cases) {
        auto* view = ScrollView::create(Size(300, 200));
        view->setBounceable(c.bounce);
        view->setScrollContentSize(c.content);
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->contentOffset(), c.expected) << c.name;
        EXPECT_EQ(view->container()->position(), c.expected) << c.name;
    }
}

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAfterTheSlopAndStopsAtItsEnd) {
    ScrollView* view = makeView(false);
    touch.begin(at(250, 150));
    touch.move(at(250, 155));
    EXPECT_TRUE(recorder.offsets.empty());
    touch.move(at(250, 160));
    touch.move(at(250, 200));
    touch.move(at(250, 230));
    // The move to 160 only passes the slop and doesn't shift the content. Following starts from
    // there: -800 + (230 - 160) = -730.
    EXPECT_EQ(view->contentOffset(), Point(0, -730));
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->touches().size(), 1u);
    // Sideways moves do nothing to a vertical view; the bottom end holds the content.
    touch.move(at(400, 1230));
    // Another 1000 points would carry the content to 270; it is held at 0, and the 150 points
    // sideways leave x alone.
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
    touch.cancel(at(400, 1230));
    EXPECT_FALSE(view->isDragging());
    // The reports come from the moves to 200, 230 and 1230. Neither the moves within the slop nor
    // the cancel adds one.
    EXPECT_EQ(recorder.offsets.size(), 3u);
}

TEST_F(ScrollViewTest, ASwipeDeceleratesUntilItStops) {
    ScrollView* view = makeView(false);
    swipeUp(10);
    const float released = view->contentOffset().y;
    // Ten moves make 100 points, of which the first 10 go to the slop: -800 + 90 = -710.
    EXPECT_EQ(released, -710);
    EXPECT_TRUE(view->isDecelerating());
    driver.step();
    EXPECT_GT(view->contentOffset().y, released);
    driver.advance(3.f);
    EXPECT_FALSE(view->isDecelerating());
    const float stopped = view->contentOffset().y;
    // At 10 points per 1/60 s falling by 5 % each 1/60 s, about 200 points more.
    EXPECT_NEAR(stopped - released, 195, 15);
    // Running on for another second shows that the view really rests, and isn't just creeping
    // slowly.
    driver.advance(1.f);
    EXPECT_EQ(view->contentOffset().y, stopped);

    // Near the end the deceleration stops at the end.
    view->setContentOffset(Point(0, -60));
    // The drag alone would go to -60 + 90 = 30, so the content is already held at 0 on release.
    // What is left of the speed must not push it further.
    swipeUp(10);
    driver.advance(3.f);
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, ContentPulledPastAnEndSpringsBack) {
    ScrollView* view = makeView(true);
    view->setContentOffset(Point(0, -20));
    swipeUp(6);
    // Six moves less the slop are 50 points: -20 + 50 = 30. A bouncing view lets the content stay
    // past its end until the finger is lifted, then brings it back to 0.
    EXPECT_EQ(view->contentOffset(), Point(0, 30));
    driver.advance(1.f);
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetMovesEvenlyOnTheFrameClock) {
    ScrollView* view = makeView(false);
    driver.setFrameInterval(0.05f);
    view->setContentOffsetInDuration(Point(0, -400), 0.5f);
    EXPECT_TRUE(view->isAnimating());
    // Five steps of 0.05 s are half of the 0.5 s, so even motion has covered half of the way from
    // -800 to -400.
    driver.steps(5);
    EXPECT_NEAR(view->contentOffset().y, -600, 1e-3);
    driver.steps(5);
    EXPECT_NEAR(view->contentOffset().y, -400, 1e-3);
    EXPECT_FALSE(view->isAnimating());
    // One report per step, with none extra at the start or the end; the later steps must add none
    // either.
    EXPECT_EQ(recorder.offsets.size(), 10u);
    driver.steps(5);
    EXPECT_EQ(recorder.offsets.size(), 10u);

    // A running animation stops where it is.
    view->setContentOffsetInDuration(Point(0, -800), 0.5f);
    driver.steps(5);
    // Stopped halfway from -400 to -800. The steps that follow would finish the animation if it
    // were still running.
    view->stopScrolling();
    driver.steps(5);
    EXPECT_NEAR(view->contentOffset().y, -600, 1e-3);
    // So does one whose schedules are cancelled.
    view->setContentOffsetInDuration(Point(0, -400), 0.5f);
    driver.steps(5);
    view->unscheduleAllCallbacks();
    driver.steps(5);
    EXPECT_NEAR(view->contentOffset().y, -500, 1e-3);
}

// Drops its touch on release without the base handling, so that nothing coasts.
class StillScrollView : public ScrollView {
public:
    static StillScrollView* create() { return engine::createAutoreleased<StillScrollView>(Size(300, 200), nullptr); }
    void onTouchEnded(engine::Touch* touch) override {
        // Read before removeTouch, so the count still includes the finger being lifted.
        seenTouches = touches().size();
        removeTouch(touch);
        // The drag flags are cleared only once the last finger is gone; with another one still
        // down the drag continues.
        if (touches().empty()) {
            setDragging(false);
            setTouchMoved(false);
        }
    }
    std::size_t seenTouches = 0;
};

TEST_F(ScrollViewTest, ASubclassCanEndTouchesWithoutDeceleration) {
    auto* view = StillScrollView::create();
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setScrollContentSize(Size(300, 1000));
    view->setContentOffset(Point(0, -800));
    view->setPosition(Point(100, 100));
    scene()->addChild(view);
    swipeUp(10);
    EXPECT_EQ(view->seenTouches, 1u);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isDecelerating());
    driver.advance(1.f);
    // The same -710 as an ordinary swipe reaches on release, but unchanged a second later because
    // nothing coasts.
    EXPECT_EQ(view->contentOffset(), Point(0, -710));
    // A new touch is taken again.
    swipeUp(3);
    // Three moves less the slop give 20 points: -710 + 20 = -690.
    EXPECT_EQ(view->contentOffset(), Point(0, -690));
}

TEST_F(ScrollViewTest, ZoomScalesTheContentsRange) {
    ScrollView* view = makeView(false);
    view->setZoomScale(0.5f);
    EXPECT_EQ(recorder.zooms, 1);
    // Half size makes the content 500 high, so its top is now at 200 - 500 = -300, and the old
    // offset of -800 would be out of range.
    EXPECT_EQ(view->minContentOffset(), Point(0, -300));
    EXPECT_EQ(view->contentOffset(), Point(0, -300));
}

// A zoom keeps the content seen at the window's top edge there, inside the new range, whether the
// view bounces or not: a list shown from its top starts at the window's top, with no empty band.
TEST_F(ScrollViewTest, ZoomKeepsTheContentAtTheWindowsTop) {
    struct Case {
        const char* name;
        bool bounce;
        Size content;
        Point before;
        float scale;
        Point expected;
    };
    // The point at the top edge is 200 - y, and it has to be there again after scaling: new y =
    // 200 - (200 - y) * scale. From -400 at double size that is 200 - 600 * 2 = -1000. The left
    // edge is kept likewise: -100 * 0.75 = -75.
    const Case cases[] = {
        {"at the top, bouncing", true, {300, 1000}, {0, -800}, 0.9375f, {0, 200 - 937.5f}},
        {"at the top, not bouncing", false, {300, 1000}, {0, -800}, 0.9375f, {0, 200 - 937.5f}},
        // Content 400 to 600 up is seen; at half size the point 600 stays at the top edge.
        {"in the middle", true, {300, 1000}, {0, -400}, 0.5f, {0, -100}},
        {"larger, in the middle", true, {300, 1000}, {0, -400}, 2.f, {0, -1000}},
        {"short content stays at the top", true, {300, 120}, {0, 80}, 0.5f, {0, 140}},
        {"wide content keeps its left edge", true, {600, 1000}, {-100, -800}, 0.75f, {-75, -550}},
    };
    for (const Case& c : cases) {
        ScrollView* view = makeView(c.bounce);
        view->setDirection(engine::ScrollDirection::Both);
        view->setScrollContentSize(c.content);
        view->setContentOffset(c.before);
        recorder.offsets.clear();
        view->setZoomScale(c.scale);
        EXPECT_EQ(view->contentOffset(), c.expected) << c.name;
        // The zoom reports one scroll, already at the final offset; a second entry would reveal an
        // intermediate position.
        EXPECT_EQ(recorder.offsets, std::vector<Point>{c.expected}) << c.name;
        // Each turn adds a new view at the same place in the same scene, so the old one is taken
        // out first.
        view->removeFromParent();
    }
}

} // namespace
