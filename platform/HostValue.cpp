/*
 * Turns a host value into text by its kind, reading just the field that belongs to that kind.
 */
#include "platform/HostValue.h"

#include <cstdio>

namespace platform {

std::string HostValue::describe() const {
    switch (kind) {
    case Kind::Void:
        return std::string();
    case Kind::Int:
        return std::to_string(intValue);
    case Kind::Float: {
        char text[32];
        // %g keeps six significant digits and drops trailing zeros: 1.5f gives 1.5, 2.f gives 2,
        // 1234567.f gives 1.23457e+06.
        std::snprintf(text, sizeof text, "%g", double(floatValue));
        return text;
    }
    case Kind::Bool:
        return boolValue ? "true" : "false";
    case Kind::Text:
        // A null string and a string holding the word null come out the same.
        return isNull ? "null" : text;
    }
    return std::string();
}

} // namespace platform
