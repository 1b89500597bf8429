/*
 * Checks the frame around a full-screen window: which buttons and backgrounds each layout type
 * gets, what its buttons open, how closing is handled and which touches it lets through. The
 * fixture registers simple parts and windows and hooks the game services, so that opened ids and
 * closing steps are logged in order. Tests then open a frame through the scene manager, tap real
 * button positions and compare the logs. Frames, hooks and the script engine live in shared
 * objects, so the fixture resets them around each test.
 */
#include "ui/FullScreenLayer.h"
#include "app/ScriptStartup.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "app/ScriptStartup.h"
#include "net/GlobalHandlerViews.h"
#include "records/GlobalDataHelper.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

namespace {

// A layer below the frame that counts the touches it is offered.
class CountingLayer : public engine::Layer {
public:
    static CountingLayer* create() { return engine::createAutoreleased<CountingLayer>(); }
    // Claims the touch without swallowing it, so layers that are asked later still get their turn.
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class FullScreenLayerTest : public toolkit::ToolkitTest {
protected:
    FullScreenLayerTest() {
        GlobalDataHelper::purgeGlobalData();
        // The pictures are 100 x 100, so (50, 50) is the middle of a button; tapItem relies on
        // that.
        for (const char* name : {"funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", "com_btn_back_n.png",
                                 "com_btn_back_s.png", "funcbtn_2500.png", "com_layer_bg.png"})
            frame(name, 100, 100);
        FullScreenLayer::registerPart();
        WindowRegistry::shared().registerPart(FullScreenLayer::kChatPreviewPart,
                                              [](engine::Node*, int) { return engine::Node::create(); });
        // Counts the panels made, so the layout test can tell how many types ask for one.
        WindowRegistry::shared().registerPart(FullScreenLayer::kHeadPanelPart, [this](engine::Node*, int) {
            ++headPanels;
            return engine::Node::create();
        });
        // Sub-screens: a swallowing layer at the priority given, holding the window.
        WindowRegistry::shared().registerPart(WindowRegistry::kSubFullScreenFrame, [](engine::Node* content, int p) {
            engine::Layer* sub = engine::Layer::create();
            sub->setTouchPriority(p);
            sub->setSwallowsTouches(true);
            sub->setReceivesTouches(true);
            sub->addChild(content);
            return static_cast<engine::Node*>(sub);
        });
        // These windows are empty nodes that log their id when created, which is how tests see
        // what a button opened.
        for (int id : {1120, 1190, 1100}) {
            WindowRegistry::shared().registerWindow(id, [this, id]() {
                opened.push_back(id);
                return engine::Node::create();
            });
        }
        // The hooks sit in shared objects and capture this fixture. They must be taken out again
        // before it goes, which the destructor does.
        GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
        hooks.tutorialShowPointNode = [this]() { steps.push_back("showPoint"); };
        GlobalHandlerViews::shared().tutorialBackToMainUI = [this](int) { steps.push_back("backToMainUI"); };
        hooks.mainUINewActiveOpen = [this]() { steps.push_back("newActiveOpen"); };
        hooks.continueAutoTask = [this]() { steps.push_back("continueAutoTask"); };
        // Reads the flag at the time of the call, so a test may change onCity after the hooks are
        // set.
        hooks.isCityMap = [this]() { return onCity; };
    }
    ~FullScreenLayerTest() override {
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        GlobalHandlerViews::shared().reset();
        GlobalDataHelper::purgeGlobalData();
        engine::ScriptEngine::purgeSharedEngine();
    }

    // Opens a frame with empty content the way the game does. The result is null when the scene
    // manager holds no frame of this type.
    FullScreenLayer* open(int type) {
        SceneManager::sharedSceneManager()->openFullScreenLayer(engine::Node::create(), type);
        driver.step();
        return dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    }
    void tapItem(engine::Node* item) {
        touch.tap(at(item->localToWorld({50, 50}).x, item->localToWorld({50, 50}).y));
        driver.step();
    }
    // The back button is the item with tag 100 inside the back menu, so this needs a layout type
    // that has one; types 4 and 12 do not.
    void tapBack(FullScreenLayer* frame) { tapItem(frame->childByTag(FullScreenLayer::kBackMenuTag)->childByTag(100)); }

    int headPanels = 0;
    bool onCity = false;
    std::vector<int> opened;
    std::vector<std::string> steps;
};

struct Layout {
    int type;
    bool chat;
    std::vector<std::vector<float>> quick; // function id, dx from the right edge, dy from the bottom
    bool plate;
    float backDy; // 0: no back button
    int backZ;
    int backPriority;
};

TEST_F(FullScreenLayerTest, BuildsEachLayoutType) {
    // Offsets count from the right edge of a 1280 wide screen: -60 gives x 1220, straight above
    // the back button, and -540 gives x 740. Type 8 is the one whose back menu has priority 45, so
    // it is asked before the others at 49. The unknown type -1 gets none of the checked parts.
    const Layout layouts[] = {
        {0, false, {}, false, 90, 10, 49},
        {1, false, {}, true, 70, 11, 49},
        {2, false, {}, false, 90, 10, 49},
        {3, false, {{1120, -60, 180}}, true, 70, 11, 49},
        {4, false, {}, false, 0, 0, 0},
        {5, true, {{1120, -60, 180}}, true, 70, 10, 49},
        {6, false, {}, false, 90, 10, 49},
        {7,
         true,
         {{1120, -540, 70}, {1210, -420, 70}, {1220, -300, 70}, {1300, -180, 70}, {1190, -60, 180}},
         true,
         70,
         10,
         49},
        {8, false, {}, false, 90, 10, 45},
        {9, true, {{1100, -420, 70}, {1210, -300, 70}, {1300, -180, 70}}, true, 70, 10, 49},
        {10, true, {{1100, -420, 60}, {1210, -300, 60}, {1300, -180, 60}}, true, 60, 10, 49},
        {11, true, {}, true, 70, 11, 49},
        {12, false, {}, false, 0, 0, 0},
        {-1, false, {}, false, 0, 0, 0},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE("type " + std::to_string(layout.type));
        // Created directly and never opened, so the types are compared without a current frame in
        // the scene manager.
        FullScreenLayer* frame = FullScreenLayer::create(engine::Node::create(), layout.type);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->chatPreview() != nullptr, layout.chat);
        engine::Menu* quick = frame->quickMenu();
        // An empty list means there is no quick menu at all, not a menu without items.
        ASSERT_EQ(quick != nullptr, !layout.quick.empty());
        if (quick) {
            EXPECT_EQ(quick->touchPriority(), 49);
            EXPECT_EQ(quick->zOrder(), 10);
            ASSERT_EQ(quick->children().size(), layout.quick.size());
            for (std::size_t i = 0; i < layout.quick.size(); ++i) {
                engine::Node* item = quick->children().at(i);
                EXPECT_EQ(item->tag(), int(layout.quick[i][0]));
                EXPECT_EQ(item->position(), engine::Point(1280.f + layout.quick[i][1], layout.quick[i][2]));
            }
        }
        engine::Node* back = frame->childByTag(FullScreenLayer::kBackMenuTag);
        ASSERT_EQ(back != nullptr, layout.backDy != 0);
        if (back) {
            auto* menu = dynamic_cast<engine::Menu*>(back);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->touchPriority(), layout.backPriority);
            EXPECT_EQ(menu->zOrder(), layout.backZ);
            ASSERT_NE(menu->childByTag(100), nullptr);
            EXPECT_EQ(menu->childByTag(100)->position(), engine::Point(1220.f, layout.backDy));
        }
        // Content (z 5), optional page background (z 1) and plate (z 10 sprite at the back button).
        int plates = 0, pages = 0;
        for (engine::Node* child : frame->children()) {
            if (child->zOrder() == 1)
                ++pages;
            // The menus and the chat preview are left out because they can share z 10 with the
            // plate. The position then picks the plate from what remains.
            if (child->zOrder() == 10 && child != back && child != quick && child != frame->chatPreview() &&
                child->position() == engine::Point(1220.f, layout.backDy))
                ++plates;
        }
        EXPECT_EQ(plates, layout.plate ? 1 : 0);
        EXPECT_EQ(pages, layout.type == 2 ? 1 : 0);
    }
    // Across all the types above a single head panel is created; a second type asking for one
    // would raise the count.
    EXPECT_EQ(headPanels, 1);
}

