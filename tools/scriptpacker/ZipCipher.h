#pragma once

#include <cstdint>
#include <string>

namespace scriptpacker {

// The traditional zip encryption (the stream cipher of the zip format's application note), on the
// encrypting side. Debian's minizip cannot be used for it: its reader is built without decryption
// and its writer's cipher reads zlib's 32-bit CRC table through a 64-bit pointer.
class ZipCipher {
public:
    explicit ZipCipher(const std::string& password);

    // The 12-byte encryption header followed by the encrypted bytes; `crc` is the CRC-32 of the
    // entry's plain content, whose high byte the header carries as the password check.
    static std::string encryptEntry(const std::string& password, const std::string& data, std::uint32_t crc);

    std::uint8_t encrypt(std::uint8_t plain);

private:
    void update(std::uint8_t plain);
    std::uint8_t keyStream() const;

    std::uint32_t keys_[3];
};

} // namespace scriptpacker
