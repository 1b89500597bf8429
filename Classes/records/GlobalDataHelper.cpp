/*
 * Holds the game's shared client state: one store, created on first use, that owns the player's
 * records and the lists filled from server replies. The constructor and destructor walk one table
 * of list members, so creation and release stay matched. Queries combine these lists with design
 * tables to decide which guides are open, which icons blink and what counts they show; some counts
 * come from the script side through a bridge kept outside the store. Purging deletes everything,
 * and the next access starts with a fresh store.
 */
#include "records/GlobalDataHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GlobalDataObject.h"
#include "data/ServerClock.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefaults.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/BagObject.h"
#include "records/CouplesObject.h"
#include "records/EquipAttrObject.h"
#include "records/FightAttObject.h"
#include "records/GangArchitectureObject.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/HorseObject.h"
#include "records/LotteryDataObject.h"
#include "records/PetObject.h"
#include "records/RecordLists.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBuffObject.h"
#include "records/RoleHangObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "records/TeamDataObject.h"
#include "records/WorldBossData.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

// Null before the first access and again after a purge.
GlobalDataHelper* sharedStore = nullptr;

GlobalDataHelper::ScriptAccess& scriptAccess() {
    // Kept apart from the store, so the bridge set once survives purgeGlobalData() and serves the
    // next store too.
    static GlobalDataHelper::ScriptAccess access;
    return access;
}

// The lists the store owns together with their records.
XDataArray* GlobalDataHelper::*const kOwnedLists[] = {&GlobalDataHelper::activityRewardList,
                                                      &GlobalDataHelper::updateActivityList,
                                                      &GlobalDataHelper::friendsList,
                                                      &GlobalDataHelper::friendBlackList,
                                                      &GlobalDataHelper::friendApplyList,
                                                      &GlobalDataHelper::friendGiveList,
                                                      &GlobalDataHelper::bagDataArray,
                                                      &GlobalDataHelper::depotDataArray,
                                                      &GlobalDataHelper::equipDataArray,
                                                      &GlobalDataHelper::neiGongArray,
                                                      &GlobalDataHelper::jingMaiArray,
                                                      &GlobalDataHelper::TMRightArray,
                                                      &GlobalDataHelper::TMLeftArray,
                                                      &GlobalDataHelper::TMPetArray,
                                                      &GlobalDataHelper::MysticLeftArray,
                                                      &GlobalDataHelper::MysticRightArray,
                                                      &GlobalDataHelper::MysticLogArray,
                                                      &GlobalDataHelper::MysticMoreArray,
                                                      &GlobalDataHelper::rewardTaskArray,
                                                      &GlobalDataHelper::marketBuyArray,
                                                      &GlobalDataHelper::sceneRoleArray,
                                                      &GlobalDataHelper::roleSkillArray,
                                                      &GlobalDataHelper::rankPerLArray,
                                                      &GlobalDataHelper::rankPerAArray,
                                                      &GlobalDataHelper::rankPerMArray,
                                                      &GlobalDataHelper::rankPetLArray,
                                                      &GlobalDataHelper::rankPetAArray,
                                                      &GlobalDataHelper::rankPethorseLArray,
                                                      &GlobalDataHelper::rankPethorseAArray,
                                                      &GlobalDataHelper::rankKunLunArray,
                                                      &GlobalDataHelper::dartArray,
                                                      &GlobalDataHelper::dartPersonalArray,
                                                      &GlobalDataHelper::dartWorldArray,
                                                      &GlobalDataHelper::chatInfoAllArray,
                                                      &GlobalDataHelper::chatInfoGangArray,
                                                      &GlobalDataHelper::chatInfoTeamArray,
                                                      &GlobalDataHelper::chatInfoPrivArray,
                                                      &GlobalDataHelper::chatInfoLoudspeakerArray,
                                                      &GlobalDataHelper::oneDayActiveArray,
                                                      &GlobalDataHelper::activeTaskArray,
                                                      &GlobalDataHelper::oneDayAwardArray,
                                                      &GlobalDataHelper::fashionArray,
                                                      &GlobalDataHelper::fashionAttrArray,
                                                      &GlobalDataHelper::ZhongJiAwardArray,
                                                      &GlobalDataHelper::friendsBlessArray,
                                                      &GlobalDataHelper::openActiveArray,
                                                      &GlobalDataHelper::openActiveAwardArray,
                                                      &GlobalDataHelper::luckLotteryData,
                                                      &GlobalDataHelper::awardList,
                                                      &GlobalDataHelper::signInDaysArray,
                                                      &GlobalDataHelper::checkAwardList,
                                                      &GlobalDataHelper::taskShareGlobalArray,
                                                      &GlobalDataHelper::LeiJiDayArray,
                                                      &GlobalDataHelper::gangShopArray,
                                                      &GlobalDataHelper::gangBuildLevelArray,
                                                      &GlobalDataHelper::gangXiulianArray,
                                                      &GlobalDataHelper::tuanGouLotteryData,
                                                      &GlobalDataHelper::qifuGoodList,
                                                      &GlobalDataHelper::qifuGoodList2,
                                                      &GlobalDataHelper::chargeRankArray};

