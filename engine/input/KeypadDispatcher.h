#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Receives the device keys.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

enum class KeypadKey { Back, Menu };

// Hands the back and menu keys to every registered delegate, in the order they were added.
// Delegates added during a dispatch receive keys from the next dispatch on; a delegate removed
// during a dispatch is not called again. Delegates are not retained, except while one of their
// calls runs (when the delegate is also a RefCounted).
class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    std::size_t delegateCount() const;

    // Returns true when some delegate received the key.
    bool dispatch(KeypadKey key);

private:
    struct Entry {
        KeypadDelegate* delegate = nullptr;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::vector<KeypadDelegate*> pending_;
    int dispatchDepth_ = 0;
};

} // namespace engine
