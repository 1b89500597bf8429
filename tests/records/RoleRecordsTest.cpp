/*
 * Checks that role records take over their protobuf messages and copy themselves correctly.
 * Messages with many numeric fields are assembled as wire bytes from tables that pair a field
 * number with a record member, then parsed, so one loop fills the fields and another compares the
 * members. The remaining tests cover defaults, deep copies, partial updates, narrowing and the
 * buff kind looked up in a design table. That table sits in a shared ConfigDataHelper, which the
 * test class resets around every test.
 */
#include "data/ConfigDataHelper.h"
#include "records/FightAttObject.h"
#include "records/MKVObject.h"
#include "records/RecordLists.h"
#include "records/RoleBuffObject.h"
#include "records/RoleHangObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "records/RoleSkillObject.h"
#include "tests/records/WireFields.h"
#include "tests/support/DesignTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using wirefields::varint;

// Lies wholly above the low 32 bits: field 12 gets this base plus 12, and a member or conversion
// that kept only 32 bits would be left with 12.
constexpr std::int64_t kLongBase = std::int64_t(1) << 40;

// Gives each field number its own non-zero value, such as 3007 for field 3 and 73007 for field 73,
// so a member filled from the wrong field or never filled is caught.
int intFor(int number) {
    return number * 1000 + 7;
}

// Role fields by protocol field number: the ints and the 64-bit values that the record keeps.
const struct {
    int number;
    int RoleObject::*member;
} kRoleInts[] = {
    {3, &RoleObject::job},
    {4, &RoleObject::sex},
    {5, &RoleObject::online},
    {8, &RoleObject::direction},
    {9, &RoleObject::moveSpeed},
    {10, &RoleObject::sceneId},
    {11, &RoleObject::level},
    {14, &RoleObject::body1},
    {15, &RoleObject::body2},
    {16, &RoleObject::weapon},
    {17, &RoleObject::strength},
    {18, &RoleObject::hp},
    {19, &RoleObject::maxHp},
    {21, &RoleObject::silver},
    {22, &RoleObject::bindSilver},
    {23, &RoleObject::yuanBao},
    {24, &RoleObject::lijuan},
    {25, &RoleObject::shengWang},
    {26, &RoleObject::yueli},
    {27, &RoleObject::tili},
    {29, &RoleObject::freeTiliStatus},
    {29, &RoleObject::vipTiliStatus},
    {32, &RoleObject::xinFa},
    {34, &RoleObject::title},
    {37, &RoleObject::vipLevel},
    {40, &RoleObject::chargeYuanbao},
    {42, &RoleObject::skillExp},
    {43, &RoleObject::fashionId},
    {44, &RoleObject::magicLevel},
    {45, &RoleObject::light},
    {46, &RoleObject::jijin},
    {47, &RoleObject::qifuPoint},
    {49, &RoleObject::magicStatus},
    {50, &RoleObject::familyContribute},
    {51, &RoleObject::remainChargeYuanbao},
    {52, &RoleObject::remainSystemYuanbao},
    {53, &RoleObject::useChargeYuanbao},
    {54, &RoleObject::point},
    {55, &RoleObject::loginDay},
    {59, &RoleObject::ringId},
    {60, &RoleObject::xiaYi},
    {61, &RoleObject::wingLevel},
    {62, &RoleObject::wingModel},
    {63, &RoleObject::qiLing},
    {64, &RoleObject::midPoint},
    {65, &RoleObject::highPoint},
    {66, &RoleObject::worldCupPoints},
    {67, &RoleObject::worldCupRemainPoints},
    {68, &RoleObject::achievementPoint},
    {69, &RoleObject::vipExp},
    {70, &RoleObject::soulLevel},
    {71, &RoleObject::soulBless},
    {72, &RoleObject::bodyLevel},
    {73, &RoleObject::bodyExp},
};
// Kept apart from the ints because a pointer to a 64-bit member has a different type; these fields
// are filled from kLongBase.
const struct {
    int number;
    std::int64_t RoleObject::*member;
} kRoleLongs[] = {
    {1, &RoleObject::rid},
    {12, &RoleObject::exp},
    {13, &RoleObject::expMax},
    {35, &RoleObject::gangId},
    {41, &RoleObject::storedExp},
    {56, &RoleObject::vipTime},
    {57, &RoleObject::sevenTargetTime},
};

