#pragma once

// Builds one outgoing request in a fixed buffer: the 4-byte big-endian length followed by the
// encoded envelope. A write that would not fit the buffer writes nothing, logs one line and marks
// the stream failed for good; the send path refuses a failed stream.
class StreamDataOut {
public:
    static constexpr int kCapacity = 4096;

    // An empty stream.
    StreamDataOut();
    // A complete frame for a request without a body.
    StreamDataOut(int module, int command);
    // A complete frame whose envelope carries the body bytes (an empty body is still carried).
    StreamDataOut(int module, int command, const char* body, int bodyLength);
    ~StreamDataOut();
    StreamDataOut(const StreamDataOut&) = delete;
    StreamDataOut& operator=(const StreamDataOut&) = delete;

    // 4 bytes, most significant first.
    void writeInt(int value);
    // 2 bytes, most significant first.
    void writeShort(short value);
    void writeByte(signed char value);
    // With `withLength`, the length first as `writeShort`; then the bytes.
    void writeString(const char* bytes, int length, bool withLength);
    void writeDataWithRange(const char* bytes, int length);

    const char* getBuffer() const { return buffer_; }
    int getLen() const { return length_; }
    // True once a write did not fit (or a frame could not be built).
    bool failed() const { return failed_; }

private:
    void buildFrame(int module, int command, const char* body, int bodyLength, bool withBody);
    bool reserve(int length);

    char* buffer_;
    int length_ = 0;
    bool failed_ = false;
};
