// The software rasteriser's frame time for 2,000 sprites at 1280 x 960, on one thread and on
// four, next to a plain copy of as many pixels as the sprites cover (timed alternately in the same
// run), with the ratio and the ratio aimed at.
#include "engine/base/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
constexpr int kSprites = 2000;
constexpr int kSpriteSide = 64;

// A scene of 2,000 sprites of one 64 x 64 picture with straight alpha, a quarter of them turned,
// a quarter scaled, spread over the frame.
struct SpriteScene {
    testsupport::TempFolder folder;
    engine::Retained<engine::Scene> scene;
    engine::SoftwareRasterizer* rasterizer = nullptr;
    double coveredPixels = 0;

    explicit SpriteScene(int threads = 1) {
        engine::Director& director = engine::Director::shared();
        director.resetForTests();
        director.setFrameSize(kWidth, kHeight);
        director.setDesignResolution(kWidth, kHeight, engine::FitPolicy::Cover);
        engine::Image picture(kSpriteSide, kSpriteSide);
        for (int y = 0; y < kSpriteSide; ++y)
            for (int x = 0; x < kSpriteSide; ++x)
                picture.setPixel(x, y,
                                 engine::Color4(uint8_t(x * 4), uint8_t(y * 4), 128, uint8_t(128 + (x + y) % 128)));
        const std::string path = folder.write("sprite.png", picture.encodePng());
        scene.reset(engine::Scene::create());
        uint32_t seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % uint32_t(range));
        };
        for (int i = 0; i < kSprites; ++i) {
            engine::Sprite* sprite = engine::Sprite::createFromFile(path);
            sprite->setPosition(float(next(kWidth)), float(next(kHeight)));
            if (i % 4 == 1)
                sprite->setRotation(float(next(360)));
            float scale = 1.f;
            if (i % 4 == 2)
                scale = 0.5f + float(next(100)) / 100.f;
            sprite->setScale(scale);
            coveredPixels += double(kSpriteSide) * kSpriteSide * scale * scale;
            scene->addChild(sprite);
        }
        director.start(scene.get());
        director.step(1.f / 30.f);
        auto backend = std::make_unique<engine::SoftwareRasterizer>();
        backend->setOptions(engine::RasterOptions{threads, true});
        rasterizer = backend.get();
        engine::Renderer::shared().setBackend(std::move(backend));
        engine::Renderer::shared().drawFrame(); // decodes the picture once
    }
    ~SpriteScene() {
        scene.reset();
        engine::Renderer::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::Director::shared().resetForTests();
    }
};

void drawFrame() {
    engine::Renderer::shared().drawFrame();
}

double secondsPer(int rounds, void (*work)(void*), void* context) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        work(context);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

struct CopyJob {
    std::vector<uint8_t> from, to;
    explicit CopyJob(std::size_t pixels) : from(pixels * 4, 7), to(pixels * 4) {}
    static void run(void* self) {
        auto* job = static_cast<CopyJob*>(self);
        std::memcpy(job->to.data(), job->from.data(), job->from.size());
        benchmark::ClobberMemory();
    }
};

void BM_RasterizeSpriteFrame(benchmark::State& state) {
    SpriteScene scene(int(state.range(0)));
    for (auto _ : state)
        drawFrame();
    state.counters["threads"] = double(state.range(0));
    state.counters["sprites"] = kSprites;
    state.counters["covered_Mpx"] = scene.coveredPixels / 1e6;
}
BENCHMARK(BM_RasterizeSpriteFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_CopyFramePixels(benchmark::State& state) {
    CopyJob job(std::size_t(kWidth) * kHeight);
    for (auto _ : state)
        CopyJob::run(&job);
}
BENCHMARK(BM_CopyFramePixels)->Unit(benchmark::kMillisecond);

// A frame against its anchor, a copy of as many pixels as the sprites cover, timed alternately
// (the median of five rounds of each), with the ratio and the ratio aimed at: 4 on one thread,
// 1.5 on four.
void BM_FrameAgainstCoveredCopy(benchmark::State& state) {
    const int threads = int(state.range(0));
    SpriteScene scene(threads);
    CopyJob coveredCopy(std::size_t(scene.coveredPixels));
    std::vector<double> frames, copies;
    for (auto _ : state) {
        frames.push_back(secondsPer(
            5, [](void*) { drawFrame(); }, nullptr));
        copies.push_back(secondsPer(5, &CopyJob::run, &coveredCopy));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double frame = median(frames), copy = median(copies);
    state.counters["threads"] = threads;
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["anchor_copy_ms"] = copy * 1e3;
    state.counters["ratio"] = copy > 0 ? frame / copy : 0.0;
    state.counters["goal_ratio"] = threads == 1 ? 4.0 : 1.5;
}
BENCHMARK(BM_FrameAgainstCoveredCopy)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
