#pragma once

#include "platform/HostValue.h"

#include <string>
#include <vector>

namespace platform {

// The library's one interface with its host (the Android activity over JNI, the desktop host, or a
// recording form in tests). The game reaches the host only through the bridge installed here; while
// none is installed, callers log one line and go on without the host.
//
// Each call returns false when the host does not offer it (the caller then logs its own line). The
// publisher kit and the host's device calls are static methods of the host's classes (callStatic);
// the kit's callbacks reach AndroidSDK::AndroidSDKHelper.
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
