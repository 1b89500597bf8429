// Whole frames as the player sees them, at 1280 x 720 through the real draw pass and the software rasteriser: the
// city with the main interface and 20, 100 or 200 other players walking (each with a pet), and a fight of 20 units
// with buffs, auras and damage numbers. Each row gives the frame's parts (director step, draw pass, rasterising), the
// whole frame, the anchor (a plain copy of as many pixels as the frame covers, clear included, on one thread, timed
// alternately with the frames), their ratio and the goal (the city within 2.0 x the anchor on one thread, the fight
// within 1.1 x; 16.7 ms on four), and the frame pixels the rasteriser wrote per pixel of the frame (goal: 1.6).
//
// Memory of the running session: after the city and after each of ten fights in a row, the peak resident memory, the
// heap in use and the decoded textures' bytes (a growth from the second fight to the tenth is a leak).
#include "data/ConfigDataHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/SceneManager.h"
#include "records/SceneRoleObject.h"
#include "battle/BattleUnit.h"
#include "battle/BattleWindows.h"
#include "battle/FightRoleLayer.h"
#include "battle/FightScene.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "main/MainUILayer.h"
#include "tests/battle/BattleArt.h"
#include "tests/battle/FightSceneFixture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/world/MapFileBuilder.h"
#include "tests/world/RoleSheets.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kMap = 13201;
constexpr int kMapSide = 4000;
using Clock = std::chrono::steady_clock;

// Seconds as a double, from a clock that never jumps back when the system time is changed.
double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The software rasteriser, timed, counting the pixels each frame covers: the clear and every quad's area in
// pixels, clipped to the frame by its bounds.
class TimedRasterizer : public engine::RenderBackend {
public:
    explicit TimedRasterizer(int threads) { rasterizer_.setOptions(engine::RasterOptions{threads, true}); }
    void drawFrame(const engine::DrawList& list, const engine::FrameGeometry& geometry) override {
        const engine::AffineTransform& t = geometry.designToPixels;
        // The transform's determinant, which is the factor it applies to areas: a scale of 2 on
        // both axes gives 4. The absolute value keeps it positive when an axis is flipped.
        const double scale = std::fabs(double(t.a) * t.d - double(t.b) * t.c);
        // Starts with the clear, which touches each pixel once: 1280 x 720 is 921,600 before any
        // quad is added.
        double covered = double(geometry.width) * geometry.height;
        for (const engine::DrawCommand& command : list.commands()) {
            if (command.kind != engine::DrawCommandKind::Quad)
                continue;
            const engine::DrawQuad& quad = command.quad;
            // The two edges leaving corner 0. Their cross product is the area of the parallelogram
            // they span, which also holds for a rotated quad; a triangle is half of it.
            const engine::Point u = quad.corners[1] - quad.corners[0];
            const engine::Point v = quad.corners[2] - quad.corners[0];
            double area = std::fabs(double(u.x) * v.y - double(u.y) * v.x) * scale * (quad.triangle ? 0.5 : 1.0);
            // The part of the quad's bounds inside the frame, in pixels.
            const engine::Rect bounds = quad.bounds();
            auto pixel = [&t](double x, double y) {
                return std::pair<double, double>(t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty);
            };
            // Two opposite corners describe the mapped bounds as long as the transform scales,
            // flips and moves without rotating. A flip swaps which corner is the smaller, hence
            // the min and max below.
            const auto [ax, ay] = pixel(bounds.origin.x, bounds.origin.y);
            const auto [bx, by] = pixel(bounds.origin.x + bounds.size.width, bounds.origin.y + bounds.size.height);
            const double x0 = std::max(0.0, std::min(ax, bx)), x1 = std::min(double(geometry.width), std::max(ax, bx));
            const double y0 = std::max(0.0, std::min(ay, by)), y1 = std::min(double(geometry.height), std::max(ay, by));
            const double whole = std::fabs((bx - ax) * (by - ay));
            // A quad wholly outside the frame ends with x1 <= x0 or y1 <= y0. The test turns that
            // into 0, where two negative sides would multiply to a positive area.
            const double inside = x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0.0;
            // Scales the area by the visible share of the bounds: a 100 x 100 quad hanging half
            // over the left edge has 5,000 of 10,000 inside and counts half. Empty bounds are
            // skipped to avoid dividing by zero.
            if (whole > 0)
                area *= std::min(1.0, inside / whole);
            covered += area;
        }
        coveredPixels = covered;
        quads = list.quadCount();
        // The clock starts after the counting above, so rasterSeconds holds the rasteriser alone.
        // The counting lands in the draw pass's share, since timedFrame subtracts nothing but
        // rasterSeconds.
        const auto started = Clock::now();
        rasterizer_.drawFrame(list, geometry);
        rasterSeconds += since(started);
        writtenPixels = double(rasterizer_.pixelsWritten());
    }
    const char* name() const override { return "timed software"; }

