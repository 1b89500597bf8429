// The global push handlers: result notices and the re-queued error reply, the login snapshot, the
// role record push, bag, chat, scene and fight-report pushes, and the activity and reward pushes.
#include "net/GCScheduleHelper.h"
#include "data/GlobalDataObject.h"
#include "data/RichTextHelper.h"
#include "records/ActiveObject.h"
#include "records/ChatObject.h"
#include "records/GangArchitectureObject.h"
#include "records/RoleObject.h"
#include "tests/net/GlobalHandlersFixture.h"
#include "tests/records/LoginSnapshotFixture.h"
#include "tests/support/DesignTables.h"

#include "account.pb.h"
#include "activity.pb.h"
#include "award.pb.h"
#include "bag.pb.h"
#include "chat.pb.h"
#include "groupbuy.pb.h"
#include "main.pb.h"
#include "qifu.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "task.pb.h"

#include <algorithm>
#include <cstdint>

namespace {

using globalhandlers::GlobalHandlersTest;
using globalhandlers::RecordingObserver;
using testsupport::designRow;

// The notice arrives as 2,1 but speaks for the request named in key1 and key2, here 170,2. That
// pair decides which box closes and which observers get the error reply; their key 1700002 is 170
// * 10000 + 2.
TEST_F(GlobalHandlersTest, ResultNoticeFillsItsMarksClosesTheBoxAndRequeuesTheErrorReply) {
    RecordingObserver screen;
    MessageCenter::shared()->addNetObserver(&screen, 1700002, 0);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->longLoadingModule = 170;
    scenes->longLoadingCommand = 2;

    game::GMsg::Msg_2_1 notice;
    // These two must equal the awaited pair set above, otherwise the box would stay open.
    notice.set_key1(170);
    notice.set_key2(2);
    notice.set_mapkey("err_two");
    notice.set_status(1);
    notice.set_msgbody(std::string("\x08\x07", 2));
    notice.add_paramvalue("<甲>");
    notice.add_paramvalue("乙");
    deliver(2, 1, notice);
    // The text behind err_two has two {XXX} marks, filled in the order of the parameters. The
    // first parameter contains angle brackets and must be escaped, so that a name cannot act as
    // markup in the tip.
    EXPECT_TRUE(tipShown("背包" + RichTextHelper::escapeText("<甲>") + "已满乙"));
    EXPECT_EQ(SceneManager::kNothingAwaited, scenes->longLoadingModule);
    EXPECT_TRUE(log.contains("doGCResponse[2,1]---[170,2,(1),err_two:背包{XXX}已满{XXX}]"));
    // The reply is queued, not delivered inside the notice. Nothing is seen until the next tick,
    // and then the status 1 arrives in extra.
    EXPECT_TRUE(screen.seen.empty());
    tick(); // the error reply, one tick later, in the name of the request
    ASSERT_EQ(1u, screen.seen.size());
    EXPECT_EQ(1, screen.seen[0].extra);

    // Status 0 still shows the tip but queues no reply, so the observer's count stays at 1 after
    // another tick. With one parameter for two marks, the second mark stays in the text as it is.
    notice.set_status(0);
    notice.clear_paramvalue();
    notice.add_paramvalue("丙");
    deliver(2, 1, notice);
    EXPECT_TRUE(tipShown("背包丙已满{XXX}"));
    tick();
    EXPECT_EQ(1u, screen.seen.size());

    // 2,2 names only a text, with no request behind it.
    game::GMsg::Msg_2_2 plain;
    plain.set_mapkey("err_plain");
    deliver(2, 2, plain);
    EXPECT_TRUE(tipShown("无法操作"));
    deliverBytes(2, 2, std::string("\x1a\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GMsg::Msg_2_2 error!"));
    MessageCenter::shared()->removeNetObserver(&screen, 1700002, 0);
}

// The same snapshot is sent twice, first with state 1 and then with state 0, so only the state can
// decide whether it is stored. The refused login must still close its box. That happens here
// because the general closing leaves module 10 to its own handlers.
TEST_F(GlobalHandlersTest, LoginSnapshotFillsTheWholeStore) {
    const game::GAccount::MLoginData snapshot = loginsnapshot::makeSnapshot();
    SceneManager::sharedSceneManager()->longLoadingModule = 10;
    SceneManager::sharedSceneManager()->longLoadingCommand = 2;
    game::GAccount::Msg_10_2_ refused;
    refused.set_state(1);
    *refused.mutable_logindata() = snapshot;
    deliver(10, 2, refused);
    EXPECT_FALSE(store()->isGetRoleData);
    EXPECT_EQ(0, store()->bagDataArray->count());
    EXPECT_EQ(SceneManager::kNothingAwaited, SceneManager::sharedSceneManager()->longLoadingModule);

    game::GAccount::Msg_10_2_ login;
    login.set_state(0);
    *login.mutable_logindata() = snapshot;
    std::vector<std::string> views;
    // Installed after the refused login, so the list compared at the end holds only what the
    // accepted one triggers: a single quest refresh.
    GlobalHandlerViews::shared().updateTaskInfo = [&](const TaskObject&) { views.push_back("updateTaskInfo"); };
    deliver(10, 2, login);

    // The figures below follow from loginsnapshot::makeSnapshot(), so a change there has to be
    // carried over here. The bag's 200 grids and its maximum of 250 are separate values.
    GlobalDataHelper* s = store();
    EXPECT_TRUE(s->isGetRoleData);
    EXPECT_EQ("大侠", s->mainRoleObject->name);
    EXPECT_EQ(60, s->mainRoleObject->level);
    EXPECT_EQ(54321, s->strengthValue);
    EXPECT_EQ(9000, s->mainAddAttObject->hp);
    EXPECT_TRUE(s->isHasPet);
    EXPECT_EQ("小白", s->mainPetObject->name);
    EXPECT_TRUE(s->isHasHorse);
    EXPECT_EQ(3, s->mainHorseObject->level);
    EXPECT_EQ(2, s->refreshDairyCount);
    EXPECT_EQ(50, s->rewardTaskArray->count());
    EXPECT_EQ(30, s->roleBattleObject->copyList->count());
    EXPECT_EQ(200, s->bagDataArray->count());
    EXPECT_EQ(250, s->bagMax);
    EXPECT_EQ(200, s->depotDataArray->count());
    EXPECT_EQ(10, s->equipDataArray->count());
    EXPECT_TRUE(s->isGetBagData && s->isGetDepotData && s->isGetEquipData && s->isGetFriendData);
    EXPECT_EQ(100, s->friendsList->count());
    EXPECT_EQ(10, s->friendBlackList->count());
    EXPECT_EQ(10, s->friendApplyList->count());
    EXPECT_EQ(20, s->activityRewardList->count());
    EXPECT_EQ(12, s->fashionArray->count());
    EXPECT_EQ(20, s->updateActivityList->count());
    EXPECT_EQ(7, s->ZhongJiAwardArray->count());
    EXPECT_EQ(10, s->openActiveArray->count());
    EXPECT_EQ(5, s->awardList->count());
    EXPECT_EQ(5, s->signInDaysArray->count());
    EXPECT_EQ(8, s->friendsBlessArray->count());
    EXPECT_EQ(8, s->taskShareGlobalArray->count());
    EXPECT_EQ(8, s->LeiJiDayArray->count());
    EXPECT_EQ(3, s->chongzhiLotteryData->chargeCount);
    EXPECT_EQ(520, s->couplesObject->intimacy);
    // The count is asserted first, since the next line reads index 4.
    ASSERT_EQ(5, s->gangBuildLevelArray->count());
    EXPECT_EQ(6, recordlists::at<GangArchitectureObject>(s->gangBuildLevelArray, 4)->level);
    EXPECT_EQ(std::vector<std::string>{"updateTaskInfo"}, views);
    EXPECT_TRUE(log.contains("setCurrentMainTaskId: not available (filled by TaskManager)"));
}

TEST_F(GlobalHandlersTest, LoginSetsTheGuidePositionAndTheSecondChapter) {
    // Column d of guide row 1 holds 1002, the value both cases expect in NextTutorialButtonId. Row
    // 5 is there with other values, so that taking the wrong row shows.
    designRow("guide", {{"a", "1"}, {"b", "1001"}, {"d", "1002"}});
    designRow("guide", {{"a", "5"}, {"b", "1050"}, {"d", "0"}});
    struct Case {
        std::vector<int> taskIds;
        int finishGuideId; // from the quest table; 0 without rows
        bool tutorial;
        int next;
        bool secondChapter;
    };
    // Without quest rows both guide ids are 0: the tutorial starts at guide row 1.
    const Case cases[] = {{{10001, 10019}, 0, true, 1002, true}, {{10018}, 0, true, 1002, false}};
    for (const Case& c : cases) {
        // Each case needs a fresh store: the second-chapter mark raised by the first would
        // otherwise still be up in the second, which expects it down. The checks go through
        // store() again because the old object is gone.
        GlobalDataHelper::purgeGlobalData();
        game::GAccount::Msg_10_1_ login;
        for (int idValue : c.taskIds)
            login.mutable_logindata()->mutable_task()->add_maintask()->set_id(idValue);
        // The 10,1 login carries only quests, which is enough for the guide position and the
        // chapter mark.
        deliver(10, 1, login);
        EXPECT_EQ(c.tutorial, store()->isTutorial);
        EXPECT_EQ(c.next, store()->NextTutorialButtonId);
        EXPECT_EQ(c.secondChapter, store()->isScendFuben);
    }
    // A snapshot without a role leaves the role and the worn equipment as they were.
    EXPECT_FALSE(store()->isGetRoleData);
    EXPECT_EQ(0, store()->equipDataArray->count());
}

// The rows run in order on one role and each starts from what the one before left. Silver goes
// 100, 150, 200 and yuanBao 500, 450, lowest int, highest int, highest int less 7. Moving or
// adding a row changes the expected differences and report counts after it.
TEST_F(GlobalHandlersTest, RoleRecordPushAppliesPresentFieldsWithTheirTipsAndReports) {
    // Held for the whole test and captured by the checks, so the store must not be purged between
    // rows.
    RoleObject* role = store()->mainRoleObject;
    role->level = 30;
    role->silver = 100;
    role->yuanBao = 500;
    role->chargeYuanbao = 200;
    // set fills one field of the pushed role, tipRes says whether the push carries that field at
    // all, and check looks at the result.
    struct Case {
        const char* what;
        std::function<void(game::MRoleObj&)> set;
        bool tipRes;
        std::function<void()> check;
    };
    // Counts the recorded calls that start with "consume ", whatever the amount. The calls are not
    // cleared between rows, so the count is a running total: 1 after the first spend, 2 after the
    // last.
    auto consumeReports = [&] {
        return int(std::count_if(calls.begin(), calls.end(),
                                 [](const std::string& call) { return call.rfind("consume ", 0) == 0; }));
    };
    // Both silver rows gain 50 and so share one tip text. The row without a tip has to come first,
    // or its check would find the tip of the other.
    const Case cases[] = {
        {"silver without tipRes", [](game::MRoleObj& r) { r.set_silver(150); }, false,
         [&] {
             EXPECT_EQ(150, role->silver);
             EXPECT_FALSE(tipShown("银两+50"));
         }},
        {"silver with tipRes", [](game::MRoleObj& r) { r.set_silver(200); }, true,
         [&] { EXPECT_TRUE(tipShown("银两+50")); }},
        {"same level", [](game::MRoleObj& r) { r.set_level(30); }, false,
         [&] { EXPECT_EQ(0u, std::count(calls.begin(), calls.end(), "levelup")); }},
        {"lower level", [](game::MRoleObj& r) { r.set_level(20); }, false, [&] { EXPECT_EQ(30, role->level); }},
        {"higher level", [](game::MRoleObj& r) { r.set_level(31); }, false,
         [&] {
             EXPECT_EQ(31, role->level);
             // The total is still 1 after the equal and the lower level were pushed, so only a
             // real rise is reported. The lower level is not stored either.
             EXPECT_EQ(1u, std::count(calls.begin(), calls.end(), "levelup"));
         }},
        {"yuanBao spent", [](game::MRoleObj& r) { r.set_yuanbao(450); }, true,
         [&] {
             // 500 down to 450 is a spend of 50. Although this push asks for tips, a falling
             // balance shows none.
             EXPECT_EQ(1u, std::count(calls.begin(), calls.end(), "consume 50"));
             EXPECT_FALSE(tipShown("元宝+"));
         }},
        // Balances at the ends of the int range: the spend is taken in 64 bits, a spend that fits
        // no report and a rise report nothing.
        {"yuanBao down to the lowest int", [](game::MRoleObj& r) { r.set_yuanbao(INT32_MIN); }, false,
         [&] {
             // 450 minus -2147483648 is 2147484098, which is more than an int can hold. The spend
             // is logged and not reported, so the total stays at the 1 from the row before.
             EXPECT_EQ(1, consumeReports());
             EXPECT_TRUE(log.contains("20,15: ingots spent 2147484098 does not fit a report; nothing is reported"));
         }},
        {"yuanBao up to the highest int", [](game::MRoleObj& r) { r.set_yuanbao(INT32_MAX); }, false,
         [&] { EXPECT_EQ(1, consumeReports()); }},
        {"yuanBao spent from the highest int", [](game::MRoleObj& r) { r.set_yuanbao(INT32_MAX - 7); }, false,
         [&] {
             // The rise to the highest int in between added no report, and the drop of 7 is the
             // second.
             EXPECT_EQ(2, consumeReports());
             EXPECT_EQ(1u, std::count(calls.begin(), calls.end(), "consume 7"));
         }},
        {"chargeYuanbao unchanged", [](game::MRoleObj& r) { r.set_chargeyuanbao(200); }, false,
         [&] { EXPECT_EQ(0u, std::count(calls.begin(), calls.end(), "topup 0")); }},
        {"chargeYuanbao rose", [](game::MRoleObj& r) { r.set_chargeyuanbao(260); }, false,
         [&] { EXPECT_EQ(1u, std::count(calls.begin(), calls.end(), "topup 60")); }},
        {"freeTiliStatus", [](game::MRoleObj& r) { r.set_freetilistatus(2); }, false,
         [&] { EXPECT_EQ(2, role->vipTiliStatus); }},
        {"liJuan", [](game::MRoleObj& r) { r.set_lijuan(9); }, false, [&] { EXPECT_EQ(9, role->lijuan); }},
        {"middlePoint", [](game::MRoleObj& r) { r.set_middlepoint(4); }, false, [&] { EXPECT_EQ(4, role->midPoint); }},
        {"gangId 0", [](game::MRoleObj& r) { r.set_gangid(0); }, false,
         [&] {
             // This assertion leaves only the lambda, not the test, but that is enough to protect
             // the read on the next line.
             ASSERT_EQ(5, store()->gangBuildLevelArray->count());
             EXPECT_EQ(1, recordlists::at<GangArchitectureObject>(store()->gangBuildLevelArray, 0)->level);
             EXPECT_FALSE(store()->isGetGangBuildData);
         }},
    };
    // One building at level 9 and a raised flag are put in place for the last row. Gang id 0 must
    // replace them with five buildings, the first at level 1, and lower the flag.
    store()->gangBuildLevelArray->addObject(new GangArchitectureObject(1, 9));
    store()->isGetGangBuildData = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GRole::Msg_20_15_ push;
        c.set(*push.mutable_role());
        // The value sent is 0, so it is the presence of the field that asks for tips and not what
        // it holds.
        if (c.tipRes)
            push.set_tipres(0);
        deliver(20, 15, push);
        c.check();
    }
    game::GRole::Msg_20_15_ experience;
    // Five billion does not fit in 32 bits, so a narrowed sum would show a different number. This
    // push has no role record and no tipRes, and the experience tip still appears.
    experience.set_rewardexp(5000000000LL);
    deliver(20, 15, experience);
    EXPECT_TRUE(tipShown("经验+5000000000"));
}

