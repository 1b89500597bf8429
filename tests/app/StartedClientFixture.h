#pragma once

// The client started the way the game starts it: every folder's windows and hooks registered as at
// launch, the script bridge the loading scene starts, the city map written, and a role past the
// guide with the task panel closed. `enterGame()` makes the game scene from the server's first
// scene push and runs frames until the city map is drawn; a test then reaches its screens from
// where the game opens them.
//
//     class MyClientTest : public startedclient::StartedClientFixture {};
//     TEST_F(MyClientTest, OpensFromTheMainInterface) {
//         ASSERT_NE(nullptr, enterGame());
//         hud()->fastOpenBtnWithID(1500, 0);
//         driver.step();
//         EXPECT_NE(nullptr, shown<MyScreen>());
//     }

#include "app/GameScene.h"
#include "app/GameWindows.h"
#include "app/ScriptStartup.h"
#include "data/GlobalDataObject.h"
#include "engine/script/ScriptEngine.h"
#include "main/MainUILayer.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/GlobalHandlerViews.h"
#include "net/NetViews.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/world/MapLayerFixture.h"
#include "ui/SceneManager.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"

#include "scene.pb.h"

#include <gtest/gtest.h>

namespace startedclient {

// The city of the first scene push.
constexpr int kCity = 13201;

class StartedClientFixture : public maplayers::MapLayerTest {
protected:
    StartedClientFixture() {
        // The registration the application runs when it has launched, over hooks that nothing
        // filled before it.
        GlobalHandlerViews::shared().reset();
        NetViews::shared().reset();
        SceneManager::worldHooks() = SceneManager::WorldHooks();
        GameWindows::registerAll();
        // The script bridge, started by the loading scene.
        ScriptStartup::startScriptEngine();
        testsupport::designRow("GameSceneRes", {});
        writeMap(kCity, 2000, 2000);
        role()->level = 40;
        store()->guideId = 60;
        store()->finishGuideId = 60;
        store()->globalDataObject->isOpenTaskPanel = 0;
    }
    ~StartedClientFixture() override { engine::ScriptEngine::purgeSharedEngine(); }

    // The server's first scene push after the login makes the game scene; frames run until its map
    // is drawn. The game scene, or null (with a test failure).
    GameScene* enterGame() {
        // The global handlers take the pushes of the connection (earlier tests of this program may have let go).
        GCResponseHelper::installPreDispatch();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        SceneManager::sharedSceneManager()->setGameScene(nullptr);
        sceneChange(kCity);
        for (int i = 0; i < 200 && !(city() && city()->tilesBuilt()); ++i)
            driver.step();
        auto* game = dynamic_cast<GameScene*>(engine::Director::shared().runningScene());
        EXPECT_NE(nullptr, game);
        EXPECT_NE(nullptr, hud());
        EXPECT_NE(nullptr, city());
        return game;
    }
    // The scene push that moves the role to the scene, and one frame.
    void sceneChange(int sceneId) {
        game::GScene::Msg_70_1_ push;
        push.set_sceneid(sceneId);
        push.mutable_pos()->set_posx(500);
        push.mutable_pos()->set_posy(1500);
        deliver(70, 1, push);
        driver.step();
    }

    static MainUILayer* hud() {
        return dynamic_cast<MainUILayer*>(SceneManager::sharedSceneManager()->getMainUILayer());
    }
    static BigMapLayer* city() { return dynamic_cast<BigMapLayer*>(MapManager::sharedMapManager()->mapLayer()); }
    // The screen of that type on the running scene, or null.
    template <class Screen> static Screen* shown() {
        return testsupport::firstNodeOfType<Screen>(engine::Director::shared().runningScene());
    }
};

} // namespace startedclient
