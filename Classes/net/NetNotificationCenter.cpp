/*
 * Passes named notifications on to the engine's shared centre and keeps no observers of its own.
 * Posting sends a copy, so the caller keeps its own response and its reference to it.
 */
#include "net/NetNotificationCenter.h"

#include "net/ResponseData.h"

#include <utility>

NetNotificationCenter* NetNotificationCenter::sharedNetNotificationCenter() {
    static NetNotificationCenter* instance = new NetNotificationCenter();
    return instance;
}

void NetNotificationCenter::addNCCObserver(const std::string& name, const void* target,
                                           engine::NotificationCenter::Handler handler) {
    // The engine takes the target before the name, the reverse of the order here.
    engine::NotificationCenter::shared().addObserver(target, name, std::move(handler));
}

void NetNotificationCenter::removeNCCObserver(const std::string& name, const void* target) {
    engine::NotificationCenter::shared().removeObserver(target, name);
}

void NetNotificationCenter::postNCCNotification(const std::string& name, ResponseData* response) {
    if (!response)
        return;
    ResponseData* copy = response->copyWithZone();
    if (!copy)
        return;
    copy->autorelease();
    engine::NotificationCenter::shared().post(name, copy);
}