// The room left is the limit less the grids held: 1000 - 6 = 994. A larger count is refused as a
// whole and not cut down to fit, and neither the array nor bagSum may move.
TEST_F(GlobalHandlersTest, BagGridsBeyondWhatTheBagHoldsAreRefusedWhole) {
    game::GBag::Msg_80_4_ grids;
    grids.set_num(6);
    deliver(80, 4, grids);
    // The largest int would overflow if it were simply added to the 6 held, 995 is one too many,
    // and -1 would shrink the sum.
    const struct {
        int num;
        const char* line;
    } refused[] = {
        {2147483647, "80,4: bag grids added: count 2147483647 refused (0 to 994)"},
        {995, "80,4: bag grids added: count 995 refused (0 to 994)"},
        {-1, "80,4: bag grids added: count -1 refused (0 to 994)"},
    };
    for (const auto& c : refused) {
        grids.set_num(c.num);
        deliver(80, 4, grids);
        EXPECT_TRUE(log.contains(c.line)) << c.num;
        EXPECT_EQ(6, store()->bagDataArray->count()) << c.num;
        EXPECT_EQ(6, store()->bagSum) << c.num;
    }
    // Exactly the room left is accepted. New grids continue the numbering, so the last one has
    // index 999.
    grids.set_num(994);
    deliver(80, 4, grids);
    EXPECT_EQ(GlobalDataHelper::kBagGridLimit, store()->bagDataArray->count());
    EXPECT_EQ(GlobalDataHelper::kBagGridLimit, store()->bagSum);
    EXPECT_EQ(999, recordlists::at<BagObject>(store()->bagDataArray, 999)->gridIndex);
}

