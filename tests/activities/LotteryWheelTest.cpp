// The one step rule of the prize wheels, run tick by tick.

#include "activities/LotteryWheel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SpinRun {
    int steps = 0;
    int wraps = 0;
    std::vector<int> slowedAt; // step numbers whose tick slowed down
    wheel::Spin end;
};

SpinRun spin(int start, int slot, wheel::Mode mode, int limit = 200) {
    SpinRun run;
    wheel::Spin state = wheel::start(start, mode);
    while (run.steps < limit) {
        const int before = state.position;
        const wheel::Step step = wheel::step(state, slot, mode);
        ++run.steps;
        if (before == wheel::kSlots - 1 && state.position == 0)
            ++run.wraps;
        if (step.slowed)
            run.slowedAt.push_back(run.steps);
        if (step.landed)
            break;
    }
    run.end = state;
    return run;
}

TEST(LotteryWheel, LandsOnTheTargetAfterTwoWraps) {
    struct Case {
        int start, slot, steps;
    };
    // From start to the target slot's cell after passing 11 -> 0 twice.
    for (const Case& c : {Case{0, 1, 24}, Case{5, 6, 24}, Case{11, 12, 24}, Case{0, 12, 35}, Case{3, 1, 21},
                          Case{11, 1, 13}, Case{6, 7, 24}}) {
        const SpinRun run = spin(c.start, c.slot, wheel::Mode::Wheel);
        EXPECT_EQ(c.steps, run.steps) << c.start << " -> " << c.slot;
        EXPECT_EQ(2, run.wraps) << c.start << " -> " << c.slot;
        EXPECT_EQ(c.slot - 1, run.end.position);
        EXPECT_EQ(0, run.end.lapsLeft);
    }
}

TEST(LotteryWheel, SlowsNearTheEndByBothBranches) {
    // Slot 10 (> 7): only in the last lap, from 7 cells before the target on: positions 2..9.
    const SpinRun far = spin(0, 10, wheel::Mode::Wheel);
    ASSERT_EQ(33, far.steps);
    EXPECT_EQ((std::vector<int>{26, 27, 28, 29, 30, 31, 32, 33}), far.slowedAt);
    EXPECT_NEAR(0.1f + 8 * 0.05f, far.end.interval, 1e-5);

    // Slot 3 (<= 7): in the second lap from position t + 4 = 6 on, before the last wrap.
    const SpinRun near = spin(0, 3, wheel::Mode::Wheel);
    ASSERT_EQ(26, near.steps);
    EXPECT_EQ((std::vector<int>{18, 19, 20, 21, 22, 23}), near.slowedAt);
}

TEST(LotteryWheel, LuckySingleDrawSlowsOnlyBelowHalfASecond) {
    const SpinRun run = spin(0, 12, wheel::Mode::LuckyOne);
    EXPECT_EQ(11, run.end.position);
    // 0.1 s + 8 steps of 0.05 s reach 0.5 s: no slowing beyond it.
    EXPECT_EQ(8u, run.slowedAt.size());
    EXPECT_NEAR(0.5f, run.end.interval, 1e-5);
    // Laps stop at 0 instead of running negative.
    EXPECT_EQ(0, run.end.lapsLeft);
}

TEST(LotteryWheel, TenDrawsLandEveryTickAtEightTenths) {
    wheel::Spin state = wheel::start(4, wheel::Mode::LuckyTen);
    EXPECT_FLOAT_EQ(wheel::kTenDrawInterval, state.interval);
    for (int slot : {7, 1, 12}) {
        const wheel::Step step = wheel::step(state, slot, wheel::Mode::LuckyTen);
        EXPECT_TRUE(step.landed);
        EXPECT_FALSE(step.slowed);
        EXPECT_EQ(slot - 1, state.position);
    }
}

TEST(LotteryWheel, SlotsOutsideTheRingAreRefused) {
    for (int slot : {0, -1, 13, 100})
        EXPECT_FALSE(wheel::validSlot(slot)) << slot;
    for (int slot : {1, 12})
        EXPECT_TRUE(wheel::validSlot(slot));
    EXPECT_EQ(0, wheel::start(40, wheel::Mode::Wheel).position);
}

} // namespace
