/*
 * Builds chat, friend, guild, couple and family task records from protocol messages and checks
 * which values they keep, default or merge. Guild and friend updates go through a second record
 * and copyFrom, while couples and family tasks take the later message directly, so the two paths
 * treat zeros and missing fields differently. Family task targets also read the design tables and
 * a static position finder. Their fixture fills the tables before a test and clears both
 * afterwards, as that state is shared by the process.
 */
#include "data/ConfigDataHelper.h"
#include "records/ChatObject.h"
#include "records/ChatPrivateObject.h"
#include "records/CouplesObject.h"
#include "records/FamilyTaskEveryObj.h"
#include "records/FamilyTaskObject.h"
#include "records/FriendObject.h"
#include "records/FriendsBlessObject.h"
#include "records/GangArchitectureObject.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/GangXiulianObject.h"
#include "records/RecordLists.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testsupport::designRow;

TEST(ChatRecordsTest, ChannelPrivateAndSystemLines) {
    game::GChat::Msg_60_1_ channel;
    // Above 32 bits on purpose: 1LL << 36 cut down to an int would come back as 0.
    channel.set_rid(1LL << 36);
    channel.set_type(2);
    channel.set_magiclevel(3);
    channel.set_job(4);
    const ChatObject line(channel);
    EXPECT_EQ(1LL << 36, line.rid);
    EXPECT_EQ(2, line.type);
    EXPECT_EQ("", line.name);
    EXPECT_EQ("", line.chatData);
    EXPECT_EQ(4, line.job);
    EXPECT_EQ(0, line.system);

    game::GChat::Msg_60_2_ message;
    message.set_receiver(5);
    message.set_sender(6);
    message.set_name("甲");
    message.set_chatdata("你好");
    message.set_magicstatus(2);
    message.set_job(3);
    const ChatPrivateObject privateMessage(message);
    // A private line takes its rid from the sender (6), not the receiver (5), and its type is 0.
    const ChatObject privateLine(&privateMessage);
    EXPECT_EQ(6, privateLine.rid);
    EXPECT_EQ(0, privateLine.type);
    EXPECT_EQ("你好", privateLine.chatData);
    EXPECT_EQ(2, privateLine.magicStatus);
    EXPECT_EQ(3, privateLine.job);

    // Kind 3 goes to channel 1 and kind 4 to channel 2; other kinds, such as 1 and 7, fall back to
    // channel 0.
    const struct {
        int kind;
        int channel;
    } systems[] = {{3, 1}, {4, 2}, {1, 0}, {7, 0}};
    for (const auto& c : systems) {
        const ChatObject notice(c.kind, "公告");
        EXPECT_EQ(c.channel, notice.type) << c.kind;
        EXPECT_EQ("系统", notice.name);
        EXPECT_EQ(0, notice.rid);
        EXPECT_EQ(1, notice.system);
        EXPECT_EQ(0, notice.job);
    }
    // A null text becomes an empty string, so readers of chatData need no null check.
    EXPECT_EQ("", ChatObject(3, nullptr).chatData);
    const ChatObject empty;
    // The default constructor sets job to 1, unlike a system notice, whose job is 0.
    EXPECT_EQ(1, empty.job);
}

TEST(FriendRecordsTest, GuildNameOnlyWhenPresentAndCopiesInPlace) {
    const FriendObject empty;
    // A record made without a message starts from fixed values, not zeros; one built from a
    // message takes the message's zeros instead, as sceneId shows below.
    EXPECT_EQ(66, empty.rid);
    EXPECT_EQ(13101, empty.sceneId);
    EXPECT_EQ(1, empty.online);
    EXPECT_EQ(1, empty.level);

    game::MFriendData message;
    message.set_rid(1LL << 34);
    message.set_name("乙");
    message.set_online(2);
    message.set_newyearbless(5);
    const FriendObject noGuild(message);
    EXPECT_FALSE(noGuild.hasGang);
    // The getter still gives an empty string when the message had no guild name, so hasGang is the
    // way to tell the two cases apart.
    EXPECT_STREQ("", noGuild.getGangName());
    EXPECT_EQ(0, noGuild.sceneId);
    // copy() returns a new object that the caller owns, here through the unique_ptr.
    std::unique_ptr<FriendObject> copy(noGuild.copy());
    EXPECT_FALSE(copy->hasGang);
    EXPECT_EQ(5, copy->newYearBless);

    // Presence decides, not content: a guild name that is set but empty still turns hasGang on.
    message.set_gangname("");
    const FriendObject emptyGuild(message);
    EXPECT_TRUE(emptyGuild.hasGang);

    XDataArray list;
    list.addObject(new FriendObject());
    FriendObject* held = recordlists::at<FriendObject>(&list, 0);
    message.set_gangname("丐帮");
    const FriendObject fresh(message);
    // copyFrom writes into the held record, so the list keeps the same pointer while the default
    // rid 66 gives way to 1LL << 34.
    held->copyFrom(&fresh);
    EXPECT_EQ(held, list.objectAtIndex(0));
    EXPECT_EQ("丐帮", held->gangName);
    EXPECT_EQ(1LL << 34, held->rid);
    recordlists::clear(&list);

    game::MBlessData blessing;
    blessing.set_rid(9);
    blessing.set_exp(1LL << 35);
    blessing.set_blessgift(1);
    const FriendsBlessObject bless(blessing);
    EXPECT_EQ(1LL << 35, bless.exp);
    EXPECT_EQ(1, bless.blessGift);
}