TEST_F(GlobalHandlersTest, BagGridsAndItemGains) {
    designRow("401Item", {{"a", "40001"}, {"b", "金疮药"}, {"n", "3"}});
    game::GBag::Msg_80_4_ grids;
    // Sent without a count, this adds four grids. The 2 sent next bring the bag to 6, with grid
    // indexes running on to 5.
    deliver(80, 4, grids);
    grids.set_num(2);
    deliver(80, 4, grids);
    ASSERT_EQ(6, store()->bagDataArray->count());
    EXPECT_EQ(6, store()->bagSum);
    EXPECT_EQ(5, recordlists::at<BagObject>(store()->bagDataArray, 5)->gridIndex);

    // Every grid but the last filled, then the last one gained: the full-bag tip follows.
    for (int i = 0; i < 5; ++i)
        recordlists::at<BagObject>(store()->bagDataArray, i)->sysId = 40009;
    game::GBag::Msg_80_6_ change;
    change.set_tip(0);
    change.set_gridmax(60);
    game::MGoodObj* gained = change.add_newbagdata();
    gained->mutable_grid()->set_gridindex(5);
    gained->mutable_grid()->set_sysid(40001);
    gained->mutable_grid()->set_num(3);
    // Index 60 equals the new maximum, but bagMax is only a number here and the bag still holds
    // six grids. The record is logged and skipped, and the one before it is applied all the same.
    game::MGoodObj* outside = change.add_newbagdata();
    outside->mutable_grid()->set_gridindex(60);
    outside->mutable_grid()->set_sysid(40001);
    deliver(80, 6, change);
    EXPECT_EQ(60, store()->bagMax);
    EXPECT_EQ(40001, recordlists::at<BagObject>(store()->bagDataArray, 5)->sysId);
    // One gain gives one quick tip and one pack tip. The skipped record gives none, although it
    // names the same item.
    EXPECT_EQ(1u, log.count("quick tip not shown: 获得"));
    EXPECT_EQ(1u, std::count(calls.begin(), calls.end(), "packTip 3"));
    EXPECT_TRUE(log.contains("80,6: no bag grid 60"));

    // The same count again gains nothing: no tip, no pack tip.
    change.mutable_newbagdata()->RemoveLast();
    deliver(80, 6, change);
    EXPECT_EQ(1u, std::count(calls.begin(), calls.end(), "packTip 3"));
}

