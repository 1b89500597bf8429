// The design tables and texts of fishing, idle play and the bounty board in the demo package: the
// kinds of fish and the items they are, the idle and experience pills with their bonuses, the
// bounty tasks, the prices of the speed-up and the refreshes, and the screens' texts.
#include "tools/demopack/DemoTables.h"

namespace demopack {

std::vector<configwriter::Table> fishTables() {
    std::vector<configwriter::Table> tables;
    // "finshing": a fish, b its item, e its name, g the reward kind of a won grab, h its amount.
    tables.push_back(letteredTable("finshing", "abegh", "e",
                           {{1, 46701, "草鱼", 16, 500},
                            {2, 46702, "鲤鱼", 17, 800},
                            {3, 46703, "鳜鱼", 18, 5},
                            {4, 46704, "金龙鱼", 21, 20}}));
    // The items: the fish, the idle pills (46615 to 46618), the second pill (46300), the experience
    // pills (43061 to 43064) and the bounty chest (b picture, c name, n quality).
    tables.push_back(letteredTable("401Item", "abcn", "c",
                           {{46701, 46701, "草鱼", 2},
                            {46702, 46702, "鲤鱼", 3},
                            {46703, 46703, "鳜鱼", 4},
                            {46704, 46704, "金龙鱼", 5},
                            {46615, 46615, "初级挂机丹", 2},
                            {46616, 46616, "中级挂机丹", 3},
                            {46617, 46617, "高级挂机丹", 4},
                            {46618, 46618, "特级挂机丹", 5},
                            {46300, 46300, "灵宝丹", 4},
                            {43061, 43061, "特级经验丹", 5},
                            {43062, 43062, "高级经验丹", 4},
                            {43063, 43063, "中级经验丹", 3},
                            {43064, 43064, "初级经验丹", 2},
                            {46388, 46388, "悬赏宝箱", 4}}));
    // "Buffer": a the effect's item, f its bonus as a fraction, l its kind, m its picture.
    tables.push_back(letteredTable("Buffer", "aflm", "f",
                           {{46615, "0.1", 7, 46615},
                            {46616, "0.2", 7, 46616},
                            {46617, "0.3", 7, 46617},
                            {46618, "0.5", 7, 46618},
                            {46300, "0.25", 8, 46300}}));
    // "rewardTask": a task, d name, e description, g bounty score, i quality (5 orange).
    tables.push_back(letteredTable("rewardTask", "adegi", "de",
                           {{501, "剿灭山贼", "前往黑风寨剿灭山贼", 10, 2},
                            {502, "护送商队", "护送商队平安抵达", 15, 3},
                            {503, "寻找药材", "为药铺寻回百年人参", 20, 4},
                            {504, "诛杀魔头", "诛杀为祸江湖的魔头", 30, 5},
                            {505, "送信", "替掌柜送一封家书", 10, 1}}));
    // Constants: 35 the refresh price, 36 the second refresh price, 60 the grab speed-up price; the
    // daily times 19 (bounty tasks a day in the other edition).
    tables.push_back(letteredTable("参数常量表", "ab", "", {{35, 20}, {36, 50}, {60, 10}}));
    tables.push_back(letteredTable("日常次数", "ab", "", {{19, 16}}));
    return tables;
}

std::vector<std::pair<std::string, std::string>> fishTexts() {
    return {
        {"Fish_1", "抢鱼冷却中,请稍后再来"},
        {"Fish_2", "这条鱼已经不在鱼篓里了"},
        {"Fish_3", "%s的鱼篓"},
        {"Fish_4", "抢到了%s"},
        {"Fish_8", "获得绑银 %d"},
        {"Fish_9", "抢鱼失败,对方守住了鱼篓"},
        {"Fish_10", "抢鱼"},
        {"Fish_11", "你钓到了一条</c%s%s>"},
        {"Fish_12", "%s抢走了你的</c%s%s>"},
        {"Fish_13", "你从%s的鱼篓里抢到了</c%s%s>"},
        {"Fish_14", "钓鱼"},
        {"Fish_15", "垂钓人数:%d"},
        {"Fish_16", "钓鱼经验:%lld"},
        {"Fish_17", "抢鱼冷却:"},
        {"Fish_18", "我"},
        {"Fish_19", "花费%d元宝立即清除抢鱼冷却?"},
        {"Fish_20", "正在钓鱼"},
        {"Fish_21", "开始钓鱼,鱼儿会自己上钩"},
        {"Fish_22", "开始钓鱼"},
        {"Fish_23", "未在钓鱼"},
        {"Fish_24", "继续上次的垂钓"},
        {"Fish_25", "今天的垂钓结束了"},
        {"MyfishLayer_1", "每隔一段时间会有鱼儿上钩"},
        {"MyfishLayer_2", "钓到的鱼放在鱼篓里"},
        {"MyfishLayer_3", "鱼篓最多放16条鱼"},
        {"MyfishLayer_4", "每条鱼都可以单独使用"},
        {"MyfishLayer_5", "也可以一键兑换成银两"},
        {"MyfishLayer_6", "每隔一段时间会有鱼儿上钩"},
        {"MyfishLayer_7", "钓到的鱼放在鱼篓里"},
        {"MyfishLayer_8", "鱼篓最多放16条鱼"},
        {"MyfishLayer_9", "高级的鱼可以兑换元宝"},
        {"MyfishLayer_10", "也可以一键兑换成银两"},
        {"MyfishLayer_11", "一键兑换"},
        {"MyfishLayer_12", "请先选择一条鱼"},
        {"MyfishLayer_13", "获得绑银 %d"},
        {"MyfishLayer_14", "获得元宝 %d"},
        {"MyfishLayer_15", "获得银两 %d"},
        {"MyfishLayer_16", "获得礼券 %d"},
        {"MyfishLayer_17", "使用"},
        {"HangInfo_1", "剩余"},
        {"HangInfo_2", "经验"},
        {"HangInfo_3", "领取经验"},
        {"HangDan_1", "挂机丹"},
        {"HangDan_2", "灵宝丹"},
        {"HangDan_3", "使用"},
        {"HangDan_4", "全部使用"},
        {"HangDan_5", "背包里没有这种挂机丹"},
        {"HangDan_6", "背包里没有灵宝丹"},
        // Under pill boxes 130 points apart in Arial 28: short enough to keep the four apart.
        {"ActHang_1", "%s倍"},
        {"ActHang_2", "背包里没有这种经验丹"},
        {"HangLingQi_1", "成功占领灵气位"},
        {"HangLingQi_2", "挑战失败,未能占领灵气位"},
        {"HangLingQi_3", "无帮会"},
        {"HangLingQi_4", "离开"},
        {"HangLingQi_5", "占领"},
        {"HangLingQi_6", "确定离开现在的灵气位吗?"},
        {"HangLingQi_7", "你已占有一个灵气位,确定换到这里吗?"},
        {"RewardTaskMainLayer_1", "今日已接:"},
        {"RewardTaskMainLayer_2", "再得%d积分开启宝箱"},
        {"RewardTaskMainLayer_3", "刷新倒计时"},
        {"RewardTaskMainLayer_4", "高级刷新"},
        {"RewardTaskMainLayer_5", "免费刷新"},
        {"RewardTaskMainLayer_6", "悬赏积分+%d(原有%d)"},
        {"RewardTaskMainLayer_7", "经验+%d"},
        {"RewardTaskMainLayer_8", "银两+%d"},
        {"RewardTaskMainLayer_9", "今日可接的悬赏任务已用完"},
        {"RewardTaskMainLayer_10", "确定放弃这个悬赏任务吗?"},
        {"RewardTaskMainLayer_11", "榜上还有橙色任务,确定花费%d元宝刷新吗?"},
        {"RewardTaskMainLayer_12", "确定花费%d元宝进行高级刷新吗?"},
        {"RewardTaskMainLayer_13", "榜上还有橙色任务,确定刷新吗?"},
        {"RewardTaskMainLayer_14", "元宝刷新"},
        {"RewardTaskMainLayer_15", "接受"},
        {"RewardTaskMainLayer_16", "领取"},
    };
}

} // namespace demopack
