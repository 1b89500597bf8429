#include "platform/RecordingHostBridge.h"

namespace platform {

RecordingHostBridge::RecordingHostBridge() {
    HostBridge::install(this);
}

RecordingHostBridge::~RecordingHostBridge() {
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

bool RecordingHostBridge::showLogin() {
    return record("showLogin", "");
}

bool RecordingHostBridge::submitExtendData(const std::string& roleId, const std::string& roleName, int level,
                                           int serverId, const std::string& serverName) {
    return record("submitExtendData", roleId + "," + roleName + "," + std::to_string(level) + "," +
                                          std::to_string(serverId) + "," + serverName);
}

bool RecordingHostBridge::showSdkFloatButton(bool shown) {
    return record("showSdkFloatButton", shown ? "1" : "0");
}

bool RecordingHostBridge::gameAccount(int& account) {
    if (missing.count("gameAccount"))
        return false;
    account = channel;
    return true;
}

bool RecordingHostBridge::publisherIds(std::string& uaidOut, std::string& uwidOut) {
    if (missing.count("publisherIds"))
        return false;
    uaidOut = uaid;
    uwidOut = uwid;
    return true;
}

bool RecordingHostBridge::pushDeviceToken(std::string& token) {
    if (missing.count("pushDeviceToken"))
        return false;
    token = deviceToken;
    return true;
}

bool RecordingHostBridge::macAddress(std::string& macOut) {
    if (missing.count("macAddress"))
        return false;
    macOut = mac;
    return true;
}

bool RecordingHostBridge::callStatic(const std::string&, const std::string& method, const std::string&,
                                     const std::vector<HostValue>& arguments, HostValue* result) {
    std::string text;
    for (const HostValue& argument : arguments)
        text += (text.empty() ? "" : ",") + argument.describe();
    if (!record(method, text))
        return false;
    if (result) {
        auto answer = answers.find(method);
        if (answer != answers.end())
            *result = answer->second;
    }
    return true;
}

} // namespace platform
