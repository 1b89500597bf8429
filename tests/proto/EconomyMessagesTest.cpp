// Wire behaviour of the item, growth and economy messages (modules 40 to 670): exact bytes of
// the requests the screens send, the -1 defaults, packed input, 64-bit ids, texts, type names,
// and one round trip per definition file over its largest messages.

#include "ProtoTestSupport.h"

#include "apple.pb.h"
#include "bag.pb.h"
#include "chargelottery.pb.h"
#include "equip.pb.h"
#include "forge.pb.h"
#include "groupbuy.pb.h"
#include "horse.pb.h"
#include "jijin.pb.h"
#include "lianyun.pb.h"
#include "magic.pb.h"
#include "market.pb.h"
#include "mystery.pb.h"
#include "pet.pb.h"
#include "qifu.pb.h"
#include "recharge.pb.h"
#include "store.pb.h"
#include "tianming.pb.h"
#include "vip.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace prototest;

// Builds the nested bag item that the Equip, Bag and Store round trips share. The grid index
// drives the other values, so grid 4 gives sysid 90005 and unit id kId40 + 4, and two items filled
// with different grids can be told apart after decoding.
void fillGood(game::MGoodObj* good, int grid, int body) {
    game::MBagGrid* cell = good->mutable_grid();
    cell->set_gridindex(grid);
    cell->set_sysid(90001 + grid);
    cell->set_unitid(kId40 + grid);
    cell->set_num(1);
    // Body 0 is a real value and is written; a negative body means no equipattr at all. The guard
    // has to stay in front of the mutable call, because mutable_equipattr() alone creates the
    // submessage and makes has_equipattr() true, which the Bag round trip checks against.
    if (body >= 0)
        good->mutable_equipattr()->set_bodyindex(body);
}

// ---------------------------------------------------------------------------------------------

