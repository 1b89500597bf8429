#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Receives the device keys.
class DeviceKeyHandler {
public:
    virtual ~DeviceKeyHandler() = default;
    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

enum class DeviceKey { Back, Menu };

// Hands the back and menu keys to every registered handler, in the order they were added.
// Handlers added during a dispatch receive keys from the next dispatch on; a handler removed
// during a dispatch is not called again. Handlers are not retained, except while one of their
// calls runs (when the handler is also a RefCounted).
class DeviceKeyDispatcher {
public:
    void addHandler(DeviceKeyHandler* handler);
    void removeHandler(DeviceKeyHandler* handler);
    void removeAllHandlers();
    bool isRegistered(const DeviceKeyHandler* handler) const;
    std::size_t handlerCount() const;

    // Returns true when some handler received the key.
    bool dispatch(DeviceKey key);

private:
    struct Entry {
        DeviceKeyHandler* handler = nullptr;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::vector<DeviceKeyHandler*> pending_;
    int dispatchDepth_ = 0;
};

} // namespace engine
