/*
 * Checks a host call before passing it to the installed bridge and turns each failure into a
 * logged false. The typed helpers go through that same call and fall back to 0 or an empty string.
 */
#include "net/HostCalls.h"

#include "engine/base/Log.h"
#include "platform/HostBridge.h"

#include <vector>

bool HostCalls::call(const char* className, const char* method, const char* signature,
                     std::initializer_list<platform::HostValue> arguments, platform::HostValue* result) {
    // Runs before the bridge is looked up, so a null text is reported even when no bridge is
    // installed.
    for (const platform::HostValue& argument : arguments)
        if (argument.kind == platform::HostValue::Kind::Text && argument.isNull) {
            engine::log("host call %s: a text argument is null; not called", method);
            return false;
        }
    platform::HostBridge* bridge = platform::HostBridge::current();
    if (!bridge) {
        engine::log("host call %s: no host bridge installed", method);
        return false;
    }
    if (!bridge->callStatic(className, method, signature, std::vector<platform::HostValue>(arguments), result)) {
        engine::log("host call %s%s: the host has no such method", method, signature);
        return false;
    }
    return true;
}

platform::HostValue HostCalls::text(const char* value) {
    platform::HostValue v = platform::HostValue::ofText(value ? value : "");
    // The text is empty for a null pointer, so only this flag tells null from a real empty string;
    // call() depends on it.
    v.isNull = value == nullptr;
    return v;
}

int HostCalls::callInt(const char* className, const char* method) {
    platform::HostValue result = platform::HostValue::ofInt(0);
    if (!call(className, method, "()I", {}, &result))
        return 0;
    return result.intValue;
}

std::string HostCalls::callText(const char* className, const char* method) {
    platform::HostValue result = platform::HostValue::ofText("");
    // A null text from the host gives the same empty string as a failed call.
    if (!call(className, method, "()Ljava/lang/String;", {}, &result) || result.isNull)
        return std::string();
    return result.text;
}
