// The map layer base driven through the frame loop: tiles and camera, touch walking with its lock, depth and cover,
// and the touch rules while automatic questing runs.
#include "tests/world/MapLayerFixture.h"

#include "engine/base/PointArray.h"
#include "engine/scene/Sprite.h"
#include "world/BaseMapLayer.h"
#include "world/MapData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using maplayers::MapLayerTest;

TEST_F(MapLayerTest, TilesCoverTheMapAndTheCameraStaysInside) {
    struct Tile {
        int tag;
        float x;
        float y;
    };
    struct Case {
        int mapId;
        int width;
        int height;
        int columns;
        int rows;
        int widthRemainder;
        int heightRemainder;
        float scale;
        std::vector<Tile> tiles;
    };
    const Case cases[] = {
        {13105, 1300, 1000, 3, 2, 276, 488, 2.f, {{0, 0, 488}, {2, 1024, 488}, {3, 0, 0}, {5, 1024, 0}}},
        {13106, 1024, 1024, 2, 2, 512, 512, 2.f, {{0, 0, 512}, {1, 512, 512}, {2, 0, 0}, {3, 512, 0}}},
        {13101, 1024, 1024, 2, 2, 512, 512, 1.f, {{0, 0, 512}}},
        {13104, 1024, 1024, 2, 2, 512, 512, 1.f, {{0, 0, 512}}},
        {13201, 1024, 1024, 2, 2, 512, 512, 2.f, {{0, 0, 512}}},
        {13202, 1024, 1024, 2, 2, 512, 512, 1.f, {{0, 0, 512}}},
        {13207, 1024, 1024, 2, 2, 512, 512, 1.f, {{0, 0, 512}}},
        {13208, 1024, 1024, 2, 2, 512, 512, 2.f, {{0, 0, 512}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapId);
        writeMap(c.mapId, c.width, c.height);
        writeTiles(c.mapId, c.rows, c.columns);
        BaseMapLayer* layer = show(BaseMapLayer::create(c.mapId, c.mapId, 0, 0), kMapLayerCity);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.columns, layer->tileColumns());
        EXPECT_EQ(c.rows, layer->tileRows());
        EXPECT_EQ(c.widthRemainder, layer->widthRemainder());
        EXPECT_EQ(c.heightRemainder, layer->heightRemainder());
        for (const Tile& t : c.tiles) {
            engine::Node* tile = layer->tileContainer()->childByTag(t.tag);
            ASSERT_NE(nullptr, tile) << t.tag;
            EXPECT_EQ(engine::Point(t.x, t.y), tile->position()) << t.tag;
            EXPECT_EQ(c.scale, tile->scale()) << t.tag;
            EXPECT_EQ(0, tile->zOrder());
        }
        // The loading screen went once the tiles were built.
        EXPECT_EQ(nullptr, scene()->childByTag(BaseMapLayer::kLoadingTag));
        scene()->removeChild(layer);
    }
    EXPECT_TRUE(log.contains("frist map"));
    EXPECT_TRUE(log.contains("no frist map"));

    // A 1300 x 1000 map in a 1280 x 960 window: the container stays within (-20, -40) .. (0, 0).
    writeMap(13105, 1300, 1000);
    BaseMapLayer* layer = show(BaseMapLayer::create(13105, 13105, 1300, 0), kMapLayerCity);
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(engine::Point(0, 0), layer->cameraMaximum());
    EXPECT_EQ(engine::Point(-20, -40), layer->cameraMinimum());
    EXPECT_EQ(engine::Point(-20, -40), layer->tileContainer()->position()); // start at the top right corner
    const std::pair<engine::Point, engine::Point> clamps[] = {
        {{5, 5}, {0, 0}}, {{-30, -50}, {-20, -40}}, {{-10, -10}, {-10, -10}}, {{5, -50}, {0, -40}}};
    for (const auto& [in, out] : clamps)
        EXPECT_EQ(out, layer->getTheRightMapRect(in)) << in.x << "," << in.y;

    // Leaving the map drops its tile textures.
    const std::string tile = engine::FileUtils::shared().fullPathFor(BaseMapLayer::packagedTilePath(13105, 0, 0));
    EXPECT_NE(nullptr, engine::TextureLibrary::shared().findTexture(tile));
    layer->releaseAllMapPic();
    EXPECT_EQ(nullptr, engine::TextureLibrary::shared().findTexture(tile));
}