ConfigDataHelper* config() {
    return ConfigDataHelper::sharedConfigDataHelper();
}

} // namespace

// ServerTime holds no time of its own here: reading, assigning and adding all go to ServerClock,
// so code using the store's member and code using the clock directly see the same milliseconds.
GlobalDataHelper::ServerTime::operator std::int64_t() const {
    return ServerClock::now();
}

GlobalDataHelper::ServerTime& GlobalDataHelper::ServerTime::operator=(std::int64_t milliseconds) {
    ServerClock::set(milliseconds);
    return *this;
}

GlobalDataHelper::ServerTime& GlobalDataHelper::ServerTime::operator+=(std::int64_t milliseconds) {
    ServerClock::advance(milliseconds);
    return *this;
}

// Creates the store when there is none, so after a purge a call returns a new object with default
// records. Pointers to the store or its records must not be kept across a purge.
GlobalDataHelper* GlobalDataHelper::sharedGlobalDataHelper() {
    if (!sharedStore)
        sharedStore = new GlobalDataHelper();
    return sharedStore;
}

void GlobalDataHelper::purgeGlobalData() {
    // Posted while the store still exists, so observers can let go of its records before they are
    // deleted.
    engine::NotificationCenter::shared().post(kPurgeNotification);
    // Read only after the notification: an observer that asks for the store when there is none
    // creates one, and that one is then purged as well.
    GlobalDataHelper* store = sharedStore;
    // Cleared before the delete so that the design data's target lookup returns null during
    // destruction, not a half-deleted store.
    sharedStore = nullptr;
    delete store;
}

void GlobalDataHelper::setScriptAccess(ScriptAccess access) {
    scriptAccess() = std::move(access);
}

GlobalDataHelper::GlobalDataHelper()
    : mainRoleObject(new RoleObject()), gangObject(new GangObject()), mainGangObject(new GangMemberObject()),
      mainAddAttObject(new FightAttObject()), mainPetObject(new PetObject()), mainHorseObject(new HorseObject()),
      roleBattleObject(new RoleBattleObject()),
      roleOneDayObject(new RoleOneDayObject()), roleHangObject(new RoleHangObject()),
      roleBuffObject(new RoleBuffObject()), worldBossData(new WorldBossData()),
      chongzhiLotteryData(new LotteryDataObject()), lotteryData(new LotteryDataObject()),
      globalDataObject(new GlobalDataObject()), couplesObject(new CouplesObject()) {
    // Each table entry is a pointer to a member, so one loop creates every owned list. A new owned
    // list belongs in kOwnedLists, which also gets it released in the destructor. This loop must
    // come before initGangLevelArray(), which already adds to one of the lists.
    for (XDataArray* GlobalDataHelper::*list : kOwnedLists)
        this->*list = new XDataArray();
    const int saved = engine::UserDefaults::shared().getInteger(kSceneShowRoleMaxNumKey, kSceneShowRoleMaxNum);
    // The saved setting may lie outside the range, so it is held between 0 and the maximum: a
    // stored -3 becomes 0.
    currSceneShowRoleMaxNum = std::clamp(saved, 0, kSceneShowRoleMaxNum);
    initGangLevelArray();
    // The design data's global switches are copied into the current store, whichever it is, and
    // a store made after "GlobalData" was read takes the switches from the kept row at once.
    config()->setGlobalDataTarget(
        []() -> GlobalDataObject* { return sharedStore ? sharedStore->globalDataObject : nullptr; });
    if (config()->globalDataArray && config()->globalDataArray->count() > 0)
        globalDataObject->copyFromConfigData();
}

