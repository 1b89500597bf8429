/*
 * Resolves a guild task target from its id. changeValue looks up the target row, splits its "b"
 * cell into a kind and an id, and depending on the kind takes the scene from the NPC table or from
 * the row itself. NPC positions come from the finder set with setNpcPositionFinder, shared by all
 * targets.
 */
#include "records/FamilyTaskEveryObj.h"

#include "data/ConfigDataHelper.h"
#include "data/Hook.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "data/DesignRows.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

Hook<bool(int sceneId, int npcId, int* x, int* y)> npcPosition{"npcPosition", "NpcPlacements"};

// The "_"-separated parts of a text, empty parts kept.
std::vector<std::string> splitParts(const std::string& text) {
    // "6_12__40" gives "6", "12", "" and "40"; an empty text gives one empty part.
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = text.find('_', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

int partInt(const std::vector<std::string>& parts, size_t index) {
    // A missing part counts as 0, and atoi also gives 0 for text that does not start with a
    // number.
    return index < parts.size() ? std::atoi(parts[index].c_str()) : 0;
}

} // namespace

void FamilyTaskEveryObj::setNpcPositionFinder(NpcPositionFinder finder) {
    npcPosition = std::move(finder);
}

FamilyTaskEveryObj::FamilyTaskEveryObj(int stepId, int finishCount) {
    changeValue(stepId, finishCount);
}

void FamilyTaskEveryObj::changeValue(int stepId, int finishCount) {
    this->stepId = stepId;
    this->finishCount = finishCount;
    // Reset before the lookups, so an early return cannot leave values of the previous target
    // behind.
    stepType = 0;
    sceneId = 0;
    npcId = 0;
    posx = 0;
    posy = 0;

    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* row = config->findDictWithInt(config->gangTaskTargetArray, "a", stepId);
    if (!row)
        return;
    XDataDictElement* target = row->valueForKey("b");
    const std::vector<std::string> parts = splitParts(target ? target->getString() : std::string());
    stepType = partInt(parts, 0);
    // Kind 6 has the id in its fourth part, other kinds in the second: "6_1_2_305" and "82_305"
    // both give 305.
    npcId = partInt(parts, stepType == 6 ? 3 : 1);

    if (stepType == 6 || stepType == 82) {
        XDataDictionary* npc = config->findDictWithInt(config->npcArray, "a", npcId);
        // npcId stays set here, while scene and position remain 0.
        if (!npc)
            return;
        sceneId = design::cellInt(npc, "x");
        int x = 0;
        int y = 0;
        // The finder writes to locals, so a failed search leaves the position at 0 whatever it
        // wrote.
        if (npcPosition(sceneId, npcId, &x, &y)) {
            posx = x;
            posy = y;
        }
    } else if (stepType == 5) {
        // Kind 5 reads its scene from the target row and gets no position.
        sceneId = design::cellInt(row, "f");
    }
}
