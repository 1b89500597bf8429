#pragma once

#include <string>

namespace engine {

// Percent-encodes a text for a URL query value (RFC 3986): the unreserved characters
// (A-Z, a-z, 0-9, "-", ".", "_", "~") stay, every other byte becomes "%XX" in upper-case hex.
std::string percentEncode(const std::string& text);

} // namespace engine