GlobalDataHelper::~GlobalDataHelper() {
    // The lists own their records, so each is emptied through recordlists::clear before the array
    // itself goes.
    for (XDataArray* GlobalDataHelper::*list : kOwnedLists) {
        recordlists::clear(this->*list);
        delete (this->*list);
    }
    delete mainRoleObject;
    delete gangObject;
    delete mainGangObject;
    delete mainAddAttObject;
    delete mainPetObject;
    delete mainHorseObject;
    // The constructor makes no team record; one arrives through setTeamData(). Deleting a null
    // pointer does nothing.
    delete teamdata;
    delete roleBattleObject;
    delete roleOneDayObject;
    delete roleHangObject;
    delete roleBuffObject;
    delete worldBossData;
    // These lists are not in kOwnedLists and need their own pass.
    for (XDataArray*& levelList : luckLotteryDatas) {
        recordlists::clear(levelList);
        delete levelList;
        levelList = nullptr;
    }
    delete chongzhiLotteryData;
    delete lotteryData;
    delete globalDataObject;
    delete couplesObject;
}

// Appends kinds 1 to 5 at level 1 without clearing first, so the list must be empty when this is
// called. Kind k then sits at index k - 1.
void GlobalDataHelper::initGangLevelArray() {
    for (int kind = 1; kind <= 5; ++kind)
        gangBuildLevelArray->addObject(new GangArchitectureObject(kind));
}

// Stores the clamped value, not the requested one, and flushes at once so that the choice does not
// depend on a later save.
void GlobalDataHelper::setSceneShowRoleMaxNum(int n) {
    currSceneShowRoleMaxNum = std::clamp(n, 0, kSceneShowRoleMaxNum);
    engine::UserDefaults::shared().setInteger(kSceneShowRoleMaxNumKey, currSceneShowRoleMaxNum);
    engine::UserDefaults::shared().flush();
}

// Picks the player ranking list for a type from 1 to 3. The list stays owned by the store, and any
// other type gives null, which callers must expect.
XDataArray* GlobalDataHelper::operateRankPer(int type) const {
    switch (type) {
    case 1:
        return rankPerLArray;
    case 2:
        return rankPerAArray;
    case 3:
        return rankPerMArray;
    default:
        return nullptr;
    }
}

XDataArray* GlobalDataHelper::operateRankPet(int type) const {
    return type == 1 ? rankPetLArray : type == 2 ? rankPetAArray : nullptr;
}

XDataArray* GlobalDataHelper::operateRankPetHorse(int type) const {
    return type == 1 ? rankPethorseLArray : type == 2 ? rankPethorseAArray : nullptr;
}

// A step without a row in the guide table is closed. The step equal to TutorialButtonId is open
// whatever the progress; the others open once finishGuideId reaches the row's "a". With 12 in that
// column, a finishGuideId of 12 opens the step and 11 does not.
bool GlobalDataHelper::isNowThisGuideOpen(int step) const {
    XDataDictionary* row = config()->findDictWithInt(config()->guideArray, "b", step);
    if (!row)
        return false;
    if (step == TutorialButtonId)
        return true;
    return finishGuideId >= design::cellInt(row, "a");
}

int GlobalDataHelper::levelForFunctionToOpen(int functionId) const {
    XDataArray* table = design::table("功能开放等级表");
    XDataDictionary* row = table ? config()->findDictWithInt(table, "a", functionId) : nullptr;
    // A function missing from the table counts as open from level 1, and so does every function
    // when the table itself is absent.
    if (!row)
        return 1;
    return design::cellInt(row, "b");
}

bool GlobalDataHelper::isSignInIconNeedToBlink() const {
    // Today's weekday (1 Sunday ... 7 Saturday) in local time at the server's clock.
    std::tm local{};
    // The clock counts milliseconds while time_t is in seconds here, hence the division.
    const std::time_t seconds = static_cast<std::time_t>(ServerClock::now() / 1000);
    localtime_r(&seconds, &local);
    // tm_wday runs from 0 for Sunday to 6 for Saturday, so adding 1 gives the numbering of the
    // sign-in list.
    const int today = local.tm_wday + 1;
    for (int i = 0; i < signInDaysArray->count(); ++i) {
        XDataObject* day = signInDaysArray->objectAtIndex(i);
        // Finding today's number in the list ends the blinking; an empty list therefore blinks.
        if (day && day->intValue == today)
            return false;
    }
    return true;
}

