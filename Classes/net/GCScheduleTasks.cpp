/*
 * Applies task messages to the stored data and to the views that show tasks, guides and goals. The
 * main task messages also choose the tutorial guide, so the store and the tutorial views are
 * updated together and the order of steps matters. The family task handlers keep nothing in the
 * store and pass their decoded data straight to the views.
 */
#include "net/GCScheduleHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"
#include "records/TaskObject.h"
#include "records/ZhongJiObject.h"

#include "familytask.pb.h"
#include "task.pb.h"

using namespace gcschedule;

// ---- tasks ------------------------------------------------------------------------------------

void GCScheduleHelper::schedule160_1(ResponseData* response) {
    game::GTask::Msg_160_1_ message;
    if (!decode(message, response, "game::GTask::Msg_160_1_"))
        return;
    const game::MTaskObj& task = message.taskobj();
    if (message.has_taskobj())
        views().setNowMainTaskState(task.status(), task.finishcount());
    // The guide of the task replaces the stored one unconditionally; the comparison with
    // finishGuideId and the setup of the tutorial buttons happen only in schedule160_4.
    store()->guideId = views().guideIdOfTask(task.id());
    views().setNowTaskNpcInfo(task.id(), task.status(),
                task.finishcount());
    views().showNowButtonString();
}

// The message is a partial update: a field that is absent leaves the stored value as it was, hence
// the has_ check before each assignment.
void GCScheduleHelper::schedule160_4(ResponseData* response) {
    game::GTask::Msg_160_4_ message;
    if (!decode(message, response, "game::GTask::Msg_160_4_"))
        return;
    const game::MTaskData& task = message.taskdata();
    GlobalDataHelper* data = store();
    if (task.has_refreshdairycount())
        data->refreshDairyCount = task.refreshdairycount();
    if (task.has_currentmaintaskid()) {
        views().setCurrentMainTaskId(task.currentmaintaskid());
        engine::log("---------has_currentmaintaskid %d", task.currentmaintaskid());
        views().onCompleteTutorial(task.currentmaintaskid());
        if (task.currentmaintaskid() == 0)
            views().updateTaskInfo(TaskObject());
    }
    if (task.maintask_size() > 0) {
        TaskObject mainTask;
        bool guideBack = false;
        // With several entries the last one is what the views show, but the chapter check looks at
        // each. Id 10018 does not open the second chapter, 10019 does. The stored flag makes the
        // return to the main UI happen once, not with every later message.
        for (const game::MTaskObj& entry : task.maintask()) {
            mainTask.bId = entry.id();
            mainTask.status = entry.status();
            mainTask.finishCount = entry.finishcount();
            if (entry.id() > kLastFirstChapterTask && !data->isScendFuben) {
                data->isScendFuben = true;
                guideBack = true;
            }
        }
        if (guideBack)
            views().tutorialBackToMainUI(0);
        views().updateTaskInfo(mainTask);
        views().showNowButtonString();
        data->guideId = views().guideIdOfTask(mainTask.bId);
        // Buttons are set up only for a guide beyond the last finished one: with finishGuideId 7,
        // guide 7 changes nothing and guide 8 does. Both ids are cleared first, because cellInt
        // would otherwise leave the previous guide's buttons when the row or a cell is missing.
        if (data->guideId > 0 && data->guideId > data->finishGuideId) {
            XDataDictionary* guide = row(ConfigDataHelper::sharedConfigDataHelper()->guideArray, "a", data->guideId);
            data->TutorialButtonId = 0;
            data->NextTutorialButtonId = 0;
            cellInt(guide, "b", data->TutorialButtonId);
            cellInt(guide, "d", data->NextTutorialButtonId);
        }
    }
    // Must come after the block above, which may just have set NextTutorialButtonId. The value can
    // also remain from an earlier message.
    if (task.has_currentmaintaskid() && data->NextTutorialButtonId > 0) {
        views().updateTurProcessOfTask(task.currentmaintaskid());
        views().updateTurProcess(false);
    }
    if (task.has_finishstoryid())
        data->finishStoryId = task.finishstoryid();
    if (task.has_xuanshangscore())
        data->xuanShangScore = task.xuanshangscore();
    if (task.has_refreshxuanshangtime())
        data->refreshXuanShangTime = task.refreshxuanshangtime();
    // An empty repeated field looks the same as an absent one, so an empty list leaves the stored
    // reward tasks unchanged.
    if (task.xuanshangtask_size() > 0) {
        recordlists::refill<TaskObject>(data->rewardTaskArray, task.xuanshangtask());
        views().updateTipsUI();
    }
}

void GCScheduleHelper::schedule160_6(ResponseData* response) {
    game::GTask::Msg_160_6_ message;
    if (!decode(message, response, "game::GTask::Msg_160_6_"))
        return;
    XDataArray* list = store()->ZhongJiAwardArray;
    for (int i = 0; i < list->count(); ++i) {
        auto* target = recordlists::at<ZhongJiObject>(list, i);
        // The loop goes on after a match, so every entry with this id is replaced, each by a new
        // object. The views below are refreshed even when nothing matched.
        if (target && target->DataId == message.targetdata().id())
            list->replaceObjectAtIndex(i, new ZhongJiObject(message.targetdata()), true);
    }
    views().zhongJiUpdateStatus();
    views().sevenDayUpdateStatus();
    views().updateFuliButtonBlink();
}

void GCScheduleHelper::schedule460_6(ResponseData* response) {
    game::GFamilyTask::Msg_460_6_ message;
    if (!decode(message, response, "game::GFamilyTask::Msg_460_6_"))
        return;
    views().changeBangTask(message.familytaskdata());
}

void GCScheduleHelper::schedule460_7(ResponseData* response) {
    game::GFamilyTask::Msg_460_7_ message;
    if (!decode(message, response, "game::GFamilyTask::Msg_460_7_"))
        return;
    views().refillBangTasks(message.familytaskdata(), message.finishtime());
}
