#pragma once

#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictionary.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class GlobalDataObject;

// The design tables that have a member of their own: X(member, table name in the file, has a
// get_ accessor for the scripts).
#define CONFIG_DATA_ROUTED_TABLES(X)                                                                                   \
    X(itemArray, "401Item", 1)                                                                                         \
    X(equipArray, "901Equipment", 1)                                                                                   \
    X(attributeArray, "attribute", 1)                                                                                  \
    X(skillArray, "FightSkill", 1)                                                                                     \
    X(jingluodanArray, "jingluodan经络丹表", 1)                                                                        \
    X(forgeCostArray, "forge_cost", 1)                                                                                 \
    X(strengShiftCostArray, "强化转移费用表", 1)                                                                       \
    X(randomNameArray, "randomName", 1)                                                                                \
    X(makeItemArray, "makeItem", 1)                                                                                    \
    X(xinfaLevelArray, "xinfaLevel", 1)                                                                                \
    X(jinglianArray, "jinglian", 1)                                                                                    \
    X(chenghuaCostArray, "chenghuaCost", 1)                                                                            \
    X(qianghuaAttrArray, "903强化属性表", 1)                                                                           \
    X(petNeiDanArray, "208宠物内丹总表", 1)                                                                            \
    X(petGrowthArray, "210宠物成长升级表", 1)                                                                          \
    X(petBaseAttrArray, "206petBaseAttr", 1)                                                                           \
    X(petModelArray, "petModel", 1)                                                                                    \
    X(storeArray, "701store", 1)                                                                                       \
    X(questArray, "QuestTask", 1)                                                                                      \
    X(npcArray, "NPC", 1)                                                                                              \
    X(tianmingArray, "tianming", 1)                                                                                    \
    X(horseEquipArray, "horseEquip", 1)                                                                                \
    X(horseGrowthArray, "坐骑培养表", 1)                                                                               \
    X(horseModelArray, "horseModel", 1)                                                                                \
    X(mysticShopArray, "707神秘商店", 1)                                                                               \
    X(skillInfoArray, "Skill技能表", 1)                                                                                \
    X(tianmingExpArray, "天命升级经验表", 1)                                                                           \
    X(copyMapArray, "CopyMap", 1)                                                                                      \
    X(titleArray, "title", 1)                                                                                          \
    X(roleExpArray, "205角色升级经验", 1)                                                                              \
    X(asActiveInfoArray, "助手_活跃度值表", 1)                                                                         \
    X(asActiveRewardArray, "助手_活跃度奖励表", 1)                                                                     \
    X(paobiaoExpArray, "paobiaoExp", 1)                                                                                \
    X(paobiaoSpeedupArray, "运镖加速表", 1)                                                                            \
    X(worldNoticeArray, "世界公告表", 1)                                                                               \
    X(callbackExpArray, "经验找回数值表", 1)                                                                           \
    X(worldLevelRewardArray, "worldLevelReward", 1)                                                                    \
    X(loadingTipArray, "加载提示", 1)                                                                                  \
    X(gangBuildingArray, "帮会基础表", 1)                                                                              \
    X(gangDonateArray, "gangDonate", 1)                                                                                \
    X(bufferArray, "Buffer", 1)                                                                                        \
    X(arenaRewardArray, "竞技场奖励", 1)                                                                               \
    X(vipLevelArray, "VIP等级表", 1)                                                                                   \
    X(guideArray, "guide", 1)                                                                                          \
    X(zhangMenRenArray, "掌门人表tianTi", 1)                                                                           \
    X(rewardTaskArray, "rewardTask", 1)                                                                                \
    X(jianghuPaiArray, "jianghuPai", 1)                                                                                \
    X(jianghuPriceArray, "jianghuPrice", 1)                                                                            \
    X(storyArray, "story", 1)                                                                                          \
    X(openFunctionArray, "newFunctionOpen", 1)                                                                         \
    X(activityRewardArray, "活动奖励_数据表", 1)                                                                       \
    X(horseXingXiangArray, "horseXingXiang", 1)                                                                        \
    X(fishingArray, "finshing", 1)                                                                                     \
    X(asActiveTaskArray, "as_activeTask", 1)                                                                           \
    X(signinArray, "每日签到_次数奖励及规划表", 1)                                                                     \
    X(as_activeTargetArray, "助手_引导目标数据表", 1)                                                                  \
    X(fashionInfoArray, "fashionInfo", 1)                                                                              \
    X(zhongJiTaskArray, "终极目标任务表", 1)                                                                           \
    X(zhongJiDataArray, "终极目标数据表", 1)                                                                           \
    X(lingqiWuhunArray, "312灵气武魂表", 1)                                                                            \
    X(qiangHuaTaoArray, "403强化套装表", 1)                                                                            \
    X(ActivityTaskArray, "活动任务", 1)                                                                                \
    X(ActivityLibaoArray, "活动礼包", 1)                                                                               \
    X(changeLotteryArray, "充值抽奖表", 1)                                                                             \
    X(changeLotteryNumArray, "充值抽奖次数表", 1)                                                                      \
    X(tiliShopArray, "体力商店表", 1)                                                                                  \
    X(taoZhuangAttsArray, "套装个数属性904TZ", 1)                                                                      \
    X(UIIDsArray, "界面ID大全", 1)                                                                                     \
    X(moDiamondArray, "钻石特权礼包", 1)                                                                               \
    X(helpInfoArray, "活动规则提示表", 1)                                                                              \
    X(qiDayArray, "7日奖励", 1)                                                                                        \
    X(XinYunChouJiangArray, "幸运抽奖表", 0)                                                                           \
    X(shareArray, "分享邀请任务表", 0)                                                                                 \
    X(leiji7riArray, "累积登陆7天", 0)                                                                                 \
    X(globalDataArray, "GlobalData", 0)                                                                                \
    X(gangBuildingInfoArray, "帮派建筑说明表", 0)                                                                      \
    X(gangBuildingupgradeArray, "帮会建筑升级表", 0)                                                                   \
    X(gangXiuLianArray, "帮会修炼表", 0)                                                                               \
    X(funcInviteArray, "功能邀请表", 0)                                                                                \
    X(gangTaskArray, "帮派任务表", 0)                                                                                  \
    X(gangTaskTargetArray, "帮派任务目标表", 0)                                                                        \
    X(gangPermissionArray, "帮会职位权限表", 0)                                                                        \
    X(closeLevelArray, "亲密度closeLevel", 0)                                                                          \
    X(tuanGouArray, "团购抽奖表", 0)                                                                                   \
    X(shenshouGrownArray, "神兽成长", 0)                                                                               \
    X(fashionChargeArray, "时装收费表", 0)                                                                             \
    X(marriageArray, "marriage", 0)

