#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The MD5 message digest of RFC 1321, used for the signatures of requests to the customer-service and publisher
// interfaces. Feed the message in any number of pieces, then read the digest; reading it ends the message, and pieces
// fed afterwards are ignored.
class MD5 {
public:
    MD5();
    explicit MD5(const std::string& text);

    void update(const void* data, std::size_t length);
    void update(const std::string& text) { update(text.data(), text.size()); }

    // The 16 bytes of the digest.
    const std::uint8_t* digest();
    // The digest as 32 lowercase hexadecimal digits, two per byte.
    std::string hexdigest();

    // The lowercase hexadecimal digest of a whole text.
    static std::string hex(const std::string& text);

private:
    void transform(const std::uint8_t block[64]);
    void finish();

    std::uint32_t state_[4];
    std::uint64_t bitCount_ = 0;
    std::uint8_t buffer_[64];
    std::uint8_t digest_[16];
    bool finished_ = false;
};
