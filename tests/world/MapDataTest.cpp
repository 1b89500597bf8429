#include "world/MapData.h"

#include "engine/base/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/world/MapFileBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class MapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        folder.write("writable/.keep", "");
        folder.write("package/.keep", "");
    }
    void TearDown() override { engine::FileUtils::shared().resetForTests(); }

    void writePackaged(int id, const std::string& bytes) {
        folder.write("package/map/" + std::to_string(id) + "/phoneConfig", bytes);
    }
    void writeDownloaded(int id, const std::string& bytes) {
        folder.write("writable/loaddir/map/" + std::to_string(id) + "/phoneConfig", bytes);
    }
    // A 3 x 2 map of 1000 pixels height with every kind of object.
    static MapFileBuilder fullMap(int id) {
        MapFileBuilder map;
        map.header(id, "town", 75, 1000, 3, 2).cells({0x01, 0x03, 0x02, 0x00, 0x0d, 0xf1}).int16(8);
        map.object(401, 2, 10, 20);
        map.object(9, 21, 0, 0).text("mini").text("map").int32(7);
        map.object(10, 22, 0, 0).text("fire").int32(3).int32(4);
        map.object(402, 2, 30, 40);
        map.object(11, 3, 1, 1);
        map.object(12, 5, 50, 60).int32(13201).int32(300).int32(400);
        map.object(13, 6, 100, 40);
        map.object(14, 8, 70, 80);
        return map;
    }

    testsupport::LogCapture log;
    testsupport::TempFolder folder;
};

// The walk grid of a map whose cells fill several runs of sixteen and end with a shorter one: every cell's value is 1
// when its byte's bit 0 is clear (blocked) and 0 when set, whatever its other bits hold.
TEST_F(MapDataTest, WalkGridOfEveryCellFollowsItsBitZero) {
    const int cols = 37, rows = 3;
    std::vector<int> bytes;
    for (int i = 0; i < cols * rows; ++i)
        bytes.push_back((i * 73 + 29) & 0xff);
    MapFileBuilder file;
    file.header(13202, "grid", cols * 25, rows * 25, cols, rows).cells(bytes);
    writePackaged(13202, file.bytes());
    MapData map(13202);
    ASSERT_EQ(map.loadedMapId, 13202);
    int blocked = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < cols; ++column) {
            const int byte = bytes[static_cast<std::size_t>(row * cols + column)];
            EXPECT_EQ(map.grid[row][column], (byte & 1) ? 0 : 1) << column << "," << row << ": byte " << byte;
            blocked += map.grid[row][column];
        }
    EXPECT_GT(blocked, 0);
    EXPECT_LT(blocked, cols * rows);
}

TEST_F(MapDataTest, ReadsHeaderCellsAndObjects) {
    writePackaged(13201, fullMap(13201).bytes());
    MapData map(13201);

    EXPECT_EQ(map.loadedMapId, 13201);
    EXPECT_EQ(map.id, 13201);
    EXPECT_EQ(map.name, "town");
    EXPECT_EQ(map.width, 75);
    EXPECT_EQ(map.height, 1000);
    EXPECT_EQ(map.cols, 3);
    EXPECT_EQ(map.rows, 2);
    EXPECT_TRUE(log.contains("map name = town"));
    EXPECT_TRUE(log.contains("block_col = 3, block_row = 2"));

    // Cell bytes: bit 0 walkable, bit 1 cover, bits 2 and 3 kept, the high bits ignored.
    struct CellCase {
        int column, row;
        bool walkable, cover, flag2, flag3;
    };
    const CellCase cases[] = {{0, 0, true, false, false, false}, {1, 0, true, true, false, false},
                              {2, 0, false, true, false, false}, {0, 1, false, false, false, false},
                              {1, 1, true, false, true, true},   {2, 1, true, false, false, false}};
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        const MapUnitData cell = map.getUnitDataByXY(c.column, c.row);
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, c.row);
        EXPECT_EQ(cell.walkable, c.walkable);
        EXPECT_EQ(cell.blocked, !c.walkable);
        EXPECT_EQ(cell.cover, c.cover);
        EXPECT_EQ(cell.flag2, c.flag2);
        EXPECT_EQ(cell.flag3, c.flag3);
        EXPECT_EQ(map.grid[c.row][c.column], c.walkable ? 0 : 1);
    }
    EXPECT_TRUE(map.getUnitDataByXY(3, 0).blocked);
    EXPECT_TRUE(map.getUnitDataByXY(0, -1).blocked);

    // Kinds 21 and 22 between the NPCs consume their bytes; kind 3 is skipped.
    ASSERT_EQ(map.npcs.size(), 2u);
    EXPECT_EQ(map.npcs[0].npcId, 401);
    EXPECT_EQ(map.npcs[0].y, 20);
    EXPECT_EQ(map.npcs[1].npcId, 402);
    EXPECT_EQ(map.npcs[1].x, 30);
    EXPECT_TRUE(log.contains("minimap --- mini-----map-----7"));
    EXPECT_TRUE(log.contains("effect-----fire----3----4"));

    ASSERT_EQ(map.jumpPoints.size(), 2u);
    EXPECT_EQ(map.jumpPoints[0].kind, 5);
    EXPECT_EQ(map.jumpPoints[0].sceneId, 13201);
    EXPECT_EQ(map.jumpPoints[0].targetX, 300);
    EXPECT_EQ(map.jumpPoints[0].targetY, 400);
    EXPECT_EQ(map.jumpPoints[1].kind, 8);
    EXPECT_EQ(map.jumpPoints[1].id, 14);
    EXPECT_EQ(map.jumpPoints[1].sceneId, 0);

    // The reference point is flipped to y up; the file has no second one.
    EXPECT_EQ(map.firstPoint, engine::Point(100, 960));
    EXPECT_EQ(map.secondPoint, engine::Point(0, 0));
}

