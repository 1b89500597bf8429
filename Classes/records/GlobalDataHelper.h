#pragma once

#include "data/XDataArray.h"
#include "engine/base/Log.h"

#include "object.pb.h"

#include <cstdint>
#include <functional>
#include <string>

class ActivityRewardObject;
class BagObject;
class CouplesObject;
class FightAttObject;
class GangMemberObject;
class GangObject;
class GlobalDataObject;
class HorseObject;
class LotteryDataObject;
class PetObject;
class RoleBattleObject;
class RoleBuffObject;
class RoleHangObject;
class RoleObject;
class RoleOneDayObject;
class TeamDataObject;
class WorldBossData;
class XDataDictElement;

// The one store of the player's state: the role, guild, pet and mount records, the bag, depot and
// worn equipment, friends and chat lines, quests, guide and story progress, activities, rewards,
// rankings, daily counters, the server clock and a few interface flags. The global handlers fill
// it from the login data and the server's pushes; screens read it instead of keeping copies.
//
// Every list owns the records in it (emptying it with removeAllObjects(true) or destroying the
// store deletes them); the market's listings in `marketBuyArray` too, which each 170/1 reply of
// the market pages replaces as a whole. Every
// record member is owned and never null, except `teamdata`, which is null while the player has no
// team. A member that is replaced as a whole is replaced through replaceRecord or setTeamData, so
// that the old record is deleted.
//
// `purgeGlobalData` destroys the store with everything in it; the next access builds a fresh,
// empty one. No pointer to the store or to anything it holds may be kept across a purge. Main
// thread only (the server clock excepted, see `serverTime`).
class GlobalDataHelper {
public:
    // The store, created on first use.
    static GlobalDataHelper* sharedGlobalDataHelper();
    // Destroys the store and every list, record and list entry it owns; the next
    // sharedGlobalDataHelper() builds a new one. Before that it posts kPurgeNotification, so that
    // the screens showing the store's records close while those records still exist.
    static void purgeGlobalData();
    static constexpr const char* kPurgeNotification = "GlobalDataHelper::purge";

    // How the store reaches the scripts; the script bridge registers both when it starts.
    struct ScriptAccess {
        // A script global as text (the caller owns the element), or null when it is nil or of a
        // kind without a text form.
        std::function<XDataDictElement*(const char* name)> getGlobalValue;
        // Calls a script function without arguments; false when it does not exist or fails.
        std::function<bool(const char* name)> callFunction;
    };
    static void setScriptAccess(ScriptAccess access);

    // The server clock in milliseconds since 1970-01-01 UTC. It reads and writes the connection's
    // clock (one 64-bit atomic value, set by the receive thread from every frame and advanced by
    // the clock timer), so it never tears and it outlives a purge of the store.
    class ServerTime {
    public:
        ServerTime() = default;
        ServerTime(const ServerTime&) = delete;
        ServerTime& operator=(const ServerTime&) = delete;
        operator std::int64_t() const; // NOLINT(google-explicit-constructor)
        std::int64_t value() const { return *this; }
        ServerTime& operator=(std::int64_t milliseconds);
        ServerTime& operator+=(std::int64_t milliseconds);
    };

    // The most other roles the map shows (the user-defaults key and the upper limit).
    static constexpr const char* kSceneShowRoleMaxNumKey = "UD_SceneShowRoleMaxNum";
    static constexpr int kSceneShowRoleMaxNum = 20;
    // The highest body slot that a worn item may name.
    static constexpr int kMaxBodySlots = 32;

    GlobalDataHelper(const GlobalDataHelper&) = delete;
    GlobalDataHelper& operator=(const GlobalDataHelper&) = delete;

    // Appends the five guild buildings (kinds 1 to 5, level 1) to `gangBuildLevelArray`.
    void initGangLevelArray();
    // Stores n, limited to 0..20, and saves it under "UD_SceneShowRoleMaxNum".
    void setSceneShowRoleMaxNum(int n);