    // This one adds up over all frames, so callers take differences. The three below describe the
    // last frame alone.
    double rasterSeconds = 0;
    double coveredPixels = 0;
    double writtenPixels = 0;
    std::size_t quads = 0;

private:
    engine::SoftwareRasterizer rasterizer_;
};

// The parts of the frames timed so far.
struct FrameParts {
    // Sums in seconds, divided by frames in report(). walks is filled by the city benchmark and
    // stays 0 for the fight.
    double walks = 0, step = 0, drawPass = 0, raster = 0;
    int frames = 0;
};

// One frame: the director's step (and the release pool's drain), then the draw pass with the rasteriser.
void timedFrame(TimedRasterizer& backend, FrameParts& parts, float dt) {
    const auto started = Clock::now();
    engine::Director::shared().step(dt);
    // Drained before the step's clock is read, so freeing the objects the step let go of counts as
    // step time.
    engine::ReleasePool::shared().drain();
    const auto stepped = Clock::now();
    // The backend's total is read before and after the draw. The difference is this frame's
    // rasterising, and what remains of the whole is the draw pass: 10 ms in all with 7 ms of
    // rasterising leaves 3 ms.
    const double rasterBefore = backend.rasterSeconds;
    engine::Renderer::shared().drawFrame();
    const double whole = since(stepped);
    const double raster = backend.rasterSeconds - rasterBefore;
    parts.step += std::chrono::duration<double>(stepped - started).count();
    parts.raster += raster;
    parts.drawPass += whole - raster;
    ++parts.frames;
}

// The anchor: one plain copy of `pixels` RGBA pixels.
struct CopyAnchor {
    std::vector<std::uint8_t> from, to;
    double seconds = 0;
    int rounds = 0;
    void run(double pixels) {
        // Four bytes a pixel: a frame covering exactly 921,600 pixels copies 3,686,400 bytes. A
        // fraction of a pixel is cut off.
        const std::size_t bytes = std::size_t(pixels) * 4;
        // Growing happens outside the timed part. assign() writes all the bytes, so the memory
        // pages are already in place when the copy is timed; twice the need makes another growth
        // rare.
        if (from.size() < bytes) {
            from.assign(bytes * 2, 7); // room for the frames to come
            to.assign(bytes * 2, 0);
        }
        const auto started = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        // Makes the compiler assume the copied bytes are read, so it cannot drop the memcpy whose
        // result nobody uses.
        benchmark::ClobberMemory();
        seconds += since(started);
        ++rounds;
    }
};

void report(benchmark::State& state, const FrameParts& parts, const CopyAnchor& anchor, const TimedRasterizer& backend,
            int threads, double goalRatio) {
    // At least 1, so a run without frames reports zeros instead of dividing by zero.
    const double n = std::max(1, parts.frames);
    const double frame = (parts.walks + parts.step + parts.drawPass + parts.raster) / n;
    // The average of one copy. With several threads the callers never run the anchor, rounds stays
    // 0 and so does this.
    const double copy = anchor.rounds ? anchor.seconds / anchor.rounds : 0.0;
    state.counters["threads"] = threads;
    state.counters["quads"] = double(backend.quads);
    state.counters["covered_Mpx"] = backend.coveredPixels / 1e6;
    // Pixels written in the last frame over the frame's 921,600: the goal of 1.6 equals 1,474,560
    // written pixels.
    state.counters["written_per_pixel"] = backend.writtenPixels / (double(kWidth) * kHeight);
    state.counters["goal_written_per_pixel"] = 1.6;
    state.counters["walks_ms"] = parts.walks / n * 1e3;
    state.counters["step_ms"] = parts.step / n * 1e3;
    state.counters["draw_pass_ms"] = parts.drawPass / n * 1e3;
    state.counters["raster_ms"] = parts.raster / n * 1e3;
    state.counters["frame_ms"] = frame * 1e3;
    // The copy runs on one thread, so a ratio to it means something for a one-thread frame alone.
    // With more threads the row gets the time of one frame at 60 a second as its goal.
    if (threads == 1) {
        state.counters["anchor_copy_ms"] = copy * 1e3;
        state.counters["ratio"] = copy > 0 ? frame / copy : 0.0;
        state.counters["goal_ratio"] = goalRatio;
    } else {
        state.counters["goal_ms"] = 16.7;
    }
}