bool GlobalDataHelper::hasLimitTimeActionInOpenActivity() const {
    XDataArray* tasks = config()->ActivityTaskArray;
    for (int i = 0; tasks && i < tasks->count(); ++i) {
        XDataDictionary* row = design::rowAt(tasks, i);
        // Task rows with 5 in "b" are the ones considered. The row's "a" is then looked up among
        // the open activities, and the first match settles the answer.
        if (design::cellInt(row, "b") != 5)
            continue;
        const int activeId = design::cellInt(row, "a");
        for (int j = 0; j < openActiveArray->count(); ++j) {
            const auto* open = recordlists::at<ActiveOpenObject>(openActiveArray, j);
            if (open && open->activeId == activeId)
                return true;
        }
    }
    return false;
}

// Looks for a reason to blink in order: an award of status 0 in an open activity of this kind,
// then the charge counts of two particular activities, and last the script's own flag. The first
// hit returns, so the script is asked only when the records give no reason.
bool GlobalDataHelper::isWonderfulActiveIconNeedToBlink(int kind) const {
    ConfigDataHelper* data = config();
    for (int i = 0; i < openActiveArray->count(); ++i) {
        const auto* open = recordlists::at<ActiveOpenObject>(openActiveArray, i);
        if (!open)
            continue;
        XDataDictionary* task = data->findDictWithInt(data->ActivityTaskArray, "a", open->activeId);
        // An open activity without a task row, or of another kind, is skipped entirely, including
        // the charge count checks below.
        if (!task || design::cellInt(task, "b") != kind)
            continue;
        XDataArray* gifts = data->ActivityLibaoArray;
        for (int g = 0; gifts && g < gifts->count(); ++g) {
            XDataDictionary* gift = design::rowAt(gifts, g);
            // Gift rows point to their activity through "e", and their "a" is the award id to find
            // in the server's award list.
            if (design::cellInt(gift, "e") != open->activeId)
                continue;
            const int awardId = design::cellInt(gift, "a");
            for (int a = 0; a < openActiveAwardArray->count(); ++a) {
                const auto* award = recordlists::at<ActiveOpenAwardObject>(openActiveAwardArray, a);
                if (award && award->awardId == awardId && award->status == 0)
                    return true;
            }
        }
        // These two activities can also blink through their lottery records, even when no award
        // matched above.
        if (open->activeId == 110 && chongzhiLotteryData->chargeCount > 0)
            return true;
        if (open->activeId == 228 && lotteryData->chargeCount > 0)
            return true;
    }
    const ScriptAccess& scripts = scriptAccess();
    // Both functions are needed, one to refresh the flag and one to read it; calling an empty
    // std::function would throw.
    if (!scripts.callFunction || !scripts.getGlobalValue) {
        engine::log("GlobalDataHelper: no script bridge to ask \"updateJingcaiBlinkStatus\"");
        return false;
    }
    // The call comes before the read, so that the global is read after the script's update
    // function has run.
    scripts.callFunction("updateJingcaiBlinkStatus");
    // The returned element belongs to this function, and the unique_ptr frees it on return. A null
    // result counts as no blinking.
    std::unique_ptr<XDataDictElement> blink(scripts.getGlobalValue("g_isjingcaiBlink"));
    return blink && blink->intValue() > 0;
}

// Reads a script global as a count that is never negative: a missing bridge, a null result and a
// value below 0 all give 0. The element handed back by the bridge is freed here.
int GlobalDataHelper::scriptCount(const char* name) {
    const ScriptAccess& scripts = scriptAccess();
    if (!scripts.getGlobalValue) {
        engine::log("GlobalDataHelper: no script bridge to read \"%s\"", name);
        return 0;
    }
    std::unique_ptr<XDataDictElement> value(scripts.getGlobalValue(name));
    const int count = value ? value->intValue() : 0;
    return count > 0 ? count : 0;
}

// Maps an activity id to its remaining count, taken from the daily record or, for two ids, from a
// script global. An id not listed gives 0 and so adds nothing to the icon sums.
int GlobalDataHelper::ActiveToLeftTimes(int activityId) const {
    const RoleOneDayObject* day = roleOneDayObject;
    switch (activityId) {
    case 3691:
        return scriptCount("g_zhenbaoMoveTimes");
    case 7000:
        return day->competeCount;
    case 7001:
        return scriptCount("g_jiangHuXingCount");
    case 7100:
        return day->deliveryCount;
    case 7200:
        return day->tongTianCount;
    case 7300:
        return day->headdailyCount;
    case 7500:
        return day->xuanShangReceiveCount;
    case 7700:
        // A negative card count reads as 0, since it would otherwise lower the sums made from
        // these counts.
        return day->cardCount < 0 ? 0 : day->cardCount;
    case 7900:
        return day->canCangJingGeCount;
    case 8600:
        return day->wanAnCount;
    case 9100:
        return day->familyLingQiCount;
    default:
        return 0;
    }
}

