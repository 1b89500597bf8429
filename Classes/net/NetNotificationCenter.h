#pragma once

#include "engine/base/NotificationCenter.h"

#include <string>

class ResponseData;

// Named notifications that carry a server response, forwarded to the engine's notification
// centre. Observers receive their own copy of the response as the notification's object.
class NetNotificationCenter {
public:
    static NetNotificationCenter* sharedNetNotificationCenter();

    void addNCCObserver(const std::string& name, const void* target, engine::NotificationCenter::Handler handler);
    void removeNCCObserver(const std::string& name, const void* target);
    // Posts an autoreleased copy of the response (nothing for a null response).
    void postNCCNotification(const std::string& name, ResponseData* response);

private:
    NetNotificationCenter() = default;
};
