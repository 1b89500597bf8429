#pragma once

#include "platform/HostValue.h"

#include <string>
#include <vector>

namespace platform {

class KitDelegate;

// The library's one interface with its host (the Android activity over JNI, the desktop host, or a
// recording form in tests). The game reaches the host only through the bridge installed here; while
// none is installed, callers log one line and go on without the host.
//
// Each call returns false when the host does not offer it (the caller then logs its own line).
class HostBridge {
public:
    virtual ~HostBridge() = default;

    // The installed bridge, or null. The bridge is not owned here; its owner uninstalls it (null)
    // before destroying it.
    static HostBridge* current();
    static void install(HostBridge* bridge);

    // --- Web view ---
    // Shows the native web view over the rendered frame at (x, y) with that width and height, all in
    // screen pixels.
    virtual bool displayWebView(int x, int y, int width, int height) = 0;
    // Loads the address in the web view.
    virtual bool updateURL(const std::string& url) = 0;
    // Removes the web view.
    virtual bool removeWebView() = 0;

    // --- Publisher kit ---
    // Shows the kit's login; a success comes back later through the kit delegate.
    virtual bool showLogin() { return false; }
    // Reports role and server data to the kit.
    virtual bool submitExtendData(const std::string& roleId, const std::string& roleName, int level, int serverId,
                                  const std::string& serverName) {
        (void)roleId, (void)roleName, (void)level, (void)serverId, (void)serverName;
        return false;
    }
    // Shows or hides the kit's floating button.
    virtual bool showSdkFloatButton(bool shown) {
        (void)shown;
        return false;
    }
    // The channel account id of the kit.
    virtual bool gameAccount(int& account) {
        (void)account;
        return false;
    }
    // The kit's two publisher ids.
    virtual bool publisherIds(std::string& uaid, std::string& uwid) {
        (void)uaid, (void)uwid;
        return false;
    }
    // The push service's device token and the device's MAC text.
    virtual bool pushDeviceToken(std::string& token) {
        (void)token;
        return false;
    }
    virtual bool macAddress(std::string& mac) {
        (void)mac;
        return false;
    }

    // The receiver of the kit's callbacks (null: none; a callback is then only logged). Not owned;
    // a screen sets itself while it is shown and clears the slot when it leaves.
    static void setKitDelegate(KitDelegate* delegate);
    static KitDelegate* kitDelegate();
    // --- Static methods of the host's classes ---
    // The class of the host's device and application calls, and the publisher kit's class.
    static constexpr const char* kUtilityClass = "com/korvanegame/helper/GameHostHelper";
    static constexpr const char* kKitClass = "com/korvanegame/helper/QuDaoSDKHelper";
    // Calls the static method of the class by name and signature (a JNI signature built from "I", "F",
    // "Z", "Ljava/lang/String;" and "V") with the arguments, which match the signature's parameters.
    // False when the host has no such method (nothing is called); `result`, when given, then keeps
    // its kind with an empty value. A call whose method returns a value sets `result` to it.
    virtual bool callStatic(const std::string& className, const std::string& method, const std::string& signature,
                            const std::vector<HostValue>& arguments, HostValue* result) {
        (void)className, (void)method, (void)signature, (void)arguments, (void)result;
        return false;
    }
};

} // namespace platform
