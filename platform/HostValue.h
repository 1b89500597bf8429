#pragma once

#include <string>

namespace platform {

// One argument or result of a call into the host: an integer, a float, a boolean or a text (a Java
// string; `isNull` marks a null string).
struct HostValue {
    enum class Kind { Void, Int, Float, Bool, Text };
    Kind kind = Kind::Void;
    int intValue = 0;
    float floatValue = 0.f;
    bool boolValue = false;
    std::string text;
    bool isNull = false;

    static HostValue ofInt(int value) {
        HostValue v;
        v.kind = Kind::Int;
        v.intValue = value;
        return v;
    }
    static HostValue ofFloat(float value) {
        HostValue v;
        v.kind = Kind::Float;
        v.floatValue = value;
        return v;
    }
    static HostValue ofBool(bool value) {
        HostValue v;
        v.kind = Kind::Bool;
        v.boolValue = value;
        return v;
    }
    static HostValue ofText(const std::string& value) {
        HostValue v;
        v.kind = Kind::Text;
        v.text = value;
        return v;
    }
    // The value as the recording and desktop forms write it: 12, 1.5, true, "text" as it stands.
    std::string describe() const;
};

} // namespace platform
