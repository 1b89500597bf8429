/*
 * Passes the back or menu key to each registered delegate in turn, tolerating changes to the
 * registration made by the delegates themselves. The depth counter tells whether a walk is
 * running: at zero, changes apply directly, otherwise they are flagged or queued. The outermost
 * dispatch applies them once its walk is over.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/base/RefCounted.h"

#include <algorithm>

namespace engine {

// Null and already registered delegates are ignored, so nobody receives a key twice in one walk.
void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate))
        return;
    if (dispatchDepth_ > 0)
        pending_.push_back(delegate);
    else
        entries_.push_back(Entry{delegate, false});
}

// Clears both lists, as the delegate may still be waiting to be added. During a walk the main
// entry stays in place, flagged, so that the positions of later entries do not move.
void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), delegate), pending_.end());
    for (auto& entry : entries_)
        if (entry.delegate == delegate)
            entry.removed = true;
    if (dispatchDepth_ == 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                       entries_.end());
}

void KeypadDispatcher::removeAllDelegates() {
    pending_.clear();
    for (auto& entry : entries_)
        entry.removed = true;
    if (dispatchDepth_ == 0)
        entries_.clear();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    for (const auto& entry : entries_)
        if (entry.delegate == delegate && !entry.removed)
            return true;
    return std::find(pending_.begin(), pending_.end(), delegate) != pending_.end();
}

// Counts waiting delegates and leaves out flagged ones: with three entries, one of them flagged,
// and one waiting, the result is 3.
std::size_t KeypadDispatcher::delegateCount() const {
    std::size_t count = pending_.size();
    for (const auto& entry : entries_)
        count += entry.removed ? 0 : 1;
    return count;
}

bool KeypadDispatcher::dispatch(KeypadKey key) {
    ++dispatchDepth_;
    bool received = false;
    // Additions wait in `pending_`, so the list keeps its length while it is walked.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed)
            continue;
        KeypadDelegate* delegate = entries_[i].delegate;
        // The cast gives null for a delegate that is not reference-counted; such a delegate is not
        // kept alive during its call.
        Retained<RefCounted> hold(dynamic_cast<RefCounted*>(delegate));
        // Being called is enough to count as received; the callbacks return nothing, so a delegate
        // cannot stop the key from reaching the next one.
        received = true;
        if (key == KeypadKey::Back)
            delegate->onBackKey();
        else
            delegate->onMenuKey();
    }
    --dispatchDepth_;
    // An inner dispatch leaves the cleanup to the outer one, whose index and count still refer to
    // the uncompacted list. Erasing comes before appending, so the remaining delegates keep their
    // order and new ones follow.
    if (dispatchDepth_ == 0) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                       entries_.end());
        for (KeypadDelegate* delegate : pending_)
            entries_.push_back(Entry{delegate, false});
        pending_.clear();
    }
    return received;
}

} // namespace engine
