#include "tools/demopack/TourData.h"

#include <algorithm>

namespace demopack {

namespace {

using configwriter::kIntegerColumn;
using configwriter::kTextColumn;

// A table of numbered id lists: a the row number, b unused, c the count, then the ids from column d.
configwriter::Table idLists(const std::string& name, const std::vector<std::pair<int, std::vector<int>>>& rows) {
    std::size_t widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, row.second.size());
    configwriter::Table table{name, std::vector<signed char>(3 + widest, kIntegerColumn), {}};
    for (const auto& [number, ids] : rows) {
        std::vector<configwriter::Cell> cells{number, 0, int(ids.size())};
        for (std::size_t i = 0; i < widest; ++i)
            cells.push_back(i < ids.size() ? ids[i] : 0);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// Columns of `count` integers with text at the given letters ("a" to "z", then "aa" to "az" as
// 26 + the letter's place).
std::vector<signed char> columnsWithText(int count, const std::vector<int>& textColumns) {
    std::vector<signed char> types(std::size_t(count), kIntegerColumn);
    for (int column : textColumns)
        types[std::size_t(column)] = kTextColumn;
    return types;
}

// One row of `count` cells, 0 except the ones given (column index from 0, value).
std::vector<configwriter::Cell> row(int count, const std::vector<std::pair<int, configwriter::Cell>>& cells,
                                    const std::vector<int>& textColumns) {
    std::vector<configwriter::Cell> out(std::size_t(count), configwriter::Cell(0));
    for (int column : textColumns)
        out[std::size_t(column)] = configwriter::Cell("");
    for (const auto& [column, value] : cells)
        out[std::size_t(column)] = value;
    return out;
}

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, H = 7, I = 8, J = 9, L = 11, M = 12, N = 13, O = 14, P = 15,
              T = 19, AC = 28;

// The demo world's equipment: a the id, b the icon, c the name, d the level, e the job (5 any),
// f the slot type, h the base attributes, i sellable, j the quality, l the price, p the
// strengthening kind, t the strength shown.
configwriter::Table equipmentTable() {
    const int width = 20;
    const std::vector<int> text{C, H};
    auto piece = [&](int id, const char* name, int level, int type, int quality, int strength) {
        return row(width, {{A, id}, {B, id}, {C, name}, {D, level}, {E, 5}, {F, type}, {H, ""}, {I, 1}, {J, quality},
                           {L, 200}, {P, 1}, {T, strength}},
                   text);
    };
    return {"901Equipment",
            columnsWithText(width, text),
            {piece(90101, "青锋剑", 10, 5, 3, 320), piece(90201, "镔铁盔", 8, 2, 2, 210),
             piece(90301, "粗布衣", 5, 3, 1, 180), piece(90401, "牛皮护腕", 10, 4, 2, 150)}};
}

// The demo world's items: a the id, b the icon, c the name, d the kind, e the attribute and f the
// value of a gem, g the selling price in silver, h the level, l sellable, m usable, n the quality,
// o a gem's level, s the description, x where it is got, ac the price in ingots.
configwriter::Table itemTable() {
    const int width = 32;
    constexpr int G = 6, S = 18, X = 23;
    const std::vector<int> text{C, S, X};
    auto item = [&](int id, const char* name, int kind, int usable, int quality, int gemLevel, int level,
                    const char* description, const char* source, int silver) {
        return row(width, {{A, id}, {B, id}, {C, name}, {D, kind}, {E, gemLevel ? 4 : 0}, {F, gemLevel * 20},
                           {G, silver}, {H, level}, {L, 1}, {M, usable}, {N, quality}, {O, gemLevel},
                           {S, description}, {X, source}, {AC, 10}},
                   text);
    };
    return {"401Item",
            columnsWithText(width, text),
            {item(41001, "小还丹", 6, 1, 1, 0, 1, "服用后恢复少量生命。", "商城购买", 20),
             item(46011, "强化石", 101, 0, 2, 0, 1, "强化装备所需的材料。", "商城购买、副本掉落", 50),
             item(42001, "赤焰石", 190, 0, 2, 1, 10, "镶嵌后增加攻击。", "商城购买", 200),
             item(42002, "碧水石", 190, 0, 3, 2, 20, "镶嵌后增加防御。", "商城购买", 400)}};
}

// Strengthening: for each level to reach (a), the chance by progress (b: progress_-_chance), the
// perfect charm (o) and the stones (p: id_count).
configwriter::Table strengthTable() {
    const int width = 16;
    const std::vector<int> text{B, O, P};
    configwriter::Table table{"903强化属性表", columnsWithText(width, text), {}};
    for (int level = 1; level <= 10; ++level)
        table.rows.push_back(row(width,
                                 {{A, level},
                                  {B, "0_0_" + std::to_string(100 - level * 5) + ",1_0_" +
                                          std::to_string(100 - level * 3)},
                                  {O, ""},
                                  {P, "46011_" + std::to_string(1 + level / 4)}},
                                 text));
    return table;
}

} // namespace

std::vector<configwriter::Table> tourTables() {
    return {
        equipmentTable(),
        itemTable(),
        strengthTable(),
        // The silver a strengthening costs, per ten levels of the piece (row) and the level to reach
        // (column b for level 1 ...), one figure per quality.
        configwriter::Table{"forge_cost",
                            columnsWithText(12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                            {row(12, {{A, 1}, {B, "100_150_200_300_400"}, {C, "200_300_400_600_800"},
                                      {D, "300_450_600_900_1200"}, {E, "400_600_800_1200_1600"}},
                                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                             row(12, {{A, 2}, {B, "200_300_400_600_800"}, {C, "400_600_800_1200_1600"}},
                                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}},
        // The zoom menu: rows 1 and 2 stand beside the round button while it is closed, rows 3 and 5
        // fly out when it opens (idle play, the market, the role, the bag, the forge, the pets, the
        // friends, the guild; the rankings and the assistant above). A row grows to the left: the
        // ids added in front keep the places of the others.
        idLists("缩放菜单表", {{1, {}}, {2, {}}, {3, {2100, 1700, 1100, 1120, 1300, 1200, 1400, 1500}}, {5, {1600, 4600}}}),
        // The function bars: the pets (row 2), the market (row 6: buy, sell, own listings), the
        // friends (row 7), the shop window (row 8).
        idLists("tabLayerData",
                {{2, {1210, 1220}}, {6, {1710, 1720, 1730}}, {7, {1410}}, {8, {3120, 3130, 3140, 3150, 3160, 3110}}}),
        // The function windows' tab strips: a the function id, c "count_tab_tab...", d the tab shown
        // first.
        configwriter::Table{"leftTabLayerData",
                            {kIntegerColumn, kIntegerColumn, kTextColumn, kIntegerColumn},
                            {{1100, 0, "3_1_4_75", 0},
                             {1300, 0, "3_14_19_20", 0},
                             {1410, 0, "3_21_23_24", 0},
                             {1500, 0, "4_71_48_72_73", 0},
                             {1600, 0, "3_39_40_41", 0}}},
        // The guild's levels: a the level, b the funds kept back (times ten), c the member limit, h, i
        // and k the donation's stamina, prestige and contribution rewards, one amount for each of the
        // three grades of incense, l and m the many heroes' prestige and contribution.
        configwriter::Table{"帮会基础表",
                            columnsWithText(13, {H, I, 10, L, M}),
                            {row(13, {{A, 1}, {B, 1000}, {C, 20}, {H, "10,20,40"}, {I, "20,40,80"}, {10, "5,10,20"},
                                      {L, "50"}, {M, "30"}}, {}),
                             row(13, {{A, 2}, {B, 2000}, {C, 25}, {H, "12,24,48"}, {I, "25,50,100"}, {10, "6,12,24"},
                                      {L, "100"}, {M, "60"}}, {}),
                             row(13, {{A, 3}, {B, 3000}, {C, 30}, {H, "15,30,60"}, {I, "30,60,120"}, {10, "8,16,32"},
                                      {L, "150"}, {M, "90"}}, {}),
                             row(13, {{A, 4}, {B, 4000}, {C, 35}, {H, "18,36,72"}, {I, "35,70,140"}, {10, "9,18,36"},
                                      {L, "200"}, {M, "120"}}, {}),
                             row(13, {{A, 5}, {B, 5000}, {C, 40}, {H, "20,40,80"}, {I, "40,80,160"}, {10, "10,20,40"},
                                      {L, "250"}, {M, "150"}}, {})}},
        // The donation's grades in order: b the cost, kind and amount joined by "_" (18 silver, 16 gold).
        configwriter::Table{"gangDonate",
                            columnsWithText(2, {B}),
                            {row(2, {{A, 1}, {B, "18_1000"}}, {}), row(2, {{A, 2}, {B, "16_20"}}, {}),
                             row(2, {{A, 3}, {B, "16_50"}}, {})}},
        // The levels the functions open at, with their names for the tip of one not open yet.
        configwriter::Table{"功能开放等级表",
                            {kIntegerColumn, kIntegerColumn, kTextColumn},
                            {{1100, 1, "人物"},
                             {1120, 1, "背包"},
                             {1300, 8, "锻造"},
                             {1400, 5, "好友"},
                             {1500, 10, "帮派"},
                             {1600, 10, "排行"},
                             {7000, 10, "竞技场"},
                             {1200, 1, "宠物"}}},
        // The guild's buildings, in the order of their buttons: a the building, c its name, d what
        // it does.
        configwriter::Table{"帮派建筑说明表",
                            {kIntegerColumn, kIntegerColumn, kTextColumn, kTextColumn},
                            {{1, 0, "帮派大殿", "提升帮派等级与成员上限"},
                             {2, 0, "帮派仓库", "存放帮派物资,提升资金上限"},
                             {3, 0, "帮派工坊", "提升帮派商店的物品种类"},
                             {4, 0, "藏经阁", "提升帮派修炼的等级上限"},
                             {5, 0, "演武场", "提升帮派活动的奖励"}}},
        // What the next level of each building costs: the row at position L (from 0) raises a
        // building of level L, b to f the funds for the buildings 1 to 5; level 5 is the highest.
        configwriter::Table{"帮会建筑升级表",
                            std::vector<signed char>(6, kIntegerColumn),
                            {{0, 500, 400, 400, 300, 300},
                             {1, 1000, 800, 800, 600, 600},
                             {2, 2000, 1600, 1600, 1200, 1200},
                             {3, 4000, 3200, 3200, 2400, 2400},
                             {4, 8000, 6400, 6400, 4800, 4800}}},
    };
}

std::vector<std::pair<std::string, std::string>> tourTexts() {
    return {
        // The chat window: the channels' line prefixes, the tabs, the input prefix and the send button.
        {"ChatMain_1", "[私聊]"},
        {"ChatMain_2", "[世界]"},
        {"ChatMain_3", "[帮派]"},
        {"ChatMain_4", "[队伍]"},
        {"ChatMain_5", "[喇叭]"},
        {"ChatMain_6", "世界"},
        {"ChatMain_7", "帮派"},
        {"ChatMain_8", "私聊"},
        {"ChatMain_9", "队伍"},
        {"ChatMain_10", "喇叭"},
        {"ChatMain_11", "[世界]"},
        {"ChatMain_12", "发送"},
        {"ChatInputEditText_1", "点击输入聊天内容"},
        // The main interface's chat strip, by its channels: all, guild, private, team, loudspeaker.
        {"MainUIChatNode_1", "[世界]"},
        {"MainUIChatNode_2", "[帮派]"},
        {"MainUIChatNode_3", "[私聊]"},
        {"MainUIChatNode_4", "[队伍]"},
        {"MainUIChatNode_5", "[喇叭]"},
        {"ChatMain_13", "不能和自己聊天"},
        {"ChatMain_14", "使用喇叭需要%d元宝,确定发送吗?"},
        // The tab strips of the role, forge, guild and ranking windows.
        {"LeftTab_1", "属性"},
        {"LeftTab_3", "背包"},
        {"LeftTab_37", "阵形"},
        {"ForQiangHua_5", "强化"},
        {"ForJiCheng_4", "继承"},
        {"ForShengPin_1", "升品"},
        {"RoleInfoLayer_2", "帮派"},
        {"GangInfo_4", "成员"},
        {"LeftTab_34", "建筑"},
        {"LeftTab_35", "商店"},
        {"LeftTab_8", "好友"},
        {"FriSearch_2", "查找"},
        {"LeftTab_10", "黑名单"},
        {"LeftTab_31", "战力榜"},
        {"LeftTab_20", "等级榜"},
        {"LeftTab_21", "财富榜"},
    };
}

} // namespace demopack
