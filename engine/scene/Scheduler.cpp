/*
 * Runs frame callbacks and keyed timers from one `update`: frame callbacks first, by priority,
 * then timers in the order they were added. The lists are what `update` walks, while the maps by
 * target find the live entries. Removal takes an entry out of its map at once but only flags it in
 * its list, and `compact` drops flagged entries when no update is running, so callbacks can
 * schedule and unschedule without shifting the lists being walked. Pausing is a separate set of
 * targets that both loops consult.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadGuard.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are sums of floats; a timer whose threshold is missed by rounding alone still fires.
constexpr float kThresholdTolerance = 1e-5f;

} // namespace

// `elapsed` gathers scaled time while the target is not paused, and returns to 0 at each firing.
// The target is a plain pointer used for lookups and does not keep the object alive. A set
// `removed` flag is never cleared; scheduling the key again makes a new timer.
struct Scheduler::Timer {
    RefCounted* target = nullptr;
    std::string key;
    std::shared_ptr<const Callback> callback;
    float interval = 0.f;
    float delay = 0.f;
    unsigned repeat = kForever;
    unsigned fired = 0;
    float elapsed = 0.f;
    bool removed = false;
};

// `sequence` orders entries of equal priority by when they were scheduled.
struct Scheduler::UpdateEntry {
    RefCounted* target = nullptr;
    int priority = 0;
    unsigned long long sequence = 0;
    std::shared_ptr<const Callback> callback;
    bool removed = false;
};

std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(RefCounted* target, const std::string& key) const {
    auto byTarget = timersByTarget_.find(target);
    if (byTarget == timersByTarget_.end())
        return nullptr;
    auto found = byTarget->second.find(key);
    return found == byTarget->second.end() ? nullptr : found->second;
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(RefCounted* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    MainThreadGuard::check("scheduling a timer");
    if (!target || !callback) {
        logAt(LogLevel::Error, "scheduler: ignored schedule of \"%s\" without a target or callback", key.c_str());
        return;
    }
    if (repeat == 0) {
        logAt(LogLevel::Error, "scheduler: ignored schedule of \"%s\" with a repeat count of 0", key.c_str());
        return;
    }
    // Pausing covers everything the target has scheduled, not just this key. Passing false does
    // not resume a target that is already paused.
    if (paused)
        pausedTargets_.insert(target);
    std::shared_ptr<Timer> timer = findTimer(target, key);
    if (!timer) {
        timer = std::make_shared<Timer>();
        timer->target = target;
        timer->key = key;
        timers_.push_back(timer);
        timersByTarget_[target].emplace(key, timer);
        ++liveTimers_;
    }
    // A new object replaces the callback instead of assigning into the old one, which may be
    // running right now; `update` holds that one until it returns.
    timer->callback = std::make_shared<const Callback>(std::move(callback));
    timer->interval = std::max(0.f, interval);
    timer->delay = std::max(0.f, delay);
    timer->repeat = repeat;
    timer->fired = 0;
}

void Scheduler::scheduleOnce(RefCounted* target, const std::string& key, Callback callback, float delay, bool paused) {
    schedule(target, key, std::move(callback), 0.f, 1, delay, paused);
}

void Scheduler::unschedule(RefCounted* target, const std::string& key) {
    MainThreadGuard::check("unscheduling a timer");
    if (std::shared_ptr<Timer> timer = findTimer(target, key))
        removeTimer(timer);
}

bool Scheduler::isScheduled(RefCounted* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
    if (timer->removed)
        return;
    timer->removed = true;
    // The key leaves the map at once, so it can be scheduled again while the flagged timer still
    // sits in the list.
    auto byTarget = timersByTarget_.find(timer->target);
    if (byTarget != timersByTarget_.end()) {
        byTarget->second.erase(timer->key);
        if (byTarget->second.empty())
            timersByTarget_.erase(byTarget);
    }
    --liveTimers_;
    compactAfterRemoval();
}

// Compacts once more than half of both lists together is flagged, which spreads the cost over many
// removals. With 10 entries, the fifth removal leaves them (10 > 10 fails) and the sixth compacts
// (12 > 10).
void Scheduler::compactAfterRemoval() {
    ++removedEntries_;
    needsCompact_ = true;
    if (updateDepth_ == 0 && removedEntries_ * 2 > timers_.size() + updates_.size())
        compact();
}

void Scheduler::scheduleFrameUpdate(RefCounted* target, int priority, Callback callback, bool paused) {
    MainThreadGuard::check("scheduling a frame update");
    if (!target || !callback) {
        logAt(LogLevel::Error, "scheduler: ignored update without a target or callback");
        return;
    }
    if (paused)
        pausedTargets_.insert(target);
    auto found = updateIndex_.find(target);
    if (found != updateIndex_.end()) {
        // With the same priority the entry keeps its place in the order and only the callback
        // changes.
        if (found->second->priority == priority) {
            found->second->callback = std::make_shared<const Callback>(std::move(callback));
            return;
        }
        // A new priority needs a new entry, which runs after those already at that priority.
        found->second->removed = true;
        updateIndex_.erase(found);
        ++removedEntries_;
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = nextSequence_++;
    entry->callback = std::make_shared<const Callback>(std::move(callback));
    updateIndex_.emplace(target, entry);
    updates_.push_back(entry);
    // Requested even when nothing was removed, because `compact` also does the sorting.
    needsCompact_ = true;
    if (updateDepth_ == 0)
        compact();
}

void Scheduler::unscheduleFrameUpdate(RefCounted* target) {
    auto found = updateIndex_.find(target);
    if (found == updateIndex_.end())
        return;
    found->second->removed = true;
    updateIndex_.erase(found);
    compactAfterRemoval();
}

bool Scheduler::hasUpdate(RefCounted* target) const {
    return updateIndex_.count(target) > 0;
}

void Scheduler::unscheduleAll(RefCounted* target) {
    MainThreadGuard::check("unscheduling a target");
    // Forgets the pause too, so later schedules for this target run unless they ask to be paused.
    pausedTargets_.erase(target);
    unscheduleFrameUpdate(target);
    auto byTarget = timersByTarget_.find(target);
    if (byTarget == timersByTarget_.end())
        return;
    TargetTimers timers;
    timers.swap(byTarget->second);
    timersByTarget_.erase(byTarget);
    for (auto& entry : timers) {
        entry.second->removed = true;
        --liveTimers_;
        ++removedEntries_;
    }
    needsCompact_ = true;
    if (updateDepth_ == 0 && removedEntries_ * 2 > timers_.size() + updates_.size())
        compact();
}

void Scheduler::unscheduleAllTargets() {
    for (const auto& timer : timers_)
        timer->removed = true;
    timersByTarget_.clear();
    liveTimers_ = 0;
    std::unordered_set<RefCounted*> keepPaused;
    for (const auto& entry : updates_) {
        // A flagged entry may share its target with a newer live one; handling it here would erase
        // the live one from the index.
        if (entry->removed)
            continue;
        // System entries survive along with their pause state, but timers of the same targets are
        // already gone.
        if (entry->priority == kSystemPriority) {
            if (pausedTargets_.count(entry->target))
                keepPaused.insert(entry->target);
            continue;
        }
        entry->removed = true;
        updateIndex_.erase(entry->target);
    }
    pausedTargets_.swap(keepPaused);
    needsCompact_ = true;
    if (updateDepth_ == 0)
        compact();
}

void Scheduler::pauseTarget(RefCounted* target) {
    if (target)
        pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(RefCounted* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(RefCounted* target) const {
    return pausedTargets_.count(target) > 0;
}

void Scheduler::setTimeScale(float scale) {
    // Written as a negation so that NaN is refused as well as negative values.
    if (!(scale >= 0.f)) {
        logAt(LogLevel::Error, "scheduler: time scale %g refused, keeping %g", static_cast<double>(scale),
              static_cast<double>(timeScale_));
        return;
    }
    timeScale_ = scale;
}

void Scheduler::update(float dt) {
    MainThreadGuard::check("running the scheduler");
    if (!(dt > 0.f))
        dt = 0.f;
    // At scale 0 frame callbacks still run, with a dt of 0.
    dt *= timeScale_;
    ++updateDepth_;

    // Entries added while this update runs sit past these counts and wait for the next update.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* entry = updates_[i].get();
        if (entry->removed || pausedTargets_.count(entry->target))
            continue;
        // This copy keeps the callback alive if it reschedules its own target and replaces itself.
        std::shared_ptr<const Callback> callback = entry->callback;
        (*callback)(dt);
    }

    // Counted after the frame callbacks, so a timer one of them adds already advances in this
    // update.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        std::shared_ptr<Timer> timer = timers_[i];
        if (timer->removed || pausedTargets_.count(timer->target))
            continue;
        timer->elapsed += dt;
        // A delay replaces the interval for the first firing only: delay 2 and interval 0.5 fire
        // after 2 seconds, then every 0.5.
        float threshold = (timer->fired == 0 && timer->delay > 0.f) ? timer->delay : timer->interval;
        if (timer->elapsed + kThresholdTolerance < threshold)
            continue;
        // The callback gets the real time passed, and the excess is not carried over. With
        // interval 0.5 and steps of 0.2, it fires on the third step with about 0.6. A long frame
        // still fires a timer once.
        float passed = timer->elapsed;
        timer->elapsed = 0.f;
        ++timer->fired;
        std::shared_ptr<const Callback> callback = timer->callback;
        // A timer on its last firing leaves before it runs, so that the callback can schedule
        // the same key again.
        if (timer->repeat != kForever && timer->fired >= timer->repeat)
            removeTimer(timer);
        (*callback)(passed);
    }

    --updateDepth_;
    // A callback may call `update` again, so only the outermost call compacts.
    if (updateDepth_ == 0 && needsCompact_)
        compact();
}

void Scheduler::compact() {
    needsCompact_ = false;
    removedEntries_ = 0;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->removed; }),
                   updates_.end());
    // Lower priorities run first: priorities 0, -5, 0 scheduled in that order run as second,
    // first, third.
    std::stable_sort(updates_.begin(), updates_.end(), [](const auto& l, const auto& r) {
        if (l->priority != r->priority)
            return l->priority < r->priority;
        return l->sequence < r->sequence;
    });
}

std::size_t Scheduler::timerCount() const {
    // The list's size would also count flagged timers not yet dropped.
    return liveTimers_;
}

std::size_t Scheduler::updateCount() const {
    return updateIndex_.size();
}

} // namespace engine
