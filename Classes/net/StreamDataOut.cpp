/*
 * Assembles a request frame in a heap buffer of fixed size that the stream owns. The module and
 * command constructors first make an empty stream, then buildFrame encodes the envelope behind its
 * 4-byte length. The write methods append at length_ after reserve has checked the room. The
 * failed flag is never reset, and reserve refuses everything once it is set, so callers can write
 * several values and check failed() once at the end.
 */
#include "net/StreamDataOut.h"

#include "engine/base/Log.h"
#include "main.pb.h"

#include <cstring>
#include <new>
#include <string>

StreamDataOut::StreamDataOut() : buffer_(new char[kCapacity]()) {}

StreamDataOut::StreamDataOut(int module, int command) : StreamDataOut() {
    buildFrame(module, command, nullptr, 0, false);
}

StreamDataOut::StreamDataOut(int module, int command, const char* body, int bodyLength) : StreamDataOut() {
    buildFrame(module, command, body, bodyLength, true);
}

StreamDataOut::~StreamDataOut() {
    delete[] buffer_;
}

void StreamDataOut::buildFrame(int module, int command, const char* body, int bodyLength, bool withBody) {
    game::GMsg::CMsg envelope;
    envelope.set_event1(module);
    envelope.set_event2(command);
    if (withBody) {
        // A null body is accepted with length 0 and becomes an empty body field, which still
        // differs from a request built without a body.
        if (bodyLength < 0 || (bodyLength > 0 && !body)) {
            engine::log("StreamDataOut: invalid body of %d bytes for [%d,%d]", bodyLength, module, command);
            failed_ = true;
            return;
        }
        envelope.set_msgbody(body ? body : "", static_cast<size_t>(bodyLength));
    }
    const size_t size = envelope.ByteSizeLong();
    // The 4 bytes are the length prefix: an envelope of 4092 bytes just fits, one of 4093 is
    // refused before anything is written.
    if (size + 4 > static_cast<size_t>(kCapacity)) {
        engine::log("StreamDataOut: request [%d,%d] of %zu bytes exceeds the "
                    "%d-byte frame buffer",
                    module, command, size + 4, kCapacity);
        failed_ = true;
        return;
    }
    writeInt(static_cast<int>(size));
    // This uses the sizes cached by ByteSizeLong above, so the envelope must not change between
    // the two calls. It does no bounds check of its own and relies on the capacity test.
    envelope.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer_ + length_));
    length_ += static_cast<int>(size);
}

// Checks room without claiming it: length_ moves when the bytes are written, so a caller may
// reserve a total and then call writers that reserve their parts again.
bool StreamDataOut::reserve(int length) {
    if (failed_)
        return false;
    if (length < 0 || length > kCapacity - length_) {
        engine::log("StreamDataOut: write of %d bytes refused, %d of %d bytes used", length, length_, kCapacity);
        failed_ = true;
        return false;
    }
    return true;
}

void StreamDataOut::writeInt(int value) {
    if (!reserve(4))
        return;
    // Unsigned shifts give the same bytes for negative values; 300 is stored as 0, 0, 1, 44.
    const unsigned v = static_cast<unsigned>(value);
    buffer_[length_++] = static_cast<char>((v >> 24) & 0xff);
    buffer_[length_++] = static_cast<char>((v >> 16) & 0xff);
    buffer_[length_++] = static_cast<char>((v >> 8) & 0xff);
    buffer_[length_++] = static_cast<char>(v & 0xff);
}

void StreamDataOut::writeShort(short value) {
    if (!reserve(2))
        return;
    const unsigned v = static_cast<unsigned short>(value);
    buffer_[length_++] = static_cast<char>((v >> 8) & 0xff);
    buffer_[length_++] = static_cast<char>(v & 0xff);
}

void StreamDataOut::writeByte(signed char value) {
    if (!reserve(1))
        return;
    buffer_[length_++] = static_cast<char>(value);
}

void StreamDataOut::writeString(const char* bytes, int length, bool withLength) {
    // Length and bytes go in together or not at all.
    if (!reserve(length < 0 ? -1 : length + (withLength ? 2 : 0)))
        return;
    if (withLength)
        writeShort(static_cast<short>(length));
    writeDataWithRange(bytes, length);
}

void StreamDataOut::writeDataWithRange(const char* bytes, int length) {
    // Tested before the null check, so a null pointer with length 0 is a valid empty write.
    if (length == 0)
        return;
    if (!bytes) {
        engine::log("StreamDataOut: write of %d bytes from null refused", length);
        failed_ = true;
        return;
    }
    if (!reserve(length))
        return;
    std::memcpy(buffer_ + length_, bytes, static_cast<size_t>(length));
    length_ += length;
}
