/*
 * Drives the shared Scheduler frame by frame and checks when callbacks fire, in which order and
 * with what time. The fixture supplies a FrameDriver, the Director's scheduler and a Ticker whose
 * vector collects the dt values passed to record() callbacks. A test schedules work for a target,
 * steps the driver, then compares the ticks or a local list of names. Scheduling alone fires
 * nothing, so each expectation about a firing follows a step. The scheduler belongs to the
 * Director singleton, so a target must take its entries out before it dies.
 */
#include "engine/scene/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Scheduler;

// A plain engine object (not a node) that unschedules itself when destroyed.
struct Ticker : engine::RefCounted {
    std::vector<float> ticks;
    // The scheduler works with a bare pointer and does not keep the target alive, so an entry left
    // behind would call into a destroyed object.
    ~Ticker() override { Director::shared().scheduler().unscheduleAll(this); }
    bool init() { return true; }
};

class SchedulerTest : public ::testing::Test {
protected:
    // Declared before target, so it is destroyed after it: members go in reverse order, and the
    // Ticker destructor still reaches the shared scheduler.
    testsupport::FrameDriver driver;
    Scheduler& scheduler = Director::shared().scheduler();
    engine::Retained<Ticker> target{engine::createAutoreleased<Ticker>()};

    // The callback captures a raw pointer and holds no reference. That is enough here because the
    // fixture's target outlives the steps of a test.
    Scheduler::Callback record() {
        Ticker* t = target.get();
        return [t](float dt) { t->ticks.push_back(dt); };
    }
};

// One row of the firing table: frames are the steps fed to the driver, and expected holds the dt
// of each firing, so its length is also the number of firings.
struct FiringCase {
    const char* name;
    float interval;
    float delay;
    unsigned repeat;
    std::vector<float> frames;
    std::vector<float> expected;
};

