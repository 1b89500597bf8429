/*
 * Checks that tower and reward records take over the fields of their messages, and that
 * climb::rewardTips turns amounts and item lists into the right lines. The first two cases need no
 * shared state: they build a message, construct the record and compare. The reward lines look
 * items up in the design tables, which are shared, so their fixture clears them before and after
 * each case.
 */
#include "competition/ClimbSteps.h"
#include "competition/HeadRewardObject.h"
#include "competition/LayerBazhuObject.h"
#include "competition/TowerRewardObject.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "records/RoleBazhuObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TowerRecordsTest, SeatHoldersAndAnEmptySeat) {
    game::MTower::MLayerBaZhu message;
    message.set_layer(24);
    message.set_strength(9000);
    game::MTower::MRoleBaZhu* holder = message.add_rolebazhu();
    // An id above 32 bits: if it were cut short on the way into the record, heldBy would not find
    // it.
    holder->set_id(1LL << 40);
    holder->set_name("霸主");
    holder->set_job(2);
    holder->set_sex(1);
    // A second holder with nothing but an id still counts as one.
    message.add_rolebazhu()->set_id(7);
    LayerBazhuObject seat(message);
    EXPECT_EQ(24, seat.layer);
    EXPECT_EQ(9000, seat.strength);
    ASSERT_EQ(2, seat.roleBazhuList->count());
    EXPECT_EQ("霸主", static_cast<RoleBazhuObject*>(seat.roleBazhuList->objectAtIndex(0))->name);
    EXPECT_TRUE(seat.heldBy(1LL << 40));
    EXPECT_FALSE(seat.heldBy(8));

    game::MTower::MLayerBaZhu nobody;
    nobody.set_layer(36);
    LayerBazhuObject empty(nobody);
    // Without holders the list is empty but never null, for a message and for a default record
    // alike, so callers may count it without a check.
    ASSERT_NE(nullptr, empty.roleBazhuList);
    EXPECT_EQ(0, empty.roleBazhuList->count());
    EXPECT_EQ(0, LayerBazhuObject().roleBazhuList->count());
}

TEST(TowerRecordsTest, RewardsCopyEveryFieldAndHeadRewardStartsOnFloorOne) {
    game::MTower::MTowerReward message;
    message.set_exp(500);
    message.set_silver(20);
    message.set_bagfull(1);
    message.set_expvalue(150);
    message.set_expitemid(40001);
    message.set_layer(7);
    message.set_lingqi(3);
    TowerRewardObject reward(message);
    // The seven values all differ, so two fields copied into each other's place would show up
    // here.
    EXPECT_EQ(std::vector<int>({500, 20, 1, 150, 40001, 7, 3}),
              std::vector<int>({reward.exp, reward.silver, reward.bagFull, reward.expValue, reward.expItemId,
                                reward.layer, reward.lingQi}));
    EXPECT_EQ("", reward.itemReward);

    game::MHead::MHeadReward head;
    head.set_layer(5);
    head.set_yueli(11);
    head.set_xinfa(12);
    head.set_exp(13);
    head.set_itemreward("40001_2");
    HeadRewardObject object(head);
    EXPECT_EQ(std::vector<int>({5, 11, 12, 13}), std::vector<int>({object.floor, object.yueLi, object.xinFa, object.exp}));
    EXPECT_EQ("40001_2", object.itemReward);
    // The two defaults differ: the plain record starts on floor 0, HeadReward on floor 1. A
    // message's floor, here 5, takes the place of either.
    EXPECT_EQ(0, HeadRewardObject().floor);
    EXPECT_EQ(1, HeadReward().floor);
    EXPECT_EQ("", HeadReward().itemReward);
    EXPECT_EQ(5, HeadReward(head).floor);
}

class RewardTipsTest : public ::testing::Test {
protected:
    RewardTipsTest() {
        // Clearing has to come before the rows are added, or it would take them away again.
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        // 40001 exists only as an item and 90001 only as equipment. The 77777 used below is in
        // neither table.
        testsupport::designRow("401Item", {{"a", "40001"}, {"b", "丹药"}, {"n", "2"}});
        testsupport::designRow("901Equipment", {{"a", "90001"}, {"b", "铁剑"}, {"j", "3"}});
    }
    ~RewardTipsTest() override { ConfigDataHelper::sharedConfigDataHelper()->resetForTests(); }
    static constexpr climb::RewardTipKeys kKeys = {"Rate_%d_%d", "Exp_%d", "Item_%s_%s_%d"};
};

// Without a text table the keys are their own formats.
TEST_F(RewardTipsTest, ExperienceAmountsAndItems) {
    struct Case {
        const char* what;
        int exp;
        int expValue;
        int silver;
        std::string items;
        bool equipment;
        std::size_t lines;
        std::string first;
    };
    // A rate is shown as what it adds to 100, so 150 gives 50 in Rate_500_50, and a rate of 0
    // gives the plain line. Amounts of 0 give no line. Items are written id_count with commas
    // between: 77777_1,40001_2 leaves one line, and 90001_1,40001_2 gives two lines or one,
    // depending on the equipment flag.
    const Case cases[] = {
        {"rate above 100", 500, 150, 0, "", true, 1, "Rate_500_50"},
        {"no rate", 500, 0, 0, "", true, 1, "Exp_500"},
        {"nothing", 0, 0, 0, "", true, 0, ""},
        {"silver only", 0, 0, 30, "", true, 1, "Silver_30"},
        {"an id in neither table", 0, 0, 0, "77777_1,40001_2", true, 1, ""},
        {"equipment counted", 0, 0, 0, "90001_1,40001_2", true, 2, ""},
        {"equipment not counted", 0, 0, 0, "90001_1,40001_2", false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines =
            climb::rewardTips(kKeys, c.exp, c.expValue, {{"Silver_%d", c.silver}}, c.items, c.equipment);
        ASSERT_EQ(c.lines, lines.size());
        // An empty first text means that the case checks the number of lines only.
        if (!c.first.empty()) {
            EXPECT_EQ(c.first, lines.front());
        }
        for (const std::string& line : lines)
            EXPECT_EQ(std::string::npos, line.find("77777"));
    }
}

} // namespace
