// A map description file: read, its cells looked up, the path search run between the places it names and the corners
// of its grid, and (for maps of a few thousand tiles at most) the map layer built over it, walking to those places.
#include "engine/base/PointArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "fuzz/FuzzSupport.h"
#include "world/Astart.h"
#include "world/BaseMapLayer.h"
#include "world/MapData.h"

#include <vector>

namespace {

constexpr int kMap = 13201;
constexpr long long kMostTiles = 4096;

// The path is built only after a successful search.
void search(const MapData& map, int start, int goal) {
    Astart route(map.grid, map.cols, map.rows, start, goal);
    if (route.FastFind())
        route.buildPath();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The director is set up once per process, before the first layer is built.
    static const bool ready = [] {
        fuzzsupport::folder();
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(1280.f, 720.f);
        director.setDesignResolution(1280.f, 720.f, engine::FitPolicy::Cover);
        return true;
    }();
    (void)ready;
    fuzzsupport::writeFile("map/" + std::to_string(kMap) + "/phoneConfig", data, size);

    std::vector<engine::Point> places;
    bool smallEnough = false;
    {
        MapData map(kMap);
        // The step is the whole row count, so ten rows give -1 and 9: just outside and the last
        // row. One row gives -1, 0 and 1. An empty map steps by 1, as a step of zero would never
        // end.
        for (int row = -1; row <= map.rows; row += map.rows > 0 ? map.rows : 1)
            for (int column = -1; column <= map.cols; column += map.cols > 0 ? map.cols : 1)
                map.getUnitDataByXY(column, row);
        for (const MapNpcData& npc : map.npcs)
            places.emplace_back(float(npc.x), float(npc.y));
        for (const MapJumpPointData& portal : map.jumpPoints)
            places.emplace_back(float(portal.x), float(portal.y));
        places.push_back(map.firstPoint);
        places.push_back(map.secondPoint);
        // Keeps the first eight places in order, NPCs before portals, to limit the searches per
        // input.
        if (places.size() > 8)
            places.resize(8);
        if (map.grid) {
            const int last = map.cols * map.rows - 1;
            search(map, 0, last);
            search(map, last, 0);
            // Cells are numbered row by row: in a map of 10 columns, row 2 and column 3 give 2 *
            // 10 + 3 = 23.
            for (const engine::Point& place : places)
                search(map, 0, int(place.y) / MapData::kCellSize * map.cols + int(place.x) / MapData::kCellSize);
        }
        // 1LL makes the product 64-bit, so large sizes from the file do not overflow it. A 5120 by
        // 2560 map counts 11 * 6 = 66.
        smallEnough = (map.width / 512 + 1LL) * (map.height / 512 + 1LL) <= kMostTiles;
    }
    if (smallEnough) {
        // The layer is held for the walks and let go before the pool is drained below.
        engine::Retained<BaseMapLayer> layer(BaseMapLayer::create(kMap, kMap, 100, 100));
        if (layer)
            for (const engine::Point& place : places)
                layer->waypointsTo(engine::Point(100.f, 100.f), place, "same");
    }
    engine::ReleasePool::shared().drain();
    return 0;
}
