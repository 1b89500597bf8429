/*
 * Drives the scene manager through its public calls and judges it by what appears: recorded frames
 * and windows, script calls, log lines, requests at a local test server, and nodes found by tag on
 * the scene. The fixture's constructor plants the recorders and fetches the shared manager, and
 * its destructor puts the shared services and data back, because those singletons outlive a test.
 * Results are turned into short texts such as "frame 7 window 7210", so that a table of cases can
 * be compared by string. The recorders must be emptied between cases, since they only accumulate.
 */
#include "app/ScriptStartup.h"
#include "boss.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "engine/script/ScriptEngine.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "platform/RecordingHostBridge.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "records/ServerObject.h"
#include "records/TeamDataObject.h"
#include "scene.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ToolkitFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/GameHelper.h"
#include "ui/HangInfoView.h"
#include "ui/HelpLayer.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"
#include "ui/XTipView.h"
#include "world/BaseMapLayer.h"
#include "world/MainRole.h"
#include "world/MapData.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::designRow;

// The scene manager's function windows, fights, team return, reconnect and login return, with
// the frames, feature windows and scripts replaced by recorders: every window a registry creator
// makes is named, every frame records the kind it was given and the window it wraps, and every
// script function records its call.
class SceneManagerWindowsTest : public toolkit::ToolkitTest {
protected:
    SceneManagerWindowsTest() {
        GlobalDataHelper::purgeGlobalData();
        // Assigning a default Services drops callbacks left by earlier code. It has to precede
        // installServices, because an assignment afterwards would wipe out whatever had been put
        // there.
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        // The customer-service page opens in the host's browser, as start-up connects it.
        PlatformHelper::installServices();
        WindowRegistry& registry = WindowRegistry::shared();
        // The range 1000 to 12999 is wider than the ids the manager handles on purpose: when id
        // 1100 opens nothing, the manager has declined it, since a creator was available. The id
        // is captured by value because the loop variable changes.
        for (int id = 1000; id < 13000; ++id)
            registry.registerWindow(id, [this, id] { return named("window " + std::to_string(id)); });
        // The kind becomes part of the text, so wrapping window 7210 in kind 7 records "frame 7
        // window 7210" and a wrong kind fails the comparison.
        registry.registerPart(WindowRegistry::kFullScreenFrame, [this](engine::Node* content, int kind) {
            return frame("frame " + std::to_string(kind) + " " + nameOf(content), content);
        });
        // The kind is ignored here, so this frame's text carries no number: "function frame window
        // 7700".
        registry.registerPart(WindowRegistry::kFuncFullScreenFrame, [this](engine::Node* content, int) {
            return frame("function frame " + nameOf(content), content);
        });
        // A bare node is enough for the fade-out. The dropped-report test depends on it still
        // being shown after popFightScene.
        registry.registerPart(WindowRegistry::kFightFadeOut, [](engine::Node*, int) { return engine::Node::create(); });
        // For this part the integer is the tower floor, not a frame kind; putting it in the name
        // lets the team test see which floor was passed.
        registry.registerPart(WindowRegistry::kTowerFightLayer, [this](engine::Node*, int floor) {
            return named("tower at floor " + std::to_string(floor));
        });
        // The script functions write to one global, so only the latest call is kept. select('#',
        // ...) counts the arguments, nil included, which makes "openTuangouLayer/0" mean a call
        // without arguments.
        lua_State* L = ScriptStartup::startScriptEngine()->state();
        EXPECT_EQ(luaL_dostring(L,
                                "called = ''\n"
                                "function openTuangouLayer(...) called = 'openTuangouLayer/' .. select('#', ...) end\n"
                                "function openTeamLayer(kind) called = 'openTeamLayer ' .. kind end\n"),
                  0);
        scenes = SceneManager::sharedSceneManager();
        // Game scene and running scene are the same node in this fixture, which is why tags
        // belonging to either are looked up on scene().
        scenes->setGameScene(scene());
    }
    ~SceneManagerWindowsTest() override {
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        GameHelper::sharedGameHelper()->setCustomerServiceSettings({});
        GlobalHandlerViews::shared().reset();
        GlobalDataHelper::purgeGlobalData();
        MapManager::purgeMapManager();
        TaskManager::purgeTaskData();
        engine::ScriptEngine::purgeSharedEngine();
    }

