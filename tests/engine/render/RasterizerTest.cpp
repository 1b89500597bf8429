/*
 * Draws small scenes and hand-built draw lists with the software rasteriser and compares the
 * pixels with boxes and colours worked out beforehand. Scene cases hang nodes under the fixture's
 * scene and read the image that renderFrame returns; list cases fill a DrawList and give it to
 * SoftwareRasterizer directly, so the scene plays no part in them. Scene heights run up from the
 * bottom edge while image rows run down from the top, so a height y in the 48-pixel frame appears
 * as row 48 - y. Pictures go through temporary PNG or PVR files, because sprites and textures are
 * loaded by way of the shared library that the fixture resets around each test.
 */
#include "engine/image/TextureLibrary.h"
#include "engine/render/CustomDrawing.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/engine/render/PixelChecks.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

using engine::BlendFactor;
using engine::BlendFunction;
using engine::Color4;
using engine::ColorLayer;
using engine::Image;
using engine::Node;
using engine::PixelFormat;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;

using pixelchecks::boxOf;
using pixelchecks::PixelBox;

// The position is the layer's lower-left corner, which the expected boxes rely on: a 10 x 6 fill
// at (3, 2) spans x 3..13 and y 2..8.
ColorLayer* fill(const Color4& color, float x, float y, float w, float h) {
    ColorLayer* layer = ColorLayer::create(color, w, h);
    layer->setPosition(x, y);
    return layer;
}

// Draws through a function of the test inside the tree.
class Drawer : public Node, public engine::CustomDrawing {
public:
    // Either may stay empty. Both are tested before the call, since calling an empty std::function
    // throws.
    std::function<void(engine::DrawContext&)> before, after;
    // A clip or mask pushed here is still in force while the children draw, so afterChildren has
    // to pop exactly as many as were pushed, or the nodes drawn later are clipped too.
    void beforeChildren(engine::DrawContext& context) override {
        if (before)
            before(context);
    }
    void afterChildren(engine::DrawContext& context) override {
        if (after)
            after(context);
    }
};

using RasterizerTest = RenderFixture;

// A pixel belongs to a fill when its centre, at n + 0.5, lies inside the rectangle; partly covered
// pixels are either drawn whole or not at all. The fills are opaque, so their exact colours can be
// searched for in the frame.
TEST_F(RasterizerTest, FillsCoverThePixelsWhoseCentresTheyContain) {
    const Color4 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    scene->addChild(fill(red, 3.f, 2.f, 10.f, 6.f));
    // Fractional edges: centres 20.5..22.5 across, 30.5..31.5 up.
    scene->addChild(fill(green, 20.2f, 30.f, 2.6f, 1.9f));
    // Two halves meeting at x = 40.5 leave no gap and no overlap.
    scene->addChild(fill(blue, 35.25f, 10.f, 5.25f, 4.f));
    // The shared edge runs exactly through the centres of column 40, so the edge rule alone
    // decides which half draws it. The second half ends at 45.75, past the centre at 45.5, which
    // makes 46 the right end of the joint box.
    scene->addChild(fill(blue, 40.5f, 10.f, 5.25f, 4.f));
    const Image frame = renderFrame();
    ASSERT_EQ(frame.width(), 64);
    ASSERT_EQ(frame.height(), 48);
    // A PixelBox holds left, top, right and bottom in image rows, with right and bottom one past
    // the last pixel. The red fill's heights 2..8 become rows 40..46.
    EXPECT_EQ(boxOf(frame, red), (PixelBox{3, 48 - 8, 13, 48 - 2}));
    EXPECT_EQ(boxOf(frame, green), (PixelBox{20, 48 - 32, 23, 48 - 30}));
    EXPECT_EQ(boxOf(frame, blue), (PixelBox{35, 48 - 14, 46, 48 - 10}));
}

