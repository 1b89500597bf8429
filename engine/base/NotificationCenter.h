#pragma once

#include "engine/base/RefCounted.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Named notifications with an optional object, delivered to the observers
// registered for the name. An observer is identified by its target and the
// name: a target observes a name at most once. Main thread only, except
// postFromAnyThread and postTextFromAnyThread.
class NotificationCenter {
public:
    using Handler = std::function<void(RefCounted* object)>;

    static NotificationCenter& shared();

    // Registers `handler` for `name` under `target`. With a sender filter, only
    // posts whose object is that filter reach the handler. False (and nothing
    // changes) when the target already observes the name. The filter is not
    // retained.
    bool addObserver(const void* target, const std::string& name, Handler handler, RefCounted* senderFilter = nullptr);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    bool isObserving(const void* target, const std::string& name) const;
    std::size_t observerCount(const std::string& name) const;

    // Calls every observer of `name`, in registration order. The object stays
    // alive for the whole post. An observer removed during the post is not called
    // afterwards in it; one added during the post is first called by the next
    // post.
    void post(const std::string& name, RefCounted* object = nullptr);

    // Any thread: the post happens on the main thread at the next drain of the
    // main-thread queue. The object is retained here and released on the main
    // thread after delivery, so it must not be in use by another thread (make it
    // on the posting thread with `new`, not with an autoreleasing `create`).
    void postFromAnyThread(const std::string& name, RefCounted* object = nullptr);
    // Any thread: posts an engine string made on the main thread from `text`.
    void postTextFromAnyThread(const std::string& name, const std::string& text);

    // Drops every observer (tests).
    void removeEverything();

private:
    struct Observer {
        const void* target;
        Handler handler;
        RefCounted* senderFilter;
        bool active;
    };
    using ObserverList = std::vector<std::shared_ptr<Observer>>;

    std::unordered_map<std::string, ObserverList> observers_;
};

} // namespace engine
