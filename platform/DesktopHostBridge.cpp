/*
 * Stands in for the Android host on the desktop by logging each call and reporting success.
 * callStatic goes further: it builds a result from the answers table and then runs an entry of the
 * reactions table, both keyed by method name alone. A method without entries still succeeds, with
 * a default value of the kind its signature names.
 */
#include "platform/DesktopHostBridge.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace platform {

namespace {

// The result kind of a JNI signature: what follows ")".
HostValue::Kind resultKind(const std::string& signature) {
    const std::size_t close = signature.find(')');
    const std::string kind = close == std::string::npos ? std::string() : signature.substr(close + 1);
    if (kind == "I")
        return HostValue::Kind::Int;
    if (kind == "F")
        return HostValue::Kind::Float;
    if (kind == "Z")
        return HostValue::Kind::Bool;
    if (kind == "Ljava/lang/String;")
        return HostValue::Kind::Text;
    // Covers "V", a signature without a closing bracket and any other kind.
    return HostValue::Kind::Void;
}

// Payment and login calls carry account ids and bill numbers: only their names are written.
bool argumentsArePrivate(const std::string& method) {
    // A method not listed here has a description of each argument written to the log.
    return method == "sdkPay" || method == "sdkSubmitExtendData";
}

} // namespace

DesktopHostBridge::~DesktopHostBridge() {
    // Uninstalls only itself, so a bridge installed later stays in place.
    if (HostBridge::current() == this)
        HostBridge::install(nullptr);
}

bool DesktopHostBridge::displayWebView(int x, int y, int width, int height) {
    engine::log("desktop host: displayWebView(%d,%d,%d,%d)", x, y, width, height);
    return true;
}

bool DesktopHostBridge::updateURL(const std::string& url) {
    engine::log("desktop host: updateURL(%s)", url.c_str());
    return true;
}

bool DesktopHostBridge::removeWebView() {
    engine::log("desktop host: removeWebView()");
    return true;
}

bool DesktopHostBridge::callStatic(const std::string&, const std::string& method, const std::string& signature,
                                   const std::vector<HostValue>& arguments, HostValue* result) {
    std::string text;
    if (argumentsArePrivate(method))
        text = std::to_string(arguments.size()) + " argument(s)";
    else
        for (const HostValue& argument : arguments)
            text += (text.empty() ? "" : ",") + argument.describe();
    engine::log("desktop host: %s(%s)", method.c_str(), text.c_str());
    if (result) {
        HostValue value;
        value.kind = resultKind(signature);
        auto answer = answers.find(method);
        // One text fills every field, whichever kind was asked for: "1" gives 1, 1.0 and true,
        // while "12" gives 12, 12.0 and false. Text that is not a number gives 0.
        if (answer != answers.end()) {
            value.text = answer->second;
            value.intValue = std::atoi(answer->second.c_str());
            value.floatValue = float(std::atof(answer->second.c_str()));
            value.boolValue = answer->second == "true" || answer->second == "1";
        }
        *result = value;
    }
    // Runs inside the call, after the result is written and before the caller gets control back.
    auto reaction = reactions.find(method);
    if (reaction != reactions.end() && reaction->second)
        reaction->second();
    return true;
}

} // namespace platform