// Daily counters by protocol field number (field 30 is the black-market list).
const struct {
    // Covers fields 1 to 49 except 30. A new counter needs a row here to be covered by both the
    // full and the partial check.
    int number;
    int RoleOneDayObject::*member;
} kDailyCounters[] = {
    {1, &RoleOneDayObject::petClearSkillCount},
    {2, &RoleOneDayObject::deliveryCount},
    {3, &RoleOneDayObject::robDeliveryCount},
    {4, &RoleOneDayObject::deliverySpeedUpCount},
    {5, &RoleOneDayObject::buyTiliCount},
    {6, &RoleOneDayObject::tongTianCount},
    {7, &RoleOneDayObject::competeCount},
    {8, &RoleOneDayObject::cangJingGeCount},
    {9, &RoleOneDayObject::wanAnCount},
    {10, &RoleOneDayObject::resetHeadCount},
    {11, &RoleOneDayObject::haveResetHeadCount},
    {12, &RoleOneDayObject::canBuyCompeteCount},
    {13, &RoleOneDayObject::buyCompeteCount},
    {14, &RoleOneDayObject::canWanAnFreeReviveCount},
    {15, &RoleOneDayObject::canTongTianSkipCount},
    {16, &RoleOneDayObject::throughCount},
    {17, &RoleOneDayObject::xuanShangRefreshCount},
    {18, &RoleOneDayObject::xuanShangReceiveCount},
    {19, &RoleOneDayObject::familyBlessCount},
    {20, &RoleOneDayObject::familyLingQiCount},
    {21, &RoleOneDayObject::familyFishingCount},
    {22, &RoleOneDayObject::familyBuyFishingCount},
    {23, &RoleOneDayObject::canGetSilverCount},
    {24, &RoleOneDayObject::getSilverCount},
    {25, &RoleOneDayObject::canBuyWanAnCount},
    {26, &RoleOneDayObject::mysteryFreeRefreshCount},
    {27, &RoleOneDayObject::mutilCompeteCount},
    {28, &RoleOneDayObject::canCangJingGeCount},
    {29, &RoleOneDayObject::dairyMagicGift},
    {31, &RoleOneDayObject::breakEggCount},
    {32, &RoleOneDayObject::cardCount},
    {33, &RoleOneDayObject::familyMeetingCount},
    {34, &RoleOneDayObject::luckyGiftCount},
    {35, &RoleOneDayObject::familyTaskCount},
    {36, &RoleOneDayObject::animalFeedCount},
    {37, &RoleOneDayObject::canBuyTiliCount},
    {38, &RoleOneDayObject::zhenBaoCount},
    {39, &RoleOneDayObject::zhenBaoAddCount},
    {40, &RoleOneDayObject::jiangHuXingTimes},
    {41, &RoleOneDayObject::jiangHuXingBuyTimes},
    {42, &RoleOneDayObject::friendMemoTimes},
    {43, &RoleOneDayObject::freeStepCount},
    {44, &RoleOneDayObject::leftStepCount},
    {45, &RoleOneDayObject::leftKFCompeteCount},
    {46, &RoleOneDayObject::leftKFDeliveryCount},
    {47, &RoleOneDayObject::leftKFDeliveryRobCount},
    {48, &RoleOneDayObject::headdailyCount},
    {49, &RoleOneDayObject::kfDeliverySpeedUpCount},
};

// Reads intValue straight from the entries, so the list must not hold null.
std::vector<int> intsOf(const XDataArray* list) {
    std::vector<int> values;
    for (int i = 0; i < list->count(); ++i)
        values.push_back(list->objectAtIndex(i)->intValue);
    return values;
}

