#pragma once

#include "platform/HostBridge.h"

#include <set>
#include <string>
#include <vector>

namespace platform {

// The bridge of the tests: it records every call with its arguments as one line of text, in order,
// and answers that a call is missing for the names put into `missing` (the call is then not
// recorded), as an older host would.
class RecordingHostBridge : public HostBridge {
public:
    // Installs itself on construction and uninstalls itself on destruction.
    RecordingHostBridge();
    ~RecordingHostBridge() override;
    RecordingHostBridge(const RecordingHostBridge&) = delete;
    RecordingHostBridge& operator=(const RecordingHostBridge&) = delete;

    bool displayWebView(int x, int y, int width, int height) override;
    bool updateURL(const std::string& url) override;
    bool removeWebView() override;

    // "displayWebView(285,165,1350,750)", "updateURL(https://...)", "removeWebView()".
    std::vector<std::string> calls;
    // Names of the calls this host does not offer ("displayWebView", ...).
    std::set<std::string> missing;

private:
    bool record(const std::string& name, const std::string& arguments);
};

} // namespace platform
