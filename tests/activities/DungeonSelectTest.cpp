// The stage select of a dungeon chapter (opened through the city portal's hook), its paged scroll
// view, and the sweep window with its result rows.

#include "activities/FuBenSaoDangLayer.h"
#include "activities/FuBenSelectLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/CopyStatusObj.h"
#include "records/RoleBattleObject.h"
#include "scene.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "ui/FuBenScrollView.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "world/BangTaskData.h"
#include "world/TaskManager.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

constexpr int kChapter = 301;

class DungeonSelectTest : public ActivitiesTest {
protected:
    DungeonSelectTest() {
        texts({{"FuBen_1", "第%d次"}, {"FuBen_2", "经验%d"}, {"FuBen_3", "加成%d%%"}, {"FuBen_4", "怪物"},
               {"FuBen_5", "次数"}, {"FuBen_6", "全部"}, {"FuBen_7", "一次"}, {"FuBen_8", "十次"},
               {"FuBen_9", "扫荡"}, {"FuBen_10", "背包满"}, {"FuBen_11", "体力不足"}, {"FuBen_12", "停止"},
               {"SceneManager_2", "请稍候"}});
        frames({"com_btn_back_n.png", "com_btn_back_s.png", "icon_arrowleft.png", "icon_arrowright.png",
                "fuben_qipao2.png", "fuben_qipao3.png", "btn_circle_n.png", "btn_circle_s.png", "com_left_bg.png",
                "com_layer_bg.png"});
        std::vector<std::vector<Cell>> stages;
        for (int i = 1; i <= 20; ++i) {
            stages.push_back({kChapter * 100 + i, "第" + std::to_string(i) + "关", "1_50001,1_50002,1_59999", kChapter});
            frame(std::to_string(kChapter * 100 + i) + ".png", 180, 200);
        }
        loadTables({designTable("CopyMap", {{'a', I}, {'c', T}, {'q', T}, {'r', I}}, stages),
                    designTable("NPC", {{'a', I}, {'b', T}}, {{50001, "山贼"}, {50002, "山贼头目"}}),
                    designTable("401Item", {{'a', I}, {'b', I}}, {{40001, 7}, {40002, 8}})});
        TaskManager::sharedTask()->autoTaskSelect = TaskManager::kAutoTaskSelect_Main;
        TaskManager::sharedTask()->nowMainTask->sceneId = 0;
    }
    ~DungeonSelectTest() override { TaskManager::purgeTaskData(); }

    static int stageId(int n) { return kChapter * 100 + n; }
    // The chapter's first `count` stages, of these statuses (1 when not given), and one of another chapter.
    static void chapterStages(int count, const std::vector<int>& statuses = {}) {
        XDataArray* list = store()->roleBattleObject->copyList;
        list->removeAllObjects(true);
        list->addObject(new CopyStatusObj(kChapter + 1, 99901, 2));
        for (int i = 1; i <= count; ++i)
            list->addObject(
                new CopyStatusObj(kChapter, stageId(i), std::size_t(i - 1) < statuses.size() ? statuses[i - 1] : 1));
    }
    FuBenSelectLayer* openPortal() {
        GameHelper::sharedGameHelper()->services().openDungeonSelect(kChapter);
        driver.step();
        return testsupport::firstNodeOfType<FuBenSelectLayer>(scene());
    }
    engine::Node* stageButton(FuBenSelectLayer* select, int n) const {
        engine::Node* menu = select->stageLayer->childByTag(FuBenSelectLayer::kStageMenuTag);
        return menu ? menu->childByTag(stageId(n)) : nullptr;
    }
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // A horizontal drag on the select screen's pages by dx design points (past the slop first), released.
    void dragPages(float dx) {
        const engine::Point centre = screenkit::visibleCentre() + engine::Point(0.f, 35.f);
        const float slop = dx < 0 ? -10.f : 10.f;
        touch.begin(at(centre.x, centre.y));
        touch.move(at(centre.x + slop, centre.y));
        touch.move(at(centre.x + slop + dx / 2.f, centre.y));
        touch.move(at(centre.x + slop + dx, centre.y));
        touch.end(at(centre.x + slop + dx, centre.y));
    }
};