TEST_F(FullScreenLayerTest, QuickButtonsOpenSubScreensUnderALockOfTwoSeconds) {
    FullScreenLayer* frame = open(7);
    ASSERT_NE(frame, nullptr);
    // This tap starts the two seconds. The sub-screen is added last, at z 20, and the shared flag
    // stays set while the lock lasts.
    tapItem(frame->quickMenu()->childByTag(1120));
    EXPECT_EQ(opened, std::vector<int>{1120});
    ASSERT_EQ(frame->children().back()->zOrder(), 20);
    EXPECT_TRUE(GlobalDataHelper::sharedGlobalDataHelper()->isPersonLayerOpened);
    // The open sub-screen (48) keeps taps from the quick buttons (49).
    tapItem(frame->quickMenu()->childByTag(1190));
    EXPECT_EQ(opened, std::vector<int>{1120});
    // Closed again, a tap within 2 s of the first shows the tip and opens nothing.
    frame->children().back()->removeFromParent(true);
    driver.advance(1.5f);
    tapItem(frame->quickMenu()->childByTag(1190));
    EXPECT_EQ(opened, std::vector<int>{1120});
    ASSERT_NE(SceneManager::sharedSceneManager()->quickTipView(), nullptr);
    // That makes 2.1 s since the first tap and 0.6 s since the refused one. The button works
    // again, so a refused tap does not start the lock anew.
    driver.advance(0.6f);
    EXPECT_FALSE(GlobalDataHelper::sharedGlobalDataHelper()->isPersonLayerOpened);
    tapItem(frame->quickMenu()->childByTag(1190));
    EXPECT_EQ(opened, (std::vector<int>{1120, 1190}));
}

