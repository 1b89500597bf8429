/*
 * Reads big-endian values from an owned copy of the input. The typed reads all go through
 * readDataWithRange at the current position, which does the bounds check, the copy and the
 * advance.
 */
#include "net/StreamDataIn.h"

#include <cstring>

StreamDataIn::StreamDataIn(const char* bytes, int length) {
    // Null or empty input leaves a stream of length 0, on which the first typed read fails.
    if (bytes && length > 0) {
        buffer_.assign(bytes, bytes + length);
        length_ = length;
    }
}

StreamDataIn::~StreamDataIn() = default;

signed char StreamDataIn::readByte() {
    unsigned char byte = 0;
    readDataWithRange(&byte, position_, 1);
    return static_cast<signed char>(byte);
}

short StreamDataIn::readShort() {
    unsigned char bytes[2] = {0, 0};
    readDataWithRange(bytes, position_, 2);
    return static_cast<short>((bytes[0] << 8) | bytes[1]);
}

int StreamDataIn::readInt() {
    unsigned char bytes[4] = {0, 0, 0, 0};
    readDataWithRange(bytes, position_, 4);
    // Widening to unsigned first keeps a top byte of 0x80 or more from being shifted into the sign
    // bit of an int.
    const unsigned value = (static_cast<unsigned>(bytes[0]) << 24) | (static_cast<unsigned>(bytes[1]) << 16) |
                           (static_cast<unsigned>(bytes[2]) << 8) | static_cast<unsigned>(bytes[3]);
    return static_cast<int>(value);
}

void StreamDataIn::readString(void* destination, int length) {
    readDataWithRange(destination, position_, length);
}

void StreamDataIn::readDataWithRange(void* destination, int start, int length) {
    // Comparing with length_ - start avoids the overflow that start + length could have. With 10
    // bytes, reading 4 at offset 8 fails, since 4 > 2.
    if (length < 0 || start < 0 || start > length_ || length > length_ - start) {
        // Never touch memory outside the copy; hand back zeros in place of the missing bytes.
        if (destination && length > 0)
            std::memset(destination, 0, static_cast<size_t>(length));
        position_ = length_;
        failed_ = true;
        return;
    }
    if (length == 0)
        return;
    if (destination)
        std::memcpy(destination, buffer_.data() + start, static_cast<size_t>(length));
    // The position moves on by the bytes read, wherever they were taken from (never past the end).
    const long long next = static_cast<long long>(position_) + length;
    position_ = next > length_ ? length_ : static_cast<int>(next);
}