// An entry that is not an MKVObject becomes the pair -1, -1, so a wrong type shows up as a failed
// comparison and not as a null access.
std::vector<std::pair<int, int>> keyValues(const XDataArray* list) {
    std::vector<std::pair<int, int>> values;
    for (int i = 0; i < list->count(); ++i) {
        const MKVObject* entry = recordlists::at<MKVObject>(list, i);
        values.emplace_back(entry ? entry->key : -1, entry ? entry->value : -1);
    }
    return values;
}

// Makes a message with every field from the two tables plus strings, fight attributes and three
// key-value items. The setters have to come after parsing, because ParseFromString clears the
// message before reading.
game::MRoleObj fullRole() {
    std::string body;
    // Field 29 has two rows, as two members are filled from it. It is therefore written twice with
    // the same value 29007, and for a single-valued field the parser keeps the last one.
    for (const auto& field : kRoleInts)
        body += varint(field.number, intFor(field.number));
    for (const auto& field : kRoleLongs)
        body += varint(field.number, kLongBase + field.number);
    // These numbers have no row in the tables; they show that the record can be built from a
    // message that carries more than the tests expect it to keep.
    for (int unkept : {58, 75, 76})
        body += varint(unkept, 1);
    game::MRoleObj role;
    // EXPECT is needed here because ASSERT macros only compile in functions returning void.
    EXPECT_TRUE(role.ParseFromString(body));
    role.set_name("名字");
    role.set_gangname("帮会");
    role.set_specialtitle("称号");
    role.mutable_fightattr()->set_hp(120);
    // The fraction shows how the float becomes an int: the record is expected to hold 3, so it is
    // cut off and not rounded to 4.
    role.mutable_fightattr()->set_dodge(3.9f);
    for (int i = 0; i < 3; ++i) {
        game::MK_VObj* item = role.add_experienceitems();
        item->set_key(10 + i);
        item->set_value(20 + i);
    }
    return role;
}

// The helper is one shared object, so rows added by a test would otherwise be seen by later ones.
// Resetting before as well as after also removes rows left by tests outside this class.
class RoleRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ConfigDataHelper::sharedConfigDataHelper()->resetForTests(); }
    void TearDown() override { ConfigDataHelper::sharedConfigDataHelper()->resetForTests(); }
};

TEST_F(RoleRecordsTest, RoleRecordTakesEveryKeptFieldOfTheRoleObject) {
    // The message is a temporary that is gone after this statement, so the checks below also need
    // the record to own its strings, attributes and items.
    const RoleObject role(fullRole());
    for (const auto& field : kRoleInts)
        EXPECT_EQ(intFor(field.number), role.*field.member) << "field " << field.number;
    for (const auto& field : kRoleLongs)
        EXPECT_EQ(kLongBase + field.number, role.*field.member) << "field " << field.number;
    EXPECT_STREQ("名字", role.getName());
    EXPECT_STREQ("帮会", role.getGangName());
    EXPECT_EQ("称号", role.specialTitle);
    EXPECT_EQ(120, role.fightAttr->hp);
    EXPECT_EQ(3, role.fightAttr->dodge);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{10, 20}, {11, 21}, {12, 22}}), keyValues(role.experienceItems));
}

TEST_F(RoleRecordsTest, EmptyRoleObjectAndEmptyRoleRecord) {
    // The braces matter: with parentheses around game::MRoleObj() this would declare a function
    // and not a variable.
    const RoleObject fromEmpty{game::MRoleObj()};
    EXPECT_STREQ("", fromEmpty.getGangName());
    EXPECT_EQ(0, fromEmpty.rid);
    // Compares against a record built from the default message, so the test follows the defaults
    // declared in the protocol and does not repeat their numbers.
    const FightAttObject defaults(game::MFightAttrObj::default_instance());
    EXPECT_EQ(defaults.hp, fromEmpty.fightAttr->hp);
    EXPECT_EQ(defaults.damgAdd, fromEmpty.fightAttr->damgAdd);
    EXPECT_EQ(0, fromEmpty.experienceItems->count());

    // A record made without a message has starting values of its own: its rid is 66, where the one
    // built from an empty message has 0.
    const RoleObject empty;
    const struct {
        int RoleObject::*member;
        int value;
    } defaultsOfEmpty[] = {{&RoleObject::job, 3},       {&RoleObject::sex, 1},         {&RoleObject::online, 1},
                           {&RoleObject::direction, 1}, {&RoleObject::moveSpeed, 100}, {&RoleObject::sceneId, 13101},
                           {&RoleObject::light, 1},     {&RoleObject::level, 0},       {&RoleObject::vipLevel, 0}};
    EXPECT_EQ(66, empty.rid);
    for (const auto& field : defaultsOfEmpty)
        EXPECT_EQ(field.value, empty.*field.member);
}

