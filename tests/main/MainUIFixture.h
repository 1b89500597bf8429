/*
 * Starts each main-interface test from purged global data and puts lambdas that write into fixture
 * members in place of the interface's neighbours. Calls to hooks land as text in steps and
 * full-screen windows in opened, while mapKind, idlePlay and questButton supply the answers to the
 * interface's questions. The constructor prepares hooks, pictures and windows, after which a test
 * adjusts the data and calls makeHud. Scripts are optional, but startScripts has to come before
 * scriptCalls or setScriptGlobal. Both records grow until a test clears them.
 */
#pragma once

// Set-up of the main-interface tests: the toolkit's 1280 x 960 scene on the manual clock, the
// interface's pictures as sprite frames, the player's state, the neighbours of the interface (map
// manager, task tracker, guide layer) as recording hooks, recording windows in the window registry,
// and a script engine whose screen functions record their calls.

#include "app/ScriptStartup.h"
#include "data/GlobalDataObject.h"
#include "engine/script/ScriptEngine.h"
#include "main/MainUIChatNode.h"
#include "main/MainUILayer.h"
#include "main/MainUIZoomButton.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/ServerObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenFixture.h"
#include "tests/ui/ToolkitFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TabLayer.h"
#include "world/TaskManager.h"

#include <lua.hpp>

#include <string>
#include <vector>

namespace mainuitest {

using testsupport::designRow;

// The function icons the tests draw (the others fall back to "funcbtn_0.png").
inline const std::vector<int>& iconIds() {
    // The reference-picture test walks the same list to draw its own icons, so an id added here
    // gets a picture there too.
    static const std::vector<int> ids{1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 2000,  2200,
                                      2500, 3100, 3300, 3410, 3500, 3600, 3612, 3800, 4200,  4241,
                                      4400, 4402, 4500, 4502, 4504, 4800, 4900, 4950, 14000, 14001};
    return ids;
}

class MainUITest : public toolkit::ToolkitTest {
protected:
    MainUITest() {
        // The purge comes first and the pointer is fetched after it, so the values below go into
        // the new data object.
        GlobalDataHelper::purgeGlobalData();
        GlobalHandlerViews::shared().reset();
        GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
        global->mainRoleObject->level = 40;
        global->guideId = 60;
        global->finishGuideId = 60;
        global->globalDataObject->isOpenTaskPanel = 0;
        drawPictures();

        GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
        // Captures the fixture, not the value, so a test can change mapKind while the interface
        // exists and the next question gets the new answer.
        hooks.mapLayerType = [this]() { return mapKind; };
        hooks.stopAutoTask = [this]() { steps.push_back("stopAutoTask"); };
        hooks.stopMainRoleMove = [this]() { steps.push_back("stopMainRoleMove"); };
        hooks.mainRoleInIdlePlay = [this]() { return idlePlay; };
        hooks.showHangInfo = [this]() { steps.push_back("showHangInfo"); };
        hooks.tutorialShowPointNode = [this]() { steps.push_back("showPointer"); };
        GlobalHandlerViews::shared().tutorialHidePointNode = [this]() { steps.push_back("hidePointer"); };
        GlobalHandlerViews::shared().tutorialBackToMainUI = [this](int) { steps.push_back("backToMainUI"); };
        hooks.tutorialPointToButton = [this](int anchor, int kind) {
            steps.push_back("pointToButton " + std::to_string(anchor) + " " + std::to_string(kind));
        };
        // Coordinates are cut to whole numbers, which keeps the recorded text short and exact to
        // compare: 99.9 is written as 99.
        hooks.tutorialPointToNode = [this](const engine::Point& at, int direction, int kind) {
            steps.push_back("pointToNode " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " " +
                            std::to_string(direction) + " " + std::to_string(kind));
        };
        hooks.tutorialInitButtonPos = [this](int anchor, const engine::Point& at) {
            steps.push_back("initButtonPos " + std::to_string(anchor) + " " + std::to_string(int(at.x)) + "," +
                            std::to_string(int(at.y)));
        };
        // Lends a plain pointer; the Retained member keeps the node alive, and a test that needs a
        // quest button has to set it first.
        hooks.taskMenuButton = [this]() { return questButton.get(); };
        hooks.taskMenuSetImage = [this](int image) { questImage = image; };
        hooks.taskMenuSetTutorialNodeShow = [this](bool shown) { questTutorial = shown; };

        // Full-screen windows: the frame records what it wraps and with which kind.
        WindowRegistry& registry = WindowRegistry::shared();
        // The entry is written before the frame is built, for example "tab 1100/0 k0" for frame
        // kind 0. The content becomes a child of the frame, and null content still gives a frame,
        // recorded as "nothing".
        registry.registerPart(WindowRegistry::kFullScreenFrame, [this](engine::Node* content, int kind) {
            opened.push_back(describe(content) + " k" + std::to_string(kind));
            engine::Node* frame = engine::Node::create();
            if (content)
                frame->addChild(content);
            return frame;
        });
        for (int id : {1500, 2200, 3110, 3400, 3401, 3500, 3800, 4120, 4500, 4502, 4600, 4700}) {
            registry.registerWindow(id, [id]() {
                engine::Node* screen = engine::Node::create();
                screen->setTag(id);
                return screen;
            });
        }
        // The separate tag 15005 tells this variant from the plain window 1500 in the recorded
        // text.
        registry.registerWindowVariant(1500, MainUILayer::kGangListVariant, []() {
            engine::Node* screen = engine::Node::create();
            screen->setTag(15005);
            return screen;
        });
        registry.registerPart(MainUILayer::kFriendsOnekeyAddPart, [](engine::Node*, int) {
            engine::Node* screen = engine::Node::create();
            screen->setTag(14001400);
            return screen;
        });
        // Has to be set before makeHud, which adds the interface through the scene manager.
        SceneManager::sharedSceneManager()->setGameScene(scene());
    }
    ~MainUITest() override {
        // The hooks hold lambdas that point to this fixture, so they are replaced while its
        // members still exist; a call made later would otherwise reach a dead object.
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        GlobalHandlerViews::shared().reset();
        GlobalDataHelper::purgeGlobalData();
        TaskManager::purgeTaskData();
        engine::ScriptEngine::purgeSharedEngine();
    }

