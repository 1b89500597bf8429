// One frame of the world boss map (director step and draw pass on the headless back end) with 30
// other players walking, the boss, its bar and the ranking over the map; beside it the same frame
// with the player alone. The other players come in through the 70/2 pushes as on the server.
#include "activities/ActivitiesWindows.h"
#include "activities/WorldBossMapLayer.h"
#include "boss.pb.h"
#include "bench/MapScenes.h"
#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "net/GCResponseHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "scene.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/world/MapFileBuilder.h"
#include "tests/world/RoleSheets.h"
#include "ui/SceneManager.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds a world boss map from files written to a temporary folder, feeds it through the message
// queue and times frames on it. Construction brings up the shared managers, delivers the boss
// event, changes to the map, waits for its tiles and then adds the other players. Each timed frame
// first gives idle figures a new target, then steps the director, drains the release pool and
// draws. The shared state is reset when the scene object goes, so the next benchmark starts
// afresh.
constexpr int kMap = WorldBossMapLayer::kWorldBossMap;
constexpr int kSide = 2000;
constexpr float kFrame = 1.f / 30.f;

// Serialises the body, queues it and dispatches until the queue is empty, so the handlers have run
// by the time it returns. The zero timeout keeps the last check from waiting. Anything already
// queued is dispatched too.
void deliver(int module, int command, const google::protobuf::MessageLite& body) {
    MessageCenter::shared()->addMessage(new ResponseData(module, command, 0, body.SerializeAsString()));
    MessageCenter* center = MessageCenter::shared();
    while (center->waitForEntries(std::chrono::milliseconds(0)))
        center->dispatchOne();
}

struct BossScene {
    explicit BossScene(int others) {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::FileUtils& files = engine::FileUtils::shared();
        files.resetForTests();
        // The empty files bring both folders into being before they are named as search path and
        // writable path.
        folder.write("package/.keep", "");
        folder.write("writable/.keep", "");
        files.setSearchPaths({folder.path() + "package/", folder.path()});
        files.setWritablePath(folder.path() + "writable/");
        engine::Director& director = engine::Director::shared();
        director.resetForTests();
        director.setFrameSize(1280.f, 960.f);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();

        // 2000 / 25 gives 80 cells a side, so the vector must hold 80 * 80 = 6400 values to match
        // the header.
        const int cells = kSide / 25;
        MapFileBuilder map;
        map.header(kMap, "bench", kSide, kSide, cells, cells).cells(std::vector<int>(cells * cells, 1)).int16(0);
        folder.write("package/map/" + std::to_string(kMap) + "/phoneConfig", map.bytes());
        // Sixteen tiles named row_column; their bytes come from picturefiles::png although the
        // names end in .jpg.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                folder.write("package/map/" + std::to_string(kMap) + "/" + std::to_string(row) + "_" +
                                 std::to_string(column) + ".jpg",
                             picturefiles::png(256, 256, engine::Color4(70, 60, 60, 255)));
        using rolesheets::frames;
        using rolesheets::operator+;
        rolesheets::write(folder, "package/role/role1_1_0.plist",
                          frames("idle", 1, 2) + frames("idle", 3, 2) + frames("run", 1, 4) + frames("run", 3, 4));
        constexpr signed char I = configwriter::kIntegerColumn, T = configwriter::kTextColumn;
        // 58100 stands both inside the CopyMap text and at the head of the NPC row, so the two
        // have to be changed together.
        testsupport::loadDesignTables(
            folder, {testsupport::designTable("CopyMap", {{'a', I}, {'b', I}, {'n', T}, {'q', T}, {'t', I}},
                                              {{kMap, kMap, "0_0_300_300", "1_58100_1000_1000", 2}}),
                     testsupport::designTable("NPC", {{'a', I}, {'b', T}, {'c', I}, {'f', I}},
                                              {{58100, "boss", 5, 53001}})});

        scene.reset(engine::Scene::create());
        director.start(scene.get());
        SceneManager::sharedSceneManager()->setGameScene(scene.get());
        MapManager::sharedMapManager()->setGameScene(scene.get());
        // Clears the queue before the first deliver(), which would otherwise dispatch leftovers as
        // well. The pre-dispatch handlers and the windows are also installed before any message
        // goes out.
        MessageCenter::shared()->removeAllMessage();
        GCResponseHelper::installPreDispatch();
        ActivitiesWindows::registerAll();
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        store->mainRoleObject->job = 1;
        store->mainRoleObject->sex = 1;

