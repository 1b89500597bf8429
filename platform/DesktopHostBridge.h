#pragma once

#include "platform/HostBridge.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

// The bridge of the desktop host: it offers every call, logs what a phone would do ("desktop
// host: openBrowser(https://...)"; texts that may be secret are not written), and answers the
// host's questions from the values it was given (the desktop host fills them from its settings).
// A call can also trigger a reaction, as the kit's login answering with a login callback.
class DesktopHostBridge : public HostBridge {
public:
    DesktopHostBridge() = default;
    ~DesktopHostBridge() override;

    bool displayWebView(int x, int y, int width, int height) override;
    bool updateURL(const std::string& url) override;
    bool removeWebView() override;
    bool callStatic(const std::string& className, const std::string& method, const std::string& signature,
                    const std::vector<HostValue>& arguments, HostValue* result) override;

    // Answers by Java method name as text ("getGameInstallChannel" -> "3"); converted to the
    // result kind of the call's signature. Absent: the empty value (0, "", false).
    std::map<std::string, std::string> answers;
    // Run after the call of that name has been logged.
    std::map<std::string, std::function<void()>> reactions;
};

} // namespace platform
