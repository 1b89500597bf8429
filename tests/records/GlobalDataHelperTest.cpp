/*
 * Exercises the shared game store from creation to purge: its defaults, the ownership of its
 * records, saved settings, and the answers it derives from design tables, daily counters and
 * script globals. The fixture resets the tables, points file access at a temporary folder and
 * purges the store around each test, since all of these are process-wide. Tests put rows in with
 * designRow, fill records through store(), and then ask the store. Pointers taken from a store are
 * valid only until the next purge, after which store() builds a new one.
 */
#include "records/GlobalDataHelper.h"

#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "data/ServerClock.h"
#include "data/XDataDictElement.h"
#include "engine/base/FileUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefaults.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/FriendObject.h"
#include "records/GangArchitectureObject.h"
#include "records/LotteryDataObject.h"
#include "records/MarketObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "records/TeamDataObject.h"
#include "tests/records/LoginSnapshotFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::designRow;

class GlobalDataHelperTest : public ::testing::Test {
protected:
    // The purge comes last, so the store that a test creates afterwards starts with reset tables
    // and the temporary folder already in place.
    void SetUp() override {
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FileUtils::shared().setWritablePath(folder.path());
        GlobalDataHelper::purgeGlobalData();
    }
    void TearDown() override {
        GlobalDataHelper::purgeGlobalData();
        // The functions installed by useScripts capture this fixture, so they must be taken out
        // before it is destroyed.
        GlobalDataHelper::setScriptAccess({});
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FileUtils::shared().resetForTests();
        // The clock is not part of the store and survives a purge, so it needs its own reset or
        // the next test would inherit the time.
        ServerClock::set(0);
    }

    static GlobalDataHelper* store() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    static ConfigDataHelper* config() { return ConfigDataHelper::sharedConfigDataHelper(); }

    // Script globals and a count of the calls, as a script bridge would answer them.
    void useScripts(std::map<std::string, std::string> globals) {
        // The lookup reads this map at call time, so a test can change or erase a global later
        // without installing the functions again.
        scriptGlobals = std::move(globals);
        GlobalDataHelper::setScriptAccess({[this](const char* name) -> XDataDictElement* {
                                               auto found = scriptGlobals.find(name);
                                               // A null answer stands for a global that the scripts
                                               // do not define, which is a different case from one
                                               // holding "0".
                                               if (found == scriptGlobals.end())
                                                   return nullptr;
                                               auto* value = new XDataDictElement();
                                               value->setString(found->second.c_str());
                                               return value;
                                           },
                                           [this](const char* name) {
                                               scriptCalls.push_back(name);
                                               return true;
                                           }});
    }

    // The strength level is the last digit of sysId, for example 3 for 90033. With hasBodyIndex
    // false the body index stays unset in the message, which is not the same input as an index set
    // to 0.
    static game::MGoodObj wornGood(int sysId, int bodyIndex, bool hasBodyIndex = true) {
        game::MGoodObj good;
        good.mutable_grid()->set_sysid(sysId);
        game::MEquipAttr* attributes = good.mutable_equipattr();
        attributes->set_strengthlevel(sysId % 10);
        if (hasBodyIndex)
            attributes->set_bodyindex(bodyIndex);
        return good;
    }

    testsupport::TempFolder folder;
    std::map<std::string, std::string> scriptGlobals;
    std::vector<std::string> scriptCalls;
};

TEST_F(GlobalDataHelperTest, NewStoreStartsEmptyWithItsFixedDefaults) {
    GlobalDataHelper* fresh = store();
    EXPECT_EQ(fresh, store());
    EXPECT_EQ(20, fresh->currSceneShowRoleMaxNum);
    EXPECT_EQ(1130, fresh->NextTutorialButtonId);
    // The raw array is copied into a vector so that the elements are compared; comparing the array
    // itself would compare addresses.
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 0}), std::vector<int>(fresh->TMIconArray, fresh->TMIconArray + 5));
    EXPECT_EQ(nullptr, fresh->teamdata);
    EXPECT_TRUE(fresh->isSceneCanBeChange());
    EXPECT_FALSE(fresh->isCanSwitchScenes);
    EXPECT_EQ(66, fresh->mainRoleObject->rid);
    EXPECT_EQ(0, fresh->friendsList->count());
    EXPECT_EQ(0, fresh->bagDataArray->count());
    EXPECT_EQ(0, fresh->equipDataArray->count());
    ASSERT_EQ(5, fresh->gangBuildLevelArray->count());
    for (int i = 0; i < 5; ++i) {
        auto* building = recordlists::at<GangArchitectureObject>(fresh->gangBuildLevelArray, i);
        ASSERT_NE(nullptr, building);
        EXPECT_EQ(i + 1, building->id);
        EXPECT_EQ(1, building->level);
    }
}

