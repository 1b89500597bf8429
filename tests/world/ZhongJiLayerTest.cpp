/*
 * Runs the goals screen against seeded data and checks what it draws, what it requests and how
 * replies change the stored goals. The fixture constructor registers texts, frames and design
 * rows. Each test then fills the shared goal list with goals() before openScreen(), so the screen
 * opens on known statuses. Replies enter through claimReply(), and statusOf() reads the outcome
 * back from that same list, so the tests check both the stored data and the screen.
 */
#include "world/ZhongJiLayer.h"

#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "object.pb.h"
#include "records/ZhongJiObject.h"
#include "task.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/DrawnOrder.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/QuestFixture.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/XItemView.h"
#include "ui/XTipView.h"
#include "world/TutorialLayer.h"
#include "world/TutorialNode.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designRow;

class ZhongJiLayerTest : public testsupport::ScreenTest {
protected:
    ZhongJiLayerTest() {
        texts({{"ZhongJiLayer_1", "奖励"},
               {"ZhongJiLayer_2", "神器"},
               {"ZhongJiLayer_3", "（神器）"},
               {"ZhongJiLayer_5", "第%d阶段"},
               {"ZhongJiLayer_6", "已完成"},
               {"ZhongJiLayer_7", "前往"},
               {"ZhongJiLayer_8", "领取成功"}});
        frames({"zhongji_chip_2.png", "zhongji_chip_lock_2.png", "zhongji_circle.png", "com_yilingqu.png",
                "com_btn_n.png"});
        // RewardCells expects 44002 as the job's item, so its expected ids go with this job value.
        screenkit::role()->job = 2;
        GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
        hooks.mapLayerType = [] { return 1; };
        // Goal 1 gets two reward records and the other goals get four. RewardCells needs both
        // shapes: a column that yields no cells and one that yields two.
        for (int i = 0; i < ZhongJiLayer::kGoals; ++i)
            designRow("终极目标数据表", {{"a", std::to_string(i + 1)},
                                         {"c", "301_1,302_1"},
                                         {"d", i == 0 ? "1_0_0,2_0_0" : "1_0_0,2_0_0,3_0_0_2,4_40002_5"},
                                         {"e", "0"}});
        // The ids 301 and 302 are the ones named in column "c" of each goal row above, so both
        // quests of a goal find their row.
        designRow("终极目标任务表", {{"a", "301"}, {"d", "升到30级"}, {"e", "77"}});
        designRow("终极目标任务表", {{"a", "302"}, {"d", "强化武器"}, {"e", "78"}});
        picture("ui/com/box_bg.png", 80, 80);
    }
    static GlobalDataHelper* store() { return screenkit::store(); }
    static ConfigDataHelper* config() { return design::config(); }
    // Goals 1 to 7 in these states; each goal has two quests, the first one done.
    static void goals(const std::vector<int>& states) {
        XDataArray* list = store()->ZhongJiAwardArray;
        list->removeAllObjects(true);
        // Entry i holds goal i + 1, the layout statusOf() relies on. A shorter vector leaves a
        // shorter list, which the {4, 3} case uses on purpose.
        for (std::size_t i = 0; i < states.size(); ++i) {
            game::MTargetData data;
            data.set_id(int(i) + 1);
            data.set_status(states[i]);
            data.add_taskdatalist()->set_status(3);
            data.add_taskdatalist()->set_status(1);
            list->addObject(new ZhongJiObject(data));
        }
    }
    // Closes the current full-screen layer and steps the driver before opening, so a second call
    // in one test looks at a new screen. A fatal gtest assertion cannot be used in a function that
    // returns a value, so callers repeat the null check with ASSERT_NE.
    ZhongJiLayer* openScreen() {
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        ZhongJiLayer* screen = open<ZhongJiLayer>();
        EXPECT_NE(nullptr, screen);
        return screen;
    }
    // Goals count from 1 and the list from 0: statusOf(3) reads index 2. goals() must have added
    // at least that many entries.
    static int statusOf(int goal) {
        return static_cast<ZhongJiObject*>(store()->ZhongJiAwardArray->objectAtIndex(goal - 1))->Status;
    }
    // The body names the goal even when `state` reports a refusal, so only the state tells the two
    // replies apart.
    void claimReply(int goal, int state = 0) {
        game::GTask::Msg_160_5_ answer;
        answer.set_targetid(goal);
        reply(160, 5, answer, state);
    }
    // Null when the tag is absent and also when the node is not a menu item, so check the result
    // before using it.
    engine::MenuItem* button(ZhongJiLayer* screen, int tag) const {
        return dynamic_cast<engine::MenuItem*>(byTag(tag, screen));
    }
    std::vector<std::string> calls;
};

