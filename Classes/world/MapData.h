#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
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
// points. A map is at most kMaxSide pixels wide and high, the most its 16-bit walk grid of 25-pixel cells can cover,
// and every object lies within kMaxSide pixels of the origin on both axes; a file that says more is refused as damaged,
// which keeps every cell index and node position the map layers compute from it inside an int. The downloaded copy ("loaddir/map/<id>/phoneConfig" in the writable folder) is preferred over the packaged
// one; a map without data, a file that cannot be read and a short or damaged file all fall back to map 13101 with a
// log line. The reader never reads outside the file. When even the fallback cannot be read the map is empty (no
// cells, a null grid).
// A pixel coordinate as an int: truncated toward zero, saturated at the ends of the int range, 0 for NaN.
inline int truncatedCoordinate(float value) {
    if (!(value == value))
        return 0;
    if (value >= 2147483648.f)
        return INT32_MAX;
    if (value <= -2147483648.f)
        return INT32_MIN;
    return static_cast<int>(value);
}

class MapData {
public:
    static constexpr int kFallbackMapId = 13101;
    static constexpr int kCellSize = 25;
    static constexpr int kMaxSide = 32767 * kCellSize;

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
    // The flag byte of each of the cols x rows cells, row by row (getUnitDataByXY gives the cell's record).
    std::vector<std::int8_t> cells;
    // grid[row][column]: 1 blocked, 0 walkable. Lives as long as the map; null for an empty map.
    int** grid = nullptr;
    // The id of the file that was read (the fallback's when it applied); 0 when nothing could be read.
    int loadedMapId = 0;

private:
    bool load(int mapId);
    void clear();

    std::unique_ptr<int[]> gridValues_;
    std::vector<int*> gridRows_;
};
