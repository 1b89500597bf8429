#include "tools/demopack/ScreenTables.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace demopack {

namespace {

using configwriter::Cell;
using configwriter::Table;

// One row as the cells it sets, by column letters ("a" ... "z", "aa", "ab", ...); the others are
// 0 or the empty text.
using Cells = std::vector<std::pair<std::string, Cell>>;

int columnIndex(const std::string& letters) {
    int index = 0;
    for (char c : letters)
        index = index * 26 + (c - 'a' + 1);
    return index - 1;
}

// A table of `width` columns, the text columns named, the rows given by their cells.
Table table(const char* name, int width, const std::vector<std::string>& textColumns, const std::vector<Cells>& rows) {
    Table made{name, std::vector<signed char>(std::size_t(width), configwriter::kIntegerColumn), {}};
    for (const std::string& letters : textColumns)
        made.columnTypes[std::size_t(columnIndex(letters))] = configwriter::kTextColumn;
    for (const Cells& cells : rows) {
        std::vector<Cell> row;
        for (signed char type : made.columnTypes)
            row.push_back(type == configwriter::kTextColumn ? Cell(std::string()) : Cell(0));
        for (const auto& [letters, cell] : cells)
            row[std::size_t(columnIndex(letters))] = cell;
        made.rows.push_back(std::move(row));
    }
    return made;
}

// Items: a id, b icon, c name, d kind, f skill of a book, h level, j synthesis, l sellable,
// m usable, n quality, s description, t use, x source, ae / af gold price (plain, VIP).
struct Item {
    int id;
    const char* name;
    int kind, level, quality, sellable, usable;
    const char* description;
    int gold;
};

const Item kItems[] = {
    {40001, "回春丹", 1, 1, 1, 1, 1, "服用后恢复生命。", 5},
    {40002, "清心丹", 1, 1, 2, 1, 1, "服用后恢复怒气。", 8},
    {41001, "破风刀谱", 190, 10, 3, 0, 1, "记载破风斩的刀谱,可学习技能。", 50},
    {41002, "宠物技能书", 190, 10, 3, 0, 1, "喂养宠物可领悟技能。", 50},
    {46011, "洗练石", 210, 20, 2, 1, 0, "洗练装备附加属性所需。", 10},
    {46051, "开孔石", 220, 20, 2, 1, 0, "为装备开启宝石孔。", 10},
    {46061, "红玛瑙", 230, 20, 3, 1, 0, "镶嵌后增加攻击。", 20},
    {46071, "强化石", 240, 1, 2, 1, 0, "强化装备所需的材料。", 5},
    {46251, "经验丹", 101, 10, 3, 0, 1, "使用后获得大量经验。", 30},
    {46382, "灵气珠", 310, 20, 3, 0, 1, "蕴含灵气的宝珠。", 20},
    {46413, "完美符", 240, 30, 4, 0, 0, "完美强化时保证进度不降。", 40},
    {49001, "坐骑进阶丹", 370, 30, 4, 0, 0, "坐骑进阶所需的丹药。", 60},
    // The pet's inner pills, one for each of the pills' first seven levels.
    {46306, "一阶内丹", 1, 10, 2, 0, 1, "喂养后提升宠物一阶内丹。", 10},
    {46307, "二阶内丹", 1, 20, 2, 0, 1, "喂养后提升宠物二阶内丹。", 15},
    {46308, "三阶内丹", 1, 30, 3, 0, 1, "喂养后提升宠物三阶内丹。", 20},
    {46309, "四阶内丹", 1, 40, 3, 0, 1, "喂养后提升宠物四阶内丹。", 25},
    {46310, "五阶内丹", 1, 50, 4, 0, 1, "喂养后提升宠物五阶内丹。", 30},
    {46311, "六阶内丹", 1, 60, 4, 0, 1, "喂养后提升宠物六阶内丹。", 35},
    {46290, "七阶内丹", 1, 70, 5, 0, 1, "喂养后提升宠物七阶内丹。", 40},
    // The meridians' pills, one for each of a meridian's six points.
    {46260, "通穴丹·一", 1, 10, 2, 0, 0, "冲开经脉第一个穴位所需的丹药。", 10},
    {46261, "通穴丹·二", 1, 10, 2, 0, 0, "冲开经脉第二个穴位所需的丹药。", 10},
    {46262, "通穴丹·三", 1, 10, 3, 0, 0, "冲开经脉第三个穴位所需的丹药。", 15},
    {46263, "通穴丹·四", 1, 10, 3, 0, 0, "冲开经脉第四个穴位所需的丹药。", 15},
    {46264, "通穴丹·五", 1, 10, 4, 0, 0, "冲开经脉第五个穴位所需的丹药。", 20},
    {46265, "通穴丹·六", 1, 10, 4, 0, 0, "冲开经脉第六个穴位所需的丹药。", 20},
    // The guild spirit's four tokens, from the plainest to the finest.
    {46252, "铜灵令", 380, 1, 1, 0, 0, "向帮派灵兽捐献灵气的令牌。", 0},
    {46253, "银灵令", 380, 1, 2, 0, 0, "向帮派灵兽捐献灵气的令牌。", 0},
    {46254, "金灵令", 380, 1, 3, 0, 0, "向帮派灵兽捐献灵气的令牌。", 0},
    {46255, "玉灵令", 380, 1, 4, 0, 0, "向帮派灵兽捐献灵气的令牌。", 0},
    // The three marriage rings; the demo role's partner wears the second.
    {46441, "同心戒", 260, 1, 2, 0, 0, "成婚时交换的戒指。", 0},
    {46442, "比翼戒", 260, 1, 3, 0, 0, "成婚时交换的戒指。", 0},
    {46443, "鸳鸯戒", 260, 1, 4, 0, 0, "成婚时交换的戒指。", 0},
};

Table itemTable() {
    std::vector<Cells> rows;
    for (const Item& item : kItems)
        rows.push_back({{"a", item.id},
                        {"b", item.id},
                        {"c", item.name},
                        {"d", item.kind},
                        {"f", item.kind == 190 ? 31001 : 0},
                        {"h", item.level},
                        {"l", item.sellable},
                        {"m", item.usable},
                        {"n", item.quality},
                        {"s", item.description},
                        {"t", "0"},
                        {"x", "商城购买"},
                        {"ae", item.gold},
                        {"af", item.gold}});
    return table("401Item", 32, {"c", "s", "t", "x"}, rows);
}

// Equipment: a id, b icon, c name, d level, e job (5 any), f slot kind, h base attributes
// ("kind_value,..."), i selling price, j quality, o suit.
struct Piece {
    int id;
    const char* name;
    int level, job, slot;
    const char* attributes;
    int quality;
};

const Piece kPieces[] = {
    {90101, "精钢刀", 10, 1, 5, "1_120", 2},   {90102, "玄铁刀", 30, 1, 5, "1_300", 3},
    {90201, "青布衣", 10, 5, 2, "2_60", 2},    {90301, "护腕", 10, 5, 3, "2_30,3_100", 2},
    {90401, "皮靴", 10, 5, 4, "4_20", 2},      {90501, "玉佩", 20, 5, 7, "1_40,3_80", 3},
    {90601, "发冠", 20, 5, 6, "2_40", 3},      {90701, "腰带", 20, 5, 8, "3_150", 2},
    {90801, "护身符", 30, 5, 9, "1_60,2_60", 4}, {90901, "戒指", 30, 5, 1, "1_80", 4},
};

Table equipmentTable() {
    std::vector<Cells> rows;
    for (const Piece& piece : kPieces)
        rows.push_back({{"a", piece.id},
                        {"b", piece.id},
                        {"c", piece.name},
                        {"d", piece.level},
                        {"e", piece.job},
                        {"f", piece.slot},
                        {"h", piece.attributes},
                        {"i", piece.level * 50},
                        {"j", piece.quality},
                        {"s", "江湖中常见的装备。"}});
    return table("901Equipment", 20, {"c", "h", "s"}, rows);
}

// Attribute kinds: a kind, b name, c 1 a value, 2 a percentage.
Table attributeTable() {
    const char* const names[] = {"攻击", "防御", "生命", "速度", "命中", "闪避", "暴击", "格挡", "暴伤"};
    std::vector<Cells> rows;
    for (int i = 0; i < 9; ++i)
        rows.push_back({{"a", i + 1}, {"b", names[i]}, {"c", i == 8 ? 2 : 1}});
    return table("attribute", 3, {"b"}, rows);
}

// Marriage levels in order: a level, b the intimacy it needs, c the intimacy it holds below (-1 for
// the top level), d / e / f the bonuses of the three rings ("attribute_value,...").
Table marriageTable() {
    return table("marriage", 6, {"d", "e", "f"},
                 {{{"a", 1}, {"b", 0}, {"c", 100}, {"d", "1_20,3_100"}, {"e", "1_30,3_150"}, {"f", "1_40,3_200"}},
                  {{"a", 2}, {"b", 100}, {"c", 500}, {"d", "1_40,3_200"}, {"e", "1_60,3_300"}, {"f", "1_80,3_400"}},
                  {{"a", 3}, {"b", 500}, {"c", -1}, {"d", "1_80,3_400"}, {"e", "1_120,3_600"}, {"f", "1_160,3_800"}}});
}

// Titles: a id, b name, c quality, d the achievement points the next title needs.
Table titleTable() {
    return table("title", 4, {"b"},
                 {{{"a", 1}, {"b", "初出茅庐"}, {"c", 1}, {"d", 100}},
                  {{"a", 2}, {"b", "小有名气"}, {"c", 2}, {"d", 300}},
                  {{"a", 3}, {"b", "名动江湖"}, {"c", 3}, {"d", 800}},
                  {{"a", 4}, {"b", "一代宗师"}, {"c", 4}, {"d", 2000}}});
}

// The experience of each level: a level, b experience to the next.
Table levelTable() {
    std::vector<Cells> rows;
    for (int level = 1; level <= 100; ++level)
        rows.push_back({{"a", level}, {"b", 200 + level * level * 20}});
    return table("205角色升级经验", 2, {}, rows);
}

// Guild levels: a level, b funds kept, c member limit, l prestige and m contribution of a
// gathering.
Table guildLevelTable() {
    std::vector<Cells> rows;
    for (int level = 1; level <= 10; ++level)
        rows.push_back({{"a", level},
                        {"b", level * 20000},
                        {"c", 20 + level * 5},
                        {"l", std::to_string(50 * level)},
                        {"m", std::to_string(30 * level)}});
    return table("帮会基础表", 13, {"l", "m"}, rows);
}

// Guild cultivation: one row per skill and level 0 to 30, a the skill id plus the level, c the silver
// and d the contribution the next level costs, e the bonus at this level as "attribute_value" (the
// screen shows the value). The skills 200, 300, 100, 600, 400 and 500 raise attack, defence, health,
// accuracy, dodge and critical hits, in the order of their names.
Table guildCultivationTable() {
    const int skills[] = {200, 300, 100, 600, 400, 500};
    const int steps[] = {8, 6, 50, 5, 5, 3};
    std::vector<Cells> rows;
    for (int i = 0; i < 6; ++i)
        for (int level = 0; level <= 30; ++level)
            rows.push_back({{"a", skills[i] + level},
                            {"c", 1000 + 500 * level},
                            {"d", 20 + 10 * level},
                            {"e", std::to_string(i + 1) + "_" + std::to_string(steps[i] * level)}});
    return table("帮会修炼表", 5, {"e"}, rows);
}

// Arena reward bands: a band, b best and c worst rank, d the reward records ("1_id_0_0_count,...",
// the second field of each the goods' id; the third record's goods, a chest, stand for the reward on
// the arena's reward button and in its rank rewards), e the band's title.
Table arenaRewardTable() {
    return table("竞技场奖励", 5, {"d", "e"},
                 {{{"a", 1}, {"b", 1}, {"c", 1}, {"d", "1_46071_0_0_20,1_500000_0_0_5000,1_46006_0_0_3"},
                   {"e", "天下第一"}},
                  {{"a", 2}, {"b", 2}, {"c", 10}, {"d", "1_46071_0_0_10,1_500000_0_0_3000,1_46006_0_0_2"},
                   {"e", "十大高手"}},
                  {{"a", 3}, {"b", 11}, {"c", 100}, {"d", "1_46071_0_0_5,1_500000_0_0_2000,1_46006_0_0_1"},
                   {"e", "百强之列"}},
                  {{"a", 4}, {"b", 101}, {"c", 5000}, {"d", "1_46071_0_0_2,1_500000_0_0_1000,1_46006_0_0_1"},
                   {"e", "榜上有名"}}});
}

// The assistant's tasks: a order, b icon (and kind), c target, e description, f / h captions,
// g / i stars, j to m reward goods, k the script function of its button (none here), n name. The
// page's go buttons open, by the row's place, the arena, the bounty board, the guild's spirit, the
// tower, the master, fishing, the escort, the adventures and the pavilion: the nine rows are those
// tasks, in that order. The activity lists read the same table and show the rows of their kind (0 to
// 3): these rows' icons are of no list's kind.
Table assistantTaskTable() {
    struct Task {
        int icon, target;
        const char* description;
        const char* first;
        int firstStars;
        const char* second;
        int secondStars;
        int reward;
        const char* name;
    };
    const Task tasks[] = {
        {4, 5, "挑战竞技场的对手,赢取声望", "声望", 4, "银两", 2, 46002, "竞技场"},
        {6, 4, "接受悬赏榜上的任务并完成", "经验", 4, "银两", 3, 46005, "悬赏任务"},
        {7, 3, "为帮派贡献灵气,提升帮派等级", "帮贡", 4, "经验", 2, 46003, "灵气贡献"},
        {8, 3, "挑战通天塔,层层有奖", "经验", 3, "银两", 3, 46004, "通天塔"},
        {9, 1, "挑战掌门人,登上掌门之位", "声望", 5, "银两", 2, 46006, "掌门人"},
        {10, 1, "参加钓鱼大赛,钓起各色鱼儿", "经验", 4, "银两", 1, 46001, "钓鱼"},
        {11, 2, "护送镖车平安抵达", "经验", 3, "银两", 4, 46004, "运镖"},
        {12, 1, "闯荡江湖,历险寻宝", "经验", 3, "银两", 3, 46003, "江湖历险"},
        {13, 3, "挑战藏经阁的守卫,得经书", "经验", 4, "声望", 2, 46002, "藏经阁"},
    };
    std::vector<Cells> rows;
    int order = 0;
    for (const Task& t : tasks)
        rows.push_back({{"a", ++order},
                        {"b", t.icon},
                        {"c", t.target},
                        {"e", t.description},
                        {"f", t.first},
                        {"g", t.firstStars},
                        {"h", t.second},
                        {"i", t.secondStars},
                        {"j", t.reward},
                        {"n", t.name}});
    return table("as_activeTask", 14, {"e", "f", "h", "k", "n"}, rows);
}

// Activeness values: a order, b name, c link, d times a day, e points, f opening level. The activeness
// pages of the activity menu show their own fixed done counts (up to 7) against d: no d is below them.
Table activenessTable() {
    return table("助手_活跃度值表", 6, {"b"},
                 {{{"a", 1}, {"b", "主线"}, {"c", 1}, {"d", 5}, {"e", 10}, {"f", 1}},
                  {{"a", 2}, {"b", "竞技场"}, {"c", 7000}, {"d", 5}, {"e", 10}, {"f", 10}},
                  {{"a", 3}, {"b", "帮派任务"}, {"c", 15101}, {"d", 10}, {"e", 5}, {"f", 15}},
                  {{"a", 4}, {"b", "通天塔"}, {"c", 7200}, {"d", 10}, {"e", 20}, {"f", 20}},
                  {{"a", 5}, {"b", "钓鱼"}, {"c", 5}, {"d", 10}, {"e", 5}, {"f", 1}},
                  {{"a", 6}, {"b", "押镖"}, {"c", 6}, {"d", 8}, {"e", 10}, {"f", 1}}});
}

// Activeness rewards: a tier, b the points it needs, d, f and h its three goods, e the same goods
// with their counts as the assistant reads them (records "kind_id_0_0_count" joined by ",").
Table activenessRewardTable() {
    return table("助手_活跃度奖励表", 8, {"e"},
                 {{{"a", 1}, {"b", 20}, {"d", 40001}, {"f", 46071}, {"h", 46382},
                   {"e", "1_40001_0_0_5,1_46071_0_0_3,1_46382_0_0_1"}},
                  {{"a", 2}, {"b", 50}, {"d", 46071}, {"f", 40002}, {"h", 46251},
                   {"e", "1_46071_0_0_5,1_40002_0_0_3,1_46251_0_0_1"}},
                  {{"a", 3}, {"b", 80}, {"d", 46051}, {"f", 46251}, {"h", 46382},
                   {"e", "1_46051_0_0_2,1_46251_0_0_2,1_46382_0_0_2"}},
                  {{"a", 4}, {"b", 100}, {"d", 46413}, {"f", 49001}, {"h", 46061},
                   {"e", "1_46413_0_0_1,1_49001_0_0_1,1_46061_0_0_2"}}});
}

// The guild task's rewards by level: a level, c "amount_contribution".
Table guildTaskRewardTable() {
    std::vector<Cells> rows;
    for (int level = 1; level <= 100; ++level)
        rows.push_back({{"a", level}, {"c", std::to_string(100 * level) + "_" + std::to_string(10 + level)}});
    return table("帮派任务奖励表", 3, {"c"}, rows);
}

// The guild task's targets: a the target, b its kind and what it names ("2_item" collects the item;
// 11 strengthens, 30 offers incense, 71 blesses a friend), d what its NPC says.
Table guildTaskTargetTable() {
    return table("帮派任务目标表", 6, {"b", "d"},
                 {{{"a", 1}, {"b", "2_46071"}}, {{"a", 2}, {"b", "30"}}, {{"a", 3}, {"b", "11"}},
                  {{"a", 4}, {"b", "71"}}});
}

// The guild spirit's payout by the role's level: a level, b / c / d the spirit a token gives with
// three or more, two, and one or no hand-ins left today.
Table spiritPayoutTable() {
    std::vector<Cells> rows;
    for (int level = 1; level <= 100; ++level)
        rows.push_back({{"a", level}, {"b", 40 + 4 * level}, {"c", 30 + 3 * level}, {"d", 20 + 2 * level}});
    return table("312灵气武魂表", 4, {}, rows);
}

// The guild's posts (a: 1 master, 2 vice master, 3 war god, 4 member, 5 elder): d the permissions
// ("permission_1,...": 1 move funds, 2 notify, 3 announce, 4 expel, 5 declaration, 6 silence, 7 take
// applications, 8 dissolve, 9 build, 10 weekly awards, 11 fight the beast, 12 appoint), f the post
// buttons a member's card offers (1 hand over, 2 vice, 3 elder, 4 war god, 5 member, 6 expel; 0 none).
Table guildPostTable() {
    return table("帮会职位权限表", 6, {"d", "f"},
                 {{{"a", 1}, {"d", "1_1,2_1,3_1,4_1,5_1,6_1,7_1,8_1,9_1,10_1,11_1,12_1"}, {"f", "1,2,3,4,5,6"}},
                  {{"a", 2}, {"d", "2_1,3_1,4_1,5_1,6_1,7_1,9_1,11_1"}, {"f", "3,4,5,6"}},
                  {{"a", 3}, {"d", "11_1"}, {"f", "0"}},
                  {{"a", 4}, {"d", ""}, {"f", "0"}},
                  {{"a", 5}, {"d", "6_1,7_1,11_1"}, {"f", "0"}}});
}

// The master's trial: a floor, b the guarding NPC, c reward, d recommended power, e first-pass
// bonus, f the floor's name.
Table masterTrialTable() {
    std::vector<Cells> rows;
    for (int floor = 1; floor <= 30; ++floor)
        rows.push_back({{"a", floor},
                        {"b", 53001},
                        {"c", 100 * floor},
                        {"d", std::to_string(1000 + 300 * floor)},
                        {"e", 50 * floor},
                        {"f", "第" + std::to_string(floor) + "关 山贼头目"}});
    return table("掌门人表tianTi", 6, {"d", "f"}, rows);
}

// The forge: the strengthening levels reached through breakthroughs (a breakthrough, d level
// cap), the advancing of a quality (b quality, d stone, e stones, f silver), and the chance of
// each strengthening level (a level, b "progress_gain_chance,...", o perfect charms, p stones,
// as "item_count").
std::vector<Table> forgeTables() {
    std::vector<Cells> strength;
    for (int level = 1; level <= 20; ++level)
        strength.push_back({{"a", level},
                            {"b", "0_1_100,1_1_80,2_1_60,3_1_40"},
                            {"o", "46413_1"},
                            {"p", "46071_" + std::to_string(1 + level / 5)}});
    return {table("装备突破", 4, {}, {{{"a", 1}, {"d", 15}}, {{"a", 2}, {"d", 20}}}),
            table("装备进阶", 6, {},
                  {{{"a", 1}, {"b", 2}, {"d", 46071}, {"e", 5}, {"f", 5000}},
                   {{"a", 2}, {"b", 3}, {"d", 46071}, {"e", 10}, {"f", 20000}},
                   {{"a", 3}, {"b", 4}, {"d", 46413}, {"e", 2}, {"f", 50000}}}),
            table("903强化属性表", 16, {"b", "o", "p"}, strength)};
}

// The forge's making and refining: the scroll of the bracers (a the scroll, c 1 for a scroll the
// making page lists, d the gold and e the silver a making costs, f the materials "item_count,...");
// the refining steps in order (the row at position n refines from level n: a the level, b the lowest
// equipment level it is open to, e the refining stones it takes, g the silver shown, h to p the
// bonus it grants, "attribute_value", by body part: h 1, j 2, m 3, p 4, i 5, l 6, o 7, k 8, n 9).
std::vector<Table> forgeMakingTables() {
    std::vector<Cells> steps;
    const char* const parts[] = {"h", "j", "m", "p", "i", "l", "o", "k", "n"};
    for (int level = 0; level <= 10; ++level) {
        Cells cells{{"a", level}, {"b", level <= 5 ? 30 : 50}, {"e", 1 + level}, {"g", 1000 * (level + 1)}};
        for (int part = 0; part < 9; ++part)
            cells.emplace_back(parts[part], std::to_string(part % 3 + 1) + "_" + std::to_string(20 * level));
        steps.push_back(cells);
    }
    return {table("makeItem", 6, {"f"}, {{{"a", 47001}, {"c", 1}, {"d", 30}, {"e", 2000}, {"f", "46011_3,41001_2"}}}),
            table("jinglian", 16, {"h", "i", "j", "k", "l", "m", "n", "o", "p"}, steps)};
}

// The destiny stars (a the star, c its quality, d its name, e the attribute it raises, f the value a
// level adds, g 1 an attribute star), one for each of the twelve star pictures.
Table destinyStarTable() {
    // Names of two characters: a star's name and level ("贪狼Lv2") fit its cell of the bag.
    const char* const names[] = {"贪狼", "巨门", "禄存", "文曲", "廉贞", "武曲", "破军", "天机", "天梁", "七杀", "天府", "太阴"};
    std::vector<Cells> rows;
    for (int star = 1; star <= 12; ++star)
        rows.push_back({{"a", star}, {"c", (star - 1) / 3 + 2}, {"d", names[star - 1]}, {"e", (star - 1) % 3 + 1},
                        {"f", 10 + 5 * ((star - 1) / 3)}, {"g", 1}});
    return table("tianming", 7, {"d"}, rows);
}

// The pet's skills (a the skill, b the job it belongs to, 0 the pets', c its name, r its icon, v what
// it does, y its quality) and its growth levels, its understanding (b the experience a level takes, d
// its stage, f the breakthrough item "item_count", "0_0" for none, h the stage's name, i what the
// stage opens).
std::vector<Table> petSkillTables() {
    std::vector<Cells> skills = {
        {{"a", 27001}, {"c", "撕咬"}, {"r", 27001}, {"v", "扑向敌人撕咬,造成物理伤害。"}, {"y", 1}},
        {{"a", 27002}, {"c", "疾风爪"}, {"r", 27002}, {"v", "连出两爪,伤害前排敌人。"}, {"y", 2}},
        {{"a", 27003}, {"c", "啸月"}, {"r", 27003}, {"v", "仰天长啸,提升主人攻击。"}, {"y", 3}}};
    const char* const stages[] = {"初悟", "小悟", "大悟", "通悟"};
    const char* const opens[] = {"开启第一个技能格", "开启第二个技能格", "开启第三个技能格", "开启第四个技能格"};
    std::vector<Cells> growth;
    for (int level = 1; level <= 12; ++level) {
        const int stage = (level - 1) / 3;
        growth.push_back({{"a", level}, {"b", 100 * level}, {"d", stage + 1},
                          {"f", level % 3 == 0 && level < 12 ? "46316_1" : "0_0"}, {"h", stages[stage]},
                          {"i", opens[stage]}});
    }
    return {table("Skill技能表", 25, {"c", "v"}, skills), table("210宠物成长升级表", 9, {"f", "h", "i"}, growth)};
}

// The fashions (a the fashion, e its name, f its light-up bonuses "attribute_value,...", i 0 when it
// cannot be bought), one for each of the three fashion pictures.
Table fashionTable() {
    return table("fashionInfo", 9, {"e", "f"},
                 {{{"a", 1}, {"e", "青衫"}, {"f", "1_30,3_150"}, {"i", 1}},
                  {{"a", 2}, {"e", "锦袍"}, {"f", "2_40,3_200"}, {"i", 1}},
                  {{"a", 3}, {"e", "战甲"}, {"f", "1_60,2_60"}, {"i", 0}}});
}

// The inner arts: a the art's entry id ((kind + 1) x 100 + level), b the level, c the silver one
// cultivation costs, e the bonus of that level (kind 3 a percentage).
Table innerArtsTable() {
    std::vector<Cells> rows;
    for (int kind = 0; kind < 4; ++kind)
        for (int level = 0; level <= 30; ++level) {
            const std::string bonus = kind == 3 ? std::to_string(level / 2) + (level % 2 ? ".5" : ".0")
                                                : std::to_string(level * (kind == 1 ? 10 : 15));
            rows.push_back({{"a", (kind + 1) * 100 + level},
                            {"b", level},
                            {"c", 200 + 150 * level},
                            {"e", bonus.c_str()}});
        }
    return table("xinfaLevel", 5, {"e"}, rows);
}

// The meridians' points, by position (meridian x 6 + point): g the point's highest level, i to o the
// bonus of each of its seven levels (meridians 0 to 2 whole points, 3 to 5 fractions).
Table meridianPointTable() {
    std::vector<Cells> rows;
    const char* const columns[] = {"i", "j", "k", "l", "m", "n", "o"};
    for (int meridian = 0; meridian < 6; ++meridian)
        for (int point = 0; point < 6; ++point) {
            Cells cells{{"a", meridian * 6 + point + 1}, {"g", 7}};
            for (int level = 0; level < 7; ++level) {
                char value[16];
                if (meridian < 3)
                    std::snprintf(value, sizeof value, "%d", (meridian + 2) * (level + 2));
                else
                    std::snprintf(value, sizeof value, "0.%02d", level + 1);
                cells.emplace_back(columns[level], value);
            }
            rows.push_back(cells);
        }
    return table("jingluodan经络丹表", 15, {"i", "j", "k", "l", "m", "n", "o"}, rows);
}

// The assistant's function list: a the function (its icon "funcbtn_<a>.png"), b the level it opens
// at, c what it is for, d and f the captions of two ratings with e and g stars, h to k four goods
// it gives or uses (0 a locked slot).
Table functionListTable() {
    const struct {
        int id, level;
        const char* description;
        int use, difficulty;
        int goods[4];
    } functions[] = {
        {1100, 1, "查看角色的属性、装备与称号,穿戴更好的装备。", 5, 1, {90101, 90201, 90301, 0}},
        {2200, 1, "打开世界地图,前往其他城镇。", 3, 1, {0, 0, 0, 0}},
        {1200, 1, "培养宠物,学习技能,与你并肩作战。", 4, 2, {41002, 0, 0, 0}},
        {1400, 5, "添加好友,互赠祝福,一起闯荡江湖。", 3, 1, {0, 0, 0, 0}},
        {1300, 8, "强化、洗练与镶嵌,让装备更强。", 5, 3, {46071, 46011, 46051, 46061}},
        {1500, 10, "加入帮派,参加帮派活动,领取帮派奖励。", 4, 2, {46382, 0, 0, 0}},
        {1600, 10, "查看等级、战力与财富的排行。", 2, 1, {0, 0, 0, 0}},
        {1700, 15, "在市场上买卖物品。", 3, 2, {46071, 46061, 0, 0}},
        {2100, 25, "离线挂机,持续获得经验。", 4, 1, {46251, 0, 0, 0}},
    };
    std::vector<Cells> rows;
    for (const auto& f : functions)
        rows.push_back({{"a", f.id},
                        {"b", f.level},
                        {"c", f.description},
                        {"d", "实用"},
                        {"e", f.use},
                        {"f", "难度"},
                        {"g", f.difficulty},
                        {"h", f.goods[0]},
                        {"i", f.goods[1]},
                        {"j", f.goods[2]},
                        {"k", f.goods[3]}});
    return table("newFunctionOpen", 11, {"c", "d", "f"}, rows);
}

// The mount's stages and training: "horseXingXiang" a the appearance (its stage), i its picture
// ("pet_horse_model_<i>.png"), k its name; "horseModel" by position (stage - 1), c the stage's
// attribute records ("id_value", joined by ","; the last one is not shown); "makeItem" rows 1 to 8 what advancing
// from that stage costs (e silver, f the pill and its count); "坐骑培养表" by position (star - 1), b
// the experience to the next star, j, l and n the attack, defence and health bonuses, p the speed
// bonus.
std::vector<Table> mountTables() {
    // Names of two characters: the mount page centres the name on a point 33 units inside its panel.
    const char* const names[] = {"踏雪", "赤兔", "乌骓", "照夜", "绝影", "的卢", "飞电", "汗血"};
    const char* const attributes[] = {"1_60,2_30,3_300,4_2,9_0",     "1_90,2_45,3_450,4_3,9_0",
                                      "1_130,2_65,3_650,4_4,9_0",    "1_180,2_90,3_900,4_5,9_0",
                                      "1_240,2_120,3_1200,4_6,9_0",  "1_310,2_155,3_1550,4_7,9_0",
                                      "1_390,2_195,3_1950,4_8,9_0",  "1_480,2_240,3_2400,4_10,9_0"};
    std::vector<Cells> looks, stages, prices, training;
    for (int stage = 1; stage <= 8; ++stage) {
        looks.push_back({{"a", stage}, {"i", 24500 + stage}, {"k", names[stage - 1]}});
        stages.push_back({{"a", stage}, {"c", attributes[stage - 1]}});
        const std::string pills = "49001_" + std::to_string(stage + 1);
        prices.push_back({{"a", stage}, {"e", 10000 * stage}, {"f", pills.c_str()}});
    }
    for (int star = 1; star <= 20; ++star) {
        const std::string speed = std::to_string(star / 2) + (star % 2 ? ".5" : ".0");
        training.push_back({{"a", star},
                            {"b", 100 + 50 * (star - 1)},
                            {"j", 12 * star},
                            {"l", 6 * star},
                            {"n", 60 * star},
                            {"p", speed.c_str()}});
    }
    return {table("horseXingXiang", 11, {"k"}, looks), table("horseModel", 3, {"c"}, stages),
            table("makeItem", 6, {"f"}, prices), table("坐骑培养表", 16, {"p"}, training)};
}

// The assistant's guide targets: a id, b topic (1 to 5), c what to do, d stars, e the interface link
// that opens it (0: walk to the dungeon portal), f the level from which it is listed.
Table guideTargetTable() {
    const struct {
        int topic;
        const char* text;
        int stars, link, level;
    } targets[] = {
        {1, "完成主线任务", 5, 0, 1},      {1, "挑战副本关卡", 4, 0, 10},    {1, "领取离线经验", 3, 4160, 10},
        {2, "出售背包物品", 4, 1120, 1},    {2, "押镖护送镖车", 3, 7100, 10}, {3, "强化身上装备", 5, 1300, 1},
        {3, "修炼内功心法", 4, 1140, 10},   {4, "挑战副本关卡", 4, 0, 1},     {4, "打造新的装备", 3, 1340, 10},
        {5, "学习宠物技能", 4, 12102, 1},   {5, "坐骑进阶", 3, 12202, 10},
    };
    std::vector<Cells> rows;
    int id = 1;
    for (const auto& t : targets)
        rows.push_back({{"a", id++}, {"b", t.topic}, {"c", t.text}, {"d", t.stars}, {"e", t.link}, {"f", t.level}});
    return table("助手_引导目标数据表", 6, {"c"}, rows);
}

// The pet's inner pills by level (row i is level i + 1): a level, d the pet's level the pill's level
// needs, e the experience it takes, m the experience one unit counts for, h, j and l the bonus one
// unit gives the attack, defence and health pills.
Table petInnerPillTable() {
    std::vector<Cells> rows;
    for (int level = 1; level <= 7; ++level)
        rows.push_back({{"a", level},
                        {"d", level == 1 ? 1 : 10 * (level - 1)},
                        {"e", 100 * level},
                        {"m", 10 * level},
                        {"h", 5 * level},
                        {"j", 3 * level},
                        {"l", 20 * level}});
    return table("208宠物内丹总表", 13, {}, rows);
}

} // namespace

