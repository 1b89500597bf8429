/*
 * Handles the server's result notices and loads the login snapshot into the store. A 2,1 notice
 * names the request it answers: it closes that request's loading box, shows a text and, on status
 * 1, feeds the enclosed body back into the message centre. Both login replies lead to doStartGame,
 * which fills the store section by section. Within the task section the order is strict, because
 * the guide position is worked out from the task that was read just before.
 */
#include "net/GCScheduleHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "data/RichTextHelper.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/ActivityRewardObject.h"
#include "records/ActivityStatusObject.h"
#include "records/BagObject.h"
#include "records/CouplesObject.h"
#include "records/FashionObject.h"
#include "records/FightAttObject.h"
#include "records/FriendObject.h"
#include "records/FriendsBlessObject.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/LotteryDataObject.h"
#include "records/MKVObject.h"
#include "records/PetObject.h"
#include "records/RewardDataObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBuffObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "records/ShareTaskObject.h"
#include "records/TaskObject.h"
#include "records/ZhongJiObject.h"

#include "account.pb.h"
#include "main.pb.h"

using namespace gcschedule;

namespace {

// The guide position after the main task changed (login): tutorial flag and button ids.
void placeGuide(GlobalDataHelper* data) {
    XDataArray* guides = ConfigDataHelper::sharedConfigDataHelper()->guideArray;
    // A guide beyond the last finished one is still pending: guideId 5 with finishGuideId 4 turns
    // the tutorial on and takes both button ids from row 5.
    if (data->guideId >= 1 && data->guideId > data->finishGuideId) {
        data->isTutorial = true;
        XDataDictionary* guide = row(guides, "a", data->guideId);
        cellInt(guide, "b", data->TutorialButtonId);
        cellInt(guide, "d", data->NextTutorialButtonId);
    } else if (data->finishGuideId == 0) {
        // Nothing is finished yet, so the next button comes from the first guide row;
        // TutorialButtonId keeps its value.
        cellInt(row(guides, "a", 1), "d", data->NextTutorialButtonId);
        // The last finished row names the next button, and 0 there ends the tutorial. If the cell
        // cannot be read, the flag stays as it was.
        data->isTutorial = true;
    } else if (cellInt(row(guides, "a", data->finishGuideId), "d", data->NextTutorialButtonId)) {
        data->isTutorial = data->NextTutorialButtonId != 0;
    }
}

} // namespace

// ---- module 2: result notices -------------------------------------------------------------------

void GCScheduleHelper::schedule2_1(ResponseData* response) {
    game::GMsg::Msg_2_1 message;
    if (!message.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GMsg::Msg_2_1 error!");
        return;
    }
    // The text is looked up even when the notice has no key, because the log line prints it; the
    // tip further down does depend on has_mapkey.
    const std::string text = LocalizeUtil::sharedLocalizeUtil()->getStringForKey(message.mapkey().c_str());
    engine::log("doGCResponse[2,1]---[%d,%d,(%d),%s:%s]", message.key1(), message.key2(), message.status(),
                message.mapkey().c_str(), text.c_str());
    // The box closes whatever the status is, so a refused request does not leave the player
    // waiting behind it.
    hideLoadingBox(message.key1(), message.key2());
    if (message.has_mapkey()) {
        // Parameters are escaped before they are put into the text, so that markup characters
        // inside a server value show as plain characters in the rich-text tip.
        std::vector<std::string> values;
        for (const std::string& value : message.paramvalue())
            values.push_back(RichTextHelper::escapeText(value));
        quickTip(values.empty() ? text : fillMarks(text, values));
    }
    // The body of a successful request travels inside the notice. Posting it under the original
    // pair lets the usual handler decode it: key1 120, key2 11 and status 1 bring it to
    // schedule120_11.
    if (message.status() == 1)
        MessageCenter::shared()->addMessage(new ResponseData(message.key1(), message.key2(), 1, message.msgbody()));
}

void GCScheduleHelper::schedule2_2(ResponseData* response) {
    game::GMsg::Msg_2_2 message;
    if (!message.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GMsg::Msg_2_2 error!");
        return;
    }
    const std::string text = LocalizeUtil::sharedLocalizeUtil()->getStringForKey(message.mapkey().c_str());
    engine::log("doGCResponse[2,2]---[%s:%s]", message.mapkey().c_str(), text.c_str());
    quickTip(text);
}

// ---- module 10: login ---------------------------------------------------------------------------

