// The bounty board (window 7500 and the main interface's tip button 110) through the real dispatch
// and touch path: the chests, the slot controls by status, the prices, the refresh choices.

#include "activities/RewardTaskMainLayer.h"
#include "activities/RewardTaskNode.h"
#include "data/ServerClock.h"
#include "data/XDataArray.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "object.pb.h"
#include "records/RoleOneDayObject.h"
#include "records/TaskObject.h"
#include "task.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/SpendOnce.h"
#include "ui/GameHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"
#include "net/Replies.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>

namespace {

using namespace activitiestest;

// Milliseconds: a finish time 61'500 past this moment is priced below as a little over a minute.
// The LL keeps the literal 64 bits wide, since it does not fit an int.
constexpr std::int64_t kNow = 1'800'000'000'000LL;
// The first three ids have rows in the rewardTask table loaded below; 99 has none and stands for a
// task the design tables do not know.
constexpr int kPlainTask = 11, kOrangeTask = 12, kBlueTask = 13, kUnknownTask = 99;

// Tests write the store first, open the board, tap controls found by tag, then feed replies and
// compare the store with what the screen shows. The constructor sets the defaults that many
// expected numbers rest on, so a change there shifts results in several tests.
class RewardTaskTest : public ActivitiesTest {
protected:
    RewardTaskTest() {
        // These rows feed the expected texts: 35 and 36 give the refresh prices 20 and 50, and row
        // 19 gives the daily total 12. The last rewardTask column holds 2, 5 and 3, the numbers of
        // the rewardtask_ling pictures registered below.
        loadTables({designTable("rewardTask", {{'a', I}, {'d', T}, {'e', T}, {'g', I}, {'i', I}},
                                {{kPlainTask, "寻宝", "寻找宝物", 10, 2},
                                 {kOrangeTask, "除魔", "除掉魔头", 30, 5},
                                 {kBlueTask, "送信", "送一封信", 15, 3}}),
                    designTable("参数常量表", {{'a', I}, {'b', I}}, {{35, 20}, {36, 50}}),
                    designTable("日常次数", {{'a', I}, {'b', I}}, {{19, 12}})});
        // appDefine_1 takes index 0, so entries[i] is exactly RewardTaskMainLayer_i. Putting
        // another entry in front would shift every override below.
        std::vector<std::pair<std::string, std::string>> entries = {{"appDefine_1", "花费%d元宝?"}};
        // Each default text carries its own key number, so an expected 悬赏9 or 悬赏13 tells which
        // text the screen chose.
        for (int i = 1; i <= 16; ++i)
            entries.push_back({"RewardTaskMainLayer_" + std::to_string(i), "悬赏" + std::to_string(i)});
        // These keys are overridden because the screen puts numbers into them; the placeholders
        // make the computed values visible to the tests.
        entries[2].second = "还差%d分";
        entries[6].second = "积分+%d(原%d)";
        entries[7].second = "经验+%d";
        entries[8].second = "银两+%d";
        entries[11].second = "有橙色任务,花费%d?";
        entries[12].second = "特殊刷新%d?";
        texts(entries);
        frames({"rewardtask_bg.png", "com_line_long.png", "com_num_icon.png", "btn_icon_speed.png",
                "btn_icon_close.png", "rewardtask_btn_jiasu_n.png", "rewardtask_btn_jiasu_s.png", "com_finish.png",
                "rewardtask_yilingqu.png", "rewardtask_icon_scroe.png", "rewardtask_icon_exp.png",
                "rewardtask_ling2.png", "rewardtask_ling3.png", "rewardtask_ling5.png", "com_layer_bg.png",
                "baoXiangOpen_effect_0.png"});
        picture("ui/com/box_bg.png", 90, 90);
        picture("ui/item/46388.png", 60, 60);
        // The clock is fixed at kNow, so times given as offsets from it leave a known remainder.
        // The next line puts the refresh time 600'000 ms, ten minutes, ahead.
        ServerClock::set(kNow);
        store()->refreshXuanShangTime = kNow + 600'000;
        // Two free refreshes give the badge its "2". Five accepts left give the daily count: 16 -
        // 5 shows as 11/16, and 12 - 5 as 7/12.
        oneDay()->xuanShangRefreshCount = 2;
        oneDay()->xuanShangReceiveCount = 5;
        // The stored choice for this kind of question lives in the shared defaults, not in the
        // fixture. It is reset here because the tests below expect the spending question to
        // appear.
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(RewardTaskMainLayer::kDialogKind), false);
    }
    static RoleOneDayObject* oneDay() { return store()->roleOneDayObject; }
    // finishIn is an offset from kNow in milliseconds. Experience 700 and silver 800 are the same
    // for each task and come back in the claim's tips.
    static game::MTaskObj task(int id, int status, std::int64_t finishIn = 0) {
        game::MTaskObj t;
        t.set_id(id);
        t.set_status(status);
        t.set_finishtime(kNow + finishIn);
        t.set_xuanshangexp(700);
        t.set_xuanshangsilver(800);
        return t;
    }
    // Replaces the store's tasks directly, without a reply, so no open screen is told. Call it
    // before openBoard; the order of the tasks is the order of the slots.
    static void board(const std::vector<game::MTaskObj>& tasks) {
        store()->rewardTaskArray->removeAllObjects(true);
        for (const auto& t : tasks)
            store()->rewardTaskArray->addObject(new TaskObject(t));
    }
    RewardTaskMainLayer* openBoard() { return open<RewardTaskMainLayer>(); }
    // Searches the whole tree below root, but among menu items alone: a plain picture with the
    // same tag gives null. Status pictures are therefore looked up with childByTag instead.
    static engine::MenuItem* item(engine::Node* root, int tag) {
        for (auto* candidate : testsupport::nodesOfType<engine::MenuItem>(root))
            if (candidate->tag() == tag)
                return candidate;
        return nullptr;
    }
    static std::string text(engine::Node* screen, int tag) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(screen->childByTag(tag));
        return label ? label->string() : "<none>";
    }
    // Each slot owns eight tags, buttons 0 to 7. Slot 1, button 3 is kControlTag + 11, and slot 2
    // starts at kControlTag + 16, so slots never overlap.
    static int control(int slot, int button) { return RewardTaskMainLayer::kControlTag + 8 * slot + button; }
    // The dialog shown now: its kind ("tip" for the spending one), its tag and its text.
    std::string dialogShown() {
        // The spending question is looked for first, and its string has one number more, its kind:
        // "tip 12 602 ..." against "plain 605 ...".
        if (auto* tip = testsupport::firstNodeOfType<XYesNoTipDialog>(scene()))
            return "tip " + std::to_string(tip->tipKind()) + " " + std::to_string(tip->tag()) + " " + textBelow(tip);
        if (auto* plain = testsupport::firstNodeOfType<YesNoDialog>(scene()))
            return "plain " + std::to_string(plain->tag()) + " " + textBelow(plain);
        return "none";
    }
    // Takes the questions off the stage without pressing yes or no, then runs a frame so the next
    // step starts without them.
    void closeDialogs() {
        if (auto* tip = testsupport::firstNodeOfType<XYesNoTipDialog>(scene()))
            tip->removeFromParent();
        if (auto* plain = testsupport::firstNodeOfType<YesNoDialog>(scene()))
            plain->removeFromParent();
        driver.step();
    }
};