std::vector<Table> screenTables() {
    std::vector<Table> tables = {itemTable(),          equipmentTable(),   attributeTable(),
                                 titleTable(),         levelTable(),       guildLevelTable(),
                                 arenaRewardTable(),   assistantTaskTable(), activenessTable(),
                                 activenessRewardTable(), guildTaskRewardTable(), masterTrialTable(),
                                 marriageTable(), guildTaskTargetTable(), guildPostTable(), spiritPayoutTable()};
    for (Table& forge : forgeTables())
        tables.push_back(std::move(forge));
    for (Table& forge : forgeMakingTables())
        tables.push_back(std::move(forge));
    tables.push_back(destinyStarTable());
    for (Table& pet : petSkillTables())
        tables.push_back(std::move(pet));
    tables.push_back(fashionTable());
    tables.push_back(innerArtsTable());
    tables.push_back(meridianPointTable());
    tables.push_back(functionListTable());
    tables.push_back(guideTargetTable());
    tables.push_back(petInnerPillTable());
    tables.push_back(guildCultivationTable());
    for (Table& mount : mountTables())
        tables.push_back(std::move(mount));
    // The spending confirmations of the settings page (a type, b its caption); the gem seal's
    // levels (c the attribute percents of the gems); the left tabs a script page takes over: none.
    tables.push_back(table("元宝提示表", 2, {"b"},
                           {{{"a", 1}, {"b", "强化时元宝补足材料"}}, {{"a", 2}, {"b", "购买挑战次数"}},
                            {{"a", 3}, {"b", "发送喇叭"}}, {{"a", 4}, {"b", "元宝捐献"}}}));
    tables.push_back(table("宝石封灵表", 3, {"c"}, {{{"a", 0}, {"b", 0}, {"c", "100,100,100"}}}));
    tables.push_back(table("leftTabLayerFunc", 3, {"b", "c"}, {}));
    return tables;
}

std::vector<int> screenItemIcons() {
    std::vector<int> icons;
    for (const Item& item : kItems)
        icons.push_back(item.id);
    for (const Piece& piece : kPieces)
        icons.push_back(piece.id);
    return icons;
}

} // namespace demopack