TEST_F(GlobalHandlersTest, ChatLinesKeepTheNewestAndOthersTextIsEscaped) {
    // The loop count of 21 and the reads of index 19 below depend on this limit, so a change of it
    // should stop the test here.
    ASSERT_EQ(20, store()->globalDataObject->maxChatNum);
    for (int i = 0; i < 21; ++i) {
        game::GChat::Msg_60_1_ line;
        line.set_type(1);
        line.set_chatdata("第" + std::to_string(i) + "句");
        deliver(60, 1, line);
    }
    ASSERT_EQ(20, store()->chatInfoAllArray->count());
    EXPECT_EQ("第1句", recordlists::at<ChatObject>(store()->chatInfoAllArray, 0)->chatData);

    // A loudspeaker line goes into its own list and the common one. The common list was already
    // full, so it stays at 20.
    game::GChat::Msg_60_1_ loud;
    loud.set_type(4);
    loud.set_name("<坏人>");
    loud.set_chatdata("hi</cred>");
    deliver(60, 1, loud);
    EXPECT_EQ(1, store()->chatInfoLoudspeakerArray->count());
    EXPECT_EQ(20, store()->chatInfoAllArray->count());

    game::GChat::Msg_60_1_ other;
    other.set_type(9);
    deliver(60, 1, other);
    // The newest line is still the loudspeaker one, so type 9 was not added. Its text is stored as
    // received, markup included.
    EXPECT_EQ("hi</cred>", recordlists::at<ChatObject>(store()->chatInfoAllArray, 19)->chatData);

    game::GChat::Msg_60_2_ whisper;
    whisper.set_receiver(1);
    whisper.set_sender(77);
    whisper.set_name("丁");
    whisper.set_chatdata("你好");
    deliver(60, 2, whisper);
    // The whisper's sender, not its receiver, becomes the current chat partner, together with the
    // name.
    EXPECT_EQ(77, store()->chatrid);
    EXPECT_EQ("丁", store()->chatRoleName);
    EXPECT_EQ(1, store()->chatInfoPrivArray->count());

    // A world notice: each parameter escaped and wrapped in green, in order.
    designRow("世界公告表", {{"a", "8"}, {"b", "{XXX}击败了{XXX}"}, {"d", "3"}});
    game::GChat::Msg_60_3_ notice;
    notice.set_id(8);
    notice.add_paramvalue("</cred甲>");
    notice.add_paramvalue("乙");
    deliver(60, 3, notice);
    // Kept as a pointer for the last check. Any line added after it would move it from index 19 to
    // 18, so finding the same object at 19 shows that notice 9 added nothing.
    const auto* line = recordlists::at<ChatObject>(store()->chatInfoAllArray, 19);
    // Only the parameter is escaped. The green wrapper is put around it afterwards, or it would be
    // escaped too and show as text.
    EXPECT_EQ("</cgre" + RichTextHelper::escapeText("</cred甲>") + ">击败了</cgre乙>", line->chatData);
    notice.set_id(9); // no row: nothing
    deliver(60, 3, notice);
    EXPECT_EQ(line, recordlists::at<ChatObject>(store()->chatInfoAllArray, 19));
}

