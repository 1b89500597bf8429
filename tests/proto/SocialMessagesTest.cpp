// Wire behaviour of the social and guild messages (modules 50, 60, 100, 120, 230, 270, 450 and
// 460): exact bytes of the requests, the required chat fields, packed input, 64-bit ids and
// times, texts, type names, and one round trip per definition file over its largest messages.

#include "ProtoTestSupport.h"

#include "card.pb.h"
#include "chat.pb.h"
#include "family.pb.h"
#include "familytask.pb.h"
#include "flower.pb.h"
#include "friend.pb.h"
#include "marry.pb.h"
#include "share.pb.h"
#include "team.pb.h"

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace prototest;

// Sets all thirteen fields of a member, because the round trip of a single member expects each
// field number from 1 to 13 on the wire. The caller chooses the role id to tell several members
// apart. The pointer is only borrowed; the message or list it came from stays the owner.
void fillMember(game::GFamily::MFamilyMember* member, int64_t rid) {
    member->set_rid(rid);
    member->set_name(kUtf8Name);
    member->set_job(2);
    member->set_sex(1);
    member->set_duty(5);
    member->set_level(45);
    member->set_contribute(120);
    member->set_totalcontribute(3400);
    member->set_onlinestate(2);
    member->set_magiclevel(3);
    member->set_magicstatus(1);
    // Larger than 2^32, so a field or a copy cut down to 32 bits would change the value.
    member->set_lastlogintime(1700000000123);
    member->set_weekcontri(88);
}

// ---------------------------------------------------------------------------------------------

