#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are sums of floats; a timer whose threshold is missed by rounding alone still fires.
constexpr float kThresholdTolerance = 1e-5f;

} // namespace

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

struct Scheduler::UpdateEntry {
    RefCounted* target = nullptr;
    int priority = 0;
    unsigned long long sequence = 0;
    std::shared_ptr<const Callback> callback;
    bool removed = false;
};

std::size_t Scheduler::TimerKeyHash::operator()(const TimerKey& k) const {
    return std::hash<const void*>()(k.target) ^ (std::hash<std::string>()(k.key) * 31u);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(RefCounted* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target || !callback) {
        logAt(LogLevel::Error, "scheduler: ignored schedule of \"%s\" without a target or callback", key.c_str());
        return;
    }
    if (repeat == 0) {
        logAt(LogLevel::Error, "scheduler: ignored schedule of \"%s\" with a repeat count of 0", key.c_str());
        return;
    }
    if (paused)
        pausedTargets_.insert(target);
    auto found = timerIndex_.find(TimerKey{target, key});
    std::shared_ptr<Timer> timer;
    if (found != timerIndex_.end()) {
        timer = found->second;
    } else {
        timer = std::make_shared<Timer>();
        timer->target = target;
        timer->key = key;
        timers_.push_back(timer);
        timerIndex_.emplace(TimerKey{target, key}, timer);
    }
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
    auto found = timerIndex_.find(TimerKey{target, key});
    if (found == timerIndex_.end())
        return;
    std::shared_ptr<Timer> timer = found->second;
    removeTimer(timer);
}

bool Scheduler::isScheduled(RefCounted* target, const std::string& key) const {
    return timerIndex_.count(TimerKey{target, key}) > 0;
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
    if (timer->removed)
        return;
    timer->removed = true;
    timerIndex_.erase(TimerKey{timer->target, timer->key});
    needsCompact_ = true;
    if (updateDepth_ == 0)
        compact();
}

void Scheduler::scheduleFrameUpdate(RefCounted* target, int priority, Callback callback, bool paused) {
    if (!target || !callback) {
        logAt(LogLevel::Error, "scheduler: ignored update without a target or callback");
        return;
    }
    if (paused)
        pausedTargets_.insert(target);
    auto found = updateIndex_.find(target);
    if (found != updateIndex_.end()) {
        if (found->second->priority == priority) {
            found->second->callback = std::make_shared<const Callback>(std::move(callback));
            return;
        }
        found->second->removed = true;
        updateIndex_.erase(found);
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = nextSequence_++;
    entry->callback = std::make_shared<const Callback>(std::move(callback));
    updateIndex_.emplace(target, entry);
    updates_.push_back(entry);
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
    needsCompact_ = true;
    if (updateDepth_ == 0)
        compact();
}

bool Scheduler::hasUpdate(RefCounted* target) const {
    return updateIndex_.count(target) > 0;
}

void Scheduler::unscheduleAll(RefCounted* target) {
    pausedTargets_.erase(target);
    unscheduleFrameUpdate(target);
    bool any = false;
    for (const auto& timer : timers_) {
        if (timer->target == target && !timer->removed) {
            timer->removed = true;
            timerIndex_.erase(TimerKey{timer->target, timer->key});
            any = true;
        }
    }
    if (any) {
        needsCompact_ = true;
        if (updateDepth_ == 0)
            compact();
    }
}

void Scheduler::unscheduleAllTargets() {
    for (const auto& timer : timers_)
        timer->removed = true;
    timerIndex_.clear();
    std::unordered_set<RefCounted*> keepPaused;
    for (const auto& entry : updates_) {
        if (entry->removed)
            continue;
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
    if (!(scale >= 0.f)) {
        logAt(LogLevel::Error, "scheduler: time scale %g refused, keeping %g", static_cast<double>(scale),
              static_cast<double>(timeScale_));
        return;
    }
    timeScale_ = scale;
}

void Scheduler::update(float dt) {
    if (!(dt > 0.f))
        dt = 0.f;
    dt *= timeScale_;
    ++updateDepth_;

    // Entries added while this update runs sit past these counts and wait for the next update.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* entry = updates_[i].get();
        if (entry->removed || pausedTargets_.count(entry->target))
            continue;
        std::shared_ptr<const Callback> callback = entry->callback;
        (*callback)(dt);
    }

    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        std::shared_ptr<Timer> timer = timers_[i];
        if (timer->removed || pausedTargets_.count(timer->target))
            continue;
        timer->elapsed += dt;
        float threshold = (timer->fired == 0 && timer->delay > 0.f) ? timer->delay : timer->interval;
        if (timer->elapsed + kThresholdTolerance < threshold)
            continue;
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
    if (updateDepth_ == 0 && needsCompact_)
        compact();
}

void Scheduler::compact() {
    needsCompact_ = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->removed; }),
                   updates_.end());
    std::stable_sort(updates_.begin(), updates_.end(), [](const auto& l, const auto& r) {
        if (l->priority != r->priority)
            return l->priority < r->priority;
        return l->sequence < r->sequence;
    });
}

std::size_t Scheduler::timerCount() const {
    return timerIndex_.size();
}

std::size_t Scheduler::updateCount() const {
    return updateIndex_.size();
}

} // namespace engine