// Works out the blend equation in doubles for each pair of factors and compares it with the
// rasteriser's 8-bit result. With SourceAlpha and OneMinusSourceAlpha, red is 200 * 128/255 + 100
// * 127/255, about 150.2.
TEST_F(RasterizerTest, BlendFunctionsFollowTheBlendEquation) {
    using F = BlendFactor;
    const Color4 below(100, 50, 200, 255);
    const Color4 source(200, 100, 40, 128);
    // Here s and d are the values of the channel being worked out, while sa and da are the two
    // alphas whichever channel it is. For the alpha channel s equals sa, so SourceColor then acts
    // as SourceAlpha.
    auto factor = [](F f, double s, double d, double sa, double da) {
        switch (f) {
        case F::Zero:
            return 0.0;
        case F::One:
            return 1.0;
        case F::SourceColor:
            return s;
        case F::OneMinusSourceColor:
            return 1.0 - s;
        case F::SourceAlpha:
            return sa;
        case F::OneMinusSourceAlpha:
            return 1.0 - sa;
        case F::DestinationColor:
            return d;
        case F::OneMinusDestinationColor:
            return 1.0 - d;
        case F::DestinationAlpha:
            return da;
        case F::OneMinusDestinationAlpha:
            return 1.0 - da;
        }
        // Reached only by a value that is none of the listed factors.
        return 0.0;
    };
    // The destination is opaque, so in the last pair DestinationAlpha is 1 and its complement 0:
    // the result must be the source itself, alpha 128 included.
    const BlendFunction blends[] = {
        {F::One, F::OneMinusSourceAlpha},  {F::SourceAlpha, F::OneMinusSourceAlpha},
        {F::SourceAlpha, F::One},          {F::One, F::One},
        {F::DestinationColor, F::Zero},    {F::OneMinusDestinationColor, F::SourceColor},
        {F::Zero, F::OneMinusSourceColor}, {F::DestinationAlpha, F::OneMinusDestinationAlpha},
    };
    for (const BlendFunction& blend : blends) {
        SCOPED_TRACE(testing::Message() << "blend " << int(blend.source) << "/" << int(blend.destination));
        engine::DrawList list;
        engine::DrawQuad quad;
        // The corners go bottom pair first, then top pair, each from left to right, not round the
        // outline. Swapping the last two would cross the quad's sides.
        quad.corners[0] = Point(0, 0);
        quad.corners[1] = Point(4, 0);
        quad.corners[2] = Point(0, 4);
        quad.corners[3] = Point(4, 4);
        quad.color = engine::Color4F(source);
        quad.blend = blend;
        list.addQuad(quad);
        // The target has the same 4 x 4 size as the one-to-one geometry below, so the quad covers
        // it entirely. It must hold its background before the draw, because that is the
        // destination the quad blends with.
        Image target(4, 4);
        target.fill(below);
        engine::SoftwareRasterizer::draw(list, engine::FrameGeometry::oneToOne(4, 4).designToPixels, target);
        const Color4 got = target.pixelAt(1, 1);
        const double s[4] = {source.r / 255.0, source.g / 255.0, source.b / 255.0, source.a / 255.0};
        const double d[4] = {below.r / 255.0, below.g / 255.0, below.b / 255.0, below.a / 255.0};
        const uint8_t gotChannels[4] = {got.r, got.g, got.b, got.a};
        for (int c = 0; c < 4; ++c) {
            // Alpha goes through the same equation as the colours: with SourceAlpha and
            // OneMinusSourceAlpha it comes to 128 * 128/255 + 255 * 127/255, about 191.
            const double v = s[c] * factor(blend.source, s[c], d[c], s[3], d[3]) +
                             d[c] * factor(blend.destination, s[c], d[c], s[3], d[3]);
            // Sums above 1 saturate: One with One gives red 200 + 100 = 300, expected as 255. The
            // tolerance admits one step of 8-bit rounding and a little floating-point noise.
            EXPECT_NEAR(gotChannels[c], std::min(1.0, v) * 255.0, 1.01) << "channel " << c;
        }
    }
}