    engine::Node* named(const std::string& name) {
        engine::Node* node = engine::Node::create();
        // The key is a bare address and holds no reference, so the map doesn't keep a window
        // alive. Naming a new node at a reused address replaces the old entry.
        names[node] = name;
        return node;
    }
    std::string nameOf(engine::Node* node) const {
        // Tab windows are asked for by type, since they don't come from a recorder and would
        // otherwise read "unnamed". A null node passes the cast test and also ends as "unnamed".
        if (dynamic_cast<TabLayer*>(node))
            return "tab window";
        auto it = names.find(node);
        return it != names.end() ? it->second : "unnamed";
    }
    // The entry is written when the frame is made, not when it is shown. The holder takes the
    // content as its child, so the window lives as long as its frame; null content gives an empty
    // holder.
    engine::Node* frame(const std::string& what, engine::Node* content) {
        opened.push_back(what);
        engine::Node* holder = engine::Node::create();
        if (content)
            holder->addChild(content);
        return holder;
    }
    // Reads and clears in one go: a second call returns an empty text, so a test case must call it
    // once and keep the result. The pop restores the Lua stack that getglobal grew.
    static std::string lastScript() {
        lua_State* L = engine::ScriptEngine::shared()->state();
        lua_getglobal(L, "called");
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        luaL_dostring(L, "called = ''");
        return text;
    }
    static GlobalDataHelper* state() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    // The tip view may not exist yet, which counts as zero. Strips can remain from earlier calls,
    // so callers compare the count before and after instead of testing for nonzero.
    std::size_t tipCount() const { return scenes->quickTipView() ? scenes->quickTipView()->strips().size() : 0; }

    SceneManager* scenes = nullptr;
    std::map<engine::Node*, std::string> names;
    std::vector<std::string> opened;
};

// What one function id opened, in words: frames, scripts, the help page, the browser, tips.
TEST_F(SceneManagerWindowsTest, EveryFunctionIdOpensWhatItsEntrySays) {
    // Pages open in the host's browser; the addresses are compared without their query.
    platform::RecordingHostBridge host;
    std::vector<std::string> browsed;
    GameHelper::sharedGameHelper()->setCustomerServiceSettings({"http://service.test/page", "", "salt"});
    struct Case {
        int functionId;
        // Goes into tongTianLayer before the call. It decides the outcome for id 8600, where floor
        // 59 yields only a tip and floor 60 opens the window.
        int towerFloor;
        std::string expected;
    };
    std::vector<Case> cases;
    for (int id : {3400, 3610, 3615, 3620, 3650, 3660, 3670, 3680, 4110, 4500, 4502,
                   7000, 7100, 7101, 7200, 7500, 8700, 8820, 8850, 9000, 9100, 9900})
        cases.push_back({id, 0, "frame 0 window " + std::to_string(id)});
    // These ids have a plain creator in the registry too, so "tab window" shows that the manager
    // built a TabLayer for them instead of using it.
    for (int id : {4210, 4220, 4230, 4240, 4400, 4900})
        cases.push_back({id, 0, "frame 0 tab window"});
    cases.insert(cases.end(), {
                                  {7210, 0, "frame 7 window 7210"},
                                  {7300, 0, "frame 5 window 7300"},
                                  {7900, 0, "frame 1 window 7900"},
                                  {9200, 0, "frame 1 window 9200"},
                                  {7700, 0, "function frame window 7700"},
                                  {4503, 0, "script openTuangouLayer/0"},
                                  {9500, 0, "script openTeamLayer 5"},
                                  {8600, 59, "tip"},
                                  {8600, 60, "frame 0 window 8600"},
                                  {12001, 0, "browser http://service.test/page"},
                                  {12004, 0, "help"},
                                  // Registered windows of ids outside the table stay closed.
                                  {1100, 0, "nothing"},
                                  {4253, 0, "nothing"},
                                  {12002, 0, "nothing"},
                              });
    for (const Case& c : cases) {
        opened.clear();
        browsed.clear();
        host.calls.clear();
        // A help layer from an earlier case would still be found under its tag and be counted
        // again.
        scene()->removeChildByTag(SceneManager::kHelpLayerTag);
        state()->roleBattleObject->tongTianLayer = c.towerFloor;
        const std::size_t tipsBefore = tipCount();
        scenes->gotoFullScreenLayer(c.functionId);
        for (const std::string& call : host.calls)
            if (call.rfind("openBrowser(", 0) == 0) {
                // "openBrowser(" is 12 characters and the closing parenthesis one more, hence 12
                // and size minus 13. For "openBrowser(abc?x=1)", 20 characters long, this takes 7
                // characters, "abc?x=1", and the next line cuts it to "abc". Without a question
                // mark the whole address stays.
                const std::string url = call.substr(12, call.size() - 13);
                browsed.push_back(url.substr(0, url.find('?')));
            }

        std::vector<std::string> seen = opened;
        if (const std::string script = lastScript(); !script.empty())
            seen.push_back("script " + script);
        for (const std::string& url : browsed)
            seen.push_back("browser " + url);
        if (dynamic_cast<HelpLayer*>(scene()->childByTag(SceneManager::kHelpLayerTag)))
            seen.push_back("help");
        if (tipCount() > tipsBefore)
            seen.push_back("tip");
        // More than one effect collapses to "several", which matches no expected text, so an id
        // that opens the right frame but also shows a stray tip fails.
        const std::string got = seen.empty() ? "nothing" : seen.size() == 1 ? seen[0] : "several";
        EXPECT_EQ(c.expected, got) << c.functionId;
    }
    // Frames went onto the running scene at tag 8, the function frame onto the game scene at 60.
    EXPECT_NE(nullptr, scene()->childByTag(SceneManager::kFullScreenTag));
    EXPECT_NE(nullptr, scene()->childByTag(SceneManager::kFuncFullScreenTag));
}