TEST(GangRecordsTest, MergesSkipZeroNumbersButAlwaysTakeTheStrings) {
    game::MFamilyObj family;
    family.set_id(42);
    family.set_name("天下会");
    family.set_leader("帮主");
    family.set_level(3);
    family.set_leaderreward(1);
    GangObject held(family);
    EXPECT_EQ(42, held.gangId);
    EXPECT_STREQ("帮主", held.getleader());

    // id, leader and level are left unset here, so the record built from this message holds 0, ""
    // and 0 for them.
    game::MFamilyObj update;
    update.set_name("新名");
    update.set_leaderreward(0);
    update.set_riches(500);
    const GangObject fresh(update);
    held.copyFrom(&fresh);
    // Zero means "no change" in this merge: 42 and 3 stay. The explicit leaderreward 0 is lost the
    // same way, since the fresh record no longer knows which fields were set. Strings have no such
    // test, so the unset leader wipes the old one.
    EXPECT_EQ(42, held.gangId);
    EXPECT_EQ("新名", held.name);
    EXPECT_EQ("", held.leader);
    EXPECT_EQ(3, held.level);
    EXPECT_EQ(1, held.leaderReward);
    EXPECT_EQ(500, held.riches);

    game::GFamily::MFamilyMember member;
    member.set_rid(7);
    member.set_name("成员");
    member.set_duty(2);
    member.set_lastlogintime(1LL << 40);
    GangMemberObject membership(member);
    game::GFamily::MFamilyMember change;
    change.set_contribute(30);
    change.set_duty(0);
    const GangMemberObject freshMember(change);
    membership.copyFrom(&freshMember);
    // The same rule for members: rid, login time and duty survive their zeros, contribute takes
    // 30, and the missing name empties the old one.
    EXPECT_EQ(7, membership.rid);
    EXPECT_EQ(1LL << 40, membership.lastLoginTime);
    EXPECT_EQ(2, membership.duty);
    EXPECT_EQ(30, membership.contribute);
    EXPECT_STREQ("", membership.getName());

    game::GFamily::MXiuLianData training;
    training.set_id(300);
    training.set_level(4);
    GangXiulianObject skill(200, 1);
    const GangXiulianObject other(training);
    // The id is merged too: skill 200 becomes 300 along with its level going from 1 to 4.
    skill.copyFrom(&other);
    EXPECT_EQ(300, skill.id);
    EXPECT_EQ(4, skill.level);
    EXPECT_EQ(1, GangArchitectureObject(3).level);
    EXPECT_EQ(7, GangArchitectureObject(3, 7).level);
}

// Here the message itself is merged, so field presence is still known and an unset string leaves
// the old value alone, in contrast to the guild records.
TEST(CouplesObjectTest, PartnerFieldsReplacedOnlyWhenCarried) {
    CouplesObject couple;
    EXPECT_EQ(0, couple.rid);
    game::MPartnerData partner;
    partner.set_rid(11);
    partner.set_name("丙");
    partner.set_ringid(46442);
    partner.set_job(2);
    partner.set_sex(2);
    couple.copyFromMsg(partner);
    game::GMarry::Msg_270_14_ push;
    push.set_intimacy(999);
    couple.copyFromMsg(push);
    EXPECT_EQ(11, couple.rid);
    EXPECT_EQ("丙", couple.name);
    EXPECT_EQ(46442, couple.ringId);
    EXPECT_EQ(999, couple.intimacy);
    EXPECT_EQ(2, couple.sex);
    // Now the name is present though empty, and that is enough to replace the old one.
    push.set_name("");
    couple.copyFromMsg(push);
    EXPECT_EQ("", couple.name);
}

class FamilyTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        const std::string targets = "帮派任务目标表";
        // Column b joins numbers with underscores: the first is the step type and the last the
        // target id, so "6_9_9_50002" gives type 6 and target 50002. Column f holds the scene;
        // without it the scene comes from column x of the NPC row, as for target 2, which ends up
        // in 13201.
        designRow(targets, {{"a", "1"}, {"b", "5_50001"}, {"f", "13101"}});
        designRow(targets, {{"a", "2"}, {"b", "6_9_9_50002"}});
        designRow(targets, {{"a", "3"}, {"b", "82_50003"}});
        designRow(targets, {{"a", "4"}, {"b", "2_40001"}});
        designRow(targets, {{"a", "5"}, {"b", "82_50099"}}); // an NPC without a row
        designRow("NPC", {{"a", "50002"}, {"x", "13201"}});
        designRow("NPC", {{"a", "50003"}, {"x", "13301"}});
    }
    void TearDown() override {
        // The finder is static and may hold a lambda that refers to locals of the test just ended,
        // so it must not stay set for the next one.
        FamilyTaskEveryObj::setNpcPositionFinder(nullptr);
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    }

    static std::vector<std::tuple<int, int, int, int, int, int>> targetsOf(const FamilyTaskObject& task) {
        std::vector<std::tuple<int, int, int, int, int, int>> values;
        for (int i = 0; i < task.taskDataList->count(); ++i) {
            const auto* step = recordlists::at<FamilyTaskEveryObj>(task.taskDataList, i);
            // The position is packed into one number to keep the tuple short: (640, 320) becomes
            // 640320. This stays unambiguous while posy is below 1000.
            values.emplace_back(step->stepId, step->finishCount, step->stepType, step->sceneId, step->npcId,
                                step->posx * 1000 + step->posy);
        }
        return values;
    }

    static game::MFamilyTaskData taskMessage() {
        game::MFamilyTaskData message;
        message.set_id(460);
        message.set_status(2);
        message.set_banggong(30);
        message.set_familyfunds(7);
        message.set_extragoodsid(40001);
        // Six targets against five table rows, so target 6 has no row to read. Target 4 alone
        // starts with progress 1.
        for (int step : {1, 2, 3, 4, 5, 6}) {
            game::MFamilyTaskObj* target = message.add_taskdatalist();
            target->set_id(step);
            target->set_finishcount(step == 4 ? 1 : 0);
        }
        return message;
    }
};

TEST_F(FamilyTaskTest, TargetsAreReadFromTheTargetAndNpcTables) {
    std::vector<std::pair<int, int>> asked;
    // Notes each question and answers for NPC 50002 alone; returning false for others must leave
    // their position at zero.
    FamilyTaskEveryObj::setNpcPositionFinder([&asked](int scene, int npc, int* x, int* y) {
        asked.emplace_back(scene, npc);
        if (npc != 50002)
            return false;
        *x = 640;
        *y = 320;
        return true;
    });
    const FamilyTaskObject task(taskMessage());
    EXPECT_EQ(460, task.taskid);
    EXPECT_EQ(7, task.familyFunds);
    EXPECT_EQ(0, task.familyTaskExp);
    // Target 1 has its scene in its own row; 2 and 3 get theirs from the NPC table. Target 4 is no
    // NPC and 5 has no NPC row, so their scene stays 0. Target 6 keeps zeros apart from its id.
    EXPECT_EQ((std::vector<std::tuple<int, int, int, int, int, int>>{
                  {1, 0, 5, 13101, 50001, 0},
                  {2, 0, 6, 13201, 50002, 640320},
                  {3, 0, 82, 13301, 50003, 0},
                  {4, 1, 2, 0, 40001, 0},
                  {5, 0, 82, 0, 50099, 0},
                  {6, 0, 0, 0, 0, 0},
              }),
              targetsOf(task));
    // The finder is asked just for the two targets whose scene came from the NPC table, in list
    // order.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{13201, 50002}, {13301, 50003}}), asked);
}

TEST_F(FamilyTaskTest, WithoutAMapReaderPositionsStayZero) {
    // The capture has to exist before the step is made, because the log line is written during
    // construction.
    testsupport::LogCapture log;
    FamilyTaskEveryObj step(2, 1);
    EXPECT_EQ(13201, step.sceneId);
    EXPECT_EQ(0, step.posx);
    EXPECT_TRUE(log.contains("npcPosition: not available (filled by NpcPlacements)"));
}

TEST_F(FamilyTaskTest, PartialUpdateTakesPresentValuesAndTheProgressOfNamedTargets) {
    FamilyTaskObject task(taskMessage());
    game::MFamilyTaskData update;
    update.set_status(3);
    // A zero that is present; the fields left out of this update (id, banggong, extra goods) must
    // keep their old values.
    update.set_familytaskexp(0);
    game::MFamilyTaskObj* done = update.add_taskdatalist();
    done->set_id(2);
    done->set_finishcount(1);
    // No target has id 77, so this entry must be dropped: the list still counts six afterwards.
    game::MFamilyTaskObj* unknown = update.add_taskdatalist();
    unknown->set_id(77);
    unknown->set_finishcount(1);
    task.changeValue(update);
    EXPECT_EQ(460, task.taskid);
    EXPECT_EQ(3, task.status);
    EXPECT_EQ(30, task.bangGong);
    EXPECT_EQ(40001, task.extraGoodsId);
    ASSERT_EQ(6, task.taskDataList->count());
    std::vector<int> progress;
    for (const auto& target : targetsOf(task))
        progress.push_back(std::get<1>(target));
    // Before the update this was {0, 0, 0, 1, 0, 0}. Target 2 rises to 1, and target 4 keeps its 1
    // although the update does not name it.
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1, 0, 0}), progress);
}

} // namespace
