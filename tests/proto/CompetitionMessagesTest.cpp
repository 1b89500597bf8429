// Wire format of the competition, ranking and cross-server messages: the exact bytes the
// server expects for the requests, the forms it may send back (packed lists, repeated
// singular messages, undeclared fields) and full round trips of each file's largest bodies.
#include "compete.pb.h"
#include "head.pb.h"
#include "hsmedia.pb.h"
#include "kfAccount.pb.h"
#include "kfCompete.pb.h"
#include "kfDelivery.pb.h"
#include "kfHsMedia.pb.h"
#include "kfMutilCompete.pb.h"
#include "kfObject.pb.h"
#include "mutilCompete.pb.h"
#include "personCompete.pb.h"
#include "rank.pb.h"
#include "through.pb.h"
#include "tower.pb.h"
#include "wulin.pb.h"

#include "ProtoTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using google::protobuf::MessageLite;
using namespace prototest;

// A row fails when a field number, a type or the rule for writing set fields changes in a .proto.
// A tag byte is the field number times eight plus the wire type. In "18 01" the tag is 24 = 3*8 +
// 0, field 3 as a varint holding 1. In "3A 00" it is 58 = 7*8 + 2, field 7 as a length-delimited
// value of length 0. The two zone rows differ the same way: 12 is tag 12 with the text bytes 31 32
// for the account, but tag 10 with the varint 0C for the competition.
TEST(CompetitionMessages, RequestsAndBodiesEncodeToTheExpectedBytes) {
    using namespace game;
    // Varints carry seven bits per byte, lowest group first, with the high bit set while more
    // bytes follow. For 1 << 40 the five lowest groups are zero, giving five 80 bytes, and the set
    // bit is bit 5 of the sixth group, giving 20. A negative rank is sign-extended to 64 bits
    // before encoding, so -1 becomes nine FF bytes for 63 bits and a final 01 for the last bit.
    const EncodeCase cases[] = {
        {"tower sweep stops on a full bag",
         [] { return encodeWith<MTower::Msg_240_4>([](auto& m) { m.set_isbagfullstop(1); }); }, "18 01"},
        {"tower seat seizure",
         [] {
             return encodeWith<MTower::Msg_240_2>([](auto& m) {
                 // Layer 12 becomes 08 0C (field 1) and the replace flag becomes 10 01 (field 2).
                 m.set_layer(12);
                 m.set_replace(1);
             });
         },
         "08 0C 10 01"},
        {"arena challenge from the arena screen writes both zeros",
         [] {
             return encodeWith<GCompete::Msg_190_1>([](auto& m) {
                 // Calling a setter marks the field as present even when the value is 0, so both
                 // zeros reach the wire as 10 00 and 18 00. Leaving out the two setters would
                 // shorten the request to 08 07, which no longer carries the flags at all.
                 m.set_targetid(7);
                 m.set_isacctime(0);
                 m.set_order(0);
             });
         },
         "08 07 10 00 18 00"},
        {"arena challenge from the ranking list",
         [] {
             return encodeWith<GCompete::Msg_190_1>([](auto& m) {
                 // Same message as the row above with both flags at 1: the length stays the same
                 // and just the two value bytes change, from 00 to 01.
                 m.set_targetid(7);
                 m.set_isacctime(1);
                 m.set_order(1);
             });
         },
         "08 07 10 01 18 01"},
        {"cross-server challenge of id 0 still carries the id",
         [] { return encodeWith<GPerosnCompete::Msg_710_1>([](auto& m) { m.set_targetid(0); }); }, "08 00"},
        {"cross-server challenge of a 64-bit id",
         [] { return encodeWith<GPerosnCompete::Msg_710_1>([](auto& m) { m.set_targetid(int64_t{1} << 40); }); },
         "08 80 80 80 80 80 20"},
        {"ladder sweep", [] { return encodeWith<MHead::Msg_210_3>([](auto& m) { m.set_isbagfullstop(1); }); }, "08 01"},
        {"account zone is a text",
         [] { return encodeWith<GKFAccount::Msg_10000_1>([](auto& m) { m.set_zoneid("12"); }); }, "12 02 31 32"},
        {"account time alone is a 64-bit varint",
         [] { return encodeWith<GKFAccount::Msg_10000_1>([](auto& m) { m.set_time(int64_t{1} << 40); }); },
         "18 80 80 80 80 80 20"},
        {"compete zone is a number",
         [] { return encodeWith<GKFCompete::Msg_10020_2>([](auto& m) { m.set_zoneid(12); }); }, "10 0C"},
        {"an empty name that is set is written",
         [] { return encodeWith<GKFCompete::Msg_10020_8_>([](auto& m) { m.set_rolename(""); }); }, "0A 00"},
        {"an empty name that is set is written (rank news)",
         [] { return encodeWith<GKFCompete::Msg_10020_9_>([](auto& m) { m.set_rolename(""); }); }, "0A 00"},
        {"an empty JSON text that is set is written",
         [] { return encodeWith<KFRole>([](auto& m) { m.set_skilljson(""); }); }, "3A 00"},
        {"a negative rank takes ten bytes",
         [] { return encodeWith<GCompete::MCompeteRole>([](auto& m) { m.set_order(-1); }); },
         "18 FF FF FF FF FF FF FF FF FF 01"},
        {"first-place role ids are not packed",
         [] {
             return encodeWith<GKFCompete::Msg_10020_5_>([](auto& m) {
                 // Each element gets its own tag, here 10 for field 2 as a varint. The packed form
                 // of the same list would be 12 03 01 02 03: one length-delimited record of three
                 // bytes. Adding the packed option to the field would therefore break this row,
                 // although a reader that accepts both forms would still decode the list.
                 m.add_rid(1);
                 m.add_rid(2);
                 m.add_rid(3);
             });
         },
         "10 01 10 02 10 03"},
        {"escort role ids are not packed",
         [] {
             return encodeWith<GKFDelivery::Msg_10030_6_>([](auto& m) {
                 // The two escort replies keep their role ids in field 1, so this row and the
                 // finished-runs row expect identical bytes from two different message types.
                 m.add_rids(1);
                 m.add_rids(2);
             });
         },
         "08 01 08 02"},
        {"escort role ids are not packed (finished runs)",
         [] {
             return encodeWith<GKFDelivery::Msg_10030_7_>([](auto& m) {
                 m.add_rids(1);
                 m.add_rids(2);
             });
         },
         "08 01 08 02"},
        {"stage awards are not packed",
         [] {
             return encodeWith<GThrough::Msg_310_4_>([](auto& m) {
                 m.add_awardlist(5);
                 m.add_awardlist(6);
             });
         },
         "08 05 08 06"},
        {"finger-guessing awards sit in field 3",
         [] {
             return encodeWith<GThrough::Msg_310_5_>([](auto& m) {
                 // The tag is 18 = 3*8 + 0, so the awards are in field 3, while the stage awards
                 // above use field 1 and tag 08. Mixing up the two messages would leave the awards
                 // list empty after decoding.
                 m.add_awardlist(5);
                 m.add_awardlist(6);
             });
         },
         "18 05 18 06"},
        {"an escort state without runs is the role id alone",
         [] { return encodeWith<GKFDelivery::Msg_10030_0_>([](auto& m) { m.set_rid(9); }); }, "08 09"},
        {"a pet without fight attributes has no field 5",
         [] {
             return encodeWith<KFPet>([](auto& m) {
                 // Field 1 gives 08 01 and the text "{}" gives 3A 02 7B 7D in field 7. The nested
                 // attributes are never touched here; a call to mutable_fightattr() would mark
                 // them present and add a field 5 record (tag 2A) even if nothing in them were
                 // set.
                 m.set_id(1);
                 m.set_dandatajson("{}");
             });
         },
         "08 01 3A 02 7B 7D"},
        {"open arena", [] { return GCompete::Msg_190_0().SerializeAsString(); }, ""},
        {"enter tower", [] { return MTower::Msg_240_0().SerializeAsString(); }, ""},
        {"ladder challenge", [] { return MHead::Msg_210_1().SerializeAsString(); }, ""},
        {"open cross-server arena", [] { return GPerosnCompete::Msg_710_0().SerializeAsString(); }, ""},
        {"match records", [] { return GHsMedia::Msg_350_1().SerializeAsString(); }, ""},
        {"competition events", [] { return GKFHsMedia::Msg_10010_4().SerializeAsString(); }, ""},
    };
    // EXPECT_EQ rather than ASSERT_EQ lets the loop go on after a mismatch, so one run reports
    // every broken row, and the row name tells them apart. The last rows expect an empty string
    // because a message with nothing set encodes to zero bytes.
    for (const auto& c : cases)
        EXPECT_EQ(hexOf(c.encode()), c.hex) << c.name;
}

