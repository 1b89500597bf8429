/*
 * Resolves quests to a place and takes the player there. updateTaskInfo and setNowTaskNpcInfo fill
 * nowMainTask, showNowButtonString displays it, and functionButton leads through startAutoTask to
 * goToTaskTarget. Guild quests reach that same last step through startBangTask, with
 * autoTaskSelect telling which of the two is followed. isAutoTask and isStopByOpenUI carry a walk
 * over a stop and its resumption.
 */
#include "world/TaskManager.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/StringSplitHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "records/FamilyTaskEveryObj.h"
#include "records/FamilyTaskObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/TaskObject.h"
#include "script/LuaHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "world/MapData.h"
#include "world/NPCTalkLayer.h"
#include "world/QuestServices.h"
#include "world/TaskMenuButton.h"

#include <cstdlib>
#include <vector>

namespace {

TaskManager* instance = nullptr;

int playerLevel() {
    RoleObject* role = screenkit::role();
    // Without a role the level is 0, so a quest that needs level 1 or more counts as out of reach.
    return role ? role->level : 0;
}

} // namespace

bool TaskBaseData::init() {
    sceneId = npcId = x = y = type = taskId = status = num = 0;
    name.clear();
    return true;
}

bool MainTaskData::init() {
    TaskBaseData::init();
    isReachLevel = true;
    reachLevel = 0;
    // Starts at 1, not 0, because 0 means that no main quest is left and would change the button's
    // label and action.
    currentMainTaskId = 1;
    return true;
}

void MainTaskData::setDataZero() {
    sceneId = npcId = x = y = type = taskId = status = num = 0;
}

TaskManager::TaskManager() {
    // Made with new instead of the autoreleasing create(), so the manager holds the reference that
    // its destructor releases.
    nowMainTask = new MainTaskData();
    nowMainTask->init();
    nowBangTask = new BangTaskData();
    nowBangTask->init();
}

TaskManager::~TaskManager() {
    nowMainTask->release();
    nowBangTask->release();
}

TaskManager* TaskManager::sharedTask() {
    if (!instance)
        instance = new TaskManager();
    return instance;
}

void TaskManager::purgeTaskData() {
    // Pointers obtained earlier from sharedTask() dangle after this; fetch the manager again
    // instead of keeping one.
    delete instance;
    instance = nullptr;
}

// Picks a target id by state: column "g" in state 1, a field of the kind record in state 2, column
// "j" in state 3, otherwise 0. An NPC id is then looked up for its map and position, while other
// ids are stored as the map itself.
void TaskManager::setNowTaskNpcInfo(int taskId, int status, int num) {
    MainTaskData* task = nowMainTask;
    XDataDictionary* row = design::findRow(design::config()->questArray, "a", taskId);
    if (!row) {
        // With no level reached, the button shows the level text and pressing it in a city opens
        // the guide page instead of walking.
        task->setDataZero();
        task->isReachLevel = false;
        return;
    }
    const std::vector<std::string> kindRecord =
        StringSplitHelper::sharedHelper()->splitStd(design::cellText(row, "i"), "_");
    // A field beyond the end of the record reads as 0, so short records need no separate check.
    auto field = [&](std::size_t i) { return i < kindRecord.size() ? std::atoi(kindRecord[i].c_str()) : 0; };
    const int kind = field(0);
    int target = 0;
    if (status == 1)
        target = design::cellInt(row, "g");
    else if (status == 2)
        target = field(kind == kKindFourthField ? 3 : 1);
    else if (status == 3)
        target = design::cellInt(row, "j");
    if (target == 0)
        engine::log("TaskManager: quest %d in state %d has no target", taskId, status);

    if (target < kFirstNpcId || target > kLastNpcId) {
        // Target 0 also lands here and leaves sceneId at 0, which startAutoTask takes as nowhere
        // to go. Kind 87 keeps the id in npcId too, because the script screen is opened from it.
        task->sceneId = target;
        task->npcId = kind == kKindScriptScreen ? target : 0;
        task->x = task->y = 0;
        task->type = kind;
    } else if (XDataDictionary* npc = design::findRow(design::config()->npcArray, "a", target)) {
        const int mapId = design::cellInt(npc, "x");
        int x = 0;
        int y = 0;
        MapData map(mapId);
        if (map.loadedMapId != mapId) {
            // The fallback map's placements say nothing about this NPC.
            engine::log("TaskManager: map %d of NPC %d has no map file, the NPC's position is unknown", mapId, target);
        } else {
            for (const MapNpcData& placed : map.npcs) {
                if (placed.npcId == target) {
                    x = placed.x;
                    y = placed.y;
                    break;
                }
            }
        }
        task->sceneId = mapId;
        task->npcId = target;
        task->x = x;
        task->y = y;
        task->type = kind;
    } else {
        engine::log("TaskManager: NPC %d of quest %d has no row", target, taskId);
        task->setDataZero();
        task->isReachLevel = false;
    }
    // Also runs after setDataZero above, so a quest whose NPC has no row still keeps its id, state
    // and text.
    task->taskId = taskId;
    task->status = status;
    task->num = num;
    task->setName(design::cellText(row, "f"));
    // Levels are compared in state 1 only; in other states both level fields keep their earlier
    // values on this path.
    if (status == 1) {
        task->reachLevel = design::cellInt(row, "c");
        task->isReachLevel = playerLevel() >= task->reachLevel;
    }
}