TEST(EconomyMessages, RequestsEncodeToTheExactBytes) {
    // Each row holds a label, a captureless lambda that builds and encodes one message, and the
    // expected bytes as spaced hex. A key byte is the field number times 8 plus the wire type, 0
    // for a varint and 2 for a length-delimited value, so 10 is field 2 as a number and 12 is
    // field 2 as text. Building inside the lambda gives every row a fresh message with no
    // leftovers from another.
    const std::vector<EncodeCase> cases = {
        {"40/2 gridIndex 0, bodyIndex left at -1",
         [] {
             game::GEquip::Msg_40_2 m;
             // The value 0 is still written as 10 00, because an explicit set marks the field
             // present. Field 1, bodyIndex, is not set, so it produces no bytes and the reader
             // falls back to its default of -1.
             m.set_gridindex(0);
             return encode(m);
         },
         "10 00"},
        {"40/3 bodyIndex only",
         [] {
             game::GEquip::Msg_40_3 m;
             m.set_bodyindex(3);
             return encode(m);
         },
         "08 03"},
        {"40/2 bodyIndex set to -1 is written sign-extended",
         [] {
             game::GEquip::Msg_40_2 m;
             // Presence decides what is written, not the value, so -1 goes out even though it
             // equals the default. A negative int32 is widened to 64 bits before varint coding,
             // which takes ten bytes: nine FF, then 01.
             m.set_bodyindex(-1);
             return encode(m);
         },
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"40/14 rid 2^40",
         [] {
             game::GEquip::Msg_40_14 m;
             // Five continuation bytes of 80 cover the low 35 bits, all zero, and the final 20 is
             // 32, or 2^5, so the value is 2^(35+5) = 2^40. Cutting the id to 32 bits would leave
             // 0.
             m.set_rid(kId40);
             return encode(m);
         },
         "08 80 80 80 80 80 20"},
        {"80/3 grid 0 sells one",
         [] {
             game::GBag::Msg_80_3 m;
             m.set_gridindex(0);
             m.set_num(1);
             return encode(m);
         },
         "08 00 10 01"},
        {"80/10 lists are unpacked",
         [] {
             game::GBag::Msg_80_10 m;
             m.add_gridindexlist(4);
             // A repeated element has no default to be left out against, so the 0 is written as 08
             // 00. Each element repeats the key 08; a packed list would be 0A 02 04 00 instead.
             m.add_gridindexlist(0);
             return encode(m);
         },
         "08 04 08 00"},
        {"90/1 with the stones: equipId and an explicit useGold 0",
         [] {
             game::GForge::Msg_90_1 m;
             // Neither grid index is set here, so fields 2 and 3 are missing from the bytes and
             // the output jumps from the id straight to key 20, field 4. An unset index thus
             // reaches the reader as -1 and not as grid 0.
             m.set_equipid(kId40);
             m.set_usegold(0);
             return encode(m);
         },
         "08 80 80 80 80 80 20 20 00"},
        {"90/1 with the perfect charm",
         [] {
             game::GForge::Msg_90_1 m;
             m.set_equipid(7);
             // Setting the luck index adds 18 01 between the id and useGold, while the stone index
             // stays out. Output follows field numbers, so the order of the setter calls does not
             // change the bytes.
             m.set_luckgridindex(1);
             m.set_usegold(0);
             return encode(m);
         },
         "08 07 18 01 20 00"},
        {"90/2 pays in yuanbao",
         [] {
             game::GForge::Msg_90_2 m;
             m.set_originequipid(1);
             m.set_targetequipid(2);
             m.set_useyuanbao(true);
             return encode(m);
         },
         "08 01 10 02 18 01"},
        {"90/7 three locked lines, one key each",
         [] {
             game::GForge::Msg_90_7 m;
             m.set_equipid(5);
             m.set_stonegridindex(12);
             for (int line : {0, 2, 4})
                 m.add_locklist(line);
             m.set_usegold(0);
             return encode(m);
         },
         "08 05 10 0C 18 00 18 02 18 04 20 00"},
        {"90/8 with materials",
         [] {
             game::GForge::Msg_90_8 m;
             // A bool travels as a varint, and an explicit false is written as 18 00. Fields 1 and
             // 2 are unset, so the body starts at field 3.
             m.set_useyuanbao(false);
             // 43001 takes three varint bytes, lowest seven bits first: F9 gives 121, CF gives 79
             // * 128 = 10112, and 02 gives 2 * 16384 = 32768, which add up to 43001.
             m.set_goodid(43001);
             return encode(m);
         },
         "18 00 20 F9 CF 02"},
        {"110/3 further button",
         [] {
             game::GPet::Msg_110_3 m;
             m.set_materialgridindex(0);
             return encode(m);
         },
         "08 00"},
        {"110/10 rid -1",
         [] {
             game::GPet::Msg_110_10 m;
             // The rid is 64 bits wide, so -1 fills all ten varint bytes by itself. These are the
             // same bytes that the int32 bodyIndex yields after sign extension.
             m.set_rid(-1);
             return encode(m);
         },
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"110/17 feeds three grids",
         [] {
             game::GPet::Msg_110_17 m;
             m.set_type(4);
             m.set_useall(1);
             // The grids keep the order they were added in, each under its own key 18, and 20
             // becomes hex 14.
             for (int grid : {3, 9, 20})
                 m.add_grids(grid);
             return encode(m);
         },
         "08 04 10 01 18 03 18 09 18 14"},
        {"150/4 bottom button",
         [] {
             game::GHorse::Msg_150_4 m;
             m.set_type(1);
             m.set_mode(4);
             return encode(m);
         },
         "08 01 10 04"},
        {"200/4 first star into first slot",
         [] {
             game::GTianMing::Msg_200_4 m;
             m.set_formindex(0);
             m.set_toindex(0);
             return encode(m);
         },
         "08 00 10 00"},
        {"200/13 devours two stars",
         [] {
             game::GTianMing::Msg_200_13 m;
             m.set_tmactive(2);
             m.add_tmpassivelist(5);
             m.add_tmpassivelist(1);
             return encode(m);
         },
         "08 02 10 05 10 01"},
        {"130/2 buys one",
         [] {
             game::GStore::Msg_130_2 m;
             m.set_sortid(17);
             m.set_buynum(1);
             return encode(m);
         },
         "08 11 10 01"},
        {"140/3 plate position 0",
         [] {
             game::GMystery::Msg_140_3 m;
             m.set_index(0);
             // 300 needs two bytes: AC carries the low seven bits, 44, plus the continuation flag,
             // and 02 adds 2 * 128 = 256.
             m.set_sortid(300);
             return encode(m);
         },
         "08 00 10 AC 02"},
        {"170/1 search carries name and page only",
         [] {
             game::GMarket::Msg_170_1 m;
             // The text is given as escaped UTF-8 so that the test does not depend on the encoding
             // of the source file. It is one character but three bytes, and the length byte 03
             // counts bytes. With tabId unset, the body begins at field 2.
             m.set_name("\xE5\x89\x91");
             m.set_page(0);
             return encode(m);
         },
         "12 03 E5 89 91 18 00"},
        {"170/1 own listings",
         [] {
             game::GMarket::Msg_170_1 m;
             m.set_tabid(9);
             m.set_page(0);
             return encode(m);
         },
         "08 09 18 00"},
        {"170/4 sell for silver",
         [] {
             game::GMarket::Msg_170_4 m;
             m.set_girdindex(6);
             m.set_sellnum(2);
             m.set_moneytype(18);
             // 150 is above 127 and so spills into a second byte: 96 holds 22 plus the
             // continuation flag, and 01 adds 128.
             m.set_cost(150);
             return encode(m);
         },
         "08 06 10 02 18 12 20 96 01"},
        {"320/4 first slot with id 0",
         [] {
             game::GVIP::Msg_320_4 m;
             m.set_index(1);
             // Id 0 is a value in its own right here, so it has to show up as 10 00 and not be
             // dropped as a default.
             m.set_itemid(0);
             return encode(m);
         },
         "08 01 10 00"},
        {"360/1 gift 1",
         [] {
             game::GMagic::Msg_360_1 m;
             m.set_magicstatus(1);
             return encode(m);
         },
         "08 01"},
        {"390/6 ten draws",
         [] {
             game::GChargeLottery::Msg_390_6 m;
             m.set_kind(3);
             m.set_count(10);
             return encode(m);
         },
         "08 03 10 0A"},
        {"380/2 buys a lot",
         [] {
             game::GGroupBuy::Msg_380_2 m;
             m.set_goodsid(8);
             m.set_goodsnub(2);
             return encode(m);
         },
         "08 08 10 02"},
        {"410/3 goodId 0",
         [] {
             game::GQiFu::Msg_410_3 m;
             m.set_goodid(0);
             return encode(m);
         },
         "08 00"},
        {"400/4",
         [] {
             ::Msg_400_4 m;
             m.set_storeid(1);
             m.set_goodcount(3);
             return encode(m);
         },
         "08 01 10 03"},
        {"440/1 present empty text",
         [] {
             game::GRecharge::Msg_440_1 m;
             // Setting an empty text counts as present: key 42 is field 8 as length-delimited (8 *
             // 8 + 2) and 00 is its length. Without the set call the body would be empty.
             m.set_resultmsg("");
             return encode(m);
         },
         "42 00"},
        {"660/1 receipt bytes are not text",
         [] {
             game::GApple::Msg_660_1 m;
             // The explicit length 3 is required. Built from the literal alone, the string would
             // end at the leading zero byte and come out empty. FF and 80 do not form valid UTF-8,
             // so the row also shows that the bytes pass through unchanged.
             m.set_receipt(std::string("\x00\xFF\x80", 3));
             return encode(m);
         },
         "0A 03 00 FF 80"},
        {"670/1 empty payment data",
         [] {
             game::GLianYun::Msg_670_1 m;
             m.set_data("");
             return encode(m);
         },
         "0A 00"},
        // Bodies without data encode to nothing; their commands go out through the body-less send.
        {"40/16", [] { return encode(game::GEquip::Msg_40_16()); }, ""},
        {"80/12", [] { return encode(game::GBag::Msg_80_12()); }, ""},
        {"90/12 unset", [] { return encode(game::GForge::Msg_90_12()); }, ""},
        {"110/18", [] { return encode(game::GPet::Msg_110_18()); }, ""},
        {"140/4", [] { return encode(game::GMystery::Msg_140_4()); }, ""},
        {"320/7", [] { return encode(game::GVIP::Msg_320_7()); }, ""},
        {"400/1 empty state list", [] { return encode(::Msg_400_1_()); }, ""},
    };
    // The messages are built here and not when the table is filled. EXPECT is used instead of
    // ASSERT so that one wrong row does not hide the results of the rows after it.
    for (const EncodeCase& c : cases) {
        // All rows fail on the same source line, so the trace is what puts the row's label into
        // the failure message. It lasts until the end of the iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hexOf(c.encode()), c.hex);
    }
}