// Shows one 4 x 2 picture twice, at double size and mirrored both ways. The comparisons are exact,
// so a colour mixed from two neighbouring pixels would fail them.
TEST_F(RasterizerTest, PicturesAreSampledByNearestPixelAndMirrored) {
    Image picture(4, 2);
    for (int x = 0; x < 4; ++x) {
        // The columns hold 10, 70, 130 and 190, in red for the top row and in green for the bottom
        // one, so a colour read back tells which picture pixel it came from.
        picture.setPixel(x, 0, Color4(uint8_t(10 + x * 60), 0, 0, 255));
        picture.setPixel(x, 1, Color4(0, uint8_t(10 + x * 60), 0, 255));
    }
    Sprite* sprite = Sprite::createFromFile(writePng("strip.png", picture));
    ASSERT_NE(sprite, nullptr);
    // With the anchor at the lower-left corner the doubled picture spans x 8..16 and y 8..12, that
    // is rows 36..40, and its edges fall between pixels.
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(8.f, 8.f);
    sprite->setScale(2.f);
    scene->addChild(sprite);
    // Built on the first sprite's texture, so the mirroring can only come from this sprite's own
    // settings and not from different pixels.
    Sprite* mirrored = Sprite::createFromTexture(sprite->texture());
    mirrored->setAnchorPoint(Point(0, 0));
    mirrored->setPosition(30.f, 8.f);
    mirrored->setFlippedX(true);
    mirrored->setFlippedY(true);
    scene->addChild(mirrored);

    const Image frame = renderFrame();
    // Each picture pixel becomes 2 x 2 frame pixels; the picture's top row is up on the screen.
    for (int x = 0; x < 8; ++x) {
        // Integer division pairs the columns: 8 and 9 show 10, 10 and 11 show 70. Row 36 lies in
        // the upper picture row, and row 39 below lies in the lower one.
        EXPECT_EQ(frame.pixelAt(8 + x, 48 - 12), Color4(uint8_t(10 + (x / 2) * 60), 0, 0, 255)) << x;
        EXPECT_EQ(frame.pixelAt(8 + x, 48 - 9), Color4(0, uint8_t(10 + (x / 2) * 60), 0, 255)) << x;
    }
    // At normal size the mirrored sprite fills rows 38 and 39. Flipping in y brings the green row
    // on top, and flipping in x makes column 30 show the picture's last column, 190.
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(frame.pixelAt(30 + x, 48 - 10), Color4(0, uint8_t(10 + (3 - x) * 60), 0, 255)) << x;
        EXPECT_EQ(frame.pixelAt(30 + x, 48 - 9), Color4(uint8_t(10 + (3 - x) * 60), 0, 0, 255)) << x;
    }
}