TEST_F(MapLayerTest, TouchesWalkThePlayerUnderTheWalkLock) {
    writeMap(13201, 2000, 2000);
    BigMapLayer* city = showCity(13201, 500, 1500); // node position (500, 500)
    ASSERT_NE(nullptr, city);
    MainRole* player = city->playerFigure();
    ASSERT_EQ(engine::Point(500, 500), player->position());

    touches.tap(screenOf(city, {700, 500}));
    EXPECT_TRUE(player->walking);
    EXPECT_EQ(1u, log.count("nextMapPoint"));
    EXPECT_TRUE(city->walkLocked());

    // Within 0.8 s: the effect shows, nothing walks.
    driver.advance(0.3f);
    touches.tap(screenOf(city, {900, 800}));
    EXPECT_EQ(1u, log.count("nextMapPoint"));
    EXPECT_NE(nullptr, city->tileContainer()->childByTag(BaseMapLayer::kTouchEffectTag));

    // The walk ends exactly at the touched pixel.
    for (int i = 0; i < 300 && player->walking; ++i)
        driver.step();
    EXPECT_FALSE(player->walking);
    EXPECT_EQ(engine::Point(700, 500), player->position());
    EXPECT_FALSE(city->walkLocked());

    // A touch on the player's own cell moves nothing.
    touches.tap(screenOf(city, {705, 495}));
    EXPECT_TRUE(log.contains("原地不动!"));
    EXPECT_FALSE(player->walking);

    // Idling keeps the figure where the idle state put it; otherwise a stop stops it.
    driver.advance(0.9f);
    touches.tap(screenOf(city, {300, 300}));
    ASSERT_TRUE(player->walking);
    store()->isHang = true;
    city->stopMainRoleMove();
    EXPECT_TRUE(player->walking);
    store()->isHang = false;
    city->stopMainRoleMove();
    EXPECT_FALSE(player->walking);
}

TEST_F(MapLayerTest, WaypointsAreCellPointsEndingAtTheTouchedPixel) {
    // A wall across column 20 (rows 0 to 60) forces a turn; cell (30, 10) is blocked.
    std::vector<std::pair<int, int>> cells;
    const int cols = 80;
    for (int row = 0; row <= 60; ++row)
        cells.push_back({row * cols + 20, 0});
    cells.push_back({10 * cols + 30, 0});
    writeMap(13201, 2000, 2000, {}, {}, cells);
    BigMapLayer* city = showCity(13201, 100, 100);
    ASSERT_NE(nullptr, city);

    const engine::Point from(100, 1900);
    engine::PointArray* route = city->waypointsTo(from, {812, 337}, "same");
    ASSERT_NE(nullptr, route);
    ASSERT_GE(route->count(), 2u);
    for (std::size_t i = 0; i + 1 < route->count(); ++i) {
        const engine::Point p = route->at(i);
        EXPECT_EQ(0, static_cast<int>(p.x) % 25) << i;
        EXPECT_EQ(0, (static_cast<int>(p.y) + 12) % 25) << i;
    }
    EXPECT_EQ(engine::Point(812, 2000 - 337), route->at(route->count() - 1));

    // A blocked goal is moved to a walkable cell: the walk ends on that cell's point, not at the pixel.
    route = city->waypointsTo(from, {30 * 25 + 3, 10 * 25 + 3}, "same");
    ASSERT_NE(nullptr, route);
    const engine::Point last = route->at(route->count() - 1);
    EXPECT_EQ(0, static_cast<int>(last.x) % 25);
    EXPECT_EQ(0, (static_cast<int>(last.y) + 12) % 25);

    EXPECT_EQ(nullptr, city->waypointsTo(from, {110, 110}, "still here"));
    EXPECT_TRUE(log.contains("still here"));
}

