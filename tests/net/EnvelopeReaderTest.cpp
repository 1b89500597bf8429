/*
 * Checks the hand-written envelope reader against the protocol-buffer library, which serves as the
 * reference. The reader may decline bytes, but whatever it accepts must parse in the library to
 * the same fields. One test fixes which envelopes it must accept or decline, and the other runs
 * the comparison over truncated and altered envelopes.
 */
#include "net/EnvelopeReader.h"

#include "main.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// What the protocol-buffer library makes of the bytes: whether they parse and the four fields.
struct Parsed {
    bool parses;
    bool hasModule, hasCommand, hasServerTime;
    int module, command;
    std::int64_t serverTime;
    std::string body;
};

// Fields are copied even when parsing fails, so look at parses first. A field that is not set
// yields the library's default.
Parsed byLibrary(const std::string& bytes) {
    game::GMsg::CMsg envelope;
    const bool parses = envelope.ParseFromArray(bytes.data(), int(bytes.size()));
    return {parses,
            envelope.has_event1(),
            envelope.has_event2(),
            envelope.has_servertime(),
            envelope.event1(),
            envelope.event2(),
            envelope.servertime(),
            envelope.msgbody()};
}

// Whenever the reader takes the bytes, the library parses them to the same fields.
void expectAgreement(const std::string& bytes) {
    // Fresh for each call, so an absent field is compared by its initial value, which must equal
    // the library's default.
    EnvelopeFields fields;
    if (!readEnvelopeInPlace(bytes.data(), int(bytes.size()), fields))
        return;
    const Parsed parsed = byLibrary(bytes);
    // A fatal assertion leaves only this helper, not the calling test, and requires it to return
    // void.
    ASSERT_TRUE(parsed.parses);
    EXPECT_EQ(fields.hasModule, parsed.hasModule);
    EXPECT_EQ(fields.hasCommand, parsed.hasCommand);
    EXPECT_EQ(fields.hasServerTime, parsed.hasServerTime);
    EXPECT_EQ(fields.module, parsed.module);
    EXPECT_EQ(fields.command, parsed.command);
    EXPECT_EQ(fields.serverTime, parsed.serverTime);
    EXPECT_EQ(std::string(fields.body ? fields.body : "", std::size_t(fields.bodyLength)), parsed.body);
}

std::string envelope(int module, int command, const std::string& body, std::int64_t serverTime, bool withTime = true) {
    game::GMsg::CMsg message;
    message.set_event1(module);
    message.set_event2(command);
    message.set_msgbody(body);
    // Leaving the time out differs from sending 0: only the latter sets the has-flag.
    if (withTime)
        message.set_servertime(serverTime);
    return message.SerializeAsString();
}

TEST(EnvelopeReader, ReadsWhatTheServerWritesAndLeavesTheRestToTheLibrary) {
    struct Case {
        const char* what;
        std::string bytes;
        bool inPlace;
    };
    // Strings with a zero byte need their explicit length. "\x05" and "abc" are separate literals
    // because a, b and c would otherwise be read as more hex digits. Two envelopes joined form one
    // message in which the later fields win: 3, 4 and "second". The bytes 85 00 spell 5 in two
    // bytes where one would do.
    const Case cases[] = {
        {"usual envelope", envelope(20, 3, std::string(300, 'b'), 1700000000000LL), true},
        {"empty body, no time", envelope(1, 2, "", 0, false), true},
        {"nothing at all", "", true},
        {"largest module", envelope(0x7fffffff, 0, "x", 1), true},
        {"field given twice keeps the last", envelope(1, 2, "first", 5) + envelope(3, 4, "second", 6), true},
        {"non-shortest varint", std::string("\x08\x85\x00", 3), true},
        {"negative module (ten-byte varint)", envelope(-1, 2, "x", 1), false},
        {"negative server time", envelope(1, 2, "x", -5), false},
        {"unknown field", envelope(1, 2, "x", 1) + std::string("\x28\x01", 2), false},
        {"module as bytes", std::string("\x0a\x01x", 3), false},
        {"body cut short", std::string("\x1a\x05" "abc", 5), false},
        {"varint cut short", std::string("\x08\x80", 2), false},
        {"group tag", std::string("\x0b\x0c", 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnvelopeFields fields;
        // Pins the decision itself, as expectAgreement passes silently when the reader declines.
        EXPECT_EQ(readEnvelopeInPlace(c.bytes.data(), int(c.bytes.size()), fields), c.inPlace);
        expectAgreement(c.bytes);
    }
}

// Every cut and every single-byte change of a few envelopes: what the reader takes, the library reads the same way.
TEST(EnvelopeReader, AgreesWithTheLibraryOnDamagedEnvelopes) {
    // 127 is the largest one-byte varint and 128 the smallest of two bytes. The 200-byte body also
    // needs a two-byte length.
    const std::string samples[] = {envelope(20, 3, "body bytes", 1700000000000LL), envelope(127, 128, "", 0),
                                   envelope(7, 300, std::string(200, 'z'), 1, false)};
    for (const std::string& sample : samples) {
        // Runs from the empty string up to and including the whole envelope.
        for (std::size_t cut = 0; cut <= sample.size(); ++cut)
            expectAgreement(sample.substr(0, cut));
        for (std::size_t at = 0; at < sample.size(); ++at)
            for (int value : {0x00, 0x01, 0x7f, 0x80, 0xff, 0x08, 0x1a, 0x20}) {
                std::string changed = sample;
                changed[at] = char(value);
                expectAgreement(changed);
            }
    }
}

} // namespace
