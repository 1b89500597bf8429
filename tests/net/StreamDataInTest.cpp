#include "net/StreamDataIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(StreamDataIn, ReadsBigEndianSignedValuesInOrder) {
    const unsigned char bytes[] = {0xff, 0x80, 0x01, 0xfe, 0xdc, 0xba, 0x98, 0x00, 0x00, 0x00, 0x7f, 'h', 'i', '!'};
    StreamDataIn in(reinterpret_cast<const char*>(bytes), sizeof bytes);
    EXPECT_EQ(-1, in.readByte());
    EXPECT_EQ(static_cast<short>(0x8001), in.readShort());
    EXPECT_EQ(static_cast<int>(0xfedcba98u), in.readInt());
    EXPECT_EQ(0x7f, in.readInt());
    char text[3] = {};
    in.readString(text, 3);
    EXPECT_EQ(std::string("hi!"), std::string(text, 3));
    EXPECT_EQ(14, in.position());
    EXPECT_EQ(0, in.remaining());
    EXPECT_FALSE(in.failed());
}

TEST(StreamDataIn, KeepsItsOwnCopy) {
    std::vector<char> source = {0x00, 0x2a};
    StreamDataIn in(source.data(), static_cast<int>(source.size()));
    source.assign(source.size(), 0x11);
    source.clear();
    source.shrink_to_fit();
    EXPECT_EQ(42, in.readShort());
}

TEST(StreamDataIn, RangeReadTakesBytesFromItsOffsetAndAdvancesByLength) {
    const char bytes[] = {'a', 'b', 'c', 'd', 'e'};
    StreamDataIn in(bytes, 5);
    char out[2] = {};
    in.readDataWithRange(out, 3, 2);
    EXPECT_EQ(std::string("de"), std::string(out, 2));
    EXPECT_EQ(2, in.position());
    EXPECT_EQ('c', in.readByte());
    EXPECT_FALSE(in.failed());
}

// Every read that does not fit yields zeros, fails the stream for good and leaves the position at
// the end; the copy is exactly as long as the data, so the sanitizers see any read outside it.
TEST(StreamDataIn, ReadsPastTheEndYieldZerosAndFail) {
    struct Case {
        const char* what;
        int length;   // bytes in the stream, all 0x7f
        int consumed; // bytes read successfully first
        char kind;    // 'b' byte, 's' short, 'i' int, 't' text of 3, 'r' range (start 4, length 2), 'n' text of -1
    };
    const Case cases[] = {
        {"byte of an empty stream", 0, 0, 'b'}, {"short with one byte left", 3, 2, 's'},
        {"int with three left", 3, 0, 'i'},     {"int at the end", 4, 4, 'i'},
        {"text of 3 with 2 left", 5, 3, 't'},   {"range starting past the end", 4, 0, 'r'},
        {"negative length", 4, 0, 'n'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> bytes(static_cast<size_t>(c.length), 0x7f);
        StreamDataIn in(bytes.data(), c.length);
        char skip[8];
        if (c.consumed)
            in.readString(skip, c.consumed);
        ASSERT_FALSE(in.failed());
        char out[4] = {1, 1, 1, 1};
        long long value = -99;
        switch (c.kind) {
        case 'b':
            value = in.readByte();
            break;
        case 's':
            value = in.readShort();
            break;
        case 'i':
            value = in.readInt();
            break;
        case 't':
            in.readString(out, 3);
            value = out[0] | out[1] | out[2];
            break;
        case 'r':
            in.readDataWithRange(out, 4 + 1, 2);
            value = out[0] | out[1];
            break;
        case 'n':
            in.readString(out, -1);
            value = 0;
            EXPECT_EQ(1, out[0]); // nothing written for a negative length
            break;
        }
        EXPECT_EQ(0, value);
        EXPECT_TRUE(in.failed());
        EXPECT_EQ(c.length, in.position());
        EXPECT_EQ(0, in.readByte()); // stays failed and at the end
        EXPECT_TRUE(in.failed());
    }
}

} // namespace