// The six fields that default to -1: absent they read -1 and report no presence; a value that
// arrives is taken, and Clear() brings the default back.
template <class M>
std::function<void()> minusOneDefault(bool (M::*has)() const, int32_t (M::*get)() const, uint32_t field) {
    // Returns the check as a callable so that fields of different message classes fit into one
    // table. The two member pointers and the field number are captured by value, because the
    // callable runs after minusOneDefault has returned. The lambda yields void, which the ASSERT
    // macros inside it need.
    return [=] {
        M m;
        // Zero bytes are a valid message with no fields set, so this parse has to succeed and
        // leave the default in place.
        ASSERT_TRUE(m.ParseFromString(std::string()));
        EXPECT_FALSE((m.*has)());
        EXPECT_EQ((m.*get)(), -1);
        // Reading the default must not make the field present, so the message still encodes to
        // nothing after the getter has run.
        EXPECT_EQ(encode(m), "");
        // Feeds the field in as raw bytes and not through a setter, so the decoding path is what
        // gets tested. For field 2 the input is 10 05. The value 5 differs from both -1 and 0, so
        // neither default can pass for it.
        ASSERT_TRUE(m.ParseFromString(prototest::varintField(field, 5)));
        EXPECT_TRUE((m.*has)());
        EXPECT_EQ((m.*get)(), 5);
        // Clear() has to restore -1 and not zero the storage; a message object that is reused
        // would otherwise report grid or body 0.
        m.Clear();
        EXPECT_FALSE((m.*has)());
        EXPECT_EQ((m.*get)(), -1);
        // The shared default instance must hold -1 as well, since it is what a reader gets for a
        // submessage that was not set.
        EXPECT_EQ((M::default_instance().*get)(), -1);
    };
}

TEST(EconomyMessages, MinusOneDefaultsWithoutPresence) {
    using namespace game;
    // The last argument is the field's number in the definition and has to match the getter beside
    // it. With a wrong number, the 5 would land elsewhere and the presence check after the parse
    // would fail.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Msg_40_2.bodyIndex", minusOneDefault(&GEquip::Msg_40_2::has_bodyindex, &GEquip::Msg_40_2::bodyindex, 1)},
        {"Msg_40_3.gridIndex", minusOneDefault(&GEquip::Msg_40_3::has_gridindex, &GEquip::Msg_40_3::gridindex, 2)},
        {"Msg_90_1.stoneGridIndex",
         minusOneDefault(&GForge::Msg_90_1::has_stonegridindex, &GForge::Msg_90_1::stonegridindex, 2)},
        {"Msg_90_1.luckGridIndex",
         minusOneDefault(&GForge::Msg_90_1::has_luckgridindex, &GForge::Msg_90_1::luckgridindex, 3)},
        {"Msg_90_3.gridIndex", minusOneDefault(&GForge::Msg_90_3::has_gridindex, &GForge::Msg_90_3::gridindex, 1)},
        {"Msg_90_9.stoneGridIndex",
         minusOneDefault(&GForge::Msg_90_9::has_stonegridindex, &GForge::Msg_90_9::stonegridindex, 2)},
    };
    for (const auto& c : cases) {
        // The checks sit in one shared lambda, so their line numbers are the same for all fields;
        // the trace names the one that failed.
        SCOPED_TRACE(c.first);
        c.second();
    }
    // Their neighbours keep the zero default.
    GEquip::Msg_40_2 equip;
    EXPECT_EQ(equip.gridindex(), 0);
    GForge::Msg_90_4 hole;
    EXPECT_EQ(hole.stonegridindex(), 0);
    GForge::Msg_90_10 refine;
    EXPECT_EQ(refine.stonegridindex(), 0);
}

// Repeated numbers are written one key per element but read in packed form too; a packed list
// read in comes back out unpacked.
TEST(EconomyMessages, RepeatedNumbersAcceptPackedInput) {
    using namespace game;
    // The three values cover a one-byte varint, a two-byte one and a zero. Packed under field 1
    // they are 0A 04 03 AC 02 00, four payload bytes for three elements, so a reader that counts
    // bytes as elements is caught. Written back unpacked they become 08 03 08 AC 02 08 00, with
    // the trailing zero kept.
    const std::vector<int64_t> values = {3, 300, 0};
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Msg_80_10.gridIndexList", packedList(&GBag::Msg_80_10::gridindexlist, 1, values)},
        {"Msg_80_10_.gridIndexList", packedList(&GBag::Msg_80_10_::gridindexlist, 2, values)},
        {"Msg_90_7.lockList", packedList(&GForge::Msg_90_7::locklist, 3, values)},
        {"Msg_110_17.grids", packedList(&GPet::Msg_110_17::grids, 3, values)},
        {"Msg_200_0_.icoList", packedList(&GTianMing::Msg_200_0_::icolist, 3, values)},
        {"Msg_200_16.tmPassiveList", packedList(&GTianMing::Msg_200_16::tmpassivelist, 2, values)},
        {"Msg_380_4_.giftList", packedList(&GGroupBuy::Msg_380_4_::giftlist, 2, values)},
        {"Msg_390_6_.giftId", packedList(&GChargeLottery::Msg_390_6_::giftid, 1, values)},
        {"Msg_410_2_.idList", packedList(&GQiFu::Msg_410_2_::idlist, 1, values)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        c.second();
    }
}