// Targets far beyond the map (a position pushed by the server, say) are searched for as the cell index they name, worked
// out without overflow: an index past the last cell keeps its column on the last row.
TEST_F(MapLayerTest, TargetsFarBeyondTheMapEndOnItsLastRow) {
    writeMap(13201, 2000, 2000);
    BigMapLayer* city = showCity(13201, 100, 100);
    ASSERT_NE(nullptr, city);
    struct Case {
        const char* what;
        engine::Point target;
        int column; // on the last row, 79
    };
    const Case cases[] = {
        // x past INT_MAX: saturates to column 85899345, index 4 x 80 + 85899345.
        {"x beyond the int range", {3e9f, 100.f}, (4 * 80 + 85899345) % 80},
        // row 84,000,000 times 80 columns is past INT_MAX.
        {"row times columns beyond the int range", {100.f, 2.1e9f}, int((84000000LL * 80 + 4) % 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PointArray* route = city->waypointsTo({100, 1900}, c.target, "same");
        ASSERT_NE(nullptr, route);
        EXPECT_EQ(engine::Point(float(c.column * 25), 13.f), route->at(route->count() - 1));
    }
}

TEST_F(MapLayerTest, WalkingFiguresTakeTheDepthAndCoverOfTheirCell) {
    // Cells of row 20 (file y 500 .. 524) from column 0 to 79 are cover cells; the player starts on one.
    std::vector<std::pair<int, int>> cells;
    for (int column = 0; column < 80; ++column)
        cells.push_back({20 * 80 + column, 3});
    writeMap(13201, 2000, 2000, {}, {}, cells);
    BigMapLayer* city = showCity(13201, 500, 510);
    ASSERT_NE(nullptr, city);
    MainRole* player = city->playerFigure();
    driver.advance(0.5f);
    EXPECT_EQ(255, player->opacity()); // standing on cover keeps the old opacity

    city->mainRoleMoveActionWithTarget(engine::Point(900, 512));
    driver.advance(0.3f);
    ASSERT_TRUE(player->walking);
    EXPECT_EQ(150, player->opacity());
    // The depth follows every tenth tick (one tick per frame at most), so it trails the walk by up to ten frames.
    EXPECT_NEAR(10000 - player->positionY(), player->zOrder(), 70);

    city->mainRoleMoveActionWithTarget(engine::Point(900, 900));
    for (int i = 0; i < 300 && player->walking; ++i)
        driver.step();
    driver.advance(0.2f);
    city->mainRoleMoveActionWithTarget(engine::Point(950, 900));
    driver.advance(0.15f);
    EXPECT_EQ(255, player->opacity());
    EXPECT_NEAR(10000 - player->positionY(), player->zOrder(), 70);
}

TEST_F(MapLayerTest, TouchesDuringAutomaticQuestingShowTheHintThenStopIt) {
    writeMap(13201, 2000, 2000);
    BigMapLayer* city = showCity(13201, 500, 1500);
    ASSERT_NE(nullptr, city);
    std::vector<std::string> calls;
    services().showAutoTaskBreakHint = [&](bool shown) { calls.push_back(shown ? "hint" : "unhint"); };
    services().stopAutoTask = [&] {
        calls.push_back("stop");
        TaskManager* tasks = TaskManager::sharedTask();
        tasks->isAutoTask = false;
        tasks->isStopByOpenUI = true;
    };
    TaskManager* tasks = TaskManager::sharedTask();
    tasks->isAutoTask = true;
    tasks->isAutoXunLuFirstTouch = true;
    city->mainRoleMoveActionWithTarget(engine::Point(1500, 500));
    MainRole* player = city->playerFigure();
    ASSERT_TRUE(player->walking);

    touches.tap(screenOf(city, {300, 300}));
    EXPECT_EQ(std::vector<std::string>{"hint"}, calls);
    EXPECT_FALSE(TaskManager::sharedTask()->isAutoXunLuFirstTouch);
    EXPECT_EQ(0u, log.count("nextMapPoint"));
    driver.advance(3.1f);
    EXPECT_EQ((std::vector<std::string>{"hint", "unhint"}), calls);
    EXPECT_TRUE(TaskManager::sharedTask()->isAutoXunLuFirstTouch);

    touches.tap(screenOf(city, {300, 300}));
    driver.advance(0.5f);
    touches.tap(screenOf(city, {300, 300}));
    EXPECT_EQ((std::vector<std::string>{"hint", "unhint", "hint", "stop"}), calls);
    EXPECT_FALSE(TaskManager::sharedTask()->isAutoTask);
    EXPECT_FALSE(TaskManager::sharedTask()->isStopByOpenUI);
    EXPECT_FALSE(player->walking);
    EXPECT_FALSE(city->walkLocked());
    driver.advance(3.f); // the cancelled hint step does not come back
    EXPECT_EQ(4u, calls.size());

    // Questing over: the next touch walks.
    touches.tap(screenOf(city, {300, 300}));
    EXPECT_TRUE(player->walking);
}

} // namespace