TEST_F(GlobalHandlersTest, ScenePushesChangeTheMapOrAskForTheFallbackOnce) {
    // Only the fallback map 13101 has its file at first; 10201 has none until later in the test.
    writable.write("loaddir/map/13101/phoneConfig", "x");
    game::GScene::Msg_70_1_ enter;
    enter.set_sceneid(10201);
    enter.mutable_pos()->set_posx(100);
    enter.mutable_pos()->set_posy(200);
    deliver(70, 1, enter); // no game scene yet
    engine::Retained<engine::Node> game(engine::Node::create());
    SceneManager::sharedSceneManager()->setGameScene(game.get());
    deliver(70, 1, enter); // now there is one; the map files are missing
    enter.set_sceneid(10202);
    deliver(70, 1, enter); // a scene whose files need no check
    // Without a game scene the requested 10201 is created at its own position and its files are
    // not asked for. Once there is a scene, the missing files send the player to 13101 at 411,912
    // instead. 10202 has no files either but is entered directly.
    EXPECT_EQ((std::vector<std::string>{"createGameScene 10201 100,200", "changeMap 13101 13101 411,912 1",
                                        "changeMap 10202 10202 100,200 1"}),
              calls);
    calls.clear();

    // With a map on screen, the first push for a scene without files requests the fallback and
    // makes no view call. The second does not ask again but opens the download.
    GlobalHandlerViews::shared().mapShown = [] { return true; };
    game::GScene::Msg_70_5_ change;
    change.set_sceneid(10201);
    change.mutable_pos()->set_posx(1);
    change.mutable_pos()->set_posy(2);
    deliver(70, 5, change);
    EXPECT_EQ(70, SceneManager::sharedSceneManager()->longLoadingModule); // the fallback was asked for
    EXPECT_TRUE(calls.empty());
    deliver(70, 5, change);
    EXPECT_EQ(std::vector<std::string>{"mapDownload"}, calls);
    writable.write("loaddir/map/10201/phoneConfig", "x");
    // With its file written, the same push changes to 10201. The calls were not cleared, so the
    // download is still in front.
    deliver(70, 5, change);
    EXPECT_EQ((std::vector<std::string>{"mapDownload", "changeMap 10201 10201 1,2 1"}), calls);
}