// 64-bit ids and times keep every bit, also past 2^32 and for negative values.
TEST(EconomyMessages, Int64FieldsKeepEveryBit) {
    using namespace game;
    // Each row pairs the setter and getter of the same field, so a field narrowed to 32 bits in
    // its definition shows up either as a compile error on the member pointer type or as a lost
    // value.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Msg_40_10.fashionEquipId",
         int64Field(&GEquip::Msg_40_10::set_fashionequipid, &GEquip::Msg_40_10::fashionequipid)},
        {"Msg_40_11.fashionEquipIdB",
         int64Field(&GEquip::Msg_40_11::set_fashionequipidb, &GEquip::Msg_40_11::fashionequipidb)},
        {"Msg_40_14.rid", int64Field(&GEquip::Msg_40_14::set_rid, &GEquip::Msg_40_14::rid)},
        {"Msg_40_18.equipOwnId", int64Field(&GEquip::Msg_40_18::set_equipownid, &GEquip::Msg_40_18::equipownid)},
        {"Msg_90_2.targetEquipId", int64Field(&GForge::Msg_90_2::set_targetequipid, &GForge::Msg_90_2::targetequipid)},
        {"Msg_90_12.equipId", int64Field(&GForge::Msg_90_12::set_equipid, &GForge::Msg_90_12::equipid)},
        {"Msg_110_10.rid", int64Field(&GPet::Msg_110_10::set_rid, &GPet::Msg_110_10::rid)},
        {"Msg_150_5.rid", int64Field(&GHorse::Msg_150_5::set_rid, &GHorse::Msg_150_5::rid)},
        {"Msg_170_3.id", int64Field(&GMarket::Msg_170_3::set_id, &GMarket::Msg_170_3::id)},
        {"Msg_170_5.id", int64Field(&GMarket::Msg_170_5::set_id, &GMarket::Msg_170_5::id)},
        {"MJubaopanLog.rid", int64Field(&GMystery::MJubaopanLog::set_rid, &GMystery::MJubaopanLog::rid)},
        {"Msg_440_1.nowTime", int64Field(&GRecharge::Msg_440_1::set_nowtime, &GRecharge::Msg_440_1::nowtime)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        c.second();
    }
}

