#pragma once

// The step of the prize wheels of the recharge, consumption, lucky and group-buy lotteries: twelve
// cells in a ring, a highlight that walks one cell a tick, wraps from cell 11 to cell 0 counting a
// lap, slows down near the end and lands on the target cell once the laps are used up. Pure: the
// screens keep the state and act on what a step reports.
namespace wheel {

constexpr int kSlots = 12;
constexpr int kLaps = 2;
constexpr float kFirstInterval = 0.1f;
constexpr float kSlowStep = 0.05f;
// The lucky lottery's single draw slows down only while its interval is below this.
constexpr float kLuckySlowLimit = 0.5f;
// Ten draws land one every this many seconds.
constexpr float kTenDrawInterval = 0.8f;

enum class Mode {
    Wheel,      // recharge, consumption and group buy: lands once no lap is left (laps < 1)
    LuckyOne,   // the lucky lottery's single draw: laps stop at 0, slowing capped at kLuckySlowLimit
    LuckyTen,   // the lucky lottery's ten draws: every tick lands on its target at once
};

struct Spin {
    int position = 0;          // the highlighted cell, 0 to 11
    int lapsLeft = kLaps;
    float interval = kFirstInterval;
};

struct Step {
    bool slowed = false;       // the interval grew: the tick is rescheduled at Spin::interval
    bool landed = false;       // the highlight stopped on the target
};

// Whether a wheel slot from a design table (1 to 12) can be aimed at.
constexpr bool validSlot(int slot) {
    return slot >= 1 && slot <= kSlots;
}

// A fresh spin from the current cell: two laps at the first interval (ten draws: none, at 0.8 s).
constexpr Spin start(int position, Mode mode) {
    Spin spin;
    spin.position = (position >= 0 && position < kSlots) ? position : 0;
    spin.lapsLeft = mode == Mode::LuckyTen ? 0 : kLaps;
    spin.interval = mode == Mode::LuckyTen ? kTenDrawInterval : kFirstInterval;
    return spin;
}

// One tick toward the target slot (1 to 12; the caller checks it with validSlot).
constexpr Step step(Spin& spin, int targetSlot, Mode mode) {
    Step result;
    const int target = targetSlot - 1;
    if (mode == Mode::LuckyTen) {
        spin.position = target;
        spin.lapsLeft = 0;
        result.landed = true;
        return result;
    }
    spin.position += 1;
    if (spin.position > kSlots - 1) {
        spin.position = 0;
        if (mode == Mode::Wheel || spin.lapsLeft > 0)
            spin.lapsLeft -= 1;
    }
    const bool maySlow = mode == Mode::Wheel || spin.interval < kLuckySlowLimit;
    if (maySlow) {
        bool slow = false;
        if (targetSlot > 7 || spin.lapsLeft > 1)
            slow = spin.lapsLeft == 0 && target - spin.position <= 7;
        else
            slow = target - spin.position + 11 <= 7;
        if (slow) {
            spin.interval += kSlowStep;
            result.slowed = true;
        }
    }
    result.landed = spin.position == target && (mode == Mode::Wheel ? spin.lapsLeft < 1 : spin.lapsLeft <= 0);
    return result;
}

} // namespace wheel