    // The player rankings of type 1, 2 and 3, the pet and mount rankings of type 1 and 2; null
    // for any other type.
    XDataArray* operateRankPer(int type) const;
    XDataArray* operateRankPet(int type) const;
    XDataArray* operateRankPetHorse(int type) const;

    // Whether the guide step whose button is `step` (column "b" of the table "guide") is open:
    // false without such a row; true while it is the button of the running step; otherwise whether
    // `finishGuideId` has reached the row's column "a".
    bool isNowThisGuideOpen(int step) const;
    // The level that opens a function (column "b" of the row of "功能开放等级表" whose column "a"
    // is the function id); 1 when the table or the row is missing.
    int levelForFunctionToOpen(int functionId) const;
    // The scene may change only while the player has no team.
    bool isSceneCanBeChange() const { return teamdata == nullptr; }
    // Whether today (the server clock's local weekday, Sunday 1 to Saturday 7) is not yet signed.
    bool isSignInIconNeedToBlink() const;
    // Whether some open event is of window kind 5 (column "b" of its "活动任务" row).
    bool hasLimitTimeActionInOpenActivity() const;
    // Whether the open-event icon of a window kind should blink: an unclaimed award of an open
    // event of that kind, draws left in lottery 110 or 228, or else what the scripts say.
    bool isWonderfulActiveIconNeedToBlink(int kind) const;
    // Times left today for an activity, from the daily counters or the scripts; 0 for an activity
    // not counted.
    int ActiveToLeftTimes(int activityId) const;
    // The times left of the daily activities of a kind that the role's level has opened.
    int getActiveIconNumWithType(int kind) const;
    // The badge number of the daily-activity icon: the times left of kinds 0 and 3.
    int getActiveIconNum() const;

    // Replaces a record member (deleting the record it held); null is refused and logged.
    template <class Record> static void replaceRecord(Record*& member, Record* fresh);
    // Stores the player's team, deleting the one held before; null drops the team.
    void setTeamData(TeamDataObject* team);

    // Rebuilds the worn equipment from the goods worn on the body: each item goes to index
    // bodyIndex - 1, marked worn, the list growing with empty slots where no item is worn; an item
    // without a body slot from 1 to kMaxBodySlots is logged and left out. Sets isGetEquipData.
    void fillEquipData(const google::protobuf::RepeatedPtrField<game::MGoodObj>& goods);
    // The worn slot of a body slot (1 and up); null with a log line when the slot is outside the
    // list.
    BagObject* equipAtBodyIndex(int bodyIndex) const;
    // The entry at a position the server named (a bag grid, a day); null with a log line when the
    // position is outside the list.
    static XDataObject* entryAtServerIndex(const XDataArray* list, int index, const char* listName);

