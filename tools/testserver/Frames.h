#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game::GMsg {
class CMsg;
}

namespace testserver {

// Byte forms of the game connection: a frame is a 4-byte big-endian length followed by the encoded
// envelope.
std::string bigEndianLength(uint32_t length);
std::string frame(const game::GMsg::CMsg& envelope);
// A frame for (module, command) with an optional body and an optional server time.
std::string frame(int module, int command, const std::optional<std::string>& body = std::nullopt,
                  const std::optional<int64_t>& serverTime = std::nullopt);
// The gateway header the client writes first on every connection.
std::string gatewayHeader(const std::string& host, int port);

std::string toHex(const std::string& bytes);
// Hex digits (blanks allowed between bytes); false on anything else.
bool fromHex(const std::string& text, std::string& bytes);

} // namespace testserver
