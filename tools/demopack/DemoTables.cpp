#include "tools/demopack/DemoTables.h"

#include "tools/demopack/DemoMap.h"
#include "tools/demopack/ScreenPictures.h"
#include "tools/demopack/ScreenTables.h"

#include <algorithm>

namespace demopack {

namespace {

// Column types of a table: `count` columns of integers, with text at the given letters ('a' first).
std::vector<signed char> columns(int count, const std::string& textColumns) {
    std::vector<signed char> types(static_cast<std::size_t>(count), configwriter::kIntegerColumn);
    for (char letter : textColumns)
        types[static_cast<std::size_t>(letter - 'a')] = configwriter::kTextColumn;
    return types;
}

// The people of the city: the master who gives the quest (kind 1, a talking NPC) and the bandit
// (kind 5, a monster). Columns: a id, b name, c kind, e list, f figure, g head, h words, o mirrored,
// x map.
configwriter::Table npcTable() {
    const int city = DemoCity::kMapId;
    return {"NPC",
            columns(24, "beh"),
            {{DemoCity::kQuestNpc,
              "武馆师父",
              1,
              0,
              "0",
              50001,
              50001,
              "江湖险恶,先把拳脚练扎实。",
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              city},
             {DemoCity::kMonsterNpc,
              "山贼",
              5,
              0,
              "0",
              53001,
              53001,
              "此路是我开!",
              1,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              0,
              city}}};
}

// The main quest: accepted from the master (g, words h, the player's answer l), its goal the bandit
// (kind record i: kind 1, target NPC), handed in to the master (j, words k, answer n); then the
// next one the master offers.
configwriter::Table questTable() {
    return {"QuestTask",
            columns(18, "fhiklmn"),
            {{100001, 0, 1, 0, 0, "初试身手", DemoCity::kQuestNpc,
              "镇外的山贼越来越猖狂,连商队都不敢上路了。你去东边的路口教训教训他!",
              "1_" + std::to_string(DemoCity::kMonsterNpc), DemoCity::kQuestNpc, "好身手!青石镇的百姓都要谢谢你。",
              "弟子这就去,定叫那山贼知道厉害。", "", "师父过奖,弟子不过尽了本分。", 0, 0, 0, 0},
             // The next main quest, offered by the master once the first is handed in.
             {100002, 0, 1, 0, 0, "拜师学艺", DemoCity::kQuestNpc, "你既有这份身手,可愿正式拜入我门下?",
              "1_" + std::to_string(DemoCity::kQuestNpc), DemoCity::kQuestNpc, "从今日起,你便是我武馆的弟子了。",
              "弟子愿意!", "", "谨遵师父教诲。", 0, 0, 0, 0}}};
}

// The atlases the game scene loads when it opens: the main interface's pictures, then the frames
// the screens share and the item icons.
configwriter::Table gameSceneResources() {
    configwriter::Table table{"GameSceneRes", columns(2, "b"), {{1, "mainui"}, {2, "tourui"}}};
    for (const std::string& atlas : screenSceneAtlases())
        table.rows.push_back({int(table.rows.size()) + 1, atlas});
    return table;
}

// The guardians of the first tower's sixty floors (NPC 56001 on, one a floor), as the tower floor
// places them: the bandit's kind and figure, each named for its floor, on no map.
void addTowerGuardians(std::vector<configwriter::Table>& tables) {
    constexpr int kFirstGuardian = 56001;
    constexpr int kFloors = 60;
    for (configwriter::Table& table : tables) {
        if (table.name != "NPC")
            continue;
        std::vector<configwriter::Cell> bandit;
        for (const std::vector<configwriter::Cell>& row : table.rows)
            if (!row.empty() && !row[0].isText && row[0].number == DemoCity::kMonsterNpc)
                bandit = row;
        if (bandit.size() < 8)
            return;
        for (int floor = 1; floor <= kFloors; ++floor) {
            std::vector<configwriter::Cell> guardian = bandit;
            guardian[0] = kFirstGuardian + floor - 1;
            guardian[1] = "第" + std::to_string(floor) + "层守卫";
            guardian[7] = "想过此层,先胜过我!";
            guardian.back() = 0;
            table.rows.push_back(std::move(guardian));
        }
        return;
    }
}

} // namespace

// The tables of the city, the quest and the fight.
static std::vector<configwriter::Table> cityTables();

std::vector<configwriter::Table> designTables() {
    std::vector<configwriter::Table> tables = cityTables();
    for (configwriter::Table& table : screenTables())
        tables.push_back(std::move(table));
    addTowerGuardians(tables);
    return tables;
}

static std::vector<configwriter::Table> cityTables() {
    using configwriter::Table;
    const signed char I = configwriter::kIntegerColumn;
    const signed char T = configwriter::kTextColumn;
    return {
        Table{"加载提示",
              {I, T, T, T},
              {{1, "", "", "每次登录都能领取在线奖励。"}, {2, "", "", "组队挑战副本,收获更多。"}}},
        // The global switches at their defaults (b to g), but for the mystery shop (h 0): the shop
        // window's tab 3110 shows the native screen, not the scripts' page.
        Table{"GlobalData", {I, I, I, I, I, I, I, I}, {{1, 6, 20, 1, 50, 1, 1, 0}}},
        Table{"deleteFilePath", {T}, {}},
        Table{"demoMaps", {I, T}, {{10101, "青石镇"}, {10201, "落霞谷"}, {10301, "望月峰"}}},
        Table{"demoItems", {I, T, I}, {{40001, "回春丹", 1}, {40002, "清心丹", 2}}},
        gameSceneResources(),
        npcTable(),
        // Notices of the tip row; 9001 tells of a fight the server fought for the player.
        Table{"世界公告表", {I, T}, {{9001, "{XXX}在镇东路口偷袭了你!要看看战报吗?"}}},
        questTable(),
        // The fight's skills: the player's sword arc and the bandit's club. Columns: id, owner kind,
        // name, choreography, release effect, hit effect, -, attack animation, -, step length in
        // tenths of a second, -, sound, -.
        Table{"FightSkill",
              columns(13, "c"),
              {{31001, 1, "破风斩", 1, 31001, 30002, 0, 1, 0, 12, 0, 0, 0},
               {36001, 6, "闷棍", 2, 0, 30002, 0, 1, 0, 10, 0, 0, 0}}},
    };
}

std::vector<std::pair<std::string, std::string>> interfaceTexts() {
    return {
        {"LoginScene_1", "客户端版本 %s"},
        {"Download_1", "正在检查资源更新……"},
        {"Download_2", "正在解压游戏资源……"},
        {"Download_3", "无法获取资源版本,请检查网络后重试"},
        {"Download_4", "(首次安装)"},
        {"Download_5", "发现新资源 %s%s,是否下载?"},
        {"Download_6", "资源已是最新"},
        {"Download_7", "资源更新完成"},
        {"Download_8", "资源解压完成"},
        {"Download_9", "网络错误,请重试"},
        {"Download_10", "已下载 %.0fK / %.0fK (%.1fK/s)"},
        {"Download_11", "资源版本 %d"},
        {"GangActDonate_9", "确定"},
        {"GangActDonate_10", "取消"},
        {"LoadResSce_5", "正在连接服务器……"},
        {"LoadResSce_6", "正在检查资源……"},
        {"LoadResSce_8", "无法连接服务器,请重试"},
        {"LoadResSce_14", "正在加载配置 %d/%d"},
        {"LoadResSce_15", "正在准备游戏 %d/3"},
        {"Loading_1", "小提示:%s"},
        {"Loading_2", "正在加载……"},
        {"LoginScene_6", "流畅"},
        {"ServerSelectNLayer_1", "最近登录"},
        {"ServerSelectNLayer_2", "服务器列表"},
        {"ServerSelectNLayer_3", "%d-%d区"},
        {"ServerSelectNLayer_5", "流畅"},
        {"ServerSelectNLayer_6", "繁忙"},
        {"ServerSelectNLayer_7", "爆满"},
        {"ServerSelectNLayer_10", "%d-%d区"},
        {"ServerSelectNLayer_11", "推荐"},
        {"LoginScene_7", "繁忙"},
        {"LoginScene_8", "爆满"},
        {"LoginScene_16", "请先登录账号"},
        {"LoginScene_17", "服务器维护中"},
        {"NPCTalkLayer_1", "告辞"},
        {"ZhanbaoLayer_1", "观看战报"},
        {"ZhanbaoLayer_2", "关闭"},
        {"NPCTalkLayer_2", "点击任意处继续"},
        {"NPCTalkLayer_3", "我这就去办。"},
        {"GCSHelp_16", "获得经验 %d"},
        // The global handlers' tips of the pet, the bag and the friends.
        {"GCSHelp_4", "宠物升到了%d级"},
        {"GCSHelp_5", "宠物换上了新的外形"},
        {"GCSHelp_6", "宠物的外形没有变化"},
        {"GCSHelp_7", "获得</c%s%s>x%d"},
        {"GCSHelp_8", "%s成为了你的好友"},
        {"GCSHelp_9", "%s已不再是你的好友"},
        {"GCSHelp_10", "%s被加入了黑名单"},
        {"GCSHelp_11", "%s移出了黑名单"},
        {"GCSHelp_12", "%s向你发来了好友申请"},
        {"GCSHelp_13", "你的好友%s%s"},
        {"GCSHelp_14", "上线了"},
        {"GCSHelp_15", "下线了"},
        // The version check's dialogs and its failures.
        {"LoadResSce_10", "前往更新"},
        {"LoadResSce_11", "退出游戏"},
        {"LoadResSce_13", "资源检查完成"},
        {"LoadResSce_16", "暂不更新"},
        {"LoadResSce_17", "发现新版本,请更新后再进入游戏。"},
        {"LoadResSce_18", "发现新版本,是否前往更新?"},
        // Login and the server list.
        {"GangInfo_6", "维护"},
        {"LoginScene_3", "连接服务器失败,请稍后重试"},
        {"LoginScene_4", "连接服务器超时,请检查网络"},
        {"LoginScene_5", "网络异常,请重新登录"},
        {"LoginScene_9", "角色数据异常,请重新登录"},
        {"ServerSelectLayer_1", "该服务器正在维护,请选择其他服务器"},
        {"ServerSelectLayer_2", "获取最近登录的服务器失败"},
        {"ServerSelectLayer_3", "获取最近登录的服务器失败(%d)"},
        {"ServerSelectLayer_4", "获取服务器列表失败"},
        {"ServerSelectLayer_5", "获取服务器列表失败(%d)"},
        {"ServerSelectNLayer_8", "维护"},
        {"XLoadingBox_1", "网络不给力,请稍后重试"},
        // The game scene: the reconnect dialog, the back key's exit dialog, the account dialog.
        {"GameSce_1", "与服务器的连接已断开"},
        {"GameSce_2", "重新连接"},
        {"GameSce_3", "您已经注销账号,需要退出游戏重新登录!"},
        {"GameSce_4", "好的"},
        {"CreateRole_3", "确定要退出游戏吗?"},
        {"YesNoDialog_1", "确定"},
        {"YesNoDialog_2", "取消"},
        {"SceneManager_1", "通天塔第60层后开放"},
        {"SceneManager_2", "操作太频繁,请稍后再试"},
        // The main interface.
        {"MainUILayer_1", "%s将在%d级开放"},
        {"MainUILayer_2", "已在挂机中"},
        {"MainUILayer_3", "25级开放挂机"},
        {"MainUILayer_4", "敬请期待"},
        {"MainUILayer_5", "确定要离开当前场景吗?"},
        {"MainUIBaseMenuNode_1", "即将开放"},
        {"MainUITipsNode_1", "知道了"},
        {"MainUITipsNode_5", "%02d:%02d %s向你发起了家族挑战"},
        {"MainUITipsNode_6", "%02d:%02d %s向你求婚"},
        {"MainUiRewardTimeNode_1", "可领取"},
        {"MainRole_1", "挂机中"},
        {"JumpPoint_1", "传送点"},
        {"ColPro_1", "采集中……"},
        {"AssistantAct_2", "前往"},
        {"TutorialTalkLayer_1", "引导"},
        {"TutorialTalkLayer_2", "继续"},
        {"CountDownTTF_1", "%d天%02d时%02d分"},
        {"CountDownTTF_2", "%d天"},
        {"GameHelp_1", "%s获得天命:%s"},
        {"GameHelp_2", "%d年%d月%d日 %02d:%02d:%02d"},
        {"GameHelp_3", "%d月%d日 %02d:%02d:%02d"},
        {"GameHelp_4", "永久开放"},
        {"GameHelp_5", "每日开放"},
        {"GameHelp_6", "%s 至 %s"},
        {"BangTask_12", "获得经验 %d"},
        {"BangTask_13", "获得%s%s x%d"},
        {"Lingjiang_3", "获得%d%s"},
        // The fight and the gains it brings.
        {"FightSce_1", "%d秒后可跳过"},
        {"FightSce_2", "获得经验 %d(加成 %d%%)"},
        {"FightSce_3", "获得阅历 %d"},
        {"FightSce_4", "获得心法 %d"},
        {"FightSce_5", "获得器灵 %d"},
        {"FightSce_6", "获得%s%s x%d"},
        {"1120_1", "获得绑定银两 %d"},
        {"Fish_5", "获得元宝 %d"},
        {"Fish_6", "获得礼券 %d"},
        {"Fish_7", "获得银两 %d"},
        {"GangActDonate_18", "获得体力 %d"},
        {"GangActDonate_19", "获得帮贡 %d"},
        {"GangActDonate_20", "获得声望 %d"},
        {"GCSchedule_16", "获得成就点 %d"},
        {"GCSHelp_19", "获得积分 %d"},
    };
}

configwriter::Table letteredTable(const std::string& name, const std::string& letters, const std::string& textLetters,
                                  const std::vector<std::vector<configwriter::Cell>>& rows) {
    int width = 0;
    for (char letter : letters)
        width = std::max(width, letter - 'a' + 1);
    configwriter::Table made{name, std::vector<signed char>(std::size_t(width), configwriter::kIntegerColumn), {}};
    for (char letter : textLetters)
        made.columnTypes[std::size_t(letter - 'a')] = configwriter::kTextColumn;
    for (const auto& cells : rows) {
        std::vector<configwriter::Cell> row;
        for (int c = 0; c < width; ++c)
            row.push_back(made.columnTypes[std::size_t(c)] == configwriter::kTextColumn ? configwriter::Cell(std::string())
                                                                                   : configwriter::Cell(0));
        for (std::size_t i = 0; i < letters.size() && i < cells.size(); ++i)
            row[std::size_t(letters[i] - 'a')] = cells[i];
        made.rows.push_back(row);
    }
    return made;
}

} // namespace demopack