// The pages of a chapter: how many, which one shows first, the arrows and where stages stand.
TEST_F(DungeonSelectTest, PagesOfAChapter) {
    // Nine stages: two pages, the screen on the last one with stage 9 alone in its top-left slot.
    chapterStages(9);
    FuBenSelectLayer* select = openPortal();
    ASSERT_NE(nullptr, select);
    EXPECT_EQ(select, SceneManager::sharedSceneManager()->getMainUILayer()->childByTag(FuBenSelectLayer::kMainUITag));
    EXPECT_EQ(2, select->pageCount);
    EXPECT_EQ(9, select->stageCount);
    EXPECT_EQ(1, select->scrollView->currentPage);
    EXPECT_FLOAT_EQ(-900.f, select->scrollView->contentOffset().x);
    EXPECT_TRUE(shown(select->childByTag(FuBenSelectLayer::kLeftArrowTag)));
    EXPECT_FALSE(shown(select->childByTag(FuBenSelectLayer::kRightArrowTag)));
    ASSERT_NE(nullptr, stageButton(select, 9));
    EXPECT_EQ(engine::Point(900.f + 112.f, 370.f), stageButton(select, 9)->position());
    EXPECT_EQ(engine::Point(112.f + 225.f * 3, 120.f), stageButton(select, 8)->position());
    EXPECT_EQ("第9关", textBelow(stageButton(select, 9)));
    EXPECT_EQ(nullptr, select->stageLayer->childByTag(99901)) << "another chapter's stage";
    EXPECT_EQ(1, select->pageDots->currentIndex());
    select->removeFromParent();

    // No stage: one empty page, no arrows.
    chapterStages(0);
    select = openPortal();
    ASSERT_NE(nullptr, select);
    EXPECT_EQ(1, select->pageCount);
    EXPECT_EQ(0, select->scrollView->currentPage);
    EXPECT_EQ(nullptr, select->childByTag(FuBenSelectLayer::kLeftArrowTag));
    EXPECT_EQ(nullptr, select->childByTag(FuBenSelectLayer::kRightArrowTag));
    select->removeFromParent();

    // The main quest leads to stage 10, on the second of three pages: that page, both arrows, the bubble.
    chapterStages(20);
    TaskManager::sharedTask()->nowMainTask->sceneId = stageId(10);
    select = openPortal();
    ASSERT_NE(nullptr, select);
    EXPECT_EQ(3, select->pageCount);
    EXPECT_EQ(1, select->scrollView->currentPage);
    EXPECT_TRUE(shown(select->childByTag(FuBenSelectLayer::kLeftArrowTag)));
    EXPECT_TRUE(shown(select->childByTag(FuBenSelectLayer::kRightArrowTag)));
    engine::Node* bubble = select->stageLayer->childByTag(FuBenSelectLayer::kBubbleTag);
    ASSERT_NE(nullptr, bubble);
    EXPECT_EQ(engine::Point(900.f + 12.f + 225.f, 270.f), bubble->position());

    // A second portal while the screen shows opens nothing more.
    GameHelper::sharedGameHelper()->services().openDungeonSelect(kChapter);
    driver.step();
    EXPECT_EQ(select, testsupport::firstNodeOfType<FuBenSelectLayer>(scene()));
}

// Sweep buttons from level 30, on stages of status 2 only.
TEST_F(DungeonSelectTest, SweepButtonsByLevelAndStatus) {
    chapterStages(3, {2, 1, 2});
    for (int level : {29, 30}) {
        screenkit::role()->level = level;
        FuBenSelectLayer* select = openPortal();
        ASSERT_NE(nullptr, select);
        int buttons = 0;
        for (engine::Node* child : select->stageLayer->children())
            if (child->tag() == FuBenSelectLayer::kSweepMenuTag) {
                ++buttons;
                ASSERT_FALSE(child->children().empty());
                EXPECT_NE(stageId(2), child->children().front()->tag());
            }
        EXPECT_EQ(level == 29 ? 0 : 2, buttons) << "level " << level;
        select->removeFromParent();
        driver.step();
    }
}

