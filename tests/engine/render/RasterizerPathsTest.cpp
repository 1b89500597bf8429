// The rasteriser's ways of drawing (one thread or several bands of rows at once, pixel by pixel
// or four pixels at a time) must give the same bytes, and no rectangle may make it read outside
// a picture.
#include "engine/image/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::BlendFactor;
using engine::BlendFunction;
using engine::Color4;
using engine::DrawList;
using engine::DrawQuad;
using engine::Image;
using engine::Point;
using engine::RasterOptions;
using engine::Rect;

// A reproducible scene of sprites: pictures of every kind of alpha, drawn scaled, turned and
// mirrored, whole or in part (a little outside the picture too), with colours, every blend
// function, triangles, clip rectangles and masks, spread over and beyond the target.
class RandomScene {
public:
    RandomScene(uint32_t seed, int width, int height) : random_(seed), width_(width), height_(height) {
        for (int i = 0; i < 4; ++i)
            pictures_.push_back(randomPicture(1 + below(40), 1 + below(40)));
        // And one of alpha alone on white, as glyphs' pictures are.
        Image white = randomPicture(1 + below(40), 1 + below(40));
        for (std::size_t i = 0; i < white.byteCount(); i += 4)
            white.pixels()[i] = white.pixels()[i + 1] = white.pixels()[i + 2] = 255;
        pictures_.push_back(white);
    }

    DrawList makeList(int quads) {
        DrawList list;
        int open = 0;
        for (int i = 0; i < quads; ++i) {
            const int roll = below(100);
            if (roll < 4) {
                list.pushClipRect(
                    Rect(uniform(-10, width_), uniform(-10, height_), uniform(5, width_), uniform(5, height_)),
                    nullptr);
                ++open;
            } else if (roll < 6) {
                list.beginMask(below(2) ? 1.f : uniform(0, 1), below(2) == 0, nullptr);
                for (int j = below(4) + 1; j > 0; --j)
                    list.addQuad(randomQuad());
                list.endMask();
                ++open;
            } else if (roll < 9 && open > 0) {
                list.popClip();
                --open;
            }
            list.addQuad(randomQuad());
        }
        return list;
    }

    Image randomPicture(int width, int height) {
        Image picture(width, height);
        for (std::size_t i = 0; i < picture.byteCount(); i += 4) {
            for (int c = 0; c < 3; ++c)
                picture.pixels()[i + c] = uint8_t(below(256));
            // Clear and opaque pixels take shortcuts of their own.
            const int kind = below(4);
            picture.pixels()[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(below(256));
        }
        return picture;
    }

    int below(int n) { return int(random_() % uint32_t(n)); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

private:
    DrawQuad randomQuad() {
        using F = BlendFactor;
        static const BlendFunction blends[] = {
            {F::One, F::OneMinusSourceAlpha},  {F::SourceAlpha, F::OneMinusSourceAlpha},
            {F::SourceAlpha, F::One},          {F::One, F::One},
            {F::DestinationColor, F::Zero},    {F::OneMinusDestinationColor, F::SourceColor},
            {F::Zero, F::OneMinusSourceColor}, {F::DestinationAlpha, F::OneMinusDestinationAlpha},
        };
        DrawQuad quad;
        float w = uniform(1, 30), h = uniform(1, 30);
        if (below(5) != 0) {
            auto picture = std::make_shared<Image>(pictures_[std::size_t(below(int(pictures_.size())))]);
            const float pw = float(picture->width()), ph = float(picture->height());
            // Mostly the whole picture or a part of it; sometimes a rectangle reaching past it.
            float u0 = 0, v0 = 0, u1 = pw, v1 = ph;
            if (below(3) == 0) {
                u0 = std::floor(uniform(0, pw));
                v0 = std::floor(uniform(0, ph));
                u1 = u0 + std::ceil(uniform(0.5f, pw - u0));
                v1 = v0 + std::ceil(uniform(0.5f, ph - v0));
            } else if (below(6) == 0) {
                u0 = uniform(-3, 2);
                u1 = pw + uniform(-2, 3);
            }
            if (below(4) == 0)
                std::swap(u0, u1);
            quad.texCoords[DrawQuad::BottomLeft] = Point(u0, v1);
            quad.texCoords[DrawQuad::BottomRight] = Point(u1, v1);
            quad.texCoords[DrawQuad::TopLeft] = Point(u0, v0);
            quad.texCoords[DrawQuad::TopRight] = Point(u1, v0);
            quad.image = picture;
            // One-to-one sprites have a fast path of their own.
            const int scaleKind = below(3);
            const float scale = scaleKind == 0 ? 1.f : uniform(0.3f, 4.f);
            w = std::fabs(u1 - u0) * scale;
            h = std::fabs(v1 - v0) * (scaleKind == 2 ? uniform(0.3f, 4.f) : scale);
        }
        // Unturned, turned a quarter, or turned by any angle; placed on whole pixels or not.
        const int turnKind = below(3);
        const float angle = turnKind == 2 ? uniform(0, 6.2831855f) : 0.f;
        const float cx = below(2) ? std::floor(uniform(-20, width_ + 20)) : uniform(-20, width_ + 20);
        const float cy = below(2) ? std::floor(uniform(-20, height_ + 20)) : uniform(-20, height_ + 20);
        // Quarter turns exactly, so that the sides follow the pixel axes.
        static const float quarterCos[4] = {1, 0, -1, 0}, quarterSin[4] = {0, 1, 0, -1};
        const int quarter = below(4);
        const float ca = turnKind == 1 ? quarterCos[quarter] : std::cos(angle);
        const float sa = turnKind == 1 ? quarterSin[quarter] : std::sin(angle);
        auto place = [&](float x, float y) { return Point(cx + x * ca - y * sa, cy + x * sa + y * ca); };
        quad.corners[DrawQuad::BottomLeft] = place(0, 0);
        quad.corners[DrawQuad::BottomRight] = place(w, 0);
        quad.corners[DrawQuad::TopLeft] = place(0, h);
        quad.corners[DrawQuad::TopRight] = place(w, h);
        if (below(2) == 0) {
            quad.color = engine::Color4F(1, 1, 1, 1);
        } else {
            quad.color = engine::Color4F(uniform(0, 1), uniform(0, 1), uniform(0, 1), below(3) ? uniform(0, 1) : 1.f);
        }
        quad.blend = below(3) ? blends[below(4)] : blends[4 + below(4)];
        quad.triangle = below(10) == 0;
        return quad;
    }

    std::mt19937 random_;
    int width_, height_;
    std::vector<Image> pictures_;
};

bool samePixels(const Image& a, const Image& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), a.byteCount()) == 0;
}

