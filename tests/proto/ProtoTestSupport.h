#pragma once

// Helpers shared by the protocol tests: hex <-> bytes and hand-built wire-format pieces, so
// that expected encodings and crafted inputs can be written byte by byte; the top-level layout
// of an encoding; the case tables and checks of the message tests; shared test values.

#include "delivery.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/repeated_field.h>
#include <google/protobuf/wire_format_lite.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prototest {

// Wire types of the protocol-buffer encoding.
enum WireType : uint32_t {
    kVarint = 0,
    kFixed64 = 1,
    kLengthDelimited = 2,
    kStartGroup = 3,
    kEndGroup = 4,
    kFixed32 = 5,
};

// "08 01 10 00" (spaces optional, either case) to the bytes it names.
// A character that is not a hex digit or a blank yields an empty result.
inline std::string bytesFromHex(const std::string& hex) {
    std::string out;
    int high = -1;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            v = c - 'A' + 10;
        } else if (c == ' ') {
            continue;
        } else {
            return std::string();
        }
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>((high << 4) | v));
            high = -1;
        }
    }
    return high < 0 ? out : std::string();
}

// Bytes as upper-case hex pairs separated by single blanks ("08 01 10 00").
inline std::string hexOf(const std::string& bytes) {
    std::string out;
    char pair[4];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, out.empty() ? "%02X" : " %02X", c);
        out += pair;
    }
    return out;
}

// Base-128 varint of an unsigned value (negative int32/int64 go through uint64, 10 bytes).
inline std::string varint(uint64_t value) {
    std::string out;
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
    return out;
}

// The key of a field: number and wire type.
inline std::string key(uint32_t field, WireType type) {
    return varint((static_cast<uint64_t>(field) << 3) | type);
}

// A whole varint field.
inline std::string varintField(uint32_t field, uint64_t value) {
    return key(field, kVarint) + varint(value);
}

// A whole length-delimited field (string, bytes, embedded message or packed list).
inline std::string lengthField(uint32_t field, const std::string& payload) {
    return key(field, kLengthDelimited) + varint(payload.size()) + payload;
}

// The encoding of a message through the runtime's own entry point.
inline std::string encode(const google::protobuf::MessageLite& message) {
    std::string out;
    message.SerializeToString(&out);
    return out;
}

// The encoding of a message of class M that `fill` fills in.
template <class M, class Fill> std::string encodeWith(Fill fill) {
    M m;
    fill(m);
    return encode(m);
}

// One field holding the values, either packed into one length-delimited record or one
// varint record per value.
inline std::string listField(uint32_t field, const std::vector<int64_t>& values, bool packed) {
    std::string out;
    for (int64_t v : values)
        out += packed ? varint(static_cast<uint64_t>(v)) : varintField(field, static_cast<uint64_t>(v));
    return packed ? lengthField(field, out) : out;
}

// The top-level keys of an encoding in wire order, each as its field number and a letter for
// its wire type (v varint, d length-delimited, q fixed64, f fixed32): "1v 2d 2d 9v".
inline std::string wireLayout(const std::string& bytes) {
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              static_cast<int>(bytes.size()));
    std::string out;
    while (uint32_t tag = in.ReadTag()) {
        static const char kLetters[] = "vqd??f";
        uint32_t type = tag & 7;
        if (!out.empty())
            out += ' ';
        out += std::to_string(tag >> 3);
        out += type < 6 ? kLetters[type] : '?';
        if (!google::protobuf::internal::WireFormatLite::SkipField(&in, tag))
            return out + " <malformed>";
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Values the message tests fill in.

// 2^40: survives only in an int64 field.
inline constexpr int64_t kId40 = int64_t{1} << 40;
// 2^40 + 5: likewise, and with low bits set.
inline constexpr int64_t kBig = kId40 + 5;
// "剑客 Ω" in UTF-8: multi-byte characters of two lengths and an ASCII blank.
inline constexpr const char* kUtf8Name = "\xE5\x89\x91\xE5\xAE\xA2 \xCE\xA9";

// A robbery record with every field set; the robber's name tells records apart.
inline void fillRob(game::GDelivery::MRobRecord* r, const char* robber) {
    r->set_robberid(kBig);
    r->set_robbername(robber);
    r->set_robbeeid(kBig + 1);
    r->set_robbeename("b");
    r->set_type(2);
    r->set_battleresult(1);
    r->set_battlefileid(kBig + 2);
    r->set_exp(3);
    r->set_bindsilver(4);
    r->set_color(4);
}

// An escort cart of any of the escort classes with every field they share set.
template <class Cart> void fillCart(Cart* c) {
    c->set_rid(kBig);
    c->set_arrivaltime(kBig + 9);
    c->set_rolename("owner");
    c->set_rolelevel(50);
    c->set_type(4);
    c->set_strength(1);
    c->set_round(2);
    c->set_expreward(3);
    c->set_bindsilverreward(4);
    c->set_insurance(1);
    c->set_winexpreward(5);
    c->set_winbindsilverreward(6);
}

// ---------------------------------------------------------------------------------------------
// Exact encodings.

// A message built and encoded by `encode`, and the bytes it must give ("08 01").
struct EncodeCase {
    const char* name;
    std::function<std::string()> encode;
    const char* hex;
};

// ---------------------------------------------------------------------------------------------
// Round trips.

// Encodes a filled message, checks its top-level layout, decodes the bytes into `decoded` (an
// empty instance of the same class) and checks that nothing was lost or changed on the way.
inline void expectRoundTrip(const google::protobuf::MessageLite& original, const char* layout,
                            google::protobuf::MessageLite* decoded) {
    const std::string bytes = encode(original);
    EXPECT_EQ(wireLayout(bytes), layout) << original.GetTypeName();
    EXPECT_TRUE(decoded->ParseFromString(bytes)) << original.GetTypeName();
    EXPECT_EQ(hexOf(encode(*decoded)), hexOf(bytes)) << original.GetTypeName();
}

// The same, returning the decoded copy.
template <class M> M roundTrip(const M& original, const char* layout) {
    M decoded;
    expectRoundTrip(original, layout, &decoded);
    return decoded;
}

// A factory of a message of class M that `fill` fills in.
template <class M, class Fill> std::function<std::unique_ptr<google::protobuf::MessageLite>()> filled(Fill fill) {
    return [fill] {
        auto m = std::make_unique<M>();
        fill(*m);
        return std::unique_ptr<google::protobuf::MessageLite>(std::move(m));
    };
}

// A message seen as its class M.
template <class M> const M& as(const google::protobuf::MessageLite& m) {
    return static_cast<const M&>(m);
}

// A filled message, the top-level layout of its encoding and what to check on the decoded copy
// (may be empty).
struct RoundTripCase {
    const char* name;
    std::function<std::unique_ptr<google::protobuf::MessageLite>()> build;
    const char* layout;
    std::function<void(const google::protobuf::MessageLite&)> check;
};

// Runs one case: the round trip of the built message, then the case's checks on the decoded copy.
inline void expectRoundTrip(const RoundTripCase& c) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<google::protobuf::MessageLite> original = c.build();
    std::unique_ptr<google::protobuf::MessageLite> decoded(original->New());
    expectRoundTrip(*original, c.layout, decoded.get());
    if (c.check)
        c.check(*decoded);
}

