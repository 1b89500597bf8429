#pragma once

#include <string>

namespace platform {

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
};

} // namespace platform