// The first pixel where two pictures differ, for the failure message.
std::string firstDifference(const Image& a, const Image& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color4 p = a.pixelAt(x, y), q = b.pixelAt(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a)
                return "(" + std::to_string(x) + "," + std::to_string(y) + "): " + std::to_string(p.r) + "," +
                       std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) + " against " +
                       std::to_string(q.r) + "," + std::to_string(q.g) + "," + std::to_string(q.b) + "," +
                       std::to_string(q.a);
        }
    return "none";
}

// A quad over the pixels (x0, y0)..(x0 + w, y0 + h) showing the picture rectangle (u0, v0)..(u1, v1) upright.
DrawQuad uprightQuad(std::shared_ptr<Image> picture, float x0, float y0, float w, float h, float u0, float v0, float u1,
                     float v1) {
    DrawQuad quad;
    quad.corners[DrawQuad::BottomLeft] = Point(x0, y0);
    quad.corners[DrawQuad::BottomRight] = Point(x0 + w, y0);
    quad.corners[DrawQuad::TopLeft] = Point(x0, y0 + h);
    quad.corners[DrawQuad::TopRight] = Point(x0 + w, y0 + h);
    quad.texCoords[DrawQuad::BottomLeft] = Point(u0, v1);
    quad.texCoords[DrawQuad::BottomRight] = Point(u1, v1);
    quad.texCoords[DrawQuad::TopLeft] = Point(u0, v0);
    quad.texCoords[DrawQuad::TopRight] = Point(u1, v0);
    quad.image = std::move(picture);
    return quad;
}

// The quad drawn over a random background four pixels at a time changes it, and gives drawing pixel by pixel's bytes.
void expectDrawnAsPixelByPixel(const DrawQuad& quad, RandomScene& scene, int width, int height) {
    DrawList list;
    list.addQuad(quad);
    const Image background = scene.randomPicture(width, height);
    const auto toPixels = engine::FrameGeometry::oneToOne(width, height).designToPixels;
    Image plain = background, vectorized = background;
    engine::SoftwareRasterizer::draw(list, toPixels, plain, RasterOptions{1, false});
    engine::SoftwareRasterizer::draw(list, toPixels, vectorized, RasterOptions{1, true});
    EXPECT_FALSE(samePixels(plain, background));
    EXPECT_TRUE(samePixels(vectorized, plain)) << "first difference at " << firstDifference(vectorized, plain);
}

