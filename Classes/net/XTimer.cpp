/*
 * Runs one repeating job chosen by mode: advancing the server clock or dispatching a queued
 * response. The constructor enters the node and schedules the job through start, and the
 * destructor undoes both.
 */
#include "net/XTimer.h"

#include "data/ServerClock.h"
#include "net/MessageCenter.h"

namespace {
const char* const kClockKey = "updateServerTime";
const char* const kDispatchKey = "dealMessage";
// The frame interval of the game, slightly below 1/30 s so that a 1/30 s frame always reaches it.
constexpr float kDispatchInterval = 0.0333333f;
constexpr float kClockInterval = 0.5f;
} // namespace

XTimer::XTimer(int mode) : mode_(mode) {
    start();
}

void XTimer::start() {
    // Entering and scheduling are checked separately, so a timer that lost just one of them
    // regains it without a double schedule.
    if (!isRunning())
        onEnter();
    if (mode_ == kServerClock && !isScheduled(kClockKey))
        schedule(
            kClockKey, [this](float elapsed) { updateServerTime(elapsed); }, kClockInterval);
    else if (mode_ == kDispatch && !isScheduled(kDispatchKey))
        schedule(
            kDispatchKey, [this](float elapsed) { dealMessage(elapsed); }, kDispatchInterval);
}

XTimer::~XTimer() {
    if (mode_ == kServerClock)
        unschedule(kClockKey);
    else if (mode_ == kDispatch)
        unschedule(kDispatchKey);
    onExit();
}

void XTimer::updateServerTime(float elapsed) {
    // The elapsed time is seconds: 0.5 adds 500 ms, and a fraction of a millisecond is dropped on
    // each call.
    ServerClock::advance(static_cast<int64_t>(static_cast<double>(elapsed) * 1000.0));
}

void XTimer::dealMessage(float) {
    MessageCenter::shared()->dispatchOne();
}
