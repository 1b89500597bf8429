/*
 * The tests drive XTimer in two ways: by calling updateServerTime directly, and by letting
 * FrameDriver step frames so that scheduled callbacks run. ServerClock is static state that
 * outlives a timer, so each test sets it before reading it.
 */
#include "net/XTimer.h"

#include "data/ServerClock.h"
#include "ui/SceneManager.h"

#include "engine/base/RefCounted.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

TEST(XTimer, ServerClockAdvancesByWholeElapsedMilliseconds) {
    struct Case {
        float elapsed;
        int64_t added;
    };
    // The fraction of a millisecond is cut off, not rounded: 0.4999 s is 499.9 ms and adds 499,
    // and 0.0009 s adds 0.
    const Case cases[] = {{0.4999f, 499}, {0.5f, 500}, {0.0f, 0}, {0.0009f, 0}, {2.25f, 2250}};
    auto timer = engine::makeRetained<XTimer>(XTimer::kServerClock);
    for (const Case& c : cases) {
        ServerClock::set(1000);
        timer->updateServerTime(c.elapsed);
        EXPECT_EQ(1000 + c.added, ServerClock::now()) << c.elapsed;
    }
}

// The scene manager's clock timer runs in the frame loop every half second, and survives a reset of
// the director as soon as the manager is used again.
TEST(XTimer, SceneManagerClockRunsEveryHalfSecond) {
    testsupport::FrameDriver frames(0.125f);
    SceneManager::sharedSceneManager();
    ServerClock::set(5000);
    // Three frames of 0.125 s make 0.375 s, short of the half second; the fourth reaches 0.5 s and
    // adds 500.
    frames.steps(3);
    EXPECT_EQ(5000, ServerClock::now());
    frames.step();
    EXPECT_EQ(5500, ServerClock::now());
    frames.steps(4);
    EXPECT_EQ(6000, ServerClock::now());
    SceneManager::purgeSceneManager();
    frames.steps(8);
    EXPECT_EQ(6000, ServerClock::now()) << "the purged manager's timer is gone";
}

TEST(XTimer, OtherModesScheduleNothingAndADestroyedTimerStops) {
    testsupport::FrameDriver frames;
    // Purged first so that the manager's own clock timer cannot move ServerClock during the two
    // seconds below.
    SceneManager::purgeSceneManager();
    auto idle = engine::makeRetained<XTimer>(7);
    EXPECT_FALSE(idle->isScheduled("updateServerTime"));
    EXPECT_FALSE(idle->isScheduled("dealMessage"));
    {
        auto clock = engine::makeRetained<XTimer>(XTimer::kServerClock);
        EXPECT_TRUE(clock->isScheduled("updateServerTime"));
    }
    ServerClock::set(0);
    frames.advance(2.f);
    EXPECT_EQ(0, ServerClock::now());
}

} // namespace
