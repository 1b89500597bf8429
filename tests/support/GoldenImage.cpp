#include "tests/support/GoldenImage.h"

#include "engine/image/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace testsupport {

namespace {

std::string fixturePath(const std::string& name) {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    return std::string(fixtures ? fixtures : "tests/fixtures") + "/render/" + name;
}

std::string outputPath(const std::string& name) {
    const char* build = std::getenv("GAME_BUILD_DIR");
    return std::string(build ? build : ".") + "/" + name;
}

} // namespace

engine::Image renderFrame() {
    auto rasterizer = std::make_unique<engine::SoftwareRasterizer>();
    rasterizer->setClearColor(engine::Color4(0, 0, 0, 255));
    engine::SoftwareRasterizer* raw = rasterizer.get();
    engine::Renderer::shared().setBackend(std::move(rasterizer));
    engine::Renderer::shared().drawFrame();
    engine::Image frame = raw->frame();
    engine::Renderer::shared().setBackend(nullptr);
    return frame;
}

void expectMatchesReference(const engine::Image& frame, const std::string& name, int tolerance) {
    if (std::getenv("GAME_UPDATE_GOLDEN")) {
        ASSERT_TRUE(frame.writePng(fixturePath(name)));
        GTEST_SKIP() << "reference written to " << fixturePath(name) << "; check it by eye";
    }
    auto reference = engine::ImageDecoder::decodeFile(fixturePath(name));
    if (!reference) {
        frame.writePng(outputPath(name + ".actual.png"));
        FAIL() << "no reference picture at " << fixturePath(name) << " (run with GAME_UPDATE_GOLDEN=1)";
    }
    ASSERT_EQ(reference->width(), frame.width());
    ASSERT_EQ(reference->height(), frame.height());
    int worst = 0, off = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const engine::Color4 a = frame.pixelAt(x, y), b = reference->pixelAt(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            off += d > tolerance;
        }
    if (off > 0)
        frame.writePng(outputPath(name + ".actual.png"));
    EXPECT_EQ(0, off) << "pixels differ by up to " << worst << "; see " << name << ".actual.png in the build folder";
}

} // namespace testsupport
