/*
 * Checks MD5 digests, written as lower-case hex, against fixed values and against each other.
 * Known messages test the one-call form MD5::hex, and messages of chosen lengths test the padding.
 * The last test feeds one message in two pieces through update and expects hexdigest to agree with
 * MD5::hex.
 */
#include "data/MD5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "abc...zabc..." of the given length.
std::string alphabet(std::size_t length) {
    std::string text;
    // The letters wrap after 26, so a length of 28 ends in "zab".
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(char('a' + i % 26));
    return text;
}

struct Vector {
    std::string message;
    const char* digest;
};

TEST(MD5Test, MatchesTheTestSuiteOfTheStandard) {
    const Vector vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"张三", "615db57aa314529aaa0fbe95b3e95bd3"}, // bytes above 127 (UTF-8
                                                      // role names)
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.message);
        EXPECT_EQ(v.digest, MD5::hex(v.message));
    }
}

// Lengths around the padding boundaries (56 bytes modulo 64) and the block size.
TEST(MD5Test, PadsEveryLengthAroundTheBlockBoundaries) {
    // Padding adds one marker byte and an eight-byte length. With 55 bytes that fills a block
    // exactly (55 + 1 + 8 = 64), while 56 spills into a second one. 119 and 120 are the same pair
    // one block later.
    const struct {
        std::size_t length;
        const char* digest;
    } cases[] = {
        {55, "0d7ae056b2f015cd7dc67494efd658f1"},  {56, "31fcfb5165169eb55898e7e4cf34d19a"},
        {57, "fd62afaf3aa1e2a52882cb464f5ccc4d"},  {63, "1b30c0670c15e7da3c2ba7bce77ebe99"},
        {64, "a2eaf6295c32adc403865fd96a2f182b"},  {65, "eba2cce0ca8df47e62414a736b3105a2"},
        {119, "b05187e08da41fa3ef16bd56afaafd99"}, {120, "62af9b597a9f55e16ab2b897387fc052"},
        {128, "3e8c1ccbd71838ef3df4b72e57fb9bf6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(c.digest, MD5::hex(alphabet(c.length)));
    }
}

TEST(MD5Test, PiecesGiveTheDigestOfTheWholeMessage) {
    const std::string message = alphabet(150);
    const std::string whole = MD5::hex(message);
    // Both ends are included, so the first piece is empty at cut 0 and the second at cut 150. The
    // message spans two full blocks and 22 bytes, so cuts fall before, on and after block edges.
    for (std::size_t cut = 0; cut <= message.size(); ++cut) {
        MD5 md5;
        // The two pieces take different overloads, a string here and a pointer with a length
        // below.
        md5.update(message.substr(0, cut));
        md5.update(message.data() + cut, message.size() - cut);
        ASSERT_EQ(whole, md5.hexdigest()) << "cut at " << cut;
    }
    // Reading the digest ends the message: later pieces change nothing.
    MD5 ended("abc");
    const std::string first = ended.hexdigest();
    ended.update("more");
    EXPECT_EQ(first, ended.hexdigest());
}

} // namespace