// Masks whose marks are one run of pixels a row are kept as those runs when drawing is vectorized, and as a byte a
// pixel when it is not: both give the same pixels, whatever the stencil's runs do (meet, touch, stand a pixel apart,
// come from a turned shape or a picture's alpha), and inside another mask or inverted.
TEST(RasterizerPathsTest, MasksKeptAsRunsDrawAsMasksKeptAsBytes) {
    const int width = 40, height = 24;
    auto solid = [](float x0, float y0, float x1, float y1) {
        DrawQuad quad;
        quad.corners[DrawQuad::BottomLeft] = Point(x0, y0);
        quad.corners[DrawQuad::BottomRight] = Point(x1, y0);
        quad.corners[DrawQuad::TopLeft] = Point(x0, y1);
        quad.corners[DrawQuad::TopRight] = Point(x1, y1);
        quad.color = engine::Color4F(1, 1, 1, 1);
        return quad;
    };
    auto turned = [](float cx, float cy, float side) {
        DrawQuad quad;
        const float h = side / 2;
        quad.corners[DrawQuad::BottomLeft] = Point(cx, cy - h);
        quad.corners[DrawQuad::BottomRight] = Point(cx + h, cy);
        quad.corners[DrawQuad::TopLeft] = Point(cx - h, cy);
        quad.corners[DrawQuad::TopRight] = Point(cx, cy + h);
        quad.color = engine::Color4F(1, 1, 1, 1);
        return quad;
    };
    RandomScene scene(7, width, height);
    auto picture = std::make_shared<Image>(scene.randomPicture(12, 9));
    auto pictured = [&](float x0, float y0) {
        DrawQuad quad = solid(x0, y0, x0 + 12, y0 + 9);
        quad.image = picture;
        quad.texCoords[DrawQuad::BottomLeft] = Point(0, 9);
        quad.texCoords[DrawQuad::BottomRight] = Point(12, 9);
        quad.texCoords[DrawQuad::TopLeft] = Point(0, 0);
        quad.texCoords[DrawQuad::TopRight] = Point(12, 0);
        return quad;
    };
    struct Mask {
        float threshold;
        bool inverted;
        std::vector<DrawQuad> stencil;
    };
    struct Case {
        const char* name;
        std::vector<Mask> masks; // each inside the one before
    };
    const Case cases[] = {
        {"two shapes that meet", {{1.f, false, {solid(2, 3, 12, 20), solid(8, 5, 30, 15)}}}},
        {"two shapes that touch", {{1.f, false, {solid(2, 3, 12, 20), solid(12, 5, 30, 15)}}}},
        {"two shapes a pixel apart", {{1.f, false, {solid(2, 3, 12, 20), solid(13, 5, 30, 15)}}}},
        {"a turned shape", {{1.f, false, {turned(20, 12, 18)}}}},
        {"a shape, then a picture's alpha", {{0.5f, false, {solid(2, 3, 12, 20), pictured(20, 6)}}}},
        {"an inverted shape", {{1.f, true, {solid(5, 4, 25, 18)}}}},
        {"a shape inside a shape", {{1.f, false, {solid(2, 3, 30, 20)}}, {1.f, false, {solid(20, 8, 38, 22)}}}},
        {"runs inside two runs",
         {{1.f, false, {solid(2, 3, 12, 20), solid(15, 3, 30, 20)}}, {1.f, false, {solid(8, 8, 38, 22)}}}},
        {"a picture's alpha inside runs", {{1.f, false, {turned(20, 12, 20)}}, {0.5f, false, {pictured(14, 6)}}}},
        {"inverted inside runs", {{1.f, false, {solid(2, 3, 30, 20)}}, {1.f, true, {solid(10, 8, 20, 14)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        for (const Mask& mask : c.masks) {
            list.beginMask(mask.threshold, mask.inverted, nullptr);
            for (const DrawQuad& quad : mask.stencil)
                list.addQuad(quad);
            list.endMask();
        }
        DrawQuad cover = solid(0, 0, float(width), float(height));
        cover.color = engine::Color4F(0.2f, 0.6f, 0.9f, 0.7f);
        list.addQuad(cover);
        list.addQuad(pictured(9, 7));
        for (std::size_t i = 0; i < c.masks.size(); ++i)
            list.popClip();
        const Image background = scene.randomPicture(width, height);
        const auto toPixels = engine::FrameGeometry::oneToOne(width, height).designToPixels;
        Image bytes = background, runs = background;
        engine::SoftwareRasterizer::draw(list, toPixels, bytes, RasterOptions{1, false});
        engine::SoftwareRasterizer::draw(list, toPixels, runs, RasterOptions{1, true});
        EXPECT_FALSE(samePixels(bytes, background)) << "the mask lets something through";
        EXPECT_TRUE(samePixels(runs, bytes)) << "first difference at " << firstDifference(runs, bytes);
    }
}

TEST(RasterizerPathsTest, EveryWayOfDrawingGivesTheScalarPathsBytes) {
    struct Case {
        int width, height;
        int quads;
    };
    // Uneven sizes leave a short last band; a picture lower than a band is drawn in one.
    const Case cases[] = {{157, 203, 400}, {64, 17, 80}, {300, 64, 300}, {1, 1, 20}};
    const RasterOptions variants[] = {{1, true}, {4, true}, {3, false}, {7, true}};
    int scenes = 0, changed = 0;
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", seed " << seed);
            RandomScene scene(seed, c.width, c.height);
            const DrawList list = scene.makeList(c.quads);
            const Image background = scene.randomPicture(c.width, c.height);
            const auto toPixels = engine::FrameGeometry::oneToOne(c.width, c.height).designToPixels;

            Image reference = background;
            engine::SoftwareRasterizer::draw(list, toPixels, reference, RasterOptions{1, false});
            scenes += 1;
            changed += samePixels(reference, background) ? 0 : 1;
            for (const RasterOptions& options : variants) {
                Image drawn = background;
                engine::SoftwareRasterizer::draw(list, toPixels, drawn, options);
                EXPECT_TRUE(samePixels(drawn, reference))
                    << options.threads << " threads, vectorized " << options.vectorized << ": first difference at "
                    << firstDifference(drawn, reference);
            }

            // A whole frame: the clear colour, the list, then opaque alpha, band by band.
            const Color4 clear(uint8_t(scene.below(256)), uint8_t(scene.below(256)), uint8_t(scene.below(256)),
                               uint8_t(scene.below(256)));
            engine::SoftwareRasterizer scalar, threaded;
            scalar.setOptions(RasterOptions{1, false});
            threaded.setOptions(RasterOptions{4, true});
            for (engine::SoftwareRasterizer* r : {&scalar, &threaded}) {
                r->setClearColor(clear);
                r->drawFrame(list, engine::FrameGeometry::oneToOne(c.width, c.height));
            }
            EXPECT_TRUE(samePixels(threaded.frame(), scalar.frame()))
                << "frames: first difference at " << firstDifference(threaded.frame(), scalar.frame());
        }
    }
    // A clip or mask may hide a small scene, but most scenes draw.
    EXPECT_GT(changed, scenes * 3 / 4);
}

// A picture whose clear row ends are known (as labels' pictures are) is drawn only where its rows are not clear, and
// every pixel comes out as when the whole of every row is drawn (a white one in an opaque colour takes the colour
// with its alpha): under every blend function, scaled, turned, mirrored,
// clipped and masked, with one band or several. The pictures' clear pixels keep colours of their own, which the blend
// functions that add the source whatever its alpha show.
TEST(RasterizerPathsTest, PicturesThatKnowTheirClearRowEndsDrawTheSameBytesWritingFewer) {
    std::size_t writtenWhole = 0, writtenKnown = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const int width = 120, height = 90;
        RandomScene scene(seed, width, height);
        const DrawList list = scene.makeList(250);
        // Each picture with clear ends of random lengths and a few wholly clear rows, once as it is and once with its
        // spans found.
        std::map<const Image*, std::pair<std::shared_ptr<Image>, std::shared_ptr<Image>>> pictures;
        DrawList whole, known;
        for (const engine::DrawCommand& command : list.commands()) {
            for (DrawList* copy : {&whole, &known}) {
                if (command.kind == engine::DrawCommandKind::PushClipRect)
                    copy->pushClipRect(command.rect, nullptr);
                else if (command.kind == engine::DrawCommandKind::BeginMask)
                    copy->beginMask(command.alphaThreshold, command.inverted, nullptr);
                else if (command.kind == engine::DrawCommandKind::EndMask)
                    copy->endMask();
                else if (command.kind == engine::DrawCommandKind::PopClip)
                    copy->popClip();
            }
            if (command.kind != engine::DrawCommandKind::Quad)
                continue;
            DrawQuad quad = command.quad;
            if (quad.image) {
                auto& pair = pictures[quad.image.get()];
                if (!pair.first) {
                    auto margined = std::make_shared<Image>(*quad.image);
                    for (int y = 0; y < margined->height(); ++y) {
                        const int w = margined->width();
                        const bool clearRow = scene.below(5) == 0;
                        const int left = clearRow ? w : scene.below(w / 2 + 1), right = scene.below(w / 2 + 1);
                        for (int x = 0; x < w; ++x)
                            if (x < left || x >= w - right)
                                margined->row(y)[x * 4 + 3] = 0;
                    }
                    pair.first = margined;
                    pair.second = std::make_shared<Image>(*margined);
                    pair.second->findAlphaSpans();
                    ASSERT_NE(pair.second->alphaSpans(), nullptr);
                }
                quad.image = pair.first;
                whole.addQuad(quad);
                quad.image = pair.second;
                known.addQuad(quad);
            } else {
                whole.addQuad(quad);
                known.addQuad(quad);
            }
        }
        const Image background = scene.randomPicture(width, height);
        const auto toPixels = engine::FrameGeometry::oneToOne(width, height).designToPixels;
        Image reference = background;
        engine::SoftwareRasterizer::draw(whole, toPixels, reference, RasterOptions{1, false});
        for (const RasterOptions& options : {RasterOptions{1, false}, RasterOptions{1, true}, RasterOptions{4, true}}) {
            Image drawn = background;
            engine::SoftwareRasterizer::draw(known, toPixels, drawn, options);
            EXPECT_TRUE(samePixels(drawn, reference))
                << options.threads << " threads, vectorized " << options.vectorized << ": first difference at "
                << firstDifference(drawn, reference);
        }
        engine::SoftwareRasterizer frameWhole, frameKnown;
        frameWhole.drawFrame(whole, engine::FrameGeometry::oneToOne(width, height));
        frameKnown.drawFrame(known, engine::FrameGeometry::oneToOne(width, height));
        EXPECT_TRUE(samePixels(frameKnown.frame(), frameWhole.frame()))
            << "frames: first difference at " << firstDifference(frameKnown.frame(), frameWhole.frame());
        EXPECT_LE(frameKnown.pixelsWritten(), frameWhole.pixelsWritten());
        writtenWhole += frameWhole.pixelsWritten();
        writtenKnown += frameKnown.pixelsWritten();
    }
    EXPECT_LT(writtenKnown, writtenWhole);
}

