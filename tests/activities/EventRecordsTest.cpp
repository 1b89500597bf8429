// The event records as the global handlers keep them while their readers are open: the award
// list page follows 370/1 and 370/5, the open-event list 370/3 and 370/4, the claim list 20/22,
// and the main interface's lights 4400 and 3800.

#include "activities/ActiveWonderfulPages.h"
#include "activities/LingjiangLayer.h"
#include "activity.pb.h"
#include "net/GlobalHandlerViews.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/ActivityRewardObject.h"
#include "records/RecordLists.h"
#include "role.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

// Sends pushes through the dispatch and compares three things after each: the records in the
// shared store, the open page and the lights that were set. The constructor loads texts, frames
// and tables before any page is created and replaces the light hook with one that logs each call.
// Award pushes merge by award id, open-event pushes do not, and a repeated claimable reward moves
// to the end. The award page redraws on a push by itself, while the claim list is reloaded by the
// test.
class EventRecordsTest : public ActivitiesTest {
protected:
    EventRecordsTest() {
        texts({{"Diamond_7", "领取"}, {"ActWon_1", "%s"}, {"Lingjiang_1", "一键领取"}});
        frames({"com_yilingqu.png", "LJ_btn_lingqu_n.png", "LJ_btn_lingqu_s.png"});
        loadTables({designTable("活动任务", {{'a', I}, {'b', I}, {'f', T}, {'m', I}}, {{300, 2, "说明", 1}, {301, 5, "限时", 1}}),
                    designTable("活动礼包", {{'a', I}, {'d', T}, {'e', I}, {'f', T}}, {{31, "", 300, "甲"}, {32, "", 300, "乙"}})});
        GlobalHandlerViews::shared().setBlinkState = [this](int button, bool on, int) { lights.emplace_back(button, on); };
    }
    void awardPush(int id, int status) {
        game::GActivity::Msg_370_1_ push;
        push.mutable_mactiveawarddata()->set_awardid(id);
        push.mutable_mactiveawarddata()->set_status(status);
        reply(370, 1, push);
    }
    // A claimed row has no menu item, so null means "already claimed" and a disabled button means
    // "not claimable". Callers check for null before they ask whether the button is enabled, or
    // expect it to be there.
    static engine::MenuItem* claimButton(ActiveWonderfulListLayer* page, int row) {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(page->container()))
            if (item->tag() == ActiveWonderfulListLayer::kClaimTagBase + row)
                return item;
        return nullptr;
    }
    // Copies the records in store order, so the comparisons check the order as well as the values.
    static std::vector<std::pair<int, int>> awards() {
        std::vector<std::pair<int, int>> shown;
        for (int i = 0; i < store()->openActiveAwardArray->count(); ++i) {
            auto* award = recordlists::at<ActiveOpenAwardObject>(store()->openActiveAwardArray, i);
            shown.emplace_back(award->awardId, award->status);
        }
        return shown;
    }
    // Tells whether the light was ever switched on during the test, not whether it is on now; a
    // later "off" does not change the answer.
    bool lit(int button) const {
        for (const auto& [id, on] : lights)
            if (id == button && on)
                return true;
        return false;
    }
    std::vector<std::pair<int, bool>> lights;
};

TEST_F(EventRecordsTest, AwardPushesRedrawTheOpenList) {
    game::MOpenActiveData open;
    open.set_activeid(300);
    // The event record is stored before the page is created. No award record exists yet, so row 0
    // starts with a disabled button.
    store()->openActiveArray->addObject(new ActiveOpenObject(open));
    auto* page = ActiveWonderfulListLayer::create(300);
    ASSERT_NE(nullptr, page);
    scene()->addChild(page, 5);
    driver.step();
    ASSERT_NE(nullptr, claimButton(page, 0));
    EXPECT_FALSE(claimButton(page, 0)->isEnabled());

    // Two pushes for one award leave one record with the later status.
    awardPush(31, 0);
    EXPECT_TRUE(claimButton(page, 0)->isEnabled());
    EXPECT_TRUE(lit(4400));
    awardPush(31, 1);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{31, 1}}), awards());
    EXPECT_EQ(nullptr, claimButton(page, 0));
    awardPush(32, 0);
    EXPECT_TRUE(claimButton(page, 1)->isEnabled());

    // The first-recharge award lights 3800.
    EXPECT_FALSE(lit(3800));
    // Award 1 belongs to no gift in the table, so it changes no row, but its record is kept and
    // counts below. Awards 31 and 32 lit 4400 and left 3800 alone.
    awardPush(1, 0);
    EXPECT_TRUE(lit(3800));

    // An empty 370/5 removes nothing; a listed id goes and its row is disabled again.
    reply(370, 5, game::GActivity::Msg_370_5_());
    EXPECT_EQ(3u, awards().size());
    game::GActivity::Msg_370_5_ removed;
    removed.add_awardidlist(32);
    reply(370, 5, removed);
    // The remaining records keep their order. Row 1 stays on the page because its gift comes from
    // the table; just its award state is lost.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{31, 1}, {1, 0}}), awards());
    EXPECT_FALSE(claimButton(page, 1)->isEnabled());
}

TEST_F(EventRecordsTest, OpenEventsAndClaimableRewards) {
    // An event listed twice: 370/4 removes only the first record.
    for (long long begin : {1, 2}) {
        game::GActivity::Msg_370_3_ opened;
        opened.mutable_mopenactivedata()->set_activeid(301);
        opened.mutable_mopenactivedata()->set_begintime(begin);
        reply(370, 3, opened);
    }
    game::GActivity::Msg_370_4_ closed;
    closed.set_activeid(301);
    reply(370, 4, closed);
    ASSERT_EQ(1, store()->openActiveArray->count());
    // The record with begin time 1 came first and is the one removed.
    EXPECT_EQ(2, recordlists::at<ActiveOpenObject>(store()->openActiveArray, 0)->beginTime);

    // A 20/22 push for a listed reward moves it to the end; the open claim list shows it there
    // at its next reload.
    for (int id : {1, 2, 3}) {
        game::GRole::Msg_20_22_ pushed;
        pushed.mutable_activityreward()->set_id(id);
        pushed.mutable_activityreward()->set_reward("3_" + std::to_string(id));
        reply(20, 22, pushed);
    }
    // The window is opened after the three pushes, so its first rows stand in the order 1, 2, 3.
    engine::Node* part = WindowRegistry::shared().createPart(LingjiangLayer::kPartName, nullptr, 0);
    SceneManager::sharedSceneManager()->openFullScreenLayer(part, 0);
    driver.step();
    auto* list = testsupport::firstNodeOfType<LingjiangLayer>(scene());
    ASSERT_NE(nullptr, list);
    game::GRole::Msg_20_22_ again;
    again.mutable_activityreward()->set_id(1);
    again.mutable_activityreward()->set_reward("3_9");
    reply(20, 22, again);
    std::vector<int> ids;
    for (int i = 0; i < store()->activityRewardList->count(); ++i)
        ids.push_back(recordlists::at<ActivityRewardObject>(store()->activityRewardList, i)->id);
    EXPECT_EQ((std::vector<int>{2, 3, 1}), ids);
    // The store has changed order, but the rows follow only when the table is read again.
    list->claimList()->getTableView()->reloadData();
    // The claim tag is built from the reward id and not from the row: reward 1 now stands in row 2
    // and still has tag base + 1. A tag taken from the row would claim the wrong reward after a
    // move.
    EXPECT_NE(nullptr, byTag(LingjiangLayer::kClaimTagBase + 1, cellOf(list->claimList(), 2)));
}

} // namespace