// The two boss requests go out to a real server with their type and the quick loading box.
TEST_F(SceneManagerWindowsTest, BossEntriesSendTheirRequestWithTheQuickLoadingBox) {
    testserver::TestServer server{testserver::Script(), false};
    ASSERT_TRUE(server.start());
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    ServerObject address;
    address.setHost("127.0.0.1");
    address.setPort(server.port());
    // The address is passed by pointer; as a local of the test it stays valid past
    // exitConnectThread below.
    socket->setServerInfo(&address);
    ASSERT_EQ(0, socket->startConnectThread());

    scenes->gotoFullScreenLayer(8200);
    EXPECT_EQ(std::make_pair(290, 0), std::make_pair(scenes->quickLoadingModule, scenes->quickLoadingCommand));
    scenes->gotoFullScreenLayer(9700);
    // Sending is asynchronous to the test, so it waits for both requests before reading them. The
    // size check then protects the indexing in the loop.
    ASSERT_TRUE(server.waitForRequests(2));
    const std::vector<testserver::Request> requests = server.requests();
    ASSERT_EQ(2u, requests.size());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(290, requests[i].module);
        EXPECT_EQ(0, requests[i].command);
        game::MBoss::Msg_290_0 body;
        ASSERT_TRUE(body.ParseFromString(requests[i].body));
        // Presence is checked separately because an unset protobuf number reads as its default,
        // normally 0, which would pass for the first request.
        EXPECT_TRUE(body.has_type());
        // The loop index doubles as the expected type: id 8200 sends 0 and id 9700 sends 1, in the
        // order they were called.
        EXPECT_EQ(i, body.type());
    }
    EXPECT_TRUE(opened.empty());
    // The connection is closed and its receive threads are awaited, for up to five seconds, before
    // the fixture's destructor purges data they could still be using.
    socket->exitConnectThread();
    EXPECT_TRUE(socket->waitForReceiveThreads(std::chrono::milliseconds(5000)));
    driver.steps(3);
}

