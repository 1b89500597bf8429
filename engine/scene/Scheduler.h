#pragma once

#include "engine/base/RefCounted.h"

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Runs timed callbacks once per frame for any reference-counted target.
//
// - A timer is identified by (target, key). Scheduling a key that is already scheduled on the
//   target replaces its callback, interval, repeat count and delay and keeps the time already
//   elapsed; it never adds a second timer.
// - A timer fires at most once per frame. It accumulates the frame times; when the accumulated
//   time reaches its threshold (the delay before the first firing when a delay is given, the
//   interval otherwise) it fires once with the accumulated time and starts again from zero, so a
//   long frame never causes a burst of catch-up firings. An interval of 0 fires every frame.
// - `repeat` is the number of firings after which the timer removes itself (kForever: never).
// - Update callbacks run every frame with the frame's time, lower priority values first, equal
//   priorities in the order they were scheduled; they run before the timers.
// - Paused targets are skipped (their timers do not accumulate time).
// - Everything is safe from inside a callback: scheduling, unscheduling (also the running
//   callback itself), pausing, and destroying a target. Callbacks scheduled during an update
//   first run in the next update.
// - The scheduler does not retain its targets. A target must unschedule everything before it
//   goes away: call `unscheduleAll(this)` in its destructor (Node does this for every node).
// - The time scale multiplies every frame time passed to `update`.
// - Main thread only; other threads hand work over through MainThreadQueue.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kForever = UINT_MAX;
    // The priority the director uses for the action manager: before every other update.
    static constexpr int kSystemPriority = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `paused` = true pauses the whole target, as `pauseTarget` does; false leaves the target's
    // state as it is.
    void schedule(RefCounted* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kForever, float delay = 0.f, bool paused = false);
    // Fires once after `delay` seconds (0: in the next update) and removes itself.
    void scheduleOnce(RefCounted* target, const std::string& key, Callback callback, float delay, bool paused = false);
    void unschedule(RefCounted* target, const std::string& key);
    bool isScheduled(RefCounted* target, const std::string& key) const;

    // One update callback per target; scheduling again replaces the callback and priority.
    void scheduleFrameUpdate(RefCounted* target, int priority, Callback callback, bool paused = false);
    void unscheduleFrameUpdate(RefCounted* target);
    bool hasUpdate(RefCounted* target) const;

    // Removes the target's timers and update callback and forgets its paused state.
    void unscheduleAll(RefCounted* target);
    // Removes every timer and update callback of every target except those at kSystemPriority.
    void unscheduleAllTargets();

    void pauseTarget(RefCounted* target);
    void resumeTarget(RefCounted* target);
    bool isTargetPaused(RefCounted* target) const;

    void setTimeScale(float scale);
    float timeScale() const { return timeScale_; }

    // Runs one frame: update callbacks, then timers, with dt times the time scale.
    void update(float dt);

    // Counts of live entries (for tests and benchmarks).
    std::size_t timerCount() const;
    std::size_t updateCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    using TargetTimers = std::unordered_map<std::string, std::shared_ptr<Timer>>;

    std::shared_ptr<Timer> findTimer(RefCounted* target, const std::string& key) const;
    void removeTimer(const std::shared_ptr<Timer>& timer);
    // Drops the removed entries when no update runs: at once after an addition (updates are
    // kept sorted), after removals once they are half the entries, so that removing n timers or
    // updates one by one costs O(n) in all.
    void compactAfterRemoval();
    void compact();

    // Timers in the order they were scheduled (removed ones wait for the next compaction), and
    // the live ones by target and key.
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_map<RefCounted*, TargetTimers> timersByTarget_;
    std::size_t liveTimers_ = 0;
    std::size_t removedEntries_ = 0;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::unordered_map<RefCounted*, std::shared_ptr<UpdateEntry>> updateIndex_;
    std::unordered_set<RefCounted*> pausedTargets_;
    float timeScale_ = 1.f;
    int updateDepth_ = 0;
    bool needsCompact_ = false;
    unsigned long long nextSequence_ = 0;
};

} // namespace engine