TEST_F(RewardTaskTest, ScoreChestsAndTheGlow) {
    connect();
    // A chest costs 30 points: 75 holds two, and the next one at 90 is 15 points away.
    store()->xuanShangScore = 75;
    board({task(kPlainTask, 1)});
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    // Opening the board asks the server for nothing; what it shows comes from the store.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ("2", text(screen, RewardTaskMainLayer::kChestCountTag));
    EXPECT_EQ("还差15分", text(screen, RewardTaskMainLayer::kNextChestTag));
    EXPECT_EQ("11/16", text(screen, RewardTaskMainLayer::kDailyCountTag));
    EXPECT_TRUE(screen->chestGlow()->isVisible());

    // Three presses must give one request, and the button stays disabled afterwards.
    testsupport::pressThrice(driver, scene(), [&] { tap(item(screen, RewardTaskMainLayer::kChestTag)); });
    EXPECT_EQ(1u, sent(160, 15).size());
    EXPECT_FALSE(item(screen, RewardTaskMainLayer::kChestTag)->isEnabled());
    game::GTask::Msg_160_15_ opened;
    // The reply carries the new total, not the cost: 45 leaves one chest, so the glow stays on.
    opened.set_xuanshangscore(45);
    opened.set_rewardinfo("46388_1_1");
    reply(160, 15, opened);
    EXPECT_EQ("1", text(screen, RewardTaskMainLayer::kChestCountTag));
    EXPECT_TRUE(screen->chestGlow()->isVisible());
    EXPECT_EQ("46388_1_1", screen->rewardInfo());
    // Two seconds let the opening effect finish; it then frees the button, clears the reward text
    // and removes its node.
    driver.advance(2.f);
    EXPECT_TRUE(item(screen, RewardTaskMainLayer::kChestTag)->isEnabled());
    EXPECT_EQ("", screen->rewardInfo());
    EXPECT_EQ(nullptr, screen->childByTag(RewardTaskMainLayer::kOpenEffectTag));
    // 15 is less than the price of one chest, so the glow goes out.
    opened.set_xuanshangscore(15);
    reply(160, 15, opened);
    EXPECT_FALSE(screen->chestGlow()->isVisible());
    // Below 30 the chest does nothing.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // The wait matters: a button still disabled by the second opening could also explain why the
    // tap sends nothing, and the low score would go untested.
    driver.advance(2.f);
    tap(item(screen, RewardTaskMainLayer::kChestTag));
    EXPECT_EQ(1u, sent(160, 15).size());
}

