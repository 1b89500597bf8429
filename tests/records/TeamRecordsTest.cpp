/*
 * Checks how team records are filled from protocol messages and which values they start with when
 * made empty. A TeamDataObject builds a TeamRoleObject for each member of the message, and the
 * roles tested here hold a pet object even when none was sent.
 */
#include "records/RecordLists.h"
#include "records/TeamDataObject.h"
#include "records/TeamObject.h"
#include "records/TeamPetObject.h"
#include "records/TeamRoleObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(TeamRecordsTest, TeamTreeFromItsMessageWithAnEmptyPetForMembersWithout) {
    game::MTeamData message;
    message.set_teamid(12);
    message.set_type(2);
    message.set_status(1);
    // Both times need more than 32 bits and differ, so neither a narrowed nor a swapped field
    // would pass.
    message.set_familyentrytime(1LL << 41);
    message.set_applytime(1LL << 42);
    message.set_wincount(3);
    game::MTeamRole* leader = message.add_memberlist();
    leader->set_rid(1LL << 33);
    leader->set_name("队长");
    leader->set_xiayi(6);
    leader->set_soullevel(5);
    leader->set_readytime(1LL << 40);
    leader->mutable_pet()->set_name("灵狐");
    leader->mutable_pet()->set_formationlocation(21);
    // The second member has just a name: no pet and no level.
    message.add_memberlist()->set_name("队员");

    auto team = std::make_unique<TeamDataObject>(message);
    EXPECT_EQ(12, team->teamId);
    EXPECT_EQ(1, team->statues);
    EXPECT_EQ(1LL << 41, team->familyEntryTime);
    EXPECT_EQ(1LL << 42, team->applyTime);
    ASSERT_EQ(2, team->menberList->count());
    const auto* first = recordlists::at<TeamRoleObject>(team->menberList, 0);
    EXPECT_STREQ("队长", first->getname());
    EXPECT_EQ(6, first->xiayiValue);
    EXPECT_EQ(5, first->soulLevel);
    EXPECT_EQ(1LL << 40, first->readyTime);
    EXPECT_STREQ("灵狐", first->teampet->getname());
    EXPECT_EQ(21, first->teampet->formationLocation);
    const auto* second = recordlists::at<TeamRoleObject>(team->menberList, 1);
    // Callers can read teampet without a null check; a member without a pet gets one with zeros
    // and an empty name.
    ASSERT_NE(nullptr, second->teampet);
    EXPECT_EQ(0, second->teampet->rid);
    EXPECT_EQ(0, second->teampet->level);
    EXPECT_STREQ("", second->teampet->getname());
    EXPECT_EQ(0, second->level); // read from the message, not the default

    // An empty message gives a usable, empty member list rather than a null one.
    const TeamDataObject noTeam{game::MTeamData()};
    EXPECT_EQ(0, noTeam.teamId);
    EXPECT_EQ(0, noTeam.menberList->count());
}

TEST(TeamRecordsTest, DefaultsOfScriptMadeRecords) {
    const TeamRoleObject member;
    // These ones belong to the default constructor; a role built from a message without a level
    // has level 0.
    EXPECT_EQ(1, member.level);
    EXPECT_EQ(1, member.onlineStatus);
    EXPECT_EQ(1, member.job);
    EXPECT_EQ(0, member.fashionId);
    EXPECT_EQ(0, member.teampet->model);

    game::MTeamSimple simple;
    simple.set_teamid(3);
    simple.set_name("一队");
    simple.set_membercount(2);
    const TeamObject row(simple);
    EXPECT_EQ("一队", row.name);
    EXPECT_EQ(2, row.memberCount);
}

} // namespace
