/*
 * Computes an MD5 digest piece by piece. update counts the message bits, gathers bytes in buffer_
 * and hands full 64-byte blocks to transform, which folds them into the four words of state_.
 * Asking for the digest runs finish, which sends the padding and the length through the same
 * update, unpacks state_ into digest_ and sets finished_, so a second read gives the same bytes.
 * An object serves one message, as nothing resets it.
 */
#include "data/MD5.h"

#include <cstring>

namespace {

// The sine table of RFC 1321: entry i is the integer part of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Left rotations of each step, four per round.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// bits must be 1 to 31, since shifting a 32-bit value by 32 is undefined; kShift holds 4 to 23.
inline std::uint32_t rotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

MD5::MD5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer_{}, digest_{} {}

MD5::MD5(const std::string& text) : MD5() {
    update(text);
}

void MD5::update(const void* data, std::size_t length) {
    if (finished_ || !data)
        return;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // Read before bitCount_ grows, because it tells how much of buffer_ is already filled: after
    // 70 bytes, 6 are waiting.
    std::size_t used = static_cast<std::size_t>((bitCount_ / 8) % 64);
    bitCount_ += static_cast<std::uint64_t>(length) * 8;
    const std::size_t room = 64 - used;
    std::size_t offset = 0;
    // With 60 bytes waiting and 80 arriving, room is 4: those complete the buffered block, the
    // next 64 are hashed straight from the input and the last 12 are buffered. Fewer than 64 bytes
    // therefore wait between calls.
    if (length >= room) {
        std::memcpy(buffer_ + used, bytes, room);
        transform(buffer_);
        for (offset = room; offset + 64 <= length; offset += 64)
            transform(bytes + offset);
        used = 0;
    }
    std::memcpy(buffer_ + used, bytes + offset, length - offset);
}

void MD5::transform(const std::uint8_t block[64]) {
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t(block[i * 4]) | std::uint32_t(block[i * 4 + 1]) << 8 |
                   std::uint32_t(block[i * 4 + 2]) << 16 | std::uint32_t(block[i * 4 + 3]) << 24;
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        std::uint32_t mixed;
        int word;
        switch (round) {
        case 0:
            mixed = (b & c) | (~b & d);
            word = i;
            break;
        case 1:
            mixed = (b & d) | (c & ~d);
            word = (5 * i + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            word = (3 * i + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            word = (7 * i) % 16;
            break;
        }
        // Step 17, for example, belongs to round 1, takes word (5 * 17 + 1) % 16 = 6 and rotates
        // by kShift[1][1] = 9.
        const std::uint32_t next = b + rotateLeft(a + mixed + kSine[i] + words[word], kShift[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::finish() {
    if (finished_)
        return;
    // Padding: one bit, zeros up to 56 bytes modulo 64, then the message length in bits.
    std::uint8_t length[8];
    // Saved before the padding goes in, because update adds the padding to bitCount_ as well.
    for (int i = 0; i < 8; ++i)
        length[i] = std::uint8_t(bitCount_ >> (8 * i));
    const std::size_t used = static_cast<std::size_t>((bitCount_ / 8) % 64);
    static const std::uint8_t padding[64] = {0x80};
    // With 3 bytes waiting, 53 bytes of padding reach 56; with 60 waiting, the length no longer
    // fits in this block, so 60 bytes reach 120. The 8 length bytes then end exactly on a block,
    // leaving nothing unhashed.
    update(padding, used < 56 ? 56 - used : 120 - used);
    update(length, 8);
    for (int i = 0; i < 16; ++i)
        digest_[i] = std::uint8_t(state_[i / 4] >> (8 * (i % 4)));
    // Set last, because update drops its input once this is true.
    finished_ = true;
}

const std::uint8_t* MD5::digest() {
    finish();
    return digest_;
}

std::string MD5::hexdigest() {
    static const char digits[] = "0123456789abcdef";
    finish();
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[i * 2] = digits[digest_[i] >> 4];
        text[i * 2 + 1] = digits[digest_[i] & 0x0f];
    }
    return text;
}

std::string MD5::hex(const std::string& text) {
    return MD5(text).hexdigest();
}
