// The design tables and texts of the activity lists, events pages, sign-in, login award, reward
// claims, seven-day targets and share for gifts in the demo package.
#include "tools/demopack/DemoTables.h"

namespace demopack {

std::vector<configwriter::Table> activityTables() {
    std::vector<configwriter::Table> tables;
    // The activity lists: kind 0 daily, 1 guild, 2 events, 3 challenges; columns b kind, c function,
    // e level, f description, g status text, j script, k script function, l shows a status. The
    // assistant's tasks share the table (rows 1 to 3): these rows are numbered from 101.
    tables.push_back(letteredTable("as_activeTask", "abcefgjkl", "fgk",
                           {{109, 0, 7000, 10, "竞技场,挑战高手赢取声望。", "", 0, "", 0},
                            {101, 0, 7100, 10, "护送镖车,沿途小心劫镖的山贼。", "", 0, "", 0},
                            {102, 0, 7200, 10, "挑战通天塔,层层有奖。", "", 0, "", 0},
                            {103, 0, 7300, 40, "四十级开放的悬赏。", "", 0, "", 0},
                            {104, 1, 7601, 10, "帮派首领,每晚八点开战。", "报名中", 0, "", 1},
                            {105, 1, 7602, 10, "帮派篝火,喝酒得经验。", "", 0, "", 1},
                            {106, 2, 8820, 10, "充值抽奖,转动轮盘赢好礼。", "", 0, "", 0},
                            {107, 2, 9200, 10, "钓鱼大赛,今日开放。", "", 0, "", 0},
                            {108, 3, 7801, 10, "藏经阁试炼。", "", 0, "", 0},
                            {110, 2, 8700, 10, "黑市开张,限量好货。", "", 0, "", 0}}));
    // Daily activeness entries (c icon, d times; the pages' fixed done counts, up to 7, stay within d)
    // and rewards (b points, d f h items).
    tables.push_back(letteredTable("助手_活跃度值表", "acd", "",
                           {{1, 1, 5}, {2, 2, 5}, {3, 3, 10}, {4, 4, 10}, {5, 5, 10}, {6, 6, 8}}));
    std::vector<std::vector<configwriter::Cell>> rewards;
    for (int i = 0; i < 11; ++i)
        rewards.push_back({i + 1, 20 + 10 * i, 46001 + i % 3, 46002 + i % 3, 46004});
    tables.push_back(letteredTable("助手_活跃度奖励表", "abdfh", "", rewards));
    // The goods these screens show (b icon, c name, n quality).
    tables.push_back(letteredTable("401Item", "abcn", "c",
                           {{46001, 46001, "回春丹", 2},
                            {46002, 46002, "清心丹", 3},
                            {46003, 46003, "强化石", 3},
                            {46004, 46004, "银票", 4},
                            {46005, 46005, "经验丹", 2},
                            {46006, 46006, "宝箱", 5}}));
    tables.push_back(letteredTable("attribute", "ab", "b", {{3, "银两"}, {5, "声望"}, {20, "经验"}}));
    // Sign-in stages: d days needed, e goods (three for every stage, the row's three places).
    tables.push_back(letteredTable("每日签到_次数奖励及规划表", "ade", "e",
                           {{1, 2, "1_46001_0_0_2,1_46002_0_0_1,1_46004_0_0_1"},
                            {2, 5, "1_46002_0_0_2,1_46004_0_0_1,1_46003_0_0_1"},
                            {3, 10, "1_46003_0_0_3,1_46001_0_0_5,1_46004_0_0_2"},
                            {4, 15, "1_46005_0_0_5,1_46004_0_0_2,1_46006_0_0_1"},
                            {5, 25, "1_46006_0_0_2,1_46005_0_0_5,1_46004_0_0_5"}}));
    // Cumulative login: b goods (five fields for everyone, six for one profession), c description.
    tables.push_back(letteredTable("累积登陆7天", "abc", "bc",
                           {{1, "1_46001_0_0_5", "登录第一天的回春丹"},
                            {2, "1_46004_0_1_2", "两张银票"},
                            {3, "1_46002_0_0_5", "清心丹五颗"},
                            {4, "1_46003_0_0_3", "强化石三块"},
                            {5, "1_46005_0_0_5", "经验丹五颗"},
                            {6, "1_46004_0_1_5", "银票五张"},
                            {7, "1_46006_0_0_1", "第七天的宝箱"}}));
    // Claimable rewards: d description with parameters, e icon.
    tables.push_back(letteredTable("活动奖励_数据表", "ade", "d",
                           {{1, "恭喜你在{XXX}中获得第{XXX}名", 3600}, {2, "补偿:{XXX}", 3700}}));
    // Goals: rows 1 to 7 the ultimate goals, 8 to 14 the seven day targets (c quests, d rewards).
    // An ultimate goal has three quests of its own (911 on) and shows its rewards from the third
    // record on: the piece of the divine weapon of the player's profession, then silver notes and a
    // chest.
    std::vector<std::vector<configwriter::Cell>> goals;
    for (int i = 1; i <= 14; ++i) {
        std::string quests = "901_1,902_1,903_1";
        if (i <= 7)
            quests = std::to_string(908 + 3 * i) + "_1," + std::to_string(909 + 3 * i) + "_1," +
                     std::to_string(910 + 3 * i) + "_1";
        goals.push_back({i, quests,
                         i > 7 ? "1_46001_2_0,1_46004_1_1,1_46006_1_0_1,1_46006_1_0_2"
                               : "1_0_0_0,1_0_0_0,1_0_0_1,1_46004_" + std::to_string(i) + ",1_46006_1",
                         i > 7 ? 1 : 0});
    }
    tables.push_back(letteredTable("终极目标数据表", "acde", "cd", goals));
    tables.push_back(letteredTable("终极目标任务表", "ade", "d",
                           {{901, "等级达到15级", 0},   {902, "强化一次装备", 0},   {903, "完成一次护送", 0},
                            {911, "等级达到15级", 0},   {912, "强化一件装备", 0},   {913, "完成一次护送", 0},
                            {914, "竞技场挑战一次", 0}, {915, "完成一次悬赏", 0},   {916, "加入一个帮派", 0},
                            {917, "等级达到20级", 0},   {918, "宠物升到10级", 0},   {919, "通关副本山道", 0},
                            {920, "等级达到25级", 0},   {921, "完成一次钓鱼", 0},   {922, "镶嵌一颗宝石", 0},
                            {923, "等级达到30级", 0},   {924, "通天塔到第十层", 0}, {925, "战力达到5000", 0},
                            {926, "等级达到35级", 0},   {927, "坐骑升到5级", 0},    {928, "战力达到8000", 0},
                            {929, "等级达到40级", 0},   {930, "战力达到一万", 0},   {931, "集齐神兵碎片", 0}}));
    // The divine weapon of the first profession, which the goals lead to (a id, b icon, c name, d level,
    // e profession, f slot, h attributes, j quality, t power), its pieces (the goals' rewards), and the
    // attributes its panel lists.
    tables.push_back(letteredTable("901Equipment", "abcdefhjt", "cht",
                           {{90151, 90151, "龙渊", 80, 1, 5, "1_860,2_420", 5, "12800"}}));
    tables.push_back(letteredTable("401Item", "abcn", "c",
                           {{44001, 44001, "神兵碎片", 5}, {44002, 44002, "神兵碎片", 5}, {44003, 44003, "神兵碎片", 5}}));
    // Share targets: b text, d level group, e first page, f picture, i reward.
    tables.push_back(letteredTable("分享邀请任务表", "abdefi", "bf",
                           {{1, "进入游戏", 0, 1, "a", 46001},
                            {2, "创建角色", 0, 1, "b", 46002},
                            {3, "达到30级", 30, 0, "c", 46004},
                            {4, "达到40级", 40, 0, "a", 46005},
                            {5, "达到50级", 50, 0, "b", 46006}}));
    // Events: b window kind, c name, f description, m page kind, o link, r level, s script.
    tables.push_back(letteredTable("活动任务", "abcfmors", "cfs",
                           {{300, 2, "冲级豪礼", "等级达到要求即可领取礼包。", 1, 0, 1, ""},
                            {301, 2, "礼包兑换", "输入礼包码兑换奖励。", 2, 0, 1, ""}}));
    tables.push_back(letteredTable("活动礼包", "adef", "df",
                           {{31, "1_46001_0_0_5", 300, "15级礼包"}, {32, "1_46004_0_0_2,1_46006_0_0_1", 300, "20级礼包"}}));
    return tables;
}

std::vector<std::pair<std::string, std::string>> activityTexts() {
    std::vector<std::pair<std::string, std::string>> texts = {
        {"ActMain_1", "加入帮派后才能参加帮派活动"},
        {"ActMain_2", "加入帮派"},
        {"ActMain_3", "未开启"},
        {"ActMain_4", "进行中"},
        {"ActMain_5", "已结束"},
        {"ActMain_6", "%d级开放"},
        {"ActTime_1", "次数"},
        {"ActTime_2", "活跃度"},
        {"ActTime_3", "可领取"},
        {"Diamond_7", "领取"},
        {"ActWon_1", "活动时间:%s"},
        {"ActWon_2", "%s:%s"},
        {"ActWon_3", "礼包码"},
        {"ActWon_4", "请输入礼包码"},
        {"ActWon_5", "请先输入礼包码"},
        {"ActWon_6", "兑换成功"},
        {"ActWon_7", "当前可返利 %d 元宝"},
        {"ActWon_8", "充值统计"},
        {"ActWon_9", "累计充值 %d 元宝"},
        {"ActWon_10", "累计消费 %d 元宝"},
        {"ActWon_11", "活动期间统计"},
        {"ActWon_12", "精彩活动"},
        {"ActWon_13", "限时活动"},
        {"ActWon_14", "已充值 %d 元宝"},
        {"RankLayer_7", "第%d名"},
        {"RankLayer_8", "排行榜"},
        {"LoginAward_1", "每日登录领取"},
        {"LoginAward_2", "一"},
        {"LoginAward_3", "二"},
        {"LoginAward_4", "三"},
        {"LoginAward_5", "四"},
        {"LoginAward_6", "五"},
        {"LoginAward_7", "六"},
        {"LoginAward_8", "七"},
        {"LoginAward_9", "第%s天"},
        {"LoginAward_10", "已累计登录 %d 天"},
        {"LoginAward_11", "明日可领"},
        {"LoginAward_12", "领取"},
        {"Lingjiang_1", "一键领取"},
        {"Lingjiang_2", "获得%s%s x%d"},
        {"SignInMainLayer_13", "签到"},
        {"SignInMainLayer_14", "补签"},
        {"SignInMainLayer_15", "已签到"},
        {"SignInMainLayer_16", "可补签"},
        {"SignInMainLayer_17", "累计%d天"},
        {"SignInMainLayer_18", "领取"},
        {"SignInMainLayer_19", "本月没有补签次数了"},
        {"appDefine_1", "确定花费 %d 元宝吗?"},
        {"SevenDayAwardLayer_1", "领取奖励"},
        {"SevenDayAwardLayer_2", "前往"},
        {"SevenDayAwardLayer_3", "领取成功"},
        {"PersonTargetShareLayer_1", "分享:%s"},
        {"PersonTargetShareLayer_2", "奖励:%s"},
        {"PersonTargetShareLayer_5", "分享"},
        {"PersonTargetShareLayer_6", "领取"},
    };
    const char* months[] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};
    for (int m = 0; m < 12; ++m)
        texts.emplace_back("SignInMainLayer_" + std::to_string(m + 1), months[m]);
    const char* pages[] = {"新手分享", "30级分享", "40级分享", "50级分享", "60级分享", "70级分享"};
    for (int p = 0; p < 6; ++p)
        texts.emplace_back("PersonShareMainLayer_" + std::to_string(p + 1), pages[p]);
    return texts;
}

} // namespace demopack
