// The design tables and texts of the escort in the demo package: the travel times and free
// speed-up windows of the four cart qualities, the rewards by role level and the screens' texts.
#include "tools/demopack/DemoTables.h"

namespace demopack {

std::vector<configwriter::Table> escortTables() {
    constexpr signed char I = configwriter::kIntegerColumn;
    std::vector<configwriter::Table> tables;
    // "运镖加速表": a quality, b travel minutes, c-d and e-f the free speed-up windows (minutes travelled).
    configwriter::Table speed{"运镖加速表", std::vector<signed char>(6, I), {}};
    const int rows[4][6] = {{1, 30, 5, 10, 20, 25}, {2, 45, 5, 15, 30, 40}, {3, 60, 10, 20, 40, 50},
                            {4, 90, 15, 30, 60, 75}};
    for (const auto& row : rows)
        speed.rows.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
    tables.push_back(speed);
    // "paobiaoExp": a role level, b the reward of every escort, c/d/e the reward with 3/2/1 escorts left.
    configwriter::Table rewards{"paobiaoExp", std::vector<signed char>(5, I), {}};
    for (int level = 1; level <= 100; ++level)
        rewards.rows.push_back({level, 200 + level * 20, 100 + level * 12, 100 + level * 10, 100 + level * 8});
    tables.push_back(rewards);
    return tables;
}

std::vector<std::pair<std::string, std::string>> escortTexts() {
    return {
        {"Dart_1", "劫镖成功!"},
        {"Dart_2", "劫镖失败,对方护卫太强了"},
        {"Dart_3", "运镖"},
        {"Dart_4", "加速成功"},
        {"Dart_5", "%s劫走了你的镖车"},
        {"Dart_6", "%s劫镖未果,你的镖车安然无恙"},
        {"Dart_7", "白色镖车"},
        {"Dart_8", "绿色镖车"},
        {"Dart_9", "蓝色镖车"},
        {"Dart_10", "紫色镖车"},
        {"Dart_11", "正在运送</cyel%s>"},
        {"Dart_12", "到达奖励"},
        {"Dart_13", "经验:%d"},
        {"Dart_14", "绑银:%d"},
        {"Dart_15", "开始运镖"},
        {"Dart_16", "今日运镖次数已用完"},
        {"Dart_17", "现在不是免费加速时段"},
        {"Dart_18", "暂无世界劫镖记录"},
        {"Dart_19", "暂无个人劫镖记录"},
        {"Dart_20", "世界记录"},
        {"Dart_21", "个人记录"},
        {"Dart_22", "%s劫了%s的%s镖车>"},
        {"Dart_23", "%s劫了%s的%s镖车>,获得经验%d、绑银%d"},
        {"Dart_24", "%s劫%s的%s镖车>失败"},
        {"Dart_25", "%s劫了%s的%s镖车>,抢走经验%d、绑银%d"},
        {"Dart_26", "%s劫%s的%s镖车>失败"},
        {"Dart_27", "劫镖"},
        {"Dart_28", "运送时间:%d分钟"},
        {"Dart_29", "绑银奖励"},
        {"Dart_30", "时间"},
        {"Dart_31", "不投保"},
        {"Dart_32", "投保"},
        {"Dart_33", "镖车已出发"},
        {"Dart_34", "跨服运镖"},
        {"Dart_36", "投保"},
        {"Dart_37", "确定开始跨服运镖吗?"},
        {"Dart_38", "你"},
        {"Dart_39", "获得绑银%d"},
        {"Dart_40", "获得经验%d"},
        {"1110_12", "经验奖励"},
        {"GangAwardList_2", "上一页"},
        {"GangAwardList_3", "下一页"},
        {"AssistantGui_11", "暂时没有可劫的镖车"},
    };
}

} // namespace demopack
