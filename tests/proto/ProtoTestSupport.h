#pragma once

// Small helpers for protocol tests: hex <-> bytes and hand-built wire-format pieces,
// so that expected encodings and crafted inputs can be written byte by byte.

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace prototest {

// Wire types of the protocol-buffer encoding.
enum WireType : uint32_t {
    kVarint = 0,
    kFixed64 = 1,
    kLengthDelimited = 2,
    kStartGroup = 3,
    kEndGroup = 4,
    kFixed32 = 5,
};

// "08 01 10 00" (spaces optional, either case) to the bytes it names.
// A character that is not a hex digit or a blank yields an empty result.
inline std::string bytesFromHex(const std::string& hex) {
    std::string out;
    int high = -1;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            v = c - 'A' + 10;
        } else if (c == ' ') {
            continue;
        } else {
            return std::string();
        }
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>((high << 4) | v));
            high = -1;
        }
    }
    return high < 0 ? out : std::string();
}

// Bytes as upper-case hex pairs separated by single blanks ("08 01 10 00").
inline std::string hexOf(const std::string& bytes) {
    std::string out;
    char pair[4];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, out.empty() ? "%02X" : " %02X", c);
        out += pair;
    }
    return out;
}

// Base-128 varint of an unsigned value (negative int32/int64 go through uint64, 10 bytes).
inline std::string varint(uint64_t value) {
    std::string out;
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
    return out;
}

// The key of a field: number and wire type.
inline std::string key(uint32_t field, WireType type) {
    return varint((static_cast<uint64_t>(field) << 3) | type);
}

// A whole varint field.
inline std::string varintField(uint32_t field, uint64_t value) {
    return key(field, kVarint) + varint(value);
}

// A whole length-delimited field (string, bytes, embedded message or packed list).
inline std::string lengthField(uint32_t field, const std::string& payload) {
    return key(field, kLengthDelimited) + varint(payload.size()) + payload;
}

// The encoding of a message through the runtime's own entry point.
inline std::string encode(const google::protobuf::MessageLite& message) {
    std::string out;
    message.SerializeToString(&out);
    return out;
}

} // namespace prototest
