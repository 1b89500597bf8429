/*
 * Checks how guild replies are merged into the shared store, how the guild is cleared again, and
 * how guild text is counted and cut by characters. The store tests run on the GlobalDataHelper
 * singleton, purged before and after each of them, so no guild state passes from one to the next.
 * holdGuild sets up a known guild through the same merge that is under test, and later checks
 * compare against its values.
 */
#include "data/ConfigDataHelper.h"
#include "records/GangArchitectureObject.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/GangRecords.h"
#include "records/GangXiulianObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"

#include "family.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class GangRecordsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalDataHelper::purgeGlobalData(); }
    void TearDown() override { GlobalDataHelper::purgeGlobalData(); }
    static GlobalDataHelper* store() { return GlobalDataHelper::sharedGlobalDataHelper(); }

    // The player's guild and membership as a first reply left them.
    static void holdGuild() {
        // The numbers set here are all non-zero, since a merge keeps zeros out, so an unwanted
        // overwrite or a missed reset shows up in the checks.
        game::GFamily::Msg_120_2_ first;
        game::MFamilyObj* family = first.mutable_family();
        family->set_id(42);
        family->set_name("天下会");
        family->set_leader("帮主");
        family->set_level(3);
        family->set_riches(900);
        family->set_leaderreward(1);
        game::GFamily::MFamilyMember* member = first.mutable_rolemember();
        member->set_rid(7);
        member->set_name("成员");
        member->set_duty(2);
        member->set_totalcontribute(50);
        gangrecords::mergeGuildInfo(first);
    }
};