TEST_F(RewardTaskTest, SlotControlsByStatusAndATaskWithoutARow) {
    // One slot for each status: 1 shows controls 0 and 1, 5 shows 2 and 3 with a countdown, 3
    // shows 4 and 5, and 4 shows 6 and 7.
    board({task(kPlainTask, 1), task(kBlueTask, 5, 61'000), task(kOrangeTask, 3), task(kUnknownTask, 4)});
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    EXPECT_NE(nullptr, item(screen, control(0, 0)));
    EXPECT_NE(nullptr, item(screen, control(0, 1)));
    EXPECT_NE(nullptr, item(screen, control(1, 2)));
    EXPECT_NE(nullptr, item(screen, control(1, 3)));
    EXPECT_NE(nullptr, screen->childByTag(RewardTaskMainLayer::kCountdownTag + 1));
    EXPECT_NE(nullptr, screen->childByTag(control(2, 4)));
    EXPECT_NE(nullptr, item(screen, control(2, 5)));
    EXPECT_NE(nullptr, screen->childByTag(control(3, 6)));
    EXPECT_NE(nullptr, screen->childByTag(control(3, 7)));
    // The progress follows the status: an open task reads 0/1, a finished one 1/1.
    EXPECT_NE(std::string::npos, textBelow(screen->childByTag(RewardTaskMainLayer::kRowTag)).find("寻找宝物(0/1)"));
    EXPECT_NE(std::string::npos, textBelow(screen->childByTag(RewardTaskMainLayer::kRowTag + 2)).find("除掉魔头(1/1)"));
    // The unknown task's row is empty; its slot still shows its controls.
    EXPECT_EQ("", textBelow(screen->childByTag(RewardTaskMainLayer::kRowTag + 3)));
    EXPECT_EQ(0u, screen->childByTag(RewardTaskMainLayer::kRowTag + 3)->childCount());
}

TEST_F(RewardTaskTest, FinishPricesAndAPaidRequestSentOnce) {
    // The three values fit a price of one for each started 30 seconds: 61 seconds start a third
    // step, 60 fill exactly two, and 1 already costs one.
    EXPECT_EQ(3, RewardTaskMainLayer::finishPrice(61));
    EXPECT_EQ(2, RewardTaskMainLayer::finishPrice(60));
    EXPECT_EQ(1, RewardTaskMainLayer::finishPrice(1));
    connect();
    board({task(kPlainTask, 1), task(kBlueTask, 5, 61'500)});
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    tap(item(screen, control(1, 3)));
    // The text is cut after its first question mark, which drops the button captions. With no
    // question mark, npos + 1 wraps to 0 and the comparison fails on an empty string.
    EXPECT_EQ("tip 12 602 花费3元宝?", dialogShown().substr(0, dialogShown().find("?") + 1));
    auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    // The handler is called directly, twice for the same question, because a tap on yes could not
    // show that a repeated answer is held back until the reply.
    screen->yesNoDialogClicked(dialog);
    screen->yesNoDialogClicked(dialog);
    auto finishes = sent(160, 12);
    ASSERT_EQ(1u, finishes.size());
    game::GTask::Msg_160_12 request;
    ASSERT_TRUE(request.ParseFromString(finishes[0].body));
    EXPECT_EQ(kBlueTask, request.taskid());
    game::GTask::Msg_160_12_ done;
    *done.mutable_taskobj() = task(kBlueTask, 3);
    // The reply changes the task in place at index 1 and rebuilds its slot: claim control 5 takes
    // the place of finish control 3.
    reply(160, 12, done);
    EXPECT_EQ(3, dynamic_cast<TaskObject*>(store()->rewardTaskArray->objectAtIndex(1))->status);
    EXPECT_NE(nullptr, item(screen, control(1, 5)));
    EXPECT_EQ(nullptr, item(screen, control(1, 3)));
    EXPECT_NE(std::string::npos, textBelow(screen->childByTag(RewardTaskMainLayer::kRowTag + 1)).find("(1/1)"));
    // Once answered, the next finish goes out again.
    screen->yesNoDialogClicked(dialog);
    EXPECT_EQ(2u, sent(160, 12).size());
}

TEST_F(RewardTaskTest, AcceptingNeedsAcceptsLeftAndTheClaimShowsTheGain) {
    connect();
    store()->xuanShangScore = 30;
    board({task(kPlainTask, 1), task(kBlueTask, 3)});
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    // Changed after the board was opened, so the taps must read the accepts left at that moment
    // and not a value kept from opening.
    oneDay()->xuanShangReceiveCount = 0;
    tap(item(screen, control(0, 1)));
    tap(item(screen, control(0, 0)));
    const std::vector<std::string> shown = tips();
    // Counted, because tipShown could not tell one refusal from two: both controls of an open task
    // must be stopped.
    EXPECT_EQ(2, static_cast<int>(std::count(shown.begin(), shown.end(), std::string("悬赏9"))));
    EXPECT_EQ(0u, sent(160, 11).size());
    oneDay()->xuanShangReceiveCount = 3;
    tap(item(screen, control(0, 1)));
    EXPECT_EQ(1u, sent(160, 11).size());
    // The accept gets no reply in this test, so its loading box is taken away by hand before the
    // next tap.
    SceneManager::sharedSceneManager()->hideQuickLoading();

    tap(item(screen, control(1, 5)));
    ASSERT_EQ(1u, sent(160, 13).size());
    game::GTask::Msg_160_13_ claimed;
    *claimed.mutable_taskobj() = task(kBlueTask, 4);
    claimed.set_xuanshangscore(40);
    // A refused claim gains nothing: no score, no tips, the slot not shown claimed.
    const std::size_t tipsBefore = tips().size();
    // The same message is sent refused and then accepted, so the state alone makes the difference.
    reply(160, 13, claimed, Replies::kRefusedState);
    EXPECT_EQ(tipsBefore, tips().size());
    EXPECT_EQ(30, store()->xuanShangScore);
    EXPECT_EQ(nullptr, screen->childByTag(control(1, 7)));
    reply(160, 13, claimed);
    // The gain is the new total less the old, 40 - 30 = 10. The old score has to be read before
    // the store takes the new one, or the tip would say +0.
    EXPECT_TRUE(tipShown("积分+10(原30)"));
    EXPECT_TRUE(tipShown("经验+700"));
    EXPECT_TRUE(tipShown("银两+800"));
    EXPECT_EQ(40, store()->xuanShangScore);
    EXPECT_NE(nullptr, screen->childByTag(control(1, 7)));
    EXPECT_TRUE(screen->chestGlow()->isVisible());
    // A reply for a task that is not on the board changes nothing.
    game::GTask::Msg_160_11_ stray;
    *stray.mutable_taskobj() = task(kUnknownTask, 5);
    reply(160, 11, stray);
    EXPECT_EQ(2, store()->rewardTaskArray->count());
}

// The score's gain is counted wide: the server's scores at the ends of their range do not wrap.
TEST_F(RewardTaskTest, TheClaimsGainAtTheEndsOfTheScoresRange) {
    connect();
    store()->xuanShangScore = std::numeric_limits<int>::min();
    board({task(kPlainTask, 1), task(kBlueTask, 3)});
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    tap(item(screen, control(1, 5)));
    ASSERT_EQ(1u, sent(160, 13).size());
    game::GTask::Msg_160_13_ claimed;
    *claimed.mutable_taskobj() = task(kBlueTask, 4);
    claimed.set_xuanshangscore(std::numeric_limits<int>::max());
    reply(160, 13, claimed);
    // 2147483647 - (-2147483648) = 4294967295, about twice what an int can hold, so the
    // subtraction needs a wider type.
    EXPECT_TRUE(tipShown("积分+4294967295(原-2147483648)")) << testing::PrintToString(tips());
}

// The refresh button by (free refreshes left) x (an orange task still open) x (accepts left).
TEST_F(RewardTaskTest, RefreshChoices) {
    connect();
    // A free refresh ignores the accepts left, while a paid one checks them before anything else.
    // An open orange task brings up the plain question in both cases, with the price in its text
    // when the refresh is paid.
    const struct {
        int free;
        bool orange;
        int accepts;
        const char* shown;  // the dialog, "send" or the tip
    } cases[] = {
        {2, false, 5, "send"},
        {2, false, 0, "send"},
        {2, true, 5, "plain 605 悬赏13"},
        {2, true, 0, "plain 605 悬赏13"},
        {0, false, 5, "tip 12 605 花费20元宝?"},
        {0, true, 5, "plain 605 有橙色任务,花费20?"},
        {0, false, 0, "悬赏9"},
        {0, true, 0, "悬赏9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        oneDay()->xuanShangRefreshCount = c.free;
        oneDay()->xuanShangReceiveCount = c.accepts;
        // Slot 1 holds a finished orange task in every case. It must not count as open, so
        // hasOrangeTask depends on slot 0 alone.
        board({task(c.orange ? kOrangeTask : kPlainTask, 1), task(kOrangeTask, 3)});
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        RewardTaskMainLayer* screen = openBoard();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.orange, screen->hasOrangeTask());
        // Requests and tips pile up over the cases, so each case compares with the counts taken
        // just before its tap.
        const std::size_t sentBefore = sent(160, 14).size();
        const std::size_t tipsBefore = tips().size();
        tap(item(screen, RewardTaskMainLayer::kRefreshTag));
        const std::string shown = dialogShown();
        if (std::string(c.shown) == "send") {
            EXPECT_EQ("none", shown);
            EXPECT_EQ(sentBefore + 1, sent(160, 14).size());
        } else if (std::string(c.shown) == "悬赏9") {
            EXPECT_EQ("none", shown);
            // The count is needed beside tipShown, since the tip of an earlier case could satisfy
            // that check by itself.
            EXPECT_EQ(tipsBefore + 1, tips().size());
            EXPECT_TRUE(tipShown("悬赏9"));
        } else {
            // rfind from position 0 tests for a prefix; the rest of the string is other text in
            // the dialog, such as its captions.
            EXPECT_EQ(0, shown.rfind(c.shown, 0)) << shown;
            EXPECT_EQ(sentBefore, sent(160, 14).size());
        }
        closeDialogs();
        SceneManager::sharedSceneManager()->hideQuickLoading();
    }
    // The second refresh asks with its own price and sends type 1.
    oneDay()->xuanShangReceiveCount = 2;
    board({task(kPlainTask, 1)});
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    tap(item(screen, RewardTaskMainLayer::kSecondRefreshTag));
    // The second refresh has its own tag, 604 instead of 605, and takes its price of 50 from
    // parameter row 36.
    EXPECT_EQ(0u, dialogShown().rfind("tip 12 604 特殊刷新50?", 0)) << dialogShown();
    auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    tap(dialog->yesButton());
    // Pressed again once the loading box has given up: the paid refresh still waits for its answer,
    // and no new question lets a second one out.
    const std::size_t once = sent(160, 14).size();
    testsupport::outlastLoadingBox(driver, scene());
    tap(item(screen, RewardTaskMainLayer::kSecondRefreshTag));
    // The screen may ask again or stay silent; either way the number of requests must not grow.
    if (auto* again = testsupport::firstNodeOfType<XYesNoTipDialog>(scene()))
        tap(again->yesButton());
    EXPECT_EQ(once, sent(160, 14).size());
    auto refreshes = sent(160, 14);
    ASSERT_FALSE(refreshes.empty());
    game::GTask::Msg_160_14 request;
    ASSERT_TRUE(request.ParseFromString(refreshes.back().body));
    EXPECT_EQ(1, request.type());
    game::GTask::Msg_160_14_ fresh;
    *fresh.add_xuanshangtask() = task(kBlueTask, 1);
    *fresh.add_xuanshangtask() = task(kOrangeTask, 1);
    reply(160, 14, fresh);
    // Two tasks, not three: the reply replaces the one on the board instead of adding to it.
    EXPECT_EQ(2, store()->rewardTaskArray->count());
    EXPECT_NE(std::string::npos, textBelow(screen->childByTag(RewardTaskMainLayer::kRowTag + 1)).find("除魔"));
}

TEST_F(RewardTaskTest, TheFreeRefreshBadgeAndTheDailyTotalOfBothEditions) {
    connect();
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("2", text(screen, RewardTaskMainLayer::kBadgeLabelTag));
    oneDay()->xuanShangRefreshCount = 0;
    // Writing the store does not redraw the screen, so the update is called by hand. With no free
    // refresh left the badge hides and the button changes its caption.
    screen->updateButtonStatue();
    EXPECT_FALSE(screen->childByTag(RewardTaskMainLayer::kBadgeTag)->isVisible());
    EXPECT_NE(nullptr, buttonWithText("悬赏14", screen));
    EXPECT_EQ(16, RewardTaskMainLayer::dailyTotal());
    // The account decides the source of the total: this one gives the 12 of table row 19, the
    // other 16.
    GameHelper::sharedGameHelper()->services().gameAccount = [] { return GameHelper::kYinniGameAccount; };
    EXPECT_EQ(12, RewardTaskMainLayer::dailyTotal());
    screen->updateBottomData();
    EXPECT_EQ("7/12", text(screen, RewardTaskMainLayer::kDailyCountTag));
    // The helper is shared between tests, so the account goes back to 0 for those that follow.
    GameHelper::sharedGameHelper()->services().gameAccount = [] { return 0; };
}

TEST_F(RewardTaskTest, TheTipButtonOpensTheBoard) {
    // Creates the board through the registry without putting it on the stage, which sets up the
    // first half of the check below.
    engine::Node* part = WindowRegistry::shared().createPart(RewardTaskMainLayer::kPartName, nullptr, 0);
    ASSERT_NE(nullptr, dynamic_cast<RewardTaskMainLayer*>(part));
    // Both bytes announce a further byte, so the message ends inside its first field tag and
    // cannot be parsed. No logged error means that the unopened board did not read the reply.
    replyBytes(160, 14, "\xff\xff");
    EXPECT_FALSE(log.contains("parse game::GTask::Msg_160_14_ error"));
    RewardTaskMainLayer* screen = openBoard();
    ASSERT_NE(nullptr, screen);
    replyBytes(160, 14, "\xff\xff");
    // The same bytes now reach the opened board, which logs the parse error, so its reply handling
    // begins when it is shown.
    EXPECT_TRUE(log.contains("parse game::GTask::Msg_160_14_ error"));
}

} // namespace