TEST_F(RoleRecordsTest, RoleCopiesAreDeepAndCopyFromReplacesTheList) {
    // Held by pointers so that either object can be destroyed at a chosen moment while the other
    // is still checked.
    auto source = std::make_unique<RoleObject>(fullRole());
    std::unique_ptr<RoleObject> copy(source->copy());
    EXPECT_NE(source->experienceItems->objectAtIndex(0), copy->experienceItems->objectAtIndex(0));
    EXPECT_NE(source->fightAttr, copy->fightAttr);
    // Destroying the copy first shows that nothing is shared: common entries would be freed by
    // now, and reading the source would fail.
    copy.reset();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{10, 20}, {11, 21}, {12, 22}}), keyValues(source->experienceItems));

    RoleObject target;
    // Five entries are there beforehand, so appending would end with eight; only a replaced list
    // gives the three expected below.
    for (int i = 0; i < 5; ++i)
        target.experienceItems->addObject(new MKVObject());
    target.copyFrom(source.get());
    // The source goes away before the target is read, so the target must own its items, name and
    // attributes.
    source.reset();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{10, 20}, {11, 21}, {12, 22}}), keyValues(target.experienceItems));
    EXPECT_EQ("帮会", target.gangName);
    EXPECT_EQ(120, target.fightAttr->hp);
    // Copying onto itself must keep the items. Emptying the target's list before reading the
    // source would lose all three, as both are the same list.
    target.copyFrom(&target);
    EXPECT_EQ(3, target.experienceItems->count());
}

TEST_F(RoleRecordsTest, DailyCountersFromAFullObjectAndPartialUpdates) {
    std::string body;
    for (const auto& counter : kDailyCounters)
        body += varint(counter.number, intFor(counter.number));
    // A repeated field may be written as separate varints; the parser collects them in order,
    // giving 4, 5.
    body += varint(30, 4) + varint(30, 5);
    game::MRoleOneDay full;
    ASSERT_TRUE(full.ParseFromString(body));
    RoleOneDayObject day(full);
    for (const auto& counter : kDailyCounters)
        EXPECT_EQ(intFor(counter.number), day.*counter.member) << "field " << counter.number;
    EXPECT_EQ((std::vector<int>{4, 5}), intsOf(day.blackMarketBuyLimitArray));

    game::MRoleOneDay onlyCompete;
    // Setting 0 explicitly still marks the field as present. Field 7 therefore drops from 7007 to
    // 0, while the absent counters keep their values.
    onlyCompete.set_competecount(0);
    day.copyFromMsg(onlyCompete);
    for (const auto& counter : kDailyCounters)
        EXPECT_EQ(counter.number == 7 ? 0 : intFor(counter.number), day.*counter.member) << counter.number;
    // An empty repeated field cannot be told from an absent one, so it leaves the held limits
    // alone.
    EXPECT_EQ((std::vector<int>{4, 5}), intsOf(day.blackMarketBuyLimitArray));

    game::MRoleOneDay newLimits;
    newLimits.add_blackmarketbuylimitlist(9);
    newLimits.add_blackmarketbuylimitlist(8);
    newLimits.add_blackmarketbuylimitlist(7);
    // A list with entries replaces the old one completely: 9, 8, 7 and not five numbers.
    day.copyFromMsg(newLimits);
    EXPECT_EQ((std::vector<int>{9, 8, 7}), intsOf(day.blackMarketBuyLimitArray));
}