TEST_F(MapDataTest, FileEndingAfterTheCellsHasNoObjects) {
    MapFileBuilder map;
    map.header(13201, "empty", 50, 25, 2, 1).cells({1, 1});
    writePackaged(13201, map.bytes());
    MapData data(13201);
    EXPECT_EQ(data.loadedMapId, 13201);
    EXPECT_TRUE(data.npcs.empty());
    EXPECT_TRUE(data.jumpPoints.empty());
    EXPECT_EQ(data.firstPoint, engine::Point(0, 0));
    EXPECT_EQ(data.secondPoint, engine::Point(0, 0));
}

TEST_F(MapDataTest, DownloadedCopyIsPreferred) {
    MapFileBuilder packaged;
    packaged.header(13201, "old", 50, 25, 2, 1).cells({1, 1});
    MapFileBuilder downloaded;
    downloaded.header(13201, "new", 50, 25, 2, 1).cells({1, 1});
    writePackaged(13201, packaged.bytes());
    writeDownloaded(13201, downloaded.bytes());
    MapData map(13201);
    EXPECT_EQ(map.name, "new");
    EXPECT_TRUE(log.contains("in pathToSave"));
}

TEST_F(MapDataTest, MissingOrDamagedMapsFallBack) {
    MapFileBuilder fallback;
    fallback.header(MapData::kFallbackMapId, "fallback", 50, 25, 2, 1).cells({1, 0});
    writePackaged(MapData::kFallbackMapId, fallback.bytes());

    // A map id ending in 01 without files is replaced before reading.
    {
        MapData map(14001);
        EXPECT_EQ(map.loadedMapId, MapData::kFallbackMapId);
        EXPECT_TRUE(log.contains("没有该地图资源 mapid = 14001，使用默认资源"));
    }
    // Counts that announce more than the file holds, or negative ones, are refused.
    struct Damaged {
        const char* what;
        std::string bytes;
    };
    const Damaged cases[] = {
        {"name past the end", MapFileBuilder().int32(1).int16(200).bytes()},
        {"negative name length", MapFileBuilder().int32(1).int16(-4).int32(50).int32(25).int16(1).int16(1).bytes()},
        {"negative columns", MapFileBuilder().header(1, "x", 50, 25, -2, 1).cells({1, 1}).bytes()},
        {"cells beyond the data", MapFileBuilder().header(1, "x", 50, 25, 300, 300).cells({1, 1}).bytes()},
        {"negative object count", MapFileBuilder().header(1, "x", 50, 25, 1, 1).cells({1}).int16(-1).bytes()},
        {"oversized object count",
         MapFileBuilder().header(1, "x", 50, 25, 1, 1).cells({1}).int16(30000).object(1, 2, 0, 0).bytes()},
        {"text past the end",
         MapFileBuilder().header(1, "x", 50, 25, 1, 1).cells({1}).int16(1).object(1, 22, 0, 0).int16(99).bytes()},
        {"portal cut short",
         MapFileBuilder().header(1, "x", 50, 25, 1, 1).cells({1}).int16(1).object(1, 5, 0, 0).int32(7).bytes()},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.what);
        writePackaged(13202, c.bytes);
        MapData map(13202);
        EXPECT_EQ(map.loadedMapId, MapData::kFallbackMapId);
        EXPECT_EQ(map.name, "fallback");
        ASSERT_NE(map.grid, nullptr);
        EXPECT_EQ(map.grid[0][1], 1);
    }
}