// The server may pack repeated numbers; the client reads both forms, keeps the order and
// writes one record per element when it encodes.
TEST(CompetitionMessages, RepeatedNumbersAreReadPackedOrNotAndWrittenUnpacked) {
    using namespace game;
    // A row holds a name, the field number of the list, the values, and an accessor that picks the
    // list out of the message. The accessors spell out -> auto& because a plain lambda would
    // deduce a value type and return a copy of the list instead of a reference to it. The field
    // number must match the .proto: a wrong one would put the numbers in another field and leave
    // the chosen list without them.
    const ListCase cases[] = {
        {"team role ids", 2, {1, kBig, 3}, listOf<GKFMutilCompete::Msg_10001_1_>([](auto& m) -> auto& {
             return m.rolelist();
         })},
        {"first-place role ids", 2, {kBig, 2}, listOf<GKFCompete::Msg_10020_5_>([](auto& m) -> auto& {
             return m.rid();
         })},
        {"updated entries", 1, {4, kBig}, listOf<GKFCompete::Msg_10020_13_>([](auto& m) -> auto& {
             return m.updateidlist();
         })},
        {"escort role ids", 1, {kBig, 7, 8}, listOf<GKFDelivery::Msg_10030_6_>([](auto& m) -> auto& {
             return m.rids();
         })},
        {"finished escort role ids", 1, {1, 2}, listOf<GKFDelivery::Msg_10030_7_>([](auto& m) -> auto& {
             return m.rids();
         })},
        {"stage awards", 1, {3, -1, 300}, listOf<GThrough::Msg_310_4_>([](auto& m) -> auto& { return m.awardlist(); })},
        {"finger-guessing awards", 3, {9, 8}, listOf<GThrough::Msg_310_5_>([](auto& m) -> auto& {
             return m.awardlist();
         })},
        {"pet ranking owners", 5, {kBig, 1}, listOf<GRank::Msg_180_2_>([](auto& m) -> auto& {
             return m.roleidlist();
         })},
        {"mount ranking stars", 4, {5, 4, 3}, listOf<GRank::Msg_180_3_>([](auto& m) -> auto& { return m.starlist(); })},
        {"kunlun points", 4, {100, 0, 50}, listOf<GRank::Msg_180_5_>([](auto& m) -> auto& { return m.point(); })},
    };
    // The values cover the varint edge cases: 300 needs two bytes (AC 02), -1 needs ten, and the 0
    // between 100 and 50 must survive as an element, since a list that dropped it would have two
    // entries instead of three. Order matters too, because the ranking lists are not sorted.
    for (const auto& c : cases)
        expectReadPackedOrNot(c);
}

