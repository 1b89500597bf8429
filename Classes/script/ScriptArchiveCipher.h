#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The traditional zip encryption (the stream cipher of the zip format's application note), on the
// decrypting side, for the script archive. The platform's minizip reads the archive's entries raw
// (its reader is built without decryption); this class turns them back into their stored bytes.
class ScriptArchiveCipher {
public:
    static constexpr std::size_t kHeaderSize = 12;

    explicit ScriptArchiveCipher(const std::string& password);

    // Decrypts the 12-byte header at the start of the entry's raw bytes and checks its last byte
    // against the password check value (the high byte of the entry's CRC, or of its DOS time when
    // the entry has a data descriptor). False for a wrong password (or too few bytes).
    bool openEntry(const std::string& raw, std::uint8_t checkByte);
    // Decrypts the bytes after the header.
    std::string decryptRest(const std::string& raw);

private:
    std::uint8_t decrypt(std::uint8_t cipher);
    void update(std::uint8_t plain);

    std::uint32_t keys_[3];
};
