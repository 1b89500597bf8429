// The byte-level contract of the message classes: what they write, what they accept,
// what they refuse, and the names and defaults the rest of the client relies on.

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ProtoTestSupport.h"
#include "ResourcesUpdate.pb.h"
#include "account.pb.h"
#include "bug.pb.h"
#include "command.pb.h"
#include "main.pb.h"
#include "object.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "skill.pb.h"
#include "task.pb.h"
#if __has_include("jijin.pb.h")
#include "jijin.pb.h"
#endif

using namespace prototest;

namespace {

TEST(ProtoEncoding, WritesTheExpectedBytes) {
    const std::vector<EncodeCase> cases = {
        {"heartbeat envelope writes both events even when zero",
         [] {
             game::GMsg::CMsg m;
             m.set_event1(1);
             m.set_event2(0);
             return encode(m);
         },
         "08 01 10 00"},
        {"bodiless request envelope holds fields 1 and 2 only",
         [] {
             game::GMsg::CMsg m;
             m.set_event1(10);
             m.set_event2(4);
             return encode(m);
         },
         "08 0A 10 04"},
        {"envelope with a body handed over empty keeps field 3",
         [] {
             game::GMsg::CMsg m;
             m.set_event1(20);
             m.set_event2(17);
             m.set_msgbody("");
             return encode(m);
         },
         "08 14 10 11 1A 00"},
        {"envelope carries the body's encoding",
         [] {
             game::GSkill::Msg_30_3 body;
             body.set_skillid(7);
             game::GMsg::CMsg m;
             m.set_event1(30);
             m.set_event2(3);
             m.set_msgbody(encode(body));
             return encode(m);
         },
         "08 1E 10 03 1A 02 08 07"},
        {"negative int32 is sign-extended to ten bytes",
         [] {
             game::GResources::Msg_590_1 m;
             m.set_mapversionnum(12);
             m.set_sceneversionnum(-1);
             return encode(m);
         },
         "08 0C 10 FF FF FF FF FF FF FF FF FF 01"},
        {"login request with no field set is empty", [] { return encode(game::GAccount::Msg_10_2()); }, ""},
        {"field-less requests are empty",
         [] {
             return encode(game::GRole::Msg_20_17()) + encode(game::GRole::Msg_20_23()) +
                    encode(game::GRole::Msg_20_24()) + encode(game::GScene::Msg_70_18());
         },
         ""},
        {"empty role record is empty", [] { return encode(game::MRoleObj()); }, ""},
        {"explicitly set zero is written",
         [] {
             game::GTask::Msg_160_14 m;
             m.set_type(0);
             return encode(m);
         },
         "08 00"},
        {"position (0, 0) is two present fields",
         [] {
             game::GScene::Msg_70_3 m;
             m.mutable_pos()->set_posx(0);
             m.mutable_pos()->set_posy(0);
             return encode(m);
         },
         "0A 04 08 00 10 00"},
        {"monster fight request uses field 2",
         [] {
             game::GScene::Msg_70_8 m;
             m.set_id(5);
             return encode(m);
         },
         "10 05"},
        {"plain notice has field 3 only",
         [] {
             game::GMsg::Msg_2_2 m;
             m.set_mapkey("k");
             return encode(m);
         },
         "1A 01 6B"},
        {"repeated numbers are written one key per element",
         [] {
             game::GRole::Msg_20_24_ m;
             m.add_id(1);
             m.add_id(300);
             return encode(m);
         },
         "08 01 08 AC 02"},
        {"repeated int32 element -1 takes ten bytes",
         [] {
             game::GSkill::Msg_30_2_ m;
             m.add_skillorderlist(0);
             m.add_skillorderlist(-1);
             return encode(m);
         },
         "10 00 10 FF FF FF FF FF FF FF FF FF 01"},
        {"int64 2^40",
         [] {
             game::MRoleObj m;
             m.set_id(int64_t{1} << 40);
             return encode(m);
         },
         "08 80 80 80 80 80 20"},
        {"int64 -1",
         [] {
             game::MRoleObj m;
             m.set_id(-1);
             return encode(m);
         },
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"float is 32-bit little-endian",
         [] {
             game::MFightAttrObj m;
             m.set_hit(1.5f);
             return encode(m);
         },
         "35 00 00 C0 3F"},
        {"bool is a varint",
         [] {
             game::MPetObj m;
             m.set_isxilianskillfree(true);
             return encode(m);
         },
         "68 01"},
        {"fields go out in number order whatever the order they were set",
         [] {
             game::GAccount::Msg_10_1 m;
             m.set_job(3);
             m.set_name("ab");
             m.set_sex(1);
             return encode(m);
         },
         "0A 02 61 62 10 01 18 03"},
        {"embedded message is prefixed with its size",
         [] {
             game::GScene::Msg_70_1_ m;
             m.mutable_pos()->set_posx(3);
             m.mutable_pos()->set_posy(4);
             m.set_sceneid(13101);
             return encode(m);
         },
         "0A 04 08 03 10 04 10 AD 66"},
        {"an embedded message touched but left empty is present with length 0",
         [] {
             game::GRole::Msg_20_15_ m;
             m.mutable_role();
             return encode(m);
         },
         "0A 00"},
        {"first login request carries only what is always set",
         [] {
             game::GAccount::Msg_10_2 m;
             m.set_platformid("p");
             m.set_terminaltype("t");
             m.set_zoneid(9999);
             m.set_clientversion("1.5.5");
             m.set_uadid("0");
             m.set_usite("0");
             m.set_accountsystem(18);
             m.set_opid(1);
             return encode(m);
         },
         "12 01 70 1A 01 74 30 8F 4E 72 05 31 2E 35 2E 35 9A 01 01 30 A2 01 01 30 C0 01 12 C8 01 01"},
        {"shop offer keeps its numbering gaps",
         [] {
             game::MStoreGood m;
             m.set_sortid(1);
             m.set_goodid(2);
             m.set_moneytype(3);
             m.set_originprice(4);
             m.set_realityprice(5);
             m.set_hottype(6);
             return encode(m);
         },
         "08 01 18 02 50 03 58 04 60 05 88 01 06"},
        {"role record fields around its gaps",
         [] {
             game::MRoleObj m;
             m.set_online(1);
             m.set_direction(2);
             m.set_silver(3);
             m.set_freetilistatus(4);
             m.add_bodyequipdata();
             m.set_isxia(5);
             return encode(m);
         },
         "28 01 40 02 A8 01 03 E8 01 04 FA 01 00 E0 04 05"},
        {"battle progress fields around its gaps",
         [] {
             game::MRoleBattle m;
             m.set_competeorder(1);
             m.set_cangjinggefloor(2);
             m.set_difficultywananlayer(3);
             return encode(m);
         },
         "20 01 C0 01 02 F0 01 03"},
        {"login snapshot fields around number 14",
         [] {
             game::GAccount::MLoginData m;
             m.set_gridsum(40);
             m.add_activitylist();
             m.set_depotgridmax(100);
             return encode(m);
         },
         "50 28 7A 00 98 03 64"},
        {"stamina reply starts at field 2",
         [] {
             game::GRole::Msg_20_17_ m;
             m.set_freetilistatus(1);
             m.set_tili(2);
             return encode(m);
         },
         "10 01 18 02"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hexOf(c.encode()), c.hex) << c.name;
    }
}

// One decoding case: the bytes the server sends and what a handler must then read.
struct DecodeCase {
    const char* name;
    std::string input;
    std::function<void(const std::string&)> parseAndCheck;
};

// A role record with a name and a level, as the server writes one.
std::string roleBytes(const std::string& name, int level) {
    return lengthField(2, name) + varintField(11, static_cast<uint64_t>(level));
}

TEST(ProtoDecoding, AcceptsWhatTheServerMaySend) {
    const std::vector<DecodeCase> cases = {
        {"empty payload reads every default", "",
         [](const std::string& in) {
             game::GAccount::MLoginData m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_FALSE(m.has_role());
             EXPECT_EQ(m.role().level(), 0);
             EXPECT_EQ(m.gridsum(), 0);
             EXPECT_EQ(m.bagdata_size(), 0);
         }},
        {"absent embedded message reads as the default instance, never null", varintField(7, 3),
         [](const std::string& in) {
             game::GScene::Msg_70_8_ m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.battletype(), 3);
             EXPECT_FALSE(m.has_result());
             EXPECT_EQ(&m.result(), &game::MBResult::default_instance());
             EXPECT_EQ(m.result().result(), 0);
             game::MRoleObj role;
             ASSERT_TRUE(role.ParseFromString(roleBytes("x", 1)));
             EXPECT_EQ(role.fightattr().hpmax(), 0);
             EXPECT_EQ(role.rolebuff().hangbaby().key(), 0);
             EXPECT_EQ(role.roleoneday().headdailycount(), 0);
         }},
        {"negative int32 decodes back", bytesFromHex("08 0C 10 FF FF FF FF FF FF FF FF FF 01"),
         [](const std::string& in) {
             game::GResources::Msg_590_1 m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.mapversionnum(), 12);
             EXPECT_EQ(m.sceneversionnum(), -1);
         }},
        {"int64 values at 2^40 and -1 decode back",
         varintField(1, uint64_t{1} << 40) + lengthField(43, varintField(1, static_cast<uint64_t>(-1))),
         [](const std::string& in) {
             game::MRoleObj m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.id(), int64_t{1} << 40);
             game::MPetObj pet;
             ASSERT_TRUE(pet.ParseFromString(varintField(1, static_cast<uint64_t>(-1))));
             EXPECT_EQ(pet.rid(), -1);
         }},
        {"packed repeated numbers are accepted",
         lengthField(23, varint(5) + varint(6) + varint(7)) + lengthField(32, varint(300)),
         [](const std::string& in) {
             game::GAccount::MLoginData m;
             ASSERT_TRUE(m.ParseFromString(in));
             ASSERT_EQ(m.checkdates_size(), 3);
             EXPECT_EQ(m.checkdates(0), 5);
             EXPECT_EQ(m.checkdates(2), 7);
             ASSERT_EQ(m.loginawardlist_size(), 1);
             EXPECT_EQ(m.loginawardlist(0), 300);
         }},
        {"packed and unpacked runs of one list append in order",
         varintField(30, 1) + lengthField(30, varint(2) + varint(3)) + varintField(30, 4),
         [](const std::string& in) {
             game::MRoleOneDay m;
             ASSERT_TRUE(m.ParseFromString(in));
             ASSERT_EQ(m.blackmarketbuylimitlist_size(), 4);
             for (int i = 0; i < 4; ++i)
                 EXPECT_EQ(m.blackmarketbuylimitlist(i), i + 1);
         }},
        {"a singular number present twice keeps the last value", varintField(1, 1) + varintField(1, 2),
         [](const std::string& in) {
             game::GResources::Msg_590_1 m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.mapversionnum(), 2);
         }},
        {"a string present twice keeps the last text", lengthField(3, "first") + lengthField(3, "last"),
         [](const std::string& in) {
             game::GMsg::Msg_2_2 m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.mapkey(), "last");
         }},
        {"a singular message present twice is the merge of both",
         lengthField(1, varintField(1, 7) + varintField(11, 10)) +
             lengthField(1, varintField(11, 50) + varintField(37, 3)),
         [](const std::string& in) {
             game::GRole::Msg_20_15_ m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.role().id(), 7);
             EXPECT_EQ(m.role().level(), 50);
             EXPECT_EQ(m.role().viplevel(), 3);
         }},
        {"a repeated message present in two runs holds both in order",
         lengthField(1, varintField(1, 11)) + lengthField(2, varint(11)) + lengthField(1, varintField(1, 12)),
         [](const std::string& in) {
             game::GSkill::Msg_30_2_ m;
             ASSERT_TRUE(m.ParseFromString(in));
             ASSERT_EQ(m.skilllist_size(), 2);
             EXPECT_EQ(m.skilllist(0).id(), 11);
             EXPECT_EQ(m.skilllist(1).id(), 12);
             ASSERT_EQ(m.skillorderlist_size(), 1);
         }},
        {"undeclared field 14 of the login snapshot is skipped",
         varintField(10, 40) + varintField(14, 99) + lengthField(14, "junk") + varintField(11, 60),
         [](const std::string& in) {
             game::GAccount::MLoginData m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.gridsum(), 40);
             EXPECT_EQ(m.gridmax(), 60);
         }},
        {"unused numbers of the role record are skipped whatever their wire type",
         varintField(6, 1) + key(7, kFixed64) + std::string(8, '\x01') + roleBytes("hero", 33) + lengthField(20, "x") +
             key(28, kFixed32) + std::string(4, '\x02') + key(30, kStartGroup) + varintField(1, 5) +
             key(30, kEndGroup) + varintField(37, 2),
         [](const std::string& in) {
             game::MRoleObj m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.name(), "hero");
             EXPECT_EQ(m.level(), 33);
             EXPECT_EQ(m.viplevel(), 2);
         }},
        {"field 1 of the monster fight request and of the stamina reply is skipped",
         varintField(1, 8) + varintField(2, 9),
         [](const std::string& in) {
             game::GScene::Msg_70_8 fight;
             ASSERT_TRUE(fight.ParseFromString(in));
             EXPECT_EQ(fight.id(), 9);
             game::GRole::Msg_20_17_ stamina;
             ASSERT_TRUE(stamina.ParseFromString(in));
             EXPECT_EQ(stamina.freetilistatus(), 9);
             EXPECT_FALSE(stamina.has_tili());
         }},
        {"a declared number with another wire type is skipped",
         key(1, kFixed32) + std::string(4, '\x05') + varintField(2, 6),
         [](const std::string& in) {
             game::GResources::Msg_590_1 m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_FALSE(m.has_mapversionnum());
             EXPECT_EQ(m.sceneversionnum(), 6);
         }},
        {"texts in the server's own encoding pass through unchanged",
         lengthField(2, std::string("\xC4\xE3\xBA\xC3\x00\xFF", 6)),
         [](const std::string& in) {
             game::MRoleObj m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.name(), std::string("\xC4\xE3\xBA\xC3\x00\xFF", 6));
         }},
        {"the envelope's body bytes are kept whole", varintField(1, 2) + lengthField(3, std::string("\x00\x01\x00", 3)),
         [](const std::string& in) {
             game::GMsg::CMsg m;
             ASSERT_TRUE(m.ParseFromArray(in.data(), static_cast<int>(in.size())));
             EXPECT_EQ(m.event1(), 2);
             EXPECT_FALSE(m.has_event2());
             EXPECT_EQ(m.msgbody(), std::string("\x00\x01\x00", 3));
             EXPECT_FALSE(m.has_servertime());
         }},
        {"a cart of the second escort variant reads as a module-260 cart",
         [] {
             game::MKFDeliveryDataObj cart;
             cart.set_rid(int64_t{1} << 33);
             cart.set_arrivaltime(1700000000000);
             cart.set_rolename("r");
             cart.set_jiecount(2);
             cart.set_winbindsilverreward(13);
             return encode(cart);
         }(),
         [](const std::string& in) {
             game::MDeliveryDataObj m;
             ASSERT_TRUE(m.ParseFromString(in));
             EXPECT_EQ(m.rid(), int64_t{1} << 33);
             EXPECT_EQ(m.arrivaltime(), 1700000000000);
             EXPECT_EQ(m.rolename(), "r");
             EXPECT_EQ(m.state(), 2);
             EXPECT_EQ(m.winbindsilverreward(), 13);
         }},
        {"a hand-in reply body decodes as the quest push",
         lengthField(1, varintField(6, 30) + lengthField(8, varintField(1, 5))),
         [](const std::string& in) {
             game::GTask::Msg_160_2_ reply;
             game::GTask::Msg_160_4_ push;
             ASSERT_TRUE(reply.ParseFromString(in));
             ASSERT_TRUE(push.ParseFromString(in));
             EXPECT_EQ(encode(push.taskdata()), encode(reply.taskdata()));
             EXPECT_EQ(push.taskdata().xuanshangscore(), 30);
             EXPECT_FALSE(push.taskdata().has_currentmaintaskid());
         }},
        {"a fight-report tree 50 levels deep decodes",
         [] {
             std::string inner = varintField(1, 1);
             for (int i = 0; i < 50; ++i)
                 inner = lengthField(3, inner);
             return lengthField(2, inner);
         }(),
         [](const std::string& in) {
             game::GScene::Msg_70_8_ m;
             ASSERT_TRUE(m.ParseFromString(in));
             ASSERT_EQ(m.setps_size(), 1);
             EXPECT_TRUE(m.setps(0).has_reattck());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.parseAndCheck(c.input);
    }
}

