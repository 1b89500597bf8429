// Wire format of the activity and event messages: the exact bytes of the requests the
// screens send, the forms the server may send back (packed lists, repeated singular
// messages, undeclared fields, the cross-server escort read with the escort classes) and
// full round trips of each file's largest bodies.
#include "activity.pb.h"
#include "award.pb.h"
#include "bfDelivery.pb.h"
#include "boss.pb.h"
#include "cangjingge.pb.h"
#include "delivery.pb.h"
#include "findExp.pb.h"
#include "fishing.pb.h"
#include "hang.pb.h"

#include "ProtoTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::MessageLite;
using namespace prototest;

// A row holds a name, a function that builds and encodes one message, and the hex it must give.
// The comparison pins field number, wire type, value and record order at once, so a field
// renumbered in a .proto file fails here even though the C++ still compiles.
TEST(ActivityMessages, RequestsAndBodiesEncodeToTheExpectedBytes) {
    using namespace game;
    // A record starts with a tag, the field number times 8 plus the wire type: 08 is field 1 as a
    // varint, 10 is field 2, 18 is field 3, and 0A is field 1 with a length. These fields track
    // presence, so a value that was set is written even when it is 0: set_type(0) gives 08 00, not
    // an empty body. A message with nothing set encodes to no bytes, hence the empty strings near
    // the end of the table.
    const EncodeCase cases[] = {
        {"world boss entry writes type 0", [] { return encodeWith<MBoss::Msg_290_0>([](auto& m) { m.set_type(0); }); },
         "08 00"},
        {"guild boss entry", [] { return encodeWith<MBoss::Msg_290_0>([](auto& m) { m.set_type(1); }); }, "08 01"},
        {"inspire", [] { return encodeWith<MBoss::Msg_290_3>([](auto& m) { m.set_type(2); }); }, "08 02"},
        {"pavilion fight writes blitz 0",
         [] {
             return encodeWith<GCangJingGe::Msg_280_1>([](auto& m) {
                 m.set_floor(1);
                 m.set_type(3);
                 // Without this call the last two bytes, 18 00, would be missing and the receiver
                 // would find the field absent instead of 0.
                 m.set_blitz(0);
             });
         },
         "08 01 10 03 18 00"},
        {"first card", [] { return encodeWith<GCangJingGe::Msg_280_2>([](auto& m) { m.set_index(0); }); }, "08 00"},
        {"discarded cards are not packed",
         [] {
             return encodeWith<GCangJingGe::Msg_280_6>([](auto& m) {
                 // Each element gets a tag of its own, so 0, 2 and 5 give 08 00 08 02 08 05.
                 // Packed, the same list would be a single record with a byte count, 0A 03 00 02
                 // 05. An element of 0 is written like its neighbours.
                 m.add_discardindex(0);
                 m.add_discardindex(2);
                 m.add_discardindex(5);
             });
         },
         "08 00 08 02 08 05"},
        {"award claim of id 0 is still sent",
         [] { return encodeWith<GActivity::Msg_370_2>([](auto& m) { m.set_awardid(0); }); }, "08 00"},
        {"gift code", [] { return encodeWith<GActivity::Msg_370_6>([](auto& m) { m.set_code("AB12"); }); },
         "0A 04 41 42 31 32"},
        {"withdrawn awards are not packed",
         [] {
             return encodeWith<GActivity::Msg_370_5_>([](auto& m) {
                 m.add_awardidlist(3);
                 m.add_awardidlist(4);
             });
         },
         "08 03 08 04"},
        {"the bulletin line sits in field 3",
         [] { return encodeWith<GActivity::Msg_370_16_>([](auto& m) { m.mutable_bulletin()->set_goodid(1); }); },
         "1A 02 10 01"},
        {"sign-in stage", [] { return encodeWith<GAward::Msg_250_6>([](auto& m) { m.set_stage(5); }); }, "08 05"},
        {"point rewards claim writes 0",
         [] { return encodeWith<GAward::Msg_250_8>([](auto& m) { m.set_activevalue(0); }); }, "08 00"},
        {"first login day", [] { return encodeWith<GAward::Msg_250_14>([](auto& m) { m.set_awardindex(0); }); },
         "08 00"},
        {"escort start without insurance",
         [] {
             return encodeWith<GDelivery::Msg_260_2>([](auto& m) {
                 m.set_type(4);
                 // Declining the insurance is sent as an explicit 10 00; the receiver can tell it
                 // from a request that says nothing about insurance.
                 m.set_insurance(0);
             });
         },
         "08 04 10 00"},
        {"arrive at once",
         [] {
             return encodeWith<GDelivery::Msg_260_3>([](auto& m) {
                 m.set_type(3);
                 // 25 is below 128 and fits one varint byte, hex 19. From 128 on a varint needs a
                 // second byte.
                 m.set_cost(25);
             });
         },
         "08 03 10 19"},
        {"rob a cart", [] { return encodeWith<GDelivery::Msg_260_4>([](auto& m) { m.set_rid(int64_t{1} << 40); }); },
         "08 80 80 80 80 80 20"},
        {"cross-server escort start",
         [] { return encodeWith<GBFDelivery::Msg_720_1>([](auto& m) { m.set_insurance(1); }); }, "08 01"},
        {"cross-server free speed-up",
         [] { return encodeWith<GBFDelivery::Msg_720_2>([](auto& m) { m.set_type(1); }); }, "08 01"},
        {"cross-server robbery",
         [] { return encodeWith<GBFDelivery::Msg_720_3>([](auto& m) { m.set_targetid(int64_t{1} << 40); }); },
         "08 80 80 80 80 80 20"},
        {"use the fish of cell 0",
         [] {
             return encodeWith<GFishing::Msg_330_3>([](auto& m) {
                 // Index 0 names a real cell but is also what the getter returns for an unset
                 // field, so it has to be set explicitly to reach the wire as 08 00.
                 m.set_gridindex(0);
                 m.set_sortid(7);
             });
         },
         "08 00 10 07"},
        {"grab a fish",
         [] {
             return encodeWith<GFishing::Msg_330_4>([](auto& m) {
                 m.set_rid(5);
                 m.set_gridindex(15);
                 m.set_sortid(7);
             });
         },
         "08 05 10 0F 18 07"},
        {"fisher page",
         [] {
             return encodeWith<GFishing::Msg_330_13>([](auto& m) {
                 m.set_page(1);
                 m.set_pagesize(5);
             });
         },
         "08 01 10 05"},
        {"recover an entry for yuanbao",
         [] {
             return encodeWith<GFindExp::Msg_300_2>([](auto& m) {
                 m.set_id(3);
                 m.set_payway(2);
                 // A varint carries 7 bits a byte, lowest first, with the top bit set while more
                 // bytes follow. Bit 40 lies past five groups of 7 (35 bits), so five bytes of 80
                 // come first and the sixth holds 1 << 5, hex 20. A value cut to 32 bits would
                 // lose that bit and encode as a single 00.
                 m.set_time(int64_t{1} << 40);
             });
         },
         "08 03 10 02 18 80 80 80 80 80 20"},
        {"free grade", [] { return encodeWith<GFindExp::Msg_300_3>([](auto& m) { m.set_type(0); }); }, "08 00"},
        {"a grade not available takes ten bytes",
         [] { return encodeWith<GFindExp::MWorldExpData>([](auto& m) { m.set_free(-1); }); },
         "10 FF FF FF FF FF FF FF FF FF 01"},
        {"take a free seat",
         [] {
             return encodeWith<GHang::Msg_220_8>([](auto& m) {
                 m.set_type(1);
                 m.set_index(3);
                 // A free seat has no occupant to name, yet the id is still written, as 18 00,
                 // after the type and the index.
                 m.set_rid(0);
             });
         },
         "08 01 10 03 18 00"},
        {"the idle bonus is a 32-bit float",
         [] { return encodeWith<GHang::Msg_220_1_>([](auto& m) { m.set_totaladd(0.25f); }); }, "2D 00 00 80 3E"},
        {"recharge ranking", [] { return GActivity::Msg_370_10().SerializeAsString(); }, ""},
        {"empty request 370/12", [] { return GActivity::Msg_370_12().SerializeAsString(); }, ""},
        {"gift code accepted", [] { return GActivity::Msg_370_6_().SerializeAsString(); }, ""},
        {"come back at once", [] { return MBoss::Msg_290_4_().SerializeAsString(); }, ""},
    };
    // EXPECT and not ASSERT: a wrong row is reported by its name and the rows after it still run.
    for (const auto& c : cases)
        EXPECT_EQ(hexOf(c.encode()), c.hex) << c.name;
}

