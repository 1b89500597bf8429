#include "engine/ui/OffscreenCanvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::BlendFactor;
using engine::BlendFunction;
using engine::OffscreenCanvas;
using engine::Point;

class OffscreenCanvasTest : public uitest::UiTest {};

TEST_F(OffscreenCanvasTest, HasWholePixelsAtTheContentScaleFactor) {
    engine::Director::shared().setContentScaleFactor(1.5f);
    OffscreenCanvas* canvas = OffscreenCanvas::create(103.4f, 34.f, engine::PixelFormat::RGBA4444);
    engine::Director::shared().setContentScaleFactor(1.f);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->pixelWidth(), 156);
    EXPECT_EQ(canvas->pixelHeight(), 51);
    EXPECT_EQ(canvas->pixelFormat(), engine::PixelFormat::RGBA4444);
    EXPECT_TRUE(canvas->sprite()->isFlippedY());
    EXPECT_EQ(OffscreenCanvas::create(0, 10), nullptr);
}

TEST_F(OffscreenCanvasTest, RecordsEachDrawOfANodeBetweenBeginAndEnd) {
    // An outline drawn the way outlined labels bake it: six copies around the centre, then the text.
    auto* label = engine::SystemFontLabel::create("Lv", "Arial", 24);
    auto* canvas = OffscreenCanvas::create(label->contentSize().width + 4, label->contentSize().height + 4);
    const BlendFunction additive(BlendFactor::SourceAlpha, BlendFactor::One);
    testsupport::LogCapture log;
    canvas->shapeNode(label);
    EXPECT_EQ(log.count("outside begin and end"), 1u);
    canvas->beginWithClear(engine::Color4F(0, 0, 0, 0));
    label->setColor(engine::Color3::black());
    label->setBlendFunction(additive);
    for (int angle = 0; angle < 360; angle += 60) {
        const float a = float(angle) * 3.14159265f / 180.f;
        label->setPosition(
            Point(canvas->size().width / 2 + std::sin(a) * 2, canvas->size().height / 2 + std::cos(a) * 2));
        canvas->shapeNode(label);
    }
    label->setColor(engine::Color3::white());
    label->setBlendFunction(BlendFunction::forStraightAlpha());
    label->setPosition(Point(canvas->size().width / 2, canvas->size().height / 2));
    canvas->shapeNode(label);
    canvas->end();
    ASSERT_EQ(canvas->drawnNodes().size(), 7u);
    EXPECT_EQ(canvas->drawnNodes()[0].blend, additive);
    EXPECT_EQ(canvas->drawnNodes()[0].color, engine::Color3::black());
    EXPECT_EQ(canvas->drawnNodes()[6].color, engine::Color3::white());
    // The first copy sits 2 points above the centre.
    const Point first = canvas->drawnNodes()[0].transform.apply(label->anchorPointInPoints());
    EXPECT_TRUE(first.nearlyEquals(Point(canvas->size().width / 2, canvas->size().height / 2 + 2)));
    EXPECT_EQ(canvas->drawnNodes()[6].node.get(), label);
}

// A picture is made once per record: drawing again, after the drawn text changed but with every
// position, colour and size the same ("AB" and "BA" are equally wide), shows the new text, in the
// same canvas and in a new canvas made where a freed one stood.
TEST_F(OffscreenCanvasTest, ARecordAgainShowsWhatIsDrawnNow) {
    auto* label = engine::SystemFontLabel::create("AB", "Arial", 24);
    engine::Retained<engine::SystemFontLabel> keep(label);
    const engine::Size size(label->contentSize().width + 4, label->contentSize().height + 4);
    auto bake = [&](OffscreenCanvas* canvas) {
        canvas->beginWithClear(engine::Color4F(0, 0, 0, 0));
        label->setPosition(Point(canvas->size().width / 2, canvas->size().height / 2));
        canvas->shapeNode(label);
        canvas->end();
        auto picture = canvas->pictureFor(*canvas->sprite());
        return picture ? std::vector<uint8_t>(picture->pixels(), picture->pixels() + picture->byteCount())
                       : std::vector<uint8_t>();
    };
    engine::Retained<OffscreenCanvas> canvas(OffscreenCanvas::create(size.width, size.height));
    const std::vector<uint8_t> ab = bake(canvas.get());
    ASSERT_FALSE(ab.empty());
    label->setString("BA");
    ASSERT_EQ(label->contentSize().width + 4, size.width);
    const std::vector<uint8_t> ba = bake(canvas.get());
    EXPECT_NE(ab, ba);

    label->setString("AB");
    EXPECT_EQ(bake(canvas.get()), ab);
    canvas = engine::Retained<OffscreenCanvas>();
    label->setString("BA");
    engine::Retained<OffscreenCanvas> next(OffscreenCanvas::create(size.width, size.height));
    EXPECT_EQ(bake(next.get()), ba);
}

// What a canvas holds shows wherever the canvas's picture shows, even where the canvas's own coordinates lie outside
// the frame: a block recorded at (150, 150) in a canvas of 200 x 200 that the frame shows at (30, 20).
TEST_F(OffscreenCanvasTest, WhatTheCanvasHoldsShowsWhereverItsPictureIsDrawn) {
    engine::Director& director = engine::Director::shared();
    director.setFrameSize(64.f, 48.f);
    director.setDesignResolution(64.f, 48.f, engine::FitPolicy::Cover);
    engine::Retained<OffscreenCanvas> canvas(OffscreenCanvas::create(200.f, 200.f));
    auto* block = engine::ColorLayer::create(engine::Color4(250, 40, 30, 255), 4.f, 4.f);
    engine::Retained<engine::ColorLayer> keep(block);
    block->setPosition(150.f, 150.f);
    canvas->beginWithClear(engine::Color4F(0, 0, 0, 0));
    canvas->shapeNode(block);
    canvas->end();
    canvas->setPosition(30.f - 150.f + 100.f, 20.f - 150.f + 100.f); // the canvas's centre is its anchor
    scene()->addChild(canvas.get());

    auto rasterizer = std::make_unique<engine::SoftwareRasterizer>();
    engine::SoftwareRasterizer* frame = rasterizer.get();
    engine::Renderer::shared().setBackend(std::move(rasterizer));
    engine::Renderer::shared().drawFrame();
    const engine::Color4 shown = frame->frame().pixelAt(31, 48 - 1 - 21);
    engine::Renderer::shared().setBackend(nullptr);
    EXPECT_EQ(shown, engine::Color4(250, 40, 30, 255));
}

} // namespace
