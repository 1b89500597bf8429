#include "world/QuestServices.h"

#include "app/SceneManager.h"
#include "engine/base/Log.h"
#include "net/GlobalHandlerViews.h"
#include "world/TaskManager.h"
#include "world/TaskObject.h"
#include "world/TutorialLayer.h"
#include "world/ZhongJiLayer.h"

void QuestServices::logMissing(const char* name) {
    engine::log("%s: not available yet, skipped", name);
}

int QuestServices::mapKind() {
    // The map manager's kind; the fight reads the same value under its own name.
    if (const auto& kind = services().mapLayerType)
        return kind();
    const auto& layer = services().currentMapLayerType;
    return layer ? layer() : 0;
}

int QuestServices::mapId() {
    const auto& id = services().currentMapId;
    return id ? id() : 0;
}

void QuestServices::install() {
    GameHelper::Services& hooks = services();
    // The manager and the overlay are looked up at each call: the manager is made anew after a return to the login
    // scene, and the overlay lives with the game scene.
    hooks.continueAutoTask = [] { TaskManager::sharedTask()->continueAutoTask(); };
    hooks.tutorialShowPointNode = [] {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->showPointNode();
    };
    hooks.tutorialHidePointNode = [] {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->hidePointNode();
    };
    hooks.tutorialBackToMainUI = [] {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->BackToMainUI(0);
    };

    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.updateTaskInfo = [](const TaskObject& task) { TaskManager::sharedTask()->updateTaskInfo(task); };
    views.updateTurProcessOfTask = [](int taskId) { TaskManager::sharedTask()->UpdateTurProcess(taskId); };
    views.showNowButtonString = [] { TaskManager::sharedTask()->showNowButtonString(); };
    views.setNowTaskNpcInfo = [](int id, int status, int count) {
        TaskManager::sharedTask()->setNowTaskNpcInfo(id, status, count);
    };
    views.setNowMainTaskState = [](int status, int count) {
        MainTaskData* task = TaskManager::sharedTask()->nowMainTask;
        task->status = status;
        task->num = count;
    };
    views.setCurrentMainTaskId = [](int id) { TaskManager::sharedTask()->nowMainTask->currentMainTaskId = id; };
    views.nowMainTaskReach = [](int& reachLevel, bool& isReachLevel) {
        const MainTaskData* task = TaskManager::sharedTask()->nowMainTask;
        reachLevel = task->reachLevel;
        isReachLevel = task->isReachLevel;
        return true;
    };
    views.setNowMainTaskReached = [] { TaskManager::sharedTask()->nowMainTask->isReachLevel = true; };
    views.changeBangTask = [](const game::MFamilyTaskData& data) { TaskManager::sharedTask()->changeBangTask(data); };
    views.refillBangTasks = [](const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>& tasks,
                               std::int64_t finishTime) {
        TaskManager::sharedTask()->refillBangTasks(tasks, finishTime);
    };
    views.tutorialBackToMainUI = [](int mode) {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->BackToMainUI(mode);
    };
    views.tutorialHidePointNode = [] {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->hidePointNode();
    };
    views.zhongJiUpdateStatus = [] { ZhongJiLayer::updateStatus(); };
}
