#pragma once

#include "engine/base/RefCounted.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <type_traits>
#include <vector>

class NetObserver;
class ResponseData;
class XTimer;

// The registry of observers by message identifier (module x 10000 + command) and the queue of
// received responses. The queue is filled by the receive thread and emptied by the dispatch tick on
// the main thread, one response per tick; everything else is main-thread only.
class MessageCenter {
public:
    // The pre-dispatch that sees a copy of every response before its observers; it owns the copy.
    using PreDispatch = std::function<void(ResponseData* copy)>;

    // Created on first use, on the main thread (its dispatch timer starts with it).
    static MessageCenter* shared();

    // Registers the observer for each identifier up to the first 0. An observer already registered
    // for an identifier moves to the end of its sequence.
    template <class... Ids> void addNetObserver(NetObserver* observer, Ids... ids) {
        static_assert((std::is_integral_v<Ids> && ...), "message identifiers are integers");
        addNetObserverList(observer, {static_cast<int>(ids)...});
    }
    // Removes every occurrence of the observer from each identifier up to the first 0.
    template <class... Ids> void removeNetObserver(NetObserver* observer, Ids... ids) {
        static_assert((std::is_integral_v<Ids> && ...), "message identifiers are integers");
        removeNetObserverList(observer, {static_cast<int>(ids)...});
    }
    void addNetObserverList(NetObserver* observer, std::initializer_list<int> ids);
    void removeNetObserverList(NetObserver* observer, std::initializer_list<int> ids);
    // Removes the observer from every identifier.
    void removeNetObserverEverywhere(NetObserver* observer);
    // The observers of an identifier in registration order (empty when it has no entry).
    std::vector<NetObserver*> observersFor(int id) const;
    bool hasEntry(int id) const { return registry_.count(id) != 0; }

    // Any thread: appends to the queue and takes the caller's reference.
    void addMessage(ResponseData* response);
    // Any thread: the oldest response (the caller takes its reference), or null.
    ResponseData* getAndRemoveMessage();
    // Any thread: releases every queued response.
    void removeAllMessage();
    std::size_t queuedCount() const;

    // Calls the observers registered for the response's identifier (see the .cpp for the rules).
    void dealMessage(ResponseData* response);
    // One dispatch tick: takes the oldest response, hands a copy to the pre-dispatch, dispatches it
    // and releases it. Does nothing when the queue is empty.
    void dispatchOne();

    // Main thread: restores the dispatch timer's job when a reset of the director dropped it.
    // Registration and the start of a connection call it.
    void ensureDispatching();

    // Installed by the global handlers when they exist; empty: responses go to the observers only.
    void setPreDispatch(PreDispatch preDispatch) { preDispatch_ = std::move(preDispatch); }

    // Takes a destroyed observer out of the registry, when the registry exists.
    static void forgetObserver(NetObserver* observer);

private:
    MessageCenter();
    ~MessageCenter();

    std::deque<ResponseData*> queue_;
    std::map<int, std::vector<NetObserver*>> registry_;
    engine::Retained<XTimer> timer_;
    mutable std::mutex queueLock_;
    PreDispatch preDispatch_;
};
