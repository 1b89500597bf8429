#include "engine/base/NotificationCenter.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Values.h"

#include <algorithm>
#include <utility>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

bool NotificationCenter::addObserver(const void* target, const std::string& name, Handler handler,
                                     RefCounted* senderFilter) {
    if (!handler) {
        logAt(LogLevel::Error, "notification %s: observer without a handler refused", name.c_str());
        return false;
    }
    if (isObserving(target, name))
        return false;
    observers_[name].push_back(std::make_shared<Observer>(Observer{target, std::move(handler), senderFilter, true}));
    return true;
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto found = observers_.find(name);
    if (found == observers_.end())
        return;
    ObserverList& list = found->second;
    auto match = std::find_if(list.begin(), list.end(), [target](const auto& o) { return o->target == target; });
    if (match == list.end())
        return;
    // A post in progress holds its own list; the flag keeps it from calling this
    // observer.
    (*match)->active = false;
    list.erase(match);
    if (list.empty())
        observers_.erase(found);
}

void NotificationCenter::removeAllObservers(const void* target) {
    for (auto it = observers_.begin(); it != observers_.end();) {
        ObserverList& list = it->second;
        for (auto& observer : list)
            if (observer->target == target)
                observer->active = false;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return !o->active; }), list.end());
        it = list.empty() ? observers_.erase(it) : std::next(it);
    }
}

bool NotificationCenter::isObserving(const void* target, const std::string& name) const {
    auto found = observers_.find(name);
    if (found == observers_.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [target](const auto& o) { return o->target == target; });
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    auto found = observers_.find(name);
    return found == observers_.end() ? 0 : found->second.size();
}

void NotificationCenter::post(const std::string& name, RefCounted* object) {
    auto found = observers_.find(name);
    if (found == observers_.end())
        return;
    // The observers of this moment; changes made by the handlers go to observers_
    // only.
    ObserverList snapshot = found->second;
    Retained<RefCounted> keepAlive(object);
    for (const auto& observer : snapshot) {
        if (!observer->active)
            continue;
        if (observer->senderFilter && observer->senderFilter != object)
            continue;
        observer->handler(object);
    }
}

void NotificationCenter::postFromAnyThread(const std::string& name, RefCounted* object) {
    Retained<RefCounted> held(object);
    MainThreadQueue::shared().post(
        [name, held = std::move(held)]() { NotificationCenter::shared().post(name, held.get()); });
}

void NotificationCenter::postTextFromAnyThread(const std::string& name, const std::string& text) {
    MainThreadQueue::shared().post([name, text]() {
        Retained<StringValue> value = makeRetained<StringValue>(text);
        NotificationCenter::shared().post(name, value.get());
    });
}

void NotificationCenter::removeEverything() {
    for (auto& entry : observers_)
        for (auto& observer : entry.second)
            observer->active = false;
    observers_.clear();
}

} // namespace engine
