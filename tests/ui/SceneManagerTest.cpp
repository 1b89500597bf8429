/*
 * Checks where SceneManager puts windows, dialogs, tips and banners, and when it refuses, replaces
 * or removes them. Hosts such as the game scene and the main interface layer are handed in first;
 * calls that need a missing host do nothing or log it. The fixture registers simple frames in
 * WindowRegistry that record the value each was opened with. Timed rules are tested by moving the
 * driver's clock, and refusals are mostly read from the captured log.
 */
#include "ui/SceneManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Scheduler.h"
#include "scene.pb.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/ColorTextLine.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/HelpLayer.h"
#include "ui/MoneyView.h"
#include "data/WindowRegistry.h"
#include "ui/XBanner.h"
#include "ui/XLoadingBox.h"
#include "ui/XMessageBox.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using toolkit::ToolkitTest;

// A registered part that records the texts it was given.
class LineNode : public engine::Node, public ColorTextLine {
public:
    // The node comes back autoreleased, so it must be added to a parent to stay alive.
    static LineNode* create() { return engine::createAutoreleased<LineNode>(); }
    // Stores the text instead of drawing it, so a test can see which texts reached the line.
    void addColorText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// The members are public because the table entries are lambdas outside the class that reach them
// through a reference to the fixture.
class SceneManagerTest : public ToolkitTest {
public:
    using ToolkitTest::scene;

    SceneManagerTest() {
        scenes = SceneManager::sharedSceneManager();
        WindowRegistry& registry = WindowRegistry::shared();
        // Frames that hold their window as their one child and remember the value they were given.
        for (const char* name :
             {WindowRegistry::kFullScreenFrame, WindowRegistry::kSubFullScreenFrame,
              WindowRegistry::kFuncFullScreenFrame, WindowRegistry::kAutoTaskBox, WindowRegistry::kFightFadeOut}) {
            // The callback writes into this fixture through the captured pointer, so it may run
            // only while the fixture exists.
            registry.registerPart(name, [this, name](engine::Node* content, int value) {
                engine::Node* frame = engine::Node::create();
                // Without content the frame stays empty, but it is still returned and its value
                // still recorded.
                if (content)
                    frame->addChild(content);
                // Opening a full-screen window with value 3 records "FullScreenLayer:3".
                values.push_back(std::string(name) + ":" + std::to_string(value));
                return frame;
            });
        }
        // The content and the value are ignored; the loudspeaker test looks at the text given
        // afterwards through addColorText().
        registry.registerPart(WindowRegistry::kChatLoudSpeaker, [](engine::Node*, int) { return LineNode::create(); });
    }