// The server may pack repeated numbers; the client reads both forms, keeps the order and
// writes one record per element when it encodes.
TEST(ActivityMessages, RepeatedNumbersAreReadPackedOrNotAndWrittenUnpacked) {
    using namespace game;
    // A row gives the field number, the values and an accessor for the list. The number is needed
    // because the packed form has to be built for that field. For field 1 with 3, 4 and 300 it is
    // 0A 04 03 04 AC 02: the length counts bytes, not elements, and 300 takes two of them. The
    // accessors return auto& so that they hand out the message's own list; a plain auto return
    // would copy it.
    const ListCase cases[] = {
        {"withdrawn awards", 1, {3, 4, 300}, listOf<GActivity::Msg_370_5_>([](auto& m) -> auto& {
             return m.awardidlist();
         })},
        {"signed days", 2, {1, 2, 31}, listOf<GAward::Msg_250_3_>([](auto& m) -> auto& { return m.checkdates(); })},
        {"login award states", 2, {1, 0, 1, 0, 0, 0, 0}, listOf<GAward::Msg_250_13_>([](auto& m) -> auto& {
             // The zeros count as elements. Dropping them would shorten the list from seven
             // entries to two and shift the second 1 from index 2 to index 1.
             return m.loginawardlist();
         })},
        {"signed days of the month", 1, {5, 6}, listOf<GAward::Msg_250_15_>([](auto& m) -> auto& {
             return m.checkindates();
         })},
        {"days of 250/16", 1, {7}, listOf<GAward::Msg_250_16_>([](auto& m) -> auto& { return m.checkindates(); })},
        {"discarded cards", 1, {0, 2, 5}, listOf<GCangJingGe::Msg_280_6>([](auto& m) -> auto& {
             return m.discardindex();
         })},
        {"own basket", 1, {401, 402, 401}, listOf<GFishing::Msg_330_2_>([](auto& m) -> auto& {
             // 401 occurs twice on purpose: a repeated field is a sequence, not a set, so both
             // copies and their positions have to survive.
             return m.fishbasket();
         })},
        {"basket after a grab", 2, {1}, listOf<GFishing::Msg_330_4_>([](auto& m) -> auto& { return m.fishbasket(); })},
        {"fishers at the opening", 5, {1, 2, 1}, listOf<GFishing::Msg_330_7_>([](auto& m) -> auto& {
             return m.fishersex();
         })},
        {"other basket", 2, {9, 8}, listOf<GFishing::Msg_330_8_>([](auto& m) -> auto& { return m.fishbasket(); })},
        {"fishers during fishing", 3, {2}, listOf<GFishing::Msg_330_9_>([](auto& m) -> auto& {
             return m.fishersex();
         })},
        {"grade experience", 6, {kBig, 2, 3, kBig + 1}, listOf<GFindExp::MWorldExpData>([](auto& m) -> auto& {
             return m.values();
         })},
    };
    for (const auto& c : cases)
        expectReadPackedOrNot(c);
}