TEST_F(GlobalHandlersTest, FightReportIsKeptOrTippedByWhetherAFightIsShown) {
    engine::Retained<engine::Scene> scene(engine::Scene::create());
    engine::Director::shared().start(scene.get());
    tick();
    int made = 0;
    // Counting the calls is enough here, so the battle data returned is empty.
    GlobalHandlerViews::shared().makeBattleData = [&](const game::GScene::Msg_70_8_&) {
        ++made;
        return std::shared_ptr<BattleData>();
    };
    game::GScene::Msg_70_8_ report;
    report.set_battletype(17);
    report.mutable_result()->set_result(1);
    deliver(70, 8, report);
    EXPECT_EQ(1, made);
    // A child of the running scene under this tag is what counts as a fight being shown. From here
    // on no battle data is made, whatever the battle type.
    scene->addChild(engine::Node::create(), 0, SceneManager::kFightSceneTag);
    deliver(70, 8, report);
    report.set_battletype(3);
    deliver(70, 8, report);
    EXPECT_EQ(1, made);
}

TEST_F(GlobalHandlersTest, ActivityAndRewardPushes) {
    game::GActivity::Msg_370_10_ ranking;
    ranking.add_chargerankdata()->set_rank(2);
    ranking.mutable_chargerankdata(0)->set_name("榜二");
    ranking.add_chargerankdata()->set_rank(5);
    deliver(370, 10, ranking);
    XDataArray* ranks = store()->chargeRankArray;
    // Rank 1 is missing from the push, so an empty string keeps its place and rank 2 lands at
    // index 1. The gap up to rank 5 is not filled the same way: there are three entries, not five.
    ASSERT_EQ(3, ranks->count());
    EXPECT_EQ("", ranks->objectAtIndex(0)->getString());
    EXPECT_EQ("榜二", ranks->objectAtIndex(1)->getString());
    EXPECT_TRUE(store()->hasGetChargeRankData);

    store()->onLineAwardDaojishi = 99;
    store()->awardList->addObject(new XDataObject());
    // An empty message clears the award list, because a list has no presence of its own. The
    // countdown is absent, so the 99 stays.
    deliver(250, 9, game::GAward::Msg_250_9_());
    EXPECT_EQ(0, store()->awardList->count());
    EXPECT_EQ(99, store()->onLineAwardDaojishi);

    game::GQiFu::Msg_410_5_ goods;
    goods.set_kind(2);
    goods.add_goodslist();
    deliver(410, 5, goods);
    EXPECT_EQ(0, store()->qifuGoodList->count());
    // Kind 2 fills the second list and leaves the first alone.
    EXPECT_EQ(1, store()->qifuGoodList2->count());

    store()->activeAwardBool = true;
    game::GAward::Msg_250_10_ active;
    active.mutable_activedata()->set_sortid(4);
    // Both pushes carry sort id 4, so the second updates the held record: still one entry, now
    // with count 2.
    active.mutable_activedata()->set_count(1);
    deliver(250, 10, active);
    active.mutable_activedata()->set_count(2);
    deliver(250, 10, active);
    EXPECT_FALSE(store()->activeAwardBool);
    ASSERT_EQ(1, store()->oneDayActiveArray->count());
    EXPECT_EQ(2, recordlists::at<ActiveObject>(store()->oneDayActiveArray, 0)->count);

    // Lists refilled twice: the first fill's records are deleted, not left behind (the sanitizer
    // build's leak check would see them).
    for (int round = 0; round < 2; ++round) {
        game::GAward::Msg_250_7_ daily;
        daily.set_activevalue(40 + round);
        daily.add_awardlist()->set_goodid(1);
        daily.add_activelist()->set_sortid(2);
        daily.add_activelist()->set_sortid(3);
        deliver(250, 7, daily);
        game::GGroupBuy::Msg_380_1_ group;
        group.add_bulletinlist();
        deliver(380, 1, group);
    }
    EXPECT_EQ(41, store()->activeValue);
    EXPECT_EQ(1, store()->oneDayAwardArray->count());
    // The record with sort id 4 from the pushes above is gone as well, so each daily push replaces
    // the whole list. Appending would have left 5.
    EXPECT_EQ(2, store()->oneDayActiveArray->count());
    EXPECT_EQ(1, store()->tuanGouLotteryData->count());

    // Seven days, the third not yet taken: the login-award window opens once.
    engine::Retained<engine::Scene> scene(engine::Scene::create());
    // The window needs a running scene to open in, so the scene is started before the push
    // arrives.
    engine::Director::shared().start(scene.get());
    tick();
    int opened = 0;
    WindowRegistry::shared().registerPart("LoginAwardLayer", [&](engine::Node*, int) {
        ++opened;
        return engine::Node::create();
    });
    WindowRegistry::shared().registerPart(WindowRegistry::kFullScreenFrame, [](engine::Node* content, int) {
        engine::Node* frame = engine::Node::create();
        frame->addChild(content, 0, content->tag());
        return frame;
    });
    game::GAward::Msg_250_13_ days;
    days.set_logincount(3);
    // The login count is 3 and the third value is 0, so today's reward is still open. With a 1
    // there, nothing would be left to take.
    for (int value : {1, 1, 0, 0, 0, 0, 0})
        days.add_loginawardlist(value);
    deliver(250, 13, days);
    // The same push again must not open a second window, and it replaces the seven days instead of
    // making them 14.
    deliver(250, 13, days);
    EXPECT_EQ(1, opened);
    EXPECT_EQ(7, store()->LeiJiDayArray->count());
}

