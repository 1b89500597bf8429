#include "world/ZhongJiLayer.h"

#include "app/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "object.pb.h"
#include "task.pb.h"
#include "tests/support/NodeQueries.h"
#include "tests/world/QuestFixture.h"
#include "ui/XItemView.h"
#include "world/TutorialLayer.h"
#include "world/TutorialNode.h"
#include "world/ZhongJiObject.h"

#include <gtest/gtest.h>

namespace {

using designrows::addRow;

class ZhongJiLayerTest : public quests::QuestTest {
protected:
    ZhongJiLayerTest() {
        for (const char* name : {"zhongji_chip_2.png", "zhongji_chip_lock_2.png", "zhongji_circle.png",
                                 "com_yilingqu.png", "com_btn_n.png"})
            frame(name, 40, 40);
        picture("ui/com/btn_n.png", 60, 60);
        picture("ui/com/btn_s.png", 60, 60);
        picture("ui/com/btn_gray_n.png", 60, 60);
        for (int i = 0; i < ZhongJiLayer::kGoals; ++i)
            addRow(config()->zhongJiDataArray, {{"a", std::to_string(i + 1)},
                                                {"c", "301_1,302_1"},
                                                {"d", i == 0 ? "1_0_0,2_0_0" : "1_0_0,2_0_0,3_0_0_2,4_40002_5"},
                                                {"e", "0"}});
        addRow(config()->zhongJiTaskArray, {{"a", "301"}, {"d", "升到30级"}, {"e", "77"}});
        addRow(config()->zhongJiTaskArray, {{"a", "302"}, {"d", "强化武器"}, {"e", "78"}});
        picture("ui/com/box_bg.png", 80, 80);
    }
    // Goals 1 to 7 in these states; each goal has two quests, the first one done.
    static void goals(const std::vector<int>& states) {
        XDataArray* list = store()->ZhongJiAwardArray;
        list->removeAllObjects(true);
        for (std::size_t i = 0; i < states.size(); ++i) {
            game::MTargetData data;
            data.set_id(int(i) + 1);
            data.set_status(states[i]);
            data.add_taskdatalist()->set_status(3);
            data.add_taskdatalist()->set_status(1);
            list->addObject(new ZhongJiObject(data));
        }
    }
    ZhongJiLayer* open() {
        ZhongJiLayer* screen = ZhongJiLayer::create();
        scene()->addChild(screen, 8);
        driver.step();
        return screen;
    }
    static int statusOf(int goal) {
        return static_cast<ZhongJiObject*>(store()->ZhongJiAwardArray->objectAtIndex(goal - 1))->Status;
    }
    void claimReply(int goal, int extra = 0) {
        game::GTask::Msg_160_5_ reply;
        reply.set_targetid(goal);
        deliver(160, 5, reply, extra);
    }
};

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
        ZhongJiLayer::updateStatus();
        EXPECT_EQ(c.badge, store()->ZhongJiStatus);
        ZhongJiLayer* screen = open();
        EXPECT_EQ(c.lit, screen->litChipCount());
        EXPECT_EQ(c.blinking, screen->blinkingChips());
        EXPECT_EQ(c.selected, screen->selectedGoal());
        EXPECT_EQ(ZhongJiLayer::chipPosition(c.selected - 1), screen->circle()->position());
        ASSERT_NE(nullptr, screen->weaponButton());
        EXPECT_EQ(c.weapon, screen->weaponButton()->isEnabled());
        screen->removeFromParent(true);
    }
}