// Parsing two encodings joined end to end equals merging the second message into the first. That
// is how a body with a singular field sent twice behaves, and it makes such a body easy to build
// here from two ordinary messages.
TEST(ActivityMessages, ASecondOccurrenceOfASingularMessageMergesIntoTheFirst) {
    using namespace game;
    GActivity::Msg_370_1_ first;
    // Each half sets a different field of the same submessage. If the second occurrence replaced
    // the first instead of merging, awardid would read 0 here and only status would be left.
    first.mutable_mactiveawarddata()->set_awardid(5);
    GActivity::Msg_370_1_ second;
    second.mutable_mactiveawarddata()->set_status(1);
    GActivity::Msg_370_1_ both;
    ASSERT_TRUE(both.ParseFromString(first.SerializeAsString() + second.SerializeAsString()));
    EXPECT_EQ(both.mactiveawarddata().awardid(), 5);
    EXPECT_EQ(both.mactiveawarddata().status(), 1);

    // This pair shows the three merge rules together. The name is set only in the first half and
    // stays, hp is set in both and the later 40 replaces 100, and the repeated damage lines are
    // appended, so "b" ends up at index 1 behind "a".
    MBoss::Msg_290_0_ stateA;
    stateA.mutable_bossdata()->set_name("boss");
    stateA.mutable_bossdata()->set_hp(100);
    stateA.add_damageorder()->set_name("a");
    MBoss::Msg_290_0_ stateB;
    stateB.mutable_bossdata()->set_hp(40);
    stateB.add_damageorder()->set_name("b");
    MBoss::Msg_290_0_ state;
    ASSERT_TRUE(state.ParseFromString(stateA.SerializeAsString() + stateB.SerializeAsString()));
    EXPECT_EQ(state.bossdata().name(), "boss");
    EXPECT_EQ(state.bossdata().hp(), 40);
    // ASSERT, because reading index 1 of a shorter list would be out of range.
    ASSERT_EQ(state.damageorder_size(), 2);
    EXPECT_EQ(state.damageorder(1).name(), "b");
}

// Getters may be chained through parts the server left out. An unset submessage reads as the
// shared default instance of its type, whose numbers are 0 and whose lists are empty, so callers
// need no null check but must ask has_ when absent and 0 mean different things.
TEST(ActivityMessages, ServerBodiesDecodeWithAbsentPartsAndUndeclaredFields) {
    using namespace game;
    // Fields 1 and 2 are not declared by 370/16: the body is an empty message.
    GActivity::Msg_370_16_ bulletin;
    // The bytes are field 1 as the varint 5 and field 2 as a submessage of length 0. Parsing skips
    // over numbers the class does not declare instead of failing, and none of it lands in the
    // bulletin, which has field 3.
    ASSERT_TRUE(bulletin.ParseFromString(bytesFromHex("08 05 12 00")));
    EXPECT_FALSE(bulletin.has_bulletin());
    // Comparing addresses, not contents, shows that reading an absent bulletin creates nothing:
    // the getter returns a reference to the one default object.
    EXPECT_EQ(&bulletin.bulletin(), &MBulletin::default_instance());

    GFindExp::Msg_300_1_ noGrades;
    // 08 2A is field 1 with 2A, decimal 42. Nothing else is in the body, so worldexp() below is
    // the default object, and its grades read 0 just as if the server had sent 0.
    ASSERT_TRUE(noGrades.ParseFromString(bytesFromHex("08 2A")));
    EXPECT_EQ(noGrades.worldlevel(), 42);
    EXPECT_EQ(noGrades.worldexp().free(), 0);
    EXPECT_EQ(noGrades.worldexp().high(), 0);
    EXPECT_EQ(noGrades.explist_size(), 0);

    GDelivery::Msg_260_7_ noCart;
    // Only the type is present. A rid of 0 here means that there is no cart, which the address
    // comparison below confirms.
    ASSERT_TRUE(noCart.ParseFromString(bytesFromHex("08 03")));
    EXPECT_EQ(noCart.type(), 3);
    EXPECT_EQ(noCart.delivery().rid(), 0);
    EXPECT_EQ(&noCart.delivery(), &MDeliveryDataObj::default_instance());

    GHang::Msg_220_12_ collected;
    // Zero bytes are a valid body for a message without required fields, so success alone does not
    // prove that anything was sent. The getter's 0 is only the default; has_lefthangtime() tells
    // it from a 0 on the wire.
    ASSERT_TRUE(collected.ParseFromString(""));
    EXPECT_FALSE(collected.has_lefthangtime());
    EXPECT_EQ(collected.lefthangtime(), 0);
}

// The partner position carries the required coordinates of the position object: a body
// whose position lacks one does not decode, one without a position does.
TEST(ActivityMessages, PartnerPositionNeedsBothCoordinates) {
    using namespace game;
    // In "08 01 12 04 08 05 10 06" the first pair is field 1, then 12 04 opens field 2 with four
    // bytes: x as 08 05 and y as 10 06. Required fields are checked only inside a submessage that
    // is present. So "08 01" passes without a position, while "12 00" fails: it carries a position
    // of length 0 that lacks both coordinates.
    const struct {
        const char* what;
        const char* hex;
        bool decodes;
    } cases[] = {
        {"no position", "08 01", true},         {"both coordinates", "08 01 12 04 08 05 10 06", true},
        {"x only", "08 01 12 02 08 05", false}, {"y only", "12 02 10 06", false},
        {"empty position", "12 00", false},
    };
    for (const auto& c : cases) {
        GHang::Msg_220_11_ m;
        EXPECT_EQ(m.ParseFromString(bytesFromHex(c.hex)), c.decodes) << c.what;
    }

    GHang::Msg_220_11_ partial;
    // Calling mutable_partnerpos() already makes the position present, and from then on the outer
    // message counts as incomplete until both coordinates are set. The second call below returns
    // the same object, so posx is kept.
    partial.mutable_partnerpos()->set_posx(5);
    EXPECT_FALSE(partial.IsInitialized());
    partial.mutable_partnerpos()->set_posy(6);
    EXPECT_TRUE(partial.IsInitialized());
    GHang::Msg_220_11_ back;
    // Serialised only after posy is set: protobuf expects required fields to be filled before
    // encoding, and the parse on the other side would reject a body without them.
    ASSERT_TRUE(back.ParseFromString(partial.SerializeAsString()));
    EXPECT_EQ(back.partnerpos().posy(), 6);
}

// One pair of classes for the same body. The functions return MessageLite pointers so that rows
// with unrelated message types fit in one table; the concrete type comes back through as<> in the
// check.
struct CrossCase {
    const char* name;
    // Makes the filled message of the class that stands for the sender.
    std::function<std::unique_ptr<MessageLite>()> build;
    // Makes an empty message of the class that reads the bytes; the filler passed to filled<> sets
    // nothing.
    std::function<std::unique_ptr<MessageLite>()> other;
    // Looks at the parsed object through the reading class's own accessors, which may have other
    // names than those used to fill it.
    std::function<void(const MessageLite&)> check;
};

