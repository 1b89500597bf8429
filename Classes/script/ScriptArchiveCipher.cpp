#include "script/ScriptArchiveCipher.h"

#include <zlib.h>

namespace {

std::uint32_t crcByte(std::uint32_t crc, std::uint8_t byte) {
    static const z_crc_t* table = get_crc_table();
    return table[(crc ^ byte) & 0xff] ^ (crc >> 8);
}

} // namespace

ScriptArchiveCipher::ScriptArchiveCipher(const std::string& password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
    for (char c : password)
        update(static_cast<std::uint8_t>(c));
}

void ScriptArchiveCipher::update(std::uint8_t plain) {
    keys_[0] = crcByte(keys_[0], plain);
    keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1u;
    keys_[2] = crcByte(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
}

std::uint8_t ScriptArchiveCipher::decrypt(std::uint8_t cipher) {
    const std::uint32_t temp = (keys_[2] & 0xffffu) | 2u;
    const auto plain = static_cast<std::uint8_t>(cipher ^ (((temp * (temp ^ 1u)) >> 8) & 0xff));
    update(plain);
    return plain;
}

bool ScriptArchiveCipher::openEntry(const std::string& raw, std::uint8_t checkByte) {
    if (raw.size() < kHeaderSize)
        return false;
    std::uint8_t last = 0;
    for (std::size_t i = 0; i < kHeaderSize; ++i)
        last = decrypt(static_cast<std::uint8_t>(raw[i]));
    return last == checkByte;
}

std::string ScriptArchiveCipher::decryptRest(const std::string& raw) {
    std::string plain;
    if (raw.size() <= kHeaderSize)
        return plain;
    plain.resize(raw.size() - kHeaderSize);
    for (std::size_t i = kHeaderSize; i < raw.size(); ++i)
        plain[i - kHeaderSize] = static_cast<char>(decrypt(static_cast<std::uint8_t>(raw[i])));
    return plain;
}
