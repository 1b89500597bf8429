/*
 * Collects received bytes in one buffer and hands them out as whole frames. Bytes enter through
 * addBuffer; nextFrame reads the length with readDataLen and waits until that many bytes are held.
 * The held bytes are always the range from start_ to start_ + held_, and frameLength_ is 0 while
 * no length is pending.
 */
#include "net/DataBuffer.h"

#include "engine/base/Log.h"
#include "net/StreamedFrame.h"

#include <algorithm>
#include <cstring>
#include <utility>

DataBuffer::DataBuffer() : bytes_(new char[kCapacity]()) {}

DataBuffer::~DataBuffer() {
    delete[] bytes_;
}


int DataBuffer::addBuffer(const std::string& bytes) {
    return addBuffer(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), kCapacity)));
}

int DataBuffer::addBuffer(const char* bytes, int length) {
    if (!bytes || length <= 0 || protocolError_)
        return 0;
    // With start_ 30000 and 2000 held, 1000 more would end at 33000, past 32768, so the held bytes
    // move to the front. The ranges may overlap, hence memmove.
    if (start_ + held_ + length > kCapacity && start_ > 0) {
        std::memmove(bytes_, bytes_ + start_, static_cast<size_t>(held_));
        start_ = 0;
    }
    // May be less than length; the caller must offer the rest again after taking frames out.
    const int taken = std::min(length, kCapacity - start_ - held_);
    std::memcpy(bytes_ + start_ + held_, bytes, static_cast<size_t>(taken));
    held_ += taken;
    return taken;
}

// Drops the first `count` held bytes; an empty buffer starts again at the front.
void DataBuffer::consume(int count) {
    start_ += count;
    held_ -= count;
    if (held_ == 0)
        start_ = 0;
}

void DataBuffer::readDataLen() {
    // A zero length is a frame without content: read on until a real length or too few bytes.
    while (!protocolError_ && frameLength_ == 0 && held_ >= 4) {
        // Read as unsigned so that high bytes are not sign-extended: 00 00 01 2C gives 300.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes_ + start_);
        const uint32_t length = (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
                                (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
        consume(4);
        // A length equal to the capacity still fits, since its 4 length bytes are already
        // consumed.
        if (length > static_cast<uint32_t>(kCapacity)) {
            engine::log("DataBuffer: frame length %u exceeds the %d-byte buffer", length, kCapacity);
            protocolError_ = true;
            badLength_ = length;
            return;
        }
        frameLength_ = length;
    }
}

bool DataBuffer::nextFrame(const char** bytes, int* length) {
    if (frameLength_ == 0)
        readDataLen();
    if (protocolError_ || frameLength_ == 0 || static_cast<uint32_t>(held_) < frameLength_)
        return false;
    *bytes = bytes_ + start_;
    *length = static_cast<int>(frameLength_);
    // The frame's bytes stay where they are until the next addBuffer, which is after the caller
    // is done with them.
    consume(*length);
    frameLength_ = 0;
    // Reads the following length at once, so that frameLength and pendingFrame already know about
    // the next frame.
    readDataLen();
    return true;
}

std::string DataBuffer::getData() {
    const char* bytes = nullptr;
    int length = 0;
    if (!nextFrame(&bytes, &length))
        return std::string();
    return std::string(bytes, static_cast<size_t>(length));
}

int DataBuffer::pendingFrame(const char** bytes) const {
    if (protocolError_ || frameLength_ == 0 || static_cast<uint32_t>(held_) >= frameLength_)
        return 0;
    *bytes = bytes_ + start_;
    return held_;
}

void DataBuffer::dropPendingFrame() {
    if (protocolError_ || frameLength_ == 0 || static_cast<uint32_t>(held_) >= frameLength_)
        return; // nothing pending, or complete: a complete frame is taken with nextFrame
    consume(held_);
    frameLength_ = 0;
}

StreamedFrame* DataBuffer::streamedFrame() const {
    return streamed_ && streamed_->active ? streamed_.get() : nullptr;
}

StreamedFrame& DataBuffer::streamSlot() {
    if (!streamed_)
        streamed_ = std::make_unique<StreamedFrame>();
    return *streamed_;
}

void DataBuffer::clear() {
    // The slot itself is kept for reuse; only its content is reset.
    if (streamed_)
        streamed_->reset();
    std::memset(bytes_, 0, static_cast<size_t>(kCapacity));
    start_ = 0;
    held_ = 0;
    frameLength_ = 0;
    protocolError_ = false;
    badLength_ = 0;
}
