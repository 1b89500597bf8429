#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The protocol-buffer wire format, for the script modules that encode and decode message bodies.
namespace wire {

constexpr uint64_t kMaxFieldNumber = (1u << 29) - 1;

enum WireType { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

void appendVarint(std::string& out, uint64_t value);
void appendFixed32(std::string& out, uint32_t value);
void appendFixed64(std::string& out, uint64_t value);
inline uint64_t zigzag(int64_t value) {
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}
inline int64_t unzigzag(uint64_t value) {
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}

// Reads values from a byte range; every read fails (false, position unchanged) instead of reading
// past the end.
class Reader {
public:
    Reader(const char* bytes, std::size_t length) : bytes_(bytes), length_(length) {}

    bool atEnd() const { return offset_ >= length_; }
    std::size_t offset() const { return offset_; }

    bool readVarint(uint64_t& value);
    bool readFixed32(uint32_t& value);
    bool readFixed64(uint64_t& value);
    // A length and that many bytes (pointing into the range).
    bool readLengthDelimited(const char*& bytes, std::size_t& length);
    bool skipBytes(std::size_t count);
    // Skips the value of a field of that wire type (a group up to its end).
    bool skipValue(int wireType, int depth = 0);

private:
    const char* bytes_;
    std::size_t length_;
    std::size_t offset_ = 0;
};

} // namespace wire
