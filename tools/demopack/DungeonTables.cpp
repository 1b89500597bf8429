// The design table and texts of the dungeon stage select and the sweep window in the demo package:
// chapter 201 behind the city's dungeon portal, nine stages against the city's bandit.
#include "tools/demopack/DemoTables.h"

#include <string>

namespace demopack {

std::vector<configwriter::Table> dungeonTables() {
    constexpr signed char I = configwriter::kIntegerColumn;
    constexpr signed char T = configwriter::kTextColumn;
    // "CopyMap": a stage id, c name, q monsters (records of kind and NPC id), r chapter, s the value
    // that opens it.
    configwriter::Table copyMap{"CopyMap", std::vector<signed char>(19, I), {}};
    copyMap.columnTypes[2] = T;
    copyMap.columnTypes[16] = T;
    const char* names[] = {"山道", "密林", "古庙", "寒潭", "断桥", "石窟", "荒村", "山寨", "聚义厅"};
    for (int i = 0; i < 9; ++i) {
        std::vector<configwriter::Cell> row;
        for (signed char type : copyMap.columnTypes)
            row.push_back(type == T ? configwriter::Cell(std::string()) : configwriter::Cell(0));
        row[0] = 20101 + i;
        row[2] = std::string(names[i]);
        row[16] = std::string(i < 8 ? "1_50002" : "1_50002,1_50002");
        row[17] = 201;
        copyMap.rows.push_back(row);
    }
    return {copyMap};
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
