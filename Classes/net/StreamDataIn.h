#pragma once

#include <vector>

// Big-endian reader over a private copy of a block of bytes (the design-data file, map files).
// Every read advances the position by the bytes it takes. A read that would run past the end of
// the copy (or that asks for a negative length or starts outside the copy) reads nothing: it
// yields zeros, leaves the position at the end and marks the stream failed for good.
class StreamDataIn {
public:
    StreamDataIn(const char* bytes, int length);
    ~StreamDataIn();
    StreamDataIn(const StreamDataIn&) = delete;
    StreamDataIn& operator=(const StreamDataIn&) = delete;

    signed char readByte();
    // 2 bytes, most significant first.
    short readShort();
    // 4 bytes, most significant first.
    int readInt();
    // Copies the next `length` bytes into the destination.
    void readString(void* destination, int length);
    // Copies `length` bytes from offset `start` and advances the position by `length` (at most to the end).
    void readDataWithRange(void* destination, int start, int length);

    int length() const { return length_; }
    int position() const { return position_; }
    int remaining() const { return length_ - position_; }
    // True once a read ran past the end of the data.
    bool failed() const { return failed_; }

private:
    std::vector<char> buffer_;
    int length_ = 0;
    int position_ = 0;
    bool failed_ = false;
};
