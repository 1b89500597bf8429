// The city map of the demo package: the map description file the map layers read and its ground
// pictures, all drawn by code.
#pragma once

#include <filesystem>
#include <string>

namespace demopack {

// The city, its people and where they stand (map pixels, y counted from the top as in the file).
// The master and the bandit stand on the grass below the road: wherever the session's player stands
// (the start, in front of either of them), their names and quest marks show between the head panel
// and the main interface's button rows or below them, not under them.
struct DemoCity {
    static constexpr int kMapId = 13101;
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1536;
    static constexpr int kTileSide = 512;
    static constexpr int kQuestNpc = 50001;
    static constexpr int kQuestNpcX = 1140;
    static constexpr int kQuestNpcY = 980;
    static constexpr int kMonsterNpc = 50002;
    static constexpr int kMonsterNpcX = 1330;
    static constexpr int kMonsterNpcY = 1010;
    // The dungeon portal of chapter 201, at the west end of the square's road, off the quest's way:
    // seen from the start its caption stands below the quest panel's line and the guide's pointer
    // and above the chat lines, clear of the loudspeaker line the interface shows 170 units below
    // the top; seen from the quest's master it is out of sight.
    static constexpr int kDungeonChapter = 201;
    static constexpr int kDungeonPortalX = 380;
    static constexpr int kDungeonPortalY = 900;
    static constexpr int kStartX = 900;
    static constexpr int kStartY = 900;
};

// The ground of the dungeon stages: a map picture of its own on the city's layout and walk grid,
// the bandits' hills, in the tiles the dungeon map lays out (1280 x 960, drawn at half size and
// scaled by 2).
struct DemoStageGround {
    static constexpr int kMapId = 20100;
    static constexpr int kTileWidth = 1280;
    static constexpr int kTileHeight = 960;
};

// The map description file ("map/<id>/phoneConfig"): header, walk grid and the NPC placements.
std::string cityMapFile();

// The stages' ground's description file: the city's walk grid, no objects.
std::string stageGroundFile();

// Writes "map/<id>/phoneConfig" and the ground tiles "map/<id>/<row>_<column>.jpg" below `out`.
bool writeCityMap(const std::filesystem::path& out, std::string& error);
// The same for the stages' ground (its file has no objects).
bool writeStageGround(const std::filesystem::path& out, std::string& error);

} // namespace demopack