// A report that comes while a fight or its fade-out is shown is dropped before any model or
// scene is made, with a line that names which one is in the way.
TEST_F(SceneManagerWindowsTest, FightReportsAreDroppedWhileAFightOrItsFadeOutIsShown) {
    testsupport::LogCapture log;
    game::GScene::Msg_70_8_ report;
    // One sprite makes the report non-empty, so the refusal below can't be put down to a report
    // without content.
    report.add_sprites()->set_bid(7);
    engine::Node* fight = engine::Node::create();
    ASSERT_TRUE(scenes->pushFightScene(fight));
    EXPECT_FALSE(scenes->changeToBaFightScene(report));
    EXPECT_TRUE(log.contains("fight report dropped, the previous fight is still shown"));
    EXPECT_EQ(fight, scene()->childByTag(SceneManager::kFightSceneTag));
    // Taking the fight away starts the fade-out, so the same report is now refused for the second
    // reason and no fight is found at the fight tag.
    scenes->popFightScene();
    EXPECT_FALSE(scenes->changeToBaFightScene(report));
    EXPECT_TRUE(log.contains("fight report dropped, the fade-out of the previous fight is still shown"));
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kFightSceneTag));
}

// Types 1 and 4 go by tongTianCurLayer, type 2 by wanAnCurLayer. A floor above zero opens the
// tower in a frame of kind 7, floor zero calls openTeamLayer with the type, and types 0, 3 and 5
// leave the current frame alone. With type 4 and floors 3 and 9 the result is "tower at floor 3";
// the two floors differ so that reading the wrong one shows.
TEST_F(SceneManagerWindowsTest, TeamDataReturnsToTheTowerOfItsKind) {
    struct Case {
        int teamType; // 0: no team held
        int tongTianFloor;
        int wanAnFloor;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, 5, 5, "nothing, frame kept"},        {1, 0, 5, "script openTeamLayer 1"},
        {1, 12, 0, "frame 7 tower at floor 12"}, {4, 3, 9, "frame 7 tower at floor 3"},
        {4, 0, 9, "script openTeamLayer 4"},     {2, 9, 4, "frame 7 tower at floor 4"},
        {2, 9, 0, "script openTeamLayer 2"},     {3, 5, 5, "nothing, frame kept"},
        {5, 5, 5, "nothing, frame kept"},
    };
    for (const Case& c : cases) {
        // Repeats until the tag is free, so a frame left by the previous case can't be mistaken
        // for the one opened next.
        while (scene()->childByTag(SceneManager::kFullScreenTag))
            scenes->closeFullScreenLayer();
        scenes->openFullScreenLayer(named("old"), 0);
        engine::Node* old = scenes->getFullScreenLayer();
        // Opening the old window has itself recorded a frame, so the list is emptied only after
        // that.
        opened.clear();
        state()->setTeamData(nullptr);
        if (c.teamType != 0) {
            auto* team = new TeamDataObject();
            team->type = c.teamType;
            state()->setTeamData(team);
        }
        state()->roleBattleObject->tongTianCurLayer = c.tongTianFloor;
        state()->roleBattleObject->wanAnCurLayer = c.wanAnFloor;
        scenes->goBackToSceneWithTeamData();

        std::string got = opened.empty() ? "" : opened[0];
        if (const std::string script = lastScript(); !script.empty())
            got = "script " + script;
        // The old frame may already be released here; its address is only compared, never
        // followed.
        const bool kept = scenes->getFullScreenLayer() == old;
        if (got.empty())
            got = kept ? "nothing, frame kept" : "nothing, frame closed";
        else
            EXPECT_FALSE(kept) << c.teamType;
        EXPECT_EQ(c.expected, got) << "team type " << c.teamType;
    }
}

// The idle-information layer, as its owner builds it: it counts the client's ends of idling.
class IdleLayer : public engine::Node, public HangInfoView {
public:
    static IdleLayer* create() { return engine::createAutoreleased<IdleLayer>(); }
    // Counts calls instead of removing the layer, so the test can still read the total afterwards.
    void exitHangByClient() override { ++exits; }
    int exits = 0;
};