    SceneManager* scenes = nullptr;
    // One entry for each frame opened, in order. An empty list proves that no frame was built.
    std::vector<std::string> values;
};

// Where an entry put its node: on which host, with which tag and z, at which position.
struct Placement {
    const char* what;
    // Makes the call and returns the node that carries the tag and z. For a framed window or a
    // dialog that is the parent of the content, not the content.
    std::function<engine::Node*(SceneManagerTest&)> show;
    // A function and not a pointer, because a host may exist only after the call: the sub-window's
    // host is the full-screen layer opened by an earlier row.
    std::function<engine::Node*(SceneManagerTest&)> host;
    int tag;
    int z;
};

// Walks a table of entry points and compares parent, tag and z of each result. Those numbers
// decide what covers what and how a node is found again, so a changed value here means a changed
// order on screen.
TEST_F(SceneManagerTest, EveryHostKeepsItsTagAndZ) {
    engine::Node* game = scene();
    // The hosts must be in place before the table runs, because several rows add to the game
    // scene, the main interface layer or the function layer.
    scenes->setGameScene(game);
    engine::Node* main = engine::Node::create();
    scenes->setMainUILayer(main);
    scenes->addGameSceneLayer(main, 6);
    engine::Node* funcLayer = engine::Node::create();
    scenes->setFuncLayer(funcLayer);
    scenes->addGameSceneLayer(funcLayer, SceneManager::kFuncLayerTag);

    // In this test the running scene is also the game scene, so both helpers lead to the same
    // node. The rows still name the host that each entry is meant for.
    auto running = [](SceneManagerTest& t) -> engine::Node* { return t.scene(); };
    auto gameScene = [](SceneManagerTest& t) { return t.scenes->getGameScene(); };
    // Dialogs are put into a holder, and the holder has the tag and z that the rows compare.
    auto holderOf = [](engine::Node* content) { return content->parent(); };
    const int none = engine::Node::kNoTag;
    // The order of the rows matters. The sub-window needs the full-screen window opened in the row
    // before it, and the recorded values are compared in call order at the end. The auto-task box
    // is read as the first child of the scene, since its z of 5 lies below the main interface at
    // 6. The rows are not undone, so the nodes share the scene as they would in play.
    const std::vector<Placement> table = {
        {"yes/no dialog",
         [&](SceneManagerTest& t) {
             engine::Node* d = engine::Node::create();
             t.scenes->addYesNoDialog(d);
             return holderOf(d);
         },
         running, 700, 700},
        {"tip dialog",
         [&](SceneManagerTest& t) {
             engine::Node* d = engine::Node::create();
             t.scenes->addYesNoTipDialog(d);
             return holderOf(d);
         },
         running, 701, 701},
        {"number input",
         [](SceneManagerTest& t) {
             engine::Node* l = engine::Node::create();
             t.scenes->addXNumberInputLayer(l);
             return l;
         },
         running, none, 600},
        {"message box",
         [](SceneManagerTest& t) -> engine::Node* {
             t.scenes->showMessageBox("hi");
             return testsupport::firstNodeOfType<XMessageBox>(t.scene());
         },
         running, none, 1900},
        {"quick tip",
         [](SceneManagerTest& t) -> engine::Node* {
             t.scenes->showQuickTip("tip");
             return t.scenes->quickTipView();
         },
         running, none, 1901},
        {"notice",
         [](SceneManagerTest& t) -> engine::Node* {
             t.scenes->showNotice("notice");
             return t.scenes->noticeView();
         },
         running, none, 1902},
        {"loudspeaker",
         [](SceneManagerTest& t) -> engine::Node* {
             t.scenes->showChatLoudSpeaker("loud");
             return testsupport::firstNodeOfType<LineNode>(t.scene());
         },
         running, none, 1903},
        {"quick loading",
         [](SceneManagerTest& t) {
             t.scenes->showQuickLoading();
             return t.scene()->childByTag(1950);
         },
         running, 1950, 1950},
        {"long loading",
         [](SceneManagerTest& t) {
             t.scenes->showLongLoading();
             return t.scene()->childByTag(1951);
         },
         running, 1951, 1951},
        {"auto-task box",
         [](SceneManagerTest& t) -> engine::Node* {
             t.scenes->showAutoTaskBox();
             return t.scene()->children().front();
         },
         running, none, 5},
        {"full-screen window",
         [](SceneManagerTest& t) {
             t.scenes->openFullScreenLayer(engine::Node::create(), 3);
             return t.scenes->getFullScreenLayer();
         },
         running, 8, 8},
        {"sub-window",
         [](SceneManagerTest& t) {
             engine::Node* w = engine::Node::create();
             t.scenes->openSubFullScreenLayer(w, 2);
             return w->parent();
         },
         [](SceneManagerTest& t) { return t.scenes->getFullScreenLayer(); }, none, 20},
        {"full-screen tip",
         [](SceneManagerTest& t) {
             engine::Node* l = engine::Node::create();
             l->setPosition(50.f, 50.f);
             t.scenes->showFullScreenTipLayer(l);
             return l;
         },
         running, 9, 9},
        {"fight scene",
         [](SceneManagerTest& t) {
             engine::Node* f = engine::Node::create();
             EXPECT_TRUE(t.scenes->pushFightScene(f));
             return f;
         },
         running, 800, 800},
        {"map layer",
         [](SceneManagerTest& t) {
             engine::Node* l = engine::Node::create();
             t.scenes->addGameSceneLayer(l, 4);
             return l;
         },
         gameScene, 4, 4},
        {"tutorial layer",
         [](SceneManagerTest& t) {
             engine::Node* l = engine::Node::create();
             t.scenes->addGameSceneLayer(l, 7);
             return l;
         },
         gameScene, 7, 7},
        {"function frame",
         [](SceneManagerTest& t) {
             engine::Node* w = engine::Node::create();
             t.scenes->openFuncFullScreenLayer(w);
             return w->parent();
         },
         gameScene, 60, 60},
        {"help page",
         [](SceneManagerTest& t) {
             t.scenes->showHelpLayer(12);
             return dynamic_cast<HelpLayer*>(t.scenes->getGameScene()->childByTag(61));
         },
         gameScene, 61, 61},
        {"function tip",
         [](SceneManagerTest& t) {
             engine::Node* l = engine::Node::create();
             t.scenes->showFunctionTipLayer(l);
             return l;
         },
         [](SceneManagerTest& t) { return t.scenes->getFuncLayer(); }, 11, 11},
        {"main interface layer",
         [](SceneManagerTest& t) {
             engine::Node* l = engine::Node::create();
             t.scenes->addMainUILayer(l, 9);
             return l;
         },
         [](SceneManagerTest& t) { return t.scenes->getMainUILayer(); }, 9, 9},
    };
    for (const Placement& p : table) {
        engine::Node* node = p.show(*this);
        ASSERT_NE(nullptr, node) << p.what;
        // Asked after the call, when the host surely exists.
        EXPECT_EQ(p.host(*this), node->parent()) << p.what;
        EXPECT_EQ(p.tag, node->tag()) << p.what;
        EXPECT_EQ(p.z, node->zOrder()) << p.what;
    }
    // Tip, notice and loudspeaker share x 640 and are told apart by height: 480, 760 and 790.
    EXPECT_EQ(engine::Point(640.f, 480.f), scenes->quickTipView()->position());
    EXPECT_EQ(engine::Point(640.f, 760.f), scenes->noticeView()->position());
    EXPECT_EQ(engine::Point(640.f, 790.f), testsupport::firstNodeOfType<LineNode>(scene())->position());
    EXPECT_EQ((std::vector<std::string>{"loud"}), testsupport::firstNodeOfType<LineNode>(scene())->texts);
    // The tip layer arrived at 50, 50 and has been moved to the origin.
    EXPECT_EQ(engine::Point(0.f, 0.f), scene()->childByTag(9)->position());
    // One entry for each framed window, in the order of the table. The function frame was opened
    // without a value and received 19.
    EXPECT_EQ((std::vector<std::string>{"AutoTaskNode:0", "FullScreenLayer:3", "SubFullScreenLayer:2",
                                        "FuncFullScreenLayer:19"}),
              values);
    EXPECT_EQ(game, scenes->getGameScene());
    // Set by the fight row. The windows opened after it were still accepted, so a running fight
    // does not block them.
    EXPECT_TRUE(scenes->isNowFighting);
}

// Covers the cases where a host is missing, taken or stacked. The order counts: no window may be
// open at the start, and the game scene stays unset throughout.
TEST_F(SceneManagerTest, HostsFollowTheirRules) {
    testsupport::LogCapture log;
    EXPECT_EQ(SceneManager::kNothingAwaited, scenes->longLoadingModule);
    EXPECT_EQ(SceneManager::kNothingAwaited, scenes->quickLoadingCommand);

    // A sub-window needs a full-screen window beneath it. The refusal comes before the frame is
    // built, which is why no value is recorded.
    scenes->openSubFullScreenLayer(engine::Node::create(), 1);
    EXPECT_TRUE(log.contains("FullScreenLayer is not Added!"));
    EXPECT_TRUE(values.empty());

    scenes->openFullScreenLayer(engine::Node::create(), 0);
    // A second window is stacked on the first under the same tag; it does not replace it. Each
    // close then takes away one of them.
    scenes->openFullScreenLayer(engine::Node::create(), 0);
    EXPECT_EQ(2u, testsupport::childrenWithTag(scene(), 8).size());
    scenes->closeFullScreenLayer();
    EXPECT_EQ(1u, testsupport::childrenWithTag(scene(), 8).size());
    scenes->closeFullScreenLayer();
    // One close more than there are windows, which must be harmless.
    scenes->closeFullScreenLayer();
    EXPECT_EQ(nullptr, scenes->getFullScreenLayer());

    engine::Node* main = engine::Node::create();
    scene()->addChild(main);
    scenes->setMainUILayer(main);
    engine::Node* first = engine::Node::create();
    scenes->addMainUILayer(first, 12);
    // The tag is already taken, so the newcomer is dropped and the first layer stays.
    scenes->addMainUILayer(engine::Node::create(), 12);
    EXPECT_EQ(1u, main->childCount());
    EXPECT_EQ(first, main->childByTag(12));
    scenes->removeMainUILayer(12);
    EXPECT_EQ(0u, main->childCount());

    // Without a game scene the game-scene hosts do nothing.
    values.clear();
    // These three would act on the game scene. The empty list afterwards shows that no frame was
    // opened.
    scenes->showHelpLayer(3);
    scenes->closeFuncFullScreenLayer();
    scenes->removeFuncLayer();
    EXPECT_TRUE(values.empty());

    // Opening by function id goes through the window registry, in the frame kind of the id.
    scenes->gotoFullScreenLayer(7300);
    EXPECT_TRUE(log.contains("no window for id 7300"));
    EXPECT_EQ(nullptr, scenes->getFullScreenLayer());
    // Registering the id is enough to make the same call succeed.
    WindowRegistry::shared().registerWindow(
        7300, [] { return engine::Node::create(); }, 0);
    scenes->gotoFullScreenLayer(7300);
    EXPECT_NE(nullptr, scenes->getFullScreenLayer());
    // The window came up in the full-screen frame, with 5 as its value.
    EXPECT_EQ("FullScreenLayer:5", values.back());
}

// The manager remembers its overlay views, but they belong to the scene and can leave without it.
// These steps check that such a view is not used again.
TEST_F(SceneManagerTest, ViewsThatLeftAreReplacedNotReused) {
    scenes->showQuickTip("one");
    XTipView* first = scenes->quickTipView();
    ASSERT_NE(nullptr, first);
    scenes->showQuickTip("two");
    // While the view is on the scene a further tip becomes another strip in it.
    EXPECT_EQ(first, scenes->quickTipView());
    EXPECT_EQ(2u, first->strips().size());

    // A view that removed itself is gone; the next tip makes a new one.
    first->removeFromParent();
    // Runs one frame between the removal and the check.
    driver.step();
    EXPECT_EQ(nullptr, scenes->quickTipView());
    scenes->showQuickTip("three");
    ASSERT_NE(nullptr, scenes->quickTipView());
    EXPECT_EQ(scene(), scenes->quickTipView()->parent());

    // After a scene change every overlay is made again on the new scene.
    scenes->showNotice("notice");
    scenes->showRoleBanner("banner");
    // Keeps the old notice alive. Otherwise the new one could be created at the same address, and
    // comparing the pointers would prove nothing.
    engine::Retained<XTipView> oldNotice(scenes->noticeView());
    engine::Scene* next = switchScene();
    scenes->showQuickTip("four");
    scenes->showNotice("again");
    scenes->showRoleBanner("again");
    ASSERT_NE(nullptr, scenes->quickTipView());
    EXPECT_EQ(next, scenes->quickTipView()->parent());
    EXPECT_NE(oldNotice.get(), scenes->noticeView());
    EXPECT_EQ(next, scenes->noticeView()->parent());
    EXPECT_EQ(next, scenes->roleBanner()->parent());
    // The new banner starts empty, so it holds just the text given after the change and not the
    // earlier one.
    EXPECT_EQ(1u, scenes->roleBanner()->texts().size());
}

// Tips queued together are spread over time. The first appears at once and the others follow about
// 0.2 s apart, so three texts need two waits.
TEST_F(SceneManagerTest, PendingTipsShowInTurnAndVisibilityIsPosted) {
    for (const char* text : {"a", "b", "c"})
        scenes->addPendingQuickTip(text);
    scenes->autoShowQuickTip();
    ASSERT_NE(nullptr, scenes->quickTipView());
    // One strip is shown and two tips still wait, so the call took exactly one from the queue.
    EXPECT_EQ(1u, scenes->quickTipView()->strips().size());
    EXPECT_EQ(2u, scenes->pendingQuickTipCount());
    // Slightly longer than the interval, so each wait lets one more tip through.
    driver.advance(0.21f);
    EXPECT_EQ(1u, scenes->pendingQuickTipCount());
    driver.advance(0.21f);
    EXPECT_EQ(0u, scenes->pendingQuickTipCount());
    EXPECT_EQ(3u, scenes->quickTipView()->strips().size());
    driver.advance(0.5f); // keeps alternating with nothing to show

    std::vector<long long> posted;
    // The observer writes into a local list, so it has to be removed before the test ends.
    engine::NotificationCenter::shared().addObserver(this, "ShowQuickTip_Notification", [&](engine::RefCounted* o) {
        // The default of -1 would show up in the list if the notification came without a number.
        posted.push_back(engine::valueAsInteger(o, -1));
    });
    scenes->setQuickTipVisable(false);
    scenes->setQuickTipVisable(true);
    engine::NotificationCenter::shared().removeObserver(this, "ShowQuickTip_Notification");
    // Hiding posts 0 and showing posts 1, in the order of the calls.
    EXPECT_EQ((std::vector<long long>{0, 1}), posted);
    EXPECT_EQ(1, scenes->quickTipVisibility());
}

// Between two fights the fade-out must have left the scene. Ending the fight is not enough to let
// the next one in.
TEST_F(SceneManagerTest, FightReportsWaitForTheFadeOut) {
    engine::Node* fight = engine::Node::create();
    ASSERT_TRUE(scenes->pushFightScene(fight));
    // The fight at tag 800 is still shown, so a second one is refused.
    EXPECT_FALSE(scenes->pushFightScene(engine::Node::create()));
    scenes->popFightScene();
    EXPECT_EQ(nullptr, scene()->childByTag(800));
    // Closing the fight puts the fade-out at 801 in its place.
    ASSERT_NE(nullptr, scene()->childByTag(801));
    EXPECT_EQ(801, scene()->childByTag(801)->zOrder());
    EXPECT_FALSE(scenes->isNowFighting);
    // The flag is already false here, so what refuses this fight is the fade-out still on the
    // scene.
    EXPECT_FALSE(scenes->pushFightScene(engine::Node::create()));
    // The registered frame does not leave by itself, so the test removes it to play the end of the
    // fade.
    scene()->removeChildByTag(801);
    EXPECT_TRUE(scenes->pushFightScene(engine::Node::create()));
}

// The send path logs "now is disconnect!" for every request it is handed without a connection,
// so the count of that line is the count of requests that got past the guard.
TEST_F(SceneManagerTest, SceneChangesAreSentAtMostOncePerThreeSeconds) {
    testsupport::LogCapture log;
    // Left empty, since the test counts requests and does not look at their content.
    game::GScene::Msg_70_3 move;
    // A result of 1 means the request went on to be sent, 0 that the guard held it back.
    EXPECT_EQ(1, scenes->sendMessageSwitchScenes(70, 3));
    EXPECT_TRUE(scenes->isCanSwitchScenes);
    // Still inside the 3 s that began with the first send.
    driver.advance(2.9f);
    // Taken after the first send, because that one may already have shown a tip of its own.
    const std::size_t tipsAfterFirst = scenes->quickTipView()->strips().size();
    // The form with a message and the one without share a single guard, so both are refused.
    EXPECT_EQ(0, scenes->sendMessageSwitchScenes(70, 3, move, 1));
    EXPECT_EQ(0, scenes->sendMessageSwitchScenes(70, 3));
    EXPECT_EQ(1u, log.count("now is disconnect!"));
    // Each refused request tells the player with one strip.
    EXPECT_EQ(tipsAfterFirst + 2, scenes->quickTipView()->strips().size());
    // The guard ends 3 s after the send even though no reply came.
    driver.advance(0.2f);
    EXPECT_FALSE(scenes->isCanSwitchScenes);
    EXPECT_EQ(1, scenes->sendMessageSwitchScenes(70, 3));
    EXPECT_EQ(2u, log.count("now is disconnect!"));
}

// A fight changes two global settings, the speed of the clock and the default pixel format. If
// either outlived the fight, the rest of the game would run too fast or load its pictures in the
// wrong format, so both ways out are tried: closing it and changing the scene.
TEST_F(SceneManagerTest, AFightRunsFastAndRestoresTheClockAndPixelFormatHoweverItLeaves) {
    engine::Scheduler& clock = engine::Director::shared().scheduler();
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    // The format in force when the fight begins, and the one that must come back after it.
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    testsupport::LogCapture log;

    ASSERT_TRUE(scenes->pushFightScene(engine::Node::create()));
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.56f);
    // The fight loads its sheets in another format; it must not outlive the fight.
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    // A refused fight must not save the settings again. The current format is RGBA8888 at this
    // moment, yet closing the fight brings back RGBA4444.
    EXPECT_FALSE(scenes->pushFightScene(engine::Node::create()));
    EXPECT_TRUE(log.contains("fight report dropped, the previous fight is still shown"));
    scenes->popFightScene();
    // The speed is back as soon as the fight closes, while the fade-out is still shown.
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.f);
    EXPECT_EQ(textures.defaultPixelFormat(), engine::PixelFormat::RGBA4444);
    EXPECT_FALSE(scenes->pushFightScene(engine::Node::create()));
    EXPECT_TRUE(log.contains("fight report dropped, the fade-out of the previous fight is still shown"));

    // A fight left behind by a scene change restores them too, once.
    scene()->removeChildByTag(801);
    ASSERT_TRUE(scenes->pushFightScene(engine::Node::create()));
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.56f);
    textures.setDefaultPixelFormat(engine::PixelFormat::RGB565);
    // The fight is never closed here. Losing its scene is what restores the clock and the format.
    switchScene();
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.f);
    EXPECT_EQ(textures.defaultPixelFormat(), engine::PixelFormat::RGBA4444);
    // The new scene has no fight and no fade-out, so the next fight starts at once and speeds up
    // the clock again.
    ASSERT_TRUE(scenes->pushFightScene(engine::Node::create()));
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.56f);
    scenes->popFightScene();
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.f);
}

