// The script module "protobuf.c": tables to bodies and back from a descriptor set, checked
// against the real protocol classes.
#include "main.pb.h"
#include "script/WireFormat.h"
#include "tests/support/ScriptTestSupport.h"

#include <lua.hpp>

#include <cstring>
#include <limits>
#include <string>

namespace {

// Descriptor messages written with the wire format, as the protocol compiler writes them.
std::string lengthField(int number, const std::string& bytes) {
    // The key varint packs the field number above the three-bit wire type, and the byte count
    // follows it. For example, lengthField(1, "ab") gives the bytes 10, 2, 'a', 'b', since 1 << 3
    // | 2 is 10.
    std::string out;
    wire::appendVarint(out, (static_cast<uint64_t>(number) << 3) | wire::kLengthDelimited);
    wire::appendVarint(out, bytes.size());
    return out + bytes;
}
// Wire type 0 needs no bits of its own, so the key is just the number shifted: varintField(3, 1)
// gives 24, 1.
std::string varintField(int number, uint64_t value) {
    std::string out;
    wire::appendVarint(out, static_cast<uint64_t>(number) << 3);
    wire::appendVarint(out, value);
    return out;
}
// Builds the body of one field descriptor without its own key, so the caller wraps the result as
// field 2 of a message. Label 1 is optional and 3 is repeated; type takes the protocol compiler's
// type numbers, such as 5 for int32 or 11 for a message, which also needs typeName.
std::string field(const char* name, int number, int type, int label = 1, const char* typeName = nullptr,
                  bool packed = false) {
    std::string out = lengthField(1, name) + varintField(3, number) + varintField(4, label) + varintField(5, type);
    if (typeName)
        out += lengthField(6, typeName);
    // The packed flag sits in a nested options message, so it is wrapped twice: 66, 2 for the
    // options field and its length, then 16, 1 for the flag itself.
    if (packed)
        out += lengthField(8, varintField(2, 1));
    return out;
}
// Adds a key for the name alone. The fields and nested types must arrive already wrapped, as
// fields 2 and 3 of the message descriptor, or their bytes would be read as part of the message
// itself.
std::string message(const char* name, const std::string& fields, const std::string& nested = "") {
    return lengthField(1, name) + fields + nested;
}

// Builds the set from the inside out, because each level needs the finished bytes of the one below
// to write its length. The two files become two entries of field 1.
std::string descriptorSet() {
    const std::string envelope =
        message("CMsg", lengthField(2, field("event1", 1, 5)) + lengthField(2, field("event2", 2, 5)) +
                            lengthField(2, field("msgbody", 3, 12)) + lengthField(2, field("serverTime", 4, 3)));
    // The package and the message name together give the name the scripts use, game.GMsg.CMsg.
    // Numbers and types here have to agree with the generated class in main.pb.h, against which
    // the first test checks the bytes.
    const std::string main = lengthField(1, "main.proto") + lengthField(2, "game.GMsg") + lengthField(4, envelope);
    const std::string inner = message("Inner", lengthField(2, field("id", 1, 5)) + lengthField(2, field("tag", 2, 9)));
    // One field for each kind of encoding under test: repeated, nested, zigzag (type 18), boolean,
    // fixed 32 and 64 bits, packed and text. Message types are named in full with a leading dot,
    // as the protocol compiler writes them.
    const std::string sample = message(
        "Sample",
        lengthField(2, field("nums", 1, 5, 3)) + lengthField(2, field("inner", 2, 11, 1, ".test.Sample.Inner")) +
            lengthField(2, field("items", 3, 11, 3, ".test.Sample.Inner")) + lengthField(2, field("delta", 4, 18)) +
            lengthField(2, field("flag", 5, 8)) + lengthField(2, field("ratio", 6, 1)) +
            lengthField(2, field("f", 7, 7)) + lengthField(2, field("packed", 8, 5, 3, nullptr, true)) +
            lengthField(2, field("name", 9, 9)) + lengthField(2, field("g", 10, 2)),
        lengthField(3, inner));
    const std::string test = lengthField(1, "test.proto") + lengthField(2, "test") + lengthField(4, sample);
    return lengthField(1, main) + lengthField(1, test);
}

// Each test begins with an engine whose global `codec` is the module with both descriptor files
// registered. Bodies cross between C++ and the scripts through globals, by way of setGlobal and
// global.
class ProtobufCodecModuleTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        lua_State* L = state();
        const std::string set = descriptorSet();
        lua_pushlstring(L, set.data(), set.size());
        lua_setglobal(L, "descriptors");
        // The descriptors go through a global because they hold bytes that a script literal would
        // need escaped. The assert turns the nil that register returns for bad input into a script
        // error, which run then reports.
        ASSERT_EQ(run("codec = require 'protobuf.c'; assert(codec.register(descriptors))"), "");
    }
    // Pushes with an explicit length, so zero bytes inside a body do not cut it short.
    void setGlobal(const char* name, const std::string& bytes) {
        lua_pushlstring(state(), bytes.data(), bytes.size());
        lua_setglobal(state(), name);
    }
    std::string global(const char* name) {
        lua_getglobal(state(), name);
        size_t length = 0;
        const char* bytes = lua_tolstring(state(), -1, &length);
        // The bytes are copied before the pop, since Lua guarantees the pointer only while the
        // value is on the stack. A nil global gives a null pointer and so an empty string.
        std::string result(bytes ? bytes : "", length);
        lua_pop(state(), 1);
        return result;
    }
};

