#pragma once

#include "engine/base/RefCounted.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

class NetObserver;
class ResponseData;
class XTimer;

// The registry of observers by message identifier (module x 10000 + command) and the queue of
// received responses. The queue is filled by the receive thread and emptied by the dispatch tick on
// the main thread, one response per tick; everything else is main-thread only. Work the receive
// thread hands to the main thread (the end-of-connection events) travels through the same queue,
// so that it reaches the main thread in order with the responses received before it.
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
    // Every registration as (identifier, observer), by identifier, in registration order.
    std::vector<std::pair<int, NetObserver*>> registrations() const;

    // Any thread: appends to the queue and takes the caller's reference.
    void addMessage(ResponseData* response);
    // Any thread: appends the responses in their order, taking the caller's references.
    void addMessages(ResponseData* const* responses, std::size_t count);
    // Any thread: appends a task that the dispatch tick runs on the main thread once every response
    // queued before it has been dispatched.
    void addTask(std::function<void()> task);
    // Any thread: the oldest response (the caller takes its reference), or null. Tasks stay queued.
    ResponseData* getAndRemoveMessage();
    // Any thread: releases every queued response and drops every queued task unrun.
    void removeAllMessage();
    // Queued responses (tasks not counted).
    std::size_t queuedCount() const;
    // Any thread: waits until something (a response or a task) is queued or the time is up; true
    // when something is queued.
    bool waitForEntries(std::chrono::milliseconds timeout) const;

    // Calls the observers registered for the response's identifier (see the .cpp for the rules).
    void dealMessage(ResponseData* response);
    // One dispatch tick: runs the tasks at the head of the queue, then takes the oldest response,
    // hands a copy to the pre-dispatch, dispatches it and releases it. Does nothing when the queue
    // is empty.
    void dispatchOne();

    // Main thread: restores the dispatch timer's job when a reset of the director dropped it.
    // Registration and the start of a connection call it.
    void ensureDispatching();

    // Installed by the global handlers when they exist; empty: responses go to the observers only.
    void setPreDispatch(PreDispatch preDispatch) { preDispatch_ = std::move(preDispatch); }

    // Takes a destroyed observer out of the registry, when the registry exists.
    static void forgetObserver(NetObserver* observer);

private:
    // One queued item: a response, or a task when the response is null.
    struct Entry {
        ResponseData* response = nullptr;
        std::function<void()> task;
    };
    // One registration; the serial tells a registration made during a dispatch from one that was
    // there when the dispatch began.
    struct Registration {
        NetObserver* observer;
        std::uint64_t serial;
    };

    MessageCenter();
    ~MessageCenter();
    bool takeNext(Entry& entry);

    std::deque<Entry> queue_;
    std::map<int, std::vector<Registration>> registry_;
    std::uint64_t nextSerial_ = 1;
    engine::Retained<XTimer> timer_;
    mutable std::mutex queueLock_;
    mutable std::condition_variable queued_;
    mutable std::atomic<int> waiters_{0};
    PreDispatch preDispatch_;
};