// After a reconnect the open dialogs, windows and banners must go, while lasting parts of the main
// interface stay.
TEST_F(SceneManagerTest, ReconnectClearsTheTransientWindows) {
    scenes->setGameScene(scene());
    engine::Node* main = engine::Node::create();
    scenes->setMainUILayer(main);
    scenes->addGameSceneLayer(main, 6);
    // Layers 51, 12, 13 and 10 are expected to be closed. Layer 20 is there to show that the
    // others are left alone.
    for (int tag : {51, 12, 13, 10, 20})
        main->addChild(engine::Node::create(), tag, tag);
    scenes->addGameSceneLayer(engine::Node::create(), SceneManager::kFuncLayerTag);
    scenes->addYesNoDialog(engine::Node::create());
    scenes->addYesNoTipDialog(engine::Node::create());
    scenes->openFullScreenLayer(engine::Node::create(), 0);
    scenes->showRoleBanner("role");
    scenes->showActivityBanner("activity");

    scenes->closeLayerWhenReconnect();
    // Looks at the scene itself, where the dialogs, the full-screen window and the function layer
    // were added.
    for (int tag : {700, 701, 8, 10})
        EXPECT_EQ(nullptr, scene()->childByTag(tag)) << tag;
    EXPECT_EQ(nullptr, scenes->roleBanner());
    EXPECT_EQ(nullptr, scenes->activityBanner());
    // Searches the scene too, since a manager that merely forgot its banners would pass the two
    // checks above.
    EXPECT_TRUE(testsupport::nodesOfType<XBanner>(scene()).empty());
    ASSERT_EQ(1u, main->childCount());
    EXPECT_EQ(20, main->children()[0]->tag());
    // Runs one more frame with the windows gone, so that an update still reaching for one of them
    // would show.
    driver.step();
}

