// The cumulative-login award (opened by the 250/13 push and by function 3680) and the reward claim
// list (the tip row's button 100), on design tables read by the real loader.

#include "activities/LingjiangLayer.h"
#include "activities/LoginAwardLayer.h"
#include "award.pb.h"
#include "engine/scene/Sprite.h"
#include "records/ActivityRewardObject.h"
#include "records/RecordLists.h"
#include "role.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "ui/GameHelper.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace activitiestest;

// Fixture for both screens. The constructor seeds texts, frames, the role and the design tables,
// so a test only has to feed state in. Login days arrive as a 250/13 reply through pushDays, while
// rewards are written straight into the store by reward and shown by openClaims.
class LoginAwardTest : public ActivitiesTest {
protected:
    LoginAwardTest() {
        texts({{"LoginAward_1", "累计登录奖励"}, {"LoginAward_2", "一"},          {"LoginAward_3", "二"},
               {"LoginAward_4", "三"},           {"LoginAward_5", "四"},          {"LoginAward_6", "五"},
               {"LoginAward_7", "六"},           {"LoginAward_8", "七"},          {"LoginAward_9", "第%s天"},
               {"LoginAward_10", "已登录%d天"},  {"LoginAward_11", "明日可领"},   {"LoginAward_12", "领取"},
               {"Lingjiang_1", "一键领取"},      {"Lingjiang_2", "获得%s%s*%d"}, {"Lingjiang_3", "获得%d%s"}});
        frames({"com_yilingqu.png", "LJ_btn_lingqu_n.png", "LJ_btn_lingqu_s.png", "funcbtn_12.png"});
        screenkit::role()->job = 2;
        screenkit::role()->level = 20;
        // Day d gives d pieces of item 40000 + d, so a label such as 物品2*2 proves both the right
        // day and the right count. Row 3 reads {3, "1_40003_0_0_3", "第3天礼"}.
        std::vector<std::vector<Cell>> days;
        for (int d = 1; d <= 7; ++d)
            days.push_back({d, "1_" + std::to_string(40000 + d) + "_0_0_" + std::to_string(d), "第" + std::to_string(d) + "天礼"});
        std::vector<std::vector<Cell>> items;
        for (int d = 1; d <= 7; ++d)
            items.push_back({40000 + d, d, "物品" + std::to_string(d), 2});
        // Row 7 of the last table is the description with two {XXX} places; a reward reaches it by
        // passing rewardId 7. The attribute table names the kinds 20 and 3 used in reward texts
        // such as 3_500.
        loadTables({designTable(LoginAwardLayer::kDayTable, {{'a', I}, {'b', T}, {'c', T}}, days),
                    designTable("401Item", {{'a', I}, {'b', I}, {'c', T}, {'n', I}}, items),
                    designTable("attribute", {{'a', I}, {'b', T}}, {{20, "经验"}, {3, "铜钱"}}),
                    designTable("活动奖励_数据表", {{'a', I}, {'d', T}, {'e', I}},
                                {{7, "恭喜{XXX}获得第{XXX}名", 12}})});
    }
    // Only builds the serialized message and leaves it in pushBytes; nothing reaches the game
    // until pushDays hands the bytes to replyBytes. In states, entry 0 is day 1 and the value 1
    // means claimed.
    static void days(int today, const std::vector<int>& states) {
        game::GAward::Msg_250_13_ push;
        push.set_logincount(today);
        for (int s : states)
            push.add_loginawardlist(s);
        std::string bytes;
        push.SerializeToString(&bytes);
        pushBytes = bytes;
    }
    void pushDays(int today, const std::vector<int>& states) {
        days(today, states);
        replyBytes(250, 13, pushBytes);
    }
    LoginAwardLayer* shownAward() const { return testsupport::firstNodeOfType<LoginAwardLayer>(scene()); }
    // Appends to the stored list without any network traffic, so the order of the calls is the
    // order of the rows. With the default rewardId of 0 the entry matches no row of the
    // description table.
    static void reward(int id, const std::string& text, std::vector<std::string> parameters = {}, int rewardId = 0) {
        game::MActivityReward data;
        data.set_id(id);
        data.set_reward(text);
        for (const std::string& p : parameters)
            data.add_paramvalue(p);
        data.set_rewardid(rewardId);
        store()->activityRewardList->addObject(new ActivityRewardObject(data));
    }
    // Builds the part by its registered name, puts it up as the full-screen layer and steps once
    // before looking it up in the scene. The result is null when no list came up, which is why
    // callers assert on it first.
    LingjiangLayer* openClaims() {
        engine::Node* part = WindowRegistry::shared().createPart(LingjiangLayer::kPartName, nullptr, 0);
        EXPECT_NE(nullptr, part);
        SceneManager::sharedSceneManager()->openFullScreenLayer(part, 0);
        driver.step();
        return testsupport::firstNodeOfType<LingjiangLayer>(scene());
    }
    // Returns the ids in list order, so one comparison with a vector checks which entries remain
    // and that their order is unchanged.
    static std::vector<int> rewardIds() {
        std::vector<int> ids;
        for (int i = 0; i < store()->activityRewardList->count(); ++i)
            ids.push_back(recordlists::at<ActivityRewardObject>(store()->activityRewardList, i)->id);
        return ids;
    }
    static inline std::string pushBytes;
};

