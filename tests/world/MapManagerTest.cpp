// The map manager swapping the game scene's map layer by kind, scene pushes reaching it through the global handlers'
// dispatch, and the world map of cities with its flight.
#include "tests/world/MapLayerFixture.h"

#include "data/GlobalDataObject.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/GCScheduleHelper.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/world/RoleSheets.h"
#include "ui/YesNoDialog.h"
#include "world/BaseRole.h"
#include "world/WorldMapLayer.h"

#include "scene.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using maplayers::MapLayerTest;

class MapManagerTest : public MapLayerTest {
protected:
    // The width stays at 1280 and only the height is a parameter, so that a derived fixture can
    // run the same setup on a shorter screen.
    explicit MapManagerTest(float height = 960.f) : MapLayerTest(1280.f, height) {}

    // The "worldmap" sheet (background, back button and six city buttons) and the city positions.
    void worldMapFiles() {
        // Three fixed pictures plus six city buttons make nine names. The texture written below is
        // 16 pixels wide for each name, 144 by 16 here, so a new name widens it by itself.
        std::vector<std::string> names = {"worldmap.jpg", "com_btn_back_n.png", "com_btn_back_s.png"};
        std::string positions = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (int i = 0; i < 6; ++i) {
            // The ids run 13101, 13201 up to 13601, and each one is also the name of the button's
            // picture.
            const int city = 13101 + 100 * i;
            names.push_back(std::to_string(city) + ".png");
            // City i lies at (-300 + 300i, -200 + 200i): 13101 at (-300,-200), 13201 at (0,0),
            // 13301 at (300,200). The tests below compute walking distances and button positions
            // from these points, so changing the spacing changes their expected numbers and times.
            positions += "<key>" + std::to_string(city) + "</key><dict><key>pos</key><string>{" +
                         std::to_string(-300 + 300 * i) + "," + std::to_string(-200 + 200 * i) + "}</string></dict>\n";
        }
        rolesheets::write(folder, "package/ui/pvr/worldmap.plist", names);
        folder.write("package/ui/pvr/worldmap.pvr.gz", picturefiles::pvrGz(16 * int(names.size()), 16));
        folder.write("package/map/worldmap/mappos.plist", positions + "</dict></plist>\n");
    }

    // Buttons are found by tag, which is the city id. The result is null when no child has the
    // tag, or when the child that has it is not a menu item.
    static engine::MenuItem* cityButton(WorldMapLayer* map, int city) {
        for (engine::Node* child : map->cityMenu()->children())
            if (child->tag() == city)
                return dynamic_cast<engine::MenuItem*>(child);
        return nullptr;
    }
};