// Entering: only a stage of the page at rest, one request, the screen goes; a refused scene change keeps it.
TEST_F(DungeonSelectTest, EnteringAStage) {
    connect();
    chapterStages(9);
    FuBenSelectLayer* select = openPortal();
    ASSERT_NE(nullptr, select);
    engine::Retained<FuBenSelectLayer> keep(select);

    // Stage 1 lies on the first page while the view rests on the second.
    select->function_select(dynamic_cast<engine::MenuItem*>(stageButton(select, 1)));
    EXPECT_FALSE(select->entering);

    // A scene change is pending: the tip, nothing sent, the screen stays ready.
    ASSERT_EQ(1, SceneManager::sharedSceneManager()->sendMessageSwitchScenes(70, 1));
    tap(stageButton(select, 9));
    EXPECT_TRUE(tipShown("请稍候"));
    EXPECT_FALSE(select->entering);
    EXPECT_NE(nullptr, select->parent());

    driver.advance(3.1f);
    tap(stageButton(select, 9));
    EXPECT_EQ(nullptr, select->parent()) << "an accepted request removes the screen";
    const auto requests = sent(70, 5);
    ASSERT_EQ(1u, requests.size());
    game::GScene::Msg_70_5 body;
    ASSERT_TRUE(body.ParseFromString(requests[0].body));
    EXPECT_EQ(stageId(9), body.sceneid());
    EXPECT_EQ(0, body.state());
    EXPECT_TRUE(log.contains("申请进副本id " + std::to_string(stageId(9))));
}

// Releases of a drag on the pages: back, one page on, the last page, a single page.
TEST_F(DungeonSelectTest, PagerComesToRestOnWholePages) {
    chapterStages(20);
    TaskManager::sharedTask()->nowMainTask->sceneId = stageId(1);
    FuBenSelectLayer* select = openPortal();
    ASSERT_NE(nullptr, select);
    FuBenScrollView* pages = select->scrollView;
    ASSERT_EQ(0, pages->currentPage);

    // 150 px to the left: back to the page in 0.4 s.
    dragPages(-150.f);
    EXPECT_NEAR(-150.f, pages->contentOffset().x, 1.f);
    EXPECT_FALSE(pages->isDecelerating());
    driver.advance(0.2f);
    EXPECT_NEAR(-75.f, pages->contentOffset().x, 6.f);
    driver.advance(0.21f);
    EXPECT_FLOAT_EQ(0.f, pages->contentOffset().x);
    EXPECT_EQ(0, pages->currentPage);

    // 250 px: one page on, the remaining 650 px in 0.65 s; dots and arrows follow at once.
    dragPages(-250.f);
    EXPECT_EQ(1, pages->currentPage);
    EXPECT_EQ(1, select->pageDots->currentIndex());
    EXPECT_TRUE(shown(select->childByTag(FuBenSelectLayer::kLeftArrowTag)));
    driver.advance(0.6f);
    EXPECT_GT(pages->contentOffset().x, -900.f);
    driver.advance(0.06f);
    EXPECT_FLOAT_EQ(-900.f, pages->contentOffset().x);

    // Back to the first page by a rightward drag of 250 px.
    dragPages(250.f);
    EXPECT_EQ(0, pages->currentPage);
    driver.advance(0.7f);
    EXPECT_FLOAT_EQ(0.f, pages->contentOffset().x);

    // On the last page a leftward drag cannot go on.
    pages->showPage(2);
    dragPages(-300.f);
    EXPECT_EQ(2, pages->currentPage);
    driver.advance(0.5f);
    EXPECT_FLOAT_EQ(-1800.f, pages->contentOffset().x);
    EXPECT_FALSE(shown(select->childByTag(FuBenSelectLayer::kRightArrowTag)));
}

TEST_F(DungeonSelectTest, OnePageClaimsTheTouchWithoutMoving) {
    chapterStages(3);
    FuBenSelectLayer* select = openPortal();
    ASSERT_NE(nullptr, select);
    dragPages(-300.f);
    driver.advance(0.5f);
    EXPECT_FLOAT_EQ(0.f, select->scrollView->contentOffset().x);
    EXPECT_EQ(0, select->scrollView->currentPage);
}

