#include "net/StreamDataOut.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> bytesOf(const StreamDataOut& stream) {
    const auto* begin = reinterpret_cast<const unsigned char*>(stream.getBuffer());
    return std::vector<unsigned char>(begin, begin + stream.getLen());
}

TEST(StreamDataOut, FramesHaveTheExactWireBytes) {
    const std::string body = "\x08\x01";
    struct Case {
        const char* what;
        StreamDataOut stream;
        std::vector<unsigned char> wire;
    };
    // Module and command are present even when 0; a body is present even when empty.
    Case cases[] = {
        {"heartbeat (1, 0)", StreamDataOut(1, 0), {0x00, 0x00, 0x00, 0x04, 0x08, 0x01, 0x10, 0x00}},
        {"request (5, 7) with body 08 01",
         StreamDataOut(5, 7, body.data(), 2),
         {0x00, 0x00, 0x00, 0x08, 0x08, 0x05, 0x10, 0x07, 0x1A, 0x02, 0x08, 0x01}},
        {"(0, 0) without body", StreamDataOut(0, 0), {0x00, 0x00, 0x00, 0x04, 0x08, 0x00, 0x10, 0x00}},
        {"empty body is still carried",
         StreamDataOut(5, 7, "", 0),
         {0x00, 0x00, 0x00, 0x06, 0x08, 0x05, 0x10, 0x07, 0x1A, 0x00}},
        {"negative module is a 10-byte varint",
         StreamDataOut(-1, 1),
         {0x00, 0x00, 0x00, 0x0D, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x10, 0x01}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.stream.failed()) << c.what;
        EXPECT_EQ(c.wire, bytesOf(c.stream)) << c.what;
    }
}

TEST(StreamDataOut, WritesBigEndianAndLengthPrefixedStrings) {
    StreamDataOut stream;
    stream.writeInt(static_cast<int>(0x89abcdefu));
    stream.writeShort(-2);
    stream.writeByte(-128);
    stream.writeString("hey", 3, true);
    stream.writeString("!", 1, false);
    stream.writeDataWithRange("xy", 2);
    const std::vector<unsigned char> expected = {0x89, 0xab, 0xcd, 0xef, 0xff, 0xfe, 0x80, 0x00,
                                                 0x03, 'h',  'e',  'y',  '!',  'x',  'y'};
    EXPECT_EQ(expected, bytesOf(stream));
}

// The buffer is fixed: a frame or a write that does not fit is refused whole, never written past
// the end, and the stream stays failed so that the send path refuses it.
TEST(StreamDataOut, RefusesWhatDoesNotFitTheBuffer) {
    testsupport::LogCapture log;
    // Envelope overhead for a body of n bytes (n >= 128): 4 (module, command) + 1 tag + 2 length.
    const int largest = StreamDataOut::kCapacity - 4 - 7;
    const std::string body(StreamDataOut::kCapacity, 'b');
    StreamDataOut fits(5, 7, body.data(), largest);
    EXPECT_FALSE(fits.failed());
    EXPECT_EQ(StreamDataOut::kCapacity, fits.getLen());

    StreamDataOut tooBig(5, 7, body.data(), largest + 1);
    EXPECT_TRUE(tooBig.failed());
    EXPECT_EQ(0, tooBig.getLen());
    EXPECT_TRUE(log.contains("exceeds the 4096-byte frame buffer"));

    StreamDataOut filled;
    filled.writeDataWithRange(body.data(), StreamDataOut::kCapacity - 2);
    filled.writeInt(1); // 4 bytes do not fit in the last 2
    EXPECT_TRUE(filled.failed());
    filled.writeByte(1); // a failed stream stays as it was
    EXPECT_EQ(StreamDataOut::kCapacity - 2, filled.getLen());

    StreamDataOut prefixed;
    prefixed.writeDataWithRange(body.data(), StreamDataOut::kCapacity - 4);
    prefixed.writeString("abc", 3, true); // 2 + 3 bytes: neither the length nor the bytes go in
    EXPECT_TRUE(prefixed.failed());
    EXPECT_EQ(StreamDataOut::kCapacity - 4, prefixed.getLen());
}

} // namespace