// One refused input: every one must make ParseFromString report failure.
struct RefusedCase {
    const char* name;
    std::string input;
    std::function<bool(const std::string&)> parse;
};

template <typename T> std::function<bool(const std::string&)> parserOf() {
    return [](const std::string& in) {
        T m;
        return m.ParseFromString(in);
    };
}

TEST(ProtoDecoding, RefusesMalformedInput) {
    std::string tooDeep = varintField(1, 1);
    for (int i = 0; i < 1000; ++i)
        tooDeep = lengthField(3, tooDeep);
    const std::vector<RefusedCase> cases = {
        {"truncated varint", bytesFromHex("08 FF"), parserOf<game::GResources::Msg_590_1>()},
        {"truncated 64-bit varint", bytesFromHex("08 80 80 80 80 80"), parserOf<game::MRoleObj>()},
        {"length beyond the end", bytesFromHex("1A 05 61"), parserOf<game::GMsg::CMsg>()},
        {"embedded length beyond its parent", lengthField(1, bytesFromHex("12 09 61")),
         parserOf<game::GRole::Msg_20_15_>()},
        {"end-group key ends the message early", bytesFromHex("08 01 0C 10 02"), parserOf<game::GMsg::CMsg>()},
        {"unterminated group", bytesFromHex("08 01 0B"), parserOf<game::GMsg::CMsg>()},
        {"zero key before the end of the input", bytesFromHex("08 01 00 10 02"),
         parserOf<game::GResources::Msg_590_1>()},
        {"invalid wire type", bytesFromHex("0E 01"), parserOf<game::GResources::Msg_590_1>()},
        {"truncated fixed32", key(6, kFixed32) + "\x01", parserOf<game::MFightAttrObj>()},
        {"fight-report tree deeper than the runtime allows", tooDeep, parserOf<game::MBAttckObj>()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.parse(c.input)) << c.name;
    }
}