TEST_F(SceneManagerWindowsTest, ReconnectEndsIdlingClosesTheMenuAndRereadsTheSwitches) {
    engine::Node* main = engine::Node::create();
    scenes->setMainUILayer(main);
    scenes->addGameSceneLayer(main, 6);
    scenes->showHangInfo(); // not registered yet: nothing
    EXPECT_EQ(nullptr, main->childByTag(SceneManager::kHangInfoTag));
    WindowRegistry::shared().registerPart(WindowRegistry::kHangInfoLayer,
                                          [](engine::Node*, int) { return IdleLayer::create(); });
    scenes->showHangInfo();
    scenes->showHangInfo();
    // Showing it twice must leave a single child, so a repeated call doesn't stack a second layer.
    ASSERT_EQ(1u, main->childCount());
    auto* idle = dynamic_cast<IdleLayer*>(main->childByTag(SceneManager::kHangInfoTag));
    ASSERT_NE(nullptr, idle);
    EXPECT_EQ(SceneManager::kHangInfoTag, idle->zOrder());
    EXPECT_EQ(engine::Point(640.f, 480.f), idle->position());

    scenes->exitHangByClient();
    scenes->closeLayerWhenReconnect();
    // One exit comes from the direct call, the other from closeLayerWhenReconnect, which must end
    // idling as well.
    EXPECT_EQ(2, idle->exits);

    // The switches are made again from the design table: what the table gives, defaults elsewhere.
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    // Column b feeds bigMapNum and c feeds maxChatNum. isOpenTaskPanel has no column here, so its
    // return from 0 to 1 shows that defaults are restored too.
    designRow("GlobalData", {{"b", "9"}, {"c", "30"}});
    config->isReconnecting = true;
    // Fetched before the reconnect and read after it, so the switches have to be refilled in this
    // same object, not replaced by a new one.
    GlobalDataObject* switches = state()->globalDataObject;
    switches->isOpenTaskPanel = 0;
    scenes->doSomeThingWhenReconnect();
    EXPECT_FALSE(config->isReconnecting);
    EXPECT_EQ(9, switches->bigMapNum);
    EXPECT_EQ(30, switches->maxChatNum);
    EXPECT_EQ(1, switches->isOpenTaskPanel);
}

TEST_F(SceneManagerWindowsTest, LoginReturnPurgesTheGameAndReleasesTheOldManagerAfterTheSceneChange) {
    testsupport::LogCapture log;
    // Level 40 is a marker: it must survive the refused return below and be gone after the real
    // one.
    state()->mainRoleObject->level = 40;
    scenes->gotoLoginScene();
    EXPECT_TRUE(log.contains("no login scene to go back to"));
    EXPECT_EQ(40, state()->mainRoleObject->level);
    EXPECT_EQ(scenes, SceneManager::sharedSceneManager());

    engine::WeakNodeRef login;
    // The creator captures the local by reference and points it at the newest login scene, so the
    // final check compares against the second one made.
    WindowRegistry::shared().registerPart(WindowRegistry::kLoginScene, [&](engine::Node*, int) {
        engine::Scene* made = engine::Scene::create();
        login.reset(made);
        return made;
    });
    MapManager::sharedMapManager()->sceneId = 13101;
    TaskManager::sharedTask()->isAutoTask = true;
    // A weak reference observes the manager without keeping it alive, so it turns null at the
    // moment of release.
    engine::WeakNodeRef old(scenes);
    // A pending scene-change guard must die with the manager, not fire into it.
    EXPECT_EQ(1, scenes->sendMessageSwitchScenes(70, 3));

    // Called from inside the manager's own running code (a scheduled callback of its own).
    scenes->scheduleOnce(
        "goLogin", [this](float) { scenes->gotoLoginScene(); }, 0.f);
    // The step runs the callback, which calls gotoLoginScene while the manager's own code is still
    // on the stack. Deleting the manager right there would pull the object from under that code,
    // so its release has to wait.
    driver.step();
    EXPECT_EQ(0, MapManager::sharedMapManager()->sceneId) << "the map manager is new";
    EXPECT_FALSE(TaskManager::sharedTask()->isAutoTask) << "the task data is new";
    EXPECT_EQ(0, state()->mainRoleObject->level) << "the game state is new";
    ASSERT_NE(nullptr, old.get()) << "the old manager lives until the login scene runs";
    EXPECT_EQ(login.get(), scene());
    SceneManager* fresh = SceneManager::sharedSceneManager();
    EXPECT_NE(old.get(), fresh);
    EXPECT_EQ(nullptr, fresh->getGameScene());
    EXPECT_FALSE(fresh->isCanSwitchScenes);

    // The next step releases the old manager. From here the fixture's scenes pointer is stale, and
    // the rest of the test goes through fresh.
    driver.step();
    EXPECT_EQ(nullptr, old.get());
    // Time runs on with the old manager gone, so a timer still tied to it would get its chance to
    // fire.
    driver.advance(3.5f);
    old.reset(fresh);
    fresh->gotoLoginScene(); // a second return works the same way
    // Two steps repeat the sequence above: one for the scene change, one for the release.
    driver.steps(2);
    EXPECT_EQ(nullptr, old.get());
    EXPECT_EQ(login.get(), scene());
}