// Peak resident memory and the heap in use, in MB.
double peakResidentMB() {
    // VmHWM is the highest resident size the process has reached, in kB. It never falls during
    // normal running, so the figure taken after the first fight includes the city's peak. The + 6
    // skips the label, and atof skips the blanks and stops at the unit. Where the file cannot be
    // read the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}
double heapMB() {
    // uordblks counts the bytes in use inside malloc's arenas. Blocks big enough to be mapped on
    // their own are counted in another field and are not in this figure.
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}
double texturesMB() {
    return double(engine::TextureLibrary::shared().decodedBytes()) / (1024.0 * 1024.0);
}

void setUpDirector() {
    // Drops log messages, so that writing them does not count in the frame times.
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    engine::Director& director = engine::Director::shared();
    director.resetForTests();
    // Frame and design have the same size, so one design unit is one pixel and the fit policy has
    // nothing to stretch. Set after the reset, so that the reset cannot undo it.
    director.setFrameSize(float(kWidth), float(kHeight));
    director.setDesignResolution(float(kWidth), float(kHeight), engine::FitPolicy::Cover);
}

void setUpFolders(testsupport::TempFolder& folder) {
    engine::FileUtils& files = engine::FileUtils::shared();
    files.resetForTests();
    // The empty files bring both folders into being before FileUtils is pointed at them.
    folder.write("package/.keep", "");
    folder.write("writable/.keep", "");
    files.setSearchPaths({folder.path() + "package/"});
    files.setWritablePath(folder.path() + "writable/");
}

// The renderer takes ownership, and the returned pointer is good only while this backend stays
// installed. The destructors of City and FightStage reset the renderer, so use the pointer while
// those objects are alive.
TimedRasterizer* installRasterizer(int threads) {
    auto backend = std::make_unique<TimedRasterizer>(threads);
    TimedRasterizer* raw = backend.get();
    engine::Renderer::shared().setBackend(std::move(backend));
    return raw;
}

// The city map (512-pixel tiles, pictures of 256 pixels shown at twice their size) with the main interface over it and
// `others` other players, each with a pet, who get a new walk across the map whenever they stop.
struct City {
    // The order matters: folders and pictures come first, then the scene, then the role records,
    // then the map that shows them, and the interface last, once the map has settled.
    explicit City(int others) {
        setUpDirector();
        setUpFolders(folder);
        // 4000 / 25 gives 160 cells a side, so the map file carries 25,600 cells, all with the
        // value 1.
        const int cells = kMapSide / 25;
        MapFileBuilder map;
        map.header(kMap, "bench", kMapSide, kMapSide, cells, cells).cells(std::vector<int>(cells * cells, 1)).int16(0);
        folder.write("package/map/" + std::to_string(kMap) + "/phoneConfig", map.bytes());
        // 4000 / 512 + 1 is 8 rows and 8 columns, 64 pictures that reach 4096 and so cover the
        // whole side. The colour differs by row and column and peaks at 130 and 160, within a
        // byte.
        for (int row = 0; row < kMapSide / 512 + 1; ++row)
            for (int column = 0; column < kMapSide / 512 + 1; ++column)
                folder.write("package/map/" + std::to_string(kMap) + "/" + std::to_string(row) + "_" +
                                 std::to_string(column) + ".jpg",
                             picturefiles::png(256, 256, engine::Color4(60 + row * 10, 90 + column * 10, 60, 255)));
        using rolesheets::frames;
        using rolesheets::operator+;
        rolesheets::write(folder, "package/role/role1_1_0.plist",
                          frames("idle", 1, 2) + frames("idle", 3, 2) + frames("run", 1, 4) + frames("run", 3, 4));
        // Done before MainUILayer::create() below, so the sprite frames are registered when the
        // interface is built.
        interfacePictures();

        scene.reset(engine::Scene::create());
        engine::Director::shared().start(scene.get());
        SceneManager::sharedSceneManager()->setGameScene(scene.get());
        MapManager::sharedMapManager()->setGameScene(scene.get());
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        store->mainRoleObject->job = 1;
        store->mainRoleObject->sex = 1;
        store->mainRoleObject->level = 40;
        // Spreads the players along a diagonal: player 0 at (600, 600), player 199 at (3187,
        // 2789), still on the 4000-wide map. The ids from 1000 up are the ones keepWalking() looks
        // up.
        for (int i = 0; i < others; ++i) {
            auto* record = new SceneRoleObject();
            record->id = 1000 + i;
            record->name = "P" + std::to_string(i);
            record->job = 1;
            record->sex = 1;
            record->posX = 600 + 13 * i;
            record->posY = 600 + 11 * i;
            record->petModel = 20101;
            record->petName = "pet";
            store->sceneRoleArray->addObject(record);
        }
        city = BigMapLayer::create(kMap, 1000, 1000);
        scene->addChild(city, 0, BaseMapLayer::kGameSceneTag);
        MapManager::sharedMapManager()->kind = kMapLayerCity;
        MapManager::sharedMapManager()->setMapLayer(city);
        // Steps until the tiles are built and all the other players have a figure, so that this
        // gradual work is over before any frame is timed. The limit of 600 steps ends the wait if
        // that never happens.
        for (int i = 0; i < 600 && !(city->tilesBuilt() && city->otherFigureCount() == std::size_t(others)); ++i)
            step();
        hud = MainUILayer::create();
        SceneManager::sharedSceneManager()->addGameSceneLayer(hud, MainUILayer::kLayerTag);
        SceneManager::sharedSceneManager()->setMainUILayer(hud);
        step();
        for (int i = 0; i < others; ++i)
            ids.push_back(1000 + i);
    }
    // Takes down what uses the shared objects before the shared objects themselves: the scene with
    // its layers goes first, the pool is drained to destroy what was released, and then the
    // managers, tables, pictures and folders are cleared. The next benchmark starts from these
    // same singletons.
    ~City() {
        engine::Director::shared().resetForTests();
        scene.reset();
        engine::ReleasePool::shared().drain();
        engine::Renderer::shared().resetForTests();
        TaskManager::purgeTaskData();
        MapManager::purgeMapManager();
        SceneManager::purgeSceneManager();
        GlobalDataHelper::purgeGlobalData();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // The interface's pictures as sprite frames, each a picture of its own.
    void interfacePictures() {
        // The name serves twice: as the file's path under package/, which is the search path, and
        // as the key in the frame atlas. The file has to be written before loadTexture() can find
        // it.
        auto frame = [this](const std::string& name, int width, int height, engine::Color4 colour) {
            folder.write("package/" + name, picturefiles::png(width, height, colour));
            engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(name);
            engine::FrameAtlas::shared().addFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(width), float(height))), name);
        };
        // The colour comes from the id, so the buttons differ: 1100 gives red 60 + 7700 % 180 =
        // 200 and green 60 + 14300 % 180 = 140. The sum stays within 60 to 239 and fits the byte.
        for (int id : {1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 2000, 2200, 2500, 3100, 3300, 3500, 3600, 3800,
                       4200, 4400, 4500, 4800, 4900, 14000})
            frame("funcbtn_" + std::to_string(id) + ".png", 80, 80,
                  engine::Color4(std::uint8_t(60 + id * 7 % 180), std::uint8_t(60 + id * 13 % 180), 90, 255));
        frame("funcbtn_0.png", 80, 80, engine::Color4(90, 90, 90, 255));
        frame("funcbtn_btn_gongneng_n.png", 100, 100, engine::Color4(200, 160, 40, 255));
        frame("funcbtn_btn_gongneng_s.png", 100, 100, engine::Color4(240, 200, 60, 255));
        for (const char* name : {"taskPanl_rightbutton_n.png", "taskPanl_rightbutton_s.png", "taskPanl_button_n.png",
                                 "taskPanl_button_s.png"})
            frame(name, 80, 80, engine::Color4(60, 90, 140, 255));
        frame("taskPanl_progress.png", 800, 12, engine::Color4(240, 200, 40, 255));
        frame("taskPanl_progressBg.png", 820, 16, engine::Color4(40, 30, 20, 120));
    }

    // The first half of timedFrame() without clocks or drawing, for use while the city is being
    // built.
    static void step() {
        engine::Director::shared().step(1.f / 30.f);
        engine::ReleasePool::shared().drain();
    }

    // Called before each frame. Figures still under way are left alone, so the cost depends on how
    // many stopped since the last call, and a player without a figure is skipped.
    void keepWalking() {
        for (std::int64_t id : ids) {
            MainRole* figure = city->otherFigure(id);
            if (!figure || figure->walking)
                continue;
            // Unsigned arithmetic wraps at 32 bits by definition. The fixed starting seed gives
            // each run the same series of targets.
            seed = seed * 1664525u + 1013904223u;
            // Targets lie between 300 and 1699 on both axes. From seed 99 the first step gives
            // 1178692198, so x = 300 + 4604266 % 1400 = 1366 and y = 300 + 287766 % 1400 = 1066.
            const float x = float(300 + (seed >> 8) % 1400);
            const float y = float(300 + (seed >> 12) % 1400);
            city->otherRoleMoveActionWithTarget(figure, engine::Point(x, y));
        }
    }

    testsupport::TempFolder folder;
    engine::Retained<engine::Scene> scene;
    BigMapLayer* city = nullptr;
    MainUILayer* hud = nullptr;
    std::vector<std::int64_t> ids;
    std::uint32_t seed = 99;
};