// Checks that turning back, trimming and offsetting combine correctly. Each corner has its own
// colour, so a wrong turn or a mirrored frame cannot pass for the right one.
TEST_F(RasterizerTest, RotatedTrimmedAtlasFramesShowUpright) {
    // A 3 x 2 picture with four distinct corners, stored in the atlas turned a quarter turn
    // clockwise at (1, 1) (covering 2 x 3 there), trimmed out of a 7 x 4 source with its centre
    // moved by (1, -1).
    const Color4 tl(255, 0, 0, 255), tr(0, 255, 0, 255), bl(0, 0, 255, 255), br(255, 255, 0, 255),
        mid(255, 255, 255, 255);
    Image atlas(6, 6);
    // Grey appears nowhere in the picture, so a sample taken outside the frame's area of the atlas
    // is recognisable.
    atlas.fill(Color4(80, 80, 80, 255));
    // Upright picture p(x, y) (y down) is stored at (1 + (2 - 1 - y), 1 + x).
    const Color4 upright[2][3] = {{tl, mid, tr}, {bl, mid, br}};
    // The top-left pixel lands at (2, 1), the top-right at (2, 3), the bottom-left at (1, 1) and
    // the bottom-right at (1, 3): in the atlas the picture's top edge runs down the right-hand
    // column.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            atlas.setPixel(1 + (1 - y), 1 + x, upright[y][x]);
    engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(writePng("atlas.png", atlas));
    ASSERT_NE(texture, nullptr);
    // The rectangle carries the upright size 3 x 2 although the atlas area is 2 x 3; the true flag
    // marks the frame as turned. The offset is in y-up units, so -1 moves the picture down.
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture, Rect(Point(1, 1), Size(3, 2)), true, Point(1.f, -1.f), Size(7, 4));
    Sprite* sprite = Sprite::createFromFrame(frame);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10.f, 10.f);
    scene->addChild(sprite);

    const Image out = renderFrame();
    // Content 7 x 4 from (10, 10); the trimmed 3 x 2 picture's lower-left at (10 + 2 + 1, 10 + 1 - 1).
    const int left = 13, bottom = 10;
    // Takes offsets from the picture's lower-left pixel with y up. The extra 1 is there because
    // row 47 is the lowest: yUp 0 reads row 37 and yUp 1 reads row 36.
    auto at = [&](int x, int yUp) { return out.pixelAt(left + x, 48 - 1 - (bottom + yUp)); };
    EXPECT_EQ(at(0, 1), tl);
    EXPECT_EQ(at(2, 1), tr);
    EXPECT_EQ(at(0, 0), bl);
    EXPECT_EQ(at(2, 0), br);
    EXPECT_EQ(at(1, 0), mid);
    EXPECT_EQ(at(-1, 0), Color4(0, 0, 0, 255)); // nothing of the atlas around the frame
    EXPECT_EQ(at(3, 1), Color4(0, 0, 0, 255));
}