TEST_F(ProtobufCodecModuleTest, EnvelopesMatchTheProtocolClassesBothWays) {
    // The doubled backslashes leave escapes for Lua to read, so msgbody is three bytes: zero, 'x',
    // zero. The server time needs more than 32 bits but is exact in a Lua number, which holds
    // integers up to 2^53.
    ASSERT_EQ(run("out = codec.encode('game.GMsg.CMsg', {event1 = 2, event2 = -7, msgbody = '\\0x\\0',"
                  " serverTime = 1700000000123})"),
              "");
    game::GMsg::CMsg decoded;
    ASSERT_TRUE(decoded.ParseFromString(global("out")));
    EXPECT_EQ(decoded.event1(), 2);
    EXPECT_EQ(decoded.event2(), -7);
    EXPECT_EQ(decoded.msgbody(), std::string("\0x\0", 3));
    EXPECT_EQ(decoded.servertime(), 1700000000123LL);

    game::GMsg::CMsg envelope;
    envelope.set_event1(160);
    // The length is passed because the constructor from a plain literal would stop at the zero
    // byte and leave one byte instead of two.
    envelope.set_msgbody(std::string("\x08\x00", 2));
    setGlobal("body", envelope.SerializeAsString());
    // The leading dot is accepted here, while the encode above names the same type without it.
    ASSERT_EQ(run("t = codec.decode('.game.GMsg.CMsg', body)"), "");
    EXPECT_EQ(eval("t.event1"), "160");
    EXPECT_EQ(eval("t.event2"), "nil"); // absent fields stay absent
    EXPECT_EQ(eval("#t.msgbody"), "2");
}