void BM_CityFrame(benchmark::State& state) {
    const int others = int(state.range(0));
    const int threads = int(state.range(1));
    City city(others);
    TimedRasterizer* backend = installRasterizer(threads);
    FrameParts parts;
    CopyAnchor anchor;
    // The first frame's times go into a separate record that is not reported, so decoding does not
    // raise the average.
    FrameParts warm;
    timedFrame(*backend, warm, 1.f / 30.f); // decodes the pictures once
    for (auto _ : state) {
        const auto started = Clock::now();
        city.keepWalking();
        parts.walks += since(started);
        timedFrame(*backend, parts, 1.f / 30.f);
        // Copies as many pixels as the frame just drawn covered, right after it, so a change in
        // the machine's speed touches both sides of the ratio alike.
        if (threads == 1)
            anchor.run(backend->coveredPixels);
    }
    // Shows whether the crowd was really moving at the end. A player without a figure counts as 0.
    std::size_t walking = 0;
    for (std::int64_t id : city.ids)
        walking += city.city->otherFigure(id) && city.city->otherFigure(id)->walking;
    report(state, parts, anchor, *backend, threads, 2.0);
    state.counters["others"] = double(city.city->otherFigureCount());
    state.counters["walking"] = double(walking);
}
BENCHMARK(BM_CityFrame)
    ->ArgNames({"others", "threads"})
    ->Args({20, 1})
    ->Args({100, 1})
    ->Args({200, 1})
    ->Args({200, 4})
    ->Unit(benchmark::kMillisecond);