// Package parts appear joined by dots, while C++ reaches the same classes through nested
// namespaces. The trailing underscore belongs to the name, so Msg_40_1_ and Msg_40_1 are different
// types.
TEST(EconomyMessages, TypeNamesCarryTheirPackage) {
    // The first member is a std::string so that it owns the name after the temporary message is
    // gone. It also makes the comparison below go by content and not by pointer.
    const std::vector<std::pair<std::string, const char*>> cases = {
        {game::GEquip::Msg_40_1_().GetTypeName(), "game.GEquip.Msg_40_1_"},
        {game::GBag::Msg_80_6_().GetTypeName(), "game.GBag.Msg_80_6_"},
        {game::GForge::Msg_90_1().GetTypeName(), "game.GForge.Msg_90_1"},
        {game::GPet::Msg_110_9_().GetTypeName(), "game.GPet.Msg_110_9_"},
        {game::GHorse::Msg_150_6_().GetTypeName(), "game.GHorse.Msg_150_6_"},
        {game::GTianMing::MTianmingExchangeGood().GetTypeName(), "game.GTianMing.MTianmingExchangeGood"},
        {game::GStore::Msg_130_1_().GetTypeName(), "game.GStore.Msg_130_1_"},
        {game::GMystery::MJubaopanLog().GetTypeName(), "game.GMystery.MJubaopanLog"},
        {game::GMarket::Msg_170_1().GetTypeName(), "game.GMarket.Msg_170_1"},
        {game::GMagic::MMagicGift().GetTypeName(), "game.GMagic.MMagicGift"},
        {game::GVIP::Msg_320_4().GetTypeName(), "game.GVIP.Msg_320_4"},
        {game::GChargeLottery::Msg_390_3_().GetTypeName(), "game.GChargeLottery.Msg_390_3_"},
        {game::GGroupBuy::MGroupBulletin().GetTypeName(), "game.GGroupBuy.MGroupBulletin"},
        {game::GQiFu::MQiFuExchangeGoods().GetTypeName(), "game.GQiFu.MQiFuExchangeGoods"},
        {game::GRecharge::Msg_440_2_().GetTypeName(), "game.GRecharge.Msg_440_2_"},
        {game::GApple::Msg_660_1_().GetTypeName(), "game.GApple.Msg_660_1_"},
        {game::GLianYun::Msg_670_1().GetTypeName(), "game.GLianYun.Msg_670_1"},
        // The fund file has no package: global classes with bare type names.
        {::Msg_400_3_().GetTypeName(), "Msg_400_3_"},
        {::MStateMap().GetTypeName(), "MStateMap"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.first, c.second);
}

TEST(EconomyMessages, FieldlessBodiesSkipWhatTheyDoNotDeclare) {
    // A field-less reply that carries fields anyway still decodes; the fields the class knows
    // of are not disturbed by neighbours it does not know.
    game::GVIP::Msg_320_9_ empty;
    // The bytes are field 1 = 5 and field 2 = the one-character text "A". Parsing steps over both
    // by their wire types and still reports success.
    EXPECT_TRUE(empty.ParseFromString(bytesFromHex("08 05 12 01 41")));
    game::GForge::Msg_90_5_ gem;
    // Field 1 sits between two others and arrives out of number order: 10 07 is field 2, 08 02 is
    // field 1, and 1A 00 is an empty field 3. The wanted value 2 must come through wherever it
    // stands.
    ASSERT_TRUE(gem.ParseFromString(bytesFromHex("10 07 08 02 1A 00")));
    EXPECT_EQ(gem.holeindex(), 2);
}

// ---------------------------------------------------------------------------------------------
// One round trip per definition file over its largest messages.

TEST(EconomyRoundTrip, Equip) {
    game::GEquip::Msg_40_1_ worn;
    for (int body = 1; body <= 2; ++body)
        fillGood(worn.add_bodyequipdata(), 0, body);
    // The second argument of roundTrip lists the expected fields on the wire: the number, then v
    // for a varint or d for length-delimited data such as text and submessages. A repeated field
    // gets one entry per element, so two worn items give 1d 1d.
    auto back = roundTrip(worn, "1d 1d");
    EXPECT_EQ(back.bodyequipdata(1).equipattr().bodyindex(), 2);
    EXPECT_EQ(back.bodyequipdata(1).grid().unitid(), kId40);

    game::GEquip::Msg_40_8_ fashion;
    game::MFashionData* data = fashion.add_fashiondatalist();
    data->set_fashionid(5001);
    data->set_lightupstate(1);
    data->set_qualitylevel(3);
    game::MK_VObj* bonus = fashion.add_fashionlightupattrlist();
    bonus->set_key(4);
    // A negative value inside a nested message checks that the sign survives at depth and not just
    // at the top level.
    bonus->set_value(-20);
    auto fashionBack = roundTrip(fashion, "1d 2d");
    EXPECT_EQ(fashionBack.fashionlightupattrlist(0).value(), -20);

    game::GEquip::Msg_40_11 pair;
    pair.set_fashionequipida(kId40);
    // The two ids differ by one, far below the high bits, so both ends of the 64-bit value matter.
    pair.set_fashionequipidb(kId40 + 1);
    roundTrip(pair, "1v 2v");

    game::GEquip::Msg_40_13_ infos;
    infos.add_infos(kUtf8Name);
    // An empty element still counts: it is written as 0A 00, which is why the expected list has a
    // second 1d. Dropping it would shift the position of any element after it.
    infos.add_infos("");
    EXPECT_EQ(roundTrip(infos, "1d 1d").infos(0), kUtf8Name);
}

TEST(EconomyRoundTrip, Bag) {
    game::GBag::Msg_80_1_ bag;
    // Grid 1 gets body -1 and therefore no equipattr, while its neighbours get body 0. The check
    // after decoding shows that the missing part does not pick up data from the item before it.
    for (int grid = 0; grid < 3; ++grid)
        fillGood(bag.add_bagdata(), grid, grid == 1 ? -1 : 0);
    bag.set_gridsum(40);
    bag.set_gridmax(120);
    auto back = roundTrip(bag, "1d 1d 1d 2v 3v");
    EXPECT_FALSE(back.bagdata(1).has_equipattr());
    EXPECT_EQ(back.gridmax(), 120);

    game::GBag::Msg_80_2_ move;
    // The origin and target use different grids, 4 and 9, so a mix-up of the two fields would be
    // seen in the target's index.
    fillGood(move.mutable_origingrid(), 4, -1);
    fillGood(move.mutable_targetgrid(), 9, -1);
    move.set_action(2);
    EXPECT_EQ(roundTrip(move, "1d 2d 3v").targetgrid().grid().gridindex(), 9);

    game::GBag::Msg_80_6_ push;
    fillGood(push.add_newbagdata(), 7, -1);
    // gridMax and tip are set to 0 and must still appear as 2v 3v. After decoding, has_tip() tells
    // a tip of 0 apart from no tip.
    push.set_gridmax(0);
    push.set_tip(0);
    auto pushBack = roundTrip(push, "1d 2v 3v");
    EXPECT_TRUE(pushBack.has_tip());

    game::GBag::Msg_80_11 bulk;
    bulk.set_type(1);
    bulk.add_gridindexs(2);
    bulk.add_gridindexs(3);
    roundTrip(bulk, "1v 2v 2v");
}

TEST(EconomyRoundTrip, Forge) {
    game::GForge::Msg_90_4 hole;
    hole.set_equipid(kId40);
    hole.set_stonegridindex(11);
    hole.set_holeindex(4);
    hole.set_usegold(1);
    roundTrip(hole, "1v 2v 3v 4v");

    game::GForge::Msg_90_8 make;
    make.set_bookgridindex(2);
    // Raw materials are a list under field 2, so two grids give 2v 2v between the book and the
    // bool.
    make.add_rawmaterialgridindexlist(5);
    make.add_rawmaterialgridindexlist(6);
    make.set_useyuanbao(true);
    make.set_goodid(47001);
    EXPECT_TRUE(roundTrip(make, "1v 2v 2v 3v 4v").useyuanbao());

    game::GForge::Msg_90_12 script;
    script.set_equipid(-1);
    script.set_materialgridindex1(3);
    script.set_materialgridindex2(4);
    roundTrip(script, "1v 2v 3v");

    game::GForge::Msg_90_3 compose;
    // -1 is also this field's default, so the getter alone could not tell whether it was sent. The
    // 1v in the expected list proves that the explicit value was written.
    compose.set_gridindex(-1);
    compose.set_resultnum(2);
    compose.set_goodid(45001);
    EXPECT_EQ(roundTrip(compose, "1v 2v 3v").gridindex(), -1);
}

TEST(EconomyRoundTrip, Pet) {
    game::GPet::Msg_110_11_ whole;
    game::MPetObj* pet = whole.mutable_pet();
    pet->set_rid(kId40);
    pet->set_name(kUtf8Name);
    pet->set_level(60);
    pet->set_model(20906);
    pet->set_light(2);
    pet->add_skilldatalist()->set_index(1);
    auto back = roundTrip(whole, "1d");
    EXPECT_EQ(back.pet().name(), kUtf8Name);
    EXPECT_EQ(back.pet().skilldatalist(0).index(), 1);

    game::GPet::Msg_110_9_ partial;
    // A partial update sets just the level. After decoding, has_model() has to be false, so that a
    // receiver can keep its old model and not overwrite it with the default 0.
    partial.mutable_pet()->set_level(61);
    auto partialBack = roundTrip(partial, "1d");
    EXPECT_TRUE(partialBack.pet().has_level());
    EXPECT_FALSE(partialBack.pet().has_model());

    game::GPet::Msg_110_16_ script;
    script.set_type(2);
    script.set_id(7);
    roundTrip(script, "1v 2v");

    game::GPet::Msg_110_13_ quality;
    quality.add_quality(1);
    quality.add_quality(2);
    roundTrip(quality, "1v 1v");

    game::GPet::Msg_110_1 rename;
    rename.set_newname(kUtf8Name);
    EXPECT_EQ(roundTrip(rename, "1d").newname(), kUtf8Name);
}

TEST(EconomyRoundTrip, Horse) {
    game::GHorse::Msg_150_6_ push;
    game::MHorseObj* horse = push.mutable_horse();
    horse->set_rid(kId40);
    horse->set_star(3);
    horse->add_cardmodellist()->set_id(30002);
    push.set_rolestrength(123456);
    // Only the attack value is set; the check that hp stays absent shows that presence is tracked
    // inside the nested attribute block too.
    push.mutable_rolefightattr()->set_atk(900);
    auto back = roundTrip(push, "1d 2v 3d");
    EXPECT_EQ(back.horse().cardmodellist(0).id(), 30002);
    EXPECT_FALSE(back.rolefightattr().has_hp());

    game::GHorse::Msg_150_7_ look;
    look.mutable_modeldata()->set_id(30003);
    // The second mutable call returns the same submessage, so both values land in one modelData
    // and the expected list has a single 1d.
    look.mutable_modeldata()->set_activatestate(1);
    EXPECT_EQ(roundTrip(look, "1d").modeldata().activatestate(), 1);

    game::GHorse::Msg_150_3 level;
    level.set_gridindex(8);
    roundTrip(level, "1v");
}

TEST(EconomyRoundTrip, TianMing) {
    game::GTianMing::Msg_200_0_ state;
    for (int i = 0; i < 2; ++i) {
        game::MTianMObj* star = state.add_tianminglist();
        // The first star has id 0 and the second 70011. An id of 0 is written like any other, so
        // the entry remains a full list element.
        star->set_id(i == 0 ? 0 : 70011);
        star->set_level(2);
        star->set_exp(30);
        star->set_strengthvalue(45);
    }
    state.add_roleaddattrlist()->set_id(1);
    state.add_icolist(1);
    state.add_icolist(0);
    state.set_event2(4);
    // The three change fields are set to 0 on purpose and still take their places in the expected
    // list. Its eleven entries are two stars, one role attribute, two icons, five plain numbers
    // and one pet attribute.
    state.set_changeattr(0);
    state.set_changebag(0);
    state.set_changeicon(0);
    state.set_mingnub(12);
    state.add_petaddattrlist()->set_id(0);
    auto back = roundTrip(state, "1d 1d 2d 3v 3v 4v 5v 6v 7v 8v 9d");
    EXPECT_TRUE(back.has_changebag());
    EXPECT_EQ(back.petaddattrlist_size(), 1);

    game::GTianMing::Msg_200_1_ draw;
    draw.set_state(1);
    draw.set_sliver(500);
    draw.set_id(70011);
    draw.set_type(1);
    draw.set_autocontinue(0);
    EXPECT_EQ(roundTrip(draw, "1v 2v 3v 4v 5v").sliver(), 500);

    game::GTianMing::Msg_200_7_ gained;
    gained.add_tianminglist()->set_id(70012);
    // Each iconList element is a message with its own icons list, so at the outer level the single
    // icon appears as 2d and not as a number.
    gained.add_iconlist()->add_icons(1);
    gained.set_getsliver(200);
    roundTrip(gained, "1d 2d 3v");

    game::GTianMing::Msg_200_9_ exchange;
    game::GTianMing::MTianmingExchangeGood* good = exchange.add_goodsdata();
    good->set_id(1);
    good->set_goodid(70020);
    good->set_mingnub(300);
    EXPECT_EQ(roundTrip(exchange, "1d").goodsdata(0).mingnub(), 300);
}

TEST(EconomyRoundTrip, Store) {
    game::GStore::Msg_130_1_ goods;
    for (int i = 0; i < 2; ++i) {
        game::MStoreGood* good = goods.add_goodlist();
        good->set_sortid(i + 1);
        // The good ids run 41001, 41002, so reading back index 1 proves both that the second
        // element arrived and that the order was kept.
        good->set_goodid(41001 + i);
        good->set_realityprice(88);
    }
    goods.set_tabid(5);
    EXPECT_EQ(roundTrip(goods, "1d 1d 2v").goodlist(1).goodid(), 41002);

    game::GStore::Msg_130_2_ bought;
    fillGood(bought.mutable_targetgrid(), 12, 0);
    roundTrip(bought, "1d");

    game::GStore::Msg_130_4 script;
    script.set_sortid(3);
    script.set_buynum(99);
    roundTrip(script, "1v 2v");
}

TEST(EconomyRoundTrip, Mystery) {
    game::GMystery::Msg_140_1_ shop;
    // Two treasure and good lists share one reply under separate fields. The expected 1d 2d 2d 3d
    // shows one treasure, two goods and one log entry, in field order.
    shop.add_treasurelist()->set_sortid(1);
    for (int i = 0; i < 2; ++i) {
        game::MMysteryGood* good = shop.add_goodlist();
        good->set_sortid(10 + i);
        good->set_maxnum(5);
        good->set_price(20);
        good->set_precious(i);
    }
    game::MMysteryLog* log = shop.add_loglist();
    log->set_rolename(kUtf8Name);
    log->set_goodid(41001);
    log->set_buynum(1);
    auto back = roundTrip(shop, "1d 2d 2d 3d");
    EXPECT_EQ(back.loglist(0).rolename(), kUtf8Name);

    game::GMystery::Msg_140_7_ totals;
    totals.set_totalpeople(30);
    totals.set_totalcost(9000);
    totals.set_rolecost(100);
    // This log type lives in the GMystery package, unlike the shared MMysteryLog used above. Its
    // rid of 2^40 checks a 64-bit id inside a repeated message.
    game::GMystery::MJubaopanLog* entry = totals.add_rolecostlist();
    entry->set_rid(kId40);
    entry->set_rolename(kUtf8Name);
    entry->set_cost(100);
    EXPECT_EQ(roundTrip(totals, "1v 2v 3v 4d").rolecostlist(0).rid(), kId40);

    game::GMystery::Msg_140_6_ list;
    list.add_shoppinglist()->set_sortid(4);
    list.add_loglist()->set_buynum(2);
    roundTrip(list, "1d 2d");
}

TEST(EconomyRoundTrip, Market) {
    game::GMarket::Msg_170_1_ page;
    game::MMarketGood* good = page.add_goodlist();
    good->set_id(kId40);
    good->set_name(kUtf8Name);
    good->set_cost(500);
    good->set_amount(3);
    // The time is far above 2^32 (4294967296) and needs 41 bits, so it would not survive being
    // stored in a 32-bit field.
    good->set_stoptime(1700000000123);
    good->set_moneytype(16);
    page.set_offset(0);
    page.set_totalpage(4);
    auto back = roundTrip(page, "1d 2v 3v");
    EXPECT_EQ(back.goodlist(0).stoptime(), 1700000000123);

    game::GMarket::Msg_170_1 paging;
    paging.set_tabid(3);
    paging.set_name(kUtf8Name);
    paging.set_page(2);
    EXPECT_EQ(roundTrip(paging, "1v 2d 3v").name(), kUtf8Name);

    game::GMarket::Msg_170_3_ bought;
    bought.set_response(1);
    bought.set_offset(5);
    bought.set_totalpage(2);
    roundTrip(bought, "1v 2v 3v");
}

TEST(EconomyRoundTrip, Magic) {
    game::GMagic::Msg_360_2_ all;
    for (int id = 1; id <= 2; ++id) {
        game::GMagic::MMagicGift* gift = all.add_magicgift();
        gift->set_id(id);
        // The status is id + 1, which gives 2 and 3. As no status equals its own id, a swap of the
        // two fields would fail the check on the second gift.
        gift->set_status(id + 1);
    }
    all.set_petstatus(2);
    EXPECT_EQ(roundTrip(all, "1d 1d 2v").magicgift(1).status(), 3);

    game::GMagic::Msg_360_1_ one;
    one.mutable_magicgift()->set_id(1);
    one.mutable_magicgift()->set_status(2);
    roundTrip(one, "1d");
}

TEST(EconomyRoundTrip, Vip) {
    game::GVIP::Msg_320_7_ market;
    for (int i = 0; i < 2; ++i) {
        game::MBlackMarketData* slot = market.add_goodlist();
        slot->set_id(i + 1);
        slot->set_storageamount(10);
        slot->set_buylimit(2);
        // goodList exists on two levels: the reply lists slots, and each slot lists its goods. The
        // expected 1d 1d counts just the two outer slots.
        slot->add_goodlist()->set_sysid(41001);
        slot->set_orignalprice(100);
        slot->set_currentprice(60);
    }
    EXPECT_EQ(roundTrip(market, "1d 1d").goodlist(1).orignalprice(), 100);

    game::GVIP::Msg_320_4_ bought;
    bought.mutable_blackmarketdata()->set_id(2);
    // A storage amount of 0 is set explicitly, so a sold-out slot is written as such and is not
    // the same as one whose amount was left out.
    bought.mutable_blackmarketdata()->set_storageamount(0);
    roundTrip(bought, "1d");

    game::GVIP::Msg_320_8 tier;
    tier.set_type(3);
    roundTrip(tier, "1v");
}

TEST(EconomyRoundTrip, ChargeLottery) {
    game::GChargeLottery::Msg_390_1_ state;
    state.set_yanbao(6480);
    state.set_chargecount(2);
    for (int i = 0; i < 2; ++i) {
        game::MBulletin* line = state.add_bulletin();
        line->set_rolename(kUtf8Name);
        line->set_goodid(41001 + i);
        line->set_buynum(1);
    }
    // The gift numbers come out unpacked, one 4v each, after both bulletins, since fields are
    // written by number.
    state.add_giftlist(3);
    state.add_giftlist(12);
    auto back = roundTrip(state, "1v 2v 3d 3d 4v 4v");
    EXPECT_EQ(back.bulletin(1).goodid(), 41002);

    game::GChargeLottery::Msg_390_4_ line;
    line.mutable_bulletin()->set_rolename(kUtf8Name);
    line.set_kind(2);
    roundTrip(line, "1d 2v");

    game::GChargeLottery::Msg_390_2_ draw;
    draw.set_giftid(5);
    draw.set_chargecount(1);
    draw.set_kind(1);
    roundTrip(draw, "1v 2v 3v");
}

TEST(EconomyRoundTrip, GroupBuy) {
    game::GGroupBuy::Msg_380_1_ offer;
    // The goods and bulletin types here come from the GGroupBuy package itself. Both lists are
    // nested messages, at fields 1 and 7, with the plain numbers written between them.
    game::GGroupBuy::MGroupGoodData* good = offer.add_goodslist();
    good->set_goodid(41001);
    good->set_goodnub(5);
    good->set_goodtype(2);
    good->set_listprice(100);
    good->set_price(80);
    offer.set_buycount(3);
    offer.set_returnpoint(4);
    offer.set_yuanbaoexp(2000);
    offer.set_joinnub(50);
    offer.set_rebates(10);
    game::GGroupBuy::MGroupBulletin* line = offer.add_bulletinlist();
    line->set_rolename(kUtf8Name);
    line->set_goodid(41001);
    line->set_buynum(2);
    auto back = roundTrip(offer, "1d 2v 3v 4v 5v 6v 7d");
    EXPECT_EQ(back.bulletinlist(0).rolename(), kUtf8Name);
    EXPECT_EQ(back.goodslist(0).price(), 80);

    game::GGroupBuy::Msg_380_4_ wheel;
    wheel.set_chargecount(1);
    wheel.add_giftlist(2);
    roundTrip(wheel, "1v 2v");
}

TEST(EconomyRoundTrip, QiFu) {
    game::GQiFu::Msg_410_5_ goods;
    for (int i = 0; i < 2; ++i) {
        game::GQiFu::MQiFuExchangeGoods* item = goods.add_goodslist();
        item->set_goodid(41001 + i);
        item->set_goodpoint(30);
    }
    goods.set_kind(1);
    EXPECT_EQ(roundTrip(goods, "1d 1d 2v").goodslist(1).goodid(), 41002);

    game::GQiFu::Msg_410_1_ bulletins;
    // The bulletin carries only a name; its other fields stay unset, and the entry is still a
    // complete element at field 1.
    bulletins.add_allbulletinlist()->set_rolename(kUtf8Name);
    bulletins.set_qifupoint(77);
    roundTrip(bulletins, "1d 2v");

    game::GQiFu::Msg_410_2_ ids;
    ids.add_idlist(1);
    ids.set_qifupoint(5);
    roundTrip(ids, "1v 2v");
}

TEST(EconomyRoundTrip, JiJin) {
    ::Msg_400_1_ states;
    for (int day = 1; day <= 3; ++day) {
        ::MStateMap* entry = states.add_statelist();
        entry->set_daycount(day);
        // The states alternate 1, 0, 1 for days 1 to 3, so the middle entry carries an explicit
        // zero.
        entry->set_state(day % 2);
    }
    auto back = roundTrip(states, "1d 1d 1d");
    // Days must come back in the order they were added: index 0 holds day 1 and index 2 holds day
    // 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.statelist(i).daycount(), i + 1);

    ::Msg_400_4 buy;
    buy.set_storeid(2);
    buy.set_goodcount(5);
    roundTrip(buy, "1v 2v");
}

TEST(EconomyRoundTrip, Recharge) {
    game::GRecharge::Msg_440_1 record;
    record.set_yuanbao(648);
    record.set_key("k-1");
    record.set_nowtime(1700000000123);
    // A result code of 0 is set explicitly and must take its place as 4v, so it can be told from a
    // record that has no code.
    record.set_resultcode(0);
    record.set_paystate(1);
    record.set_paychannel(10001);
    record.set_providestate(1);
    record.set_resultmsg(kUtf8Name);
    // An empty text that was set must still be present after decoding. The 9d entry covers the
    // writing side and has_extendinfo() the reading side.
    record.set_extendinfo("");
    auto back = roundTrip(record, "1v 2d 3v 4v 5v 6v 7v 8d 9d");
    EXPECT_TRUE(back.has_extendinfo());
    EXPECT_EQ(back.resultmsg(), kUtf8Name);

    game::GRecharge::Msg_440_2_ balance;
    balance.set_result(1);
    balance.set_balance(300);
    balance.set_genbalance(20);
    balance.set_firstsave(1);
    roundTrip(balance, "1v 2v 3v 4v");
}

TEST(EconomyRoundTrip, Apple) {
    game::GApple::Msg_660_1 receipt;
    std::string data;
    // Puts each byte value from 0 to 255 in once. That includes the zero byte, which would cut a C
    // string short, and bytes that are not valid UTF-8. The length of 256 also no longer fits into
    // a one-byte prefix and is written as 80 02.
    for (int b = 0; b < 256; ++b)
        data.push_back(static_cast<char>(b));
    receipt.set_receipt(data);
    receipt.set_orderid("order-42");
    EXPECT_EQ(roundTrip(receipt, "1d 2d").receipt(), data);

    game::GApple::Msg_660_1_ reply;
    reply.set_orderid("order-42");
    roundTrip(reply, "1d");
}

TEST(EconomyRoundTrip, LianYun) {
    game::GLianYun::Msg_670_1 payment;
    std::string data = "{\"order\":\"";
    // The opening text has 10 bytes and each pass adds 16, so the loop ends after 37 passes at 602
    // bytes. That puts the payload well beyond the 127 bytes a one-byte length prefix can
    // describe.
    while (data.size() < 600)
        data += "0123456789abcdef";
    data += "\",\"note\":\"";
    data += kUtf8Name;
    data += "\"}";
    payment.set_data(data);
    // Compares the whole text, so quotes, braces and the multi-byte name must come back byte for
    // byte; the JSON is just opaque text to the message.
    EXPECT_EQ(roundTrip(payment, "1d").data(), data);
}

} // namespace
