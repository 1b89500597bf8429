#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct StreamedFrame;

// Cuts the byte stream of the connection back into frames: each frame is a 4-byte big-endian length
// followed by that many bytes of envelope. Bytes are kept in one fixed buffer and frames are handed
// out in place: taking a frame only moves the start of the held bytes forward, and the held bytes
// move to the front of the buffer only when new bytes would not fit behind them, so a frame is
// always contiguous.
//
// A frame length above the buffer's capacity (which includes every length with the top bit set) is
// a protocol error: the buffer stops taking frames and reports it until it is cleared. Zero-length
// frames carry nothing and are skipped. Used by one thread at a time.
class DataBuffer {
public:
    static constexpr int kCapacity = 32768;

    DataBuffer();
    ~DataBuffer();
    DataBuffer(const DataBuffer&) = delete;
    DataBuffer& operator=(const DataBuffer&) = delete;

    // Appends bytes after the held ones, as many as fit, and returns how many were taken (nothing
    // once a protocol error was seen). Taking the complete frames out makes room.
    int addBuffer(const std::string& bytes);
    int addBuffer(const char* bytes, int length);
    // Reads the next frame length when none is pending and at least 4 bytes are held.
    void readDataLen();
    // The next complete frame's envelope bytes, or an empty string when no frame is complete.
    std::string getData();
    // The same in place: points at the next complete frame's envelope inside the buffer, valid
    // until the next call that changes the buffer. False when no frame is complete.
    bool nextFrame(const char** bytes, int* length);

    // The bytes held so far of a frame whose length was read but that is not complete (after its length), or 0.
    int pendingFrame(const char** bytes) const;
    // Forgets that frame: its held bytes and its length (the caller takes its remaining bytes itself).
    void dropPendingFrame();
    // The frame being collected elsewhere than the buffer (see SocketHelper::receiveBytes), or null; clearing
    // drops it.
    StreamedFrame* streamedFrame() const;
    // The one place such a frame is kept (made on first use).
    StreamedFrame& streamSlot();

    // Back to empty: no bytes, no pending length, no protocol error, no streamed frame.
    void clear();

    int heldBytes() const { return held_; }
    // Bytes that can still be added (after the held bytes are moved to the front).
    int freeSpace() const { return kCapacity - held_; }
    // The length of the frame being collected; 0 when none has been read.
    int frameLength() const { return static_cast<int>(frameLength_); }
    bool hasProtocolError() const { return protocolError_; }
    // The offending length of a protocol error.
    uint32_t badFrameLength() const { return badLength_; }

private:
    void consume(int count);

    char* bytes_;
    uint32_t frameLength_ = 0;
    int start_ = 0; // offset of the first held byte
    int held_ = 0;
    bool protocolError_ = false;
    uint32_t badLength_ = 0;
    std::unique_ptr<StreamedFrame> streamed_;
};
