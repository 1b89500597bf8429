#pragma once

#include <cstdint>
#include <string>

// Protocol bodies written by hand, field by field, so that a test can give every field of a message
// its own value without going through the accessors the code under test uses.
namespace wirefields {

inline void appendVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// A varint field (int32, int64, bool).
inline std::string varint(int number, std::int64_t value) {
    std::string out;
    appendVarint(out, static_cast<std::uint64_t>(number) << 3);
    appendVarint(out, static_cast<std::uint64_t>(value));
    return out;
}

// A length-delimited field (string, bytes, sub-message).
inline std::string bytes(int number, const std::string& content) {
    std::string out;
    appendVarint(out, (static_cast<std::uint64_t>(number) << 3) | 2);
    appendVarint(out, content.size());
    return out + content;
}

} // namespace wirefields