TEST_F(GlobalDataHelperTest, PurgeDeletesOwnedRecordsAndTheNextStoreIsFresh) {
    GlobalDataHelper* old = store();
    old->friendsList->addObject(new FriendObject());
    old->bagDataArray->addObject(new BagObject());
    old->marketBuyArray->addObject(new MarketObject()); // deleted with the store (the sanitizers check)
    old->setTeamData(new TeamDataObject());
    // A sixth building is added so that the count of 5 after the purge shows a rebuilt list and
    // not the old one carried over.
    old->gangBuildLevelArray->addObject(new GangArchitectureObject(6));
    old->NextTutorialButtonId = 5;
    old->chatRoleName = "someone";

    GlobalDataHelper::purgeGlobalData();

    GlobalDataHelper* fresh = store();
    EXPECT_EQ(0, fresh->friendsList->count());
    EXPECT_EQ(0, fresh->bagDataArray->count());
    EXPECT_EQ(0, fresh->marketBuyArray->count());
    EXPECT_EQ(nullptr, fresh->teamdata);
    EXPECT_EQ(5, fresh->gangBuildLevelArray->count());
    EXPECT_EQ(1130, fresh->NextTutorialButtonId);
    EXPECT_TRUE(fresh->chatRoleName.empty());
}

// The purge tells its observers once, while the store still holds its records; then they go.
TEST_F(GlobalDataHelperTest, PurgePostsItsNotificationOnceBeforeTheStoreIsEmptied) {
    GlobalDataHelper* old = store();
    old->friendsList->addObject(new FriendObject());
    old->chatRoleName = "someone";
    // The observer copies plain values, because the records it looks at are deleted as soon as the
    // purge goes on.
    struct Seen {
        std::size_t friends;
        std::string chatRoleName;
    };
    std::vector<Seen> seen;
    int observer = 0;
    engine::NotificationCenter::shared().addObserver(&observer, GlobalDataHelper::kPurgeNotification,
                                                     [&seen](engine::RefCounted*) {
                                                         // Calling store() inside the notification must
                                                         // return the store being purged. If the purge let go
                                                         // of the singleton first, this call would build a
                                                         // new one and the friend count seen would be 0
                                                         // instead of 1.
                                                         GlobalDataHelper* now = store();
                                                         seen.push_back({std::size_t(now->friendsList->count()),
                                                                         now->chatRoleName});
                                                     });

    GlobalDataHelper::purgeGlobalData();
    // The callback refers to the local `seen` and is registered under the address of a local, so
    // it has to be removed before the test returns; the purge in TearDown would otherwise call it
    // with dead references.
    engine::NotificationCenter::shared().removeObserver(&observer, GlobalDataHelper::kPurgeNotification);

    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(1u, seen[0].friends);
    EXPECT_EQ("someone", seen[0].chatRoleName);
    EXPECT_EQ(0, store()->friendsList->count());
    EXPECT_TRUE(store()->chatRoleName.empty());
}

TEST_F(GlobalDataHelperTest, ServerTimeIsTheConnectionClockAndOutlivesAPurge) {
    // serverTime reads and writes ServerClock instead of holding its own copy. The value therefore
    // passes through the purge, and both the += here and the later advance count: 1700000000000 +
    // 500 + 500 = 1700000001000.
    store()->serverTime = 1700000000000LL;
    EXPECT_EQ(1700000000000LL, ServerClock::now());
    store()->serverTime += 500;
    GlobalDataHelper::purgeGlobalData();
    EXPECT_EQ(1700000000500LL, store()->serverTime.value());
    ServerClock::advance(500);
    EXPECT_EQ(1700000001000LL, static_cast<std::int64_t>(store()->serverTime));
}

