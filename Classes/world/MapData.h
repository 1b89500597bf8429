#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// One cell of a map's walk grid.
struct MapUnitData {
    std::int8_t raw = 0;
    bool blocked = true;
    bool walkable = false;
    // A figure standing on the cell is drawn half transparent.
    bool cover = false;
    bool flag2 = false;
    bool flag3 = false;
    int column = 0;
    int row = 0;
};

// One portal: kind 5 leads to another scene, kind 8 offers the dungeon whose id is the object id.
struct MapJumpPointData {
    int id = 0;
    // File coordinates (y down from the top edge).
    int x = 0;
    int y = 0;
    int sceneId = 0;
    int targetX = 0;
    int targetY = 0;
    int kind = 0;
};

// Where an NPC stands, in file coordinates.
struct MapNpcData {
    int npcId = 0;
    int x = 0;
    int y = 0;
};

// The description file "phoneConfig" of one map: its size, walk grid, portals, NPC placements and two reference
// points. The downloaded copy ("loaddir/map/<id>/phoneConfig" in the writable folder) is preferred over the packaged
// one; a map without data, a file that cannot be read and a short or damaged file all fall back to map 13101 with a
// log line. The reader never reads outside the file. When even the fallback cannot be read the map is empty (no
// cells, a null grid).
class MapData {
public:
    static constexpr int kFallbackMapId = 13101;
    static constexpr int kCellSize = 25;

    explicit MapData(int mapId);
    ~MapData() = default;
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;

    // A copy of the cell at that column and row; a blocked cell with the given coordinates outside the grid.
    MapUnitData getUnitDataByXY(int column, int row) const;

    // Parses the bytes of a description file into this map; false, with a log line, when they are short or damaged
    // (the map is then left empty).
    bool parse(const char* bytes, int length);

    int id = 0;
    std::string name;
    int width = 0;
    int height = 0;
    int cols = 0;
    int rows = 0;
    // Kinds 6 and 7, as node positions (x, height - y); (0, 0) when the file has none.
    engine::Point firstPoint;
    engine::Point secondPoint;
    std::vector<MapJumpPointData> jumpPoints;
    std::vector<MapNpcData> npcs;
    // cols x rows cells, row by row.
    std::vector<MapUnitData> cells;
    // grid[row][column]: 1 blocked, 0 walkable. Lives as long as the map; null for an empty map.
    int** grid = nullptr;
    // The id of the file that was read (the fallback's when it applied); 0 when nothing could be read.
    int loadedMapId = 0;

private:
    bool load(int mapId);
    void clear();

    std::vector<int> gridValues_;
    std::vector<int*> gridRows_;
};