TEST_F(SceneManagerTest, APurgedManagerStartsWithEmptyHosts) {
    scenes->setGameScene(scene());
    scenes->showQuickTip("tip");
    // Changed from its initial value, so the check below can tell a new manager from the old one.
    scenes->longLoadingModule = 20;
    SceneManager::purgeSceneManager();
    // After the purge the fixture's own pointer refers to the old manager, so the rest of the test
    // uses this one.
    SceneManager* fresh = SceneManager::sharedSceneManager();
    EXPECT_EQ(nullptr, fresh->getGameScene());
    EXPECT_EQ(nullptr, fresh->quickTipView());
    EXPECT_EQ(SceneManager::kNothingAwaited, fresh->longLoadingModule);
    // The old tip view stays on the scene, owned by it.
    EXPECT_EQ(1u, testsupport::nodesOfType<XTipView>(scene()).size());
}

// The function menu bar on the game scene: its currency list follows the function, and the
// main interface's button replaces it.
using SceneManagerFunctionBarTest = toolkit::ToolkitTest;

// Follows the function bar from missing, through a currency change, to its removal. Both currency
// calls are made once without a bar and once with it.
TEST_F(SceneManagerFunctionBarTest, CurrencyListAndButtonSwitch) {
    SceneManager* manager = SceneManager::sharedSceneManager();
    testsupport::LogCapture log;
    manager->changeMoneyView(1140); // no game scene, no bar: nothing
    manager->updateMenoyView();
    manager->setGameScene(scene());
    // Built for function 1110, so the later change to 1560 has to reach a bar that already exists.
    FunctionLayer* bar = FunctionLayer::createWithArray({1110}, 0, 0, FunctionLayer::tFunctionLayerType_MainUI);
    manager->addGameSceneLayer(bar, SceneManager::kFuncLayerTag);
    driver.step();
    manager->changeMoneyView(1560);
    // The list now has one currency, as function 1560 asks.
    EXPECT_EQ(bar->moneyView()->count(), 1);
    manager->updateMenoyView();

    // The bar goes; the main interface opens the button (its own tests show it), here there is none.
    manager->gotoFunctionLayer(2000, 1140);
    // One frame passes before the test checks that the bar has gone.
    driver.step();
    EXPECT_EQ(scene()->childByTag(SceneManager::kFuncLayerTag), nullptr);
    // The manager must also stop returning the bar, or later calls would work on a node that has
    // left the scene.
    EXPECT_EQ(manager->getFuncLayer(), nullptr);
    EXPECT_TRUE(log.contains("SceneManager: no main interface to open button 2000"));
}

} // namespace
