/*
 * Encrypts a zip entry with a byte-wise stream cipher whose three keys are first stirred by the
 * password. Each byte is combined with a key stream byte and then fed back into the keys, so the
 * result depends on everything before it, and one object serves one entry from header to end.
 */
#include "tools/scriptpacker/ZipCipher.h"

#include <zlib.h>

#include <random>

namespace scriptpacker {

namespace {

std::uint32_t crcByte(std::uint32_t crc, std::uint8_t byte) {
    static const z_crc_t* table = get_crc_table();
    return table[(crc ^ byte) & 0xff] ^ (crc >> 8);
}

} // namespace

ZipCipher::ZipCipher(const std::string& password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
    for (char c : password)
        update(static_cast<std::uint8_t>(c));
}

// The order matters: the second key uses the new first key, and the third uses the top byte of the
// new second. The arithmetic wraps at 32 bits by design.
void ZipCipher::update(std::uint8_t plain) {
    keys_[0] = crcByte(keys_[0], plain);
    keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1u;
    keys_[2] = crcByte(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
}

std::uint8_t ZipCipher::keyStream() const {
    // For low bits 0x1234, temp is 0x1236 and the product 4662 * 4663 = 21738906, which gives the
    // byte 0xb5.
    const std::uint32_t temp = (keys_[2] & 0xffffu) | 2u;
    return static_cast<std::uint8_t>(((temp * (temp ^ 1u)) >> 8) & 0xff);
}

std::uint8_t ZipCipher::encrypt(std::uint8_t plain) {
    const std::uint8_t cipher = static_cast<std::uint8_t>(plain ^ keyStream());
    // The keys advance with the plain byte, after the key stream byte was taken; a decrypting
    // reader follows the same order.
    update(plain);
    return cipher;
}

std::string ZipCipher::encryptEntry(const std::string& password, const std::string& data, std::uint32_t crc) {
    ZipCipher cipher(password);
    std::string out;
    out.reserve(12 + data.size());
    std::random_device random;
    for (int i = 0; i < 10; ++i)
        out.push_back(static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>(random() & 0xff))));
    // For a CRC of 0xAABBCCDD the last two header bytes are 0xBB and 0xAA before encryption.
    out.push_back(static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>((crc >> 16) & 0xff))));
    out.push_back(static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>((crc >> 24) & 0xff))));
    for (char c : data)
        out.push_back(static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>(c))));
    return out;
}

} // namespace scriptpacker
