/*
 * Turns a script's object array into the typed vector of menu items that the guide takes, and
 * writes a quest record to the log.
 */
#include "world/WorldScriptForms.h"

#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/ui/MenuItem.h"
#include "world/TaskManager.h"
#include "world/TutorialLayer.h"

#include <vector>

namespace worldscript {

void openFuncLayerMenu(TutorialLayer* layer, engine::ObjectArray* items, int functionId) {
    std::vector<engine::MenuItem*> menuItems;
    // A null array gives an empty vector, and the layer is still called with the function id, so
    // that case is handled there.
    if (items) {
        for (std::size_t i = 0; i < items->count(); ++i)
            if (auto* item = dynamic_cast<engine::MenuItem*>(items->at(i)))
                menuItems.push_back(item);
    }
    layer->openFuncLayerMenu(menuItems, functionId);
}

void printMainTaskInfo(MainTaskData* task) {
    engine::log("MainTaskData: task %d status %d scene %d npc %d at (%d, %d) count %d, main task %d, level %d%s",
                task->taskId, task->status, task->sceneId, task->npcId, task->x, task->y, task->num,
                task->currentMainTaskId, task->reachLevel, task->isReachLevel ? " reached" : "");
}

} // namespace worldscript
