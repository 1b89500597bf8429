#include "net/MessageCenter.h"

#include "net/NetObserver.h"
#include "net/ResponseData.h"
#include "net/XTimer.h"

#include <algorithm>

namespace {
MessageCenter* instance = nullptr;
}

MessageCenter* MessageCenter::shared() {
    if (!instance)
        instance = new MessageCenter();
    return instance;
}

MessageCenter::MessageCenter() {
    auto* timer = new XTimer(XTimer::kDispatch);
    timer_ = timer;
    timer->release();
}

MessageCenter::~MessageCenter() {
    removeAllMessage();
}

void MessageCenter::ensureDispatching() {
    timer_->start();
}

void MessageCenter::addNetObserverList(NetObserver* observer, std::initializer_list<int> ids) {
    if (!observer)
        return;
    ensureDispatching();
    for (int id : ids) {
        if (id == 0)
            break;
        auto& observers = registry_[id];
        observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
        observers.push_back(observer);
    }
}

void MessageCenter::removeNetObserverList(NetObserver* observer, std::initializer_list<int> ids) {
    for (int id : ids) {
        if (id == 0)
            break;
        auto entry = registry_.find(id);
        if (entry == registry_.end())
            continue;
        auto& observers = entry->second;
        observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
        if (observers.empty())
            registry_.erase(entry);
    }
}

void MessageCenter::removeNetObserverEverywhere(NetObserver* observer) {
    for (auto entry = registry_.begin(); entry != registry_.end();) {
        auto& observers = entry->second;
        observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
        entry = observers.empty() ? registry_.erase(entry) : std::next(entry);
    }
}

void MessageCenter::forgetObserver(NetObserver* observer) {
    if (instance)
        instance->removeNetObserverEverywhere(observer);
}

std::vector<NetObserver*> MessageCenter::observersFor(int id) const {
    auto entry = registry_.find(id);
    return entry == registry_.end() ? std::vector<NetObserver*>() : entry->second;
}

void MessageCenter::addMessage(ResponseData* response) {
    if (!response)
        return;
    std::lock_guard<std::mutex> lock(queueLock_);
    queue_.push_back(response);
}

ResponseData* MessageCenter::getAndRemoveMessage() {
    std::lock_guard<std::mutex> lock(queueLock_);
    if (queue_.empty())
        return nullptr;
    ResponseData* response = queue_.front();
    queue_.pop_front();
    return response;
}

void MessageCenter::removeAllMessage() {
    std::deque<ResponseData*> dropped;
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        dropped.swap(queue_);
    }
    for (ResponseData* response : dropped)
        response->release();
}

std::size_t MessageCenter::queuedCount() const {
    std::lock_guard<std::mutex> lock(queueLock_);
    return queue_.size();
}

// Each observer of a snapshot of the identifier's sequence is called in order, unless it has left
// the sequence (removed, or destroyed) by the time its turn comes; observers added meanwhile wait
// for the next response.
void MessageCenter::dealMessage(ResponseData* response) {
    if (!response)
        return;
    const int id = static_cast<int>(static_cast<long long>(response->getEvent1()) * 10000 + response->getEvent2());
    auto entry = registry_.find(id);
    if (entry == registry_.end())
        return;
    const std::vector<NetObserver*> snapshot = entry->second;
    engine::Retained<ResponseData> keep(response);
    for (NetObserver* observer : snapshot) {
        auto current = registry_.find(id);
        if (current == registry_.end())
            break;
        const auto& observers = current->second;
        if (std::find(observers.begin(), observers.end(), observer) == observers.end())
            continue;
        observer->updateViewForMessage(response);
    }
}

void MessageCenter::dispatchOne() {
    ResponseData* response = getAndRemoveMessage();
    if (!response)
        return;
    if (preDispatch_)
        preDispatch_(response->copyWithZone());
    dealMessage(response);
    response->release();
}