// Day 1 not claimed: the push opens the award once, tagged 1943; the claim closes it; opened
// again through 3680 it features tomorrow.
TEST_F(LoginAwardTest, OpensByItselfClaimsAndCloses) {
    connect();
    pushDays(1, {0, 0, 0, 0, 0, 0, 0});
    // The same push again while the award is open must not stack a second layer.
    pushDays(1, {0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(1u, testsupport::nodesOfType<LoginAwardLayer>(scene()).size());
    LoginAwardLayer* award = shownAward();
    ASSERT_NE(nullptr, award);
    EXPECT_EQ(1943, award->tag());
    // Mode 0 features a day that can be claimed now, mode 1 the coming one. featuredDay counts
    // from 0, so day 1 is 0.
    EXPECT_EQ(0, award->mode());
    EXPECT_EQ(0, award->featuredDay());
    EXPECT_NE(nullptr, byText("物品1*1", award));
    EXPECT_NE(nullptr, byText("第1天礼", award));
    EXPECT_NE(nullptr, byText("已登录1天", award));
    // The last day's caption is there too: LoginAward_8 put into the pattern of LoginAward_9.
    EXPECT_NE(nullptr, byText("第七天", award));

    tap(buttonWithText("领取", award));
    const auto claims = sent(250, 14);
    ASSERT_EQ(1u, claims.size());
    game::GAward::Msg_250_14 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    // The request carries the day counted from 0, like featuredDay, not the login day 1.
    EXPECT_EQ(0, body.awardindex());
    // An empty body is enough as the answer: the claimed day is the one the client asked for. The
    // step lets the closing finish before the scene is searched.
    replyBytes(250, 14, "");
    driver.step();
    EXPECT_EQ(nullptr, shownAward());
    // The claim is also written to the store, which is what makes the reopened award below move on
    // to day 2.
    EXPECT_EQ(1, store()->LeiJiDayArray->objectAtIndex(0)->intValue);

    award = open<LoginAwardLayer>();
    ASSERT_NE(nullptr, award);
    EXPECT_EQ(1, award->mode());
    EXPECT_EQ(1, award->featuredDay());
    EXPECT_NE(nullptr, byText("明日可领", award));
    EXPECT_NE(nullptr, byText("物品2*2", award));
    EXPECT_EQ(nullptr, buttonWithText("领取", award));
}

// Featured day by the login day and its state; day 7 claimed opens nothing by itself.
TEST_F(LoginAwardTest, FeaturedDays) {
    struct Case {
        int today;
        std::vector<int> states;
        int featured;
        bool claimButton;
    };
    // With today 3 and its state 0, index 2 is featured with a button. Once that state is 1, index
    // 3 (tomorrow) is featured without one. On day 7 there is no tomorrow, so index 6 stays, again
    // without a button.
    const Case cases[] = {{3, {1, 1, 0, 0, 0, 0, 0}, 2, true},
                          {3, {1, 1, 1, 0, 0, 0, 0}, 3, false},
                          {7, {1, 1, 1, 1, 1, 1, 1}, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        days(c.today, c.states);
        // The store is filled directly here. Without the clearing, the second case would append to
        // the first one's seven entries, and the old states would still be read at indices 0 to 6.
        store()->LeiJiDayArray->removeAllObjects(true);
        store()->LeiJiloginCount = c.today;
        for (int s : c.states) {
            auto* day = new XDataObject();
            day->setIntValue(s);
            store()->LeiJiDayArray->addObject(day);
        }
        // Takes away the layer of the previous case, so that the next one is built from the states
        // just stored.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        LoginAwardLayer* award = open<LoginAwardLayer>();
        ASSERT_NE(nullptr, award);
        EXPECT_EQ(c.featured, award->featuredDay());
        EXPECT_EQ(c.claimButton, buttonWithText("领取", award) != nullptr);
    }
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    // The counterpart of the push in the first test: same message, but today's state is already 1.
    pushDays(7, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(nullptr, shownAward());
}

TEST_F(LoginAwardTest, GoodsOfAProfession) {
    struct Case {
        const char* cell;
        int goods;
    };
    // The optional sixth field of a record is the job. For job 2, "1_501_0_0_1_1" is skipped
    // because it ends in job 1, and "1_502_0_0_3" has no sixth field and so suits everyone.
    const Case cases[] = {{"1_501_0_0_1_1,1_502_0_0_3", 502},     // another job's record, then everyone's
                          {"1_501_0_0_1_2,1_502_0_0_3", 501},     // this job's record first wins
                          {"1_501_0_0_1_3", 0},                   // none for this job
                          {"1_503_0_1_4", 503}};
    for (const Case& c : cases) {
        const LoginAwardLayer::Goods goods = LoginAwardLayer::goodsFor(c.cell, 2);
        // When no record fits, the id stays 0 and found is false; both are checked so that neither
        // can drift from the other.
        EXPECT_EQ(c.goods, goods.id) << c.cell;
        EXPECT_EQ(c.goods != 0, goods.found) << c.cell;
    }
    // The fourth field is the bound flag: it is 1 in this record and 0 in the others.
    EXPECT_TRUE(LoginAwardLayer::goodsFor("1_503_0_1_4", 2).bound);
}

// Cells: at least 4, at most 20; a row shows its goods and attributes and the description with
// its parameters shown literally.
TEST_F(LoginAwardTest, ClaimListRows) {
    // Records are separated by commas. "250_40001_3" is three pieces of item 40001, "3_500" is 500
    // of attribute 3. The parameter "<b>" checks that a value looking like mark-up ends up as
    // plain text.
    reward(1, "250_40001_3,3_500", {"<b>", "2"}, 7);
    reward(2, "251_40002_1");
    LingjiangLayer* list = openClaims();
    ASSERT_NE(nullptr, list);
    engine::TableView* table = list->claimList()->getTableView();
    // Two rewards still give four cells; the spare ones stay blank, as the check of cell 3 below
    // shows.
    EXPECT_EQ(4u, list->numberOfCellsInTableView(table));
    engine::TableCell* first = cellOf(list->claimList(), 0);
    ASSERT_NE(nullptr, first);
    // The button's tag is the base plus the award id, not the row, so it still names the right
    // award after other rows have gone.
    EXPECT_NE(nullptr, byTag(LingjiangLayer::kClaimTagBase + 1, first));
    const std::string shown = textBelow(first);
    EXPECT_NE(std::string::npos, shown.find("物品1")) << shown;
    EXPECT_NE(std::string::npos, shown.find("铜钱")) << shown;
    EXPECT_NE(std::string::npos, shown.find("恭喜<b>获得第2名")) << shown;
    // The raw mark-up of the line: goods carry their colour and "x3", attributes "+500", and two
    // spaces follow each entry, the last one included.
    EXPECT_EQ("</c" + std::string(GameHelper::sharedGameHelper()->getItemColorStr(2)) + "物品1></cgrex3>  铜钱</cgre+500>  ",
              LingjiangLayer::goodsLine("250_40001_3,3_500"));
    // A place without a parameter is left as it stands, and surplus parameters are dropped: "c"
    // appears nowhere in "ab".
    EXPECT_EQ("{XXX}", LingjiangLayer::describe("{XXX}", {}));
    EXPECT_EQ("ab", LingjiangLayer::describe("{XXX}{XXX}", {"a", "b", "c"}));
    EXPECT_EQ("", textBelow(cellOf(list->claimList(), 3)));

    for (int id = 3; id <= 25; ++id)
        reward(id, "3_1");
    // 2 + 23 = 25 rewards are capped at 20. The list was not reopened, so the count is taken from
    // the store at each call.
    EXPECT_EQ(20u, list->numberOfCellsInTableView(table));

    // Kind 20 adds no tip.
    reward(26, "20_5,250_40001_2");
    // Award 26 is the 26th entry, hence index 25. Attribute 20 has a name in the table, so the
    // missing tip comes from its kind and not from a failed lookup.
    EXPECT_EQ((std::vector<std::string>{"获得" + std::string(GameHelper::sharedGameHelper()->getItemColorStr(2)) + "物品1*2"}),
              awardTipLines(recordlists::at<ActivityRewardObject>(store()->activityRewardList, 25)));
}

// The goods' and attributes' names in the claim's tips show as they are, mark-up characters and all.
TEST_F(LoginAwardTest, ClaimTipsShowTheNamesLiterally) {
    // Mixes a tag, an ampersand and the closing form of the colour mark-up, each of which would
    // change or swallow text if it were parsed.
    const std::string hostile = "<a>&</cgreX>b";
    // Neither 40009 nor attribute 7 occurs in the constructor's tables, so the expected names can
    // only come from these rows.
    loadTables({designTable("401Item", {{'a', I}, {'b', I}, {'c', T}, {'n', I}}, {{40009, 9, hostile, 2}}),
                designTable("attribute", {{'a', I}, {'b', T}}, {{7, hostile + "钱"}})});
    reward(5, "250_40009_3,7_10");
    // Keeps the list from running empty when 5 is claimed, since the last claim closes the frame.
    reward(6, "3_1");
    connect();
    LingjiangLayer* list = openClaims();
    ASSERT_NE(nullptr, list);
    game::GRole::Msg_20_21_ answer;
    answer.set_id(5);
    reply(20, 21, answer);
    EXPECT_TRUE(tipShown("获得" + std::string(GameHelper::sharedGameHelper()->getItemColorStr(2)) + hostile + "*3"));
    EXPECT_TRUE(tipShown("获得10" + hostile + "钱"));
}

// An award id the claim button's tag cannot carry gets no button (and no wrapped tag).
TEST_F(LoginAwardTest, AnAwardIdBeyondTheTagsRangeGetsNoClaimButton) {
    // The first two ids cannot be carried: the largest int leaves no room for the base, and -5
    // would fall below it. The valid 3 comes last, so its button shows that refusing one row does
    // not stop the following ones.
    reward(std::numeric_limits<int>::max(), "3_1");
    reward(-5, "3_1");
    reward(3, "3_1");
    LingjiangLayer* list = openClaims();
    ASSERT_NE(nullptr, list);
    for (unsigned row = 0; row < 3; ++row)
        EXPECT_EQ(row == 2 ? 1u : 0u, testsupport::nodesOfType<engine::MenuItem>(cellOf(list->claimList(), row)).size())
            << row;
    EXPECT_NE(nullptr, byTag(LingjiangLayer::kClaimTagBase + 3, cellOf(list->claimList(), 2)));
    EXPECT_TRUE(log.contains("LingjiangLayer: award id 2147483647 out of range"));
}

// A purge of the game state with the claim list open closes it: the awards it lists are gone.
TEST_F(LoginAwardTest, APurgeClosesTheClaimList) {
    reward(5, "250_40001_3");
    LingjiangLayer* list = openClaims();
    ASSERT_NE(nullptr, list);
    // Makes sure a frame is open before the purge; otherwise the null checks at the end would
    // prove nothing.
    ASSERT_NE(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
    // From here on list must not be used, because the purge takes the layer down with the awards.
    GlobalDataHelper::purgeGlobalData();
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<LingjiangLayer>(scene()));
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
}

// One claim: its goods as tips, the entry gone; the last one closes the frame. An unknown id
// removes nothing.
TEST_F(LoginAwardTest, ClaimOneByOne) {
    reward(5, "250_40001_3");
    reward(6, "3_10");
    connect();
    LingjiangLayer* list = openClaims();
    ASSERT_NE(nullptr, list);
    // Two 0xff bytes are an unfinished varint, so parsing fails. The failure is logged and both
    // awards stay in the list.
    replyBytes(20, 21, std::string("\xff\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GRole::Msg_20_21_ error"));
    EXPECT_EQ((std::vector<int>{5, 6}), rewardIds());
    // Award 6 sits in row 1. The tap only sends the request; the entry stays until an answer names
    // its id, as the reply with 99 shows.
    tap(byTag(LingjiangLayer::kClaimTagBase + 6, cellOf(list->claimList(), 1)));
    const auto claims = sent(20, 21);
    ASSERT_EQ(1u, claims.size());
    game::GRole::Msg_20_21 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    EXPECT_EQ(6, body.id());

    game::GRole::Msg_20_21_ answer;
    answer.set_id(99);
    reply(20, 21, answer);
    EXPECT_EQ((std::vector<int>{5, 6}), rewardIds());
    answer.set_id(6);
    reply(20, 21, answer);
    EXPECT_EQ((std::vector<int>{5}), rewardIds());
    EXPECT_TRUE(tipShown("获得10铜钱"));
    // No tap goes before this one: the answer alone removes the entry, and with it the list
    // becomes empty and the frame closes.
    answer.set_id(5);
    reply(20, 21, answer);
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<LingjiangLayer>(scene()));
}

// Claim-all names the entries in list order or reversed: every one is claimed either way.
TEST_F(LoginAwardTest, ClaimAllInEitherOrder) {
    texts({{"Lingjiang_1", "一键领取"}, {"Lingjiang_3", "获得%d%s"}});
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        store()->activityRewardList->removeAllObjects(true);
        for (int id = 1; id <= 3; ++id)
            reward(id, "3_" + std::to_string(id));
        connect();
        LingjiangLayer* list = openClaims();
        ASSERT_NE(nullptr, list);
        tap(buttonWithText("一键领取", list));
        EXPECT_FALSE(sent(20, 24).empty());
        game::GRole::Msg_20_24_ answer;
        // Removing entries shifts the indices of those behind them, so each id has to be looked up
        // afresh. One direction alone could hide a skipped entry.
        for (int id : reversed ? std::vector<int>{3, 2, 1} : std::vector<int>{1, 2, 3})
            answer.add_id(id);
        reply(20, 24, answer);
        driver.step();
        EXPECT_EQ(std::vector<int>{}, rewardIds());
        // Each award gives as many 铜钱 as its id, so this tip belongs to award 2, the middle one in
        // both orders.
        EXPECT_TRUE(tipShown("获得2铜钱"));
        EXPECT_EQ(nullptr, testsupport::firstNodeOfType<LingjiangLayer>(scene()));
    }
    // An empty list sends nothing.
    LingjiangLayer* list = openClaims();
    ASSERT_NE(nullptr, list);
    // The requests of the two passes above may still be recorded, so the count is compared with
    // itself and not with 0.
    const std::size_t before = sent(20, 24).size();
    list->yijianTick();
    EXPECT_EQ(before, sent(20, 24).size());
}

} // namespace
