#pragma once

#include "platform/HostBridge.h"

#include <map>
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
    bool callStatic(const std::string& className, const std::string& method, const std::string& signature,
                    const std::vector<HostValue>& arguments, HostValue* result) override;

    // "displayWebView(285,165,1350,750)", "updateURL(https://...)", "removeWebView()"; static methods
    // by their Java name with their arguments described: "sdkPay(9.9,2,...)", "sdkLogin()".
    std::vector<std::string> calls;
    // What static methods answer, by Java name (absent: an empty value of the call's kind).
    std::map<std::string, HostValue> answers;
    // Names of the calls this host does not offer ("displayWebView", ...).
    std::set<std::string> missing;

private:
    bool record(const std::string& name, const std::string& arguments);
};

} // namespace platform