// A red layer as large as the frame is drawn under each clip, so the box of red pixels is the area
// that the clip lets through.
TEST_F(RasterizerTest, ClipRectanglesAndMasksLimitTheirChildren) {
    const Color4 red(255, 0, 0, 255);
    struct Case {
        const char* name;
        std::function<void(engine::DrawContext&)> before;
        // The number of clips that before leaves open: one for each pushed rectangle and one for
        // each finished mask.
        int pops;
        PixelBox expected;
    };
    const Case cases[] = {
        {"clip rectangle",
         [](engine::DrawContext& c) { c.pushClipRect(Rect(Point(10, 10), Size(20, 5))); },
         1,
         {10, 48 - 15, 30, 48 - 10}},
        {"nested clip rectangles",
         [](engine::DrawContext& c) {
             // Nested rectangles intersect: x 10..30 with 25..55 leaves 25..30, and y 10..30 with
             // 0..12 leaves 10..12.
             c.pushClipRect(Rect(Point(10, 10), Size(20, 20)));
             c.pushClipRect(Rect(Point(25, 0), Size(30, 12)));
         },
         2,
         {25, 48 - 12, 30, 48 - 10}},
        {"mask",
         [](engine::DrawContext& c) {
             // At threshold 1 the alpha of the mask's content does not count: this fill has alpha
             // 0 and still opens its whole rectangle.
             c.beginMask(1.f, false);
             c.addFill(Rect(Point(5, 5), Size(6, 7)), engine::Color4F(1, 1, 1, 0));
             c.endMask();
         },
         1,
         {5, 48 - 12, 11, 48 - 5}},
        {"mask with an alpha threshold",
         [](engine::DrawContext& c) {
             // Below 1 the threshold is compared with the content's alpha, so the 0.4 fill opens
             // nothing and only the 3 x 3 fill at 0.6 does.
             c.beginMask(0.5f, false);
             c.addFill(Rect(Point(5, 5), Size(6, 7)), engine::Color4F(1, 1, 1, 0.4f));
             c.addFill(Rect(Point(20, 20), Size(3, 3)), engine::Color4F(1, 1, 1, 0.6f));
             c.endMask();
         },
         1,
         {20, 48 - 23, 23, 48 - 20}},
        {"inverted mask inside a clip rectangle",
         [](engine::DrawContext& c) {
             // The mask opens what its content leaves uncovered, heights 40..48, and the outer
             // rectangle still holds, which leaves x 0..20 in rows 0..8.
             c.pushClipRect(Rect(Point(0, 0), Size(20, 48)));
             c.beginMask(1.f, true);
             c.addFill(Rect(Point(0, 0), Size(64, 40)), engine::Color4F(1, 1, 1, 1));
             c.endMask();
         },
         2,
         {0, 0, 20, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        auto* drawer = engine::createAutoreleased<Drawer>();
        drawer->before = c.before;
        // Copied into a local so that the lambda carries the number itself and does not depend on
        // the loop's reference.
        const int pops = c.pops;
        drawer->after = [pops](engine::DrawContext& context) {
            for (int i = 0; i < pops; ++i)
                context.popClip();
        };
        drawer->addChild(fill(red, 0.f, 0.f, 64.f, 48.f));
        // Added before the blue fill because children of equal order draw in the order they were
        // added; the blue one must come after the pops to show that clipping has ended.
        scene->addChild(drawer);
        // Drawn after the clipping node: not clipped.
        scene->addChild(fill(Color4(0, 0, 255, 255), 60.f, 0.f, 4.f, 4.f));
        const Image frame = renderFrame();
        EXPECT_EQ(boxOf(frame, red), c.expected);
        EXPECT_EQ(boxOf(frame, Color4(0, 0, 255, 255)), (PixelBox{60, 44, 64, 48}));
    }
}

// Cover takes the larger of the two axis scales and Contain the smaller. For 1280 x 960 in 800 x
// 480 these are 0.625 and 0.5. Under Cover the square spans x 125..187.5, whose right edge also
// falls on a pixel centre, so column 187 stays empty.
TEST_F(RasterizerTest, TheDesignResolutionIsFittedIntoTheFrame) {
    const Color4 red(255, 0, 0, 255);
    struct Case {
        const char* name;
        int frameWidth, frameHeight;
        engine::FitPolicy policy;
        PixelBox expected;
    };
    // Design 1280 x 960; a 100 x 100 square at (200, 100).
    const Case cases[] = {
        {"half size", 640, 480, engine::FitPolicy::Cover, {100, 480 - 100, 150, 480 - 50}},
        // Wider frame: scale 0.625 covers the width; 96 design units are cropped at top and bottom.
        // The bottom edge falls on a pixel centre, which (as on a GPU) is left out.
        {"cover crops", 800, 480, engine::FitPolicy::Cover, {125, 480 - 65, 187, 480 - 3}},
        // Same frame, fit inside: scale 0.5, centred with 80 pixels of border left and right.
        {"contain shows all", 800, 480, engine::FitPolicy::Contain, {180, 480 - 100, 230, 480 - 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the 64 x 48 frame made by SetUp, or the one left by the previous case, together
        // with its fit policy.
        useFrame(c.frameWidth, c.frameHeight, 1280.f, 960.f, c.policy);
        scene->removeAllChildren();
        scene->addChild(fill(red, 200.f, 100.f, 100.f, 100.f));
        const Image frame = renderFrame();
        EXPECT_EQ(frame.width(), c.frameWidth);
        EXPECT_EQ(frame.height(), c.frameHeight);
        EXPECT_EQ(boxOf(frame, red), c.expected);
    }
}

TEST_F(RasterizerTest, TexturesShowTheirPixelFormatAndAlphaKind) {
    // A PNG loaded while the default pixel format is RGBA4444 shows 4-bit channels.
    Image picture(2, 2);
    // Four bits are kept and repeated on reading: 0x12 becomes 0x11, 0x7f becomes 0x77, and 0xee
    // stays as it is.
    picture.fill(Color4(0x12, 0x7f, 0xee, 255));
    const std::string png = writePng("colour.png", picture);
    // The default applies while the file is loaded, and the texture keeps its format from then on.
    // Putting it back before the frame is drawn does not restore the lost bits.
    engine::TextureLibrary::shared().setDefaultPixelFormat(PixelFormat::RGBA4444);
    Sprite* reduced = Sprite::createFromFile(png);
    engine::TextureLibrary::shared().setDefaultPixelFormat(PixelFormat::RGBA8888);
    ASSERT_NE(reduced, nullptr);
    // No anchor is set, so the 2 x 2 picture is centred on this point and covers x 4..6 and y
    // 4..6. The pixel read later, column 5 in row 43, lies inside it.
    reduced->setPosition(5.f, 5.f);
    scene->addChild(reduced);

    // A premultiplied PVR at half opacity: colour and alpha both halve, then "over".
    engine::TextureLibrary::shared().setPvrAlphaPremultiplied(true);
    const std::vector<Color4> pixels(4, Color4(100, 0, 0, 200));
    Sprite* glow =
        Sprite::createFromFile(folder.write("glow.pvr", picturefiles::pvr2(PixelFormat::RGBA8888, 2, 2, pixels)));
    ASSERT_NE(glow, nullptr);
    // 128 of 255 takes the stored red from 100 to about 50 and the alpha from 200 to about 100.
    glow->setOpacity(128);
    glow->setPosition(20.f, 5.f);
    scene->addChild(glow);

    // A blue background shows how much the glow lets through, separately from the red it adds.
    const Image frame = renderFrame(Color4(0, 0, 200, 255));
    EXPECT_EQ(frame.pixelAt(5, 48 - 5), Color4(0x11, 0x77, 0xee, 255));
    const Color4 g = frame.pixelAt(20, 48 - 5);
    // Premultiplied red is added as it stands. Taken as straight alpha it would be multiplied by
    // 100/255 and come out near 39.
    EXPECT_NEAR(g.r, 50, 1);
    EXPECT_NEAR(g.b, 200 * (255 - 100) / 255, 1);
}

TEST_F(RasterizerTest, APictureThatDoesNotDecodeGivesNoSpriteAndLogsOnce) {
    // The header reads; the pixel data is cut short.
    const std::vector<Color4> pixels(16, Color4(255, 255, 255, 255));
    const std::string file = picturefiles::pvr2(PixelFormat::RGBA8888, 4, 4, pixels);
    // The capture has to exist before the load, since the message is expected from the failing
    // createFromFile.
    testsupport::LogCapture log;
    // Eight bytes are two of the sixteen 4-byte pixels, so the file names a size that its data
    // does not fill.
    EXPECT_EQ(Sprite::createFromFile(folder.write("cut.pvr", file.substr(0, file.size() - 8))), nullptr);
    // Drawing a frame after the failure must not bring a second message about the same file.
    renderFrame();
    EXPECT_EQ(log.count("cut.pvr"), 1u);
}

} // namespace

namespace {

// A picture of `side` x `side` pixels of varied colours, every alpha `alpha` (or varied below 255 when 0).
Image variedPicture(int side, int alpha, int seed) {
    // The casts wrap on purpose-sized products: red in column 7 with seed 1 is 270, stored as 14.
    // With alpha 0 the remainder by 255 stays within 0..254, so no pixel is fully opaque; at side
    // 8 and seed 2 the alphas run from 2 to 184.
    Image picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y,
                             Color4(uint8_t(x * 37 + seed * 11), uint8_t(y * 53 + seed), uint8_t((x ^ y) * 29 + seed),
                                    uint8_t(alpha ? alpha : (x * 19 + y * 7 + seed) % 255)));
    return picture;
}

// Places the picture with its bottom-left corner at (x, y) and turns it about that corner by turn
// radians, anticlockwise with y up. The quad only points to the texture, which must live until the
// list has been drawn.
engine::DrawQuad pictureQuad(const engine::Texture* texture, float x, float y, float w, float h, float turn = 0.f) {
    engine::DrawQuad quad;
    const float c = std::cos(turn), s = std::sin(turn);
    // A quarter turn sends the bottom-right corner (w, 0) to (x, y + w). With no turn the cosine
    // is 1 and the sine 0, so the edges stay exactly parallel to the axes.
    auto at = [&](float dx, float dy) { return Point(x + dx * c - dy * s, y + dx * s + dy * c); };
    quad.corners[engine::DrawQuad::BottomLeft] = at(0, 0);
    quad.corners[engine::DrawQuad::BottomRight] = at(w, 0);
    quad.corners[engine::DrawQuad::TopLeft] = at(0, h);
    quad.corners[engine::DrawQuad::TopRight] = at(w, h);
    // One side serves both directions, so the picture must be square. Texture coordinates count
    // picture pixels from the top row down, which is why the bottom corners take side and the top
    // ones 0.
    const float side = float(texture->pixelWidth());
    quad.texCoords[engine::DrawQuad::BottomLeft] = Point(0, side);
    quad.texCoords[engine::DrawQuad::BottomRight] = Point(side, side);
    quad.texCoords[engine::DrawQuad::TopLeft] = Point(0, 0);
    quad.texCoords[engine::DrawQuad::TopRight] = Point(side, 0);
    quad.texture = texture;
    quad.color = engine::Color4F(1.f, 1.f, 1.f, 1.f);
    return quad;
}

} // namespace

// A frame whose first pictures are opaque skips the clear under them and, when no quad reads the alpha below it,
// the pass that makes the frame opaque: its pixels are still those of the clear, the list drawn over it through the
// plain blending paths, and every alpha set to 255.
TEST_F(RasterizerTest, FramesOverOpaquePicturesGiveTheClearedFramesPixels) {
    // Neither number divides by four, so the rows cannot be shared evenly among four threads, and
    // a row does not split into equal groups of four pixels.
    const int width = 61, height = 47;
    engine::TextureLibrary& library = engine::TextureLibrary::shared();
    const engine::Texture* ground = library.loadTexture(writePng("ground.png", variedPicture(8, 255, 1)));
    const engine::Texture* figure = library.loadTexture(writePng("figure.png", variedPicture(8, 0, 2)));
    ASSERT_TRUE(ground && figure);
    // The covering shortcut rests on this flag, so both kinds of texture are confirmed before the
    // frames are compared.
    EXPECT_TRUE(ground->opaque());
    EXPECT_FALSE(figure->opaque());

    for (const bool readsAlphaBelow : {false, true}) {
        SCOPED_TRACE(readsAlphaBelow ? "a quad reads the alpha below" : "no quad reads the alpha below");
        engine::DrawList list;
        // Ground at twice its size at whole and half-pixel offsets, with gaps between the tiles and one overlap.
        for (const auto& [x, y] : std::initializer_list<std::pair<float, float>>{
                 {0.f, 0.f}, {16.f, 0.f}, {33.5f, 0.25f}, {0.f, 17.f}, {12.f, 15.f}, {40.5f, 20.f}})
            list.addQuad(pictureQuad(ground, x, y, 16.f, 16.f));
        engine::DrawQuad solid;
        solid.corners[engine::DrawQuad::BottomLeft] = Point(2, 36);
        solid.corners[engine::DrawQuad::BottomRight] = Point(30, 36);
        solid.corners[engine::DrawQuad::TopLeft] = Point(2, 44);
        solid.corners[engine::DrawQuad::TopRight] = Point(30, 44);
        solid.color = engine::Color4F(0.2f, 0.6f, 0.9f, 1.f);
        list.addQuad(solid);
        // Then what blends: figures, a turned and a tinted tile, a masked one.
        list.addQuad(pictureQuad(figure, 5.f, 5.f, 24.f, 24.f));
        list.addQuad(pictureQuad(ground, 30.f, 10.f, 16.f, 16.f, 0.4f));
        engine::DrawQuad tinted = pictureQuad(ground, 20.f, 25.f, 16.f, 16.f);
        tinted.color = engine::Color4F(1.f, 0.5f, 0.5f, 0.6f);
        list.addQuad(tinted);
        // An inverted mask at threshold 1: the ground tile that follows shows everywhere except in
        // the figure's 10 x 10 square, whatever the figure's alphas are.
        list.beginMask(1.f, true, nullptr);
        list.addQuad(pictureQuad(figure, 40.f, 30.f, 10.f, 10.f));
        list.endMask();
        list.addQuad(pictureQuad(ground, 36.f, 26.f, 20.f, 20.f));
        list.popClip();
        if (readsAlphaBelow) {
            engine::DrawQuad below = pictureQuad(figure, 10.f, 20.f, 30.f, 20.f);
            // Source and destination are weighted by the alpha already in the frame, so it has to
            // be right at the moment this quad is drawn; setting it to 255 at the end would come
            // too late.
            below.blend = BlendFunction(BlendFactor::OneMinusDestinationAlpha, BlendFactor::DestinationAlpha);
            list.addQuad(below);
        }

        // The reference: the same pictures as plain images (never taken as covering), over the cleared frame.
        engine::DrawList plain;
        // Replays the commands in their order, so each mask and pop encloses the same quads as in
        // the first list.
        for (const engine::DrawCommand& command : list.commands()) {
            switch (command.kind) {
            case engine::DrawCommandKind::Quad: {
                engine::DrawQuad quad = command.quad;
                if (quad.texture)
                    quad.image = quad.texture->pixels();
                quad.texture = nullptr;
                plain.addQuad(quad);
                break;
            }
            case engine::DrawCommandKind::BeginMask:
                plain.beginMask(command.alphaThreshold, command.inverted, nullptr);
                break;
            case engine::DrawCommandKind::EndMask:
                plain.endMask();
                break;
            case engine::DrawCommandKind::PopClip:
                plain.popClip();
                break;
            case engine::DrawCommandKind::PushClipRect:
                plain.pushClipRect(command.rect, nullptr);
                break;
            }
        }
        // An alpha of 70 makes a difference to the quad that reads the alpha below, and an
        // unfinished opaque pass would leave it visible in the frame.
        const Color4 clear(90, 20, 140, 70);
        const engine::FrameGeometry geometry = engine::FrameGeometry::oneToOne(width, height);
        Image expected(width, height);
        expected.fill(clear);
        // The reference is drawn on one thread without vectorized code, onto an image already
        // filled with the clear colour.
        engine::SoftwareRasterizer::draw(plain, geometry.designToPixels, expected, engine::RasterOptions{1, false});
        // Alpha is the fourth byte of each pixel. It is set only after drawing, because the
        // blending above has to see the true values.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                expected.row(y)[x * 4 + 3] = 255;

        for (const engine::RasterOptions& options :
             {engine::RasterOptions{1, false}, engine::RasterOptions{1, true}, engine::RasterOptions{4, true}}) {
            // A new rasterizer for each set of options, so no frame or setting is carried over
            // from the one before.
            engine::SoftwareRasterizer rasterizer;
            rasterizer.setOptions(options);
            rasterizer.setClearColor(clear);
            rasterizer.drawFrame(list, geometry);
            const Image& frame = rasterizer.frame();
            int differing = 0;
            // Counts rows, not pixels: a row adds one if any of its width * 4 bytes differ.
            for (int y = 0; y < height; ++y)
                differing += std::memcmp(frame.row(y), expected.row(y), std::size_t(width) * 4) != 0;
            EXPECT_EQ(0, differing) << options.threads << " threads, vectorized " << options.vectorized;
        }
    }

    // One opaque picture over the whole frame: each pixel is written once, the clear under it not at all.
    engine::DrawList whole;
    whole.addQuad(pictureQuad(ground, 0.f, 0.f, float(width), float(height)));
    engine::SoftwareRasterizer rasterizer;
    rasterizer.drawFrame(whole, engine::FrameGeometry::oneToOne(width, height));
    // 61 x 47 is 2867 pixels. Clearing the frame first and then drawing would count each pixel
    // twice, 5734 in all.
    EXPECT_EQ(std::size_t(width) * height, rasterizer.pixelsWritten());
}