// In these cases statuses 3 and 4 light a chip and 3 also makes it blink. With {4, 4, 3, 1, 1, 1,
// 1}, three chips are lit, index 2 blinks and goal 4, the first one still at 1, is selected. The
// badge is 2 with a claimable goal, 0 with all seven claimed and 1 otherwise.
TEST_F(ZhongJiLayerTest, ChipsSelectionAndBadge) {
    struct Case {
        const char* what;
        std::vector<int> states;
        int lit;
        std::vector<int> blinking;
        int selected;
        bool weapon;
        int badge;
    };
    const Case cases[] = {
        {"two claimed, one claimable", {4, 4, 3, 1, 1, 1, 1}, 3, {2}, 4, false, 2},
        {"all seven claimed", {4, 4, 4, 4, 4, 4, 4}, 7, {}, 7, true, 0},
        {"nothing reached", {1, 1, 1, 1, 1, 1, 1}, 0, {}, 1, false, 1},
        {"fewer goals than rows", {4, 3}, 2, {1}, 3, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        goals(c.states);
        // The badge is checked before the screen opens, so it must come from the stored list
        // alone.
        ZhongJiLayer::updateStatus();
        EXPECT_EQ(c.badge, store()->ZhongJiStatus);
        ZhongJiLayer* screen = openScreen();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.lit, screen->litChipCount());
        EXPECT_EQ(c.blinking, screen->blinkingChips());
        EXPECT_EQ(c.selected, screen->selectedGoal());
        ASSERT_NE(nullptr, byTag(ZhongJiLayer::kCircleTag, screen));
        // `selected` counts goals from 1 while chipPosition() and the blinking list count from 0,
        // hence the - 1.
        EXPECT_EQ(ZhongJiLayer::chipPosition(c.selected - 1), byTag(ZhongJiLayer::kCircleTag, screen)->position());
        ASSERT_NE(nullptr, button(screen, ZhongJiLayer::kWeaponTag));
        EXPECT_EQ(c.weapon, button(screen, ZhongJiLayer::kWeaponTag)->isEnabled());
    }
}

// Claiming: the request for the selected goal, the reply marking it claimed; an error notice re-posted as the
// reply changes nothing.
TEST_F(ZhongJiLayerTest, ClaimsAGoal) {
    connect();
    goals({4, 4, 3, 1, 1, 1, 1});
    ZhongJiLayer::updateStatus();
    ZhongJiLayer* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    // Choosing a chip selects its goal without a request.
    tap(byTag(ZhongJiLayer::kChipTagBase + 4, screen));
    // Chip tags count from 0, so base + 4 is goal 5. Its status is 1, which is why the claim
    // button below must be disabled.
    EXPECT_EQ(5, screen->selectedGoal());
    EXPECT_EQ(ZhongJiLayer::chipPosition(4), byTag(ZhongJiLayer::kCircleTag, screen)->position());
    ASSERT_NE(nullptr, button(screen, ZhongJiLayer::kClaimTag));
    EXPECT_FALSE(button(screen, ZhongJiLayer::kClaimTag)->isEnabled());

    tap(byTag(ZhongJiLayer::kChipTagBase + 2, screen));
    // Looked up again after the tap, so the test holds whether the screen keeps its button or
    // builds a new one.
    ASSERT_NE(nullptr, button(screen, ZhongJiLayer::kClaimTag));
    EXPECT_TRUE(button(screen, ZhongJiLayer::kClaimTag)->isEnabled());
    // Neither chip tap may have sent a claim; the single request counted below then belongs to the
    // claim button.
    EXPECT_TRUE(sent(160, 5).empty());
    tap(buttonWithText("领取奖励", screen));
    const auto claims = sent(160, 5);
    ASSERT_EQ(1u, claims.size());
    game::GTask::Msg_160_5 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    EXPECT_EQ(3, body.targetid());

    // A refusal must leave goal 3 claimable and the badge at 2, although the body names that goal.
    claimReply(3, 1);
    EXPECT_EQ(3, statusOf(3));
    EXPECT_EQ(2, store()->ZhongJiStatus);
    EXPECT_TRUE(log.contains("ZhongJiLayer: the claim was refused"));

    // A failed EXPECT does not stop the test, so the badge is set again to make the change to 1
    // independent of the refusal above.
    store()->ZhongJiStatus = 2;
    claimReply(3);
    EXPECT_EQ(4, statusOf(3));
    // The statuses are now {4, 4, 4, 1, 1, 1, 1}: nothing is left to claim, so the badge drops to
    // 1, no chip blinks and the selection moves on to goal 4.
    EXPECT_EQ(1, store()->ZhongJiStatus);
    EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->quickTipView());
    EXPECT_EQ(std::vector<int>{}, screen->blinkingChips());
    EXPECT_EQ(4, screen->selectedGoal());
    engine::MenuItem* claim = button(screen, ZhongJiLayer::kClaimTag);
    // A missing button and a disabled one are both accepted for a goal that cannot be claimed.
    EXPECT_TRUE(claim == nullptr || !claim->isEnabled());

    // An undecodable body is logged.
    replyBytes(160, 5, std::string("\xff\xff", 2));
    // Both 0xff bytes carry the varint continuation bit, so the first field tag never ends and
    // protobuf must reject the body.
    EXPECT_TRUE(log.contains("parse game::GTask::Msg_160_5_ error"));
}

