// One frame of a fight in progress: 20 units on the battlefield (hp bars, names, shadows, buff
// sprites, anger auras), damage numbers popping, the turn counter and the banner: a director step
// and the draw pass with the headless back end. The anchor is the same frame of the map without
// the fight (an empty scene holding the same number of plain sprites as the fight draws).
#include "battle/BattleUnit.h"
#include "battle/BattleWindows.h"
#include "battle/FightRoleLayer.h"
#include "battle/FightScene.h"
#include "engine/base/Log.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/battle/BattleArt.h"
#include "tests/battle/FightSceneFixture.h"
#include "ui/SceneManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using battletest::numbered;

// Times a director step plus a draw while a scripted fight runs, and the same two calls over plain
// sprites as a yardstick. The set-up provides the art, hands a made-up battle report to the scene
// manager and plays frames until the fight is under way. The anchor first builds that fight to
// learn its quad count, then tears it down before starting its own scene, because director and
// renderer are shared by both.
constexpr float kFrame = 1.f / 60.f;

void prepareArt(battletest::BattleArt& art) {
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
    // The one sheet carries the frames of two name groups, so both lists are joined before the
    // single sheet call.
    std::vector<std::string> buff = numbered("31809_0_", 3);
    for (const std::string& frame : numbered("31807_0_", 3))
        buff.push_back(frame);
    art.sheet("effect/31807", buff);
}

game::GScene::Msg_70_8_ twentyUnits() {
    game::GScene::Msg_70_8_ report;
    report.set_battletype(2);
    const int slots[] = {11, 12, 13, 21, 22, 23, 31, 32, 33, 45};
    // Ids 1 to 10 go to one side and 21 to 30 to the other, on the same ten slots.
    // FightBench::frame() picks its targets from the second range, so the ids must stay in step
    // with it.
    for (int i = 0; i < 10; ++i) {
        battletest::addUnit(report, i + 1, i < 3 ? 1 : 3, 1, slots[i], 1000)->set_sysid(20101);
        battletest::addUnit(report, i + 21, 0, 2, slots[i], 1000)->set_sysid(53001);
    }
    // The number passed after the report rises by one every 20 steps, from 1 to 200. Even i names
    // ids 1, 3, 5, 7, 9 and odd i names 22, 24, 26, 28, 30; i = 13 gives 24. The set-up waits for
    // just 25 steps, which leaves the long rest for the timed frames.
    for (int i = 0; i < 4000; ++i) {
        game::MBAttckObj* step = battletest::addStep(report, i / 20 + 1, i % 2 ? 21 + i % 10 : 1 + i % 10, 0, {});
        step->add_bufflist(39001);
    }
    return report;
}

// art is declared first and so destroyed last, after the scene has been released. fight is a plain
// pointer into the scene and is not valid once the children are removed.
struct FightBench {
    battletest::BattleArt art;
    engine::Retained<engine::Scene> scene;
    FightScene* fight = nullptr;
    int frames = 0;

    FightBench() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::Director& director = engine::Director::shared();
        director.resetForTests();
        director.setFrameSize(1136.f, 640.f);
        director.setDesignResolution(1136.f, 640.f, engine::FitPolicy::Cover);
        scene = engine::Scene::create();
        director.start(scene.get());
        director.step(kFrame);
        prepareArt(art);
        BattleWindows::registerAll();
        SceneManager::sharedSceneManager()->changeToBaFightScene(twentyUnits());
        fight = dynamic_cast<FightScene*>(scene->childByTag(SceneManager::kFightSceneTag));
        // Warm-up goes through the same frame() as the timed loop, so its hits and the frames
        // counter carry on into the measurement.
        while (fight && fight->stepsPlayed() < 25)
            frame();
    }
    ~FightBench() {
        scene->removeAllChildren(true);
        SceneManager::purgeSceneManager();
        engine::Director::shared().resetForTests();
        engine::ReleasePool::shared().drain();
        engine::setLogSink(nullptr);
    }
    // One frame; every tenth one, four units take a hit that pops a number and moves their bar.
    void frame() {
        // The counter is raised before the test, so the first hits fall on frame 10, not on the
        // first frame.
        if (++frames % 10 == 0 && fight->unitManager())
            for (int i = 0; i < 4; ++i) {
                // The window of four targets moves on by one id per burst and wraps: frame 10 hits
                // 22 to 25, frame 90 hits 30, 21, 22 and 23.
                BattleUnit* unit = fight->unitManager()->findUnit(21 + (frames / 10 + i) % 10);
                if (!unit)
                    continue;
                fight->roleLayer()->showHpNumber(-(frames % 500), 0.f, unit->home(), i % 2 ? 1 : 0);
                // The value stays within 1 to 1000 and never reaches 0; frame 10 gives 71, 72, 73
                // and 74.
                unit->HpBarcallback(1 + (frames * 7 + i) % 1000);
            }
        engine::Director::shared().step(kFrame);
        engine::Renderer::shared().drawFrame();
    }
};

// Describes the last frame drawn, so it has to be read before the renderer is reset. Gives 0 when
// the back end is not the recording one.
std::size_t drawnQuads() {
    const auto* backend = engine::Renderer::shared().backendAs<engine::RecordingBackend>();
    return backend ? backend->lastFrame().quadCount() : 0;
}

void BM_FightFrame(benchmark::State& state) {
    FightBench bench;
    for (auto _ : state)
        bench.frame();
    state.counters["units"] = double(bench.fight->unitManager()->getUnitLength());
    state.counters["quads"] = double(drawnQuads());
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

// The anchor: a scene of as many plain sprites of one picture as the fight frame draws.
void BM_AnchorPlainSprites(benchmark::State& state) {
    // count outlives the inner block on purpose: the fight must be gone before the scene below
    // starts on the same director.
    std::size_t count = 0;
    {
        FightBench bench;
        bench.frame();
        count = drawnQuads();
    }
    battletest::BattleArt art;
    art.picture("plain.png", 32, 32);
    engine::Director& director = engine::Director::shared();
    // The fight's destructor has reset the director, so the frame size and design resolution are
    // set again to the same values.
    director.setFrameSize(1136.f, 640.f);
    director.setDesignResolution(1136.f, 640.f, engine::FitPolicy::Cover);
    engine::Retained<engine::Scene> scene(engine::Scene::create());
    director.start(scene.get());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Sprite* sprite = engine::Sprite::createFromFile("plain.png");
        // Thirty sprites to a row at a pitch of 36 keep the 32 pixel pictures from overlapping.
        // The row comes from integer division: i = 65 lands at (180, 72).
        sprite->setPosition(float(i % 30) * 36.f, float(i / 30) * 36.f);
        scene->addChild(sprite);
    }
    for (auto _ : state) {
        director.step(kFrame);
        engine::Renderer::shared().drawFrame();
    }
    state.counters["quads"] = double(drawnQuads());
    scene->removeAllChildren(true);
    director.resetForTests();
    engine::ReleasePool::shared().drain();
}
BENCHMARK(BM_AnchorPlainSprites)->Unit(benchmark::kMicrosecond);

} // namespace
