/*
 * Each host call is reduced to a name and an argument text and passed to record, which either
 * refuses it or appends it to the list of calls. That one result is what the caller sees, so a
 * refused call leaves no trace. The object is the current bridge from construction until
 * destruction, unless another is installed over it.
 */
#include "platform/RecordingHostBridge.h"

namespace platform {

RecordingHostBridge::RecordingHostBridge() {
    HostBridge::install(this);
}

RecordingHostBridge::~RecordingHostBridge() {
    // A bridge installed later must stay in place, so the pointer is cleared only while it still
    // names this object.
    if (HostBridge::current() == this)
        HostBridge::install(nullptr);
}

bool RecordingHostBridge::record(const std::string& name, const std::string& arguments) {
    if (missing.count(name))
        return false;
    calls.push_back(name + "(" + arguments + ")");
    return true;
}

bool RecordingHostBridge::displayWebView(int x, int y, int width, int height) {
    return record("displayWebView", std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," +
                                        std::to_string(height));
}

bool RecordingHostBridge::updateURL(const std::string& url) {
    return record("updateURL", url);
}

bool RecordingHostBridge::removeWebView() {
    return record("removeWebView", "");
}

bool RecordingHostBridge::callStatic(const std::string&, const std::string& method, const std::string&,
                                     const std::vector<HostValue>& arguments, HostValue* result) {
    std::string text;
    // Arguments are joined by commas without spaces and without quoting, so a comma inside a text
    // looks like a separator.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += (i == 0 ? "" : ",") + arguments[i].describe();
    if (!record(method, text))
        return false;
    // The prepared answer replaces the whole result, its kind included. Without an entry the
    // result stays exactly as the caller passed it in.
    if (result) {
        auto answer = answers.find(method);
        if (answer != answers.end())
            *result = answer->second;
    }
    return true;
}

} // namespace platform