TEST_F(MapManagerTest, ChangeMapBuildsTheLayerOfTheKind) {
    writeMap(13201, 1024, 1024);
    writeMap(13301, 1024, 1024);
    // Dungeon 20002 gets a first tile of its own and 20001 gets none. That is why the table below
    // expects 20001 to be built on map 13000 and 20002 on its own map. The boss map 30009 has no
    // tile here either, yet its id is passed on unchanged.
    folder.write("package/map/20002/0_0.jpg", picturefiles::png(4, 4));
    std::vector<std::string> calls;
    auto made = [&](const char* what) {
        return [&, what](int sceneId, int mapId, int x, int y) -> engine::Node* {
            calls.push_back(std::string(what) + " " + std::to_string(sceneId) + " " + std::to_string(mapId) + " " +
                            std::to_string(x) + "," + std::to_string(y));
            // The layer is built on map 13201, whose files were written above, whatever map was
            // asked for. It is a plain BaseMapLayer, so the cast to BigMapLayer further down tells
            // a city from the other kinds.
            return BaseMapLayer::create(sceneId, 13201, x, y);
        };
    };
    services().createDungeonMapLayer = made("dungeon");
    services().createWorldBossMapLayer = made("boss");
    services().showMainUITips = [&](bool shown) { calls.push_back(shown ? "tips" : "no tips"); };
    services().mainUINewFunctionOpen = [&] { calls.push_back("new functions"); };
    GlobalHandlerViews::shared().exitHangByClient = [&] { calls.push_back("exit hang"); };
    engine::Retained<engine::Node> mainUI(engine::Node::create());
    SceneManager::sharedSceneManager()->setMainUILayer(mainUI.get());
    // Set once, before the loop: the first city row expects the new functions to be announced, the
    // second city row expects the tips alone.
    store()->guideId = 3;
    MapManager* manager = MapManager::sharedMapManager();

    // The stored kind is what the manager should hold afterwards. It differs from the requested
    // kind only in the last row, where the value 3 ends up as unknown.
    struct Case {
        tMapLayerType kind;
        int sceneId;
        int mapId;
        tMapLayerType stored;
        std::vector<std::string> calls;
    };
    // The rows depend on their order, since each one replaces the layer the row before it left.
    // The unknown kind has to come last: it leaves no layer, and a further row would stop at the
    // check that an old one exists.
    const Case cases[] = {
        {kMapLayerDungeon, 20001, 20001, kMapLayerDungeon, {"exit hang", "dungeon 20001 13000 5,6", "no tips"}},
        {kMapLayerCity, 13301, 13301, kMapLayerCity, {"new functions", "tips"}},
        {kMapLayerDungeon, 20002, 20002, kMapLayerDungeon, {"exit hang", "dungeon 20002 20002 5,6", "no tips"}},
        {kMapLayerWorldBoss, 30001, 30009, kMapLayerWorldBoss, {"exit hang", "boss 30001 30009 5,6", "no tips"}},
        {kMapLayerCity, 13201, 13201, kMapLayerCity, {"tips"}},
        {static_cast<tMapLayerType>(3), 40001, 40001, kMapLayerUnknown, {"no tips"}},
    };
    // Gives the first row a layer to replace.
    showCity(13201, 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneId);
        calls.clear();
        // A new child with the talk tag is added for each row, so each change has to remove one
        // again, whatever kind it goes to.
        mainUI->addChild(engine::Node::create(), 0, MapManager::kNpcTalkTag);
        // A weak reference lets the test see the old layer go without keeping it alive itself.
        engine::WeakNodeRef old(scene()->childByTag(BaseMapLayer::kGameSceneTag));
        ASSERT_TRUE(old);
        manager->changeMap(c.sceneId, c.mapId, 5, 6, c.kind);
        // The old layer may be freed or merely detached; the check fails only if it still hangs
        // under a parent.
        EXPECT_FALSE(old.get() && old.get()->parent());
        EXPECT_EQ(nullptr, mainUI->childByTag(MapManager::kNpcTalkTag));
        EXPECT_EQ(c.calls, calls);
        EXPECT_EQ(c.stored, manager->kind);
        engine::Node* shown = scene()->childByTag(BaseMapLayer::kGameSceneTag);
        EXPECT_EQ(shown, manager->mapLayer());
        if (c.stored == kMapLayerUnknown) {
            EXPECT_EQ(nullptr, shown);
        } else {
            ASSERT_NE(nullptr, shown);
            EXPECT_EQ(c.sceneId, manager->sceneId);
            EXPECT_EQ(c.kind == kMapLayerCity, dynamic_cast<BigMapLayer*>(shown) != nullptr);
        }
    }
    EXPECT_TRUE(log.contains("进入主城"));
    EXPECT_TRUE(log.contains("进入世界boss"));
    EXPECT_FALSE(GlobalHandlerViews::shared().mapShown); // views are installed only by the registration

    // With no map layer left nothing can be swapped; kind 0 logs its own line when a layer is there.
    manager->changeMap(13201, 13201, 5, 6, kMapLayerCity);
    EXPECT_TRUE(log.contains("BaseMapLayer not here "));
    // A layer has to be back on the scene before the unknown kind can be tried, because the change
    // above stopped at the missing layer.
    showCity(13201, 100, 100);
    manager->changeMap(1, 1, 5, 6, kMapLayerUnknown);
    EXPECT_TRUE(log.contains("进入未知场景!"));
    EXPECT_EQ(nullptr, manager->mapLayer());
    // The layer is already gone at this point as well, and the missing game scene is still
    // reported.
    manager->setGameScene(nullptr);
    manager->changeMap(13201, 13201, 5, 6, kMapLayerCity);
    EXPECT_TRUE(log.contains("没有设置gameScene啊"));
}

