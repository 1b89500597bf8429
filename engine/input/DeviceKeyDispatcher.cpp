/*
 * Delivers a key to the registered handlers while letting them add or remove handlers from inside
 * their callbacks. During a dispatch, removals only flag entries and additions wait in a second
 * list. When the outermost dispatch ends, flagged entries are erased and waiting handlers are
 * appended.
 */
#include "engine/input/DeviceKeyDispatcher.h"

#include "engine/base/RefCounted.h"

#include <algorithm>

namespace engine {

void DeviceKeyDispatcher::addHandler(DeviceKeyHandler* handler) {
    if (!handler || isRegistered(handler))
        return;
    if (dispatchDepth_ > 0)
        pending_.push_back(handler);
    else
        entries_.push_back(Entry{handler, false});
}

// A waiting handler can be erased at once, because no loop in dispatch() walks that list while
// callbacks run. An entry in the main list is only flagged during a dispatch, since erasing it
// would shift the indices being walked.
void DeviceKeyDispatcher::removeHandler(DeviceKeyHandler* handler) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), handler), pending_.end());
    for (auto& entry : entries_)
        if (entry.handler == handler)
            entry.removed = true;
    if (dispatchDepth_ == 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                       entries_.end());
}

void DeviceKeyDispatcher::removeAllHandlers() {
    pending_.clear();
    for (auto& entry : entries_)
        entry.removed = true;
    if (dispatchDepth_ == 0)
        entries_.clear();
}

// A flagged entry does not count, so a handler removed during a dispatch can be added again in the
// same dispatch; it then moves to the end of the order.
bool DeviceKeyDispatcher::isRegistered(const DeviceKeyHandler* handler) const {
    for (const auto& entry : entries_)
        if (entry.handler == handler && !entry.removed)
            return true;
    return std::find(pending_.begin(), pending_.end(), handler) != pending_.end();
}

std::size_t DeviceKeyDispatcher::handlerCount() const {
    std::size_t count = pending_.size();
    for (const auto& entry : entries_)
        count += entry.removed ? 0 : 1;
    return count;
}

bool DeviceKeyDispatcher::dispatch(DeviceKey key) {
    ++dispatchDepth_;
    bool received = false;
    // Additions wait in `pending_`, so the list keeps its length while it is walked.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A flagged handler may already be destroyed, so its pointer must not be used.
        if (entries_[i].removed)
            continue;
        DeviceKeyHandler* handler = entries_[i].handler;
        // Keeps a reference-counted handler alive if its own callback drops the last other
        // reference.
        Retained<RefCounted> hold(dynamic_cast<RefCounted*>(handler));
        received = true;
        if (key == DeviceKey::Back)
            handler->onBackKey();
        else
            handler->onMenuKey();
    }
    --dispatchDepth_;
    // A callback may dispatch again, and only the outermost call may reshape the list. With A, B,
    // C registered, if A removes B and adds D, this key reaches A and C, and the list becomes A,
    // C, D.
    if (dispatchDepth_ == 0) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                       entries_.end());
        for (DeviceKeyHandler* handler : pending_)
            entries_.push_back(Entry{handler, false});
        pending_.clear();
    }
    return received;
}

} // namespace engine
