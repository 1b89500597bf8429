#include "net/EnvelopeReader.h"

namespace {

// A varint of at most `maxBytes` bytes; false when it is longer or runs past the end.
bool readVarint(const unsigned char*& at, const unsigned char* end, int maxBytes, std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < maxBytes && at < end; ++i) {
        const unsigned char byte = *at++;
        value |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

} // namespace

bool readEnvelopeInPlace(const char* bytes, int length, EnvelopeFields& out) {
    out = EnvelopeFields();
    if (!bytes || length < 0)
        return false;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = at + length;
    std::uint64_t value = 0;
    while (at < end) {
        const unsigned char tag = *at++;
        switch (tag) {
        case 0x08: // module, int32: a negative one takes ten bytes and is left to the library
        case 0x10: // command
            if (!readVarint(at, end, 5, value) || value > 0x7fffffffu)
                return false;
            (tag == 0x08 ? out.hasModule : out.hasCommand) = true;
            (tag == 0x08 ? out.module : out.command) = static_cast<int>(value);
            break;
        case 0x1a: // body, bytes
            if (!readVarint(at, end, 5, value) || value > static_cast<std::uint64_t>(end - at))
                return false;
            out.body = reinterpret_cast<const char*>(at);
            out.bodyLength = static_cast<int>(value);
            at += value;
            break;
        case 0x20: // server time, int64
            if (!readVarint(at, end, 9, value))
                return false;
            out.hasServerTime = true;
            out.serverTime = static_cast<std::int64_t>(value);
            break;
        default:
            return false;
        }
    }
    return true;
}
