#include "tools/testserver/Frames.h"

#include "main.pb.h"

#include <cctype>

namespace testserver {

std::string bigEndianLength(uint32_t length) {
    std::string bytes(4, '\0');
    bytes[0] = static_cast<char>((length >> 24) & 0xff);
    bytes[1] = static_cast<char>((length >> 16) & 0xff);
    bytes[2] = static_cast<char>((length >> 8) & 0xff);
    bytes[3] = static_cast<char>(length & 0xff);
    return bytes;
}

std::string frame(const game::GMsg::CMsg& envelope) {
    const std::string encoded = envelope.SerializeAsString();
    return bigEndianLength(static_cast<uint32_t>(encoded.size())) + encoded;
}

std::string frame(int module, int command, const std::optional<std::string>& body,
                  const std::optional<int64_t>& serverTime) {
    game::GMsg::CMsg envelope;
    envelope.set_event1(module);
    envelope.set_event2(command);
    if (body)
        envelope.set_msgbody(*body);
    if (serverTime)
        envelope.set_servertime(*serverTime);
    return frame(envelope);
}

std::string gatewayHeader(const std::string& host, int port) {
    return "tgw_l7_forward\r\nHost:" + host + ":" + std::to_string(port) + "\r\n\r\n";
}

std::string toHex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (i)
            text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

bool fromHex(const std::string& text, std::string& bytes) {
    bytes.clear();
    int high = -1;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (high != -1)
                return false;
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high == -1) {
            high = value;
        } else {
            bytes += static_cast<char>(high * 16 + value);
            high = -1;
        }
    }
    return high == -1;
}

} // namespace testserver
