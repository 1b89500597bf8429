#include "net/MessageCenter.h"

#include "net/NetObserver.h"
#include "net/ResponseData.h"
#include "net/XTimer.h"

#include <algorithm>
#include <atomic>

namespace {
// Set once the centre exists, so that forgetting an observer never creates it.
std::atomic<MessageCenter*> created{nullptr};
} // namespace

MessageCenter* MessageCenter::shared() {
    // Made once, thread-safely: the receive thread reaches the centre too.
    static MessageCenter* const instance = [] {
        auto* center = new MessageCenter();
        created.store(center);
        return center;
    }();
    return instance;
}

MessageCenter::MessageCenter() : timer_(engine::makeRetained<XTimer>(XTimer::kDispatch)) {}

MessageCenter::~MessageCenter() {
    removeAllMessage();
}

void MessageCenter::ensureDispatching() {
    timer_->start();
}

namespace {

template <class Registrations> auto findObserver(Registrations& registrations, const NetObserver* observer) {
    return std::find_if(registrations.begin(), registrations.end(),
                        [observer](const auto& registration) { return registration.observer == observer; });
}

template <class Registrations> void eraseObserver(Registrations& registrations, const NetObserver* observer) {
    registrations.erase(
        std::remove_if(registrations.begin(), registrations.end(),
                       [observer](const auto& registration) { return registration.observer == observer; }),
        registrations.end());
}

} // namespace

// An observer already registered moves to the end and keeps its serial: it has been registered all
// along. Only a registration that is new gets a new serial.
void MessageCenter::addNetObserverList(NetObserver* observer, std::initializer_list<int> ids) {
    if (!observer)
        return;
    ensureDispatching();
    for (int id : ids) {
        if (id == 0)
            break;
        auto& observers = registry_[id];
        auto held = findObserver(observers, observer);
        Registration registration{observer, 0};
        if (held != observers.end()) {
            registration = *held;
            eraseObserver(observers, observer);
        } else {
            registration.serial = nextSerial_++;
        }
        observers.push_back(registration);
    }
}

void MessageCenter::removeNetObserverList(NetObserver* observer, std::initializer_list<int> ids) {
    for (int id : ids) {
        if (id == 0)
            break;
        auto entry = registry_.find(id);
        if (entry == registry_.end())
            continue;
        eraseObserver(entry->second, observer);
        if (entry->second.empty())
            registry_.erase(entry);
    }
}

void MessageCenter::removeNetObserverEverywhere(NetObserver* observer) {
    for (auto entry = registry_.begin(); entry != registry_.end();) {
        eraseObserver(entry->second, observer);
        entry = entry->second.empty() ? registry_.erase(entry) : std::next(entry);
    }
}

void MessageCenter::forgetObserver(NetObserver* observer) {
    if (MessageCenter* center = created.load())
        center->removeNetObserverEverywhere(observer);
}

std::vector<std::pair<int, NetObserver*>> MessageCenter::registrations() const {
    std::vector<std::pair<int, NetObserver*>> list;
    for (const auto& [id, registrations] : registry_)
        for (const Registration& registration : registrations)
            list.emplace_back(id, registration.observer);
    return list;
}

std::vector<NetObserver*> MessageCenter::observersFor(int id) const {
    std::vector<NetObserver*> observers;
    auto entry = registry_.find(id);
    if (entry != registry_.end())
        for (const Registration& registration : entry->second)
            observers.push_back(registration.observer);
    return observers;
}

void MessageCenter::addMessage(ResponseData* response) {
    if (!response)
        return;
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        queue_.push_back(Entry{response, nullptr});
    }
    if (waiters_.load(std::memory_order_acquire) > 0)
        queued_.notify_all();
}

void MessageCenter::addMessages(ResponseData* const* responses, std::size_t count) {
    if (!responses || count == 0)
        return;
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        for (std::size_t i = 0; i < count; ++i)
            if (responses[i])
                queue_.push_back(Entry{responses[i], nullptr});
    }
    if (waiters_.load(std::memory_order_acquire) > 0)
        queued_.notify_all();
}

void MessageCenter::addTask(std::function<void()> task) {
    if (!task)
        return;
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        queue_.push_back(Entry{nullptr, std::move(task)});
    }
    if (waiters_.load(std::memory_order_acquire) > 0)
        queued_.notify_all();
}

bool MessageCenter::waitForEntries(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(queueLock_);
    // Counted under the lock, so an append that finds no waiter has happened before the waiter's
    // first look at the queue.
    waiters_.fetch_add(1, std::memory_order_acq_rel);
    const bool queued = queued_.wait_for(lock, timeout, [this] { return !queue_.empty(); });
    waiters_.fetch_sub(1, std::memory_order_acq_rel);
    return queued;
}

ResponseData* MessageCenter::getAndRemoveMessage() {
    std::lock_guard<std::mutex> lock(queueLock_);
    auto oldest = std::find_if(queue_.begin(), queue_.end(), [](const Entry& entry) { return entry.response; });
    if (oldest == queue_.end())
        return nullptr;
    ResponseData* response = oldest->response;
    queue_.erase(oldest);
    return response;
}

bool MessageCenter::takeNext(Entry& entry) {
    std::lock_guard<std::mutex> lock(queueLock_);
    if (queue_.empty())
        return false;
    entry = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void MessageCenter::removeAllMessage() {
    std::deque<Entry> dropped;
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        dropped.swap(queue_);
    }
    for (Entry& entry : dropped)
        if (entry.response)
            entry.response->release();
}

std::size_t MessageCenter::queuedCount() const {
    std::lock_guard<std::mutex> lock(queueLock_);
    return static_cast<std::size_t>(
        std::count_if(queue_.begin(), queue_.end(), [](const Entry& entry) { return entry.response; }));
}

// Each observer of a snapshot of the identifier's sequence is called in order while the very
// registration it had when the dispatch began is still there: an observer removed (or destroyed)
// meanwhile is skipped, also when it was registered again, and observers added meanwhile wait for
// the next response.
void MessageCenter::dealMessage(ResponseData* response) {
    if (!response)
        return;
    const int id = static_cast<int>(static_cast<long long>(response->getEvent1()) * 10000 + response->getEvent2());
    auto entry = registry_.find(id);
    if (entry == registry_.end())
        return;
    const std::vector<Registration> snapshot = entry->second;
    engine::Retained<ResponseData> keep(response);
    for (const Registration& registration : snapshot) {
        auto current = registry_.find(id);
        if (current == registry_.end())
            break;
        auto held = findObserver(current->second, registration.observer);
        if (held == current->second.end() || held->serial != registration.serial)
            continue;
        registration.observer->updateViewForMessage(response);
    }
}

// Tasks at the head of the queue run first (each may change the queue), then one response is
// dispatched; a task behind that response waits for a later tick.
void MessageCenter::dispatchOne() {
    Entry entry;
    for (;;) {
        if (!takeNext(entry))
            return;
        if (entry.response)
            break;
        entry.task();
    }
    ResponseData* response = entry.response;
    if (preDispatch_)
        preDispatch_(response->copyWithZone());
    dealMessage(response);
    response->release();
}