// A white picture with its alpha spans known (a glyph's picture), drawn one to one in a colour, comes out as drawing
// pixel by pixel gives it: in an opaque colour (the colour taken with the picture's alpha), a translucent one and
// white, under both over blends.
TEST(RasterizerPathsTest, WhitePicturesInAColourDrawAsPixelByPixel) {
    const int width = 48, height = 20;
    RandomScene scene(11, width, height);
    auto picture = std::make_shared<Image>(scene.randomPicture(37, 14));
    for (std::size_t i = 0; i < picture->byteCount(); i += 4)
        picture->pixels()[i] = picture->pixels()[i + 1] = picture->pixels()[i + 2] = 255;
    picture->findAlphaSpans();
    ASSERT_TRUE(picture->whiteWhenSpansFound());
    const engine::Color4F colours[] = {{0.9f, 0.3f, 0.1f, 1.f}, {0.2f, 0.8f, 0.5f, 0.6f}, {1.f, 1.f, 1.f, 1.f}};
    const BlendFunction blends[] = {BlendFunction::forStraightAlpha(),
                                    {BlendFactor::One, BlendFactor::OneMinusSourceAlpha}};
    for (const engine::Color4F& colour : colours)
        for (const BlendFunction& blend : blends) {
            SCOPED_TRACE(testing::Message() << "colour alpha " << colour.a << ", source factor "
                                            << int(blend.source));
            DrawQuad quad = uprightQuad(picture, 3, 2, 37, 14, 0, 0, 37, 14);
            quad.color = colour;
            quad.blend = blend;
            expectDrawnAsPixelByPixel(quad, scene, width, height);
        }
}