TEST_F(RoleRecordsTest, BuffSlotsTakeTheirKindFromTheBufferTable) {
    const std::string buffers = "Buffer";
    testsupport::designRow(buffers, {{"a", "0"}, {"l", "7"}}); // never consulted for key 0
    testsupport::designRow(buffers, {{"a", "46101"}, {"l", "2"}});
    // The row for key 0 says 7, so getting -1 shows that the table was not used. The same -1 is
    // returned for 46102, which has no row yet.
    EXPECT_EQ(-1, RoleBuffObject::getItemType(0));
    EXPECT_EQ(2, RoleBuffObject::getItemType(46101));
    EXPECT_EQ(-1, RoleBuffObject::getItemType(46102));

    game::MRoleBuffObj message;
    message.mutable_expdan()->set_key(46101);
    message.mutable_expdan()->set_value(30);
    message.mutable_hangbaby()->set_key(46102);
    const RoleBuffObject buffs(message);
    EXPECT_EQ(46101, buffs.expDan.key);
    EXPECT_EQ(30, buffs.expDan.value);
    EXPECT_EQ(2, buffs.expDan.type);
    EXPECT_EQ(-1, buffs.hangBaby.type);
    EXPECT_EQ(0, buffs.atkDan.key);
    EXPECT_EQ(-1, buffs.atkDan.type);

    // A record made without a message starts with type 0, unlike an empty slot read from a
    // message, which gets -1 as checked above.
    const RoleBuffObject empty;
    EXPECT_EQ(0, empty.teamFriendBuff.type);
    RoleBuffObject target;
    // The row arrives after buffs was built, so the source still holds -1 for this key. The
    // earlier failed lookups of 46102 must not be remembered, or the copy would not see the 5.
    testsupport::designRow(buffers, {{"a", "46102"}, {"l", "5"}});
    target.copyFrom(&buffs);
    EXPECT_EQ(5, target.hangBaby.type); // worked out anew, not copied
    EXPECT_EQ(30, target.expDan.value);
}

TEST_F(RoleRecordsTest, SkillKeepsTheLow32BitsOfItsExperience) {
    const struct {
        // Two to the 32nd plus 5 leaves 5 in the low half. Two to the 32nd minus 1 leaves all 32
        // bits set, which reads as -1 in a signed int, while 12345 fits and stays unchanged.
        std::int64_t wire;
        int kept;
    } cases[] = {{(std::int64_t(1) << 32) + 5, 5}, {(std::int64_t(1) << 32) - 1, -1}, {12345, 12345}};
    for (const auto& c : cases) {
        game::MSkill message;
        message.set_id(3001);
        message.set_skilllevel(4);
        message.set_curexp(c.wire);
        const RoleSkillObject skill(message);
        EXPECT_EQ(c.kept, skill.curExp) << c.wire;
        // copy returns a new heap object that the caller has to release, hence the unique_ptr.
        std::unique_ptr<RoleSkillObject> copy(skill.copy());
        EXPECT_EQ(c.kept, copy->curExp);
        EXPECT_EQ(4, copy->skillLevel);
    }
}

TEST_F(RoleRecordsTest, HangStateAndKeyValueCopies) {
    // The fourth argument is the remaining time checked below. totalAdd is no constructor argument
    // and starts at zero.
    RoleHangObject hang(1, 2, 300, 4000);
    EXPECT_EQ(0.0f, hang.totalAdd);
    RoleHangObject target;
    // A quarter is exact in binary, so comparing the float with EXPECT_EQ is reliable.
    hang.totalAdd = 0.25f;
    target.copyFrom(&hang);
    EXPECT_EQ(4000, target.leftHangTime);
    EXPECT_EQ(0.25f, target.totalAdd);

    game::MK_VObj pair;
    pair.set_key(3);
    // A negative value shows that the sign survives both the message and the copy.
    pair.set_value(-4);
    const MKVObject entry(pair);
    std::unique_ptr<MKVObject> copy(entry.copy());
    EXPECT_EQ(3, copy->key);
    EXPECT_EQ(-4, copy->value);
}

} // namespace
