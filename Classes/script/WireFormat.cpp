/*
 * Encodes and decodes the basic values of the protocol-buffer wire format. The append functions
 * add bytes to the end of a string, while Reader walks a byte range it does not own and moves its
 * offset only when a whole value was read. skipValue builds on the other reads to step over a
 * field whose key the caller has already consumed.
 */
#include "script/WireFormat.h"

namespace wire {

namespace {
// Bounds the recursion of skipValue, so deeply nested input cannot exhaust the native stack.
constexpr int kMaxGroupDepth = 64;
}

// Writes seven bits at a time, lowest first, with the high bit set on all bytes but the last: 300
// becomes 0xAC 0x02, and 0 is a single zero byte.
void appendVarint(std::string& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void appendFixed32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void appendFixed64(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool Reader::readVarint(uint64_t& value) {
    uint64_t result = 0;
    // Works on a copy of the offset, so a truncated or overlong varint leaves the reader where it
    // was.
    std::size_t at = offset_;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= length_)
            return false;
        const auto byte = static_cast<unsigned char>(bytes_[at++]);
        result |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            value = result;
            offset_ = at;
            return true;
        }
    }
    return false; // more than ten bytes
}

bool Reader::readFixed32(uint32_t& value) {
    // The subtraction is unsigned and would wrap to a huge number if the offset were past the end;
    // the second test covers that case.
    if (length_ - offset_ < 4 || offset_ > length_)
        return false;
    uint32_t result = 0;
    for (int i = 0; i < 4; ++i)
        result |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[offset_ + i])) << (8 * i);
    value = result;
    offset_ += 4;
    return true;
}

bool Reader::readFixed64(uint64_t& value) {
    if (length_ - offset_ < 8 || offset_ > length_)
        return false;
    uint64_t result = 0;
    for (int i = 0; i < 8; ++i)
        result |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[offset_ + i])) << (8 * i);
    value = result;
    offset_ += 8;
    return true;
}

bool Reader::readLengthDelimited(const char*& bytes, std::size_t& length) {
    const std::size_t start = offset_;
    uint64_t size = 0;
    // The size is compared with the bytes left, not added to the offset, so a huge size cannot
    // overflow. The offset is restored because readVarint may already have moved past the length.
    if (!readVarint(size) || size > length_ - offset_) {
        offset_ = start;
        return false;
    }
    bytes = bytes_ + offset_;
    length = static_cast<std::size_t>(size);
    offset_ += length;
    return true;
}

bool Reader::skipBytes(std::size_t count) {
    if (offset_ > length_ || count > length_ - offset_)
        return false;
    offset_ += count;
    return true;
}

bool Reader::skipValue(int wireType, int depth) {
    const std::size_t start = offset_;
    bool skipped = false;
    switch (wireType) {
    case kVarint: {
        uint64_t ignored = 0;
        skipped = readVarint(ignored);
        break;
    }
    case kFixed64:
        skipped = skipBytes(8);
        break;
    case kLengthDelimited: {
        const char* ignored = nullptr;
        std::size_t length = 0;
        skipped = readLengthDelimited(ignored, length);
        break;
    }
    case kStartGroup:
        if (depth >= kMaxGroupDepth)
            break;
        // Skips key and value pairs until an end-group key. A break in this loop leaves only the
        // loop, with skipped still false unless the end was found. The low three bits of a key are
        // its wire type.
        for (;;) {
            uint64_t key = 0;
            if (!readVarint(key))
                break;
            if ((key & 7) == kEndGroup) {
                skipped = true;
                break;
            }
            if (!skipValue(static_cast<int>(key & 7), depth + 1))
                break;
        }
        break;
    case kFixed32:
        skipped = skipBytes(4);
        break;
    // An end-group key without an open group, or an unknown wire type, counts as a failure.
    default:
        break;
    }
    // Parts of a group may have been consumed before the failure, so the position goes back to the
    // start.
    if (!skipped)
        offset_ = start;
    return skipped;
}

} // namespace wire