// The game-design data, read from the file "config" one table per call while the resource scene
// runs, and kept for the whole run; also a few values of the login and connection state.
// A table is an XDataArray of XDataDictionary rows whose cells are keyed "a" to "az". The tables
// own their rows. Main thread only.
class ConfigDataHelper {
public:
    static ConfigDataHelper* sharedConfigDataHelper();
    ConfigDataHelper(const ConfigDataHelper&) = delete;
    ConfigDataHelper& operator=(const ConfigDataHelper&) = delete;

    // Opens the file (the writable folder's "loaddir/config" when present, else "config" through
    // the search paths) and returns its table count; 0 when it cannot be read or is damaged.
    int startOpenConfigFile();
    // Reads and stores the next table. A damaged table (a length or count running past the data, a
    // negative count or length, more than 52 columns, more rows than the file has bytes)
    // stops the loading with a log line: the tables read before it stay, it is dropped, and later
    // calls do nothing. Every row counts one byte against the file, also a row whose columns
    // carry no bytes, so the rows of a whole file never outnumber its bytes.
    void readNextFile();
    // Frees the file content; the tables stay.
    void endOpenConfigFile();
    // The table the loader files under this name: the member of a table that has one, else the
    // table stored under the name in dataDict; null when there is none.
    XDataArray* tableNamed(std::string_view name) const;
    // True once a damaged table stopped the loading of the open file.
    bool loadingStopped() const { return loadingStopped_; }

    // Copies row 0 of "GlobalData" into the global game state's switches. Without a global game
    // state the row waits in globalDataArray: the state copies it when it is created.
    void setGlobalData();
    // Where setGlobalData copies to: the global game state registers its GlobalDataObject here
    // (null while there is none).
    void setGlobalDataTarget(std::function<GlobalDataObject*()> target) { globalDataTarget_ = std::move(target); }

