// The design table and texts of the dungeon stage select and the sweep window in the demo package:
// chapter 201 behind the city's dungeon portal, nine stages against the city's bandit (the demo
// world has opened the first eight).
#include "tools/demopack/DemoTables.h"
#include "tools/demopack/DemoCanvas.h"
#include "tools/demopack/DemoMap.h"

#include <string>

namespace demopack {

namespace {
constexpr int kWorldBossMap = 22101;
constexpr int kWorldBossNpc = 58100;
} // namespace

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
        // Stage maps are played on the stages' own ground, laid out as the city (map kind 1: a
        // dungeon).
        row[1] = DemoStageGround::kMapId;
        row[13] = std::string("0_0_1700_1300");
        // The newest stage's first bandit (the eighth's, which the tour enters, and the ninth's)
        // waits down the road, a walk away from where the player comes in.
        row[16] = std::string(i < 7 ? "1_50002_1100_700,1_50002_1450_760" : "1_50002_1250_1050,1_50002_1450_760,1_50002_1600_1250");
        row[17] = 201;
        row[19] = 1;
        copyMap.rows.push_back(row);
    }
    // The world boss's map (kind 2, the boss map) on the city's ground: the boss on the square south-east
    // of where the players come in (700, 900), below the ranking panel in the screen's top right corner;
    // the portal that comes up once it falls at the square's west end.
    {
        std::vector<configwriter::Cell> row;
        for (signed char type : copyMap.columnTypes)
            row.push_back(type == T ? configwriter::Cell(std::string()) : configwriter::Cell(0));
        row[0] = kWorldBossMap;
        row[1] = DemoCity::kMapId;
        row[2] = std::string("论剑台");
        row[13] = std::string("0_0_700_900");
        row[16] = std::string("1_") + std::to_string(kWorldBossNpc) + "_1110_1105";
        row[19] = 2;
        copyMap.rows.push_back(row);
    }
    // The boss and the pavilion's guardians (58000 + 3 x (floor - 1) + k): monsters on the bandit's
    // figure. Columns: a id, b name, c kind, e list, f figure, g head.
    configwriter::Table npcs{"NPC", {I, T, I, I, T, I, I}, {}};
    npcs.rows.push_back({kWorldBossNpc, std::string("天魔教主"), 5, 0, std::string("0"), 53001, 53001});
    const char* guardians[] = {"武僧", "首座", "方丈"};
    for (int floor = 1; floor <= 5; ++floor)
        for (int k = 0; k < 3; ++k)
            npcs.rows.push_back({58000 + 3 * (floor - 1) + k,
                                 std::string(guardians[k]) + std::to_string(floor) + "层", 5, 0, std::string("0"),
                                 53001, 53001});
    // The prices of coming back at once (22) and of the second bonus option (23).
    configwriter::Table constants{"参数常量表", {I, I}, {{22, 50}, {23, 20}}};
    // The activity list's rows of the world boss (events, kind 2) and the pavilion (challenges, kind
    // 3). Columns: a id, b kind, c function, e level, f description, g status, j script, k script
    // function, l shows a status.
    std::vector<signed char> activityColumns(12, I);
    for (int text : {5, 6, 10})
        activityColumns[std::size_t(text)] = T;
    configwriter::Table activities{"as_activeTask", activityColumns, {}};
    auto activity = [&](int id, int kind, int function, const char* description) {
        std::vector<configwriter::Cell> row;
        for (signed char type : activityColumns)
            row.push_back(type == T ? configwriter::Cell(std::string()) : configwriter::Cell(0));
        row[0] = id;
        row[1] = kind;
        row[2] = function;
        row[4] = 10;
        row[5] = std::string(description);
        activities.rows.push_back(row);
    };
    activity(30, 2, 8200, "天魔教主现身论剑台,合力击败它!");
    activity(31, 3, 7900, "藏经阁五层,闯关得经书。");
    return {copyMap, npcs, constants, activities};
}

bool writeDungeonMaps(const std::filesystem::path& out) {
    // Each stage's map description is its ground's (the city's walk grid; the pictures are the
    // stages' ground's tiles).
    for (int stage = 20101; stage <= 20109; ++stage)
        if (!writeFile(out / "map" / std::to_string(stage) / "phoneConfig", stageGroundFile()))
            return false;
    // So is the world boss's map.
    return writeFile(out / "map" / std::to_string(kWorldBossMap) / "phoneConfig", cityMapFile());
}

