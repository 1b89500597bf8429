#include "world/TutorialLayer.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "role.pb.h"
#include "task.pb.h"
#include "tests/world/QuestFixture.h"
#include "world/TutorialNode.h"
#include "world/TutorialTalkLayer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designRow;

class TutorialLayerTest : public quests::QuestTest {
protected:
    TutorialLayerTest() {
        designRow("guide", {{"a", "1"}, {"b", "7100"}, {"d", "去押镖吧"}});
        GameHelper::sharedGameHelper()->services().mainUIFunctionPosition = [](int id, engine::Point& at) {
            at = engine::Point(float(id) / 10.f, 900.f);
            return true;
        };
        guide = TutorialLayer::create();
        scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
        SceneManager::sharedSceneManager()->setTutorialLayer(guide);
        store()->isTutorial = true;
        driver.step();
    }
    // A pending step that leads to the function, continuing with `next`.
    void pending(int functionId, int next) {
        store()->TutorialButtonId = functionId;
        store()->NextTutorialButtonId = next;
        store()->guideId = store()->finishGuideId + 1;
    }
    TutorialLayer* guide = nullptr;
};

// A completion counts the step, keeps the count for this role on the device, tells the server and hides the pointer;
// a completion without a pending step for the screen counts nothing.
TEST_F(TutorialLayerTest, CompletionsCountOnlyAPendingStep) {
    connect();
    store()->finishGuideId = 4;
    pending(4500, 4600);
    int actions = 0;
    EXPECT_TRUE(guide->sendMsgWithCallBack(4500, [&] { ++actions; }));
    EXPECT_EQ(5, store()->finishGuideId);
    EXPECT_EQ(0, store()->guideId);
    EXPECT_EQ(0, store()->TutorialButtonId);
    EXPECT_EQ(1, actions);
    EXPECT_FALSE(guide->pointer()->isVisible());
    EXPECT_TRUE(store()->isTutorial);
    engine::UserDefaults::shared().reloadFromFile();
    EXPECT_EQ(5, engine::UserDefaults::shared().getInteger("local_finishGuideId_4242"));

    // Nothing pending, or a step that leads elsewhere: nothing counts, nothing is sent, no action runs.
    EXPECT_FALSE(guide->sendMsgWithCallBack(4500, [&] { ++actions; }));
    pending(1130, 4600);
    EXPECT_FALSE(guide->sendMsgWithCallBackForLua(4500));
    EXPECT_FALSE(guide->sendMsgFinishTutorial(7100));
    EXPECT_EQ(5, store()->finishGuideId);
    EXPECT_EQ(1, actions);
    EXPECT_EQ(1130, store()->TutorialButtonId);

    EXPECT_TRUE(guide->sendMsgWithCallBackForLua(1130));
    EXPECT_EQ(6, store()->finishGuideId);
    const auto sent = requestsOf(160, 8);
    ASSERT_EQ(2u, sent.size());
    EXPECT_FALSE(sent[0].hasBody && !sent[0].body.empty());
}

// A step whose continuation is 0 ends the guide in each of the three completions.
TEST_F(TutorialLayerTest, TheLastStepEndsTheGuide) {
    const std::vector<std::pair<const char*, std::function<bool()>>> paths = {
        {"with the screen's action", [this] { return guide->sendMsgWithCallBack(7100, nullptr); }},
        {"for scripts", [this] { return guide->sendMsgWithCallBackForLua(7100); }},
        {"with the talk box", [this] { return guide->sendMsgFinishTutorial(7100); }},
    };
    for (const auto& [what, complete] : paths) {
        SCOPED_TRACE(what);
        store()->isTutorial = true;
        guide->setVisible(true);
        pending(7100, 0);
        EXPECT_TRUE(complete());
        EXPECT_FALSE(store()->isTutorial);
        EXPECT_FALSE(guide->isVisible());
    }
    // The talk box of the step's function came up once, with the guide row's text.
    std::vector<TutorialTalkLayer*> boxes;
    for (engine::Node* child : guide->children())
        if (auto* box = dynamic_cast<TutorialTalkLayer*>(child))
            boxes.push_back(box);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("去押镖吧", boxes[0]->text());

    // Its button closes it and sends the pointer to the main interface while the guide is on.
    boxes[0]->removeFromParent(true);
    store()->isTutorial = true;
    guide->setVisible(true);
    picture("ui/btn/btn_180_n.png", 180, 60);
    picture("ui/btn/btn_180_s.png", 180, 60);
    int closed = 0;
    engine::Retained<TutorialTalkLayer> box(TutorialTalkLayer::createWithCallback("好", [&] { ++closed; }));
    guide->addChild(box.get());
    driver.step();
    const engine::Point button = box->button()->parent()->localToWorld(box->button()->position());
    touch.tap(at(button.x, button.y));
    EXPECT_EQ(1, closed);
    for (engine::Node* child : guide->children())
        EXPECT_EQ(nullptr, dynamic_cast<TutorialTalkLayer*>(child));
    EXPECT_EQ(guide->anchor(kTutorialBtnPosState_MainUi), guide->pointer()->position());
}