TEST(SocialMessages, RequestsEncodeToTheExactBytes) {
    // Each row holds a label, a function that builds and encodes one message, and the expected
    // bytes as hex text. A key byte is the field number times 8 plus the wire type: 08 is field 1
    // as a varint, 10 field 2 as a varint, 0A and 12 fields 1 and 2 with a length in front.
    const std::vector<EncodeCase> cases = {
        {"50/2 refuse",
         [] {
             // The refusal is a 0 that was set explicitly, and a set field is written whatever its
             // value: hence the closing "10 00".
             game::GFriend::Msg_50_2 m;
             m.set_rid(7);
             m.set_agree(0);
             return encode(m);
         },
         "08 07 10 00"},
        {"50/10 plain blessing",
         [] {
             // A varint carries 7 bits per byte, lowest group first, with the top bit meaning that
             // more follows. Five bytes of 80 stand for 35 zero bits and the last byte, 20, is 2^5
             // on top of them: 2^35 * 2^5 = 2^40. Level 30 fits in the single byte 1E.
             game::GFriend::Msg_50_10 m;
             m.set_rid(kId40);
             m.set_level(30);
             m.set_gift(0);
             return encode(m);
         },
         "08 80 80 80 80 80 20 10 1E 18 00"},
        {"50/14 one key per role id",
         [] {
             // The list is written unpacked: key 08 comes again before each element. A packed list
             // would have a single key 0A, the length 07 and then the same values.
             game::GFriend::Msg_50_14 m;
             m.add_rid(1);
             m.add_rid(kId40);
             return encode(m);
         },
         "08 01 08 80 80 80 80 80 20"},
        {"60/1 a general line",
         [] {
             // Text goes out as key 12, its length in bytes, then the bytes: 02 for two, 68 69 for
             // "hi".
             game::GChat::Msg_60_1 m;
             m.set_type(1);
             m.set_chatdata("hi");
             return encode(m);
         },
         "08 01 12 02 68 69"},
        {"60/2 a private line",
         [] {
             // 300 is 2 * 128 + 44. The low group 44 (2C) gets the continuation bit and becomes
             // AC, then comes 02. The empty text is still written as key and length 0, which
             // matters because the field is required.
             game::GChat::Msg_60_2 m;
             m.set_receiver(300);
             m.set_chatdata("");
             return encode(m);
         },
         "08 AC 02 12 00"},
        {"100/9 formation of one member",
         [] {
             // The formation travels as plain text, underscores (5F) included: six characters, so
             // length 06.
             game::GTeam::Msg_100_9 m;
             m.set_formation("5_13_0");
             return encode(m);
         },
         "0A 06 35 5F 31 33 5F 30"},
        {"100/21 yes",
         [] {
             game::GTeam::Msg_100_21 m;
             m.set_status(1);
             return encode(m);
         },
         "08 01"},
        {"120/9 appoint an elder",
         [] {
             // Fields are written in the order of their numbers, role id first and duty second,
             // whatever the order of the setter calls.
             game::GFamily::Msg_120_9 m;
             m.set_roleid(kId40);
             m.set_duty(5);
             return encode(m);
         },
         "08 80 80 80 80 80 20 10 05"},
        {"120/37 first page of five",
         [] {
             game::GFamily::Msg_120_37 m;
             m.set_page(1);
             m.set_pagesize(5);
             return encode(m);
         },
         "08 01 10 05"},
        {"120/40 rank 0 is still sent",
         [] {
             // Without the set_rank call the body would be empty; with it the receiver can tell
             // rank 0 from no rank.
             game::GFamily::Msg_120_40 m;
             m.set_rank(0);
             return encode(m);
         },
         "08 00"},
        {"120/50 awards",
         [] {
             // A four-byte varint: 9999999 splits into the 7-bit groups 7F, 2C, 62 and 04, lowest
             // first, and the continuation bit turns the first three into FF, AC and E2. 200 is
             // 128 + 72, so C8 01, while 100 stays below 128 and takes one byte.
             game::GFamily::Msg_120_50 m;
             m.set_contribute(9999999);
             m.set_firstreward(0);
             m.set_secondreward(200);
             m.set_thirdreward(100);
             return encode(m);
         },
         "08 FF AC E2 04 10 00 18 C8 01 20 64"},
        {"120/32 ShengWang 0 alone is not empty",
         [] {
             // Counterpart of the "120/32 with no field" row further down: the same message with
             // nothing set encodes to no bytes at all.
             game::GFamily::Msg_120_32_ m;
             m.set_shengwang(0);
             return encode(m);
         },
         "08 00"},
        {"120/15 change cards 2 and 4",
         [] {
             // The five card values are one comma-separated string and not a repeated number, so
             // the bytes are characters: 31 is "1" and 2C the comma.
             game::GCard::Msg_120_15 m;
             m.set_cardstyle("1,0,3,0,5");
             return encode(m);
         },
         "0A 09 31 2C 30 2C 33 2C 30 2C 35"},
        {"230/1",
         [] {
             game::GFlower::Msg_230_1 m;
             m.set_rid(9);
             m.set_sendtype(2);
             m.set_payway(1);
             return encode(m);
         },
         "08 09 10 02 18 01"},
        {"270/16",
         [] {
             // A negative int64 is written as its 64-bit two's complement: nine groups of seven
             // one-bits and a tenth byte for the last bit. A zigzag type (sint64) would give the
             // single byte 01, so this row also pins the field's type.
             game::GMarry::Msg_270_16 m;
             m.set_rid(-1);
             return encode(m);
         },
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"450/3",
         [] {
             game::GShare::Msg_450_3 m;
             m.set_shareid(3);
             return encode(m);
         },
         "08 03"},
        {"460/1",
         [] {
             // 101 is below 128, so it fits in one byte, 65.
             game::GFamilyTask::Msg_460_1 m;
             m.set_taskid(101);
             return encode(m);
         },
         "08 65"},
        // Bodies without data encode to nothing; their commands go out through the body-less send.
        {"50/18", [] { return encode(game::GFriend::Msg_50_18()); }, ""},
        {"100/11", [] { return encode(game::GTeam::Msg_100_11()); }, ""},
        {"100/18", [] { return encode(game::GTeam::Msg_100_18()); }, ""},
        {"460/2", [] { return encode(game::GFamilyTask::Msg_460_2()); }, ""},
        {"460/5", [] { return encode(game::GFamilyTask::Msg_460_5()); }, ""},
        {"120/32 with no field", [] { return encode(game::GFamily::Msg_120_32_()); }, ""},
    };
    for (const EncodeCase& c : cases) {
        // Adds the row's label to any failure in this pass; without it the output would not say
        // which message was wrong.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hexOf(c.encode()), c.hex);
    }
}