void prepareFightArt(battletest::BattleArt& art) {
    using battletest::numbered;
    art.picture("FightScene/background4.pvr.gz", 600, 340);
    art.picture("FightScene/ZhenFa/StandingRound.pvr.gz", 60, 30);
    art.picture("FightScene/yinying.png", 60, 16);
    art.picture("FightScene/BattleFace1.png", 80, 12);
    art.picture("FightScene/BattleFace2.png", 76, 8);
    art.digitFont("number_red", engine::Color4(255, 60, 40, 255));
    art.sheet("role/role1_1_0", numbered("idle_1_", 4), 48);
    art.sheet("weapon/weapon1_1_1", numbered("idle_1_", 4), 12);
    art.sheet("role/Pet/pet_20101", numbered("idle_1_", 4), 36);
    art.sheet("enemy/53001", numbered("idle_0_", 4), 56);
    art.sheet("FightScene/nuqibuffer2", numbered("nuqibuffer_", 8));
    // Both frame series go into the one sheet effect/31807.
    std::vector<std::string> buff = numbered("31809_0_", 3);
    for (const std::string& frame : numbered("31807_0_", 3))
        buff.push_back(frame);
    art.sheet("effect/31807", buff);
}

game::GScene::Msg_70_8_ twentyUnits(int steps) {
    game::GScene::Msg_70_8_ report;
    report.set_battletype(2);
    const int slots[] = {11, 12, 13, 21, 22, 23, 31, 32, 33, 45};
    // Each pass adds one unit to either side on the same slot number: ids 1 to 10 on side 1, ids
    // 21 to 30 on side 2. hits() relies on the second range.
    for (int i = 0; i < 10; ++i) {
        battletest::addUnit(report, i + 1, i < 3 ? 1 : 3, 1, slots[i], 1000)->set_sysid(20101);
        battletest::addUnit(report, i + 21, 0, 2, slots[i], 1000)->set_sysid(53001);
    }
    for (int i = 0; i < steps; ++i) {
        // The sides take turns, twenty steps to a round number: step 0 belongs to unit 1, step 1
        // to unit 22, step 2 to unit 3, and step 20 opens round 2.
        game::MBAttckObj* step = battletest::addStep(report, i / 20 + 1, i % 2 ? 21 + i % 10 : 1 + i % 10, 0, {});
        step->add_bufflist(39001);
    }
    return report;
}

