#pragma once

#include "data/XDataObject.h"

#include <functional>

// One target of a guild task: its id (the key of the design table "帮派任务目标表"), its progress
// (1 = done), and what the target table says of it: the kind, the scene, the NPC or item, and the
// NPC's position on its scene's map.
class FamilyTaskEveryObj : public XDataObject {
public:
    // Finds where an NPC stands on the map of a scene, in file coordinates; false when the map or
    // the NPC is not found (the position stays 0). Filled at start-up with the NPC placements of the maps.
    using NpcPositionFinder = std::function<bool(int sceneId, int npcId, int* x, int* y)>;
    static void setNpcPositionFinder(NpcPositionFinder finder);

    FamilyTaskEveryObj(int stepId, int finishCount);

    // Stores the id and the progress and reads the target anew from the design tables.
    void changeValue(int stepId, int finishCount);

    int stepId = 0;
    int finishCount = 0;
    int stepType = 0;
    int sceneId = 0;
    int npcId = 0;
    int posx = 0;
    int posy = 0;
};
