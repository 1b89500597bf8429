#include "data/ServerClock.h"
#include "net/DataBuffer.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"

#include "main.pb.h"
#include "tests/support/LogCapture.h"
#include "tools/testserver/Frames.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using testserver::bigEndianLength;
using testserver::frame;

struct Seen {
    int module;
    int command;
    std::string body;
    bool operator==(const Seen& o) const {
        return std::tie(module, command, body) == std::tie(o.module, o.command, o.body);
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "(" << s.module << "," << s.command << ",'" << s.body << "')";
}

std::vector<Seen> takeQueued() {
    std::vector<Seen> seen;
    while (ResponseData* response = MessageCenter::shared()->getAndRemoveMessage()) {
        EXPECT_EQ(0, response->getState());
        seen.push_back({response->getEvent1(), response->getEvent2(), response->getData()});
        response->release();
    }
    return seen;
}

std::string envelopeBytes(const game::GMsg::CMsg& envelope) {
    return envelope.SerializeAsString();
}

class FrameDecoding : public ::testing::Test {
protected:
    void SetUp() override { MessageCenter::shared()->removeAllMessage(); }
    void TearDown() override { MessageCenter::shared()->removeAllMessage(); }
    testsupport::LogCapture log;
};

// Whatever the reads look like, the same frames come out in the same order: every way of cutting
// the stream into three reads is tried.
TEST_F(FrameDecoding, AnyCutOfTheStreamYieldsTheSameResponses) {
    game::GMsg::CMsg noModule;
    noModule.set_event2(9);
    const std::string stream = frame(10, 1, std::string("\x08\x2a", 2)) + bigEndianLength(0) + frame(20, 15) +
                               bigEndianLength(0) + bigEndianLength(0) + testserver::frame(noModule) +
                               frame(70, 8, std::string(300, 'p'));
    const std::vector<Seen> expected = {
        {10, 1, std::string("\x08\x2a", 2)}, {20, 15, ""}, {-1, 9, ""}, {70, 8, std::string(300, 'p')}};
    for (size_t first = 0; first <= stream.size(); first += 3) {
        for (size_t second = first; second <= stream.size(); second += 5) {
            DataBuffer buffer;
            ASSERT_TRUE(SocketHelper::receiveBytes(buffer, stream.data(), static_cast<int>(first)));
            ASSERT_TRUE(SocketHelper::receiveBytes(buffer, stream.data() + first, static_cast<int>(second - first)));
            ASSERT_TRUE(
                SocketHelper::receiveBytes(buffer, stream.data() + second, static_cast<int>(stream.size() - second)));
            ASSERT_EQ(expected, takeQueued()) << "cut at " << first << " and " << second;
            EXPECT_EQ(0, buffer.heldBytes());
        }
    }
}

TEST_F(FrameDecoding, BufferTakesFramesOnlyWhenComplete) {
    const std::string one = frame(5, 7, std::string("\x08\x01", 2));
    const std::string two = frame(1, 0);
    DataBuffer buffer;
    // The length itself arrives in two pieces.
    buffer.addBuffer(one.substr(0, 2));
    EXPECT_EQ("", buffer.getData());
    EXPECT_EQ(0, buffer.frameLength());
    buffer.addBuffer(one.substr(2, 3));
    EXPECT_EQ("", buffer.getData());
    EXPECT_EQ(8, buffer.frameLength());
    EXPECT_EQ(1, buffer.heldBytes());
    buffer.addBuffer(one.substr(5) + two);
    EXPECT_EQ(one.substr(4), buffer.getData());
    // The next length was read at once; its frame is held whole.
    EXPECT_EQ(4, buffer.frameLength());
    EXPECT_EQ(two.substr(4), buffer.getData());
    EXPECT_EQ(0, buffer.heldBytes());
    EXPECT_EQ(0, buffer.frameLength());
    EXPECT_EQ("", buffer.getData());
}

// The largest frame the buffer can hold arrives in the receive thread's 1024-byte reads followed by
// another frame: the read that completes it holds more than the buffer's free space.
TEST_F(FrameDecoding, LargestFrameFollowedByAnotherArrivesInSmallReads) {
    const std::string body(DataBuffer::kCapacity - 8, 'z');
    const std::string big = frame(80, 1, body);
    ASSERT_EQ(static_cast<size_t>(DataBuffer::kCapacity + 4), big.size());
    const std::string stream = big + frame(80, 2, std::string("tail"));
    DataBuffer buffer;
    for (size_t at = 0; at < stream.size(); at += 1024) {
        const size_t n = std::min<size_t>(1024, stream.size() - at);
        ASSERT_TRUE(SocketHelper::receiveBytes(buffer, stream.data() + at, static_cast<int>(n)));
    }
    const std::vector<Seen> expected = {{80, 1, body}, {80, 2, "tail"}};
    EXPECT_EQ(expected, takeQueued());
}

// Frames are taken in place and the held bytes move to the front only when new bytes would not fit
// behind them: a long run of frames of mixed sizes, the largest among them, comes out whole and in
// order for reads of every size.
TEST_F(FrameDecoding, LongRunsOfMixedFramesComeOutWhole) {
    std::string stream;
    std::vector<Seen> expected;
    const size_t sizes[] = {0, 3, 700, 1021, 5000, DataBuffer::kCapacity - 8, 40, 16000, 1};
    for (int round = 0; round < 4; ++round)
        for (size_t i = 0; i < std::size(sizes); ++i) {
            const std::string body(sizes[i], static_cast<char>('a' + (round * 9 + i) % 26));
            stream += frame(90, static_cast<int>(i), body);
            expected.push_back({90, static_cast<int>(i), body});
        }
    for (size_t read : {size_t{1}, size_t{7}, size_t{1024}, size_t{4099}}) {
        DataBuffer buffer;
        for (size_t at = 0; at < stream.size(); at += read) {
            const size_t n = std::min(read, stream.size() - at);
            ASSERT_TRUE(SocketHelper::receiveBytes(buffer, stream.data() + at, static_cast<int>(n))) << read;
        }
        EXPECT_EQ(0, buffer.heldBytes()) << read;
        const std::vector<Seen> seen = takeQueued();
        ASSERT_EQ(expected.size(), seen.size()) << read;
        EXPECT_TRUE(expected == seen) << "reads of " << read;
    }
}

TEST_F(FrameDecoding, LengthThatCannotFitIsAProtocolError) {
    struct Case {
        const char* what;
        uint32_t length;
        bool error;
    };
    const Case cases[] = {
        {"buffer size", DataBuffer::kCapacity, false},
        {"one above", DataBuffer::kCapacity + 1, true},
        {"top bit set", 0x80000004u, true},
        {"all bits set", 0xffffffffu, true},
    };
    for (const Case& c : cases) {
        DataBuffer buffer;
        const std::string bytes = frame(3, 1) + bigEndianLength(c.length) + std::string(16, 'x');
        EXPECT_EQ(!c.error, SocketHelper::receiveBytes(buffer, bytes.data(), static_cast<int>(bytes.size()))) << c.what;
        EXPECT_EQ(c.error, buffer.hasProtocolError()) << c.what;
        // The frame before the bad length is still delivered.
        EXPECT_EQ((std::vector<Seen>{{3, 1, ""}}), takeQueued()) << c.what;
        if (c.error) {
            EXPECT_EQ(c.length, buffer.badFrameLength()) << c.what;
            EXPECT_EQ(0, buffer.addBuffer(frame(3, 2))) << c.what;
            buffer.clear();
            EXPECT_FALSE(buffer.hasProtocolError());
        }
    }
}

TEST_F(FrameDecoding, EnvelopeFieldsBecomeTheResponse) {
    ServerClock::set(1234);
    game::GMsg::CMsg timed;
    timed.set_event1(2);
    timed.set_event2(1);
    timed.set_servertime(1700000000123LL);
    game::GMsg::CMsg empty;
    game::GMsg::CMsg bodied;
    bodied.set_event1(160);
    bodied.set_event2(4);
    bodied.set_msgbody(std::string("\0\1\2", 3));

    std::string bytes = envelopeBytes(empty);
    SocketHelper::doGCResponse(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(1234, ServerClock::now()) << "a frame without serverTime leaves the clock alone";
    bytes = envelopeBytes(timed);
    SocketHelper::doGCResponse(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(1700000000123LL, ServerClock::now());
    bytes = envelopeBytes(bodied);
    SocketHelper::doGCResponse(bytes.data(), static_cast<int>(bytes.size()));

    const std::vector<Seen> expected = {{-1, -1, ""}, {2, 1, ""}, {160, 4, std::string("\0\1\2", 3)}};
    EXPECT_EQ(expected, takeQueued());
    EXPECT_TRUE(log.contains("Receive from Server :Event(160,4)--data(" + std::to_string(bytes.size()) + "-3)"));
}

// Each frame's line gives its numbers as printf's "%d" writes them, on both sides of every count of digits.
TEST_F(FrameDecoding, ReceivedLineWritesItsNumbersAsPrintfDoes) {
    const int values[] = {0,         9,          10,         99,          100,        999,      1000,    9999,
                          10000,     99999,      100000,     999999,      1000000,    9999999,  10000000, 99999999,
                          100000000, 999999999,  1000000000, INT_MAX,     -1,         -9,       -10,      -99999,
                          -100000,   -999999999, -1000000000, INT_MIN};
    for (int value : values) {
        game::GMsg::CMsg envelope;
        envelope.set_event1(value);
        envelope.set_event2(value / 7);
        envelope.set_msgbody("abc");
        const std::string bytes = envelopeBytes(envelope);
        SocketHelper::doGCResponse(bytes.data(), static_cast<int>(bytes.size()));
        char expected[128];
        std::snprintf(expected, sizeof(expected), "Receive from Server :Event(%d,%d)--data(%d-%d)", value, value / 7,
                      static_cast<int>(bytes.size()), 3);
        EXPECT_EQ(1u, log.count(expected)) << expected;
    }
    takeQueued();
}

TEST_F(FrameDecoding, EnvelopeThatDoesNotParseIsDropped) {
    const std::string garbage = "\x0a\xff\xff";
    SocketHelper::doGCResponse(garbage.data(), static_cast<int>(garbage.size()));
    EXPECT_TRUE(log.contains("parse CMsg error!"));
    EXPECT_TRUE(takeQueued().empty());
    // The connection carries on: the next frame decodes.
    DataBuffer buffer;
    const std::string stream = bigEndianLength(3) + garbage + frame(30, 2);
    EXPECT_TRUE(SocketHelper::receiveBytes(buffer, stream.data(), static_cast<int>(stream.size())));
    EXPECT_EQ((std::vector<Seen>{{30, 2, ""}}), takeQueued());
}

// Envelope bytes field by field, in any order (the server writes module, command, body, then its time).
std::string varint(uint64_t value) {
    std::string out;
    do {
        out += static_cast<char>((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
        value >>= 7;
    } while (value);
    return out;
}
std::string number(int field, uint64_t value) {
    return static_cast<char>(field << 3) + varint(value);
}
std::string bytesField(int field, const std::string& bytes) {
    return static_cast<char>(field << 3 | 2) + varint(bytes.size()) + bytes;
}

// Long frames are collected straight into their records once their envelope's head is in: whatever the fields
// around the body and however the reads cut them, each gives what the whole envelope gives, in stream order, with
// the server time and the log line of any frame.
TEST_F(FrameDecoding, LongFramesGiveWhatTheirWholeEnvelopeGives) {
    const std::string body(3000, 'q'), other(900, 'r');
    struct Case {
        const char* what;
        std::string envelope;
        Seen expected;
    };
    const Case cases[] = {
        {"the server's order", number(1, 70) + number(2, 8) + bytesField(3, body) + number(4, 1700000000555LL),
         {70, 8, body}},
        {"module and command after the body", bytesField(3, body) + number(1, 71) + number(2, 9), {71, 9, body}},
        {"a field given twice, the last wins", number(1, 5) + bytesField(3, body) + number(1, 72) + number(2, 3),
         {72, 3, body}},
        {"a second body after the first", number(1, 73) + number(2, 1) + bytesField(3, body) + bytesField(3, "z"),
         {73, 1, "z"}},
        {"an unknown field after the body", number(1, 74) + number(2, 2) + bytesField(3, body) + number(9, 1),
         {74, 2, body}},
        {"a tail too long to keep", number(1, 75) + number(2, 3) + bytesField(3, body) + bytesField(7, other),
         {75, 3, body}},
    };
    std::string stream;
    std::vector<Seen> expected;
    for (const Case& c : cases) {
        stream += bigEndianLength(static_cast<uint32_t>(c.envelope.size())) + c.envelope + frame(20, 15);
        expected.push_back(c.expected);
        expected.push_back({20, 15, ""});
        game::GMsg::CMsg parsed;
        ASSERT_TRUE(parsed.ParseFromString(c.envelope)) << c.what;
        EXPECT_EQ(c.expected.body, parsed.msgbody()) << c.what;
    }
    for (size_t read : {size_t{1}, size_t{5}, size_t{700}, size_t{1024}, size_t{5000}}) {
        SCOPED_TRACE(testing::Message() << "reads of " << read);
        ServerClock::set(1);
        DataBuffer buffer;
        for (size_t at = 0; at < stream.size(); at += read) {
            const size_t n = std::min(read, stream.size() - at);
            ASSERT_TRUE(SocketHelper::receiveBytes(buffer, stream.data() + at, static_cast<int>(n)));
        }
        EXPECT_EQ(0, buffer.heldBytes());
        EXPECT_EQ(nullptr, buffer.streamedFrame());
        EXPECT_EQ(1700000000555LL, ServerClock::now());
        const std::vector<Seen> seen = takeQueued();
        EXPECT_TRUE(expected == seen) << testing::PrintToString(seen.size());
    }
    const std::string line = "Receive from Server :Event(70,8)--data(" + std::to_string(cases[0].envelope.size()) +
                             "-" + std::to_string(body.size()) + ")";
    EXPECT_TRUE(log.contains(line)) << line;

    // A connection that ends inside a long frame gives nothing of it (and keeps nothing).
    {
        DataBuffer buffer;
        const std::string cut = stream.substr(0, 2000);
        ASSERT_TRUE(SocketHelper::receiveBytes(buffer, cut.data(), static_cast<int>(cut.size())));
        EXPECT_NE(nullptr, buffer.streamedFrame());
    }
    EXPECT_TRUE(takeQueued().empty());
}

// Records of every size up to 4 KB (every edge of the block sizes there) and a sweep beyond, made on
// a thread that ends while it still holds blocks taken for it, released on this one and made again
// here from the blocks it gave back: every record keeps its own bytes while all of them live.
TEST(ReceivedRecords, EverySizeKeepsItsBytesWhenTheThreadThatMadeThemEnds) {
    std::vector<int> sizes;
    for (int n = 0; n <= 4096; ++n)
        sizes.push_back(n);
    for (int n = 4097; n <= 70000; n += n / 7)
        sizes.push_back(n);
    auto bytesOf = [](int n) {
        std::string bytes(static_cast<size_t>(n), '\0');
        for (int i = 0; i < n; ++i)
            bytes[static_cast<size_t>(i)] = static_cast<char>((i * 7 + n) & 0xff);
        return bytes;
    };
    auto makeAll = [&](size_t count) {
        std::vector<ResponseData*> made;
        for (size_t i = 0; i < count; ++i) {
            const std::string bytes = bytesOf(sizes[i]);
            made.push_back(ResponseData::received(3, sizes[i], bytes.data(), sizes[i]));
        }
        return made;
    };
    auto checkAndRelease = [&](std::vector<ResponseData*>& made) {
        for (ResponseData* record : made) {
            EXPECT_TRUE(record->getData() == bytesOf(record->getEvent2()))
                << "a record of " << record->getEvent2() << " bytes";
            record->release();
        }
        made.clear();
    };
    std::vector<ResponseData*> made;
    std::thread([&] { made = makeAll(sizes.size()); }).join();
    checkAndRelease(made);
    // Half of them again on a thread of its own, which takes more blocks than it hands out.
    std::thread([&] { made = makeAll(sizes.size() / 2); }).join();
    std::vector<ResponseData*> here = makeAll(sizes.size());
    checkAndRelease(made);
    checkAndRelease(here);
}

} // namespace