TEST_F(GlobalDataHelperTest, SceneShowRoleMaxNumIsLimitedAndSaved) {
    const struct {
        int asked;
        int stored;
    } cases[] = {{25, 20}, {-3, 0}, {7, 7}, {20, 20}, {0, 0}};
    for (const auto& c : cases) {
        store()->setSceneShowRoleMaxNum(c.asked);
        EXPECT_EQ(c.stored, store()->currSceneShowRoleMaxNum) << c.asked;
        // Reloading drops what is only in memory, and the purge forces a new store to read the
        // setting again. The second check thus passes only if the limited value, such as 20 for an
        // asked 25, was written to the file.
        engine::UserDefaults::shared().reloadFromFile();
        GlobalDataHelper::purgeGlobalData();
        EXPECT_EQ(c.stored, store()->currSceneShowRoleMaxNum) << "saved for " << c.asked;
    }
    // A value that the file holds outside the range is limited when read.
    engine::UserDefaults::shared().setInteger(GlobalDataHelper::kSceneShowRoleMaxNumKey, 99);
    GlobalDataHelper::purgeGlobalData();
    EXPECT_EQ(20, store()->currSceneShowRoleMaxNum);
}

TEST_F(GlobalDataHelperTest, RankingListsBySelector) {
    GlobalDataHelper* s = store();
    // Only the first selector has a list for type 3. A type without a list gives null, so callers
    // have to check the result before using it.
    const struct {
        XDataArray* (GlobalDataHelper::*select)(int) const;
        int type;
        XDataArray* expected;
    } cases[] = {
        {&GlobalDataHelper::operateRankPer, 1, s->rankPerLArray},
        {&GlobalDataHelper::operateRankPer, 2, s->rankPerAArray},
        {&GlobalDataHelper::operateRankPer, 3, s->rankPerMArray},
        {&GlobalDataHelper::operateRankPer, 4, nullptr},
        {&GlobalDataHelper::operateRankPet, 1, s->rankPetLArray},
        {&GlobalDataHelper::operateRankPet, 2, s->rankPetAArray},
        {&GlobalDataHelper::operateRankPet, 3, nullptr},
        {&GlobalDataHelper::operateRankPetHorse, 1, s->rankPethorseLArray},
        {&GlobalDataHelper::operateRankPetHorse, 2, s->rankPethorseAArray},
        {&GlobalDataHelper::operateRankPetHorse, 0, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, (s->*c.select)(c.type)) << c.type;
}

TEST_F(GlobalDataHelperTest, GuideStepIsOpenByItsRowTheRunningButtonOrTheFinishedGuide) {
    designRow("guide", {{"a", "3"}, {"b", "1130"}});
    designRow("guide", {{"a", "5"}, {"b", "1140"}});
    // Column "b" names the step and "a" the guide id it belongs to. Step 1140 has guide id 5: it
    // is open while 1140 is the running button, closed with finishGuideId 4 and no running button,
    // and open from 5 on. Step 9999 has no row and stays closed even with finishGuideId 100.
    const struct {
        int step;
        int runningButton;
        int finishGuideId;
        bool open;
    } cases[] = {
        {9999, 9999, 100, false}, // no row names the step, even while it is the running button
        {1140, 1140, 0, true},    {1140, 0, 4, false}, {1140, 0, 5, true}, {1130, 0, 3, true},
    };
    for (const auto& c : cases) {
        store()->TutorialButtonId = c.runningButton;
        store()->finishGuideId = c.finishGuideId;
        EXPECT_EQ(c.open, store()->isNowThisGuideOpen(c.step)) << c.step << " " << c.finishGuideId;
    }
}

TEST_F(GlobalDataHelperTest, FunctionOpenLevelComesFromItsTableOrIsOne) {
    // This has to run before designRow creates the table. Together with 3500 below it covers both
    // ways to reach the default of 1: no table at all, and a table without a row for the function.
    EXPECT_EQ(1, store()->levelForFunctionToOpen(3400)); // no table
    const std::string table = std::string("功能开放等级表");
    designRow(table, {{"a", "3400"}, {"b", "32"}});
    EXPECT_EQ(32, store()->levelForFunctionToOpen(3400));
    EXPECT_EQ(1, store()->levelForFunctionToOpen(3500));
}

TEST_F(GlobalDataHelperTest, TimesLeftComeFromDailyCountersOrScriptGlobals) {
    // The daily counters all have different values, so an activity that reads the wrong counter
    // gives a wrong number. The negative cardCount checks the lower limit: activity 7700 reports 0
    // for -2, and 2 once the counter is 2.
    RoleOneDayObject* day = store()->roleOneDayObject;
    day->competeCount = 4;
    day->deliveryCount = 3;
    day->tongTianCount = 2;
    day->headdailyCount = 6;
    day->xuanShangReceiveCount = 9;
    day->cardCount = -2;
    day->canCangJingGeCount = 1;
    day->wanAnCount = 8;
    day->familyLingQiCount = 5;
    useScripts({{"g_zhenbaoMoveTimes", "3"}, {"g_jiangHuXingCount", "-4"}});
    const std::map<int, int> expected = {{3691, 3}, {7000, 4}, {7001, 0}, {7100, 3}, {7200, 2}, {7300, 6},
                                         {7500, 9}, {7700, 0}, {7900, 1}, {8600, 8}, {9100, 5}, {1234, 0}};
    for (const auto& [activity, times] : expected)
        EXPECT_EQ(times, store()->ActiveToLeftTimes(activity)) << activity;

    day->cardCount = 2;
    EXPECT_EQ(2, store()->ActiveToLeftTimes(7700));
    // A global that is missing counts as 0 times left, not as an error.
    scriptGlobals.erase("g_zhenbaoMoveTimes");
    EXPECT_EQ(0, store()->ActiveToLeftTimes(3691));

    // With no script access at all the answer is still 0, but the log names the global that could
    // not be read.
    GlobalDataHelper::setScriptAccess({});
    testsupport::LogCapture log;
    EXPECT_EQ(0, store()->ActiveToLeftTimes(3691));
    EXPECT_TRUE(log.contains("g_zhenbaoMoveTimes"));
}

TEST_F(GlobalDataHelperTest, ActivityIconNumbersSumTheOpenedActivitiesOfTheirKinds) {
    store()->mainRoleObject->level = 30;
    // The counters are powers of two, so a sum shows exactly which activities went into it.
    store()->roleOneDayObject->competeCount = 1;       // 7000
    store()->roleOneDayObject->deliveryCount = 2;      // 7100
    store()->roleOneDayObject->tongTianCount = 4;      // 7200
    store()->roleOneDayObject->wanAnCount = 8;         // 8600
    store()->roleOneDayObject->familyLingQiCount = 16; // 9100
    const std::string tasks = "as_activeTask";
    designRow(tasks, {{"b", "0"}, {"c", "7000"}, {"e", "10"}});
    // The opening level equals the role's level of 30, and the activity still counts: the limit is
    // inclusive. The 9100 row asks for 31 and is left out, or the total below would be 19.
    designRow(tasks, {{"b", "3"}, {"c", "7100"}, {"e", "30"}});
    designRow(tasks, {{"b", "1"}, {"c", "7200"}, {"e", "1"}});
    designRow(tasks, {{"b", "2"}, {"c", "8600"}, {"e", "1"}});
    designRow(tasks, {{"b", "0"}, {"c", "9100"}, {"e", "31"}}); // above the role's level
    // The general icon adds up kinds 0 and 3, giving 1 + 2; kinds 1 and 2 are reported only
    // through getActiveIconNumWithType.
    EXPECT_EQ(1 + 2, store()->getActiveIconNum());
    EXPECT_EQ(1, store()->getActiveIconNumWithType(0));
    EXPECT_EQ(4, store()->getActiveIconNumWithType(1));
    EXPECT_EQ(8, store()->getActiveIconNumWithType(2));
    EXPECT_EQ(0, store()->getActiveIconNumWithType(5));
}

TEST_F(GlobalDataHelperTest, WonderfulIconBlinksForUnclaimedAwardsLotteryDrawsOrTheScriptsSay) {
    designRow("活动任务", {{"a", "300"}, {"b", "2"}});
    designRow("活动任务", {{"a", "110"}, {"b", "2"}});
    designRow("活动任务", {{"a", "500"}, {"b", "5"}});
    // Column "e" ties an award to its event, so both awards belong to event 300, which is of kind
    // 2.
    designRow("活动礼包", {{"a", "31"}, {"e", "300"}});
    designRow("活动礼包", {{"a", "32"}, {"e", "300"}});
    GlobalDataHelper* s = store();
    auto open = [s](int activeId) {
        auto* event = new ActiveOpenObject();
        event->activeId = activeId;
        s->openActiveArray->addObject(event);
    };
    auto award = [s](int awardId, int status) {
        auto* entry = new ActiveOpenAwardObject();
        entry->awardId = awardId;
        entry->status = status;
        s->openActiveAwardArray->addObject(entry);
    };
    // Script access is installed with no globals, so the early answers come from the store's
    // records alone while calls into the scripts are still recorded.
    useScripts({});

    open(300);
    award(31, 1);
    award(32, 0);
    EXPECT_TRUE(s->isWonderfulActiveIconNeedToBlink(2));
    // An award that already decides the answer ends the search before the scripts are asked.
    EXPECT_TRUE(scriptCalls.empty());
    EXPECT_FALSE(s->isWonderfulActiveIconNeedToBlink(5)); // the event is of another kind
    // With nothing of kind 5 open, the store first calls the script function that refreshes the
    // blink state and then reads the global. The global is undefined here, so the icon stays
    // still.
    EXPECT_EQ(std::vector<std::string>{"updateJingcaiBlinkStatus"}, scriptCalls);
    EXPECT_FALSE(s->hasLimitTimeActionInOpenActivity());

    recordlists::clear(s->openActiveAwardArray);
    // Award 32 now has status 1 and is the only record. The icon no longer blinks, so a 1 by
    // itself does not count as unclaimed.
    award(32, 1);
    EXPECT_FALSE(s->isWonderfulActiveIconNeedToBlink(2));
    scriptGlobals["g_isjingcaiBlink"] = "1";
    EXPECT_TRUE(s->isWonderfulActiveIconNeedToBlink(2));
    // Set back to "0" so that the scripts cannot hide the result of the lottery checks that
    // follow.
    scriptGlobals["g_isjingcaiBlink"] = "0";

    open(110);
    EXPECT_FALSE(s->isWonderfulActiveIconNeedToBlink(2));
    // Opening event 110 is not enough; the icon blinks for it only once there is a draw to use,
    // here a chargeCount of 1.
    s->chongzhiLotteryData->chargeCount = 1;
    EXPECT_TRUE(s->isWonderfulActiveIconNeedToBlink(2));

    // Event 500 is the first open one of kind 5, which is what turns the limited-time answer from
    // false to true.
    open(500);
    EXPECT_TRUE(s->hasLimitTimeActionInOpenActivity());
}

TEST_F(GlobalDataHelperTest, SignInIconBlinksUntilTodayIsSigned) {
    // Days count from Sunday as 1, so Wednesday is 4. The instant is 04:00 UTC, twelve o'clock in
    // Shanghai.
    store()->serverTime = 1704254400000LL; // Wednesday 2024-01-03 12:00 in Shanghai: day 4
    auto sign = [](int day) {
        auto* record = new XDataObject();
        record->intValue = day;
        store()->signInDaysArray->addObject(record);
    };
    EXPECT_TRUE(store()->isSignInIconNeedToBlink());
    // Days 3 and 5 are the neighbours of today, so a day number that is off by one would stop the
    // blinking too early.
    sign(3);
    sign(5);
    EXPECT_TRUE(store()->isSignInIconNeedToBlink());
    sign(4);
    EXPECT_FALSE(store()->isSignInIconNeedToBlink());
}

// The resource scene reads the design file before anything creates the store: the switches of
// "GlobalData" wait in the table and every store made later (also after a purge) takes them.
TEST_F(GlobalDataHelperTest, GlobalSwitchesReadBeforeTheStoreExistsReachEveryStore) {
    std::string bytes, error;
    // The single row holds one value for each of the ten integer columns. The second and third, 9
    // and 33, come back below as bigMapNum and maxChatNum.
    ASSERT_TRUE(configwriter::encode({{"GlobalData",
                                       std::vector<signed char>(10, configwriter::kIntegerColumn),
                                       {{0, 9, 33, 0, 10, 0, 1, 0, 0, 1}}}},
                                     bytes, &error))
        << error;
    folder.write("loaddir/config", bytes);
    // The file must be in the folder before this call, which returns how many tables there are to
    // read. One readNextFile is enough here because that number is 1.
    const int tables = config()->startOpenConfigFile();
    ASSERT_EQ(1, tables);
    config()->readNextFile();
    config()->endOpenConfigFile();

    // The first round checks the store created after the file was read, the second one created
    // after a purge, with no further read in between.
    for (int purge = 0; purge < 2; ++purge) {
        SCOPED_TRACE(purge);
        const GlobalDataObject* switches = store()->globalDataObject;
        EXPECT_EQ(9, switches->bigMapNum);
        EXPECT_EQ(33, switches->maxChatNum);
        EXPECT_EQ(10, switches->maxServersNumPerPage);
        EXPECT_EQ(0, switches->isOpenTaskPanel);
        EXPECT_EQ(1, switches->isDeleteDownloadFile);
        GlobalDataHelper::purgeGlobalData();
    }

    // A store that exists when the table is copied again takes the new values.
    designRow("GlobalData", {{"b", "4"}});
    // designRow adds its row behind the one from the file, and the switches are taken from row 0,
    // so the two rows change places first.
    config()->globalDataArray->exchangeObjectAtIndex(0, 1);
    // The store must exist before setGlobalData runs; otherwise the new values could reach it on
    // creation and the copy into a living store would go untested.
    store();
    config()->setGlobalData();
    EXPECT_EQ(4, store()->globalDataObject->bigMapNum);
    EXPECT_EQ(20, store()->globalDataObject->maxChatNum); // the new row 0 has no "c"
}

TEST_F(GlobalDataHelperTest, WornEquipmentIsPlacedByBodySlot) {
    google::protobuf::RepeatedPtrField<game::MGoodObj> goods;
    *goods.Add() = wornGood(90003, 3);
    *goods.Add() = wornGood(90001, 1);
    *goods.Add() = wornGood(90033, 3); // a second item for slot 3: the later one stays
    *goods.Add() = wornGood(90000, 0);
    *goods.Add() = wornGood(90004, 0, false);
    *goods.Add() = wornGood(90999, GlobalDataHelper::kMaxBodySlots + 1);
    store()->equipDataArray->addObject(new BagObject()); // left from before: replaced
    testsupport::LogCapture log;
    store()->fillEquipData(goods);

    EXPECT_TRUE(store()->isGetEquipData);
    // The list is as long as the highest slot in use, 3, and not the number of goods. Slot 2 got
    // no item and holds an empty record with sysId 0, so equipAtBodyIndex gives a record there
    // instead of null.
    ASSERT_EQ(3, store()->equipDataArray->count());
    const int expected[] = {90001, 0, 90033};
    for (int slot = 1; slot <= 3; ++slot) {
        BagObject* worn = store()->equipAtBodyIndex(slot);
        ASSERT_NE(nullptr, worn) << slot;
        EXPECT_EQ(expected[slot - 1], worn->sysId) << slot;
        EXPECT_EQ(worn->sysId != 0, worn->eaObject->isEquiping) << slot;
    }
    // The three are body index 0, the unset index and the one past kMaxBodySlots. The first item
    // for slot 3 was replaced, which is not logged as left out.
    EXPECT_EQ(3u, log.count("left out"));
    // Slots start at 1, so 0 is refused like a negative one, and 4 is the first past the end.
    for (int outside : {0, 4, -1}) {
        log.clear();
        EXPECT_EQ(nullptr, store()->equipAtBodyIndex(outside));
        EXPECT_TRUE(log.contains("outside equipDataArray")) << outside;
    }
}

TEST_F(GlobalDataHelperTest, ServerIndexesOutsideAListAreRefused) {
    XDataArray* bag = store()->bagDataArray;
    bag->addObject(new BagObject());
    bag->addObject(new BagObject());
    EXPECT_EQ(bag->objectAtIndex(1), GlobalDataHelper::entryAtServerIndex(bag, 1, "bagDataArray"));
    testsupport::LogCapture log;
    // Two entries make 0 and 1 the valid indexes, so 2 is the first one refused. Each refusal
    // gives null and a log line with the name passed in.
    for (int index : {-1, 2, 1000000})
        EXPECT_EQ(nullptr, GlobalDataHelper::entryAtServerIndex(bag, index, "bagDataArray")) << index;
    EXPECT_EQ(3u, log.count("outside bagDataArray"));
    EXPECT_EQ(nullptr, GlobalDataHelper::entryAtServerIndex(nullptr, 0, "none"));
}

TEST_F(GlobalDataHelperTest, ReplacedRecordsAreDeletedAndNullIsRefused) {
    store()->setTeamData(new TeamDataObject());
    EXPECT_FALSE(store()->isSceneCanBeChange());
    store()->setTeamData(new TeamDataObject()); // the first is deleted
    // Null is a valid argument here and means no team, which allows scene changes again.
    // replaceRecord below treats null differently: it logs and keeps the record it has.
    store()->setTeamData(nullptr);
    EXPECT_TRUE(store()->isSceneCanBeChange());

    RoleOneDayObject* day = store()->roleOneDayObject;
    testsupport::LogCapture log;
    // The cast gives the null a record type, which a bare nullptr does not have.
    GlobalDataHelper::replaceRecord(store()->roleOneDayObject, static_cast<RoleOneDayObject*>(nullptr));
    EXPECT_EQ(day, store()->roleOneDayObject);
    EXPECT_TRUE(log.contains("no record to store"));
    GlobalDataHelper::replaceRecord(store()->roleOneDayObject, new RoleOneDayObject());
    EXPECT_NE(nullptr, store()->roleOneDayObject);
}

TEST_F(GlobalDataHelperTest, LargeLoginSnapshotFillsTheStoreAndThePurgeFreesIt) {
    // The row must exist before fillStore, which takes the opening level of activity 3 from it.
    // Entry 3 of updateActivityList then shows 25, while entry 4, without a row, shows 0.
    designRow("as_activeTask", {{"c", "3"}, {"e", "25"}});
    const loginsnapshot::Size size;
    const game::GAccount::MLoginData data = loginsnapshot::makeSnapshot(size);
    loginsnapshot::fillStore(store(), data);

    GlobalDataHelper* s = store();
    // The counts are compared with `size` instead of fixed numbers, so the checks follow when the
    // snapshot's default sizes change.
    EXPECT_EQ(size.bagGrids, s->bagDataArray->count());
    EXPECT_EQ(size.depotGrids, s->depotDataArray->count());
    EXPECT_EQ(size.friends, s->friendsList->count());
    EXPECT_EQ(size.tasks, s->rewardTaskArray->count());
    EXPECT_EQ(10, s->equipDataArray->count());
    EXPECT_EQ(54321, s->strengthValue);
    EXPECT_EQ("大侠", std::string(s->mainRoleObject->getName()));
    EXPECT_EQ(95, s->mainAddAttObject->hit);
    EXPECT_EQ(3, s->mainPetObject->neidanArray->count());
    EXPECT_EQ(5, s->roleOneDayObject->competeCount);
    EXPECT_EQ(3, s->chongzhiLotteryData->chargeCount);
    EXPECT_EQ(520, s->couplesObject->intimacy);
    // Slots start at 1 while list positions start at 0. Each worn item's gridIndex has to equal
    // its slot, which shows that none was shifted by one.
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(slot, s->equipAtBodyIndex(slot)->gridIndex) << slot;
    auto* equipment = recordlists::at<BagObject>(s->bagDataArray, 8);
    ASSERT_NE(nullptr, equipment);
    EXPECT_TRUE(equipment->hasAddAtt);
    EXPECT_EQ(4, equipment->eaObject->addArray->count());
    EXPECT_EQ(25, recordlists::at<ActivityStatusObject>(s->updateActivityList, 3)->openLevel);
    EXPECT_EQ(0, recordlists::at<ActivityStatusObject>(s->updateActivityList, 4)->openLevel);
    EXPECT_EQ(6, recordlists::at<GangArchitectureObject>(s->gangBuildLevelArray, 4)->level);

    GlobalDataHelper::purgeGlobalData();
    EXPECT_EQ(0, store()->bagDataArray->count());
    EXPECT_EQ(0, store()->friendsList->count());
    // The role is back at the default id of a new store, so nothing of the logged-in role is left.
    EXPECT_EQ(66, store()->mainRoleObject->rid);
}

} // namespace
