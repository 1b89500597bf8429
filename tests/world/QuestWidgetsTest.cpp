/*
 * Runs the gathering bar and the quest list on the manual clock with injected touches, then checks
 * what start-up registration fills. The first two tests share the quest fixture, so an effect is
 * seen either as an entry in its recorded calls or as a request read back from the test server.
 * The last test uses no fixture and therefore clears, saves and restores the process-wide
 * registries and hooks itself.
 */
#include "world/CollectingProgressNode.h"
#include "world/TaskUIListLayer.h"
#include "world/TutorialLayer.h"
#include "world/ZhongJiLayer.h"

#include "app/GameWindows.h"
#include "engine/ui/ProgressView.h"
#include "scene.pb.h"
#include "task.pb.h"
#include "tests/world/QuestFixture.h"

#include <gtest/gtest.h>

namespace {

using QuestWidgetsTest = quests::QuestTest;

// Gathering fills its bar in 3 s, reports once with (70, 12), and its reply removes it and lets questing go on.
TEST_F(QuestWidgetsTest, GatheringReportsAfterThreeSeconds) {
    connect();
    picture("ui/task/CollectingProgress1.png", 100, 20);
    picture("ui/task/CollectingProgress2.png", 100, 20);
    testsupport::designRow("QuestTask", {{"a", "100"}, {"c", "1"}, {"g", "1201"}, {"i", "1_1201"}});
    tasks()->setNowTaskNpcInfo(100, 1, 0);
    // Held by a Retained so that the parent and the flag can still be read after the reply has
    // taken the node out of the scene.
    engine::Retained<CollectingProgressNode> node(CollectingProgressNode::create(50007));
    scene()->addChild(node.get(), 3);
    driver.advance(2.5f);
    EXPECT_FALSE(node->isSendMessage());
    // Filled evenly, 2.5 s of 3 s is about 83 percent; the bound of 75 leaves room for the size of
    // the frame steps.
    EXPECT_GT(node->bar()->percentage(), 75.f);
    // The clock now stands at 3.1 s, just past the end of the bar.
    driver.advance(0.6f);
    EXPECT_TRUE(node->isSendMessage());
    const auto sent = requestsOf(70, 12);
    ASSERT_EQ(1u, sent.size());
    game::GScene::Msg_70_12 body;
    ASSERT_TRUE(body.ParseFromString(sent[0].body));
    EXPECT_EQ(50007, body.npcid());

    // A quest push meanwhile refreshes the NPC marks; the reply ends the gathering.
    deliver(160, 4, game::GTask::Msg_160_4_());
    EXPECT_TRUE(called("marks"));
    // Switched on before the reply arrives, because the walk checked below must come from handling
    // that reply; the hook records it as x,y and the NPC number, here all 0.
    tasks()->isAutoTask = true;
    deliver(70, 12, game::GScene::Msg_70_12());
    EXPECT_EQ(nullptr, node->parent());
    EXPECT_FALSE(node->isSendMessage());
    EXPECT_TRUE(called("walk 0,0 0"));

    // Stopped before the end, nothing is reported.
    engine::Retained<CollectingProgressNode> stopped(CollectingProgressNode::create(50008));
    scene()->addChild(stopped.get(), 3);
    driver.advance(1.f);
    // Stopped at 1 s; the further 3 s take the clock to 4 s, past the moment a running bar would
    // have reported.
    stopped->stopActions();
    driver.advance(3.f);
    EXPECT_FALSE(stopped->isSendMessage());
    // The server keeps the first node's request, so an unchanged count of 1 means that the stopped
    // node sent none.
    EXPECT_EQ(1u, requestsOf(70, 12).size());
}

// The quest list closes on a touch outside its background and stays for one inside it.
TEST_F(QuestWidgetsTest, QuestListClosesOnATouchOutside) {
    frame("activeTipsBg.png", 200, 400);
    TaskUIListLayer* list = TaskUIListLayer::create();
    SceneManager::sharedSceneManager()->addMainUILayer(list, 12);
    driver.step();
    const engine::Rect& r = list->backgroundRect();
    // The sides are exchanged against the 200 by 400 frame, so the touch area can't be taken from
    // the picture's own size.
    EXPECT_FLOAT_EQ(400.f, r.size.width);
    EXPECT_FLOAT_EQ(200.f, r.size.height);
    touch.tap(at(r.origin.x + 10.f, r.origin.y + 10.f));
    EXPECT_EQ(list, mainUI()->childByTag(12));
    // Same height as the tap before and 10 to the left of the edge, so only the x position
    // decides.
    touch.tap(at(r.origin.x - 10.f, r.origin.y + 10.f));
    EXPECT_EQ(nullptr, mainUI()->childByTag(12));
}

} // namespace

namespace {

// The application's start-up registration makes the indicator and the goal screen findable and fills the hooks this
// folder answers.
TEST(QuestStartUp, RegistersWindowsAndHooks) {
    // Emptied first, since entries left by an earlier test in this process would let the checks
    // pass without any registration.
    WindowRegistry::shared().resetForTests();
    GlobalHandlerViews::shared().reset();
    // A copy, not a reference: the next line empties the live hooks, and the end of the test puts
    // this copy back.
    const GameHelper::Services saved = GameHelper::sharedGameHelper()->services();
    GameHelper::sharedGameHelper()->services() = GameHelper::Services();
    GameWindows::registerAll();
    EXPECT_TRUE(WindowRegistry::shared().hasPart(WindowRegistry::kAutoTaskBox));
    EXPECT_TRUE(WindowRegistry::shared().hasWindow(ZhongJiLayer::kFunctionId));
    const GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
    // Each hook is tested only for being set; none of them is called here.
    EXPECT_TRUE(hooks.continueAutoTask && hooks.tutorialShowPointNode && hooks.startAutoTask && hooks.stopAutoTask &&
                hooks.showAutoTaskBreakHint && hooks.openNpcTalk && hooks.createCollectingProgress &&
                hooks.isCollectingRequestPending && hooks.taskMenuButton && hooks.dropTaskMenuButton &&
                hooks.taskMenuSetImage && hooks.taskMenuSetTutorialNodeShow && hooks.tutorialInitButtonPos &&
                hooks.tutorialPointToButton && hooks.tutorialPointToNode);
    const GlobalHandlerViews& views = GlobalHandlerViews::shared();
    EXPECT_TRUE(views.updateTaskInfo && views.updateTurProcessOfTask && views.showNowButtonString &&
                views.setNowTaskNpcInfo && views.setNowMainTaskState && views.setCurrentMainTaskId &&
                views.nowMainTaskReach && views.setNowMainTaskReached && views.changeBangTask &&
                views.refillBangTasks && views.tutorialBackToMainUI && views.tutorialHidePointNode &&
                views.zhongJiUpdateStatus);
    // Without an overlay the guide hooks do nothing.
    views.tutorialBackToMainUI(0);
    views.setCurrentMainTaskId(0);
    EXPECT_EQ(0, TaskManager::sharedTask()->nowMainTask->currentMainTaskId);
    // The calls above went through the shared TaskManager, so its data is dropped before another
    // test can see it.
    TaskManager::purgeTaskData();
    GameHelper::sharedGameHelper()->services() = saved;
    GlobalHandlerViews::shared().reset();
    WindowRegistry::shared().resetForTests();
}

} // namespace