TEST_F(GangRecordsStoreTest, GuildInfoMergeTakesWhatTheReplyCarriesAndNeverAZero) {
    // The checks capture `guild` and `member` by reference, so they read whichever records the
    // loop assigned last, not the ones present when the table was built.
    struct Case {
        const char* what;
        std::function<void(game::GFamily::Msg_120_2_&)> reply;
        std::function<void()> check;
    };
    const GangObject* guild = store()->gangObject;
    const GangMemberObject* member = store()->mainGangObject;
    const Case cases[] = {
        {"both carried",
         [](game::GFamily::Msg_120_2_& r) {
             r.mutable_family()->set_riches(1200);
             r.mutable_family()->set_name("天下会");
             r.mutable_rolemember()->set_duty(1);
             r.mutable_rolemember()->set_name("成员");
         },
         [&] {
             EXPECT_EQ(1200, guild->riches);
             EXPECT_EQ(42, guild->gangId);
             EXPECT_EQ(1, member->duty);
             EXPECT_EQ(1, store()->gangDuty);
             EXPECT_EQ(50, member->totalContribute);
         }},
        {"no member: the membership stays",
         [](game::GFamily::Msg_120_2_& r) { r.mutable_family()->set_name("天下会"); },
         [&] {
             EXPECT_EQ("成员", member->name);
             EXPECT_EQ(2, member->duty);
             EXPECT_EQ(2, store()->gangDuty);
         }},
        {"no family: the guild stays",
         [](game::GFamily::Msg_120_2_& r) { r.mutable_rolemember()->set_name("成员"); },
         [&] {
             EXPECT_EQ("天下会", guild->name);
             EXPECT_EQ("帮主", guild->leader);
             EXPECT_EQ(900, guild->riches);
         }},
        {"a carried 0 is kept out",
         [](game::GFamily::Msg_120_2_& r) {
             // A merge that simply copied these fields would turn riches 900 and duty 2 into 0;
             // the stored values have to stay.
             r.mutable_family()->set_leaderreward(0);
             r.mutable_family()->set_riches(0);
             r.mutable_rolemember()->set_duty(0);
         },
         [&] {
             EXPECT_EQ(1, guild->leaderReward);
             EXPECT_EQ(900, guild->riches);
             EXPECT_EQ(2, member->duty);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalDataHelper::purgeGlobalData();
        holdGuild();
        // The purge has deleted the former store's records, so both pointers must be fetched again
        // before the checks run; the earlier ones would dangle.
        guild = store()->gangObject;
        member = store()->mainGangObject;
        game::GFamily::Msg_120_2_ reply;
        c.reply(reply);
        gangrecords::mergeGuildInfo(reply);
        c.check();
        // Merging the same reply again changes nothing.
        gangrecords::mergeGuildInfo(reply);
        c.check();
    }
    // The last case leaves leaderReward at 1. As a merge cannot bring it down to 0, that takes a
    // call of its own, which must not touch the rest of the guild.
    gangrecords::clearLeaderReward();
    EXPECT_EQ(0, store()->gangObject->leaderReward);
    EXPECT_EQ(42, store()->gangObject->gangId);
}

TEST_F(GangRecordsStoreTest, ClearingTheGuildLeavesNothingOfItInTheSameRecords) {
    holdGuild();
    store()->mainRoleObject->gangId = 42;
    store()->isGetGangBuildData = true;
    recordlists::at<GangArchitectureObject>(store()->gangBuildLevelArray, 2)->level = 6;
    store()->isGetGangXiulianData = true;
    store()->gangXiulianArray->addObject(new GangXiulianObject(200, 4));
    // Taken before the clear, these pointers show that the records are reset in place: code that
    // still holds them afterwards sees an empty guild.
    const GangObject* guild = store()->gangObject;
    const GangMemberObject* member = store()->mainGangObject;

    gangrecords::clearGuild(store());

    EXPECT_EQ(0, store()->mainRoleObject->gangId);
    EXPECT_EQ(guild, store()->gangObject);
    EXPECT_EQ(member, store()->mainGangObject);
    EXPECT_EQ(0, guild->gangId);
    EXPECT_EQ("", guild->name);
    EXPECT_EQ(0, guild->level);
    EXPECT_EQ(0, guild->leaderReward);
    EXPECT_EQ(0, member->rid);
    EXPECT_EQ(0, member->duty);
    EXPECT_EQ(0, member->totalContribute);
    EXPECT_EQ(0, store()->gangDuty);
    EXPECT_FALSE(store()->isGetGangBuildData);
    EXPECT_FALSE(store()->isGetGangXiulianData);
    // The buildings go back to ids 1 to 5 at level 1 instead of being removed, while the xiulian
    // list below ends up empty. ASSERT stops the test before the loop dereferences entries of a
    // list with the wrong length.
    ASSERT_EQ(5, store()->gangBuildLevelArray->count());
    for (int i = 0; i < 5; ++i) {
        const auto* building = recordlists::at<GangArchitectureObject>(store()->gangBuildLevelArray, i);
        EXPECT_EQ(i + 1, building->id);
        EXPECT_EQ(1, building->level);
    }
    EXPECT_EQ(0, store()->gangXiulianArray->count());
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(GangTextTest, CountsAndCutsByCharacters) {
    const std::string three = "会"; // three bytes
    // The byte lengths below rest on this character taking three bytes, so a source compiled in
    // another encoding stops here.
    ASSERT_EQ(3u, three.size());
    EXPECT_EQ(3, gangCalcCharCount("abc"));
    EXPECT_EQ(2, gangCalcCharCount((three + three).c_str()));
    EXPECT_EQ(0, gangCalcCharCount(""));
    EXPECT_EQ(0, gangCalcCharCount(nullptr));
    EXPECT_EQ(4, gangCalcCharCount(("a" + three + "b" + three).c_str()));

    // `expected` is a length in bytes. With a limit of 60 the cut falls after at most 59
    // characters: 70 three-byte characters give 59 * 3 = 177, and 58 letters, one three-byte
    // character and "b" make 60 characters, cut after the 59th at 58 + 3 = 61.
    struct Cut {
        std::string text;
        int expected;
    };
    const Cut cuts[] = {
        {repeated("a", 70), 59},
        {repeated(three, 70), 177},
        {repeated("a", 59), 59},
        {repeated(three, 59), 177},
        {repeated("a", 58) + three + "b", 61},
        {"", 0},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.text);
        EXPECT_EQ(cut.expected, getGangCalcChar(cut.text.c_str(), 60));
    }
    EXPECT_EQ(0, getGangCalcChar(nullptr, 60));
}

} // namespace
