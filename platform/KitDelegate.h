#pragma once

#include <string>

namespace platform {

// The receiver of the publisher kit's callbacks: a login with its uid, open key and game id, a
// payment, a logout. Each does nothing unless a screen says otherwise. Delivered on the main
// thread.
class KitDelegate {
public:
    virtual ~KitDelegate() = default;
    virtual void onAndroidLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId) {
        (void)uid, (void)key, (void)gameId;
    }
    virtual void onAndroidPaySuccess(bool ok, const std::string& text) { (void)ok, (void)text; }
    virtual void onAndroidLogoutCallback() {}
};

} // namespace platform
