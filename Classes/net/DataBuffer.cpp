#include "net/DataBuffer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>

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
    const int taken = std::min(length, kCapacity - held_);
    std::memcpy(bytes_ + held_, bytes, static_cast<size_t>(taken));
    held_ += taken;
    return taken;
}

// Drops the first `count` held bytes, moves the rest to the front and zeroes what was vacated.
void DataBuffer::consume(int count) {
    const int rest = held_ - count;
    if (rest > 0)
        std::memmove(bytes_, bytes_ + count, static_cast<size_t>(rest));
    std::memset(bytes_ + std::max(rest, 0), 0, static_cast<size_t>(held_ - std::max(rest, 0)));
    held_ = std::max(rest, 0);
}

void DataBuffer::readDataLen() {
    // A zero length is a frame without content: read on until a real length or too few bytes.
    while (!protocolError_ && frameLength_ == 0 && held_ >= 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes_);
        const uint32_t length = (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
                                (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
        consume(4);
        if (length > static_cast<uint32_t>(kCapacity)) {
            engine::log("DataBuffer: frame length %u exceeds the %d-byte buffer", length, kCapacity);
            protocolError_ = true;
            badLength_ = length;
            return;
        }
        frameLength_ = length;
    }
}

std::string DataBuffer::getData() {
    if (frameLength_ == 0)
        readDataLen();
    if (protocolError_ || frameLength_ == 0 || static_cast<uint32_t>(held_) < frameLength_)
        return std::string();
    const int length = static_cast<int>(frameLength_);
    std::string frame(bytes_, static_cast<size_t>(length));
    consume(length);
    frameLength_ = 0;
    readDataLen();
    return frame;
}

void DataBuffer::clear() {
    std::memset(bytes_, 0, static_cast<size_t>(held_));
    held_ = 0;
    frameLength_ = 0;
    protocolError_ = false;
    badLength_ = 0;
}