std::vector<std::pair<std::string, std::string>> dungeonTexts() {
    return {
        {"FuBen_1", "第%d次扫荡"},   {"FuBen_2", "经验 +%d"},      {"FuBen_3", "加成 %d%%"},
        {"FuBen_4", "本关怪物"},     {"FuBen_5", "扫荡次数"},      {"FuBen_6", "体力所及"},
        {"FuBen_7", "扫荡一次"},     {"FuBen_8", "扫荡十次"},      {"FuBen_9", "扫荡"},
        {"FuBen_10", "背包已满,扫荡停止"}, {"FuBen_11", "体力不足"}, {"FuBen_12", "停止"},
        // The world boss map.
        {"WorldBossMapLayer_1", "鼓舞成功,攻击加成%d%%"}, {"WorldBossMapLayer_2", "攻击加成:%d%%"},
        {"WorldBossMapLayer_3", "鼓舞失败"}, {"WorldBossMapLayer_4", "你已复活,继续战斗吧"},
        {"WorldBossMapLayer_5", "首领已被击败!你排名第%d,造成伤害%d,获得经验%d"},
        {"WorldBossMapLayer_6", "首领逃走了。你排名第%d,造成伤害%d,获得经验%d"},
        {"WorldBossMapLayer_7", "首领已被击败!你排名第%d,造成伤害%d"},
        {"WorldBossMapLayer_8", "首领逃走了。你排名第%d,造成伤害%d"}, {"WorldBossMapLayer_9", "确定"},
        {"WorldBossMapLayer_10", "参与人数:%d"}, {"WorldBossMapLayer_12", "%s"}, {"WorldBossMapLayer_13", "灵气·%s"},
        {"WorldBossMapLayer_14", "灵动·%s"}, {"WorldBossMapLayer_15", "灵狂·%s"}, {"WorldBossMapLayer_16", "灵极·%s"},
        {"WorldBossMapLayer_17", "帮派·%s"}, {"WorldBossMapLayer_18", "帮派灵气·%s"},
        {"WorldBossMapLayer_19", "帮派灵动·%s"}, {"WorldBossMapLayer_20", "帮派灵狂·%s"},
        {"WorldBossMapLayer_21", "帮派灵极·%s"}, {"WorldBossMapLayer_22", "剩余时间:%02d:%02d:%02d"},
        {"WorldBossMapLayer_23", "参与人数:统计中"}, {"WorldBossMapLayer_25", "暂未上榜"},
        {"WorldBossMapLayer_26", "我的排名:%d"}, {"WorldBossMapLayer_27", "伤害占比:%.2f%%"},
        {"WorldBossMapLayer_29", "你被首领击倒了"}, {"WorldBossMapLayer_30", "秒后复活"},
        {"WorldBossMapLayer_31", "%d"}, {"WorldBossMapLayer_32", "立即复活"},
        {"WorldBossMapLayer_33", "花费%d元宝立即复活?"}, {"WorldBossMapLayer_35", "取消"},
        {"WorldBossMapLayer_36", "花费银两鼓舞一次?"}, {"WorldBossMapLayer_39", "攻击加成已达上限"},
        {"WorldBossMapLayer_43", "操作太快,请稍候"}, {"WorldBossMapLayer_44", "%.2f%%"},
        {"WorldBossMapLayer_45", "花费%d元宝鼓舞一次?"},
        // The scripture pavilion and its card-flip reward.
        {"Cangjingge_1", "今日免费挑战:%d次"}, {"Cangjingge_2", "扫荡"}, {"Cangjingge_3", "背包已满,请先整理"},
        {"Cangjingge_4", "免费次数已用完,花费%d元宝挑战?"}, {"Cangjingge_5", "扫荡成功"},
        {"Cangjingge_6", "扫荡失败"}, {"CJGReward_3", "请抽取一张奖励"}, {"CJGReward_4", "可弃"},
        {"CJGReward_5", "弃掉这些牌需花费%d元宝,确定吗?"}, {"CJGReward_7", "弃"},
        {"CJGReward_8", "最多只能弃四张"}, {"CJGReward_9", "恭喜获得%s"},
        {"CJGReward_10", "弃第%d张需%d元宝"}, {"CJGReward_11", "已经抽过奖励了"},
    };
}

} // namespace demopack
