/*
 * Feeds hand-filled protobuf messages to event, boss, lottery, escort and market records and
 * checks what the records hold afterwards. Data runs from message to record through a constructor
 * or copyFrom, and in some tests on through copy() into a second record. The values are picked to
 * expose particular losses, such as 64-bit ids and times cut to 32 bits, or a zero that fails to
 * replace an older value. One test also reads a design table through the shared config helper,
 * which it resets before and after its own row.
 */
#include "data/ConfigDataHelper.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/ActivityRewardObject.h"
#include "records/ActivityStatusObject.h"
#include "records/BossDamageObject.h"
#include "records/BossObject.h"
#include "records/BulletinObject.h"
#include "records/DartRecordObject.h"
#include "records/LotteryDataObject.h"
#include "records/MarketObject.h"
#include "records/RecordLists.h"
#include "records/RoleBossRecord.h"
#include "records/ShareTaskObject.h"
#include "records/WorldBossData.h"
#include "tests/support/DesignTables.h"

#include "delivery.pb.h"
#include "object.pb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the list's own order, so comparing the result checks the sequence of the winners as well
// as their number.
std::vector<std::string> names(const XDataArray* list) {
    std::vector<std::string> values;
    for (int i = 0; i < list->count(); ++i)
        values.push_back(recordlists::at<BulletinObject>(list, i)->roleName);
    return values;
}

TEST(LotteryDataObjectTest, KeepsTheFirstTenWinnersInReverseOrderAndThePrizesWon) {
    // Without a message the bulletin list is still a real, empty list, so code may call count() on
    // it before any reply has arrived; hasData tells the two states apart.
    const LotteryDataObject empty;
    EXPECT_FALSE(empty.hasData);
    EXPECT_EQ(0, empty.bulletinArray->count());

    game::GChargeLottery::Msg_390_1_ reply;
    // The message spells this field yanbao while the record calls it yuanbao, so a search for one
    // name misses the other.
    reply.set_yanbao(300);
    reply.set_chargecount(2);
    // Twelve winners, p0 to p11, exceed the ten the record keeps. The cut comes before the
    // reversal: p10 and p11 are dropped, then p9 leads and p0 ends the list. Reversing first would
    // give p11 down to p2.
    for (int i = 0; i < 12; ++i)
        reply.add_bulletin()->set_rolename("p" + std::to_string(i));
    reply.add_giftlist(3);
    reply.add_giftlist(7);
    const LotteryDataObject lottery(reply);
    EXPECT_TRUE(lottery.hasData);
    EXPECT_EQ(300, lottery.yuanbao);
    EXPECT_EQ(2, lottery.chargeCount);
    EXPECT_EQ((std::vector<std::string>{"p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2", "p1", "p0"}),
              names(lottery.bulletinArray));
    // An ASSERT stops the test here if the count is wrong, because the next line indexes into the
    // list.
    ASSERT_EQ(2, lottery.giftList->count());
    EXPECT_EQ(7, lottery.giftList->objectAtIndex(1)->intValue);
}

TEST(WorldBossDataTest, TakesTheWholeReplyAndRebuildsTheRanking) {
    WorldBossData boss;
    game::MBoss::Msg_290_0_ reply;
    reply.mutable_bossdata()->set_name("魔王");
    reply.mutable_bossdata()->set_hp(500);
    // Bit 41 lies outside 32 bits, so a time narrowed to int on the way would come out as 0 rather
    // than slightly off.
    reply.mutable_rolebossrecord()->set_relivetime(1LL << 41);
    for (int i = 0; i < 3; ++i) {
        game::MBoss::MDamageOrder* line = reply.add_damageorder();
        line->set_name("d" + std::to_string(i));
        line->set_damage(100 - i);
    }
    reply.set_order(2);
    reply.set_bossendtime(1LL << 42);
    boss.copyFrom(reply);
    EXPECT_EQ("魔王", boss.bossObject->name);
    EXPECT_EQ(1LL << 41, boss.roleRecord->reliveTime);
    EXPECT_EQ(3, boss.damageList->count());
    EXPECT_EQ(99, recordlists::at<BossDamageObject>(boss.damageList, 1)->damage);

    // The second reply carries one ranking line and nothing else. copyFrom treats a reply as the
    // whole state, so the name, hp, relive time and order fall back to empty or 0, and the ranking
    // is rebuilt with 1 line instead of growing from 3 to 4.
    game::MBoss::Msg_290_0_ later;
    later.add_damageorder()->set_name("only");
    boss.copyFrom(later);
    EXPECT_EQ("", boss.bossObject->name);
    EXPECT_EQ(0, boss.bossObject->hp);
    EXPECT_EQ(0, boss.roleRecord->reliveTime);
    EXPECT_EQ(0, boss.order);
    ASSERT_EQ(1, boss.damageList->count());
    EXPECT_EQ("only", recordlists::at<BossDamageObject>(boss.damageList, 0)->name);
}