// The escort screen reads the cross-server bodies with the escort classes, and the idle
// handlers read 220/1 and 220/3 alike: each pair must share its wire layout field for field.
TEST(ActivityMessages, BodiesThatShareALayoutReadEachOther) {
    using namespace game;
    const CrossCase cases[] = {
        {"whole state", filled<GBFDelivery::Msg_720_0_>([](auto& m) {
             // One cart, one personal record and two world records: the unequal counts and the
             // distinct names would expose the two record lists being swapped.
             auto* cart = m.add_deliverylist();
             fillCart(cart);
             // The writing class calls this field jiecount and the reading class calls it state.
             // Only the field number and wire type travel, so the 3 set here is expected back from
             // state().
             cart->set_jiecount(3);
             fillRob(m.add_personalrobrecord(), "mine");
             fillRob(m.add_worldrobrecord(), "world");
             fillRob(m.add_worldrobrecord(), "world2");
         }),
         filled<GDelivery::Msg_260_1_>([](auto&) {}),
         [](const MessageLite& m) {
             const auto& s = as<GDelivery::Msg_260_1_>(m);
             // The three size checks guard the indexing below. A failing ASSERT leaves only this
             // lambda, so the loop over the rows goes on.
             ASSERT_EQ(s.deliverylist_size(), 1);
             ASSERT_EQ(s.personalrobrecordlist_size(), 1);
             ASSERT_EQ(s.worldrobrecordlist_size(), 2);
             EXPECT_EQ(s.deliverylist(0).state(), 3);
             EXPECT_EQ(s.deliverylist(0).arrivaltime(), kBig + 9);
             EXPECT_EQ(s.personalrobrecordlist(0).robbername(), "mine");
             // Index 1 is the second world record, so its name also shows that the order was kept.
             EXPECT_EQ(s.worldrobrecordlist(1).robbername(), "world2");
         }},
        {"cart left the road", filled<GBFDelivery::Msg_720_6_>([](auto& m) {
             m.set_type(3);
             fillCart(m.mutable_delivery());
             // Again jiecount on one side and state on the other, this time in a singular
             // submessage: 1 goes in and state() must return 1.
             m.mutable_delivery()->set_jiecount(1);
         }),
         filled<GDelivery::Msg_260_7_>([](auto&) {}),
         [](const MessageLite& m) {
             EXPECT_EQ(as<GDelivery::Msg_260_7_>(m).type(), 3);
             EXPECT_EQ(as<GDelivery::Msg_260_7_>(m).delivery().state(), 1);
         }},
        {"world record", filled<GBFDelivery::Msg_720_7_>([](auto& m) { fillRob(m.mutable_worldrobrecord(), "w"); }),
         filled<GDelivery::Msg_260_8_>([](auto&) {}),
         [](const MessageLite& m) { EXPECT_EQ(as<GDelivery::Msg_260_8_>(m).worldrobrecord().robbername(), "w"); }},
        {"personal record",
         filled<GBFDelivery::Msg_720_8_>([](auto& m) { fillRob(m.mutable_personalrobrecord(), "p"); }),
         filled<GDelivery::Msg_260_9_>([](auto&) {}),
         [](const MessageLite& m) {
             EXPECT_EQ(as<GDelivery::Msg_260_9_>(m).personalrobrecord().battlefileid(), kBig + 2);
         }},
        {"idle start and idle change", filled<GHang::Msg_220_1_>([](auto& m) {
             // The five fields are filled, but the check reads only the float. The integers are
             // covered by the loop, which encodes the 220/3 object again and compares its bytes
             // with the 220/1 bytes. 0.25 has an exact binary form, so nothing is lost on the way.
             m.set_hangstate(2);
             m.set_lqtype(1);
             m.set_hangexp(300);
             m.set_lefthangtime(60000);
             m.set_totaladd(0.25f);
         }),
         filled<GHang::Msg_220_3_>([](auto&) {}),
         [](const MessageLite& m) { EXPECT_FLOAT_EQ(as<GHang::Msg_220_3_>(m).totaladd(), 0.25f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.build()->SerializeAsString();
        std::unique_ptr<MessageLite> other = c.other();
        // ASSERT leaves the whole test here, since this line is in the test body: after a failed
        // parse, the comparison and the check would only report follow-up errors.
        ASSERT_TRUE(other->ParseFromString(bytes));
        // Encoding the reading object again must give the bytes it was parsed from. This covers
        // fields that the row's check does not look at; the check in turn shows that the values
        // arrive under the expected accessors.
        EXPECT_EQ(hexOf(other->SerializeAsString()), hexOf(bytes));
        c.check(*other);
    }
}

// Round trips: each file's largest bodies filled in full encode with the field numbers
// and wire kinds of the protocol, and decode back to the same values.
TEST(ActivityMessages, LargestBodiesOfEveryFileRoundTrip) {
    using namespace game;
    // A row holds a name, a builder, the expected layout and an optional check, nullptr where no
    // value is singled out. The layout has one token per record: the field number, then v for a
    // varint, d for length-delimited data (a string or a submessage) or f for a 32-bit float.
    // Repeated fields therefore appear once per element, and records stand in field number order.
    // A submessage is a single d at this level; to see inside it, a check calls wireLayout on the
    // submessage itself.
    const RoundTripCase cases[] = {
        {"activity: event opened",
         filled<GActivity::Msg_370_3_>([](auto& m) {
             auto* e = m.mutable_mopenactivedata();
             e->set_activeid(1);
             e->set_activetype(2);
             // Four times in a row get four different values, so two swapped fields could not pass
             // for each other. The check reads the last one.
             e->set_begintime(kBig);
             e->set_endtime(kBig + 1);
             e->set_begindrawtime(kBig + 2);
             e->set_enddrawtime(kBig + 3);
         }),
         "1d", [](const MessageLite& m) { EXPECT_EQ(as<GActivity::Msg_370_3_>(m).mopenactivedata().enddrawtime(), kBig + 3); }},
        {"activity: recharge ranking",
         filled<GActivity::Msg_370_10_>([](auto& m) {
             // Three entries give 1d 1d 1d. The amounts are 1000, 500 and 333 by integer division.
             // The check takes index 2, the entry built with rank 3 and named "r3", and looks at
             // the layout inside it, which the outer layout does not show.
             for (int rank = 1; rank <= 3; ++rank) {
                 auto* e = m.add_chargerankdata();
                 e->set_name("r" + std::to_string(rank));
                 e->set_rank(rank);
                 e->set_yuanbao(1000 / rank);
                 e->set_zoneid(12);
             }
         }),
         "1d 1d 1d",
         [](const MessageLite& m) {
             const auto& e = as<GActivity::Msg_370_10_>(m).chargerankdata(2);
             EXPECT_EQ(wireLayout(e.SerializeAsString()), "1d 2v 3v 4v");
             EXPECT_EQ(e.name(), "r3");
         }},
        {"activity: script ranking",
         filled<GActivity::Msg_370_11_>([](auto& m) { m.add_chargerankdata()->set_rank(1); }), "1d", nullptr},
        {"activity: attributes",
         filled<GActivity::Msg_370_13_>([](auto& m) {
             auto* a = m.add_activeattribute();
             // Both halves of an attribute are strings, the value as well, which is why the inner
             // layout is 1d 2d and not 1d 2v.
             a->set_name("n");
             a->set_value("v");
         }),
         "1d",
         [](const MessageLite& m) {
             EXPECT_EQ(wireLayout(as<GActivity::Msg_370_13_>(m).activeattribute(0).SerializeAsString()), "1d 2d");
         }},
        {"activity: bulletins",
         filled<GActivity::Msg_370_14_>([](auto& m) {
             m.set_exp(1);
             m.set_count(2);
             // Two lines give the 3d 3d after the two numbers, and the check reads "b" at index 1
             // to prove that their order is kept.
             for (const char* name : {"a", "b"}) {
                 auto* b = m.add_bulletin();
                 b->set_rolename(name);
                 b->set_goodid(3);
                 b->set_buynum(4);
             }
         }),
         "1v 2v 3d 3d", [](const MessageLite& m) { EXPECT_EQ(as<GActivity::Msg_370_14_>(m).bulletin(1).rolename(), "b"); }},
        {"activity: statuses",
         filled<GActivity::Msg_370_0_>([](auto& m) {
             auto* s = m.add_activitylist();
             s->set_type(7100);
             s->set_status(2);
         }),
         "1d", nullptr},
        {"activity: small bodies",
         filled<GActivity::Msg_370_15_>([](auto& m) {
             m.set_giftid(1);
             m.set_count(2);
         }),
         "1v 2v", nullptr},
        {"award: sign-in state",
         filled<GAward::Msg_250_3_>([](auto& m) {
             auto* stage = m.add_awardlist();
             stage->set_goodid(1);
             // An amount of 0 is set explicitly, and the check asks has_amount() after decoding.
             // Comparing the value with 0 would prove nothing, because an absent amount reads as 0
             // too.
             stage->set_amount(0);
             stage->set_stage(1);
             // Two dates make two records of field 2, so the layout has 2v twice between the stage
             // entry and the three counters.
             m.add_checkdates(1);
             m.add_checkdates(2);
             m.set_recheck(1);
             m.set_needcheckcount(2);
             m.set_checkcount(3);
         }),
         "1d 2v 2v 3v 4v 5v",
         [](const MessageLite& m) {
             EXPECT_TRUE(as<GAward::Msg_250_3_>(m).awardlist(0).has_amount());
             EXPECT_EQ(as<GAward::Msg_250_3_>(m).checkdates(1), 2);
         }},
        {"award: activeness",
         filled<GAward::Msg_250_7_>([](auto& m) {
             m.set_activevalue(45);
             // Adds an entry and sets one of its fields in a single step. The outer layout shows
             // it as 2d whatever it contains; the inner layout is checked only for the counter in
             // field 3.
             m.add_awardlist()->set_amount(1);
             auto* counter = m.add_activelist();
             counter->set_sortid(3);
             counter->set_count(2);
         }),
         "1v 2d 3d",
         [](const MessageLite& m) {
             EXPECT_EQ(wireLayout(as<GAward::Msg_250_7_>(m).activelist(0).SerializeAsString()), "1v 2v");
         }},
        {"award: one counter changed",
         filled<GAward::Msg_250_10_>([](auto& m) {
             m.mutable_activedata()->set_sortid(1);
             m.set_activevalue(2);
             m.set_activeaward(1);
         }),
         "1d 2v 3v", nullptr},
        {"award: make-up sign-in",
         filled<GAward::Msg_250_5_>([](auto& m) {
             m.set_theday(3);
             m.set_recheck(1);
             m.set_needcheckcount(2);
             m.set_checkcount(4);
         }),
         "1v 2v 3v 4v", nullptr},
        {"award: online reward",
         filled<GAward::Msg_250_9_>([](auto& m) {
             m.add_awardlist()->set_goodid(1001);
             m.set_daojishi(kBig);
         }),
         "1d 2v", [](const MessageLite& m) { EXPECT_EQ(as<GAward::Msg_250_9_>(m).daojishi(), kBig); }},
        {"award: claimed online reward",
         filled<GAward::Msg_250_2_>([](auto& m) { m.set_daojishi(kBig); }), "2v",
         [](const MessageLite& m) { EXPECT_EQ(as<GAward::Msg_250_2_>(m).daojishi(), kBig); }},
        {"award: cumulative login",
         filled<GAward::Msg_250_13_>([](auto& m) {
             m.set_logincount(2);
             m.add_loginawardlist(1);
             // A login state of 0 is still an element and gets its record: the layout is 1v 2v 2v,
             // not 1v 2v.
             m.add_loginawardlist(0);
         }),
         "1v 2v 2v", nullptr},
        {"award: daily tasks",
         filled<GAward::Msg_250_12_>([](auto& m) { m.add_dailytasklist()->set_sortid(4); }), "1d", nullptr},
        {"award: daily task changed",
         filled<GAward::Msg_250_11_>([](auto& m) { m.mutable_dailytaskdata()->set_count(1); }), "1d", nullptr},
        {"award: sign-in count", filled<GAward::Msg_250_17_>([](auto& m) { m.set_checkincount(9); }), "1v", nullptr},
        {"delivery: escort state",
         filled<GDelivery::Msg_260_1_>([](auto& m) {
             auto* cart = m.add_deliverylist();
             fillCart(cart);
             // fillCart together with this call must fill the thirteen fields of a cart, since the
             // check expects 1v to 13v without a gap. The cross-server cart names the same field
             // jiecount.
             cart->set_state(1);
             fillRob(m.add_personalrobrecordlist(), "a");
             fillRob(m.add_worldrobrecordlist(), "c");
         }),
         "1d 2d 3d",
         [](const MessageLite& m) {
             const auto& s = as<GDelivery::Msg_260_1_>(m);
             // Field 3 is the only length-delimited one of the thirteen. In the robbery record
             // below, the strings sit in fields 2 and 4, between ids and numbers.
             EXPECT_EQ(wireLayout(s.deliverylist(0).SerializeAsString()), "1v 2v 3d 4v 5v 6v 7v 8v 9v 10v 11v 12v 13v");
             EXPECT_EQ(wireLayout(s.worldrobrecordlist(0).SerializeAsString()), "1v 2d 3v 4d 5v 6v 7v 8v 9v 10v");
             EXPECT_EQ(s.personalrobrecordlist(0).robbeeid(), kBig + 1);
             EXPECT_EQ(s.deliverylist(0).rid(), kBig);
         }},
        {"delivery: speed-up reply",
         filled<GDelivery::Msg_260_3_>([](auto& m) { m.set_nextspeedupcost(30); }), "1v", nullptr},
        {"bfDelivery: cross-server escort state",
         filled<GBFDelivery::Msg_720_0_>([](auto& m) {
             // The same outer layout as the escort state above, 1d 2d 3d, though the record lists
             // have other accessor names. The test of shared layouts relies on this agreement.
             fillCart(m.add_deliverylist());
             fillRob(m.add_personalrobrecord(), "a");
             fillRob(m.add_worldrobrecord(), "b");
         }),
         "1d 2d 3d",
         [](const MessageLite& m) {
             EXPECT_EQ(as<GBFDelivery::Msg_720_0_>(m).worldrobrecord(0).battlefileid(), kBig + 2);
         }},
        {"bfDelivery: speed-up",
         filled<GBFDelivery::Msg_720_2>([](auto& m) {
             m.set_type(3);
             m.set_cost(25);
         }),
         "1v 2v", nullptr},
        {"boss: event state",
         filled<MBoss::Msg_290_0_>([](auto& m) {
             // Two damage lines give 1d 1d. The line, the boss and the player's own record are
             // submessages with layouts of their own, which the check reads one by one.
             for (const char* name : {"a", "b"}) {
                 auto* line = m.add_damageorder();
                 line->set_name(name);
                 line->set_damage(10);
             }
             auto* boss = m.mutable_bossdata();
             boss->set_monsterid(1);
             boss->set_hp(2);
             boss->set_maxhp(3);
             boss->set_name("boss");
             boss->set_level(5);
             boss->set_lingqilevel(4);
             auto* own = m.mutable_rolebossrecord();
             own->set_damage(7);
             // The revival time gets kBig and the end of the event kBig + 1, so mixing up the two
             // would show in the check.
             own->set_relivetime(kBig);
             own->set_attackadd(100);
             m.set_order(3);
             m.set_bossendtime(kBig + 1);
         }),
         "1d 1d 2d 3d 4v 5v",
         [](const MessageLite& m) {
             const auto& s = as<MBoss::Msg_290_0_>(m);
             EXPECT_EQ(wireLayout(s.bossdata().SerializeAsString()), "1v 2v 3v 4d 5v 6v");
             EXPECT_EQ(wireLayout(s.rolebossrecord().SerializeAsString()), "1v 2v 3v");
             EXPECT_EQ(wireLayout(s.damageorder(0).SerializeAsString()), "1d 2v");
             EXPECT_EQ(s.rolebossrecord().relivetime(), kBig);
             EXPECT_EQ(s.bossendtime(), kBig + 1);
         }},
        {"boss: attack reply",
         filled<MBoss::Msg_290_1_>([](auto& m) {
             m.set_damage(1);
             m.set_rewardexp(2);
             m.set_isdead(1);
             m.set_relivetime(kBig);
         }),
         "1v 2v 3v 4v", [](const MessageLite& m) { EXPECT_EQ(as<MBoss::Msg_290_1_>(m).relivetime(), kBig); }},
        {"boss: hit",
         filled<MBoss::Msg_290_5_>([](auto& m) {
             m.add_damageorder()->set_name("a");
             m.set_hp(1);
             m.set_damage(2);
             m.set_order(3);
         }),
         "1d 2v 3v 4v", nullptr},
        {"boss: result",
         filled<MBoss::Msg_290_6_>([](auto& m) {
             m.set_order(1);
             m.set_damage(2);
             m.set_rewardexp(3);
             // Type 0 is set, so it is written and the layout ends in 4v. If it were left unset,
             // the layout would stop at 3v.
             m.set_type(0);
         }),
         "1v 2v 3v 4v", nullptr},
        {"boss: inspire reply",
         filled<MBoss::Msg_290_3_>([](auto& m) {
             // A status of 0 is sent like any other value; without this call the layout would be
             // 2v alone.
             m.set_status(0);
             m.set_attackadd(20);
         }),
         "1v 2v", nullptr},
        {"boss: attendance", filled<MBoss::Msg_290_7_>([](auto& m) { m.set_attendcount(30); }), "1v", nullptr},
        {"cangjingge: drawn card",
         filled<GCangJingGe::Msg_280_2_>([](auto& m) {
             auto* card = m.mutable_lottery();
             // Distinct values from 1 to 5 keep the five numbers of a card apart, and the inner
             // layout in the check shows one varint for each.
             card->set_index(1);
             card->set_goodid(2);
             card->set_showgoodid(3);
             card->set_state(4);
             card->set_bindtype(5);
         }),
         "1d",
         [](const MessageLite& m) {
             EXPECT_EQ(wireLayout(as<GCangJingGe::Msg_280_2_>(m).lottery().SerializeAsString()), "1v 2v 3v 4v 5v");
         }},
        {"cangjingge: thrown card",
         filled<GCangJingGe::Msg_280_4_>([](auto& m) { m.mutable_lottery()->set_goodid(2); }), "1d", nullptr},
        {"cangjingge: shop",
         filled<GCangJingGe::Msg_280_7>([](auto& m) {
             m.set_goodid(1);
             m.set_booknum(2);
         }),
         "1v 2v", nullptr},
        {"cangjingge: result", filled<GCangJingGe::Msg_280_1_>([](auto& m) { m.set_result(1); }), "1v", nullptr},
        {"fishing: fishing state",
         filled<GFishing::Msg_330_1_>([](auto& m) {
             m.set_onlinecount(3);
             // The loop variable is also the type, so the first line carries type 0 and the second
             // type 1. The check looks inside the second line and expects the name as 1d, then the
             // fish and the type as varints.
             for (int type = 0; type < 2; ++type) {
                 auto* line = m.add_rolefishinglog();
                 line->set_name("n");
                 line->set_fishid(40101);
                 line->set_type(type);
             }
             m.set_robcount(2);
             m.set_fishingexp(kBig);
             m.set_nextfishingtime(kBig + 1);
         }),
         "1v 2d 2d 3v 4v 5v",
         [](const MessageLite& m) {
             const auto& s = as<GFishing::Msg_330_1_>(m);
             EXPECT_EQ(wireLayout(s.rolefishinglog(1).SerializeAsString()), "1d 2v 3v");
             EXPECT_EQ(s.fishingexp(), kBig);
             EXPECT_EQ(s.nextfishingtime(), kBig + 1);
         }},
        {"fishing: basket",
         filled<GFishing::Msg_330_2_>([](auto& m) {
             m.add_fishbasket(1);
             m.set_fishingexp(kBig);
             m.set_nextfishingtime(kBig + 1);
         }),
         "1v 2v 3v", [](const MessageLite& m) { EXPECT_EQ(as<GFishing::Msg_330_2_>(m).nextfishingtime(), kBig + 1); }},
        {"fishing: grab reply",
         filled<GFishing::Msg_330_4_>([](auto& m) {
             // mutable_fishinglog() creates the submessage, so it is on the wire as 1d even with
             // just one of its fields set.
             m.mutable_fishinglog()->set_type(1);
             m.add_fishbasket(5);
             m.set_robcount(1);
             m.set_fishingexp(kBig);
         }),
         "1d 2v 3v 4v", [](const MessageLite& m) { EXPECT_EQ(as<GFishing::Msg_330_4_>(m).fishingexp(), kBig); }},
        {"fishing: opening state",
         filled<GFishing::Msg_330_7_>([](auto& m) {
             m.set_onlinecount(1);
             m.set_robcount(2);
             m.set_nextfishingtime(kBig);
             m.set_fishcount(4);
             // Two fishers give 5v 5v. They stand before 6v, the next robbery time, although that
             // time is the last to be set.
             m.add_fishersex(1);
             m.add_fishersex(2);
             m.set_nextrobtime(kBig + 1);
         }),
         "1v 2v 3v 4v 5v 5v 6v",
         [](const MessageLite& m) {
             // The two times lie three fields apart, 3 and 6, and differ by 1, so reading one for
             // the other would fail.
             EXPECT_EQ(as<GFishing::Msg_330_7_>(m).nextfishingtime(), kBig);
             EXPECT_EQ(as<GFishing::Msg_330_7_>(m).nextrobtime(), kBig + 1);
         }},
        {"fishing: fisher page",
         filled<GFishing::Msg_330_13_>([](auto& m) {
             auto* f = m.add_fisherlist();
             f->set_rid(kBig);
             f->set_name("f");
             f->set_strength(3);
             f->set_fishcount(4);
             m.set_currentpage(1);
             m.set_totalpage(2);
         }),
         "1d 2v 3v",
         [](const MessageLite& m) {
             // The fisher's id is a 64-bit value like the times above, so it is compared after
             // decoding and not only counted as 1v.
             const auto& f = as<GFishing::Msg_330_13_>(m).fisherlist(0);
             EXPECT_EQ(wireLayout(f.SerializeAsString()), "1v 2d 3v 4v");
             EXPECT_EQ(f.rid(), kBig);
         }},
        {"fishing: basket exchanged",
         filled<GFishing::Msg_330_6_>([](auto& m) {
             m.set_getyuanbao(1);
             m.set_getliquan(2);
             m.set_getsilver(3);
             m.set_getbindsilver(4);
         }),
         "1v 2v 3v 4v", nullptr},
        {"fishing: fisher list", filled<GFishing::Msg_330_5_>([](auto& m) { m.add_fisherlist()->set_rid(kBig); }),
         "1d", [](const MessageLite& m) { EXPECT_EQ(as<GFishing::Msg_330_5_>(m).fisherlist(0).rid(), kBig); }},
        {"fishing: push during fishing",
         filled<GFishing::Msg_330_9_>([](auto& m) {
             m.set_onlinecount(1);
             m.mutable_rolefishinglog()->set_fishid(2);
             m.add_fishersex(1);
         }),
         "1v 2d 3v", nullptr},
        {"fishing: other basket",
         filled<GFishing::Msg_330_8_>([](auto& m) {
             m.set_rid(kBig);
             m.add_fishbasket(3);
         }),
         "1v 2v", [](const MessageLite& m) { EXPECT_EQ(as<GFishing::Msg_330_8_>(m).rid(), kBig); }},
        {"findExp: recovery page",
         filled<GFindExp::Msg_300_1_>([](auto& m) {
             m.set_worldlevel(60);
             auto* grades = m.mutable_worldexp();
             grades->set_type(1);
             grades->set_free(1);
             grades->set_low(0);
             // A grade of -1 is a legal value and must not turn into 0 or into a large positive
             // number. On the wire a negative int32 is widened to 64 bits and takes ten bytes, as
             // the encoding test shows for free, but it is still one varint and so one 4v.
             grades->set_mid(-1);
             grades->set_high(1);
             // Four amounts make four records of field 6, the 6v 6v 6v 6v in the check. The values
             // rise by 1, so index 3 must read kBig + 3 if the order is kept.
             for (int64_t v : {kBig, kBig + 1, kBig + 2, kBig + 3})
                 grades->add_values(v);
             auto* entry = m.add_explist();
             // Entry ids can be negative; the check expects -3 back, sign included.
             entry->set_id(-3);
             entry->set_level(2);
             entry->set_time(kBig);
             entry->set_exp(kBig + 4);
             entry->set_yuanbaocost(5);
             entry->set_silvercost(6);
         }),
         "1v 2d 3d",
         [](const MessageLite& m) {
             const auto& s = as<GFindExp::Msg_300_1_>(m);
             EXPECT_EQ(wireLayout(s.worldexp().SerializeAsString()), "1v 2v 3v 4v 5v 6v 6v 6v 6v");
             EXPECT_EQ(wireLayout(s.explist(0).SerializeAsString()), "1v 2v 3v 4v 5v 6v");
             EXPECT_EQ(s.worldexp().mid(), -1);
             EXPECT_EQ(s.worldexp().values(3), kBig + 3);
             EXPECT_EQ(s.explist(0).id(), -3);
             EXPECT_EQ(s.explist(0).time(), kBig);
             EXPECT_EQ(s.explist(0).exp(), kBig + 4);
         }},
        {"findExp: recovered",
         filled<GFindExp::Msg_300_2_>([](auto& m) {
             m.set_id(1);
             m.set_time(kBig);
         }),
         "1v 2v", [](const MessageLite& m) { EXPECT_EQ(as<GFindExp::Msg_300_2_>(m).time(), kBig); }},
        {"findExp: grade claimed",
         filled<GFindExp::Msg_300_3_>([](auto& m) {
             m.set_value(kBig);
             // The claimed amount is field 1 and the grade field 2. Both are varints, so swapping
             // them would leave the layout 1v 2v unchanged; reading the amount back tells them
             // apart.
             m.set_type(2);
         }),
         "1v 2v", [](const MessageLite& m) { EXPECT_EQ(as<GFindExp::Msg_300_3_>(m).value(), kBig); }},
        {"hang: idle start",
         filled<GHang::Msg_220_1_>([](auto& m) {
             m.set_hangstate(1);
             m.set_lqtype(2);
             m.set_hangexp(3);
             m.set_lefthangtime(4);
             // The only f in the layouts. A float is written as four bytes, lowest first, after a
             // tag with wire type 5: field 5 gives 2D, and 0.25 in the encoding test is 00 00 80
             // 3E. Declaring the field as double would turn this into another wire type and break
             // both tests.
             m.set_totaladd(1.5f);
         }),
         "1v 2v 3v 4v 5f", [](const MessageLite& m) { EXPECT_FLOAT_EQ(as<GHang::Msg_220_1_>(m).totaladd(), 1.5f); }},
        {"hang: seat lists",
         filled<GHang::Msg_220_6_>([](auto& m) {
             // The first list gets a seat with its six fields filled, for the inner layout; the
             // other two lists get just an index. The indexes 1, 2 and 3 differ, so
             // purplelist(0).index() returning 3 shows that the lists were not mixed up.
             auto* seat = m.add_greenlist();
             seat->set_index(1);
             seat->set_rid(kBig);
             seat->set_strength(3);
             seat->set_rolename("r");
             seat->set_gangname("g");
             seat->set_indexstate(1);
             m.add_bluelist()->set_index(2);
             m.add_purplelist()->set_index(3);
         }),
         "1d 2d 3d",
         [](const MessageLite& m) {
             const auto& s = as<GHang::Msg_220_6_>(m);
             EXPECT_EQ(wireLayout(s.greenlist(0).SerializeAsString()), "1v 2v 3v 4d 5d 6v");
             EXPECT_EQ(s.greenlist(0).rid(), kBig);
             EXPECT_EQ(s.purplelist(0).index(), 3);
         }},
        {"hang: seat taken",
         filled<GHang::Msg_220_8_>([](auto& m) {
             m.set_result(2);
             // The seat is a submessage in field 2 here but in field 1 of the body for a seat that
             // was left, so the two bodies cannot be read with one class.
             m.mutable_updatedlingqiobj()->set_index(1);
         }),
         "1v 2d", nullptr},
        {"hang: seat left",
         filled<GHang::Msg_220_7_>([](auto& m) { m.mutable_updatedlingqiobj()->set_rid(kBig); }), "1d",
         [](const MessageLite& m) { EXPECT_EQ(as<GHang::Msg_220_7_>(m).updatedlingqiobj().rid(), kBig); }},
        {"hang: single idle list",
         filled<GHang::Msg_220_9_>([](auto& m) { m.add_singlehanglist()->set_id(kBig); }), "1d",
         [](const MessageLite& m) { EXPECT_EQ(as<GHang::Msg_220_9_>(m).singlehanglist(0).id(), kBig); }},
        {"hang: partner",
         filled<GHang::Msg_220_11_>([](auto& m) {
             m.set_side(1);
             // Both coordinates have to be set: they are required, and with one missing the
             // encoded body would not decode again.
             m.mutable_partnerpos()->set_posx(5);
             m.mutable_partnerpos()->set_posy(6);
         }),
         "1v 2d", nullptr},
        {"hang: target", filled<GHang::Msg_220_10>([](auto& m) { m.set_targetrid(kBig); }), "1v",
         [](const MessageLite& m) { EXPECT_EQ(as<GHang::Msg_220_10>(m).targetrid(), kBig); }},
    };
    // The work for a row is done inside a function, so a fatal assertion there ends only that call
    // and the next row still runs.
    for (const auto& c : cases)
        expectRoundTrip(c);
}

} // namespace
