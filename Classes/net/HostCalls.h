#pragma once

#include "platform/HostValue.h"

#include <initializer_list>
#include <string>

// One call of a static method of the host through the installed platform::HostBridge. Without a
// bridge, or when the host lacks the method, it logs one line and gives false (the result then holds
// the empty value of its kind). A null text argument stops the call before it is made.
class HostCalls {
public:
    static bool call(const char* className, const char* method, const char* signature,
                     std::initializer_list<platform::HostValue> arguments, platform::HostValue* result = nullptr);
    // A text argument; `isNull` set for a null pointer.
    static platform::HostValue text(const char* value);
    static int callInt(const char* className, const char* method);
    static std::string callText(const char* className, const char* method);
};