TEST(EventRecordsTest, OpenEventsAwardsRewardsAndShareTargets) {
    game::MOpenActiveData event;
    event.set_activeid(289);
    event.set_activetype(3);
    event.set_begintime(1LL << 40);
    event.set_endtime(1LL << 41);
    event.set_begindrawtime(1LL << 42);
    event.set_enddrawtime(1LL << 43);
    // The caller owns what copy() returns, hence the unique_ptr. The source is a temporary that is
    // gone after this statement, so the checks below read the copy alone.
    std::unique_ptr<ActiveOpenObject> copy(ActiveOpenObject(event).copy());
    EXPECT_EQ(289, copy->activeId);
    EXPECT_EQ(1LL << 43, copy->endDrawTime);

    game::MActiveAwardData award;
    award.set_awardid(1);
    award.set_status(0);
    ActiveOpenAwardObject held;
    // Starts at 1 so that the award's status 0 has to overwrite it; a copy that skipped zeros
    // would leave 1 behind.
    held.status = 1;
    // The temporary unique_ptr lives until the end of the full statement, so its object is still
    // valid while copyFrom reads it and is deleted straight afterwards.
    held.copyFrom(std::unique_ptr<ActiveOpenAwardObject>(ActiveOpenAwardObject(award).copy()).get());
    EXPECT_EQ(1, held.awardId);
    EXPECT_EQ(0, held.status);

    game::MActivityReward reward;
    reward.set_id(5);
    reward.set_reward("{XXX}");
    reward.add_paramvalue("a");
    // An empty parameter keeps its place: the list has 2 entries with "" at index 1, so later
    // parameters would not shift down.
    reward.add_paramvalue("");
    reward.set_rewardid(9);
    const ActivityRewardObject claimable(reward);
    ASSERT_EQ(2, claimable.paramValue->count());
    EXPECT_EQ("a", claimable.paramValue->objectAtIndex(0)->getString());
    EXPECT_EQ("", claimable.paramValue->objectAtIndex(1)->getString());
    EXPECT_EQ(0, ActivityRewardObject().paramValue->count());

    game::MShareData share;
    share.set_shareid(4);
    share.set_sharestate(2);
    ShareTaskObject target;
    target.copyFrom(std::unique_ptr<ShareTaskObject>(ShareTaskObject(share).copy()).get());
    EXPECT_EQ(2, target.shareState);
}

// An escort robbery's copy (the announcement after its fight reads it) and a market listing keep
// every field of their message, each given its own value.
TEST(EventRecordsTest, EscortRobberiesAndMarketListingsKeepEveryField) {
    game::GDelivery::MRobRecord robbery;
    robbery.set_robberid(1LL << 40);
    robbery.set_robbername("甲");
    robbery.set_robbeename("乙");
    robbery.set_type(2);
    robbery.set_battleresult(1);
    robbery.set_battlefileid(1LL << 41);
    robbery.set_exp(30);
    robbery.set_bindsilver(40);
    robbery.set_color(4);
    const std::unique_ptr<DartRecordObject> copy(DartRecordObject(robbery).copy());
    EXPECT_EQ(1LL << 40, copy->robberId);
    EXPECT_EQ("甲", copy->robberName);
    EXPECT_EQ("乙", copy->robbeeName);
    EXPECT_EQ(2, copy->type);
    EXPECT_EQ(1, copy->battleResult);
    EXPECT_EQ(1LL << 41, copy->battleFileId);
    EXPECT_EQ(30, copy->exp);
    EXPECT_EQ(40, copy->bindSilver);
    EXPECT_EQ(4, copy->color);

    game::MMarketGood good;
    good.set_id(1LL << 42);
    good.set_goodid(40001);
    good.set_name("回血丹");
    good.set_cost(100);
    good.set_amount(3);
    good.set_stoptime(1LL << 43);
    good.set_moneytype(16);
    good.set_onsell(1);
    good.set_type(5);
    const MarketObject listing(good);
    EXPECT_EQ(1LL << 42, listing.id);
    EXPECT_EQ(40001, listing.goodId);
    EXPECT_EQ("回血丹", listing.name);
    EXPECT_EQ(100, listing.cost);
    EXPECT_EQ(3, listing.amount);
    EXPECT_EQ(1LL << 43, listing.stopTime);
    EXPECT_EQ(16, listing.moneyType);
    EXPECT_EQ(1, listing.onSell);
    EXPECT_EQ(5, listing.type);
}

TEST(EventRecordsTest, ActivityStatusOpenLevelFromTheActivityTable) {
    // The config helper is shared between tests, so it is reset before the row is added and again
    // at the end. The checks between are EXPECTs, which do not leave the function when they fail,
    // so the last reset is still reached.
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    // Column c is matched against the activity type and column e gives the open level, so type 12
    // yields 35.
    testsupport::designRow("as_activeTask", {{"c", "12"}, {"e", "35"}});
    game::MActivityStatus message;
    message.set_type(12);
    message.set_status(2);
    const ActivityStatusObject status(message);
    // Building the record does not look up the table: openLevel stays 0 although a row for type 12
    // exists. The level comes from openLevelForType, which answers 0 for a type without a row,
    // such as 13.
    EXPECT_EQ(0, status.openLevel);
    EXPECT_EQ(35, ActivityStatusObject::openLevelForType(12));
    EXPECT_EQ(0, ActivityStatusObject::openLevelForType(13));
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
}

} // namespace