// One message class is delivered as 160,2 and as 160,4. The refresh count changes from 4 to 5 in
// between, so each push has to reach the handler for both checks to hold.
TEST_F(GlobalHandlersTest, TaskPushesShareOneHandlerAndAnUnroutedPushDoesNothing) {
    int updates = 0;
    GlobalHandlerViews::shared().updateTaskInfo = [&](const TaskObject&) { ++updates; };
    game::GTask::Msg_160_4_ tasks;
    tasks.mutable_taskdata()->set_refreshdairycount(4);
    tasks.mutable_taskdata()->add_maintask()->set_id(10019);
    deliver(160, 2, tasks);
    EXPECT_EQ(4, store()->refreshDairyCount);
    tasks.mutable_taskdata()->set_refreshdairycount(5);
    deliver(160, 4, tasks);
    EXPECT_EQ(5, store()->refreshDairyCount);
    // One quest refresh for each push. Quest 10019 raises the second-chapter mark here just as it
    // does at login.
    EXPECT_EQ(2, updates);
    EXPECT_TRUE(store()->isScendFuben);

    deliverBytes(390, 3, std::string("\x08\x01", 2));
    EXPECT_TRUE(log.contains("tutorialBackToMainUI: not available (filled by TutorialLayer)"));
}

} // namespace
