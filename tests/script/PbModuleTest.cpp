// The script module "pb": the wire format field by field, against bytes of the real protocol
// classes.
#include "main.pb.h"
#include "tests/support/ScriptTestSupport.h"

#include <lua.hpp>

#include <string>

namespace {

// Checks the Lua module pb against messages serialized by the generated protocol classes. One test
// writes an envelope field by field in Lua and compares the bytes; the other lets Lua read native
// bytes, passing the position returned by each read on to the next. Positions count from 1.
class PbModuleTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        ASSERT_EQ(run("pb = require 'pb'"), "");
    }
    std::string bytesOf(const std::string& expression) {
        lua_State* L = state();
        const std::string code = "return " + expression;
        if (luaL_dostring(L, code.c_str()) != 0)
            return std::string("error: ") + lua_tostring(L, -1);
        size_t length = 0;
        // The explicit length keeps zero bytes, which occur in the encoded body.
        const char* bytes = lua_tolstring(L, -1, &length);
        std::string result(bytes ? bytes : "", length);
        lua_pop(L, 1);
        return result;
    }
};

TEST_F(PbModuleTest, EncodesAnEnvelopeAsTheProtocolClassesDo) {
    game::GMsg::CMsg envelope;
    envelope.set_event1(160);
    envelope.set_event2(-5);
    envelope.set_msgbody(std::string("\x00\x01", 2));
    envelope.set_servertime(1700000000123LL);
    // The second argument of write_tag is the field number and the third the wire type, 0 for a
    // varint and 2 for data with a length. Fields are written in ascending order, since the
    // comparison is byte by byte.
    ASSERT_EQ(run("io = pb.new_iostring()\n"
                  "pb.write_tag(io, 1, 0); pb.write_varint(io, 160)\n"
                  "pb.write_tag(io, 2, 0); pb.write_varint(io, -5)\n"
                  "pb.write_tag(io, 3, 2); pb.write_bytes(io, '\\0\\1')\n"
                  "pb.write_tag(io, 4, 0); pb.write_varint(io, 1700000000123)"),
              "");
    EXPECT_EQ(bytesOf("tostring(io)"), envelope.SerializeAsString());
    EXPECT_EQ(bytesOf("tostring(#io)"), std::to_string(envelope.ByteSizeLong()));
    // The buffer's metatable is the one registered under its name.
    EXPECT_EQ(eval("getmetatable(io) == debug.getregistry()['protobuf.IOString']"), "true");
}

TEST_F(PbModuleTest, ReadsFieldsBackAndStopsAtTheEnd) {
    game::GMsg::CMsg envelope;
    envelope.set_event1(70);
    envelope.set_event2(-1);
    envelope.set_msgbody("body");
    lua_State* L = state();
    const std::string bytes = envelope.SerializeAsString();
    lua_pushlstring(L, bytes.data(), bytes.size());
    lua_setglobal(L, "s");
    ASSERT_EQ(run("local f, w, p = pb.read_tag(s, 1); local v; v, p = pb.read_varint(s, p)\n"
                  "a = f .. ':' .. w .. ':' .. v\n"
                  "f, w, p = pb.read_tag(s, p); v, p = pb.read_int(s, p); b = f .. ':' .. v\n"
                  "f, w, p = pb.read_tag(s, p); v, p = pb.read_bytes(s, p); c = f .. ':' .. v\n"
                  "rest = p"),
              "");
    EXPECT_EQ(eval("a"), "1:0:70");
    EXPECT_EQ(eval("b"), "2:-1");
    EXPECT_EQ(eval("c"), "3:body");
    // After the last field the position is one past the end.
    EXPECT_EQ(eval("rest"), std::to_string(bytes.size() + 1));

    // '\128' announces another byte that is missing, and '\5ab' promises five bytes but has two,
    // so both give nil. Zigzag 3 decodes to -2. skip starts at the length byte 2 at position 2,
    // passes it and "ab", and stops at 5.
    const std::pair<const char*, const char*> truncated[] = {
        {"pb.read_varint('\\128', 1)", "nil"},  {"pb.read_fixed32('abc', 1)", "nil"},
        {"pb.read_bytes('\\5ab', 1)", "nil"},   {"select(2, pb.read_fixed64('12345678', 1))", "9"},
        {"pb.read_zigzag('\\3', 1)", "-2"},     {"pb.read_sfixed32('\\255\\255\\255\\255', 1)", "-1"},
        {"pb.skip('\\10\\2ab\\8', 2, 2)", "5"},
    };
    for (const auto& c : truncated)
        EXPECT_EQ(eval(c.first), c.second) << c.first;
    // 1.5 is not an integer, so writing it must raise an error instead of dropping the fraction.
    EXPECT_NE(run("pb.write_varint(pb.new_iostring(), 1.5)"), "");
}

} // namespace