// The chat file alone has required fields: a body that lacks one does not decode.
TEST(SocialMessages, ChatBodiesNeedTheirRequiredFields) {
    // The runtime logs each refused body; those lines are expected here.
    google::protobuf::LogSilencer quiet;
    // Each string is one complete encoded field, so joining them in any order or leaving one out
    // gives a body that is well formed as bytes. What is tested is then the missing field alone,
    // not broken encoding.
    const std::string receiver = varintField(1, 11);
    const std::string sender = varintField(2, 22);
    const std::string name = lengthField(3, kUtf8Name);
    const std::string text = lengthField(4, "yo");
    // The last member is the result expected from ParseFromString, which returns false when a
    // required field is absent even though the bytes themselves can be read.
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    // Each "without" row leaves out exactly one of the four required fields, so making any one of
    // them optional turns a row red. Order on the wire does not matter, and field 7 is optional.
    const std::vector<Case> privateCases = {
        {"complete", receiver + sender + name + text, true},
        {"complete, optional fields too", receiver + sender + name + text + varintField(7, 3), true},
        {"fields in another order", text + name + sender + receiver, true},
        {"without Receiver", sender + name + text, false},
        {"without Sender", receiver + name + text, false},
        {"without Name", receiver + sender + text, false},
        {"without ChatData", receiver + sender + name, false},
        {"empty", "", false},
    };
    for (const Case& c : privateCases) {
        SCOPED_TRACE(c.name);
        game::GChat::Msg_60_2_ m;
        EXPECT_EQ(m.ParseFromString(c.bytes), c.decodes);
    }
    // The table checks only the return value, so the complete body is decoded once more for its
    // contents. The ids 11 and 22 differ, so a swap of sender and receiver would show.
    game::GChat::Msg_60_2_ complete;
    ASSERT_TRUE(complete.ParseFromString(receiver + sender + name + text));
    EXPECT_EQ(complete.sender(), 22);
    EXPECT_EQ(complete.name(), kUtf8Name);

    game::GChat::Msg_60_1 line;
    // A new message has neither required field set, so it does not count as complete.
    EXPECT_FALSE(line.IsInitialized());
    EXPECT_FALSE(line.ParseFromString(varintField(1, 2)));
    // Presence is what is required, not content: an empty text passes. The parse clears the
    // message first, so both fields have to be in this body; the type decoded by the failed parse
    // before it does not help.
    EXPECT_TRUE(line.ParseFromString(varintField(1, 2) + lengthField(2, "")));
    game::GChat::Msg_60_2 privateLine;
    // The text alone is refused because field 1, the receiver, is missing; the next line adds it.
    EXPECT_FALSE(privateLine.ParseFromString(lengthField(2, "x")));
    EXPECT_TRUE(privateLine.ParseFromString(varintField(1, 5) + lengthField(2, "x")));

    // The other chat bodies have no required field: an empty body decodes to defaults.
    game::GChat::Msg_60_1_ heard;
    EXPECT_TRUE(heard.ParseFromString(""));
    game::GChat::Msg_60_4_ notice;
    EXPECT_TRUE(notice.ParseFromString(""));
    // A field that was not received reads as its default, so 0 here can mean an absent id.
    EXPECT_EQ(notice.battlefileid(), 0);
    game::GChat::Msg_60_5_ banner;
    EXPECT_TRUE(banner.ParseFromString(""));
}