class SweepTest : public DungeonSelectTest {
protected:
    FuBenSaoDangLayer* openSweep() {
        connect();
        chapterStages(3, {2, 2, 2});
        screenkit::role()->level = 30;
        FuBenSelectLayer* select = openPortal();
        EXPECT_NE(nullptr, select);
        engine::MenuItem* sweep = select ? buttonWithText("扫荡", select) : nullptr;
        EXPECT_NE(nullptr, sweep);
        tap(sweep);
        return testsupport::firstNodeOfType<FuBenSaoDangLayer>(scene());
    }
    void choose(FuBenSaoDangLayer* window, int option) {
        engine::Node* panel = window->childByTag(FuBenSaoDangLayer::kRightPanelTag);
        tap(panel->childByTag(FuBenSaoDangLayer::kOptionMenuTag + option)->childByTag(option));
    }
    static game::GScene::Msg_70_10_ result(int exp, const std::string& items, int bagFull = 0, int expValue = 0) {
        game::GScene::Msg_70_10_ reply;
        reply.set_exp(exp);
        reply.set_silver(exp * 2);
        reply.set_itemreward(items);
        reply.set_bagfull(bagFull);
        reply.set_expvalue(expValue);
        return reply;
    }
    std::size_t sweepsSent() { return sent(70, 10).size(); }
};

// The window: the stage's monsters, option 0 on, the start button.
TEST_F(SweepTest, OpensOnTheStageOfItsButton) {
    FuBenSaoDangLayer* window = openSweep();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(stageId(1), window->copyId);
    EXPECT_NE(nullptr, byText("山贼", window));
    EXPECT_NE(nullptr, byText("山贼头目", window));
    EXPECT_NE(nullptr, buttonWithText("扫荡", window));
    EXPECT_EQ(nullptr, buttonWithText("停止", window));
    engine::Node* panel = window->childByTag(FuBenSaoDangLayer::kRightPanelTag);
    auto* first = dynamic_cast<engine::ToggleMenuItem*>(panel->childByTag(900)->childByTag(0));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1u, first->selectedIndex());
    choose(window, 2);
    EXPECT_EQ(2, window->selectedOption);
    EXPECT_EQ(0u, first->selectedIndex());
}

// Stamina 95 and exactly ten sweeps' worth (100): how many sweeps each option plans, or the tip.
TEST_F(SweepTest, PlannedSweepsByOption) {
    struct Case {
        int stamina;
        int option;
        int planned;
    };
    for (const Case& c : {Case{95, 0, 9}, Case{95, 1, 1}, Case{100, 2, 10}, Case{100, 0, 10}, Case{95, 2, 0}}) {
        SCOPED_TRACE(c.stamina);
        FuBenSaoDangLayer* window = openSweep();
        ASSERT_NE(nullptr, window);
        screenkit::role()->tili = c.stamina;
        choose(window, c.option);
        tap(buttonWithText("扫荡", window));
        EXPECT_EQ(c.planned, window->sweepsLeft) << "option " << c.option;
        EXPECT_EQ(c.planned > 0, window->sweeping);
        EXPECT_EQ(c.planned == 0, tipShown("体力不足"));
        EXPECT_EQ(c.planned > 0 ? 1u : 0u, sweepsSent());
        SceneManager::sharedSceneManager()->removeMainUILayer(FuBenSaoDangLayer::kMainUITag);
        SceneManager::sharedSceneManager()->removeMainUILayer(FuBenSelectLayer::kMainUITag);
        connection().close();
        driver.step();
    }
}

// A run: each request one second after the previous reply, the last three results, the end of the plan.
TEST_F(SweepTest, RunSendsAfterEachReplyAndShowsTheLastThree) {
    FuBenSaoDangLayer* window = openSweep();
    ASSERT_NE(nullptr, window);
    screenkit::role()->tili = 50;
    tap(buttonWithText("扫荡", window));
    ASSERT_EQ(1u, sweepsSent());
    game::GScene::Msg_70_10 body;
    ASSERT_TRUE(body.ParseFromString(sent(70, 10)[0].body));
    EXPECT_EQ(stageId(1), body.copyid());
    EXPECT_EQ(1, body.isbagfullstop());
    EXPECT_NE(nullptr, buttonWithText("停止", window));
    EXPECT_FALSE(dynamic_cast<engine::Menu*>(
                     window->childByTag(FuBenSaoDangLayer::kRightPanelTag)->childByTag(900))->isEnabled());

    for (int run = 1; run <= 5; ++run) {
        reply(70, 10, result(100 * run, "40001_1,40002_1,40001_1", 0, run == 5 ? 150 : 0));
        if (run < 5) {
            driver.advance(0.9f);
            EXPECT_EQ(std::size_t(run), sweepsSent()) << "not before a second";
            driver.advance(0.15f);
            EXPECT_EQ(std::size_t(run + 1), sweepsSent());
        }
    }
    // Five replies: the rows carry sweeps 3, 4 and 5; the plan is used up, the start button is back.
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<FuBenAwardNode*>(window->childByTag(FuBenSaoDangLayer::kRowTag + i));
        ASSERT_NE(nullptr, row);
        EXPECT_TRUE(row->isVisible());
        EXPECT_NE(nullptr, byText("第" + std::to_string(3 + i) + "次", row));
        EXPECT_NE(nullptr, byText("经验" + std::to_string(100 * (3 + i)), row));
    }
    auto* last = window->childByTag(FuBenSaoDangLayer::kRowTag + 2);
    engine::Node* bonus = last->childByTag(FuBenAwardNode::kBonusTag);
    EXPECT_TRUE(bonus->isVisible());
    EXPECT_EQ(engine::Color3(4, 255, 0), bonus->color());
    EXPECT_FALSE(window->childByTag(FuBenSaoDangLayer::kRowTag + 1)->childByTag(FuBenAwardNode::kBonusTag)->isVisible());
    EXPECT_FALSE(window->sweeping);
    EXPECT_NE(nullptr, buttonWithText("扫荡", window));
    EXPECT_EQ(nullptr, buttonWithText("停止", window));
    driver.advance(1.5f);
    EXPECT_EQ(5u, sweepsSent());
}