void TaskManager::updateTaskInfo(const TaskObject& task) {
    if (nowMainTask->currentMainTaskId < 1) {
        nowMainTask->setDataZero();
        return;
    }
    engine::log("任务数据:%d,%d", task.bId, task.status);
    setNowTaskNpcInfo(task.bId, task.status, task.finishCount);
}

void TaskManager::showNowButtonString() {
    TaskMenuButton* button = liveMenuButton();
    if (!button)
        return;
    const MainTaskData* task = nowMainTask;
    // The name survives setDataZero, so type 0 is what marks a zeroed target and blanks the label.
    const std::string label = task->type != 0 ? task->getName() : std::string();
    button->setLableString(task->isReachLevel ? label : std::string(texts::get("TaskManager_2")));
    if (task->currentMainTaskId != 0) {
        button->tanhaoSpriteAtIndex(task->status, task->type, task->isReachLevel);
    } else {
        button->setLableString(texts::get("TaskManager_1"));
        button->tanhaoSpriteAtIndex(0, 0, false);
    }
}

void TaskManager::UpdateTurProcess(int taskId) {
    if (XDataDictionary* row = design::findRow(design::config()->questArray, "a", taskId))
        turProcess = design::cellInt(row, "r");
}

void TaskManager::functionButton() {
    const int kind = QuestServices::mapKind();
    if (kind == QuestServices::kCityMap) {
        // Pressing the button returns to the main quest even if a guild quest was being followed;
        // otherwise startAutoTask would branch to startBangTask.
        autoTaskSelect = kAutoTaskSelect_Main;
        if (nowMainTask->currentMainTaskId == 0) {
            if (TaskMenuButton* button = liveMenuButton())
                button->setLableString(texts::get("TaskManager_1"));
            wantLevelUp();
            return;
        }
        if (nowMainTask->isReachLevel)
            startAutoTask();
        else
            wantLevelUp();
    } else if (kind == QuestServices::kDungeonMap) {
        QuestServices::services().dungeonWalkOn();
    } else {
        engine::log("不是主城没有响应");
    }
}

void TaskManager::startAutoTask() {
    if (autoTaskSelect == kAutoTaskSelect_Bang) {
        startBangTask();
        return;
    }
    const MainTaskData* task = nowMainTask;
    if (task->sceneId == 0)
        return;
    QuestServices::services().closeMainUIFunctionMenu();
    // Only state 2 opens the script screen; in the other states a kind 87 quest has an ordinary
    // target to go to.
    if (task->type == kKindScriptScreen && task->status == 2)
        LuaHelper::sharedLuaHelper()->callLuaFunction("openJiangHuXingWithIDLayer", "i", task->npcId - 1);
    else
        goToTaskTarget(task->sceneId, task->x, task->y, task->npcId);
}