TEST_F(FullScreenLayerTest, ForgingButtonOpensTheForgingWindow) {
    // Registered under the button's own id and logging itself, so the empty log after the tap
    // proves the button opens something else.
    WindowRegistry::shared().registerWindow(1300, [this]() {
        opened.push_back(1300);
        return engine::Node::create();
    });
    FullScreenLayer* frame = open(10);
    tapItem(frame->quickMenu()->childByTag(1300));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(frame->children().back()->zOrder(), 20);
    // The registered sub-screen part wraps the window as its first child, so the tab window is
    // found one level down.
    auto* window = dynamic_cast<TabLayer*>(frame->children().back()->children().at(0));
    ASSERT_NE(window, nullptr);
    // 1310 is the forging window's tab strip; 1300 itself would be an empty router entry.
    EXPECT_NE(window->currentPage(), nullptr);
}

TEST_F(FullScreenLayerTest, CloseRunsTheCallbackThenTheScriptThenTheDefault) {
    lua_State* L = ScriptStartup::startScriptEngine()->state();
    ASSERT_EQ(luaL_dostring(L, "closed = 0; function onClose() closed = closed + 1 end"), 0);
    lua_getglobal(L, "onClose");
    // The handle keeps the function reachable for the frame; the pop afterwards leaves the script
    // stack as it was.
    const int handle = engine::ScriptEngine::retainFunction(L, -1);
    lua_pop(L, 1);
    auto scriptCloses = [L]() {
        lua_getglobal(L, "closed");
        const int n = int(lua_tointeger(L, -1));
        lua_pop(L, 1);
        return n;
    };

    // With the tutorial flag and the city map both set, closing also runs the tutorial step, and
    // the frame's type decides which one: type 1 goes back to the main interface, type 6 shows the
    // pointer.
    GlobalDataHelper::sharedGlobalDataHelper()->isTutorial = true;
    onCity = true;
    FullScreenLayer* frame = open(1);
    engine::Node* owner = engine::Node::create();
    scene()->addChild(owner);
    int callbacks = 0;
    frame->addCloseClickEvent(owner, [&](engine::Node* target, FullScreenLayer* sender) {
        EXPECT_EQ(target, owner);
        EXPECT_EQ(sender, frame);
        ++callbacks;
    });
    frame->registerScriptFullScreenCloseHandler(handle);
    EXPECT_EQ(frame->getScriptHandler(), handle);
    // All three ways of closing are available here and the callback wins: the script count stays 0
    // and the frame stays open, so removing it is left to the callback. The three closing steps
    // run all the same.
    tapBack(frame);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(scriptCloses(), 0);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getFullScreenLayer(), frame);
    EXPECT_EQ(steps, (std::vector<std::string>{"backToMainUI", "newActiveOpen", "continueAutoTask"}));

    // The callback's target gone: the script handler runs; the frame stays.
    owner->removeFromParent(true);
    driver.step();
    tapBack(frame);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(scriptCloses(), 1);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getFullScreenLayer(), frame);

    // Neither: the frame removes itself.
    frame->unregisterScriptFullScreenCloseHandler();
    EXPECT_EQ(frame->getScriptHandler(), 0);
    tapBack(frame);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getFullScreenLayer(), nullptr);

    // Type 6 on the city map brings the guide pointer back instead.
    steps.clear();
    FullScreenLayer* six = open(6);
    tapBack(six);
    EXPECT_EQ(steps, (std::vector<std::string>{"showPoint", "newActiveOpen", "continueAutoTask"}));
}