// Repeated numbers are written one key per element but read in packed form too.
TEST(SocialMessages, RepeatedNumbersAcceptPackedInput) {
    using namespace game;
    // Each entry pairs a label with a check that is prepared here and run in the loop below. The
    // number is the field number on the wire. The values mix lengths: in the first list 1, 2^40
    // and -1 take one, six and ten bytes. The 0 inside the second list must stay an element of its
    // own.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Msg_50_14.rid", packedList(&GFriend::Msg_50_14::rid, 1, {1, kId40, -1})},
        {"Msg_120_49_.rewards", packedList(&GFamily::Msg_120_49_::rewards, 1, {500, 0, 200, 100})},
        {"Msg_120_50_.rewards", packedList(&GFamily::Msg_120_50_::rewards, 1, {1, 2, 3, 4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Run only now, while the trace with the label is active.
        c.second();
    }
}

// 64-bit ids and times keep every bit, also past 2^32 and for negative values.
TEST(SocialMessages, Int64FieldsKeepEveryBit) {
    using namespace game;
    // Setter and getter are handed over as a pair and must belong to the same field. Labels use
    // mixed case, as in friendId, while the generated accessors are all lower case, set_friendid
    // and friendid.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Msg_50_1.rid", int64Field(&GFriend::Msg_50_1::set_rid, &GFriend::Msg_50_1::rid)},
        {"Msg_50_19.friendId", int64Field(&GFriend::Msg_50_19::set_friendid, &GFriend::Msg_50_19::friendid)},
        {"MFriendMemo.date", int64Field(&GFriend::MFriendMemo::set_date, &GFriend::MFriendMemo::date)},
        {"Msg_60_4_.battleFileId", int64Field(&GChat::Msg_60_4_::set_battlefileid, &GChat::Msg_60_4_::battlefileid)},
        {"Msg_100_5.targetId", int64Field(&GTeam::Msg_100_5::set_targetid, &GTeam::Msg_100_5::targetid)},
        {"Msg_100_19_.applyTime", int64Field(&GTeam::Msg_100_19_::set_applytime, &GTeam::Msg_100_19_::applytime)},
        {"Msg_120_3.familyId", int64Field(&GFamily::Msg_120_3::set_familyid, &GFamily::Msg_120_3::familyid)},
        {"Msg_120_41.familyId", int64Field(&GFamily::Msg_120_41::set_familyid, &GFamily::Msg_120_41::familyid)},
        {"MFamilyMember.lastLoginTime",
         int64Field(&GFamily::MFamilyMember::set_lastlogintime, &GFamily::MFamilyMember::lastlogintime)},
        {"Msg_230_1.rid", int64Field(&GFlower::Msg_230_1::set_rid, &GFlower::Msg_230_1::rid)},
        {"Msg_270_13_.endTime", int64Field(&GMarry::Msg_270_13_::set_endtime, &GMarry::Msg_270_13_::endtime)},
        {"Msg_450_1.nowTime", int64Field(&GShare::Msg_450_1::set_nowtime, &GShare::Msg_450_1::nowtime)},
        {"Msg_460_7_.finishTime",
         int64Field(&GFamilyTask::Msg_460_7_::set_finishtime, &GFamilyTask::Msg_460_7_::finishtime)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The checks run here and not while the table is built, so a failure carries the field's
        // label.
        c.second();
    }
}

TEST(SocialMessages, TypeNamesCarryTheirPackage) {
    // A trailing underscore is part of the name: Msg_60_1 and Msg_60_1_ are two classes. The
    // number does not decide the package either, as messages numbered 120 are found in both
    // GFamily and GCard.
    const std::vector<std::pair<std::string, const char*>> cases = {
        {game::GFriend::MFriendMemo().GetTypeName(), "game.GFriend.MFriendMemo"},
        {game::GFriend::Msg_50_8_().GetTypeName(), "game.GFriend.Msg_50_8_"},
        {game::GChat::Msg_60_1().GetTypeName(), "game.GChat.Msg_60_1"},
        {game::GMarry::Msg_270_14_().GetTypeName(), "game.GMarry.Msg_270_14_"},
        {game::GFlower::Msg_230_1_().GetTypeName(), "game.GFlower.Msg_230_1_"},
        {game::GShare::Msg_450_4_().GetTypeName(), "game.GShare.Msg_450_4_"},
        {game::GTeam::Msg_100_15_().GetTypeName(), "game.GTeam.Msg_100_15_"},
        {game::GFamilyTask::Msg_460_1_().GetTypeName(), "game.GFamilyTask.Msg_460_1_"},
        {game::GFamily::MFamilyMember().GetTypeName(), "game.GFamily.MFamilyMember"},
        {game::GFamily::MXiuLianData().GetTypeName(), "game.GFamily.MXiuLianData"},
        {game::GFamily::Msg_120_56().GetTypeName(), "game.GFamily.Msg_120_56"},
        {game::GCard::MCardReward().GetTypeName(), "game.GCard.MCardReward"},
        {game::GCard::Msg_120_18_().GetTypeName(), "game.GCard.Msg_120_18_"},
    };
    // No trace is needed, since a mismatch prints both names.
    for (const auto& c : cases)
        EXPECT_EQ(c.first, c.second);
}

TEST(SocialMessages, CultivationSkillHasNoFieldTwo) {
    game::GFamily::MXiuLianData skill;
    skill.set_id(300);
    skill.set_level(4);
    // The id 300 is AC 02 under key 08. The level follows under key 18, which is 3 * 8 + 0, so its
    // number is 3; number 2 would have given key 10.
    EXPECT_EQ(hexOf(encode(skill)), "08 AC 02 18 04");
    // A value under number 2 is not the level.
    game::GFamily::MXiuLianData read;
    // These bytes hold field 1 with 100 (64) and field 2 with 9. The parser accepts a number it
    // does not know, so the decoding succeeds.
    ASSERT_TRUE(read.ParseFromString(bytesFromHex("08 64 10 09")));
    EXPECT_EQ(read.id(), 100);
    // Both checks are needed: level() returns 0 for an unset field as well as for a received 0,
    // and only has_level tells them apart.
    EXPECT_FALSE(read.has_level());
    EXPECT_EQ(read.level(), 0);
}

// ---------------------------------------------------------------------------------------------
// One round trip per definition file over its largest messages.

TEST(SocialRoundTrip, Friend) {
    game::GFriend::Msg_50_0_ lists;
    // The id and the online state change with the index, so a repeated or reordered entry would be
    // noticed.
    for (int i = 0; i < 2; ++i) {
        game::MFriendData* friendData = lists.add_friendlist();
        friendData->set_rid(kId40 + i);
        friendData->set_name(kUtf8Name);
        friendData->set_online(1 + i);
    }
    lists.add_blacklist()->set_rid(3);
    lists.add_applylist()->set_rid(4);
    // The second argument describes the outer fields in wire order: the number, then v for a
    // varint or d for a value with a length. Two friends, one blocked role and one applicant give
    // "1d 1d 2d 3d". Fields inside the nested messages are not listed, so they are checked through
    // the returned copy.
    auto back = roundTrip(lists, "1d 1d 2d 3d");
    EXPECT_EQ(back.friendlist(1).rid(), kId40 + 1);
    EXPECT_EQ(back.friendlist(0).name(), kUtf8Name);

    game::GFriend::Msg_50_18_ memos;
    // The pointer leads into the list, which owns the entry. The entry is later encoded alone,
    // where its seven fields are visible, and then inside the list, where it shrinks to a single
    // "1d".
    game::GFriend::MFriendMemo* memo = memos.add_memos();
    memo->set_friendid(kId40);
    memo->set_date(1700000000123);
    memo->set_memocontent(kUtf8Name);
    memo->set_id(-1);
    memo->set_onlinestatus(1);
    memo->set_memostatus(0);
    memo->set_friendname(kUtf8Name);
    EXPECT_EQ(roundTrip(*memo, "1v 2v 3d 4v 5v 6v 7d").friendname(), kUtf8Name);
    roundTrip(memos, "1d");

    game::GFriend::Msg_50_8_ change;
    change.set_event2(12);
    change.set_operation(0);
    // The underscore at the end of friend_ is added by the generator, because friend is a C++
    // keyword. Calling the mutable accessor also creates the nested message, which is what puts
    // "3d" on the wire.
    change.mutable_friend_()->set_rid(kId40);
    EXPECT_EQ(roundTrip(change, "1v 2v 3d").friend_().rid(), kId40);

    game::GFriend::Msg_50_21_ fight;
    fight.set_id(5);
    // Repeated strings get one key per element, hence "2d 2d", and keep the order in which they
    // were added.
    fight.add_paramvalue(kUtf8Name);
    fight.add_paramvalue("3");
    fight.set_iswin(1);
    fight.set_rid(kId40);
    roundTrip(fight, "1v 2d 2d 3v 4v");

    game::GFriend::Msg_50_11_ bless;
    game::MBlessData* entry = bless.add_blesslist();
    entry->set_rid(kId40);
    entry->set_exp(kId40);
    roundTrip(bless, "1d");
}

TEST(SocialRoundTrip, Chat) {
    // The receiver, sender, name and text set below are required in this message; without any one
    // of them the body would not decode. The remaining three fields are optional.
    game::GChat::Msg_60_2_ privateLine;
    privateLine.set_receiver(kId40);
    privateLine.set_sender(-1);
    privateLine.set_name(kUtf8Name);
    // The tag in front of the name is ordinary text to the protocol and must arrive unchanged.
    privateLine.set_chatdata("</e001>" + std::string(kUtf8Name));
    privateLine.set_magiclevel(2);
    privateLine.set_magicstatus(1);
    privateLine.set_job(3);
    auto back = roundTrip(privateLine, "1v 2v 3d 4d 5v 6v 7v");
    EXPECT_EQ(back.sender(), -1);
    // Confirms that the decoded copy has all required fields too.
    EXPECT_TRUE(back.IsInitialized());

    game::GChat::Msg_60_1_ line;
    line.set_rid(kId40);
    line.set_type(4);
    line.set_name(kUtf8Name);
    line.set_chatdata(kUtf8Name);
    line.set_magiclevel(1);
    line.set_magicstatus(2);
    line.set_job(1);
    EXPECT_EQ(roundTrip(line, "1v 2v 3d 4d 5v 6v 7v").chatdata(), kUtf8Name);

    game::GChat::Msg_60_4_ notice;
    notice.set_id(1001);
    notice.add_paramvalue(kUtf8Name);
    notice.add_paramvalue("</cred>");
    notice.set_battlefileid(kId40);
    // Reads the second parameter, which checks the order of the list and the tag-like text at
    // once.
    EXPECT_EQ(roundTrip(notice, "1v 2d 2d 3v").paramvalue(1), "</cred>");
}

TEST(SocialRoundTrip, Marry) {
    game::GMarry::Msg_270_8_ wedding;
    wedding.set_malename(kUtf8Name);
    wedding.set_malelevel(50);
    wedding.set_malesex(1);
    wedding.set_malejob(2);
    wedding.set_femalename("Ayu");
    wedding.set_femalelevel(48);
    wedding.set_femalesex(2);
    wedding.set_femalejob(3);
    wedding.set_endtime(1700000000123);
    wedding.set_freeflag(1);
    // Both partners carry the same four kinds of data, under numbers 1 to 4 and 5 to 8. The listed
    // numbers show that all ten fields are on the wire.
    EXPECT_EQ(roundTrip(wedding, "1d 2v 3v 4v 5d 6v 7v 8v 9v 10v").endtime(), 1700000000123);

    game::GMarry::Msg_270_13_ proposal;
    proposal.set_endtime(1700000000123);
    proposal.set_name(kUtf8Name);
    proposal.set_level(40);
    proposal.set_rid(kId40);
    proposal.set_ringid(46442);
    proposal.set_state(1);
    roundTrip(proposal, "1v 2d 3v 4v 5v 6v");

    game::GMarry::Msg_270_16_ other;
    other.set_rid(kId40);
    other.set_name(kUtf8Name);
    other.set_ringid(46443);
    other.set_intimacy(9000);
    other.set_job(1);
    other.set_sex(2);
    roundTrip(other, "1v 2d 3v 4v 5v 6v");

    game::GMarry::Msg_270_14_ partner;
    // Only one field is set, so the body holds field 4 and nothing else, and the decoded copy must
    // report the others as absent. That is how a partial update differs from one that sends zeros.
    partner.set_intimacy(10);
    auto partnerBack = roundTrip(partner, "4v");
    EXPECT_FALSE(partnerBack.has_rid());
}

TEST(SocialRoundTrip, Flower) {
    game::GFlower::Msg_230_1_ given;
    given.set_rid(kId40);
    given.set_name(kUtf8Name);
    given.set_flowercount(99);
    EXPECT_EQ(roundTrip(given, "1v 2d 3v").name(), kUtf8Name);
}

TEST(SocialRoundTrip, Share) {
    game::GShare::Msg_450_2_ lists;
    // Share states are the id plus 1, so the second entry must come back with 3.
    for (int id = 1; id <= 2; ++id) {
        game::MShareData* target = lists.add_sharelist();
        target->set_shareid(id);
        target->set_sharestate(id + 1);
    }
    // The two lists have the same kind of entry but different field numbers; this one appears as
    // "2d" and must not end up among the first two.
    lists.add_dailysharelist()->set_shareid(9);
    EXPECT_EQ(roundTrip(lists, "1d 1d 2d").sharelist(1).sharestate(), 3);

    game::GShare::Msg_450_1 request;
    request.set_shareid(4);
    request.set_nowtime(1700000000123);
    request.set_key("abc");
    roundTrip(request, "1v 2v 3d");

    game::GShare::Msg_450_3_ claimed;
    // Calling mutable_share twice reaches the same nested message, so both values land in one
    // "1d".
    claimed.mutable_share()->set_shareid(4);
    claimed.mutable_share()->set_sharestate(3);
    roundTrip(claimed, "1d");
}

TEST(SocialRoundTrip, Team) {
    game::GTeam::Msg_100_15_ back;
    // The whole team is one nested message, which is why the outer form is just "1d" and the
    // members have to be checked on the decoded copy.
    game::MTeamData* team = back.mutable_team();
    team->set_teamid(12);
    for (int i = 0; i < 2; ++i) {
        game::MTeamRole* member = team->add_memberlist();
        member->set_rid(kId40 + i);
        member->set_name(kUtf8Name);
        member->set_formationlocation(13 + i);
        // Only the first member gets a pet. Since the mutable accessor creates the nested message,
        // even calling it for the second member would make has_pet true there.
        if (i == 0)
            member->mutable_pet()->set_formationlocation(23);
    }
    team->set_type(5);
    team->set_familyentrytime(1700000000123);
    team->set_applytime(1700000000999);
    auto decoded = roundTrip(back, "1d");
    EXPECT_EQ(decoded.team().memberlist(1).rid(), kId40 + 1);
    EXPECT_TRUE(decoded.team().memberlist(0).has_pet());
    EXPECT_FALSE(decoded.team().memberlist(1).has_pet());

    game::GTeam::Msg_100_3_ page;
    // Two entries with one different field each: a sparsely filled team still counts as an entry
    // of its own.
    page.add_teamlist()->set_teamid(1);
    page.add_teamlist()->set_membercount(3);
    roundTrip(page, "1d 1d");

    game::GTeam::Msg_100_16_ notice;
    notice.set_type(1);
    notice.set_status(2);
    notice.set_leadername(kUtf8Name);
    notice.set_isleader(1);
    roundTrip(notice, "1v 2v 3d 4v");

    game::GTeam::Msg_100_10_ script;
    script.set_name("t");
    script.set_teamid(8);
    roundTrip(script, "1d 2v");

    game::GTeam::Msg_100_19_ apply;
    apply.set_rolename(kUtf8Name);
    apply.set_applytime(1700000000123);
    roundTrip(apply, "1d 2v");
}

TEST(SocialRoundTrip, FamilyTask) {
    game::GFamilyTask::Msg_460_2_ list;
    for (int i = 0; i < 2; ++i) {
        game::MFamilyTaskData* task = list.add_familytaskdata();
        task->set_id(100 + i);
        task->set_status(2);
        task->set_banggong(30);
        task->set_familytaskexp(500);
        // A list inside a list. The target's finish count follows the index, so the second task
        // must return 1, which shows that each target stayed with its own task.
        game::MFamilyTaskObj* target = task->add_taskdatalist();
        target->set_id(7);
        target->set_finishcount(i);
        task->set_extragoodsid(41001);
        task->set_extragoodsnum(1);
    }
    list.set_finishtime(1700000000123);
    // Two tasks and the time of the whole list; the nested targets do not appear at this level.
    auto back = roundTrip(list, "1d 1d 2v");
    EXPECT_EQ(back.familytaskdata(1).taskdatalist(0).finishcount(), 1);
    EXPECT_EQ(back.finishtime(), 1700000000123);

    game::GFamilyTask::Msg_460_6_ changed;
    changed.mutable_familytaskdata()->set_status(3);
    auto changedBack = roundTrip(changed, "1d");
    // Only the status was set, so the decoded task must not claim an id.
    EXPECT_FALSE(changedBack.familytaskdata().has_id());
}

TEST(SocialRoundTrip, Family) {
    game::GFamily::Msg_120_49_ awards;
    // Four numbers go out as four separate "1v" entries, the 0 included.
    for (int value : {500, 0, 200, 100})
        awards.add_rewards(value);
    // The new entry belongs to the awards message and is filled in place. The two ids differ, so
    // the order of the ranking can be checked.
    fillMember(awards.add_memberrank(), kId40);
    fillMember(awards.add_memberrank(), 2);
    awards.set_mycontribute(66);
    awards.set_freeweekreward(1);
    awards.set_weekrewardcount(9);
    auto back = roundTrip(awards, "1v 1v 1v 1v 2d 2d 3v 4v 5v");
    // The zero must keep its place; if it were dropped, index 1 would read 200.
    EXPECT_EQ(back.rewards(1), 0);
    EXPECT_EQ(back.memberrank(0).rid(), kId40);

    game::GFamily::MFamilyMember member;
    fillMember(&member, kId40);
    // The single member shows what the list above hides: all thirteen fields are present, in
    // number order.
    EXPECT_EQ(roundTrip(member, "1v 2d 3v 4v 5v 6v 7v 8v 9v 10v 11v 12v 13v").weekcontri(), 88);

    game::GFamily::Msg_120_12_ offering;
    game::GFamily::MBlessLog* log = offering.add_loglist();
    log->set_name(kUtf8Name);
    log->set_type(3);
    offering.set_gettili(5);
    offering.set_getcontribute(10);
    offering.set_getshengwang(0);
    offering.set_addriches(1000);
    // Checks presence and not the value: a gain of 0 that was sent must stay distinguishable from
    // one that was not.
    EXPECT_TRUE(roundTrip(offering, "1d 2v 3v 4v 5v").has_getshengwang());

    game::GFamily::Msg_120_2_ own;
    // This type comes from the outer game namespace, whereas the member below is declared in the
    // family package; one message carries both.
    game::MFamilyObj* family = own.mutable_family();
    family->set_id(kId40);
    family->set_name(kUtf8Name);
    family->set_message(kUtf8Name);
    fillMember(own.mutable_rolemember(), 3);
    EXPECT_EQ(roundTrip(own, "1d 2d").family().id(), kId40);

    game::GFamily::Msg_120_37_ ranking;
    ranking.add_familylist()->set_rank(1);
    ranking.add_familylist()->set_rank(2);
    ranking.set_currentpage(1);
    // The zeros for the page total and the own rank are set on purpose and so still appear as "3v
    // 4v".
    ranking.set_totalpage(0);
    ranking.set_rank(0);
    roundTrip(ranking, "1d 1d 2v 3v 4v");

    game::GFamily::Msg_120_45_ bought;
    bought.set_goodid(41001);
    bought.set_goodnub(0);
    bought.set_banggong(20);
    roundTrip(bought, "1v 2v 3v");

    game::GFamily::Msg_120_44_ shop;
    game::GFamily::MGoodData* good = shop.add_goodlist();
    good->set_goodid(91001);
    good->set_banggong(300);
    good->set_goodnub(2);
    roundTrip(shop, "1d");

    game::GFamily::Msg_120_35_ buildings;
    game::GFamily::MBuilding* building = buildings.add_buildinglist();
    building->set_building(5);
    building->set_buildinglv(3);
    EXPECT_EQ(roundTrip(buildings, "1d").buildinglist(0).buildinglv(), 3);

    game::GFamily::Msg_120_38_ skills;
    skills.add_xiulianlist()->set_id(600);
    // Changes the entry added just before. Another add would create a second entry and make the
    // form "1d 1d".
    skills.mutable_xiulianlist(0)->set_level(2);
    roundTrip(skills, "1d");

    game::GFamily::Msg_120_46_ applicants;
    applicants.add_rolelist()->set_id(kId40);
    EXPECT_EQ(roundTrip(applicants, "1d").rolelist(0).id(), kId40);

    game::GFamily::Msg_120_27_ hall;
    hall.add_loglist()->set_type(1);
    hall.set_bleesrommlv(4);
    roundTrip(hall, "1d 2v");

    game::GFamily::Msg_120_13_ spirit;
    spirit.set_lingqicount(3);
    spirit.set_currentlingqi(7500);
    roundTrip(spirit, "1v 2v");

    game::GFamily::Msg_120_6 script;
    script.set_familyname(kUtf8Name);
    script.set_rolename(kUtf8Name);
    roundTrip(script, "1d 2d");

    game::GFamily::Msg_120_20 declaration;
    declaration.set_message(kUtf8Name);
    EXPECT_EQ(roundTrip(declaration, "1d").message(), kUtf8Name);
}

TEST(SocialRoundTrip, Card) {
    game::GCard::Msg_120_17_ hand;
    hand.set_cardtimes(-1);
    hand.set_cardstyle("3,3,3,3,3");
    // Points into the hand, which owns the reward, so it remains usable for the separate round
    // trip at the end.
    game::GCard::MCardReward* reward = hand.mutable_cardreward();
    reward->set_fivesame(1);
    reward->set_foursame(2);
    // Zeros are set as well, because the form expected for the reward alone lists all ten numbers;
    // leaving one setter out would remove its entry.
    reward->set_fiveseries(0);
    reward->set_threetwo(0);
    reward->set_fourseries(0);
    reward->set_threesame(1);
    reward->set_onetwothree(0);
    reward->set_twotwosame(0);
    reward->set_twosame(1);
    reward->set_none(0);
    auto back = roundTrip(hand, "1v 2d 3d");
    // A negative count must survive as it is and not come back as a large positive number.
    EXPECT_EQ(back.cardtimes(), -1);
    EXPECT_EQ(back.cardreward().foursame(), 2);
    EXPECT_EQ(roundTrip(*reward, "1v 2v 3v 4v 5v 6v 7v 8v 9v 10v").twosame(), 1);

    game::GCard::Msg_120_15_ changed;
    changed.set_cardtimes(3);
    changed.set_cardstyle("1,2,3,4,5");
    // One field is enough to create the nested reward, so the form is the same as for the fully
    // filled hand.
    changed.mutable_cardreward()->set_fiveseries(1);
    roundTrip(changed, "1v 2d 3d");
}

} // namespace