// A map layer whose player figure the test sets, as the city map does when it builds the player.
class PlayerMap : public BaseMapLayer {
public:
    static PlayerMap* create() { return engine::createAutoreleased<PlayerMap>(13101, 13101, 0, 0); }
    using BaseMapLayer::setPlayerFigure;
};

TEST_F(SceneManagerWindowsTest, ModelsHeadViewsAndForwardersWaitForTheirOwners) {
    // The owners themselves (city map, main interface, guide overlay) are reached in the started client's tests;
    // here none of them is there, away from the world map and on it, and nothing is reached or made.
    MapManager* maps = MapManager::sharedMapManager();
    maps->kind = kMapLayerUnknown;
    testsupport::LogCapture log;
    // The first pass runs with the unknown map kind; the assignment at the loop's end gives the
    // second pass the dungeon kind.
    for (int pass = 0; pass < 2; ++pass) {
        scenes->changePetModel();
        scenes->changeHorseModel();
        scenes->updateMainRoleHeadView();
        scenes->updateMainPetHeadView();
        scenes->updateFuliButtonBlink();
        scenes->makeFuliButtonBlink(true);
        maps->kind = kMapLayerDungeon;
    }

    maps->kind = kMapLayerCity;
    engine::Node* main = engine::Node::create();
    // A plain node takes the main interface's place, so the calls below must check its type; a
    // mere null test would let them treat it as the real one.
    scenes->setMainUILayer(main);
    scene()->addChild(main);
    scenes->changePetModel();
    scenes->changeHorseModel();
    scenes->updateMainRoleHeadView();
    scenes->updateMainPetHeadView();
    // Not the real main interface: its own buttons are not there to blink.
    scenes->updateFuliButtonBlink();
    scenes->makeFuliButtonBlink(false);
    scenes->BackToMainUI();
    EXPECT_TRUE(log.contains("SceneManager::BackToMainUI: no guide overlay"));
    EXPECT_EQ(nullptr, scenes->createHandPointNode(2));

    // The main role: the player's figure on the map layer (tag 4 of the game scene).
    engine::Retained<engine::Node> game(engine::Node::create());
    // This node isn't in the running scene, so the Retained holder keeps it alive. getMainRole has
    // to search the game scene set here, not the running one.
    scenes->setGameScene(game.get());
    EXPECT_EQ(nullptr, scenes->getMainRole());
    game->addChild(engine::Node::create(), 4, SceneManager::kMapLayerTag);
    EXPECT_EQ(nullptr, scenes->getMainRole()) << "not a map layer";
    // The plain node must go first, as it shares the map tag and a lookup could return it instead
    // of the real map.
    game->removeAllChildren();
    PlayerMap* map = PlayerMap::create();
    ASSERT_NE(nullptr, map);
    game->addChild(map, 4, SceneManager::kMapLayerTag);
    // A genuine map layer without a figure still gives null, so callers have to expect that until
    // the player is built.
    EXPECT_EQ(nullptr, scenes->getMainRole());
    MainRole* player = MainRole::create(1, 1, "player", 0, 0, 0, 0);
    map->setPlayerFigure(player);
    EXPECT_EQ(player, scenes->getMainRole());
}

} // namespace