// Protobuf defines parsing two concatenated encodings as merging the second message into the
// first. The test gets this input simply by joining two serialized strings, so the same field
// number occurs twice in the body.
TEST(CompetitionMessages, ASecondOccurrenceOfASingularMessageMergesIntoTheFirst) {
    using namespace game;
    GWuLin::Msg_430_4_ first;
    first.mutable_personalrecord()->set_winnername("a");
    // The point is set in both halves, 3 here and 5 below, to show which one wins. The names are
    // set in one half each, to show that a later occurrence does not wipe out what it does not
    // mention.
    first.mutable_personalrecord()->set_winnerpoint(3);
    GWuLin::Msg_430_4_ second;
    second.mutable_personalrecord()->set_losername("b");
    second.mutable_personalrecord()->set_winnerpoint(5);

    GWuLin::Msg_430_4_ both;
    // ASSERT stops the test if the body cannot be parsed, since the checks below would then read
    // an incomplete message.
    ASSERT_TRUE(both.ParseFromString(first.SerializeAsString() + second.SerializeAsString()));
    EXPECT_EQ(both.personalrecord().winnername(), "a");
    EXPECT_EQ(both.personalrecord().losername(), "b");
    // For a number present in both occurrences the last one read wins, so 5 replaces 3. Joining
    // the strings in the other order would give 3.
    EXPECT_EQ(both.personalrecord().winnerpoint(), 5);

    // Lists inside the merged message are appended.
    MTower::Msg_240_6_ seatA;
    seatA.mutable_layerbazhu()->add_rolebazhu()->set_name("x");
    MTower::Msg_240_6_ seatB;
    seatB.mutable_layerbazhu()->add_rolebazhu()->set_name("y");
    // The layer is set in the second half alone, so reading 24 back shows that its single fields
    // are merged along with its list.
    seatB.mutable_layerbazhu()->set_layer(24);
    MTower::Msg_240_6_ seat;
    ASSERT_TRUE(seat.ParseFromString(seatA.SerializeAsString() + seatB.SerializeAsString()));
    // The size is asserted before the entries are read, because rolebazhu(1) is not a valid index
    // on a shorter list. A parser that replaced the nested message instead of merging it would
    // leave one entry, "y".
    ASSERT_EQ(seat.layerbazhu().rolebazhu_size(), 2);
    EXPECT_EQ(seat.layerbazhu().rolebazhu(0).name(), "x");
    EXPECT_EQ(seat.layerbazhu().rolebazhu(1).name(), "y");
    EXPECT_EQ(seat.layerbazhu().layer(), 24);
}

TEST(CompetitionMessages, ServerBodiesDecodeWithAbsentPartsAndUndeclaredFields) {
    using namespace game;
    // Field 4 of the challenge reply is not declared: skipped, the fields around it kept.
    GCompete::Msg_190_1_ reply;
    // The bytes read as field 1 = 5, tag 20 for field 4 = 7, and tag 28 for field 5 = 9. The
    // varint wire type of the unknown tag tells the parser how far to skip, so field 5 is still
    // found after it. Field 3, the winning streak, is not in the body and must stay unset rather
    // than pick up the 7.
    ASSERT_TRUE(reply.ParseFromString(bytesFromHex("08 05 20 07 28 09")));
    EXPECT_EQ(reply.competetime(), 5);
    EXPECT_EQ(reply.competeorder(), 9);
    EXPECT_FALSE(reply.has_competecontinuwin());

    // An empty body reads as defaults; absent objects are the shared default instances.
    GCompete::Msg_190_0_ arena;
    ASSERT_TRUE(arena.ParseFromString(""));
    // Comparing addresses is stricter than comparing values: it shows that reading an absent
    // object creates nothing and returns the one default instance of its type. Callers may
    // therefore read through absent objects without a has_ check, but they cannot tell absent from
    // empty by the values alone.
    EXPECT_EQ(&arena.firstrecord(), &GCompete::MCompeteFirstRecord::default_instance());
    EXPECT_TRUE(arena.firstrecord().challengename().empty());

    MTower::Msg_240_2_ lost;
    ASSERT_TRUE(lost.ParseFromString(bytesFromHex("08 00")));
    // The 0 was sent explicitly, so the flag counts as present. This is how a lost fight differs
    // from a body that lacks the result, although issuccess() returns 0 in both cases.
    EXPECT_TRUE(lost.has_issuccess());
    EXPECT_EQ(lost.layerbazhu().layer(), 0);
    EXPECT_EQ(lost.layerbazhu().rolebazhu_size(), 0);

    GKFMutilCompete::Msg_10001_2_ noBattle;
    ASSERT_TRUE(noBattle.ParseFromString(bytesFromHex("08 01")));
    EXPECT_EQ(&noBattle.battle(), &GScene::Msg_70_8_::default_instance());

    // A pet encoded without fight attributes reads back the default attributes.
    KFRole role;
    // mutable_pet() creates the pet and marks it present, while its attributes stay untouched.
    // After the round trip the pet must exist and its attributes must not, which the has_ checks
    // below tell apart.
    role.mutable_pet()->set_name("p");
    KFRole back;
    ASSERT_TRUE(back.ParseFromString(role.SerializeAsString()));
    EXPECT_TRUE(back.has_pet());
    EXPECT_FALSE(back.pet().has_fightattr());
    EXPECT_EQ(&back.pet().fightattr(), &MFightAttrObj::default_instance());

    // The cross-server opponent has the layout of the arena contestant.
    GKFCompete::MKFCompeteRole kf;
    // Fields are set from both ends of the layout, from the 64-bit id to the soul level, which is
    // field 12 of the arena contestant. Swapping or renumbering a field in one of the two messages
    // but not the other would be caught by the values or by the byte comparison at the end.
    kf.set_id(kBig);
    kf.set_name("n");
    kf.set_order(2);
    kf.set_soullevel(12);
    kf.set_fashionid(10);
    GCompete::MCompeteRole local;
    ASSERT_TRUE(local.ParseFromString(kf.SerializeAsString()));
    EXPECT_EQ(local.id(), kBig);
    EXPECT_EQ(local.soullevel(), 12);
    // Equal bytes after decoding as the other type and encoding again show that nothing was lost
    // or moved among the fields set here.
    EXPECT_EQ(local.SerializeAsString(), kf.SerializeAsString());
}