// Where BackToMainUI points for each step on the city; the guide's own ids (101, 1141, 4210) by this table.
TEST_F(TutorialLayerTest, BackToMainUIPointsByTheStep) {
    guide->initButtonPos(kTutorialBtnPosState_XunLu, engine::Point(1000.f, 300.f));
    const engine::Point xunLu(1000.f, 300.f);
    const engine::Point mainUi = guide->anchor(kTutorialBtnPosState_MainUi);
    const engine::Point mijing = guide->anchor(kTutorialBtnPosState_mijing);
    auto function = [](int id) { return engine::Point(float(id) / 10.f, 900.f); };
    struct Case {
        int step;
        engine::Point where;
        float rotation;
    };
    const Case cases[] = {
        {0, xunLu, 270.f},           {-3, xunLu, 270.f},          {3110, mijing, 270.f}, {4500, function(4500), 0.f},
        {4241, function(4241), 0.f}, {4110, function(3600), 0.f}, {1130, mainUi, 90.f},  {1141, mainUi, 90.f},
        {4210, mainUi, 90.f},        {4999, mainUi, 90.f},        {101, mainUi, 90.f},   {7000, function(4200), 0.f},
        {9999, function(4200), 0.f}, {5000, xunLu, 270.f},        {6999, xunLu, 270.f},  {10000, xunLu, 270.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        store()->TutorialButtonId = c.step;
        guide->setVisible(false);
        guide->BackToMainUI(0);
        EXPECT_EQ(c.where, guide->pointer()->position());
        EXPECT_EQ(c.rotation, guide->pointer()->rotation());
        EXPECT_TRUE(guide->isVisible());
    }

    // The pointer after BackToMainUI: shown below level 26 or while a step is pending.
    const struct {
        int level, step;
        bool shown;
    } levels[] = {{25, 0, true}, {26, 0, false}, {26, 1130, true}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        role()->level = l.level;
        store()->TutorialButtonId = l.step;
        guide->BackToMainUI(0);
        EXPECT_EQ(l.shown, guide->pointer()->isVisible());
    }

    // Dungeon and world-boss maps point at the quest button at once; other maps leave the pointer.
    mapKind = 2;
    store()->TutorialButtonId = 4500;
    guide->BackToMainUI(1);
    EXPECT_EQ(xunLu, guide->pointer()->position());
    mapKind = 0;
    guide->pointToButton(kTutorialBtnPosState_welcome, 0);
    guide->BackToMainUI(0);
    EXPECT_EQ(guide->anchor(kTutorialBtnPosState_welcome), guide->pointer()->position());
}

TEST_F(TutorialLayerTest, PointerMovesAndTurns) {
    // Mode 1 eases over distance / 400 s and remembers the direction; mode 2 does not remember it.
    guide->pointToNode(engine::Point(640.f, 480.f), kTutorialNodeDirection_Up, 0);
    guide->pointToNode(engine::Point(640.f, 880.f), kTutorialNodeDirection_Down, 1);
    EXPECT_EQ(kTutorialNodeDirection_Down, guide->pointerDirection());
    driver.advance(1.05f);
    EXPECT_EQ(engine::Point(640.f, 880.f), guide->pointer()->position());
    EXPECT_FLOAT_EQ(180.f, guide->pointer()->rotation());
    guide->pointToNode(engine::Point(340.f, 880.f), kTutorialNodeDirection_Left, 2);
    EXPECT_EQ(kTutorialNodeDirection_Down, guide->pointerDirection());
    driver.advance(1.05f);
    EXPECT_EQ(engine::Point(340.f, 880.f), guide->pointer()->position());

    // Anchor 6 and beyond point right at anchor 6.
    guide->pointToButton(9, 0);
    EXPECT_EQ(engine::Point(0.f, 0.f), guide->pointer()->position());
    EXPECT_FLOAT_EQ(90.f, guide->pointer()->rotation());

    guide->RotationFloat(0, 3);
    EXPECT_FLOAT_EQ(180.f, guide->pointer()->rotation());
    guide->RotationFloat(1, 3);
    EXPECT_FLOAT_EQ(180.f, guide->pointer()->rotation());
    guide->RotationFloat(4, 0);
    EXPECT_FLOAT_EQ(270.f, guide->pointer()->rotation());

    guide->setNowState(kTutorialNodeState_inFuncLayer);
    EXPECT_EQ(kTutorialNodeState_inFuncLayer, guide->getNowState());
    EXPECT_EQ(kTutorialNodeState_MainUi, guide->previousState());
}

// The hooks installed at start-up reach the overlay: the full-screen frames' and the global handlers'.
TEST_F(TutorialLayerTest, HooksReachTheOverlay) {
    installGlobalHandlers();
    GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.tutorialHidePointNode();
    EXPECT_FALSE(guide->pointer()->isVisible());
    hooks.tutorialShowPointNode();
    EXPECT_TRUE(guide->pointer()->isVisible());
    store()->TutorialButtonId = 3110;
    views.tutorialBackToMainUI(0);
    EXPECT_EQ(guide->anchor(kTutorialBtnPosState_mijing), guide->pointer()->position());

    // A level above 25 hides the pointer while the guide is on.
    role()->level = 25;
    game::GRole::Msg_20_15_ rise;
    rise.mutable_role()->set_level(26);
    deliver(20, 15, rise);
    EXPECT_FALSE(guide->pointer()->isVisible());

    // The first main quest above 10018 points the guide at the main interface.
    store()->TutorialButtonId = 0;
    guide->initButtonPos(kTutorialBtnPosState_XunLu, engine::Point(12.f, 34.f));
    game::GTask::Msg_160_4_ push;
    push.mutable_taskdata()->add_maintask()->set_id(10019);
    deliver(160, 4, push);
    EXPECT_TRUE(store()->isScendFuben);
    EXPECT_EQ(engine::Point(12.f, 34.f), guide->pointer()->position());
}

} // namespace