// Adds up the remaining counts of the activities of one kind that the role's level has reached. At
// level 30 a row with 30 in "e" counts and one with 31 does not. A missing table gives 0.
int GlobalDataHelper::getActiveIconNumWithType(int kind) const {
    XDataArray* table = config()->asActiveTaskArray;
    int sum = 0;
    for (int i = 0; table && i < table->count(); ++i) {
        XDataDictionary* row = design::rowAt(table, i);
        if (design::cellInt(row, "e") <= mainRoleObject->level && design::cellInt(row, "b") == kind)
            sum += ActiveToLeftTimes(design::cellInt(row, "c"));
    }
    return sum;
}

int GlobalDataHelper::getActiveIconNum() const {
    XDataArray* table = config()->asActiveTaskArray;
    int sum = 0;
    for (int i = 0; table && i < table->count(); ++i) {
        XDataDictionary* row = design::rowAt(table, i);
        const int kind = design::cellInt(row, "b");
        // Kinds 0 and 3 are summed in one pass; the result equals getActiveIconNumWithType(0) plus
        // getActiveIconNumWithType(3).
        if (design::cellInt(row, "e") <= mainRoleObject->level && (kind == 0 || kind == 3))
            sum += ActiveToLeftTimes(design::cellInt(row, "c"));
    }
    return sum;
}

// Takes ownership of the record and deletes the previous one; null leaves the player without a
// team record.
void GlobalDataHelper::setTeamData(TeamDataObject* team) {
    // Handing over the current record again must change nothing, or the delete below would destroy
    // the very record being kept.
    if (team == teamdata)
        return;
    delete teamdata;
    teamdata = team;
}

// Rebuilds the worn equipment so that an item's place in the list follows from its body slot: slot
// n is at index n - 1, and unused slots below the highest worn one hold empty records.
void GlobalDataHelper::fillEquipData(const google::protobuf::RepeatedPtrField<game::MGoodObj>& goods) {
    recordlists::clear(equipDataArray);
    for (const game::MGoodObj& good : goods) {
        auto* worn = new BagObject(good);
        const int bodyIndex = worn->eaObject->bodyIndex;
        // Checked before the list is padded, because the slot number decides how far it grows and
        // which index is replaced.
        if (bodyIndex < 1 || bodyIndex > kMaxBodySlots) {
            engine::log("GlobalDataHelper::fillEquipData: item %d has no body slot 1..%d (%d), left out", worn->sysId,
                        kMaxBodySlots, bodyIndex);
            // The list has not taken this record, so it is freed here.
            delete worn;
            continue;
        }
        worn->eaObject->isEquiping = true;
        // Pads until the slot's index exists: for slot 3 and an empty list, three empty records
        // are added and the one at index 2 is replaced. When two goods name the same slot, the
        // later one stays.
        while (equipDataArray->count() < bodyIndex)
            equipDataArray->addObject(new BagObject());
        equipDataArray->replaceObjectAtIndex(bodyIndex - 1, worn, true);
    }
    // Set even for a reply without goods, so an empty list also counts as fetched.
    isGetEquipData = true;
}

// Converts the slot, counted from 1, to a list index; slot 0 becomes -1 and is refused with a log
// line. A slot above the highest worn one gives null, but an unused slot below it gives an empty
// record, so a non-null result does not prove that something is worn.
BagObject* GlobalDataHelper::equipAtBodyIndex(int bodyIndex) const {
    return dynamic_cast<BagObject*>(entryAtServerIndex(equipDataArray, bodyIndex - 1, "equipDataArray"));
}

XDataObject* GlobalDataHelper::entryAtServerIndex(const XDataArray* list, int index, const char* listName) {
    // A null list counts as having no entries, so every index is refused before the list is
    // touched.
    const int count = list ? list->count() : 0;
    if (index < 0 || index >= count) {
        engine::log("GlobalDataHelper: index %d outside %s (%d entries), ignored", index, listName ? listName : "list",
                    count);
        return nullptr;
    }
    return list->objectAtIndex(index);
}