TEST_F(SchedulerTest, FiresAtMostOncePerFrameWithTheAccumulatedTime) {
    const float f = 1.f / 60.f;
    // A timer fires once its accumulated time reaches the interval, passes on all of that time and
    // restarts from zero. With interval 0.1, a frame of 0.35 gives one firing of 0.35, not three,
    // and the next needs 0.05 + 0.05. A delay stands in for the first interval: 0.2 + 0.1 reaches
    // 0.3 and fires with 0.3. A repeat of 2 means two firings in total, not one plus two repeats.
    const std::vector<FiringCase> cases = {
        {"every frame", 0.f, 0.f, Scheduler::kForever, {0.02f, 0.05f, 0.01f}, {0.02f, 0.05f, 0.01f}},
        {"accumulates short frames", 0.05f, 0.f, Scheduler::kForever, {f, f, f, f, f, f}, {0.05f, 0.05f}},
        {"long frame, no catch-up", 0.1f, 0.f, Scheduler::kForever, {0.35f, 0.05f, 0.05f}, {0.35f, 0.1f}},
        {"starts from zero after firing", 0.1f, 0.f, Scheduler::kForever, {0.15f, 0.06f, 0.04f}, {0.15f, 0.1f}},
        {"delay before the first firing", 0.1f, 0.3f, Scheduler::kForever, {0.2f, 0.1f, 0.1f}, {0.3f, 0.1f}},
        {"repeat count", 0.1f, 0.f, 2, {0.1f, 0.1f, 0.1f, 0.1f}, {0.1f, 0.1f}},
        {"zero frames do not fire", 0.1f, 0.f, Scheduler::kForever, {0.f, 0.f, 0.1f}, {0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target->ticks.clear();
        scheduler.schedule(target.get(), "tick", record(), c.interval, c.repeat, c.delay);
        for (float dt : c.frames)
            driver.stepBy(dt);
        // Must be an ASSERT: the loop below indexes ticks by the expected count and would read
        // past the end if there were fewer firings.
        ASSERT_EQ(target->ticks.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(target->ticks[i], c.expected[i], 1e-5f) << "firing " << i;
        // Removes the timer so that the next row starts with no elapsed time; scheduling the same
        // key again would only update the existing timer.
        scheduler.unscheduleAll(target.get());
    }
}

TEST_F(SchedulerTest, ReschedulingUpdatesTheOneTimerInsteadOfAddingASecond) {
    std::vector<std::string> calls;
    scheduler.schedule(
        target.get(), "reconnect", [&](float) { calls.push_back("first"); }, 0.f, 1, 0.5f);
    driver.stepBy(0.3f);
    // Same target and key, so this replaces the callback of the pending timer. With 0.3 already
    // elapsed, the next 0.2 reaches the 0.5 delay.
    scheduler.schedule(
        target.get(), "reconnect", [&](float) { calls.push_back("second"); }, 0.f, 1, 0.5f);
    EXPECT_EQ(scheduler.timerCount(), 1u);
    driver.stepBy(0.2f);
    driver.steps(30);
    // The elapsed time is kept: it fires at 0.5 s, once, with the newer callback.
    EXPECT_EQ(calls, std::vector<std::string>({"second"}));
    // A timer whose repeat count is used up is removed, so the key reads as unscheduled without a
    // call to unschedule.
    EXPECT_FALSE(scheduler.isScheduled(target.get(), "reconnect"));

    scheduler.schedule(target.get(), "check", record(), 1.f);
    // With the earlier interval of 1 second, the single step of 0.1 would not fire.
    scheduler.schedule(target.get(), "check", record(), 0.1f);
    driver.stepBy(0.1f);
    EXPECT_EQ(target->ticks.size(), 1u) << "the new interval applies";
}

TEST_F(SchedulerTest, OnceCallbacksFireOnceAndMayScheduleThemselvesAgain) {
    std::vector<std::string> order;
    // Two callbacks that hand over to each other, as alternating tips do.
    std::function<void(float)> first, second;
    // Captures by reference because second is still empty here; it is assigned before the first
    // frame runs this body.
    first = [&](float) {
        order.push_back("a");
        scheduler.scheduleOnce(target.get(), "b", second, 0.2f);
    };
    second = [&](float) {
        order.push_back("b");
        scheduler.scheduleOnce(target.get(), "a", first, 0.2f);
    };
    scheduler.scheduleOnce(target.get(), "a", first, 0.f);
    EXPECT_TRUE(order.empty()) << "nothing runs before a frame";
    driver.stepBy(0.1f);
    EXPECT_EQ(order, std::vector<std::string>({"a"}));
    driver.stepBy(0.1f);
    EXPECT_EQ(order.size(), 1u);
    // The second frame brought "b" to 0.1 of its 0.2 seconds; this one completes it. The two steps
    // of 0.2 after it then run "a" and "b" in one frame each.
    driver.stepBy(0.1f);
    driver.stepBy(0.2f);
    driver.stepBy(0.2f);
    EXPECT_EQ(order, std::vector<std::string>({"a", "b", "a", "b"}));
    // The one timer left is the "a" that the last "b" scheduled; timers that have fired are gone.
    EXPECT_EQ(scheduler.timerCount(), 1u);
}

TEST_F(SchedulerTest, TimeScaleScalesEveryFrame) {
    scheduler.setTimeScale(0.5f);
    scheduler.schedule(target.get(), "tick", record(), 1.f);
    // One real second counts as 0.5 scaled, short of the interval. The second advance brings it to
    // 1, and the callback receives that scaled time, not 2.
    driver.advance(1.f);
    EXPECT_TRUE(target->ticks.empty());
    driver.advance(1.f);
    ASSERT_EQ(target->ticks.size(), 1u);
    EXPECT_NEAR(target->ticks[0], 1.f, 1e-4f);

    scheduler.setTimeScale(0.f);
    driver.advance(5.f);
    EXPECT_EQ(target->ticks.size(), 1u) << "a time scale of 0 freezes the timers";
    scheduler.setTimeScale(-1.f);
    EXPECT_EQ(scheduler.timeScale(), 0.f) << "a negative scale is refused";
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrivalAndBeforeTimers) {
    std::vector<std::string> order;
    engine::Retained<Ticker> other(engine::createAutoreleased<Ticker>());
    engine::Retained<Ticker> third(engine::createAutoreleased<Ticker>());
    // Scheduled first yet expected last: frame updates run before timers whatever the order of
    // arrival. Lower priorities go first, and the two updates at 5 keep the order in which they
    // were added.
    scheduler.schedule(
        target.get(), "timer", [&](float) { order.push_back("timer"); }, 0.f);
    scheduler.scheduleFrameUpdate(target.get(), 5, [&](float) { order.push_back("p5"); });
    scheduler.scheduleFrameUpdate(other.get(), -1, [&](float) { order.push_back("p-1"); });
    scheduler.scheduleFrameUpdate(third.get(), 5, [&](float) { order.push_back("p5 later"); });
    driver.step();
    EXPECT_EQ(order, std::vector<std::string>({"p-1", "p5", "p5 later", "timer"}));
}

TEST_F(SchedulerTest, PausedTargetsSkipFramesAndResumeWhereTheyWere) {
    scheduler.schedule(target.get(), "tick", record(), 0.3f);
    driver.stepBy(0.2f);
    scheduler.pauseTarget(target.get());
    // This second must not count. The timer resumes from 0.2, so the last step fires it with 0.3
    // rather than 1.3.
    driver.stepBy(1.f);
    EXPECT_TRUE(target->ticks.empty());
    scheduler.resumeTarget(target.get());
    driver.stepBy(0.1f);
    ASSERT_EQ(target->ticks.size(), 1u);
    EXPECT_NEAR(target->ticks[0], 0.3f, 1e-5f);
}

TEST_F(SchedulerTest, CallbacksMayChangeTheScheduleWhileItRuns) {
    std::vector<std::string> order;
    engine::Retained<Ticker> victim(engine::createAutoreleased<Ticker>());
    scheduler.schedule(
        target.get(), "self",
        [&](float) {
            order.push_back("self");
            // The callback removes itself while running and still uses its captures afterwards, so
            // the scheduler must keep the running function alive until it returns. It also removes
            // a timer due later in this same frame, which must then be skipped.
            scheduler.unschedule(target.get(), "self");
            scheduler.unschedule(victim.get(), "later");
            scheduler.schedule(
                target.get(), "added", [&](float) { order.push_back("added"); }, 0.f);
        },
        0.f);
    scheduler.schedule(
        victim.get(), "later", [&](float) { order.push_back("later"); }, 0.f);
    driver.step();
    EXPECT_EQ(order, std::vector<std::string>({"self"})) << "added callbacks wait for the next frame";
    driver.step();
    EXPECT_EQ(order, std::vector<std::string>({"self", "added"}));
}

TEST_F(SchedulerTest, ANonNodeTargetThatIsDestroyedLeavesTheScheduler) {
    Ticker* ticker = engine::createAutoreleased<Ticker>();
    // Adds a reference beside the one the release pool will drop, so the release() in the timer is
    // the last one and runs the destructor.
    ticker->retain();
    std::vector<float>* ticks = &ticker->ticks;
    int updates = 0;
    scheduler.scheduleFrameUpdate(ticker, 0, [&updates, ticks](float dt) {
        ++updates;
        ticks->push_back(dt);
    });
    scheduler.schedule(
        ticker, "release", [ticker](float) { ticker->release(); }, 0.f, 1, 0.1f);
    driver.stepBy(0.05f);
    driver.stepBy(0.05f); // the timer destroys its own target
    // The destructor's unscheduleAll has removed both the update and the timer. An update still
    // registered would write through ticks into freed memory.
    EXPECT_FALSE(scheduler.hasUpdate(ticker));
    EXPECT_EQ(scheduler.timerCount(), 0u);
    driver.steps(3);
    // Updates run before timers, so the frame that destroys the ticker still counts: one update at
    // 0.05 and one at 0.1.
    EXPECT_EQ(updates, 2);
}

TEST_F(SchedulerTest, DestroyingManyTargetsLeavesTheOthersFiringInScheduleOrder) {
    // Targets destroyed one by one drop their own timers only; the rest keep their order
    // through the scheduler's compactions, and a key may be scheduled again on a survivor.
    constexpr int kTargets = 100;
    std::vector<engine::Retained<Ticker>> tickers;
    std::vector<int> fired;
    for (int i = 0; i < kTargets; ++i) {
        tickers.emplace_back(engine::createAutoreleased<Ticker>());
        for (const char* key : {"a", "b"})
            scheduler.schedule(
                tickers.back().get(), key, [&fired, i](float) { fired.push_back(i); }, 0.f);
    }
    // Drops the pool's references so that each Retained is the sole owner and the reset() calls
    // below really destroy their tickers.
    engine::ReleasePool::shared().drain();
    for (int i = 0; i < kTargets; i += 2)
        tickers[i].reset();
    // 100 targets with two timers each make 200; destroying the 50 even ones leaves 100, which
    // happens to equal kTargets.
    EXPECT_EQ(scheduler.timerCount(), std::size_t(kTargets));
    scheduler.unschedule(tickers[1].get(), "a");
    scheduler.schedule(
        tickers[1].get(), "a", [&fired](float) { fired.push_back(-1); }, 0.f);

    driver.stepBy(0.1f);
    // Ticker 1 keeps only "b" in its old place, hence a single 1. Its new "a" joins the end of the
    // order as -1, after the pairs 3, 3 up to 99, 99.
    std::vector<int> expected = {1};
    for (int i = 3; i < kTargets; i += 2)
        expected.insert(expected.end(), {i, i});
    expected.push_back(-1);
    EXPECT_EQ(fired, expected);
}

TEST_F(SchedulerTest, NodeSchedulesRunOnlyWhileTheNodeRuns) {
    engine::Retained<engine::Node> node(engine::Node::create());
    int fired = 0;
    node->schedule("tick", [&](float) { ++fired; });
    driver.steps(2);
    EXPECT_EQ(fired, 0) << "a node that never entered is paused";
    // A node may enter by itself, without a parent, to run its schedules.
    node->onEnter();
    driver.steps(2);
    EXPECT_EQ(fired, 2);
    node->onExit();
    driver.steps(2);
    EXPECT_EQ(fired, 2);
    node->onEnter();
    // The node has entered again, so the count stays at 2 because cleanup() removed the schedule,
    // not because the node is paused.
    node->cleanup();
    driver.steps(2);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(node->isScheduled("tick"));
}

} // namespace