TEST_F(MapManagerTest, SceneChangePushReplacesTheCityThroughTheDispatch) {
    writeMap(13201, 1024, 1024);
    writeMap(13301, 1024, 1024);
    writeTiles(13201, 2, 2);
    testsupport::designRow("CopyMap", {{"a", "13301"}, {"b", "13301"}, {"t", "0"}});
    // Installing the views fills the hooks such as mapShown, which the test above found empty
    // without it.
    MapManager::installViews();
    // Registered before the push and unregistered right after it, so the handlers do not stay
    // behind for other tests.
    GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
    BigMapLayer* first = showCity(13201, 100, 100);
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(GlobalHandlerViews::shared().mapShown());
    const std::string tile = engine::FileUtils::shared().fullPathFor(BaseMapLayer::packagedTilePath(13201, 0, 0));
    // The tile has to be loaded now; otherwise finding it gone after the swap would prove nothing.
    EXPECT_NE(nullptr, engine::TextureLibrary::shared().findTexture(tile));

    game::GScene::Msg_70_5_ change;
    change.set_sceneid(13301);
    change.mutable_pos()->set_posx(300);
    change.mutable_pos()->set_posy(400);
    deliver(70, 5, change);
    GCScheduleHelper::sharedGCScheduleHelper()->unregisterIdentifiers();

    auto* city = dynamic_cast<BigMapLayer*>(scene()->childByTag(BaseMapLayer::kGameSceneTag));
    ASSERT_NE(nullptr, city);
    EXPECT_EQ(13301, city->sceneId());
    EXPECT_EQ(city, MapManager::sharedMapManager()->mapLayer());
    EXPECT_EQ(kMapLayerCity, MapManager::sharedMapManager()->kind);
    // The y in the message counts down from the top of the map and the figure's y counts up: on a
    // map 1024 high, 400 becomes 624. The x is taken as it is.
    EXPECT_EQ(engine::Point(300, 1024 - 400), city->playerFigure()->position());
    EXPECT_EQ(nullptr, engine::TextureLibrary::shared().findTexture(tile));
    EXPECT_TRUE(services().isCityMap());

    // The game helper's map hooks, filled by the same registration, and the manager reach the city on screen.
    EXPECT_FALSE(services().mainRoleInIdlePlay());
    city->playerFigure()->isSitDown = true;
    EXPECT_TRUE(services().mainRoleInIdlePlay());
    city->playerFigure()->walking = true;
    services().stopMainRoleMove();
    EXPECT_FALSE(city->playerFigure()->walking);
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
    EXPECT_FALSE(city->showOthers());
    // Set to true first, so that the reset to false by the manager's call below can be seen.
    city->setAllOthersLoaded(true);
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    EXPECT_TRUE(city->showOthers());
    EXPECT_FALSE(city->allOthersLoaded());
}

TEST_F(MapManagerTest, FlightWalksToTheCityThenAsksForTheSceneAndCloses) {
    worldMapFiles();
    // The target's map has to exist, or the arrival would offer a download instead of asking for
    // the scene.
    writeMap(13301, 1024, 1024);
    MapManager::sharedMapManager()->sceneId = 13105; // a scene of the first city
    WorldMapLayer* map = WorldMapLayer::createFlyScene(13301);
    ASSERT_NE(nullptr, map);
    engine::WeakNodeRef watch(map);
    SceneManager::sharedSceneManager()->addGameSceneLayer(map, WorldMapLayer::kGameSceneTag);
    EXPECT_EQ(13101, map->currentCity());
    EXPECT_EQ(6, map->cityCount());
    // A flight sets off by itself and offers no choice: the back button is hidden and the city
    // menu disabled.
    EXPECT_FALSE(map->backItem()->isVisible());
    EXPECT_FALSE(map->cityMenu()->isEnabled());
    EXPECT_TRUE(map->isWalking());
    // The walker stands 70 below its city's point, here -200 - 70 = -270.
    EXPECT_EQ(engine::Point(-300, -270), map->walker()->position());

    driver.advance(0.35f);
    EXPECT_EQ(engine::Point(-300, -270), map->walker()->position()); // the 0.4 s start delay
    // 600 across and 400 up is about 721 pixels, or 2.4 s. With the start delay the walker arrives
    // at about 2.8 s, and this step ends at 2.85 s, when the request is still unsent. It is out by
    // 3.05 s, with the layer still there, and by 3.45 s the layer is gone.
    driver.advance(2.5f);                                            // 721 px at 300 px/s
    EXPECT_EQ(engine::Point(300, 130), map->walker()->position());
    EXPECT_TRUE(sent(70, 5).empty());
    driver.advance(0.2f);
    std::vector<testserver::Request> changes = sent(70, 5);
    ASSERT_EQ(1u, changes.size());
    game::GScene::Msg_70_5 change;
    ASSERT_TRUE(change.ParseFromString(changes[0].body));
    EXPECT_EQ(1, change.state());
    EXPECT_EQ(13301, change.sceneid());
    EXPECT_TRUE(watch);
    driver.advance(0.4f);
    EXPECT_FALSE(watch); // removed 0.3 s after the arrival
    // Closing the map also takes its sheet's frames out of the shared atlas.
    EXPECT_EQ(nullptr, engine::FrameAtlas::shared().frameNamed("13101.png"));
}