    int strengthValue = 0;
    RoleObject* mainRoleObject;
    // Set by the login handler once the login data has filled mainRoleObject; until then the
    // record holds only the defaults of a new one, and scripts are given no role record.
    bool isGetRoleData = false;
    GangObject* gangObject;
    GangMemberObject* mainGangObject;
    FightAttObject* mainAddAttObject;
    bool isHasPet = false;
    PetObject* mainPetObject;
    bool isHasHorse = false;
    HorseObject* mainHorseObject;
    TeamDataObject* teamdata = nullptr;
    XDataArray* activityRewardList; // ActivityRewardObject
    XDataArray* updateActivityList; // ActivityStatusObject
    bool isGetFriendData = false;
    XDataArray* friendsList;     // FriendObject
    XDataArray* friendBlackList; // FriendObject
    XDataArray* friendApplyList; // FriendObject
    XDataArray* friendGiveList;
    bool isGetBagData = false;
    XDataArray* bagDataArray; // BagObject, one per grid
    // The most grids the bag can have: the bag screen numbers its grids 0 to 999 and the worn
    // slots from 1000 on.
    static constexpr int kBagGridLimit = 1000;
    int bagSum = 0;
    int bagMax = 0;
    bool isGetDepotData = false;
    XDataArray* depotDataArray; // BagObject
    int depotSum = 0;
    int depotMax = 0;
    bool isGetEquipData = false;
    XDataArray* equipDataArray; // BagObject, body slot n at index n - 1
    bool isGetNeiGongDate = false;
    XDataArray* neiGongArray; // NeigongObject
    bool isGetJingMaiDate = false;
    XDataArray* jingMaiArray;
    bool isGetTMIconData = false;
    int TMIconArray[5] = {1, 0, 0, 0, 0};
    XDataArray* TMRightArray; // TianMingObject, the bag
    XDataArray* TMLeftArray;  // TianMingObject, the role's ring
    XDataArray* TMPetArray;   // TianMingObject, the pet's ring
    // The mystery shop, kept for the connection: set by the first 140/1 reply; the six realm slots,
    // the six featured treasures (MysticObject), the purchase notices (MysticLogObject) and the
    // shopping list (MysticObject). Replies replace them whole.
    bool isGetMysticData = false;
    XDataArray* MysticLeftArray;
    XDataArray* MysticRightArray;
    XDataArray* MysticLogArray;
    XDataArray* MysticMoreArray;
    XDataArray* rewardTaskArray; // TaskObject
    int xuanShangScore = 0;
    std::int64_t refreshXuanShangTime = 0;
    int refreshDairyCount = 0;
    int guideId = 0;
    int finishGuideId = 0;
    int storyId = 0;
    int finishStoryId = 0;
    bool isTutorial = false;
    bool isScendFuben = false;
    int TutorialButtonId = 0;
    int NextTutorialButtonId = 1130;
    bool isInFullScreenLayer = false;
    // Set by the main interface once the pet menu has something to show (the head panel then shows the pet head).
    bool isOpenPetMenu = false;
    // The developer console's switch (scripts set it): while it is on, every fight shows its pass button from the
    // start.
    bool isTestPassFight = false;
    bool isDebugMoveSpeed = false;
    XDataArray* sceneRoleArray; // SceneRoleObject
    XDataArray* roleSkillArray; // RoleSkillObject
    int roleSkillOrderArray[6] = {0, 0, 0, 0, 0, 0};
    bool isGetRoleSkillData = false;
    XDataArray* marketBuyArray; // MarketObject, the market page's listings
    XDataArray* rankPerLArray;
    XDataArray* rankPerAArray;
    XDataArray* rankPerMArray;
    std::int64_t updatePerLTime = 0;
    std::int64_t updatePerATime = 0;
    std::int64_t updatePerMTime = 0;
    XDataArray* rankPetLArray;
    XDataArray* rankPetAArray;
    std::int64_t updatePetLTime = 0;
    std::int64_t updatePetATime = 0;
    XDataArray* rankPethorseLArray;
    XDataArray* rankPethorseAArray;
    std::int64_t updatePethorseLTime = 0;
    std::int64_t updatePethorseATime = 0;
    XDataArray* rankKunLunArray;
    std::int64_t updateKunLunTime = 0;
    XDataArray* dartArray;
    XDataArray* dartPersonalArray;
    XDataArray* dartWorldArray;
    RoleBattleObject* roleBattleObject;
    RoleOneDayObject* roleOneDayObject;
    ServerTime serverTime;
    bool isHang = false;
    RoleHangObject* roleHangObject;
    RoleBuffObject* roleBuffObject;
    int gangDuty = 0;
    XDataArray* chatInfoAllArray;         // ChatObject
    XDataArray* chatInfoGangArray;        // ChatObject
    XDataArray* chatInfoTeamArray;        // ChatObject
    XDataArray* chatInfoPrivArray;        // ChatPrivateObject
    XDataArray* chatInfoLoudspeakerArray; // ChatObject
    int chatTabIndex = 0;
    std::int64_t chatrid = 0;
    std::string chatRoleName;
    XDataArray* oneDayActiveArray; // ActiveObject
    bool isoneDayActiveBool = false;
    WorldBossData* worldBossData;
    int activeValue = 0;
    XDataArray* activeTaskArray;
    bool isactiveTaskBool = false;
    XDataArray* oneDayAwardArray;  // AwardObject
    XDataArray* fashionArray;      // FashionObject
    XDataArray* fashionAttrArray;  // MKVObject
    XDataArray* ZhongJiAwardArray; // ZhongJiObject
    bool isZhongJiBool = false;
    int ZhongJiIndex = 0;
    int ZhongJiStatus = 0;
    int SevendayStatus = 0;
    XDataArray* friendsBlessArray; // FriendsBlessObject
    bool isfriendsBlessBool = false;
    XDataArray* openActiveArray;      // ActiveOpenObject
    XDataArray* openActiveAwardArray; // ActiveOpenAwardObject
    bool hasOpenWonderfulLayer = false;
    bool hasOpenLimitTimeLayer = false;
    LotteryDataObject* chongzhiLotteryData;
    LotteryDataObject* lotteryData;
    XDataArray* luckLotteryData;
    // The lucky lottery's winner lines by level (owned lists of BulletinObject); null until the
    // level's first 390/7 reply.
    static constexpr int kLuckLevels = 3;
    XDataArray* luckLotteryDatas[kLuckLevels] = {nullptr, nullptr, nullptr};
    XDataArray* awardList; // RewardDataObject
    std::int64_t onLineAwardDaojishi = 0;
    XDataArray* signInDaysArray; // bare records, the day number as int value
    XDataArray* checkAwardList;  // RewardDataObject
    int addsignCount = 0;
    int remainsignCount = 0;
    int currSceneShowRoleMaxNum = kSceneShowRoleMaxNum;
    int findExpCount = 0;
    bool activeAwardBool = false;
    std::int64_t sendBugCDTime = 0;
    XDataArray* taskShareGlobalArray; // ShareTaskObject
    bool isPersonLayerOpened = false;
    int stagingRebatesYuanBao = 0;
    XDataArray* LeiJiDayArray; // bare records, a day's state as int value
    int LeiJiloginCount = 0;
    XDataArray* gangShopArray;
    GlobalDataObject* globalDataObject;
    bool isGetGangBuildData = false;
    XDataArray* gangBuildLevelArray; // GangArchitectureObject, kinds 1 to 5
    bool isGetGangXiulianData = false;
    XDataArray* gangXiulianArray;   // GangXiulianObject
    XDataArray* tuanGouLotteryData; // TuanGouObject
    int tuanGouyuanbaoExp = 0;
    int tuanGouGrouopBuyCount = 0;
    XDataArray* qifuGoodList;  // JifenShopObject, kind 1
    XDataArray* qifuGoodList2; // JifenShopObject, other kinds
    std::int64_t MarriedEndTime = 0;
    std::int64_t askMarriedEndTime = 0;
    CouplesObject* couplesObject;
    std::int64_t limitTimeActivityEndTime = 0;
    XDataArray* chargeRankArray;
    bool hasGetChargeRankData = false;
    bool isCanSwitchScenes = false;
    bool hasOpenActionIcon = false;
    bool hasOpenLimitTimeActionIcon = false;

private:
    GlobalDataHelper();
    ~GlobalDataHelper();

    // A script global as an int; 0 when it is not set, not a number or negative.
    static int scriptCount(const char* name);
};

template <class Record> void GlobalDataHelper::replaceRecord(Record*& member, Record* fresh) {
    if (!fresh) {
        engine::log("GlobalDataHelper::replaceRecord: no record to store");
        return;
    }
    if (fresh == member)
        return;
    delete member;
    member = fresh;
}