// ---------------------------------------------------------------------------------------------
// Repeated numbers, which the server may send packed.

// What a decoder read from a list field: whether the bytes decoded, the list's values and the
// decoded message encoded again.
struct Decoded {
    bool ok = false;
    std::vector<int64_t> values;
    std::string reencoded;
};
using Decoder = std::function<Decoded(const std::string&)>;

// A decoder into class M that reads the list `list` returns.
template <class M, class List> Decoder listOf(List list) {
    return [list](const std::string& bytes) {
        M m;
        Decoded d;
        d.ok = m.ParseFromString(bytes);
        const auto& values = list(m);
        d.values.assign(values.begin(), values.end());
        d.reencoded = m.SerializeAsString();
        return d;
    };
}

// A list field, the values to send in it and the decoder that reads it.
struct ListCase {
    const char* name;
    uint32_t field;
    std::vector<int64_t> values;
    Decoder decode;
};

// The list reads both forms, keeps the order, appends a packed run to unpacked records and
// writes one record per element when it encodes.
inline void expectReadPackedOrNot(const ListCase& c) {
    SCOPED_TRACE(c.name);
    const std::string unpacked = listField(c.field, c.values, false);
    const std::string packed = listField(c.field, c.values, true);

    Decoded fromPacked = c.decode(packed);
    ASSERT_TRUE(fromPacked.ok);
    EXPECT_EQ(fromPacked.values, c.values);
    EXPECT_EQ(hexOf(fromPacked.reencoded), hexOf(unpacked));

    Decoded mixed = c.decode(unpacked + packed);
    ASSERT_TRUE(mixed.ok);
    std::vector<int64_t> twice = c.values;
    twice.insert(twice.end(), c.values.begin(), c.values.end());
    EXPECT_EQ(mixed.values, twice);
}

// A check that the list of class M read through `list` takes `values` in packed form, encodes
// them one key per element and appends a packed run to an unpacked element.
template <class M, class T>
std::function<void()> packedList(const google::protobuf::RepeatedField<T>& (M::*list)() const, uint32_t field,
                                 const std::vector<int64_t>& values) {
    return [=] {
        M m;
        ASSERT_TRUE(m.ParseFromString(listField(field, values, true)));
        EXPECT_EQ(std::vector<int64_t>((m.*list)().begin(), (m.*list)().end()), values);
        std::string expected;
        for (std::size_t i = 0; i < values.size(); ++i)
            expected += (i ? " " : "") + std::to_string(field) + "v";
        EXPECT_EQ(wireLayout(encode(m)), expected);
        ASSERT_TRUE(m.ParseFromString(varintField(field, 9) + listField(field, values, true)));
        EXPECT_EQ((m.*list)().size(), static_cast<int>(values.size() + 1));
        EXPECT_EQ((m.*list)().Get(0), 9);
    };
}

// ---------------------------------------------------------------------------------------------
// 64-bit fields.

// A check that an int64 field of class M set through `set` reads back with every bit, also past
// 2^32 and for negative values.
template <class M> std::function<void()> int64Field(void (M::*set)(int64_t), int64_t (M::*get)() const) {
    return [=] {
        for (int64_t value : {kId40, int64_t{-1}, int64_t{1700000000123}, INT64_MIN}) {
            M m;
            (m.*set)(value);
            M back;
            EXPECT_TRUE(back.ParseFromString(encode(m))) << value;
            EXPECT_EQ((back.*get)(), value);
        }
    };
}

} // namespace prototest