TEST_F(FullScreenLayerTest, SwallowsEveryTouchAtFiftyButLetsTheContentAndButtonsWork) {
    CountingLayer* below = CountingLayer::create();
    below->setTouchPriority(0);
    below->setReceivesTouches(true);
    scene()->addChild(below);
    CountingLayer* behind = CountingLayer::create();
    // The two layers lie on either side of the frame's priority of 50: the one at 0 is asked
    // before it and the one at 60 after it.
    behind->setTouchPriority(60);
    behind->setReceivesTouches(true);
    scene()->addChild(behind);
    driver.step();

    FullScreenLayer* frame = open(0);
    ASSERT_NE(frame, nullptr);
    touch.tap(at(300, 300));
    driver.step();
    EXPECT_EQ(behind->touches, 0);
    EXPECT_EQ(below->touches, 1); // lower priorities are asked first
    // The back button still works although the frame swallows touches, because its menu at 49 is
    // asked first.
    tapBack(frame);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getFullScreenLayer(), nullptr);
    touch.tap(at(300, 300));
    driver.step();
    // The count is 1 and not 2 or 3, so neither the earlier tap nor the one on the back button got
    // through; only the tap after closing did.
    EXPECT_EQ(behind->touches, 1);
}

TEST_F(FullScreenLayerTest, FunctionMenuButtonOpensTheBarOnTheGameScene) {
    // The bar is attached to the game scene rather than to the frame, so a scene has to be set
    // before the function is called.
    SceneManager::sharedSceneManager()->setGameScene(scene());
    FullScreenLayer* frame = open(0);
    // Without a list from the main interface the bar refuses to open.
    frame->deelWithAllFunction(2000, 1190);
    EXPECT_EQ(scene()->childByTag(SceneManager::kFuncLayerTag), nullptr);
    // The hook returns functions for menu 2000 only. The bar opens because the list is no longer
    // empty, and 1190, the second argument below, becomes its current function.
    GameHelper::sharedGameHelper()->services().mainUIMenuFunctions = [](int menu) {
        return menu == 2000 ? std::vector<int>{1120, 1190} : std::vector<int>();
    };
    frame->deelWithAllFunction(2000, 1190);
    auto* bar = dynamic_cast<FunctionLayer*>(scene()->childByTag(SceneManager::kFuncLayerTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currentFunctionId(), 1190);
    EXPECT_EQ(bar->zOrder(), 10);
}

} // namespace
