// One frame of a city map (director step and draw pass on the headless back end) with 20 other players walking, each
// with a pet, beside the anchor: the same frame of the map with the player alone.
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
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/SceneRoleObject.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/world/MapFileBuilder.h"
#include "tests/world/RoleSheets.h"
#include "ui/SceneManager.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds a city map from generated files and times frames on it, with the other players taken from
// records in the global store instead of network messages. The records go in first, then the layer
// is created, added to the scene and made known to the map manager by hand. Set-up steps the
// director until tiles and figures are there, and only then does timing start. The timed loop and
// the final reset go through the helpers in mapbench.
constexpr int kMap = 13201;
constexpr int kSide = 2000;
constexpr float kFrame = 1.f / 30.f;

struct CityScene {
    explicit CityScene(int others) {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::FileUtils& files = engine::FileUtils::shared();
        files.resetForTests();
        folder.write("package/.keep", "");
        folder.write("writable/.keep", "");
        files.setSearchPaths({folder.path() + "package/"});
        files.setWritablePath(folder.path() + "writable/");
        engine::Director& director = engine::Director::shared();
        director.resetForTests();
        director.setFrameSize(1280.f, 960.f);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);

        // One cell covers 25 units, so the grid is 80 by 80 and the vector holds 6400 equal
        // values. Changing kSide keeps both in step as long as it divides by 25.
        const int cells = kSide / 25;
        MapFileBuilder map;
        map.header(kMap, "bench", kSide, kSide, cells, cells).cells(std::vector<int>(cells * cells, 1)).int16(0);
        folder.write("package/map/" + std::to_string(kMap) + "/phoneConfig", map.bytes());
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                folder.write("package/map/" + std::to_string(kMap) + "/" + std::to_string(row) + "_" +
                                 std::to_string(column) + ".jpg",
                             picturefiles::png(256, 256, engine::Color4(60, 90, 60, 255)));
        using rolesheets::frames;
        using rolesheets::operator+;
        // Idle and run frames are written for the numbers 1 and 3 only. The lists are joined with
        // the operator+ that the using declaration above brings into scope.
        rolesheets::write(folder, "package/role/role1_1_0.plist",
                          frames("idle", 1, 2) + frames("idle", 3, 2) + frames("run", 1, 4) + frames("run", 3, 4));

        scene.reset(engine::Scene::create());
        director.start(scene.get());
        SceneManager::sharedSceneManager()->setGameScene(scene.get());
        MapManager::sharedMapManager()->setGameScene(scene.get());
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        store->mainRoleObject->job = 1;
        store->mainRoleObject->sex = 1;
        // The records are stored before the layer exists, and the wait below counts the figures
        // that come of them. The last of 20 stands at (1720, 1160), inside the map.
        for (int i = 0; i < others; ++i) {
            auto* record = new SceneRoleObject();
            record->id = 1000 + i;
            record->name = "P" + std::to_string(i);
            record->job = 1;
            record->sex = 1;
            record->posX = 200 + 80 * i;
            record->posY = 400 + 40 * i;
            record->petModel = 20101;
            record->petName = "pet";
            store->sceneRoleArray->addObject(record);
        }
        city = BigMapLayer::create(kMap, 1000, 1000);
        scene->addChild(city, 0, BaseMapLayer::kGameSceneTag);
        // The layer is not made through changeMap here, so the manager is told its kind and the
        // layer itself before the first step.
        MapManager::sharedMapManager()->kind = kMapLayerCity;
        MapManager::sharedMapManager()->setMapLayer(city);
        // Figures may appear over several steps, so their number is awaited along with the tiles.
        // With others at 0 only the tiles count. After 400 steps the set-up goes on regardless.
        for (int i = 0; i < 400 && !(city->tilesBuilt() && city->otherFigureCount() == std::size_t(others)); ++i)
            step();
        ids.reserve(others);
        // Must repeat the ids given to the records above, or otherFigure() would not find the
        // players.
        for (int i = 0; i < others; ++i)
            ids.push_back(1000 + i);
        // Comes after the set-up steps, so the timed draws start from a renderer in its reset
        // state.
        engine::Renderer::shared().resetForTests();
    }
    // Takes down the scene and the shared managers, after which city points to nothing usable.
    ~CityScene() {
        mapbench::resetAfter(scene);
    }

    static void step() {
        engine::Director::shared().step(kFrame);
        engine::ReleasePool::shared().drain();
    }

    // Only figures that stand still get a new target; those under way are left alone. The first
    // draw from seed 99 gives (1766, 1666), and coordinates stay within 100 to 1899, inside the
    // 2000 wide map.
    void keepWalking() { mapbench::keepWalking(city, ids, seed); }

    testsupport::TempFolder folder;
    engine::Retained<engine::Scene> scene;
    BigMapLayer* city = nullptr;
    std::vector<std::int64_t> ids;
    std::uint32_t seed = 99;
};

void frame(benchmark::State& state, int others) {
    CityScene city(others);
    std::size_t walking = 0;
    for (auto _ : state) {
        // Part of the measured time, so the cost of starting new walks is included in the frame.
        city.keepWalking();
        CityScene::step();
        engine::Renderer::shared().drawFrame();
    }
    // The lookup is tested before walking is read, so an id without a figure adds 0.
    for (std::int64_t id : city.ids)
        walking += city.city->otherFigure(id) && city.city->otherFigure(id)->walking;
    state.counters["others"] = double(city.city->otherFigureCount());
    state.counters["walking"] = double(walking);
}

void BM_CityFrameWith20Walking(benchmark::State& state) {
    frame(state, 20);
}
BENCHMARK(BM_CityFrameWith20Walking)->Unit(benchmark::kMicrosecond);

// Runs the same set-up and loop with an empty id list, so the difference from the run above is
// what the 20 players and their pets cost.
void BM_CityFramePlayerAlone(benchmark::State& state) {
    frame(state, 0);
}
BENCHMARK(BM_CityFramePlayerAlone)->Unit(benchmark::kMicrosecond);

} // namespace