// Classes with required fields: a body missing one of them fails, at any depth.
TEST(ProtoRequiredFields, MissingRequiredFieldFailsTheParse) {
    const std::string fullPos = varintField(1, 3) + varintField(2, 4);
    const std::string halfPos = varintField(1, 3);
    const std::string completeNpc = varintField(1, 1) + lengthField(5, fullPos);
    struct Case {
        const char* name;
        std::string input;
        std::function<bool(const std::string&)> parse;
        bool decodes;
    };
    const std::vector<Case> cases = {
        {"login reply without state", lengthField(2, ""), parserOf<game::GAccount::Msg_10_2_>(), false},
        {"login reply with state 0 only", varintField(1, 0), parserOf<game::GAccount::Msg_10_2_>(), true},
        {"empty login reply", "", parserOf<game::GAccount::Msg_10_2_>(), false},
        {"point with both coordinates", fullPos, parserOf<game::MPosObj>(), true},
        {"point without y", halfPos, parserOf<game::MPosObj>(), false},
        {"point without x", varintField(2, 4), parserOf<game::MPosObj>(), false},
        {"scene change without a point", varintField(2, 13101), parserOf<game::GScene::Msg_70_5_>(), true},
        {"scene change with half a point", lengthField(1, halfPos) + varintField(2, 13101),
         parserOf<game::GScene::Msg_70_5_>(), false},
        {"placement with half a point", lengthField(1, halfPos), parserOf<game::GScene::Msg_70_1_>(), false},
        {"position report with half a point", lengthField(1, halfPos), parserOf<game::GScene::Msg_70_3>(), false},
        {"NPC without a point", varintField(1, 1), parserOf<game::MNpcObj>(), true},
        {"NPC with half a point", lengthField(5, halfPos), parserOf<game::MNpcObj>(), false},
        {"NPC list all complete", lengthField(1, completeNpc) + lengthField(1, completeNpc),
         parserOf<game::GScene::Msg_70_7_>(), true},
        {"NPC list with one incomplete entry",
         lengthField(1, completeNpc) + lengthField(1, lengthField(5, halfPos)) + lengthField(1, completeNpc),
         parserOf<game::GScene::Msg_70_7_>(), false},
    };
    const google::protobuf::LogSilencer quiet; // the runtime logs each refused body
    for (const auto& c : cases) {
        EXPECT_EQ(c.parse(c.input), c.decodes) << c.name;
    }
}

