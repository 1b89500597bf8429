// Guild task list figures: the reply of a day's list (460, 2) of 10 tasks of 4 NPC targets each, the 12 NPCs standing
// on the maps of 3 scenes (3000 x 3000 pixels, 30 NPCs placed on each), decoded into the quest tracker's list the way
// the board does it. Each target looks its NPC up on its scene's map: with the placements read once per scene
// (fresh for every list, and already read), beside the reading of the whole map for every target as the anchor. The
// counter map_reads is the number of map files read per list.
#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "familytask.pb.h"
#include "records/FamilyTaskEveryObj.h"
#include "tests/support/DesignTables.h"
#include "tests/support/TempFolder.h"
#include "tests/world/MapFileBuilder.h"
#include "world/BangTaskData.h"
#include "world/MapData.h"
#include "world/NpcPlacements.h"
#include "world/TaskManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kScenes[] = {13201, 13301, 13401};
constexpr int kTasks = 10;
constexpr int kTargetsPerTask = 4;
constexpr int kNpcsPerScene = 4;
constexpr int kPlacedPerMap = 30;
constexpr int kMapSide = 3000;

struct Setup {
    Setup() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        config->resetForTests();
        const int cells = kMapSide / MapData::kCellSize;
        for (int s = 0; s < 3; ++s) {
            MapFileBuilder map;
            map.header(kScenes[s], "city", kMapSide, kMapSide, cells, cells)
                .cells(std::vector<int>(std::size_t(cells * cells), 1))
                .int16(kPlacedPerMap);
            for (int n = 0; n < kPlacedPerMap; ++n)
                map.object(npcId(s, n), 2, 100 + 90 * n, 2900 - 80 * n);
            folder.write("map/" + std::to_string(kScenes[s]) + "/phoneConfig", map.bytes());
            for (int n = 0; n < kNpcsPerScene; ++n)
                testsupport::designRow(
                    "NPC", {{"a", std::to_string(npcId(s, n))}, {"b", "NPC"}, {"x", std::to_string(kScenes[s])}});
        }
        engine::FileUtils::shared().setSearchPaths({folder.path()});
        // Target t of task k: an NPC of scene (k + t) % 3; talks (82) and reaches (6, the NPC in the fourth part).
        game::GFamilyTask::Msg_460_2_ list;
        for (int k = 0; k < kTasks; ++k) {
            game::MFamilyTaskData* task = list.add_familytaskdata();
            task->set_id(k + 1);
            task->set_status(1);
            for (int t = 0; t < kTargetsPerTask; ++t) {
                const int stepId = 1000 + k * kTargetsPerTask + t;
                const int npc = npcId((k + t) % 3, (k + t) % kNpcsPerScene);
                const std::string target = t % 2 ? "6_0_0_" + std::to_string(npc) : "82_" + std::to_string(npc);
                testsupport::designRow("帮派任务目标表", {{"a", std::to_string(stepId)}, {"b", target}});
                game::MFamilyTaskObj* step = task->add_taskdatalist();
                step->set_id(stepId);
                step->set_finishcount(0);
            }
        }
        list.set_finishtime(86400000);
        list.SerializeToString(&wire);
    }
    static int npcId(int scene, int n) { return 50000 + scene * 100 + n; }
    testsupport::TempFolder folder;
    std::string wire;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// The reply decoded and the tracker's list replaced by it, as the board does.
void decodeList(const std::string& wire) {
    game::GFamilyTask::Msg_460_2_ reply;
    reply.ParseFromString(wire);
    TaskManager::sharedTask()->nowBangTask->refill(reply.familytaskdata(), reply.finishtime());
}

void countTargets(benchmark::State& state, double mapReads) {
    const XDataArray* tasks = TaskManager::sharedTask()->nowBangTask->BangTaskArray;
    state.counters["tasks"] = double(tasks->count());
    state.counters["map_reads"] = mapReads;
}

void BM_GuildTaskList_PlacementsReadOncePerScene(benchmark::State& state) {
    const std::string& wire = setup().wire;
    long reads = 0;
    for (auto _ : state) {
        NpcPlacements::install();
        decodeList(wire);
        reads += NpcPlacements::shared().mapReads();
    }
    countTargets(state, double(reads) / double(state.iterations()));
}
BENCHMARK(BM_GuildTaskList_PlacementsReadOncePerScene)->Unit(benchmark::kMillisecond);

void BM_GuildTaskList_PlacementsAlreadyRead(benchmark::State& state) {
    const std::string& wire = setup().wire;
    NpcPlacements::install();
    decodeList(wire);
    const int before = NpcPlacements::shared().mapReads();
    for (auto _ : state)
        decodeList(wire);
    countTargets(state, double(NpcPlacements::shared().mapReads() - before) / double(state.iterations()));
}
BENCHMARK(BM_GuildTaskList_PlacementsAlreadyRead)->Unit(benchmark::kMillisecond);

// The anchor: the whole map of the scene read for every NPC target.
void BM_GuildTaskList_MapReadPerTarget(benchmark::State& state) {
    const std::string& wire = setup().wire;
    long reads = 0;
    FamilyTaskEveryObj::setNpcPositionFinder([&reads](int sceneId, int npcId, int* x, int* y) {
        const MapData map(sceneId);
        ++reads;
        for (const MapNpcData& npc : map.npcs)
            if (npc.npcId == npcId) {
                *x = npc.x;
                *y = npc.y;
                return true;
            }
        return false;
    });
    for (auto _ : state)
        decodeList(wire);
    countTargets(state, double(reads) / double(state.iterations()));
    FamilyTaskEveryObj::setNpcPositionFinder(nullptr);
}
BENCHMARK(BM_GuildTaskList_MapReadPerTarget)->Unit(benchmark::kMillisecond);

} // namespace