// A fight of 20 units on the game scene, played from a report; every tenth frame four units take a hit that pops a
// number and moves their bar.
struct Fight {
    // The default of 4,000 steps makes 200 rounds, a long fight for timing frames; the memory
    // benchmark passes 40, which is two rounds.
    explicit Fight(engine::Scene* scene, int steps = 4000) : scene(scene) {
        SceneManager::sharedSceneManager()->changeToBaFightScene(twentyUnits(steps));
        fight = dynamic_cast<FightScene*>(scene->childByTag(SceneManager::kFightSceneTag));
    }
    // The fight layer while it is on the scene (it removes itself at its end).
    FightScene* current() {
        // Looked up by tag again at each call, because a pointer kept from earlier would dangle
        // once the layer has removed itself. The result is null when the layer is gone.
        fight = dynamic_cast<FightScene*>(scene->childByTag(SceneManager::kFightSceneTag));
        return fight;
    }
    void hits() {
        // The counter goes up on each call, whatever the other tests say. They run on every tenth
        // call alone, and current() has refreshed the pointer by the time it is used.
        if (++frames % 10 != 0 || !current() || !fight->unitManager())
            return;
        for (int i = 0; i < 4; ++i) {
            // Moves along the ten units of side 2 and wraps: frame 10 hits 22 to 25, frame 90 hits
            // 30, 21, 22 and 23. A unit that is not found is skipped.
            BattleUnit* unit = fight->unitManager()->findUnit(21 + (frames / 10 + i) % 10);
            if (!unit)
                continue;
            fight->roleLayer()->showHpNumber(-(frames % 500), 0.f, unit->home(), i % 2 ? 1 : 0);
            // Runs from 1 to 1000 and never reaches 0: frame 10 gives the first unit 71.
            unit->HpBarcallback(1 + (frames * 7 + i) % 1000);
        }
    }
    engine::Scene* scene;
    FightScene* fight = nullptr;
    int frames = 0;
};

struct FightStage {
    FightStage() {
        setUpDirector();
        scene.reset(engine::Scene::create());
        engine::Director::shared().start(scene.get());
        engine::Director::shared().step(1.f / 60.f);
        // The pictures and window types are in place before any Fight is made, as a Fight needs a
        // finished stage to start on.
        prepareFightArt(art);
        BattleWindows::registerAll();
        SceneManager::sharedSceneManager()->setGameScene(scene.get());
    }
    ~FightStage() {
        // The fight layers leave the scene while the scene manager, textures and frames still
        // exist; those are cleared afterwards.
        scene->removeAllChildren(true);
        SceneManager::purgeSceneManager();
        engine::Director::shared().resetForTests();
        engine::ReleasePool::shared().drain();
        engine::Renderer::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::FrameAtlas::shared().resetForTests();
    }
    // Declared before the scene, so it is destroyed after it.
    battletest::BattleArt art;
    engine::Retained<engine::Scene> scene;
};

