#pragma once

// A game scene over a package folder and a writable folder, a map file and its tiles written by the test, a test game
// server on 127.0.0.1 that records every request, and server pushes delivered through the real queue and dispatch of
// the frame loop.

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchInjector.h"
#include "tests/world/MapFileBuilder.h"
#include "tests/support/ScreenFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace maplayers {

// One portal or NPC of a map file, in file coordinates.
using Placed = PlacedObject;

class MapLayerTest : public ::testing::Test {
protected:
    explicit MapLayerTest(float frameWidth = 1280.f, float frameHeight = 960.f)
    {
        engine::FileUtils& files = engine::FileUtils::shared();
        files.resetForTests();
        folder.write("package/.keep", "");
        folder.write("writable/.keep", "");
        files.setSearchPaths({folder.path() + "package/"});
        files.setWritablePath(folder.path() + "writable/");
        engine::Director& director = engine::Director::shared();
        director.resetForTests();
        director.setFrameSize(frameWidth, frameHeight);
        director.setDesignResolution(frameWidth, frameHeight, engine::FitPolicy::Cover);
        engine::TextureLibrary::shared().resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        LocalizeUtil::resetForTests();
        GlobalDataHelper::purgeGlobalData();
        SceneManager::purgeSceneManager();
        MapManager::purgeMapManager();
        TaskManager::purgeTaskData();
        WindowRegistry::shared().resetForTests();
        GlobalHandlerViews::shared().reset();
        testsupport::fillLayerHooks();
        savedServices = GameHelper::sharedGameHelper()->services();
        MessageCenter::shared()->removeAllMessage();
        MessageCenter::shared()->ensureDispatching();

        scene_ = engine::Scene::create();
        director.start(scene_.get());
        SceneManager::sharedSceneManager()->setGameScene(scene_.get());
        MapManager::sharedMapManager()->setGameScene(scene_.get());
        role()->name = "Hero";
        role()->job = 1;
        role()->sex = 1;

        EXPECT_TRUE(connection.open(driver));
    }

    ~MapLayerTest() override {
        connection.close();
        MessageCenter::shared()->removeAllMessage();
        engine::Director::shared().resetForTests();
        scene_.reset();
        engine::ReleasePool::shared().drain();
        GameHelper::sharedGameHelper()->services() = savedServices;
        GlobalHandlerViews::shared().reset();
        WindowRegistry::shared().resetForTests();
        TaskManager::purgeTaskData();
        MapManager::purgeMapManager();
        SceneManager::purgeSceneManager();
        GlobalDataHelper::purgeGlobalData();
        LocalizeUtil::resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    static RoleObject* role() { return GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject; }
    static GlobalDataHelper* store() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    static GameHelper::Services& services() { return GameHelper::sharedGameHelper()->services(); }
    engine::Scene* scene() const { return scene_.get(); }

    // A map file under package/map/<id>/: every cell walkable (1) unless listed in `cells` (index -> value: 0 blocked,
    // 3 walkable cover).
    void writeMap(int id, int width, int height, const std::vector<Placed>& portals = {},
                  const std::vector<Placed>& npcs = {}, const std::vector<std::pair<int, int>>& cells = {}) {
        folder.write("package/map/" + std::to_string(id) + "/phoneConfig",
                     mapFile(id, "City " + std::to_string(id), width, height, portals, npcs, cells));
    }

    // Tile pictures of the tile grid of a map (each tile picture half the tile size, as packaged).
    void writeTiles(int mapId, int rows, int columns, int side = 8) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                folder.write("package/map/" + std::to_string(mapId) + "/" + std::to_string(row) + "_" +
                                 std::to_string(column) + ".jpg",
                             picturefiles::png(side, side, engine::Color4(40 * row + 60, 30 * column + 80, 90, 255)));
    }

    // Adds the layer to the game scene under tag 4 as the current map and runs frames until its tiles are built.
    template <class Layer> Layer* show(Layer* layer, tMapLayerType kind) {
        EXPECT_NE(nullptr, layer);
        if (!layer)
            return nullptr;
        scene()->addChild(layer, 0, BaseMapLayer::kGameSceneTag);
        MapManager* manager = MapManager::sharedMapManager();
        manager->kind = kind;
        manager->sceneId = layer->sceneId();
        manager->setMapLayer(layer);
        for (int i = 0; i < 200 && !layer->tilesBuilt(); ++i)
            driver.step();
        EXPECT_TRUE(layer->tilesBuilt());
        return layer;
    }

    BigMapLayer* showCity(int sceneId, int x, int y) { return show(BigMapLayer::create(sceneId, x, y), kMapLayerCity); }

    // A response through the real queue and dispatch tick.
    void deliver(int module, int command, const google::protobuf::MessageLite& body) {
        testsupport::deliverReply(driver, module, command, body);
    }

    // The requests of (module, command) the client has sent so far, all of them read by the server.
    std::vector<testserver::Request> sent(int module, int command) { return connection.sent(module, command); }

    // The screen point (top-left origin, y down) that shows a point of the tile container.
    engine::Point screenOf(BaseMapLayer* layer, const engine::Point& inContainer) const {
        const engine::Point design = inContainer + layer->tileContainer()->position();
        return testsupport::TouchInjector::screenPointFor(design);
    }

    testsupport::LogCapture log;
    testsupport::TempFolder folder;
    testsupport::FrameDriver driver;
    testsupport::TouchInjector touches;
    testsupport::ServerConnection connection;
    GameHelper::Services savedServices;

private:
    engine::Retained<engine::Scene> scene_;
};

} // namespace maplayers
