/*
 * Routes finger input to handlers in priority order: claiming handlers first, then multi-touch
 * handlers with whatever was not swallowed. Points from the host become Touch objects kept per
 * finger id, and these go through both passes of a dispatch. Callbacks may add and remove
 * handlers: a depth counter turns removals into flags and additions into a queue until the
 * outermost dispatch ends, when the lists are changed. Claims are stored per entry as Touch
 * pointers, so a finger must be reported with the same Touch object from its begin to its end.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps a handler that is also an engine object alive while one of its calls runs.
template <class Handler> Retained<RefCounted> holdDuringCall(Handler* handler) {
    // The cast gives null for a handler that is not a RefCounted. Nothing is held then, and the
    // handler has to stay alive through the call by other means.
    return Retained<RefCounted>(dynamic_cast<RefCounted*>(handler));
}

} // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addClaimingHandler(ClaimingTouchHandler* handler, int priority, bool swallows) {
    PendingAdd add;
    add.targeted = handler;
    add.priority = priority;
    add.swallows = swallows;
    addHandler(add);
}

void TouchDispatcher::addMultiHandler(MultiTouchHandler* handler, int priority) {
    PendingAdd add;
    add.standard = handler;
    add.priority = priority;
    addHandler(add);
}

void TouchDispatcher::addHandler(const PendingAdd& add) {
    void* handler = add.targeted ? static_cast<void*>(add.targeted) : static_cast<void*>(add.standard);
    if (!handler)
        return;
    // Entries flagged as removed do not count as registered, so a handler can remove itself and be
    // added again within one dispatch.
    if (add.targeted ? isRegistered(add.targeted) : isRegistered(add.standard)) {
        logAt(LogLevel::Debug, "touch dispatcher: handler %p is already registered", handler);
        return;
    }
    // Queued handlers stay out of nested dispatches too, since the queue is emptied only at depth
    // 0.
    if (dispatchDepth_ > 0) {
        pending_.push_back(add);
        return;
    }
    insert(add);
}

void TouchDispatcher::insert(const PendingAdd& add) {
    if (add.targeted)
        insertClaiming(add.targeted, add.priority, add.swallows);
    else if (add.standard)
        insertMulti(add.standard, add.priority);
}

void TouchDispatcher::insertClaiming(ClaimingTouchHandler* handler, int priority, bool swallows) {
    auto entry = std::make_shared<ClaimingEntry>();
    entry->handler = handler;
    entry->priority = priority;
    entry->swallows = swallows;
    // Finds the first entry with a greater number, so equal priorities keep the order of adding:
    // with 0, 0, 5 in the list, another 0 goes to index 2, before the 5.
    auto at = std::upper_bound(claiming_.begin(), claiming_.end(), priority,
                               [](int p, const std::shared_ptr<ClaimingEntry>& e) { return p < e->priority; });
    claiming_.insert(at, entry);
}

void TouchDispatcher::insertMulti(MultiTouchHandler* handler, int priority) {
    auto entry = std::make_shared<MultiEntry>();
    entry->handler = handler;
    entry->priority = priority;
    // The same ordering rule in a separate list; priorities are not compared between the two kinds
    // of handler.
    auto at = std::upper_bound(multi_.begin(), multi_.end(), priority,
                               [](int p, const std::shared_ptr<MultiEntry>& e) { return p < e->priority; });
    multi_.insert(at, entry);
}

void TouchDispatcher::removeHandler(ClaimingTouchHandler* handler) {
    if (!handler)
        return;
    pending_.erase(
        std::remove_if(pending_.begin(), pending_.end(), [&](const PendingAdd& p) { return p.targeted == handler; }),
        pending_.end());
    for (auto& entry : claiming_) {
        if (entry->handler == handler && !entry->removed) {
            // Only flagged, not erased: a running dispatch walks a copy of the list that shares
            // these entries, so it sees the flag and skips the handler.
            entry->removed = true;
            entry->claimed.clear();
            needsCompact_ = true;
        }
    }
    // Outside a dispatch the flagged entry is erased at once; inside one this is left to the end
    // of the outermost dispatch.
    if (dispatchDepth_ == 0)
        applyPending();
}

void TouchDispatcher::removeHandler(MultiTouchHandler* handler) {
    if (!handler)
        return;
    pending_.erase(
        std::remove_if(pending_.begin(), pending_.end(), [&](const PendingAdd& p) { return p.standard == handler; }),
        pending_.end());
    for (auto& entry : multi_) {
        if (entry->handler == handler && !entry->removed) {
            entry->removed = true;
            needsCompact_ = true;
        }
    }
    if (dispatchDepth_ == 0)
        applyPending();
}

void TouchDispatcher::removeAllHandlers() {
    // Cleared before applyPending can run, which would otherwise insert the queued handlers into
    // the emptied lists.
    pending_.clear();
    for (auto& entry : claiming_) {
        entry->removed = true;
        entry->claimed.clear();
    }
    for (auto& entry : multi_)
        entry->removed = true;
    needsCompact_ = true;
    if (dispatchDepth_ == 0)
        applyPending();
}

// Carries the swallow setting over from the list or the queue, wherever the handler is found. The
// new entry starts without claims, so moves and ends of touches claimed before the change no
// longer reach the handler. During a dispatch the handler is flagged and queued, and is not called
// again until a later outermost dispatch.
void TouchDispatcher::setPriority(ClaimingTouchHandler* handler, int priority) {
    bool swallows = false;
    bool found = false;
    for (const auto& entry : claiming_) {
        if (entry->handler == handler && !entry->removed) {
            swallows = entry->swallows;
            found = true;
        }
    }
    for (const auto& add : pending_) {
        if (add.targeted == handler) {
            swallows = add.swallows;
            found = true;
        }
    }
    if (!found) {
        logAt(LogLevel::Debug, "touch dispatcher: cannot set the priority of unregistered handler %p",
              static_cast<void*>(handler));
        return;
    }
    removeHandler(handler);
    addClaimingHandler(handler, priority, swallows);
}

bool TouchDispatcher::isRegistered(const ClaimingTouchHandler* handler) const {
    for (const auto& entry : claiming_)
        if (entry->handler == handler && !entry->removed)
            return true;
    for (const auto& add : pending_)
        if (add.targeted == handler)
            return true;
    return false;
}

bool TouchDispatcher::isRegistered(const MultiTouchHandler* handler) const {
    for (const auto& entry : multi_)
        if (entry->handler == handler && !entry->removed)
            return true;
    for (const auto& add : pending_)
        if (add.standard == handler)
            return true;
    return false;
}

// Counts queued handlers and leaves out flagged ones, so the result during a dispatch is already
// the number that will remain after it.
std::size_t TouchDispatcher::handlerCount() const {
    std::size_t count = pending_.size();
    for (const auto& entry : claiming_)
        count += entry->removed ? 0 : 1;
    for (const auto& entry : multi_)
        count += entry->removed ? 0 : 1;
    return count;
}

void TouchDispatcher::applyPending() {
    if (needsCompact_) {
        claiming_.erase(std::remove_if(claiming_.begin(), claiming_.end(), [](const auto& e) { return e->removed; }),
                        claiming_.end());
        multi_.erase(std::remove_if(multi_.begin(), multi_.end(), [](const auto& e) { return e->removed; }),
                     multi_.end());
        needsCompact_ = false;
    }
    std::vector<PendingAdd> adds;
    // Inserted in queue order, which keeps handlers of equal priority in the order they were
    // added.
    adds.swap(pending_);
    for (const PendingAdd& add : adds)
        insert(add);
}

// Fingers are tracked here before dispatch checks whether the dispatcher is enabled, so the set of
// active fingers stays current while touches are being dropped.
void TouchDispatcher::handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    // Keeps the touches alive until dispatch returns: ended fingers leave the map before any
    // handler runs, and a callback may call forgetTouches.
    std::vector<Retained<Touch>> held;
    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        auto found = active_.find(point.id);
        if (phase == TouchPhase::Began) {
            if (found != active_.end()) {
                logAt(LogLevel::Debug, "touch dispatcher: finger %d is already down", point.id);
                continue;
            }
            Retained<Touch> touch(Touch::create(point.id, point.location));
            active_.emplace(point.id, touch);
            held.push_back(touch);
            touches.push_back(touch.get());
            continue;
        }
        if (found == active_.end())
            continue;
        // Copied out of the map, because the erase below destroys the map's own reference.
        Retained<Touch> touch = found->second;
        touch->moveTo(point.location);
        held.push_back(touch);
        touches.push_back(touch.get());
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            active_.erase(found);
    }
    if (!touches.empty())
        dispatch(phase, touches);
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    if (!enabled_ || touches.empty())
        return;
    // A callback may dispatch again. The inner call goes from depth 1 to 2 and back to 1, so the
    // lists are not changed under the outer loops.
    ++dispatchDepth_;
    // Starts as all touches; the claiming pass takes out the swallowed ones, and the multi-touch
    // handlers get the rest in the original order.
    std::vector<Touch*> remaining = touches;
    dispatchClaiming(phase, touches, remaining);
    if (!remaining.empty())
        dispatchMulti(phase, remaining);
    --dispatchDepth_;
    if (dispatchDepth_ == 0)
        applyPending();
}

void TouchDispatcher::dispatchClaiming(TouchPhase phase, const std::vector<Touch*>& touches,
                                       std::vector<Touch*>& remaining) {
    const bool finishing = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // Handlers added during the dispatch are queued, so the list keeps its length here.
    const std::vector<std::shared_ptr<ClaimingEntry>> entries = claiming_;
    for (Touch* touch : touches) {
        for (const auto& entry : entries) {
            if (entry->removed)
                continue;
            bool swallowed = false;
            if (phase == TouchPhase::Began) {
                Retained<RefCounted> hold = holdDuringCall(entry->handler);
                bool claimed = entry->handler->onTouchBegan(touch);
                if (claimed) {
                    // The handler may have removed itself inside onTouchBegan. The claim is then
                    // not recorded, but the touch is still swallowed if the entry swallows.
                    if (!entry->removed)
                        entry->claimed.insert(touch);
                    swallowed = entry->swallows;
                }
            } else if (entry->claimed.count(touch)) {
                // Dropped before the call, so the claim is already gone if the callback starts
                // another dispatch or removes the handler.
                if (finishing)
                    entry->claimed.erase(touch);
                Retained<RefCounted> hold = holdDuringCall(entry->handler);
                if (phase == TouchPhase::Moved)
                    entry->handler->onTouchMoved(touch);
                else if (phase == TouchPhase::Ended)
                    entry->handler->onTouchEnded(touch);
                else
                    entry->handler->onTouchCancelled(touch);
                swallowed = entry->swallows;
            }
            if (swallowed) {
                // Taken out of the separate list, since the outer loop is still walking the
                // touches.
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
    }
}

void TouchDispatcher::dispatchMulti(TouchPhase phase, const std::vector<Touch*>& touches) {
    const std::vector<std::shared_ptr<MultiEntry>> entries = multi_;
    for (const auto& entry : entries) {
        // Checked just before each call, because an earlier handler in this pass, or the claiming
        // pass, may have removed this one.
        if (entry->removed)
            continue;
        Retained<RefCounted> hold = holdDuringCall(entry->handler);
        switch (phase) {
        case TouchPhase::Began:
            entry->handler->onTouchesBegan(touches);
            break;
        case TouchPhase::Moved:
            entry->handler->onTouchesMoved(touches);
            break;
        case TouchPhase::Ended:
            entry->handler->onTouchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            entry->handler->onTouchesCancelled(touches);
            break;
        }
    }
}

// Fingers and claims are dropped together: claims are bare pointers, and a later Touch created at
// the address of a destroyed one would look claimed.
void TouchDispatcher::forgetTouches() {
    active_.clear();
    for (auto& entry : claiming_)
        entry->claimed.clear();
}

} // namespace engine