// A run ends with a full bag or the stop button; an unparsable reply leaves it sweeping.
TEST_F(SweepTest, RunEndsOnFullBagAndStop) {
    FuBenSaoDangLayer* window = openSweep();
    ASSERT_NE(nullptr, window);
    screenkit::role()->tili = 100;
    tap(buttonWithText("扫荡", window));
    replyBytes(70, 10, std::string("\xff\xff\xff", 3));
    EXPECT_TRUE(log.contains("parse msg_70_10 error!"));
    EXPECT_TRUE(window->sweeping);
    EXPECT_FALSE(window->childByTag(FuBenSaoDangLayer::kRowTag)->isVisible());

    reply(70, 10, result(10, "", 1));
    EXPECT_TRUE(tipShown("背包满"));
    EXPECT_FALSE(window->sweeping);
    driver.advance(1.5f);
    EXPECT_EQ(1u, sweepsSent());

    // Again, stopped after the first reply: nothing more goes out; the reply on its way still shows.
    tap(buttonWithText("扫荡", window));
    EXPECT_EQ(2u, sweepsSent());
    tap(buttonWithText("停止", window));
    EXPECT_FALSE(window->sweeping);
    reply(70, 10, result(20, "40001_3"));
    driver.advance(1.5f);
    EXPECT_EQ(2u, sweepsSent());
    EXPECT_NE(nullptr, byText("经验20", window->childByTag(FuBenSaoDangLayer::kRowTag)));
    EXPECT_FALSE(window->childByTag(FuBenSaoDangLayer::kRowTag + 1)->isVisible());
}

TEST(SaoDangInfoTest, MergesEqualItemsByTally) {
    const std::pair<const char*, const char*> cases[] = {
        {"101_1,101_1,102_1", "101_2,102_1"},
        {"101_5,101_5", "101_2"},
        {"101_1,102_1,101_1,103_1,104_1", "101_2,102_1,103_1,104_1"},
        {"", ""},
        {",,", ""},
        {"101", "101"},
        {"101_3_9,101_1_8", "101_2_9"},
    };
    for (const auto& [text, merged] : cases)
        EXPECT_EQ(merged, SaoDangInfo::dealWithSameItemData(text)) << text;
    EXPECT_EQ("", SaoDangInfo::dealWithSameItemData(nullptr));
}

TEST_F(DungeonSelectTest, ResultKeepsSilverAndThreeItems) {
    game::GScene::Msg_70_10_ reply;
    reply.set_silver(300);
    reply.set_itemreward("40001_1,40002_1,40001_1,90001_1,40003_1");
    SaoDangInfo info(reply);
    ASSERT_EQ(4u, info.items.size());
    EXPECT_EQ(SaoDangInfo::kSilverId, info.items[0].id);
    EXPECT_EQ(300, info.items[0].count);
    EXPECT_EQ(40001, info.items[1].id);
    EXPECT_EQ(2, info.items[1].count);
    EXPECT_EQ(7, info.items[1].icon);
    EXPECT_EQ(8, info.items[2].icon);
    EXPECT_EQ(SaoDangInfo::kUnknownIcon, info.items[3].icon) << "equipment without a row";
}

} // namespace