TEST_F(MapManagerTest, ChosenCityIgnoresTouchesWhileWalkingAndOffersTheDownload) {
    worldMapFiles();
    MapManager::sharedMapManager()->sceneId = 13101;
    WorldMapLayer* map = WorldMapLayer::create();
    ASSERT_NE(nullptr, map);
    engine::WeakNodeRef watch(map);
    scene()->addChild(map, WorldMapLayer::kGameSceneTag);
    ASSERT_NE(nullptr, cityButton(map, 13101));

    map->menuItemCallBack(cityButton(map, 13101)); // the city the player is in
    EXPECT_FALSE(map->isWalking());
    map->menuItemCallBack(cityButton(map, 13201));
    EXPECT_TRUE(map->isWalking());
    EXPECT_TRUE(map->walker()->isFlippedX() == false);
    map->menuItemCallBack(cityButton(map, 13401)); // ignored while walking
    EXPECT_EQ(13201, map->targetCity());
    map->menuItemClosed(nullptr); // so is the back button
    driver.step();
    EXPECT_TRUE(watch);

    // City 13201 has no map files: the download offer, and the map closes all the same.
    std::vector<std::string> calls;
    services().openMapModelDownload = [&] { calls.push_back("download"); };
    // From (-300,-200) to (0,0) is about 361 pixels, or 1.2 s at 300 pixels a second. The
    // remaining 0.2 s would not cover the 0.4 s delay a flight starts with.
    driver.advance(1.4f);
    EXPECT_TRUE(sent(70, 5).empty());
    // The dialog is looked up as a child of the node tagged kYesNoDialogTag, not directly on the
    // scene.
    auto* dialog = dynamic_cast<YesNoDialog*>(
        testsupport::childByTagPath(scene(), {SceneManager::kYesNoDialogTag, WorldMapLayer::kDownloadDialogTag}));
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("WorldMapLayer_1", dialog->message());
    dialog->yesClicked(nullptr);
    EXPECT_EQ(std::vector<std::string>{"download"}, calls);
    driver.advance(0.4f);
    EXPECT_FALSE(watch);

    // Not walking, the back button closes it.
    map = WorldMapLayer::create();
    // The same weak reference now follows the second map, so the last check speaks of this one.
    watch.reset(map);
    scene()->addChild(map, WorldMapLayer::kGameSceneTag);
    map->menuItemClosed(nullptr);
    driver.step();
    EXPECT_FALSE(watch);
}

class ShortScreenMapManagerTest : public MapManagerTest {
protected:
    ShortScreenMapManagerTest() : MapManagerTest(720.f) {}
};

// The factor is 720 / 960 = 0.75. It applies to the vertical only: the background keeps its x
// scale of 2 while y becomes 1.5, and city 13301 moves from y 200 to 150. The walker's offset of
// 70 is not squeezed, so it stands at -150 - 70 = -220.
TEST_F(ShortScreenMapManagerTest, WorldMapSqueezesToAShortScreen) {
    worldMapFiles();
    MapManager::sharedMapManager()->sceneId = 13101;
    WorldMapLayer* map = WorldMapLayer::create();
    ASSERT_NE(nullptr, map);
    EXPECT_FLOAT_EQ(0.75f, map->yFactor());
    EXPECT_FLOAT_EQ(1.5f, map->background()->scaleY());
    EXPECT_FLOAT_EQ(2.f, map->background()->scaleX());
    EXPECT_EQ(engine::Point(300, 0.75f * 200), cityButton(map, 13301)->position());
    EXPECT_EQ(engine::Point(-300, 0.75f * -200 - 70), map->walker()->position());
}

} // namespace