        // The event is delivered before changeMap brings up the layer. Hp stands at 700000 of
        // 1000000, and the five damages fall from 50000 to 46000, so the entries arrive already in
        // descending order.
        game::MBoss::Msg_290_0_ event;
        event.mutable_bossdata()->set_hp(700000);
        event.mutable_bossdata()->set_maxhp(1000000);
        event.mutable_bossdata()->set_name("boss");
        for (int i = 0; i < 5; ++i) {
            auto* entry = event.add_damageorder();
            entry->set_name("P" + std::to_string(i));
            entry->set_damage(50000 - 1000 * i);
        }
        deliver(290, 0, event);

        scene->addChild(engine::Node::create(), 0, BaseMapLayer::kGameSceneTag);
        MapManager::sharedMapManager()->changeMap(kMap, kMap, 1000, 1200, kMapLayerWorldBoss);
        // boss stays null if the current layer is of another type. The loops below then do nothing
        // and frame() reports the error.
        boss = dynamic_cast<WorldBossMapLayer*>(MapManager::sharedMapManager()->mapLayer());
        // Waits for the tiles for at most 400 steps, about 13 seconds of game time, and goes on
        // even if they are not done.
        for (int i = 0; boss && i < 400 && !boss->tilesBuilt(); ++i)
            step();
        // Players start on a diagonal inside the 2000 wide map: the thirtieth, i = 29, stands at
        // (1650, 1560). ids keeps what was sent, so keepWalking() and the final count can look the
        // figures up.
        for (int i = 0; boss && i < others; ++i) {
            game::GScene::Msg_70_2_ added;
            game::MSceneRole* role = added.mutable_scenerole();
            role->set_id(1000 + i);
            role->set_name("P" + std::to_string(i));
            role->set_job(1);
            role->set_sex(1);
            role->set_posx(200 + 50 * i);
            role->set_posy(400 + 40 * i);
            deliver(70, 2, added);
            ids.push_back(1000 + i);
        }
        engine::Renderer::shared().resetForTests();
    }
    // boss must not be used after this, since the scene and the map manager are taken down here.
    // The folder is declared before the scene and so outlives it.
    ~BossScene() {
        mapbench::resetAfter(scene);
    }

    // Draining after each step frees what the step left in the pool, so released objects do not
    // pile up over a long run.
    static void step() {
        engine::Director::shared().step(kFrame);
        engine::ReleasePool::shared().drain();
    }

    // seed is passed by reference and moves on with each target drawn. From the fixed start of 7
    // the first target is (1177, 279), and runs draw from the same sequence.
    void keepWalking() { mapbench::keepWalking(boss, ids, seed); }

    testsupport::TempFolder folder;
    engine::Retained<engine::Scene> scene;
    WorldBossMapLayer* boss = nullptr;
    std::vector<std::int64_t> ids;
    std::uint32_t seed = 7;
};

void frame(benchmark::State& state, int others) {
    BossScene scene(others);
    // Returns before the timed loop, which would otherwise use the null layer.
    if (!scene.boss) {
        state.SkipWithError("no boss map");
        return;
    }
    for (auto _ : state) {
        scene.keepWalking();
        BossScene::step();
        engine::Renderer::shared().drawFrame();
    }
    // Counted once, after the last step, so a figure that has just arrived is missing and walking
    // can be lower than others. Each id adds 0 or 1.
    std::size_t walking = 0;
    for (std::int64_t id : scene.ids)
        walking += scene.boss->otherFigure(id) && scene.boss->otherFigure(id)->walking;
    state.counters["others"] = double(scene.boss->otherCount());
    state.counters["walking"] = double(walking);
}

void BM_BossMapFrameWith30Walking(benchmark::State& state) {
    frame(state, 30);
}
BENCHMARK(BM_BossMapFrameWith30Walking)->Unit(benchmark::kMicrosecond);

// With no others ids is empty and keepWalking() has nothing to do; the gap to the benchmark above
// is the cost of the 30 players.
void BM_BossMapFramePlayerAlone(benchmark::State& state) {
    frame(state, 0);
}
BENCHMARK(BM_BossMapFramePlayerAlone)->Unit(benchmark::kMicrosecond);

} // namespace
