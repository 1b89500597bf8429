// The seven-day targets (window 4502) and the global seven-day state kept through the hooks the
// login data and the goal push 160/6 call.

#include "activities/SevenDayAwardLayer.h"
#include "activities/SevenDayLayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/LabelMenuItem.h"
#include "net/GlobalHandlerViews.h"
#include "object.pb.h"
#include "records/RecordLists.h"
#include "records/ZhongJiObject.h"
#include "task.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "ui/XItemView.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

class SevenDayTest : public ActivitiesTest {
protected:
    SevenDayTest() {
        texts({{"SevenDayAwardLayer_1", "领取奖励"}, {"SevenDayAwardLayer_2", "前往"}, {"SevenDayAwardLayer_3", "领取成功"}});
        frames({"com_keling.png", "com_finish.png", "com_yilingqu.png", "sevenday_select_n.png",
                "sevenday_select_s.png", "sevenday_gou_s.png", "sevenday_gou_n.png", "com_btn_back_n.png",
                "com_btn_back_s.png"});
        screenkit::role()->job = 2;
        // Seven ultimate goals, then the seven day targets; day 1's target has four quests and
        // rewards ending with another profession's record.
        std::vector<std::vector<Cell>> rows;
        for (int i = 1; i <= 14; ++i) {
            const bool target = i > 7;
            rows.push_back({i, i == 8 ? "301_1,302_1,303_1,304_1" : "301_1",
                            i == 8 ? "1_40001_1_1,1_40002_2_0_2,1_40003_3_0_1" : "1_40001_1_0", target ? 1 : 0});
        }
        loadTables({designTable("终极目标数据表", {{'a', I}, {'c', T}, {'d', T}, {'e', I}}, rows),
                    designTable("终极目标任务表", {{'a', I}, {'d', T}, {'e', I}},
                                {{301, "升到10级", 71}, {302, "强化一次", 72}, {303, "加入帮会", 73}, {304, "钓鱼", 74}}),
                    designTable("401Item", {{'a', I}, {'b', I}}, {{40001, 1}, {40002, 2}, {40003, 3}})});
        GlobalHandlerViews::shared().setBlinkState = [this](int button, bool on, int) {
            if (button == SevenDayLayer::kFunctionId)
                light = on ? 1 : 0;
        };
    }
    // Goals 1 to 14: the ultimate goals claimed, the day targets in these states; four quests
    // each, the first two done.
    static void goals(const std::vector<int>& targets) {
        XDataArray* list = store()->ZhongJiAwardArray;
        list->removeAllObjects(true);
        for (int i = 1; i <= 14; ++i) {
            game::MTargetData data;
            data.set_id(i);
            data.set_status(i <= 7 ? 4 : targets[std::size_t(i - 8)]);
            for (int q = 0; q < 4; ++q)
                data.add_taskdatalist()->set_status(q < 2 ? 3 : 1);
            list->addObject(new ZhongJiObject(data));
        }
    }
    static int statusOf(int goal) {
        return recordlists::at<ZhongJiObject>(store()->ZhongJiAwardArray, goal - 1)->Status;
    }
    int light = -1;
};

// The state and the light of 4502, through the hooks as the login and the 160/6 push call them.
TEST_F(SevenDayTest, StateAndLight) {
    struct Case {
        const char* what;
        int loginDay;
        std::vector<int> targets;
        int state;
        int light; // -1: left as it was
    };
    const Case cases[] = {
        {"day 8, a target claimable", 8, {3, 1, 1, 1, 1, 1, 1}, 0, -1},
        {"day 2, day 1 claimable", 2, {3, 1, 1, 1, 1, 1, 1}, 2, 1},
        {"day 3, all finished", 3, {4, 4, 4, 4, 4, 4, 4}, 1, 0},
        {"day 3, none finished", 3, {1, 1, 1, 1, 1, 1, 1}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screenkit::role()->loginDay = c.loginDay;
        goals(c.targets);
        light = -1;
        GlobalHandlerViews::shared().sevenDayDoStartStatus();
        EXPECT_EQ(c.state, store()->SevendayStatus);
        EXPECT_EQ(-1, light) << "the login computation leaves the light alone";
        GlobalHandlerViews::shared().sevenDayUpdateStatus();
        EXPECT_EQ(c.state, store()->SevendayStatus);
        EXPECT_EQ(c.light, light);
    }
    // A goal push making day 2's target claimable lights the button.
    screenkit::role()->loginDay = 2;
    goals({4, 1, 1, 1, 1, 1, 1});
    GlobalHandlerViews::shared().sevenDayUpdateStatus();
    EXPECT_EQ(1, store()->SevendayStatus);
    game::GTask::Msg_160_6_ push;
    push.mutable_targetdata()->set_id(9);
    push.mutable_targetdata()->set_status(3);
    reply(160, 6, push);
    EXPECT_EQ(2, store()->SevendayStatus);
    EXPECT_EQ(1, light);
}

// The strip marks claimable and finished days; a day's page shows its quests, rewards by job
// with their effects, and claims; the reply updates the page, the state, the light and the strip.
TEST_F(SevenDayTest, DayPageClaims) {
    screenkit::role()->loginDay = 2;
    goals({3, 4, 1, 1, 1, 1, 1});
    SevenDayAwardLayer::updateStatus();
    connect();
    SevenDayLayer* screen = open<SevenDayLayer>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1, screen->claimableMarks());
    EXPECT_EQ(1, screen->finishedMarks());

    tap(byTag(SevenDayLayer::kDayTagBase + 1, screen));
    auto* page = testsupport::firstNodeOfType<SevenDayAwardLayer>(scene());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, page->day());
    for (const char* quest : {"升到10级", "强化一次", "加入帮会", "钓鱼"})
        EXPECT_NE(nullptr, byText(quest, page)) << quest;
    EXPECT_FLOAT_EQ(-80.f, byText("钓鱼", page)->position().y);
    EXPECT_EQ(4u, testsupport::nodesOfType<engine::LabelMenuItem>(page).size());
    // The four-field record and this job's five-field record make cells; every record after the
    // first cell adds an effect at the latest cell.
    EXPECT_EQ(2, page->rewardCells());
    EXPECT_EQ(3, page->effects());

    bool notified = false;
    engine::NotificationCenter::shared().addObserver(this, SevenDayLayer::kUpdateNotification,
                                                     [&notified](engine::RefCounted*) { notified = true; });
    tap(buttonWithText("领取奖励", page));
    const auto claims = sent(160, 5);
    ASSERT_EQ(1u, claims.size());
    game::GTask::Msg_160_5 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    EXPECT_EQ(8, body.targetid());

    game::GTask::Msg_160_5_ answer;
    answer.set_targetid(8);
    reply(160, 5, answer);
    EXPECT_EQ(4, statusOf(8));
    EXPECT_EQ(1, store()->SevendayStatus);
    EXPECT_EQ(0, light);
    EXPECT_TRUE(tipShown("领取成功"));
    EXPECT_TRUE(notified);
    EXPECT_EQ(nullptr, buttonWithText("领取奖励", page));
    EXPECT_EQ(0, screen->claimableMarks());
    EXPECT_EQ(2, screen->finishedMarks());
    engine::NotificationCenter::shared().removeObserver(this, SevenDayLayer::kUpdateNotification);

    replyBytes(160, 5, std::string("\xff\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GTask::Msg_160_5_ error"));
    tap(byTag(SevenDayAwardLayer::kBackTag, page));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<SevenDayAwardLayer>(scene()));
}

} // namespace
