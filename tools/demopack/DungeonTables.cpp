// The design table and texts of the dungeon stage select and the sweep window in the demo package:
// chapter 201 behind the city's dungeon portal, nine stages against the city's bandit.
#include "tools/demopack/DemoTables.h"
#include "tools/demopack/DemoCanvas.h"
#include "tools/demopack/DemoMap.h"

#include <string>

namespace demopack {

std::vector<configwriter::Table> dungeonTables() {
    constexpr signed char I = configwriter::kIntegerColumn;
    constexpr signed char T = configwriter::kTextColumn;
    // "CopyMap": a stage id, b map picture, c name, n exits, q monsters (kind, NPC id, x, y), r chapter,
    // t map kind.
    configwriter::Table copyMap{"CopyMap", std::vector<signed char>(20, I), {}};
    copyMap.columnTypes[2] = T;
    copyMap.columnTypes[13] = T;
    copyMap.columnTypes[16] = T;
    const char* names[] = {"山道", "密林", "古庙", "寒潭", "断桥", "石窟", "荒村", "山寨", "聚义厅"};
    for (int i = 0; i < 9; ++i) {
        std::vector<configwriter::Cell> row;
        for (signed char type : copyMap.columnTypes)
            row.push_back(type == T ? configwriter::Cell(std::string()) : configwriter::Cell(0));
        row[0] = 20101 + i;
        row[2] = std::string(names[i]);
        // Stage maps are played on the city's ground (picture 13101, map kind 1: a dungeon).
        row[1] = DemoCity::kMapId;
        row[13] = std::string("0_0_1700_1300");
        row[16] = std::string(i < 8 ? "1_50002_1100_700,1_50002_1450_760" : "1_50002_1100_700,1_50002_1450_760,1_50002_1600_1250");
        row[17] = 201;
        row[19] = 1;
        copyMap.rows.push_back(row);
    }
    return {copyMap};
}

bool writeDungeonMaps(const std::filesystem::path& out) {
    // Each stage's map description is the city's walk grid (its pictures are the city's tiles).
    for (int stage = 20101; stage <= 20109; ++stage)
        if (!writeFile(out / "map" / std::to_string(stage) / "phoneConfig", cityMapFile()))
            return false;
    return true;
}

std::vector<std::pair<std::string, std::string>> dungeonTexts() {
    return {
        {"FuBen_1", "第%d次扫荡"},   {"FuBen_2", "经验 +%d"},      {"FuBen_3", "加成 %d%%"},
        {"FuBen_4", "本关怪物"},     {"FuBen_5", "扫荡次数"},      {"FuBen_6", "体力所及"},
        {"FuBen_7", "扫荡一次"},     {"FuBen_8", "扫荡十次"},      {"FuBen_9", "扫荡"},
        {"FuBen_10", "背包已满,扫荡停止"}, {"FuBen_11", "体力不足"}, {"FuBen_12", "停止"},
    };
}

} // namespace demopack