TEST_F(ProtobufCodecModuleTest, RepeatedNestedAndPackedFields) {
    // The values sit where a wrong encoding would show: 300 takes two varint bytes, -3 goes
    // through zigzag, and 4000000000 fits an unsigned 32-bit field but not a signed one.
    ASSERT_EQ(run("s = {nums = {1, 2, 300}, inner = {id = 5, tag = 'in'}, items = {{id = 1}, {id = 2, tag = 'b'}},"
                  " delta = -3, flag = true, ratio = 0.5, f = 4000000000, packed = {7, 8}, name = '侠'}\n"
                  "back = codec.decode('test.Sample', codec.encode('test.Sample', s))"),
              "");
    // Each expression joins several checks into one text. The third one reads a tag that was never
    // set, so its "nil" shows that an absent field of a repeated message stays absent.
    const std::pair<const char*, const char*> cases[] = {
        {"#back.nums .. ':' .. back.nums[3]", "3:300"},
        {"back.inner.id .. back.inner.tag", "5in"},
        {"#back.items .. back.items[2].tag .. tostring(back.items[1].tag)", "2bnil"},
        {"back.delta", "-3"},
        {"back.flag", "true"},
        {"back.ratio", "0.5"},
        {"back.f", "4000000000"},
        {"back.packed[1] + back.packed[2]", "15"},
        {"back.name", "侠"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(c.first), c.second) << c.first;
    // A packed field is written as one length-delimited run; unpacked numbers one by one, and a
    // decoder accepts both.
    EXPECT_EQ(eval("codec.encode('test.Sample', {packed = {1, 2}}) == '\\66\\2\\1\\2'"), "true");
    // Key 8 is field 1 as a varint (1 << 3), repeated before each number.
    EXPECT_EQ(eval("codec.encode('test.Sample', {nums = {1, 2}}) == '\\8\\1\\8\\2'"), "true");
    // Key 10 is the same field 1 as a length-delimited run (1 << 3 | 2), although the descriptor
    // does not declare it packed.
    EXPECT_EQ(eval("#codec.decode('test.Sample', '\\10\\2\\1\\2').nums"), "2");
}

// Bodies that a decode accepts encode again to the same bytes, whatever their floating fields hold.
TEST_F(ProtobufCodecModuleTest, FloatingFieldsEncodeAnyValueTheyDecode) {
    // Writes the body by hand from the raw bits, so the expected bytes do not depend on the codec.
    // Field 6 comes before field 10, and the encoder has to keep that order for the comparison
    // below to hold.
    auto body = [](double ratio, float g) {
        uint64_t ratioBits = 0;
        std::memcpy(&ratioBits, &ratio, sizeof(ratioBits));
        uint32_t gBits = 0;
        std::memcpy(&gBits, &g, sizeof(gBits));
        std::string out;
        wire::appendVarint(out, (6u << 3) | wire::kFixed64);
        wire::appendFixed64(out, ratioBits);
        wire::appendVarint(out, (10u << 3) | wire::kFixed32);
        wire::appendFixed32(out, gBits);
        return out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const float finf = std::numeric_limits<float>::infinity();
    // Large finite values, both infinities and tiny negatives. -1e-40 is below the smallest normal
    // float, so it also covers a subnormal.
    const std::string bodies[] = {
        body(1e300, 3e38f),
        body(inf, finf),
        body(-inf, -finf),
        body(-1e-300, -1e-40f),
    };
    for (const std::string& original : bodies) {
        setGlobal("body", original);
        ASSERT_EQ(run("again = codec.encode('test.Sample', codec.decode('test.Sample', body))"), "");
        // A float survives the way through a Lua double and back without loss, so equality of the
        // bytes can be demanded.
        EXPECT_EQ(global("again"), original);
    }
    // NaN stays NaN (the script engine keeps one NaN of its own, so its bits may differ).
    setGlobal("body", body(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()));
    // Decodes, encodes and decodes again, so a NaN lost in either direction would show. NaN is the
    // one value that differs from itself, which the next check uses.
    ASSERT_EQ(run("back = codec.decode('test.Sample', codec.encode('test.Sample', codec.decode('test.Sample', body)))"),
              "");
    EXPECT_EQ(eval("back.ratio ~= back.ratio and back.g ~= back.g"), "true");
    // A number beyond the float range is written as the infinity of its sign.
    ASSERT_EQ(run("back = codec.decode('test.Sample', codec.encode('test.Sample', {g = -1e300, ratio = 1e300}))"), "");
    EXPECT_EQ(eval("back.g == -math.huge and back.ratio == 1e300"), "true");
}

TEST_F(ProtobufCodecModuleTest, RefusesWhatItCannotEncodeOrDecode) {
    struct Case {
        const char* code;
        const char* message;
    };
    // Refusals by encode are raised as script errors, so run returns their text; each message here
    // is a part of that text. Note that the number 1 is not taken for a boolean.
    const Case cases[] = {
        {"codec.encode('test.Nope', {})", "unknown message type test.Nope"},
        {"codec.encode('test.Sample', {flag = 1})", "field 'flag' of test.Sample expects a boolean"},
        {"codec.encode('test.Sample', {nums = 3})", "repeated field 'nums'"},
        {"codec.encode('test.Sample', {inner = 'x'})", "expects a table"},
    };
    for (const Case& c : cases) {
        const std::string error = run(c.code);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.code << " -> " << error;
    }
    // Key 18 is field 2, length-delimited; it announces nine bytes and one follows. Unlike encode,
    // decode raises nothing: it returns nil, with the reason as its second result.
    EXPECT_EQ(eval("codec.decode('test.Sample', '\\18\\9\\8')"), "nil"); // runs past the end
    EXPECT_EQ(eval("select(2, codec.decode('test.Nope', ''))"), "protobuf.c: unknown message type test.Nope");
    // 255 has the continuation bit set and no byte after it, so it is an unfinished varint.
    EXPECT_EQ(eval("codec.register('\\255')"), "nil");
    // Unknown fields are skipped.
    EXPECT_EQ(eval("codec.decode('test.Sample', '\\248\\6\\1\\40\\1').flag"), "true");
}

} // namespace