    // Asks for a tab layer first, because that is a node too and would otherwise be described by
    // its tag, losing the function id and the requested tab.
    static std::string describe(engine::Node* content) {
        if (auto* tab = dynamic_cast<TabLayer*>(content))
            return "tab " + std::to_string(tab->functionId()) + "/" + std::to_string(tab->requestedTab());
        return content ? "screen " + std::to_string(content->tag()) : "nothing";
    }

    void drawPictures() {
        for (int id : iconIds())
            frame("funcbtn_" + std::to_string(id) + ".png", 80, 80, colourOf(id));
        frame("funcbtn_0.png", 80, 80, engine::Color4(90, 90, 90, 255));
        frame("funcbtn_btn_gongneng_n.png", 100, 100, engine::Color4(200, 160, 40, 255));
        frame("funcbtn_btn_gongneng_s.png", 100, 100, engine::Color4(240, 200, 60, 255));
        for (const char* name : {"taskPanl_rightbutton_n.png", "taskPanl_rightbutton_s.png", "taskPanl_button_n.png",
                                 "taskPanl_button_s.png"})
            frame(name, 80, 80, engine::Color4(60, 90, 140, 255));
        for (const char* name : {"taskPanl_rightbutton_right.png", "taskPanl_rightbutton_left.png",
                                 "taskPanl_up_arrow.png", "taskPanl_down_arrow.png"})
            frame(name, 20, 20, engine::Color4(250, 250, 250, 255));
        frame("taskPanl_progress_button.png", 90, 90, engine::Color4(120, 40, 40, 255));
        frame("taskPanl_progress.png", 800, 12, engine::Color4(240, 200, 40, 255));
        frame("taskPanl_progressBg.png", 820, 16, engine::Color4(40, 30, 20, 120));
        for (const char* name : {"com_btn_back_n.png", "com_btn_back_s.png", "funcbtn_btn_bg_s2.png"})
            frame(name, 60, 60);
    }
    // Spreads the ids over distinct fills; each channel stays within 60 to 239 and so fits a byte.
    // For 1100, red is 60 + 7700 % 180 = 200, green 140 and blue 100.
    static engine::Color4 colourOf(int id) {
        return engine::Color4(std::uint8_t(60 + id * 7 % 180), std::uint8_t(60 + id * 13 % 180),
                              std::uint8_t(60 + id * 29 % 180), 255);
    }

    // The interface on the game scene, as the game scene adds it, after its first frames.
    MainUILayer* makeHud() {
        MainUILayer* hud = MainUILayer::create();
        SceneManager::sharedSceneManager()->addGameSceneLayer(hud, MainUILayer::kLayerTag);
        SceneManager::sharedSceneManager()->setMainUILayer(hud);
        driver.step();
        return hud;
    }

    // A script state whose screen functions record "name(args)" into the global list `calls`.
    lua_State* startScripts() {
        lua_State* L = ScriptStartup::startScriptEngine()->state();
        // select('#', ...) also counts nil arguments, which the length of a table would not do
        // reliably, and tostring makes each one fit for joining. A call with nil and 2 is recorded
        // as "name(nil,2)".
        const char* code = R"lua(
calls = {}
local function recorder(name)
  return function(...)
    local args = {}
    for i = 1, select('#', ...) do args[#args + 1] = tostring(select(i, ...)) end
    calls[#calls + 1] = name .. "(" .. table.concat(args, ",") .. ")"
  end
end
for _, name in ipairs({"openMainUIMenuLayer", "openWonderfulMainLayer", "openZuiHuaSuanLayer",
    "openEverydayTaskLayer", "openJiJinLayer", "openShenBingMuBiaoLayer", "openMarriedBlessingLayer",
    "openTaskPanelLayer", "openSignInLayer"}) do
  _G[name] = recorder(name)
end
)lua";
        EXPECT_EQ(luaL_dostring(L, code), 0);
        return L;
    }
    // Reading consumes: the list is replaced by an empty one, so the next call returns only what
    // was recorded since. The text is copied before the pop, as Lua's pointer is good only while
    // the value is on the stack.
    std::string scriptCalls() {
        lua_State* L = engine::ScriptEngine::shared()->state();
        luaL_dostring(L, "return table.concat(calls, ';')");
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        luaL_dostring(L, "calls = {}");
        return text;
    }
    void setScriptGlobal(const std::string& assignment) {
        luaL_dostring(engine::ScriptEngine::shared()->state(), assignment.c_str());
    }

    // Taps the centre of a button node through the real touch path.
    void tapButton(engine::Node* node) {
        // The position is worked out at the moment of the tap, so it also hits a button that is
        // moving. The local origin is taken as the centre.
        const engine::Point world = node->localToWorld({0.f, 0.f});
        touch.tap(at(world.x, world.y));
        driver.step();
    }

    // The dispatch tests use 1 for a city and 2 for a dungeon.
    int mapKind = 1;
    bool idlePlay = false;
    int questImage = 0;
    // Starts as true so that a hook call passing false leaves a visible change.
    bool questTutorial = true;
    engine::Retained<engine::Node> questButton;
    std::vector<std::string> steps;
    std::vector<std::string> opened;
};

} // namespace mainuitest