// Claiming: the request for the selected goal, the reply marking it claimed; an error notice re-posted as the
// reply changes nothing.
TEST_F(ZhongJiLayerTest, ClaimsAGoal) {
    connect();
    goals({4, 4, 3, 1, 1, 1, 1});
    ZhongJiLayer::updateStatus();
    ZhongJiLayer* screen = open();
    // Choosing a chip selects its goal without a request.
    engine::MenuItem chip;
    chip.setTag(ZhongJiLayer::kChipTagBase + 4);
    screen->menuCallBack(&chip);
    EXPECT_EQ(5, screen->selectedGoal());
    EXPECT_EQ(ZhongJiLayer::chipPosition(4), screen->circle()->position());
    ASSERT_NE(nullptr, screen->claimButton());
    EXPECT_FALSE(screen->claimButton()->isEnabled());

    chip.setTag(ZhongJiLayer::kChipTagBase + 2);
    screen->menuCallBack(&chip);
    ASSERT_NE(nullptr, screen->claimButton());
    EXPECT_TRUE(screen->claimButton()->isEnabled());
    screen->menuCallBack(screen->claimButton());
    const auto sent = requestsOf(1, 160, 5);
    ASSERT_EQ(1u, sent.size());
    game::GTask::Msg_160_5 body;
    ASSERT_TRUE(body.ParseFromString(sent[0].body));
    EXPECT_EQ(3, body.targetid());

    claimReply(3, 1);
    EXPECT_EQ(3, statusOf(3));
    EXPECT_EQ(2, store()->ZhongJiStatus);
    EXPECT_TRUE(log.contains("ZhongJiLayer: the claim was refused"));

    store()->ZhongJiStatus = 2;
    claimReply(3);
    EXPECT_EQ(4, statusOf(3));
    EXPECT_EQ(1, store()->ZhongJiStatus);
    EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->quickTipView());
    EXPECT_EQ(std::vector<int>{}, screen->blinkingChips());
    EXPECT_EQ(4, screen->selectedGoal());
    EXPECT_EQ(nullptr, screen->claimButton() && screen->claimButton()->isEnabled() ? screen->claimButton() : nullptr);

    // An undecodable body is logged.
    MessageCenter::shared()->addMessage(new ResponseData(160, 5, 0, std::string("\xff\xff", 2)));
    driver.step();
    EXPECT_TRUE(log.contains("parse game::GTask::Msg_160_5_ error"));
}

// Rewards from the third record on: the job's item first, then the listed goods; a column of two records shows none.
TEST_F(ZhongJiLayerTest, RewardCells) {
    goals({1, 1, 1, 1, 1, 1, 1});
    ZhongJiLayer* screen = open();
    EXPECT_EQ(1, screen->selectedGoal());
    EXPECT_EQ(0, screen->rewardCellCount());
    engine::MenuItem chip;
    chip.setTag(ZhongJiLayer::kChipTagBase + 1);
    screen->menuCallBack(&chip);
    EXPECT_EQ(2, screen->rewardCellCount());
    // Real item cells, each showing the goods' information when touched.
    std::vector<std::string> cells;
    for (XItemView* cell : testsupport::nodesOfType<XItemView>(screen)) {
        cells.push_back(std::to_string(cell->itemId()) + "x" + std::to_string(cell->count()));
        EXPECT_NE(nullptr, cell->childByTag(XItemView::kTipMenuTag));
    }
    EXPECT_EQ((std::vector<std::string>{"44002x2", "40002x5"}), cells);
}

// Opened on the guide step that leads here, the screen completes it and shows its arrow.
TEST_F(ZhongJiLayerTest, CompletesItsGuideStep) {
    goals({1, 1, 1, 1, 1, 1, 1});
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    store()->isTutorial = true;
    store()->TutorialButtonId = 4500;
    store()->NextTutorialButtonId = 4600;
    store()->finishGuideId = 2;
    ZhongJiLayer* screen = open();
    EXPECT_TRUE(screen->hasGuideArrow());
    EXPECT_EQ(3, store()->finishGuideId);
    EXPECT_EQ(0, store()->TutorialButtonId);

    // Another step pending: nothing is completed.
    screen->removeFromParent(true);
    store()->TutorialButtonId = 1130;
    screen = open();
    EXPECT_FALSE(screen->hasGuideArrow());
    EXPECT_EQ(3, store()->finishGuideId);
}

} // namespace
