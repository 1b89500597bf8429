/*
 * Answers where an NPC stands by reading a scene's map on the first question and serving later
 * ones from memory. install() hands this lookup to FamilyTaskEveryObj.
 */
#include "world/NpcPlacements.h"

#include "records/FamilyTaskEveryObj.h"
#include "world/MapData.h"

NpcPlacements& NpcPlacements::shared() {
    static NpcPlacements placements;
    return placements;
}

void NpcPlacements::install() {
    shared().clear();
    FamilyTaskEveryObj::setNpcPositionFinder(
        [](int sceneId, int npcId, int* x, int* y) { return shared().find(sceneId, npcId, x, y); });
}

// On false, x and y are left untouched.
bool NpcPlacements::find(int sceneId, int npcId, int* x, int* y) {
    auto scene = scenes_.find(sceneId);
    if (scene == scenes_.end()) {
        std::unordered_map<int, Place> placed;
        const MapData map(sceneId);
        ++mapReads_;
        // A scene without a map of its own reads the fallback map, whose NPCs stand elsewhere.
        if (map.loadedMapId == sceneId)
            for (const MapNpcData& npc : map.npcs)
                placed.emplace(npc.npcId, Place{npc.x, npc.y});
        // Stored even when empty, so a scene without its own map is not read again. For an NPC
        // placed twice, emplace kept the first place.
        scene = scenes_.emplace(sceneId, std::move(placed)).first;
    }
    const auto npc = scene->second.find(npcId);
    if (npc == scene->second.end())
        return false;
    *x = npc->second.x;
    *y = npc->second.y;
    return true;
}

void NpcPlacements::clear() {
    scenes_.clear();
    mapReads_ = 0;
}
