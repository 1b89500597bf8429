#include "world/TaskManager.h"

namespace {
TaskManager* instance = nullptr;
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
    currentMainTaskId = 1;
    return true;
}

void MainTaskData::setDataZero() {
    sceneId = npcId = x = y = type = taskId = status = num = 0;
}

TaskManager::TaskManager() {
    nowMainTask = new MainTaskData();
    nowMainTask->init();
}

TaskManager::~TaskManager() {
    nowMainTask->release();
}

TaskManager* TaskManager::sharedTask() {
    if (!instance)
        instance = new TaskManager();
    return instance;
}

void TaskManager::purgeTaskData() {
    delete instance;
    instance = nullptr;
}