// A picture shown one to one whose rectangle reaches past the picture's edges (by a pixel or two on either side, across
// or down) repeats the edge pixels as drawing pixel by pixel does, under both over blends, in white and in a colour,
// with its alpha spans known and not, placed on whole pixels and between them.
TEST(RasterizerPathsTest, OneToOnePicturesReachingPastTheirEdgesRepeatTheEdgesAsPixelByPixel) {
    const int width = 40, height = 30;
    RandomScene scene(23, width, height);
    const Image source = scene.randomPicture(17, 9);
    struct Reach {
        float u0, u1, v0, v1;
    };
    const Reach reaches[] = {{0, 17, 0, 9},  {0, 18, 0, 9},   {-1, 17, 0, 9},
                             {-2, 19, 0, 9}, {0, 17, -1, 10}, {-1, 18, -2, 11}};
    const BlendFunction blends[] = {BlendFunction::forStraightAlpha(),
                                    {BlendFactor::One, BlendFactor::OneMinusSourceAlpha}};
    for (const Reach& reach : reaches)
        for (const BlendFunction& blend : blends)
            for (bool spans : {false, true})
                for (float offset : {0.f, 0.4f}) {
                    SCOPED_TRACE(testing::Message()
                                 << "columns " << reach.u0 << ".." << reach.u1 << ", rows " << reach.v0 << ".."
                                 << reach.v1 << ", source factor " << int(blend.source) << ", spans " << spans
                                 << ", offset " << offset);
                    auto picture = std::make_shared<Image>(source);
                    if (spans)
                        picture->findAlphaSpans();
                    DrawQuad quad = uprightQuad(picture, 5 + offset, 4 + offset, reach.u1 - reach.u0,
                                                reach.v1 - reach.v0, reach.u0, reach.v0, reach.u1, reach.v1);
                    quad.blend = blend;
                    for (const engine::Color4F& colour :
                         {engine::Color4F(1, 1, 1, 1), engine::Color4F(0.8f, 0.4f, 0.2f, 0.7f)}) {
                        quad.color = colour;
                        expectDrawnAsPixelByPixel(quad, scene, width, height);
                    }
                }
}