// Rewards from the third record on: the job's item first, then the listed goods; a column of two records shows none.
TEST_F(ZhongJiLayerTest, RewardCells) {
    goals({1, 1, 1, 1, 1, 1, 1});
    ZhongJiLayer* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1, screen->selectedGoal());
    // Goal 1 lists only "1_0_0,2_0_0"; with the first two records passed over, nothing remains.
    EXPECT_EQ(0, screen->rewardCellCount());
    tap(byTag(ZhongJiLayer::kChipTagBase + 1, screen));
    EXPECT_EQ(2, screen->rewardCellCount());
    // Real item cells, each showing the goods' information when touched.
    std::vector<std::string> cells;
    for (XItemView* cell : testsupport::nodesOfType<XItemView>(screen)) {
        cells.push_back(std::to_string(cell->itemId()) + "x" + std::to_string(cell->count()));
        // Only the presence of the tip menu is checked; no touch is sent to the cell.
        EXPECT_NE(nullptr, cell->childByTag(XItemView::kTipMenuTag));
    }
    // From goal 2's column, "3_0_0_2" gives the job's item with count 2 and "4_40002_5" gives item
    // 40002 with count 5.
    EXPECT_EQ((std::vector<std::string>{"44002x2", "40002x5"}), cells);
}

// The reward caption of the right panel is drawn on its title plate, not hidden under it.
TEST_F(ZhongJiLayerTest, RewardCaptionStandsOnItsPlate) {
    frames({"com_title_bg_short.png"}, 300, 50);
    goals({1, 1, 1, 1, 1, 1, 1});
    ZhongJiLayer* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    engine::Node* plate = nullptr;
    // The caption shares the plate's position, so labels are excluded; otherwise the caption could
    // be taken for its own plate.
    for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(screen))
        if (sprite->parent() == screen && !dynamic_cast<engine::SystemFontLabel*>(sprite) &&
            sprite->position() == engine::Point(238.f, -10.f))
            plate = sprite;
    ASSERT_NE(nullptr, plate);
    engine::Node* caption = byText("奖励", screen);
    ASSERT_NE(nullptr, caption);
    EXPECT_EQ(caption->position(), plate->position());
    // A higher drawing index means drawn later, and therefore on top.
    EXPECT_GT(testsupport::drawnAt(caption), testsupport::drawnAt(plate));
}

// Opened on the guide step that leads here, the screen completes it and shows its arrow.
TEST_F(ZhongJiLayerTest, CompletesItsGuideStep) {
    goals({1, 1, 1, 1, 1, 1, 1});
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    store()->isTutorial = true;
    store()->TutorialButtonId = 4500;
    // A continuation other than 0 keeps the guide running after this step; 0 would end it.
    store()->NextTutorialButtonId = 4600;
    store()->finishGuideId = 2;
    ZhongJiLayer* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<TutorialNode>(screen));
    EXPECT_EQ(3, store()->finishGuideId);
    EXPECT_EQ(0, store()->TutorialButtonId);

    // Another step pending: nothing is completed.
    store()->TutorialButtonId = 1130;
    // The new screen matters here: the arrow added to the first one must not be found by the
    // search below.
    screen = openScreen();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TutorialNode>(screen));
    EXPECT_EQ(3, store()->finishGuideId);
}

} // namespace
