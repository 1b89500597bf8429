// The design tables and texts of the wheel lotteries, the group buy, the recharge page, the
// first-recharge bonus, the diamond privileges and VIP in the demo package.
#include "tools/demopack/DemoTables.h"

#include <string>

namespace demopack {

namespace {

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

// The goods of the demo items, in turn.
std::string prize(int i, int count) {
    return "1_" + std::to_string(46001 + i % 6) + "_0_0_" + std::to_string(count);
}

} // namespace

std::vector<configwriter::Table> lotteryTables() {
    std::vector<configwriter::Table> tables;
    // The recharge and consumption wheels: a gift id, b prizes, c unused, d wheel slot.
    for (const char* name : {"充值抽奖表", "消费抽奖表"}) {
        configwriter::Table wheel{name, {I, T, T, I}, {}};
        for (int g = 1; g <= 12; ++g)
            wheel.rows.push_back({g, prize(g, g), "", g});
        tables.push_back(wheel);
    }
    tables.push_back({"充值抽奖次数表", {I}, {{100}, {500}, {1000}, {5000}}});
    // The lucky wheel, three levels of twelve: a id, d prizes, f wheel slot.
    configwriter::Table lucky{"幸运抽奖表", {I, T, T, T, T, I}, {}};
    for (int i = 0; i < 36; ++i)
        lucky.rows.push_back({i + 1, "", "", prize(i + 2, 1 + i / 12), "", i % 12 + 1});
    tables.push_back(lucky);
    // The group-buy wheel: a gift id, b prizes, d slot, f sex (0 everyone).
    configwriter::Table group{"团购抽奖表", {I, T, T, I, I, I}, {}};
    for (int g = 1; g <= 12; ++g)
        group.rows.push_back({100 + g, prize(g + 3, 2), "", g, 0, 0});
    tables.push_back(group);
    tables.push_back({"团购抽奖次数表", {I}, {{200}, {800}, {2000}}});
    // VIP levels: the header row, then levels 0..10 (a key, b level, c amount to the next, d.. privileges).
    configwriter::Table vip{"VIP等级表", {T, T, T, T, T, T, T}, {}};
    vip.rows.push_back({"新增", "", "", "每日可购买体力%d次", "背包格子增加%d格", "每日免费扫荡%d次", "武魂经验加成%d%%"});
    const int amounts[] = {60, 300, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 200000};
    for (int level = 0; level <= 10; ++level)
        vip.rows.push_back({std::to_string(level + 1), std::to_string(level), std::to_string(amounts[level]),
                            std::to_string(2 + level), std::to_string(level * 5), std::to_string(level >= 3 ? level - 2 : 0),
                            std::to_string(level >= 6 ? level * 2 : 0)});
    tables.push_back(vip);
    // Diamond gifts: a id, c kind (1 newbie, 2 daily, 3 level-up), d role level, e goods.
    configwriter::Table diamond{"钻石特权礼包", {I, T, I, I, T}, {}};
    diamond.rows.push_back({1, "", 1, 0, prize(0, 5) + "," + prize(3, 1) + "," + prize(5, 1)});
    for (int v = 1; v <= 10; ++v)
        diamond.rows.push_back({1 + v, "", 2, 0, prize(v, v) + "," + prize(v + 1, 1)});
    for (int l = 0; l < 8; ++l)
        diamond.rows.push_back({12 + l, "", 3, 30 + 10 * l, prize(l + 2, 2)});
    tables.push_back(diamond);
    return tables;
}

std::vector<std::pair<std::string, std::string>> lotteryTexts() {
    return {
        {"Lottery_1", "剩余抽奖次数:%d"},
        {"Lottery_2", "活动时间:%s至%s,活动期间每充值一定元宝即可获得抽奖机会"},
        {"Lottery_3", "活动时间:%s至%s,活动期间每消费一定元宝即可获得抽奖机会"},
        {"Lottery_4", "正在抽奖,请稍候"},
        {"Lottery_5", "没有抽奖次数了"},
        {"LuckLottery_1", "初级"},
        {"LuckLottery_2", "中级"},
        {"LuckLottery_3", "高级"},
        {"LuckLottery_4", "抽一次"},
        {"LuckLottery_5", "抽十次"},
        {"LuckLottery_6", "当前积分:"},
        {"LuckLottery_7", "高级抽奖暂未开放"},
        {"LuckLottery_8", "免费"},
        {"TuanGouLotteryLayer_1", "剩余抽奖次数:0"},
        {"TuanGouLotteryLayer_2", "团购投入的元宝达到要求即可获得抽奖机会"},
        {"TuanGouLotteryLayer_3", "没有抽奖次数了"},
        {"TuanGouLotteryLayer_4", "剩余抽奖次数:%d"},
        {"TuanGouLotteryLayer_5", "正在抽奖,请稍候"},
        {"TuanGouTipLayer_1", "等级:"},
        {"TuanGouTipLayer_2", "类型:"},
        {"TuanGouTipLayer_3", "描述:"},
        {"TuanGouTipLayer_4", "来源:"},
        {"TuanGouTipLayer_5", "购买"},
        {"TuanGouTipLayer_6", "确定花费%d礼券购买吗?"},
        {"VipChargeLayer_1", "%d元宝"},
        {"VipChargeLayer_2", "充值"},
        {"VipChargeLayer_5", "充值请求失败,请稍后再试"},
        {"VipMainLayer_1", "七日武魂"},
        {"VipMainLayer_2", "月武魂"},
        {"VipMainLayer_3", "年武魂"},
        {"VipMainLayer_4", "武魂已过期"},
        {"VipMainLayer_5", "再充值%d元宝即可成为VIP%d"},
        {"VipMainLayer_6", "您已达到最高VIP等级"},
        {"VipMainLayer_7", "充值"},
        {"VipMainLayer_8", "再充值</cyel%d>元宝即可提升VIP等级"},
        {"VipMainLayer_9", "特权对比"},
        {"VipMainLayer_10", "武魂未激活"},
        {"VipMainLayer_11", "续费"},
        {"VipMainLayer_12", "武魂剩余(%s)"},
        {"VipMainLayer_13", "天"},
        {"VipMainLayer_14", "小时"},
        {"VipMainLayer_15", "分钟"},
        {"VipMainLayer_16", "激活"},
        {"VipMainLayer_17", "续费</c%s%s>可延长武魂</c%s%d>天"},
        {"VipMainLayer_18", "激活</c%s%s>可获得武魂</c%s%d>天"},
        {"VipMainLayer_19", "武魂剩余时间不能超过800天"},
        {"VipMainLayer_20", "成为VIP后才能激活武魂"},
        {"VipMainLayer_21", "请先选择武魂"},
        {"Diamond_2", "武魂"},
        {"Diamond_3", "当前%s:VIP%d"},
        {"Diamond_4", "充值"},
        {"Diamond_5", "新手礼包"},
        {"Diamond_6", "成为%s即可领取%s新手礼包"},
        {"Diamond_7", "领取"},
        {"Diamond_8", "每日礼包"},
        {"Diamond_9", "%s每日可领取礼包,共%d档"},
        {"Diamond_10", "升级礼包"},
        {"Diamond_11", "等级达到要求即可领取升级礼包"},
        {"Diamond_12", "特权宠物"},
        {"Diamond_13", "专属宠物"},
        {"Diamond_14", "仅限%s领取"},
        {"Diamond_15", "攻击力提升"},
        {"Diamond_16", "防御力提升"},
        {"Diamond_17", "气血提升"},
        {"Diamond_18", "特权宠物"},
        {"Diamond_19", "未达成"},
        {"OpenDiamondLayer_1", "立即开通"},
    };
}

} // namespace demopack