TEST(ProtoNames, TypeNamesCarryThePackage) {
    struct Case {
        const google::protobuf::MessageLite& message;
        const char* typeName;
    };
    const std::vector<Case> cases = {
        {game::GMsg::CMsg::default_instance(), "game.GMsg.CMsg"},
        {game::GMsg::Msg_2_1::default_instance(), "game.GMsg.Msg_2_1"},
        {game::GMsg::Msg_less5Int::default_instance(), "game.GMsg.Msg_less5Int"},
        {game::GScene::Msg_70_8_::default_instance(), "game.GScene.Msg_70_8_"},
        {game::GAccount::MLoginData::default_instance(), "game.GAccount.MLoginData"},
        {game::GAccount::Msg_10_3_::default_instance(), "game.GAccount.Msg_10_3_"},
        {game::GCommand::Msg_3_1::default_instance(), "game.GCommand.Msg_3_1"},
        {game::GBug::Msg_420_2_::default_instance(), "game.GBug.Msg_420_2_"},
        {game::GResources::Msg_590_1::default_instance(), "game.GResources.Msg_590_1"},
        {game::GSkill::Msg_30_2_::default_instance(), "game.GSkill.Msg_30_2_"},
        {game::GRole::Msg_20_15_::default_instance(), "game.GRole.Msg_20_15_"},
        {game::GTask::Msg_160_17::default_instance(), "game.GTask.Msg_160_17"},
        {game::MFriendData::default_instance(), "game.MFriendData"},
        {game::MK_VObj::default_instance(), "game.MK_VObj"},
        {game::MEquipOrangeDataObj::default_instance(), "game.MEquipOrangeDataObj"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.GetTypeName(), c.typeName);
    }
}

// The package-less file belongs to another module; its bare type names are pinned once it exists.
#if __has_include("jijin.pb.h")
TEST(ProtoNames, PackagelessFileHasBareTypeNames) {
    EXPECT_EQ(Msg_400_1_::default_instance().GetTypeName(), "Msg_400_1_");
}
#endif

} // namespace
