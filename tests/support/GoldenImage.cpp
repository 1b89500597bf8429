/*
 * Draws a frame in software, compares it with a stored PNG, and makes simple pictures that stand
 * in for art. A test registers pictures through GoldenPictures, builds its scene, calls
 * renderFrame and passes the result to expectMatchesReference. Environment variables choose the
 * folders and switch between comparing and rewriting references. The renderer is shared, so
 * GoldenPictures resets it at both ends of its life.
 */
#include "tests/support/GoldenImage.h"

#include "engine/image/ImageDecoder.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    // The renderer takes ownership of the rasterizer, so a plain pointer is kept to reach the
    // pixels after drawing.
    engine::SoftwareRasterizer* raw = rasterizer.get();
    engine::Renderer::shared().setBackend(std::move(rasterizer));
    engine::Renderer::shared().drawFrame();
    // The picture is taken before the backend is removed, as raw must not be used after that.
    engine::Image frame = raw->frame();
    engine::Renderer::shared().setBackend(nullptr);
    return frame;
}

void expectMatchesReference(const engine::Image& frame, const std::string& name, int tolerance) {
    if (std::getenv("GAME_UPDATE_GOLDEN")) {
        ASSERT_TRUE(frame.writePng(fixturePath(name)));
        // The skip returns from here, so an update run never reaches the comparison.
        GTEST_SKIP() << "reference written to " << fixturePath(name) << "; check it by eye";
    }
    auto reference = engine::ImageDecoder::decodeFile(fixturePath(name));
    if (!reference) {
        frame.writePng(outputPath(name + ".actual.png"));
        FAIL() << "no reference picture at " << fixturePath(name) << " (run with GAME_UPDATE_GOLDEN=1)";
    }
    // Equal sizes are settled first, because the loop reads both pictures at the same coordinates.
    ASSERT_EQ(reference->width(), frame.width());
    ASSERT_EQ(reference->height(), frame.height());
    int worst = 0, off = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const engine::Color4 a = frame.pixelAt(x, y), b = reference->pixelAt(x, y);
            // A pixel's difference is its largest one in red, green or blue; alpha plays no part.
            // (10, 20, 30) against (12, 20, 27) gives 3, which counts as off at tolerance 2.
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            off += d > tolerance;
        }
    if (off > 0)
        frame.writePng(outputPath(name + ".actual.png"));
    EXPECT_EQ(0, off) << "pixels differ by up to " << worst << "; see " << name << ".actual.png in the build folder";
}

engine::Image panelPicture(int width, int height, int border, engine::Color4 fill, engine::Color4 edge) {
    engine::Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With width 10 and border 2, columns 0, 1, 8 and 9 are edge.
            const bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
            picture.setPixel(x, y, onEdge ? edge : fill);
        }
    return picture;
}

engine::Image discPicture(int size, engine::Color4 fill, int mark, int markHalfHeight) {
    engine::Image picture(size, size);
    // The centre lies between pixels for an even size: 32 gives centre 15.5 and radius 15, so the
    // rim covers distances above 12 up to 15.
    const double c = (size - 1) / 2.0, r = size / 2.0 - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c);
            engine::Color4 p(0, 0, 0, 0);
            if (d <= r)
                p = fill;
            if (d <= r && d > r - 3)
                p = engine::Color4(240, 230, 200, 255);
            // The bar is tested last and so covers fill and rim. At size 32 a mark of 5 spans
            // columns 11 to 20; a mark wider than the disc would also paint the transparent
            // corners.
            if (std::abs(x - c) <= mark && std::abs(y - c) <= markHalfHeight)
                p = engine::Color4(40, 30, 20, 255);
            picture.setPixel(x, y, p);
        }
    return picture;
}

engine::Image digitStrip(int glyphs) {
    engine::Image digits(20 * glyphs, 26);
    // Bars are one pixel wide and start two apart. The tenth is pulled left by one, to column 18
    // beside the ninth at 17, which keeps the last column of the 20-pixel cell clear.
    for (int d = 0; d < glyphs; ++d)
        for (int bar = 0; bar <= d % 10; ++bar)
            for (int y = 3; y < 23; ++y)
                digits.setPixel(20 * d + 1 + bar * 2 - (bar > 8 ? 1 : 0), y, engine::Color4(255, 220, 90, 255));
    return digits;
}

// Only a reference to the folder is kept, so the folder must outlive this object.
GoldenPictures::GoldenPictures(const TempFolder& assets) : assets_(assets) {
    engine::Renderer::shared().resetForTests();
}

GoldenPictures::~GoldenPictures() {
    engine::Renderer::shared().resetForTests();
}

void GoldenPictures::frame(const std::string& name, const engine::Image& picture) const {
    // The texture is loaded from the path of the file just written, and the frame covers the whole
    // picture.
    engine::Texture* texture =
        engine::TextureLibrary::shared().loadTexture(assets_.write("drawn/" + name, picture.encodePng()));
    engine::FrameAtlas::shared().addFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(picture.width()), float(picture.height()))),
        name);
}

void GoldenPictures::file(const std::string& name, const engine::Image& picture) const {
    assets_.write(name, picture.encodePng());
}

} // namespace testsupport