// Round trips: each file's largest bodies filled in full encode with the field numbers
// and wire kinds of the protocol, and decode back to the same values.
void fillRecord(game::GCompete::MCompeteRecord* r) {
    // The three 64-bit fields get kBig, kBig + 1 and kBig + 2, so a mix-up between time, target id
    // and battle file id shows as a wrong number. Small values would not reveal a field that had
    // been narrowed to 32 bits.
    r->set_challgentime(kBig);
    r->set_targetname("t");
    r->set_orderstatus(2);
    r->set_order(3);
    r->set_type(1);
    r->set_targetid(kBig + 1);
    r->set_battleresult(1);
    r->set_battlefileid(kBig + 2);
}

void fillFirst(game::GCompete::MCompeteFirstRecord* r) {
    r->set_challengeid(kBig);
    r->set_challengename("c");
    r->set_targetid(kBig + 1);
    r->set_targetname("t");
}

// A template because the contestant messages are separate generated classes with no common base
// that has these setters. It works for a type that offers all twelve, and a missing setter is a
// compile error. The setters follow the field numbers 1 to 12 that the contestant row expects.
template <class Role> void fillContestant(Role* r) {
    r->set_id(kBig);
    r->set_name("n");
    r->set_order(1);
    r->set_level(60);
    r->set_strength(9000);
    r->set_job(2);
    r->set_sex(1);
    r->set_magiclevel(3);
    r->set_magicstatus(4);
    r->set_fashionid(5);
    r->set_wingmodel(6);
    r->set_soullevel(7);
}

void fillFightAttr(game::MFightAttrObj* a) {
    a->set_hp(100);
    a->set_hpmax(120);
    // 0.5 and 0.25 are exact in binary floating point, so they come back from the wire without
    // rounding.
    a->set_hit(0.5f);
    a->set_damgadd(0.25f);
}

void fillKFRole(game::KFRole* r) {
    // Fills fields 1 to 21, the whole layout that the role row lists. From field 16 on a tag takes
    // two bytes: field 16 as a text is 16*8 + 2 = 130, written 82 01. A new field in the role
    // needs a setter here and an entry in that row's layout.
    r->set_id(kBig);
    r->set_name("r");
    r->set_job(1);
    r->set_sex(2);
    r->set_level(70);
    fillFightAttr(r->mutable_fightattr());
    r->set_skilljson("{\"s\":[1,2]}");
    r->set_skillorder("1,2");
    auto* pet = r->mutable_pet();
    // The pet id is one above the role id, so a pet read in place of its owner, or the reverse, is
    // noticed.
    pet->set_id(kBig + 1);
    pet->set_name("p");
    pet->set_model(3);
    pet->set_level(40);
    fillFightAttr(pet->mutable_fightattr());
    pet->set_skilldatajson("[]");
    pet->set_dandatajson("{}");
    r->set_rolelocation(1);
    r->set_petlocation(2);
    r->set_zoneid(12);
    r->set_hsljblesslevel(3);
    r->set_fashionid(4);
    r->set_winglevel(5);
    r->set_shenbing("sb");
    r->set_strength(6);
    r->set_petstrength(7);
    r->set_magicstatus(8);
    r->set_wingmodel(9);
    r->set_soullevel(10);
}

void fillBattle(game::GScene::Msg_70_8_* b) {
    // One sprite holding just a role name is enough to prove that three levels of nesting survive:
    // battle, sprite, role. The challenge outcome row reads the "s" back through that path.
    b->add_sprites()->mutable_role()->set_name("s");
    b->set_battletype(24);
    b->set_isvideo(1);
}

// A cross-server cart: the fields of every cart and a robbery count.
void fillKFCart(game::MKFDeliveryDataObj* c) {
    fillCart(c);
    c->set_jiecount(2);
}