void BM_FightFrame(benchmark::State& state) {
    const int threads = int(state.range(0));
    FightStage stage;
    // Made after the stage and so destroyed before it, which matters because it holds a bare
    // pointer to the stage's scene.
    Fight fight(stage.scene.get());
    TimedRasterizer* backend = installRasterizer(threads);
    FrameParts warm;
    // Plays untimed until 25 steps have run, past the first round of 20, so that buffs have been
    // handed out when timing starts. The limit of 20,000 frames ends the wait if the fight stalls.
    while (fight.fight && fight.fight->stepsPlayed() < 25 && warm.frames < 20000) {
        fight.hits();
        timedFrame(*backend, warm, 1.f / 60.f);
    }
    FrameParts parts;
    CopyAnchor anchor;
    for (auto _ : state) {
        fight.hits();
        timedFrame(*backend, parts, 1.f / 60.f);
        if (threads == 1)
            anchor.run(backend->coveredPixels);
    }
    report(state, parts, anchor, *backend, threads, 1.1);
    state.counters["units"] = fight.fight ? double(fight.fight->unitManager()->getUnitLength()) : 0.0;
}
BENCHMARK(BM_FightFrame)->ArgNames({"threads"})->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The session's memory: the city with 100 other players shown for 60 frames, then ten short fights in a row, each
// played to its end and left.
void BM_SessionMemory(benchmark::State& state) {
    for (auto _ : state) {
        {
            // The inner block destroys the city before the stage is built. Both set up and clear
            // the same singletons, so overlapping them would let the city's destructor wipe the
            // stage's state. The figures are read inside the block, while the city still holds its
            // memory.
            City city(100);
            TimedRasterizer* backend = installRasterizer(1);
            FrameParts parts;
            for (int i = 0; i < 60; ++i) {
                city.keepWalking();
                timedFrame(*backend, parts, 1.f / 30.f);
            }
            state.counters["city_peak_rss_MB"] = peakResidentMB();
            state.counters["city_heap_MB"] = heapMB();
            state.counters["city_textures_MB"] = texturesMB();
        }
        FightStage stage;
        TimedRasterizer* backend = installRasterizer(1);
        double heapAfterSecond = 0;
        // All ten fights share one stage, so whatever a fight leaves behind in it or in the shared
        // objects adds up and shows in the growth.
        for (int round = 1; round <= 10; ++round) {
            Fight fight(stage.scene.get(), 40);
            FrameParts parts;
            // Stops as soon as the fight layer has left the scene, or after 600 frames, ten
            // seconds of game time.
            for (int i = 0; i < 600 && fight.current(); ++i) {
                fight.hits();
                timedFrame(*backend, parts, 1.f / 60.f);
            }
            // A fight that hit the frame limit is taken off by hand, and so is a fade-out still
            // showing, so the next round begins without them.
            if (FightScene* left = fight.current())
                left->removeFromParent();
            if (engine::Node* fade = stage.scene->childByTag(SceneManager::kFightFadeOutTag))
                fade->removeFromParent();
            // A few more frames let the director and the release pool drop what the fight let go
            // of, before the heap is read.
            for (int i = 0; i < 3; ++i)
                timedFrame(*backend, parts, 1.f / 60.f);
            if (round == 1) {
                state.counters["fight_peak_rss_MB"] = peakResidentMB();
                state.counters["fight_heap_MB"] = heapMB();
                state.counters["fight_textures_MB"] = texturesMB();
            }
            // The base is the second fight, since the first also pays for things loaded once and
            // kept.
            if (round == 2)
                heapAfterSecond = heapMB();
        }
        // Read while the stage still stands, as the base was, so the stage's own memory cancels
        // out. Eight fights lie between the two readings; 0.5 MB more shows as 512 KB.
        state.counters["heap_growth_fights_2_to_10_KB"] = (heapMB() - heapAfterSecond) * 1024.0;
    }
}
// A single pass, because the peak resident figure belongs to the whole process: a second pass
// would start with the mark already raised by the first.
BENCHMARK(BM_SessionMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