void GCScheduleHelper::schedule10_1(ResponseData* response) {
    game::GAccount::Msg_10_1_ message;
    if (decode(message, response, "game::GAccount::Msg_10_1_") && message.has_logindata())
        doStartGame(message.logindata());
    // This runs outside the condition, so the login box also closes when decoding fails or the
    // reply has no login data.
    hideLoadingBox(10, 1);
}

void GCScheduleHelper::schedule10_2(ResponseData* response) {
    game::GAccount::Msg_10_2_ message;
    // This reply must also have state 0 before the store is filled; with another state just the
    // box below is closed.
    if (decode(message, response, "game::GAccount::Msg_10_2_") && message.state() == 0 && message.has_logindata())
        doStartGame(message.logindata());
    hideLoadingBox(10, 2);
}

// Fields guarded by a has_ or size test keep the stored value when the snapshot omits them;
// unguarded ones are overwritten with whatever the message returns, defaults included. Lists
// loaded with append add to what the array already holds, while refill starts it afresh.
void GCScheduleHelper::doStartGame(const game::GAccount::MLoginData& data) {
    GlobalDataHelper* global = store();
    // 1-3: role, pet, mount.
    if (data.has_role()) {
        // The record is built on the stack and copied into the existing object, so pointers to
        // mainRoleObject held elsewhere stay valid. Pet, mount and buffs are handled the same way.
        const RoleObject role(data.role());
        global->mainRoleObject->copyFrom(&role);
        const FightAttObject attributes(data.role().fightattr());
        global->mainAddAttObject->copyFrom(&attributes);
        if (data.role().has_strength())
            global->strengthValue = data.role().strength();
        global->isGetRoleData = true;
    }
    if (data.has_pet()) {
        global->isHasPet = true;
        const PetObject pet(data.pet());
        global->mainPetObject->copyFrom(&pet);
    }
    if (data.has_horse()) {
        global->isHasHorse = true;
        const HorseObject horse(data.horse());
        global->mainHorseObject->copyFrom(&horse);
    }
    // 4: main task, bounty tasks and the guide position.
    if (data.has_task()) {
        const game::MTaskData& task = data.task();
        global->refreshDairyCount = task.refreshdairycount();
        views().setCurrentMainTaskId(task.currentmaintaskid());
        // One object is reused for all entries, so the last main task in the message is what
        // remains after the loop. A single entry above kLastFirstChapterTask is enough to set
        // isScendFuben, and nothing in this method clears it again.
        TaskObject mainTask;
        for (const game::MTaskObj& entry : task.maintask()) {
            mainTask.bId = entry.id();
            mainTask.status = entry.status();
            mainTask.finishCount = entry.finishcount();
            if (entry.id() > kLastFirstChapterTask)
                global->isScendFuben = true;
        }
        views().updateTaskInfo(mainTask);
        // Both guide ids derive from the task left by the loop and are the input of placeGuide,
        // which in turn sets the NextTutorialButtonId tested after it. These steps cannot change
        // places.
        global->guideId = views().guideIdOfTask(mainTask.bId);
        global->finishGuideId = views().finishGuideIdOfTask(mainTask.bId);
        global->finishStoryId = task.finishstoryid();
        global->refreshXuanShangTime = task.refreshxuanshangtime();
        global->xuanShangScore = task.xuanshangscore();
        recordlists::append<TaskObject>(global->rewardTaskArray, task.xuanshangtask());
        placeGuide(global);
        if (global->NextTutorialButtonId > 0)
            views().updateTurProcessOfTask(task.currentmaintaskid());
    }
    // 5-7: battle progress, daily counters, buffs.
    if (data.has_rolebattle())
        GlobalDataHelper::replaceRecord(global->roleBattleObject, new RoleBattleObject(data.rolebattle()));
    // data.role() may be read without has_role: protobuf then returns an empty default record, its
    // has_ tests are false and the step is skipped. replaceRecord puts a new object in the store,
    // so an earlier pointer to this record must not be used afterwards.
    if (data.role().has_roleoneday())
        GlobalDataHelper::replaceRecord(global->roleOneDayObject, new RoleOneDayObject(data.role().roleoneday()));
    if (data.role().has_rolebuff()) {
        const RoleBuffObject buffs(data.role().rolebuff());
        global->roleBuffObject->copyFrom(&buffs);
    }
    // 8-10: bag, depot, worn equipment.
    global->bagSum = data.gridsum();
    global->bagMax = data.gridmax();
    recordlists::refill<BagObject>(global->bagDataArray, data.bagdata());
    // Set even when the bag came empty, so the flag tells "loaded and empty" from "not loaded
    // yet". The depot flag below works the same way.
    global->isGetBagData = true;
    global->depotSum = data.depotgridsum();
    global->depotMax = data.depotgridmax();
    recordlists::refill<BagObject>(global->depotDataArray, data.depotdata());
    global->isGetDepotData = true;
    global->fillEquipData(data.role().bodyequipdata());
    // 11-14: friends, activity rewards, fashion.
    recordlists::append<FriendObject>(global->friendsList, data.friendlist());
    recordlists::append<FriendObject>(global->friendBlackList, data.blacklist());
    recordlists::append<FriendObject>(global->friendApplyList, data.applylist());
    recordlists::append<ActivityRewardObject>(global->activityRewardList, data.rewardlist());
    recordlists::append<FashionObject>(global->fashionArray, data.fashiondata());
    recordlists::append<MKVObject>(global->fashionAttrArray, data.fashionlightupaddattr());
    global->isGetFriendData = true;
    // 15-17: activities, targets, open events.
    for (const game::MActivityStatus& entry : data.activitylist()) {
        auto* status = new ActivityStatusObject(entry);
        // The open level is not read from the message here; it is looked up from the type, so the
        // record has to be constructed first.
        status->openLevel = ActivityStatusObject::openLevelForType(status->type);
        global->updateActivityList->addObject(status);
    }
    // The two view calls take no arguments, so the targets are added to the store before them;
    // without targets neither call is made.
    if (data.targetlist_size() > 0) {
        recordlists::append<ZhongJiObject>(global->ZhongJiAwardArray, data.targetlist());
        views().zhongJiUpdateStatus();
        views().sevenDayDoStartStatus();
    }
    recordlists::append<ActiveOpenObject>(global->openActiveArray, data.mopenactivedata());
    recordlists::append<ActiveOpenAwardObject>(global->openActiveAwardArray, data.mactiveawarddata());
    // 18-20: online rewards, sign-in, counters.
    recordlists::refill<RewardDataObject>(global->awardList, data.awardlist());
    global->onLineAwardDaojishi = data.onlineawarddaojishi();
    recordlists::appendInts(global->signInDaysArray, data.checkdates());
    recordlists::append<RewardDataObject>(global->checkAwardList, data.checkawardlist());
    if (data.has_recheckcount())
        global->addsignCount = data.recheckcount();
    if (data.has_findexpcount())
        global->findExpCount = data.findexpcount();
    // Assigned without a guard, unlike its neighbours: a snapshot that lacks the field sets the
    // flag to false instead of keeping the old value.
    global->activeAwardBool = data.has_activeaward() && data.activeaward() != 0;
    // 21-25: blessings, lotteries, sign-in, sharing, rebates.
    if (data.blesslist_size() > 0)
        recordlists::refill<FriendsBlessObject>(global->friendsBlessArray, data.blesslist());
    if (data.has_chargelottercount())
        global->chongzhiLotteryData->chargeCount = data.chargelottercount();
    if (data.has_costlottercount())
        global->lotteryData->chargeCount = data.costlottercount();
    if (data.has_needcheckcount())
        global->remainsignCount = data.needcheckcount();
    if (data.sharelist_size() > 0)
        recordlists::refill<ShareTaskObject>(global->taskShareGlobalArray, data.sharelist());
    if (data.has_stagingrebatesyuanbao())
        global->stagingRebatesYuanBao = data.stagingrebatesyuanbao();
    if (data.has_logincount())
        global->LeiJiloginCount = data.logincount();
    // 26-30: login days, guild tasks, group buying, guild buildings, partner.
    if (data.loginawardlist_size() > 0) {
        // appendInts does not empty the array, hence the clear. Both sit inside the size test, so
        // a snapshot without login days leaves the old ones in place.
        recordlists::clear(global->LeiJiDayArray);
        recordlists::appendInts(global->LeiJiDayArray, data.loginawardlist());
    }
    if (data.familytaskdata_size() > 0)
        views().refillBangTasks(data.familytaskdata(),
                    data.finishfamilytasktime());
    if (data.has_grouopbuycount())
        global->tuanGouGrouopBuyCount = data.grouopbuycount();
    if (data.buildinglist_size() > 0) {
        // Same order as in 120,35: new entries first, then their levels. Without a building list
        // the existing entries are left alone.
        rebuildGangBuildings(global);
        for (const game::MBuildingData& entry : data.buildinglist())
            setBuildingLevel(entry.building(), entry.buildinglv(), false);
    }
    if (data.has_partner())
        global->couplesObject->copyFromMsg(data.partner());
}