// A picture rectangle from a damaged atlas or font (huge, endless or not a number) shows at most
// the picture's own pixels and never reads past them; an endless one shows nothing.
TEST(RasterizerPathsTest, HugeOrNonFinitePictureRectanglesStayInsideThePicture) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float u0, v0, u1, v1;
        bool drawsSomething;
    };
    const Case cases[] = {
        {"x 1000, width 3e9", 1000.f, 0.f, 1000.f + 3e9f, 8.f, false},
        {"x 0, width 3e9", 0.f, 0.f, 3e9f, 8.f, true},
        {"y inf", 0.f, inf, 8.f, inf, false},
        {"height inf", 0.f, 0.f, 8.f, inf, false},
        {"x -inf", -inf, 0.f, 8.f, 8.f, false},
        {"y -3e9, height 3e9 + 8", 0.f, -3e9f, 8.f, 8.f, true},
        {"x -3e9", -3e9f, -3e9f, -3e9f + 8.f, -3e9f + 8.f, false},
        {"width nan", 0.f, 0.f, nan, 8.f, false},
    };
    const Color4 texel(10, 200, 30, 255), below(1, 2, 3, 255);
    auto picture = std::make_shared<Image>(16, 16);
    picture->fill(texel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawQuad quad;
        quad.corners[DrawQuad::BottomLeft] = Point(2, 2);
        quad.corners[DrawQuad::BottomRight] = Point(30, 2);
        quad.corners[DrawQuad::TopLeft] = Point(2, 30);
        quad.corners[DrawQuad::TopRight] = Point(30, 30);
        quad.texCoords[DrawQuad::BottomLeft] = Point(c.u0, c.v1);
        quad.texCoords[DrawQuad::BottomRight] = Point(c.u1, c.v1);
        quad.texCoords[DrawQuad::TopLeft] = Point(c.u0, c.v0);
        quad.texCoords[DrawQuad::TopRight] = Point(c.u1, c.v0);
        quad.image = picture;
        DrawList list;
        list.addQuad(quad);
        for (const RasterOptions& options : {RasterOptions{1, false}, RasterOptions{4, true}}) {
            Image target(32, 32);
            target.fill(below);
            engine::SoftwareRasterizer::draw(list, engine::FrameGeometry::oneToOne(32, 32).designToPixels, target,
                                             options);
            int drawn = 0, other = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const Color4 p = target.pixelAt(x, y);
                    if (p.r == texel.r && p.g == texel.g && p.b == texel.b)
                        ++drawn;
                    else if (p.r != below.r || p.g != below.g || p.b != below.b)
                        ++other;
                }
            EXPECT_EQ(other, 0) << "pixels that are neither the picture's nor the background's";
            EXPECT_EQ(drawn > 0, c.drawsSomething) << drawn << " pixels drawn";
        }
    }
}

} // namespace