// A map is at most MapData::kMaxSide (819,175) pixels each way, the most a 16-bit grid of 25-pixel cells covers, and the
// NPCs, portals and reference points lie within that many pixels of the origin; beyond that the file is refused as
// damaged (one line names the bound), so that tile counts, cell indexes and node positions stay within an int.
TEST_F(MapDataTest, SizesAndPlacesBeyondTheBoundAreRefused) {
    constexpr int kMax = MapData::kMaxSide;
    auto withObject = [](int kind, int x, int y) {
        MapFileBuilder map;
        map.header(1, "x", 50, 25, 1, 1).cells({1}).int16(1).object(7, kind, x, y);
        if (kind == 5)
            map.int32(13201).int32(0).int32(0);
        return map.bytes();
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool read;
    };
    const Case cases[] = {
        // 18 bytes that would have the map layer queue about 860 million tile paths.
        {"huge size, no cells", MapFileBuilder().header(1, "", INT32_MAX, INT32_MAX, 0, 0).bytes(), false},
        {"width past the bound", MapFileBuilder().header(1, "x", kMax + 1, 25, 1, 1).cells({1}).bytes(), false},
        {"negative height", MapFileBuilder().header(1, "x", 50, -25, 1, 1).cells({1}).bytes(), false},
        {"size at the bound", MapFileBuilder().header(1, "x", kMax, kMax, 1, 1).cells({1}).bytes(), true},
        {"NPC near INT_MAX", withObject(2, INT32_MAX - 3, 10), false},
        {"portal near INT_MIN", withObject(5, 10, INT32_MIN + 5), false},
        {"dungeon portal past the bound", withObject(8, -kMax - 1, 0), false},
        {"reference point whose height - y overflows", withObject(6, 0, INT32_MIN), false},
        {"second reference point past the bound", withObject(7, 0, kMax + 1), false},
        {"places at the bound", withObject(2, -kMax, kMax), true},
        {"an unused kind keeps any position", withObject(3, INT32_MAX, INT32_MIN), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        MapData map(1);
        EXPECT_EQ(map.parse(c.bytes.data(), int(c.bytes.size())), c.read);
        EXPECT_EQ(map.cols, c.read ? 1 : 0);
        EXPECT_EQ(log.contains("819175 pixels"), !c.read);
    }
}

TEST_F(MapDataTest, NoReadableMapLeavesAnEmptyMap) {
    MapData map(13205);
    EXPECT_EQ(map.loadedMapId, 0);
    EXPECT_EQ(map.cols, 0);
    EXPECT_EQ(map.grid, nullptr);
    EXPECT_TRUE(map.cells.empty());
    EXPECT_TRUE(map.getUnitDataByXY(0, 0).blocked);
}

// Every prefix of a small complete file is read without leaving the data (the sanitizer build checks the reads).
// Only the prefix that ends right after the cells and the whole file are maps; every other cut is refused and leaves
// the map empty.
TEST_F(MapDataTest, EveryTruncationIsReadSafely) {
    const std::string whole = fullMap(13201).bytes();
    const std::size_t cellsEnd = 4 + 2 + 4 + 4 + 4 + 2 + 2 + 6;
    MapData map(13201);
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const bool expected = length == cellsEnd || length == whole.size();
        ASSERT_EQ(map.parse(whole.data(), int(length)), expected) << length;
        if (!expected) {
            EXPECT_EQ(map.grid, nullptr);
            EXPECT_EQ(map.cols, 0);
            EXPECT_TRUE(map.npcs.empty());
            EXPECT_TRUE(map.jumpPoints.empty());
        }
    }
    EXPECT_EQ(map.npcs.size(), 2u);
}

} // namespace
