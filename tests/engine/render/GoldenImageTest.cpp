// Renders a small scene with the software rasteriser and compares it with the committed reference
// picture tests/fixtures/render/golden_scene.png (made by this renderer and checked by eye). Run
// with GAME_UPDATE_GOLDEN=1 to write the reference again after a deliberate change.
#include "engine/image/ImageDecoder.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/CustomDrawing.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MaskNode.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/PictureFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::BlendFactor;
using engine::BlendFunction;
using engine::Color3;
using engine::Color4;
using engine::ColorLayer;
using engine::Image;
using engine::Node;
using engine::PixelFormat;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;

// The most a channel of a pixel may differ from the reference.
constexpr int kTolerance = 2;

// GAME_FIXTURES replaces the default folder, which is relative to the working directory, so
// without the variable the test has to be run from the project's root.
std::string fixturePath() {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    return std::string(fixtures ? fixtures : "tests/fixtures") + "/render/golden_scene.png";
}

// Pictures for looking into a failure go to GAME_BUILD_DIR, or to the working directory when it is
// not set.
std::string outputPath(const std::string& name) {
    const char* build = std::getenv("GAME_BUILD_DIR");
    return std::string(build ? build : ".") + "/" + name;
}

// A 64 x 64 atlas of premultiplied RGBA4444 pixels holding three pictures: a 24 x 16 badge at
// (0, 0) (a frame border, a diagonal, a dot), a 16 x 16 soft glow stored turned at (32, 0) and a
// 24 x 24 button face at (0, 32) (a two-pixel rim, a lighter top half).
std::vector<Color4> atlasPixels() {
    std::vector<Color4> pixels(64 * 64, Color4(0, 0, 0, 0));
    // Pixels are stored row by row from the top: (32, 0) is element 32 and (0, 32) is element
    // 2048.
    auto set = [&](int x, int y, Color4 c) { pixels[std::size_t(y) * 64 + std::size_t(x)] = c; };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            // The channel values here are multiples of 17, the steps a 4-bit channel can hold (34
            // is 2 * 17, 255 is 15 * 17), so storing them as RGBA4444 loses nothing. The border
            // test comes first and therefore wins where the diagonal meets the edge.
            Color4 c(34, 85, 170, 255);
            if (x == 0 || y == 0 || x == 23 || y == 15)
                c = Color4(255, 255, 255, 255);
            else if (std::abs(x - y - 4) <= 1)
                c = Color4(238, 170, 0, 255);
            else if ((x - 18) * (x - 18) + (y - 5) * (y - 5) <= 6)
                c = Color4(204, 0, 51, 255);
            set(x, y, c);
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The centre lies between pixels 7 and 8, which keeps the glow symmetric. Alpha falls
            // from the middle to 0 at a distance of 8 and is rounded down to a multiple of 17: at
            // (7, 7) d is about 0.088, giving 232 and then 221.
            const double d = std::hypot(x - 7.5, y - 7.5) / 8.0;
            const int a = d >= 1.0 ? 0 : int((1.0 - d) * 255.0) / 17 * 17;
            // Premultiplied: a warm colour scaled by its alpha.
            set(32 + x, y, Color4(uint8_t(a), uint8_t(a * 2 / 3 / 17 * 17), uint8_t(a / 5 / 17 * 17), uint8_t(a)));
        }
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // The rim is columns and rows 0, 1, 22 and 23. Its four 2 x 2 corners are cleared
            // below, so the face has notched corners.
            const bool rim = x < 2 || y < 2 || x > 21 || y > 21;
            const bool corner = (x < 2 || x > 21) && (y < 2 || y > 21);
            Color4 c =
                rim ? Color4(255, 204, 102, 255) : (y < 12 ? Color4(170, 68, 34, 255) : Color4(119, 34, 17, 255));
            if (corner)
                c = Color4(0, 0, 0, 0);
            set(x, 32 + y, c);
        }
    return pixels;
}