// The layout string lists the top-level records in wire order, the field number followed by v for
// a varint or d for a length-delimited value. Texts and nested messages both show as d, and a list
// shows one entry per element. Two neighbouring fields of the same kind look alike in it, which is
// why many rows add a check that reads values back.
TEST(CompetitionMessages, LargestBodiesOfEveryFileRoundTrip) {
    using namespace game;
    // A row has a name, a filled message, its expected layout and an optional check; nullptr means
    // the row has no extra value check. Since the layout stops at the top level, checks that care
    // about a nested message encode it separately and call wireLayout on the result.
    const RoundTripCase cases[] = {
        {"compete: arena state",
         filled<GCompete::Msg_190_0_>([](auto& m) {
             fillContestant(m.add_challengelist()); fillContestant(m.add_challengelist());
             fillRecord(m.add_recordlist()); fillFirst(m.mutable_firstrecord());
         }),
         "1d 1d 2d 3d",
         [](const MessageLite& m) {
             const auto& s = as<GCompete::Msg_190_0_>(m);
             EXPECT_EQ(s.challengelist(1).id(), kBig);
             EXPECT_EQ(s.recordlist(0).challgentime(), kBig);
             EXPECT_EQ(s.recordlist(0).battlefileid(), kBig + 2);
             EXPECT_EQ(s.firstrecord().targetid(), kBig + 1);
         }},
        {"compete: contestant", filled<GCompete::MCompeteRole>([](auto& m) { fillContestant(&m); }),
         "1v 2d 3v 4v 5v 6v 7v 8v 9v 10v 11v 12v", nullptr},
        {"compete: fight record", filled<GCompete::MCompeteRecord>([](auto& m) { fillRecord(&m); }),
         "1v 2d 3v 4v 5v 6v 7v 8v", nullptr},
        {"compete: challenge reply",
         filled<GCompete::Msg_190_1_>([](auto& m) {
             // The layout goes from 3v to 5v because the reply has no field 4, the same gap that
             // the decoding test above fills with an undeclared value.
             m.set_competetime(kBig); fillRecord(m.mutable_competerecord()); m.set_competecontinuwin(3);
             m.set_competeorder(4);
         }),
         "1v 2d 3v 5v", [](const MessageLite& m) { EXPECT_EQ(as<GCompete::Msg_190_1_>(m).competetime(), kBig); }},
        {"compete: bought challenges",
         filled<GCompete::Msg_190_9_>([](auto& m) { m.set_competecount(1); m.set_buycompetecount(2); m.set_canbuycompetecount(3); }),
         "1v 2v 3v", nullptr},
        {"tower: sweep reply",
         filled<MTower::Msg_240_4_>([](auto& m) {
             auto* r = m.add_rewardlist();
             // Setting bagfull to 0 still yields 4v in the nested layout, since a set zero is
             // written. Without the call the entry would go missing and the check would fail.
             r->set_exp(1); r->set_silver(2); r->set_itemreward("1001_2,1002_1"); r->set_bagfull(0); r->set_expvalue(150);
             r->set_expitemid(6); r->set_layer(7); r->set_lingqi(8);
             m.set_isdead(1); m.set_relivecount(2);
         }),
         "1d 2v 3v",
         [](const MessageLite& m) {
             const auto& r = as<MTower::Msg_240_4_>(m).rewardlist(0);
             EXPECT_EQ(r.itemreward(), "1001_2,1002_1");
             EXPECT_EQ(wireLayout(r.SerializeAsString()), "1v 2v 3d 4v 5v 6v 7v 8v");
         }},
        {"tower: all overlord seats",
         filled<MTower::Msg_240_7_>([](auto& m) {
             auto* seat = m.add_bazhulist();
             // The strength is set before the holder is added, yet the expected layout has the
             // holder first as 2d and the strength after it as 3v: encoding follows the field
             // numbers, not the order of the calls.
             seat->set_layer(12); seat->set_strength(5000);
             auto* holder = seat->add_rolebazhu();
             holder->set_id(kBig); holder->set_name("h"); holder->set_sex(1); holder->set_job(3);
             m.add_bazhulist()->set_layer(24);
         }),
         "1d 1d",
         [](const MessageLite& m) {
             const auto& seat = as<MTower::Msg_240_7_>(m).bazhulist(0);
             EXPECT_EQ(wireLayout(seat.SerializeAsString()), "1v 2d 3v");
             EXPECT_EQ(wireLayout(seat.rolebazhu(0).SerializeAsString()), "1v 2d 3v 4v");
             EXPECT_EQ(seat.rolebazhu(0).id(), kBig);
         }},
        {"rank: players",
         filled<GRank::Msg_180_1_>([](auto& m) {
             // The two entries fill different fields, so reading kBig from entry 0 also confirms
             // that the entries keep their order.
             m.add_ranklist()->set_id(kBig); m.add_ranklist()->set_name("b"); m.set_nextupdatetime(kBig);
         }),
         "1d 1d 2v",
         [](const MessageLite& m) {
             EXPECT_EQ(as<GRank::Msg_180_1_>(m).ranklist(0).id(), kBig);
             EXPECT_EQ(as<GRank::Msg_180_1_>(m).nextupdatetime(), kBig);
         }},
        {"rank: pets",
         filled<GRank::Msg_180_2_>([](auto& m) {
             // The ranking is sent as parallel lists instead of a list of entries, one value per
             // list for one pet. Field 6 is a text here (6d) but a number in the mount ranking
             // (6v), so the two similar messages cannot stand in for each other.
             m.set_nextupdatetime(kBig); m.add_rolenamelist("a"); m.add_petstrengthlist(1); m.add_levellist(2);
             m.add_roleidlist(kBig); m.add_petnamelist("p"); m.add_magiclevel(3); m.add_magicstatus(4);
         }),
         "1v 2d 3v 4v 5v 6d 7v 8v", [](const MessageLite& m) { EXPECT_EQ(as<GRank::Msg_180_2_>(m).roleidlist(0), kBig); }},
        {"rank: mounts",
         filled<GRank::Msg_180_3_>([](auto& m) {
             m.set_nextupdatetime(1); m.add_rolenamelist("a"); m.add_horsestrengthlist(1); m.add_starlist(2);
             m.add_roleidlist(kBig); m.add_modellist(5); m.add_magiclevel(3); m.add_magicstatus(4);
         }),
         "1v 2d 3v 4v 5v 6v 7v 8v", [](const MessageLite& m) { EXPECT_EQ(as<GRank::Msg_180_3_>(m).roleidlist(0), kBig); }},
        {"rank: guilds",
         filled<GRank::Msg_180_4_>([](auto& m) {
             m.set_nextupdatetime(1); m.add_idlist(kBig); m.add_familynamelist("f"); m.add_leaderlist("l");
             m.add_levellist(3); m.add_richeslist(4);
         }),
         "1v 2v 3d 4d 5v 6v", [](const MessageLite& m) { EXPECT_EQ(as<GRank::Msg_180_4_>(m).idlist(0), kBig); }},
        {"rank: kunlun",
         filled<GRank::Msg_180_5_>([](auto& m) {
             m.set_nextupdatetime(1); m.add_roleid(kBig); m.add_rolename("r"); m.add_point(3); m.add_killmonkey(4);
             m.add_killplayer(5);
         }),
         "1v 2v 3d 4v 5v 6v", [](const MessageLite& m) { EXPECT_EQ(as<GRank::Msg_180_5_>(m).roleid(0), kBig); }},
        {"head: sweep reply",
         filled<MHead::Msg_210_3_>([](auto& m) {
             m.set_headcurrentlayer(9);
             auto* r = m.add_rewardlist();
             // The item text is field 5 in this reward but field 3 in the tower reward, so the two
             // sweep rewards need their own layouts even though they share several names.
             r->set_layer(1); r->set_yueli(2); r->set_xinfa(3); r->set_exp(4); r->set_itemreward("5_1"); r->set_bagfull(6);
             r->set_expvalue(7); r->set_expitemid(8);
         }),
         "1v 2d",
         [](const MessageLite& m) {
             EXPECT_EQ(wireLayout(as<MHead::Msg_210_3_>(m).rewardlist(0).SerializeAsString()), "1v 2v 3v 4v 5d 6v 7v 8v");
         }},
        {"head: guild help counts",
         filled<MHead::Msg_210_6_>([](auto& m) {
             m.set_hightlayer(1); m.add_rolenamelist("a"); m.add_rolenamelist("b"); m.set_challengecount(3);
             m.set_totalchallagecount(4); m.set_helpcount(5); m.set_totalhelpcount(6);
         }),
         "1v 2d 2d 3v 4v 5v 6v", nullptr},
        {"head: guild members",
         filled<MHead::Msg_210_4_>([](auto& m) { m.add_members()->set_rid(kBig); }), "1d",
         [](const MessageLite& m) { EXPECT_EQ(as<MHead::Msg_210_4_>(m).members(0).rid(), kBig); }},
        {"head: ladder personnel",
         filled<MHead::Msg_210_7_>([](auto& m) {
             auto* p = m.add_familypersonnel();
             p->set_name("n"); p->set_duty(1); p->set_level(2); p->set_strength(3); p->set_helpcount(4); p->set_totalhelpcount(5);
         }),
         "1d",
         [](const MessageLite& m) {
             EXPECT_EQ(wireLayout(as<MHead::Msg_210_7_>(m).familypersonnel(0).SerializeAsString()), "1d 2v 3v 4v 5v 6v");
         }},
        {"head: help request", filled<MHead::Msg_210_10>([](auto& m) { m.set_rid(kBig); m.set_layer(3); }), "1v 2v",
         [](const MessageLite& m) { EXPECT_EQ(as<MHead::Msg_210_10>(m).rid(), kBig); }},
        {"mutilCompete: state", filled<GMutilCompete::Msg_340_1_>([](auto& m) { m.set_state(2); }), "1v", nullptr},
        {"kfMutilCompete: team request",
         filled<GKFMutilCompete::Msg_10001_1>([](auto& m) {
             auto* team = m.mutable_team();
             team->set_id(1); fillKFRole(team->add_rolelist()); fillKFRole(team->add_rolelist());
             // Both roles come from the same helper and would be identical, so the second is
             // renamed. Reading "second" at index 1 then proves that the order of the team is
             // kept.
             team->mutable_rolelist(1)->set_name("second");
             team->set_formation("1,2"); team->set_type(3); team->set_mutilwin(4); team->set_teamid(kBig);
         }),
         "1d",
         [](const MessageLite& m) {
             const auto& team = as<GKFMutilCompete::Msg_10001_1>(m).team();
             EXPECT_EQ(wireLayout(team.SerializeAsString()), "1v 2d 2d 3d 4v 5v 6v");
             EXPECT_EQ(team.rolelist(1).name(), "second");
             EXPECT_EQ(team.teamid(), kBig);
         }},
        {"kfMutilCompete: team reply",
         filled<GKFMutilCompete::Msg_10001_1_>([](auto& m) {
             m.set_state(1); m.add_rolelist(kBig); m.add_rolelist(2); fillBattle(m.add_battlelist()); m.set_teamid(7);
         }),
         "1v 2v 2v 3d 4v",
         [](const MessageLite& m) {
             EXPECT_EQ(as<GKFMutilCompete::Msg_10001_1_>(m).rolelist(0), kBig);
             EXPECT_EQ(as<GKFMutilCompete::Msg_10001_1_>(m).battlelist(0).battletype(), 24);
         }},
        {"kfMutilCompete: recorded battle",
         filled<GKFMutilCompete::Msg_10001_2>([](auto& m) { m.set_rid(kBig); m.set_battlefileid(kBig + 1); }), "1v 2v",
         [](const MessageLite& m) { EXPECT_EQ(as<GKFMutilCompete::Msg_10001_2>(m).battlefileid(), kBig + 1); }},
        {"wulin: standing and bout",
         filled<GWuLin::Msg_430_4_>([](auto& m) {
             auto* r = m.mutable_wulinrole();
             r->set_life(1); r->set_winningstreak(2); r->set_maxwinningstreak(3); r->set_wincount(4); r->set_losecount(5);
             r->set_point(6); r->set_shendwang(7);
             auto* b = m.mutable_personalrecord();
             // The winner's id and name take fields 1 and 2, the loser's 3 and 4. The ids differ
             // by one, so a swap of the two sides would show in the check of loserrid.
             b->set_winnerrid(kBig); b->set_winnername("w"); b->set_loserrid(kBig + 1); b->set_losername("l"); b->set_type(1);
             b->set_winnerpoint(2); b->set_loserpoint(3); b->set_winningstreak(4);
         }),
         "1d 2d",
         [](const MessageLite& m) {
             const auto& s = as<GWuLin::Msg_430_4_>(m);
             EXPECT_EQ(wireLayout(s.wulinrole().SerializeAsString()), "1v 2v 3v 4v 5v 6v 7v");
             EXPECT_EQ(wireLayout(s.personalrecord().SerializeAsString()), "1v 2d 3v 4d 5v 6v 7v 8v");
             EXPECT_EQ(s.personalrecord().loserrid(), kBig + 1);
         }},
        {"personCompete: cross-server arena state",
         filled<GPerosnCompete::Msg_710_0_>([](auto& m) {
             // The shared fillRecord and fillFirst compile here because this reply reuses the
             // arena's own record types. A change to those messages therefore alters both the
             // local and the cross-server state.
             fillContestant(m.add_challengelist()); fillRecord(m.add_recordlist()); fillFirst(m.mutable_firstrecord());
             m.set_point(300); m.set_kfcompeteorder(12);
         }),
         "1d 2d 3d 4v 5v",
         [](const MessageLite& m) {
             const auto& s = as<GPerosnCompete::Msg_710_0_>(m);
             EXPECT_EQ(s.challengelist(0).id(), kBig);
             EXPECT_EQ(s.recordlist(0).targetid(), kBig + 1);
             EXPECT_EQ(s.firstrecord().challengename(), "c");
         }},
        {"personCompete: points exchange",
         filled<GPerosnCompete::Msg_710_7_>([](auto& m) {
             auto* o = m.add_exchangeitems();
             o->set_itemno(1); o->set_itemid(2); o->set_limitcount(3); o->set_point(4); o->set_leftcount(5);
         }),
         "1d",
         [](const MessageLite& m) {
             EXPECT_EQ(wireLayout(as<GPerosnCompete::Msg_710_7_>(m).exchangeitems(0).SerializeAsString()), "1v 2v 3v 4v 5v");
         }},
        {"personCompete: challenge reply",
         filled<GPerosnCompete::Msg_710_1_>([](auto& m) {
             // The fight record is field 1 in this reply but field 2 in the local arena reply, so
             // the two challenge replies are not interchangeable on the wire.
             fillRecord(m.mutable_competerecord()); m.set_competeorder(2); m.set_competecontinuwin(3);
         }),
         "1d 2v 3v", nullptr},
        {"kfCompete: challenge outcome",
         filled<GKFCompete::Msg_10020_2_>([](auto& m) {
             m.set_rid(kBig); fillRecord(m.mutable_competerecord()); m.set_competecontinuwin(3); m.set_competeorder(4);
             fillBattle(m.mutable_battledata());
         }),
         "1v 2d 3v 4v 5d",
         [](const MessageLite& m) {
             const auto& s = as<GKFCompete::Msg_10020_2_>(m);
             EXPECT_EQ(s.rid(), kBig);
             EXPECT_EQ(s.battledata().sprites(0).role().name(), "s");
         }},
        {"kfCompete: ranking on entry",
         filled<GKFCompete::Msg_10020_0_>([](auto& m) {
             // Here firstrecord is a plain text, while the arena states use the same name for a
             // nested message. The layout shows d for both, so the check reads the text itself.
             fillContestant(m.add_ranklist()); m.set_rid(kBig); m.set_roleorder(3); m.set_firstrecord("news");
         }),
         "1d 2v 3v 4d", [](const MessageLite& m) { EXPECT_EQ(as<GKFCompete::Msg_10020_0_>(m).firstrecord(), "news"); }},
        {"kfCompete: enter players",
         filled<GKFCompete::Msg_10020_11>([](auto& m) { fillKFRole(m.add_kfrole()); fillKFRole(m.add_kfrole()); }), "1d 1d",
         nullptr},
        {"kfCompete: rank notices",
         filled<GKFCompete::Msg_10020_7_>([](auto& m) {
             auto* n = m.add_data();
             n->set_rid(kBig); n->set_order(5);
         }),
         "1d", [](const MessageLite& m) { EXPECT_EQ(as<GKFCompete::Msg_10020_7_>(m).data(0).rid(), kBig); }},
        {"kfObject: role", filled<KFRole>([](auto& m) { fillKFRole(&m); }),
         "1v 2d 3v 4v 5v 6d 7d 8d 9d 10v 11v 12v 13v 14v 15v 16d 17v 18v 19v 20v 21v",
         [](const MessageLite& m) {
             const auto& r = as<KFRole>(m);
             EXPECT_EQ(r.id(), kBig);
             EXPECT_EQ(r.pet().id(), kBig + 1);
             EXPECT_EQ(r.skilljson(), "{\"s\":[1,2]}");
             EXPECT_FLOAT_EQ(r.fightattr().hit(), 0.5f);
             EXPECT_EQ(wireLayout(r.pet().SerializeAsString()), "1v 2d 3v 4v 5d 6d 7d");
         }},
        {"kfAccount: account request",
         filled<GKFAccount::Msg_10000_1>([](auto& m) { m.set_sign("abc"); m.set_zoneid("12"); m.set_time(kBig); m.set_status(1); }),
         "1d 2d 3v 4v", [](const MessageLite& m) { EXPECT_EQ(as<GKFAccount::Msg_10000_1>(m).time(), kBig); }},
        {"kfDelivery: escort state",
         filled<GKFDelivery::Msg_10030_0_>([](auto& m) {
             // The cart and the robbery are filled by shared helpers that add their own offsets to
             // kBig, and the check below relies on them: arrival at kBig + 9 and the robbed player
             // at kBig + 1.
             m.set_rid(kBig); fillKFCart(m.add_kfdeliverylist()); fillRob(m.add_kfworldrobrecord(), "a");
         }),
         "1v 2d 3d",
         [](const MessageLite& m) {
             const auto& s = as<GKFDelivery::Msg_10030_0_>(m);
             EXPECT_EQ(s.kfdeliverylist(0).arrivaltime(), kBig + 9);
             EXPECT_EQ(s.kfworldrobrecord(0).robbeeid(), kBig + 1);
         }},
        {"kfDelivery: changed runs",
         filled<GKFDelivery::Msg_10030_10_>([](auto& m) {
             auto* u = m.add_updatedeliverys();
             u->set_rid(kBig); fillKFCart(u->mutable_kfdelivery()); u->set_type(2);
         }),
         "1d",
         [](const MessageLite& m) {
             const auto& u = as<GKFDelivery::Msg_10030_10_>(m).updatedeliverys(0);
             EXPECT_EQ(wireLayout(u.SerializeAsString()), "1v 2d 3v");
             EXPECT_EQ(u.kfdelivery().jiecount(), 2);
         }},
        {"kfDelivery: finished runs",
         filled<GKFDelivery::Msg_10030_9_>([](auto& m) { fillKFCart(m.add_completedeliverys()); }), "1d", nullptr},
        {"kfDelivery: robbery fight",
         filled<GKFDelivery::Msg_10030_3_>([](auto& m) { m.set_rid(1); fillBattle(m.mutable_battledata()); }), "1v 2d",
         [](const MessageLite& m) { EXPECT_EQ(as<GKFDelivery::Msg_10030_3_>(m).battledata().isvideo(), 1); }},
        {"kfDelivery: start run",
         filled<GKFDelivery::Msg_10030_1>([](auto& m) { m.set_rid(kBig); m.set_isinsurance(1); m.set_round(2); }),
         "1v 2v 3v", nullptr},
        {"hsmedia: match records",
         filled<GHsMedia::Msg_350_2_>([](auto& m) {
             for (int i = 0; i < 2; ++i) {
                 auto* c = m.add_combatdata();
                 // Adding i gives the two records different first sides, kBig and kBig + 1, so the
                 // check on index 1 can tell them apart. The other values repeat.
                 c->set_tempa(kBig + i); c->set_tempb(kBig); c->set_winsnuma(1); c->set_winsnumb(2); c->set_qualifyid(kBig);
                 c->set_ranklevel(3); c->set_matchreport("r"); c->set_type(4); c->set_blessinglevela(5);
                 c->set_blessinglevelb(6);
             }
         }),
         "1d 1d",
         [](const MessageLite& m) {
             const auto& s = as<GHsMedia::Msg_350_2_>(m);
             EXPECT_EQ(s.combatdata(1).tempa(), kBig + 1);
             EXPECT_EQ(wireLayout(s.combatdata(0).SerializeAsString()), "1v 2v 3v 4v 5v 6v 7d 8v 9v 10v");
         }},
        {"hsmedia: one side",
         filled<GHsMedia::Msg_350_5_>([](auto& m) { m.set_tempa(kBig); m.set_ranklevel(1); m.set_blessinglevel(2); }),
         "1v 2v 3v", [](const MessageLite& m) { EXPECT_EQ(as<GHsMedia::Msg_350_5_>(m).tempa(), kBig); }},
        {"kfHsMedia: events",
         filled<GKFHsMedia::Msg_10010_4_>([](auto& m) {
             auto* e = m.add_mkfhsmedia();
             // isend is set to 0 on purpose and must still appear as 5v. The opening time is kBig
             // + 3, so it cannot be mistaken for the id.
             e->set_id(kBig); e->set_hsnumber(1); e->set_opentime(kBig + 3); e->set_state(2); e->set_isend(0);
             e->set_applyjson("[{\"a\":1}]");
         }),
         "1d",
         [](const MessageLite& m) {
             const auto& e = as<GKFHsMedia::Msg_10010_4_>(m).mkfhsmedia(0);
             EXPECT_EQ(wireLayout(e.SerializeAsString()), "1v 2v 3v 4v 5v 6d");
             EXPECT_EQ(e.opentime(), kBig + 3);
             EXPECT_EQ(e.applyjson(), "[{\"a\":1}]");
         }},
        {"kfHsMedia: role cards",
         filled<GKFHsMedia::Msg_10010_1>([](auto& m) { fillKFRole(m.add_rolelist()); fillKFRole(m.add_rolelist()); }),
         "1d 1d", nullptr},
        {"kfHsMedia: records of a role",
         filled<GKFHsMedia::Msg_10010_3_>([](auto& m) { m.set_rid(kBig); m.add_combatdata()->set_matchreport("x"); }),
         "1v 2d", nullptr},
        {"through: run change",
         filled<GThrough::Msg_310_1_>([](auto& m) {
             // Role, opponent and battle file each get their own 64-bit value. All six fields are
             // varints, so the layout alone could not reveal a swap between them.
             m.set_updatetype(1); m.set_rid(kBig); m.set_number(2); m.set_step(3); m.set_opponent(kBig + 1);
             m.set_battlefileid(kBig + 2);
         }),
         "1v 2v 3v 4v 5v 6v",
         [](const MessageLite& m) {
             EXPECT_EQ(as<GThrough::Msg_310_1_>(m).opponent(), kBig + 1);
             EXPECT_EQ(as<GThrough::Msg_310_1_>(m).battlefileid(), kBig + 2);
         }},
        {"through: roles with steps",
         filled<GThrough::Msg_310_2_>([](auto& m) {
             auto* r = m.add_rolelist();
             // mutable_role() creates the nested role on first use, so setting its id is enough to
             // make it present in the entry.
             r->mutable_role()->set_id(kBig); r->set_step(4);
         }),
         "1d", [](const MessageLite& m) { EXPECT_EQ(as<GThrough::Msg_310_2_>(m).rolelist(0).role().id(), kBig); }},
        {"through: lottery",
         filled<GThrough::Msg_310_8_>([](auto& m) { m.mutable_lottery()->set_goodid(5); }), "1d", nullptr},
    };
    // Each row is filled independently, so a row can be added, removed or moved without affecting
    // the others.
    for (const auto& c : cases)
        expectRoundTrip(c);
}

} // namespace