void TaskManager::goToTaskTarget(int sceneId, int x, int y, int npcId) {
    GameHelper::Services& hooks = QuestServices::services();
    const int current = QuestServices::mapId();
    if (sceneId == current) {
        isAutoTask = true;
        isAutoXunLuFirstTouch = true;
        SceneManager::sharedSceneManager()->showAutoTaskBox();
        hooks.walkToQuestTarget(x, y, npcId);
        return;
    }
    // Integer division drops the last two digits: map 1203 gives 12 * 100 + 1 = 1201, the city of
    // its block of a hundred.
    const int city = sceneId / 100 * 100 + 1;
    engine::log("_tmpBid:%d", city);
    if (city == current) {
        isAutoTask = true;
        isAutoXunLuFirstTouch = true;
        SceneManager::sharedSceneManager()->showAutoTaskBox();
        hooks.walkToDungeonEntrance();
        return;
    }
    if (screenkit::store()->isTutorial && QuestServices::mapKind() == QuestServices::kCityMap) {
        if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer())
            guide->setVisible(false);
    }
    hooks.mainUIWaitShowButtonFinish();
    hooks.resumeAutoTaskOnNextCity();
    // When no flight scene is made, nothing is added and the player stays on this map.
    if (engine::Node* flight = hooks.createFlyScene(city))
        SceneManager::sharedSceneManager()->addGameSceneLayer(flight, 501);
}

void TaskManager::stopAutoTask() {
    // isStopByOpenUI is set only if a walk was running, so continueAutoTask does not start one
    // that never was.
    if (!isAutoTask)
        return;
    isAutoTask = false;
    isStopByOpenUI = true;
    SceneManager::sharedSceneManager()->hideAutoTaskBox();
}

void TaskManager::continueAutoTask() {
    // In a dungeon the mark stays set, so a later call outside it can still resume.
    if (QuestServices::mapKind() == QuestServices::kDungeonMap || !isStopByOpenUI)
        return;
    isStopByOpenUI = false;
    if (nowMainTask->isReachLevel && nowMainTask->type != kKindScriptScreen)
        startAutoTask();
}

void TaskManager::startBangTask() {
    const int kind = QuestServices::mapKind();
    if (kind == QuestServices::kDungeonMap) {
        QuestServices::services().dungeonWalkOn();
        return;
    }
    if (kind != QuestServices::kCityMap) {
        engine::log("不是主城没有响应");
        return;
    }
    // Recorded before the search so that a later startAutoTask, such as the one in changeBangTask,
    // comes back to the guild quest.
    autoTaskSelect = kAutoTaskSelect_Bang;
    XDataArray* tasks = nowBangTask->BangTaskArray;
    for (int i = 0; i < tasks->count(); ++i) {
        auto* task = static_cast<FamilyTaskObject*>(tasks->objectAtIndex(i));
        if (task->taskid != nowBangTask->bangTaskId)
            continue;
        if (task->status != 2)
            return;
        for (int j = 0; j < task->taskDataList->count(); ++j) {
            auto* step = static_cast<FamilyTaskEveryObj*>(task->taskDataList->objectAtIndex(j));
            // The first unfinished step of a walkable type wins. With finish counts 1, 0, 0 and
            // all three walkable, the second step is the target.
            const bool walked = step->stepType == 5 || step->stepType == 6 || step->stepType == BangTaskData::kTalkStep;
            if (step->finishCount == 0 && walked) {
                goToTaskTarget(step->sceneId, step->posx, step->posy, step->npcId);
                return;
            }
        }
        return;
    }
}

void TaskManager::wantLevelUp() {
    QuestServices::services().fastOpenMainUIButton(4100, 4140);
}

void TaskManager::startNPCTalkEvent(NPCRole* npc) {
    if (!npc)
        return;
    if (NPCTalkLayer* talk = NPCTalkLayer::createWithData(npc))
        talk->show();
}

void TaskManager::changeBangTask(const game::MFamilyTaskData& data) {
    // The new progress must be stored before the walk restarts, since startBangTask chooses its
    // step from this array.
    nowBangTask->changeBangTaskArray(data);
    if (resumeAfterBangStep) {
        // Cleared even if questing was stopped meanwhile, so a later update does not set the
        // player walking unexpectedly.
        resumeAfterBangStep = false;
        if (isAutoTask)
            startAutoTask();
    }
}

void TaskManager::refillBangTasks(const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>& tasks,
                                  std::int64_t finishTime) {
    nowBangTask->refill(tasks, finishTime);
}

// A changed taskMenuButton gets a new watch; an unchanged one whose watch has become null is gone,
// and both pointers are cleared. seenButton_ serves only for comparing addresses and is never
// dereferenced. Use this method rather than the public field before calling the button.
TaskMenuButton* TaskManager::liveMenuButton() {
    if (taskMenuButton != seenButton_) {
        seenButton_ = taskMenuButton;
        watchedButton_.reset(taskMenuButton);
    } else if (taskMenuButton && !watchedButton_.get()) {
        taskMenuButton = seenButton_ = nullptr;
    }
    return taskMenuButton;
}