// Describes the three pictures of atlasPixels(); the rectangles must be kept in step with the
// places where they are painted there. Source sizes equal the frame sizes and offsets are zero, so
// no frame counts as trimmed. The texture name must match the file the test writes beside the
// plist.
std::string atlasPlist() {
    auto frame = [](const char* name, const char* rect, bool rotated, const char* size) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>offset</key><string>{0,0}</string><key>rotated</key>" +
               (rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>{{0,0}," + size +
               "}</string><key>sourceSize</key><string>" + size + "</string></dict>";
    };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frame("badge.png", "{{0,0},{24,16}}", false, "{24,16}") +
           frame("glow.png", "{{32,0},{16,16}}", true, "{16,16}") +
           frame("button.png", "{{0,32},{24,24}}", false, "{24,24}") +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
           "<string>golden.pvr.gz</string><key>size</key><string>{64,64}</string></dict></dict></plist>\n";
}

ColorLayer* fill(const Color4& color, float x, float y, float w, float h) {
    ColorLayer* layer = ColorLayer::create(color, w, h);
    layer->setPosition(x, y);
    return layer;
}

using GoldenImageTest = RenderFixture;

// Builds the scene from an atlas made on the spot, renders it once and compares each pixel's
// colour with the reference. Any change to a position, colour or order below changes the picture
// and calls for a new reference.
TEST_F(GoldenImageTest, SmallSceneMatchesTheReference) {
    // Design 640 x 480 shown in a 480 x 320 frame: the no-border fit scales by 0.75 and crops
    // about 27 design units at the top and the bottom.
    useFrame(480, 320, 640.f, 480.f);
    // Set before the atlas is loaded, because the glow's colours are already multiplied by their
    // alpha.
    engine::TextureLibrary::shared().setPvrAlphaPremultiplied(true);
    folder.write("ui/pvr/golden.pvr.gz",
                 picturefiles::gzip(picturefiles::pvr2(PixelFormat::RGBA4444, 64, 64, atlasPixels())));
    const std::string plist = folder.write("ui/pvr/golden.plist", atlasPlist());
    ASSERT_TRUE(engine::FrameAtlas::shared().loadAtlas(plist));

    // The z values fix the layering: background -10, stripe -5, badges 0, veil 1, clipped badges
    // 2, glows 3, button and label 4.
    scene->addChild(ColorLayer::create(Color4(40, 44, 52, 255), 640.f, 480.f), -10);
    // A stripe under the half-transparent layer shows the blending.
    scene->addChild(fill(Color4(230, 230, 230, 255), 0.f, 200.f, 640.f, 40.f), -5);

    Sprite* badge = Sprite::createFromFrameName("badge.png");
    ASSERT_NE(badge, nullptr);
    badge->setPosition(150.f, 300.f);
    badge->setScale(4.f);
    // The turn gives sloping edges, so sampling off the pixel grid is compared too.
    badge->setRotation(15.f);
    scene->addChild(badge);

    Sprite* mirrored = Sprite::createFromFrameName("badge.png");
    mirrored->setPosition(150.f, 150.f);
    mirrored->setScale(3.f);
    mirrored->setFlippedX(true);
    mirrored->setColor(Color3(255, 160, 160));
    scene->addChild(mirrored);

    ColorLayer* veil = ColorLayer::create(Color4(20, 120, 60, 128), 300.f, 120.f);
    // The veil covers y from 160 to 280 and the stripe y from 200 to 240, so the veil lies over
    // both the stripe and the plain background.
    veil->setPosition(280.f, 160.f);
    scene->addChild(veil, 1);

    // A rectangle clip and a round stencil clip, each over a large badge.
    engine::MaskNode* clip = engine::MaskNode::create();
    clip->setContentSize(Size(120.f, 90.f));
    clip->setPosition(440.f, 300.f);
    Sprite* clipped = Sprite::createFromFrameName("badge.png");
    clipped->setPosition(100.f, 45.f);
    // Five times 24 makes the badge 120 wide; placed at x = 100 in a box 120 wide, it reaches past
    // the box and the cut shows.
    clipped->setScale(5.f);
    clip->addChild(clipped);
    scene->addChild(clip, 2);

    engine::ShapeNode* circle = engine::ShapeNode::create();
    circle->drawDot(Point(0.f, 0.f), 50.f, engine::Color4F(1.f, 1.f, 1.f, 1.f));
    engine::MaskNode* round = engine::MaskNode::create(circle);
    round->setPosition(560.f, 110.f);
    Sprite* inside = Sprite::createFromFrameName("badge.png");
    // At 144 units the badge is wider than the circle's 100, so its sides are cut to the round
    // shape.
    inside->setScale(6.f);
    round->addChild(inside);
    scene->addChild(round, 2);

    // A nine-slice button with a title, and a label of Chinese and Latin text.
    engine::NineSliceSprite* face = engine::NineSliceSprite::createFromFrameName("button.png", Rect(8, 8, 8, 8));
    ASSERT_NE(face, nullptr);
    engine::SystemFontLabel* title = engine::SystemFontLabel::create("确定 OK", "Arial", 30.f);
    ASSERT_NE(title, nullptr);
    engine::NineSliceButton* button = engine::NineSliceButton::create(title, face);
    ASSERT_NE(button, nullptr);
    button->setPreferredSize(Size(200.f, 64.f));
    button->setPosition(150.f, 400.f);
    scene->addChild(button, 4);
    engine::SystemFontLabel* label = engine::SystemFontLabel::create("侠客行 Wulin 1.5.5", "Arial", 32.f);
    label->setColor(Color3(255, 220, 90));
    // Anchored at the middle of its left edge, so the text starts at x = 300 whatever its width.
    label->setAnchorPoint(Point(0.f, 0.5f));
    label->setPosition(300.f, 400.f);
    scene->addChild(label, 4);

    for (int i = 0; i < 3; ++i) {
        Sprite* glow = Sprite::createFromFrameName("glow.png");
        ASSERT_NE(glow, nullptr);
        glow->setBlendFunction(BlendFunction(BlendFactor::SourceAlpha, BlendFactor::One));
        // The glows are 96 units wide but only 40 apart, so they overlap and their light adds up.
        glow->setPosition(360.f + 40.f * i, 220.f);
        glow->setScale(6.f);
        scene->addChild(glow, 3);
    }

    const Image frame = renderFrame();
    ASSERT_EQ(frame.width(), 480);
    ASSERT_EQ(frame.height(), 320);

    // Only the variable's presence counts, not its value. The test is then reported as skipped,
    // since a picture just written has been compared with nothing.
    if (std::getenv("GAME_UPDATE_GOLDEN")) {
        ASSERT_TRUE(frame.writePng(fixturePath()));
        GTEST_SKIP() << "reference written to " << fixturePath() << "; check it by eye";
    }
    auto reference = engine::ImageDecoder::decodeFile(fixturePath());
    if (!reference) {
        // The rendered frame is saved even without a reference, so there is something to look at.
        frame.writePng(outputPath("golden_scene.actual.png"));
        FAIL() << "no reference picture at " << fixturePath() << " (run with GAME_UPDATE_GOLDEN=1 to make it)";
    }
    // The sizes must agree before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(reference->width(), frame.width());
    ASSERT_EQ(reference->height(), frame.height());
    int worst = 0, off = 0;
    Image difference(frame.width(), frame.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Color4 a = frame.pixelAt(x, y), b = reference->pixelAt(x, y);
            // A pixel's difference is that of its worst colour channel; alpha is not compared.
            // With a tolerance of 2, a difference of 2 passes and 3 counts as off.
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            if (d > kTolerance)
                ++off;
            // Differences are drawn in red, eight times stronger to be visible: 3 becomes 24, and
            // 32 or more becomes full red.
            difference.setPixel(x, y, Color4(uint8_t(std::min(255, d * 8)), 0, 0, 255));
        }
    if (off > 0) {
        frame.writePng(outputPath("golden_scene.actual.png"));
        difference.writePng(outputPath("golden_scene.difference.png"));
    }
    // One pixel over the tolerance is enough to fail. The pictures named in the message are
    // written just above, only in that case.
    EXPECT_EQ(off, 0) << "pixels differ by up to " << worst << "; see golden_scene.actual.png and "
                      << "golden_scene.difference.png in the build folder";
}

} // namespace
