// The software rasteriser's frame time for 2,000 sprites at 1280 x 960, next to a plain copy of
// the same number of pixels.
#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureLibrary.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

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

    SpriteScene() {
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
    SpriteScene scene;
    for (auto _ : state)
        drawFrame();
    state.counters["sprites"] = kSprites;
    state.counters["covered_Mpx"] = scene.coveredPixels / 1e6;
}
BENCHMARK(BM_RasterizeSpriteFrame)->Unit(benchmark::kMillisecond);

void BM_CopyFramePixels(benchmark::State& state) {
    CopyJob job(std::size_t(kWidth) * kHeight);
    for (auto _ : state)
        CopyJob::run(&job);
}
BENCHMARK(BM_CopyFramePixels)->Unit(benchmark::kMillisecond);

// The ratio of a frame to a copy of the frame's pixels and to a copy of as many pixels as the
// sprites cover.
void BM_FrameToCopyRatio(benchmark::State& state) {
    SpriteScene scene;
    CopyJob frameCopy(std::size_t(kWidth) * kHeight);
    CopyJob coveredCopy(std::size_t(scene.coveredPixels));
    double frame = 0, copyFrame = 0, copyCovered = 0;
    for (auto _ : state) {
        frame = secondsPer(
            5, [](void*) { drawFrame(); }, nullptr);
        copyFrame = secondsPer(50, &CopyJob::run, &frameCopy);
        copyCovered = secondsPer(20, &CopyJob::run, &coveredCopy);
    }
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["copy_frame_ms"] = copyFrame * 1e3;
    state.counters["ratio_to_frame_copy"] = frame / copyFrame;
    state.counters["copy_covered_ms"] = copyCovered * 1e3;
    state.counters["ratio_to_covered_copy"] = frame / copyCovered;
}
BENCHMARK(BM_FrameToCopyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