    // The first row, in table order, whose cell under the column key reads the value as int. The
    // design tables get an index per column on the first look-up, built again after any change
    // of the table's rows or of a cell held by a row.
    XDataDictionary* findDictWithInt(XDataArray* table, std::string_view columnKey, int value);
    // The first row whose cell text equals the text byte for byte.
    XDataDictionary* findDictWithString(XDataArray* table, std::string_view columnKey, std::string_view text);

    // The design row of an item (itemArray) or a piece of equipment (equipArray), found by column
    // "a", and the column of its quality ("n" or "j"); null for an id of neither kind or without a
    // row (the column is then left as it was).
    XDataDictionary* goodsRow(int id, const char** qualityColumn);
    // Quality of an item ("n" of its itemArray row) or a piece of equipment ("j" of its equipArray
    // row); 1 for an id of neither kind or without a row.
    int getItemColorIndex(int id);
    engine::Color3 getItemColor(int id);
    // The rich-text colour tag of the quality ("whi", "gre", "blu", "pur", "ora", "red", "gol").
    const char* getThingsColorString(int id);

    // The key of a column position: 0..25 "a".."z", 26..51 "aa".."az"; null for other positions.
    static const char* columnKey(int column);

    void setGameId(const char* text) { gameId = text ? text : ""; }
    void setOpenId(const char* text) { openId = text ? text : ""; }
    void setOpenKey(const char* text) { openKey = text ? text : ""; }
    void setPayToken(const char* text) { payToken = text ? text : ""; }
    void setPfKey(const char* text) { pfKey = text ? text : ""; }
    void setPf(const char* text) { pf = text ? text : ""; }
    void setUin(const char* text) { uin = text ? text : ""; }

    // Frees every table and returns to the state of a new instance (tests only).
    void resetForTests();

    engine::Size frameSize;
    int connectEvent = 0;
    std::string gameId;
    std::string openId;
    std::string openKey;
    std::string uin;
    std::string payToken;
    std::string pfKey;
    std::string pf;
    bool isInGame = false;
    bool isReconnecting = false;
    // Set by the role-creation scene when the reply (10, 1) arrives.
    bool isRoleCreated = false;
    XDataArrayDictionary* dataDict = nullptr;
    XDataArray* unuseArray = nullptr;

#define CONFIG_DATA_MEMBER(member, name, accessor) XDataArray* member = nullptr;
    CONFIG_DATA_ROUTED_TABLES(CONFIG_DATA_MEMBER)
#undef CONFIG_DATA_MEMBER

#define CONFIG_DATA_GETTER_0(member)
#define CONFIG_DATA_GETTER_1(member)                                                                                   \
    XDataArray* get_##member() const {                                                                                 \
        return member;                                                                                                 \
    }
#define CONFIG_DATA_GETTER(member, name, accessor) CONFIG_DATA_GETTER_##accessor(member)
    CONFIG_DATA_ROUTED_TABLES(CONFIG_DATA_GETTER)
#undef CONFIG_DATA_GETTER
#undef CONFIG_DATA_GETTER_1
#undef CONFIG_DATA_GETTER_0

private:
    ConfigDataHelper();
    ~ConfigDataHelper();

    // Rows of a table sorted by the int reading of one column, each value with the position of
    // its first row; valid while the table's revision and the revision of the cells held by rows
    // are unchanged.
    struct IndexEntry {
        int value;
        int position;
        XDataDictionary* row;
    };
    struct ColumnIndex {
        std::string column;
        std::uint64_t revision = 0;
        std::uint64_t cellRevision = 0;
        std::vector<IndexEntry> entries;
    };

    void createTables();
    void freeTables();
    bool isDesignTable(const XDataArray* table) const;
    void forgetIndexes(const XDataArray* table);
    ColumnIndex& indexFor(XDataArray* table, std::string_view columnKey);
    static XDataDictionary* scanForInt(XDataArray* table, std::string_view columnKey, int value);
    void stopLoading(const std::string& name, int offset, const char* reason);

    // The open file, walked in place by readNextFile.
    std::string file_;
    std::size_t position_ = 0;
    bool fileOpen_ = false;
    // Rows of the open file read so far.
    std::size_t rowsCounted_ = 0;
    bool loadingStopped_ = false;
    std::function<GlobalDataObject*()> globalDataTarget_;
    std::unordered_map<std::string_view, XDataArray * ConfigDataHelper::*> routes_;
    std::unordered_set<const XDataArray*> designTables_;
    std::unordered_map<const XDataArray*, std::vector<ColumnIndex>> indexes_;
};
