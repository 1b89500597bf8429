// The engine's widgets as the software rasteriser draws them.
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TextField.h"
#include "tests/engine/render/PixelChecks.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

using engine::Color3;
using engine::Color4;
using engine::Color4F;
using engine::Image;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using pixelchecks::boxOf;
using pixelchecks::countPixels;
using pixelchecks::PixelBox;

// Channels are only 0 or 255, so opaque drawing at full strength gives these values back exactly
// and they can be compared for equality.
const Color4 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255),
    kBlack(0, 0, 0, 255);

using WidgetDrawingTest = RenderFixture;

// Enlarges a 6 x 6 picture to 30 x 20. The corners must keep their 2 x 2 size while the centre
// takes up the growth in both directions.
TEST_F(WidgetDrawingTest, NineSliceKeepsItsCornersAndStretchesTheRest) {
    // 6 x 6: 2 x 2 red corners, green edges, a blue centre.
    Image picture(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Columns and rows 0, 1, 4 and 5 count as edge. Where both are edge the pixel is a
            // corner, where one is it is a side, and otherwise it is the centre.
            const bool edgeX = x < 2 || x > 3, edgeY = y < 2 || y > 3;
            picture.setPixel(x, y, edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue));
        }
    // The rectangle marks the stretching centre, leaving a margin of two pixels on each side.
    auto* slices = engine::NineSliceSprite::create(writePng("slices.png", picture), Rect(2, 2, 2, 2));
    ASSERT_NE(slices, nullptr);
    slices->setPreferredSize(Size(30.f, 20.f));
    slices->setAnchorPoint(Point(0, 0));
    slices->setPosition(10.f, 10.f);
    scene->addChild(slices);

    const Image frame = renderFrame();
    // Four corners of 2 x 2 pixels make 16; any stretching of them would raise the count.
    EXPECT_EQ(countPixels(frame, [](const Color4& c) { return c == kRed; }), 16);
    EXPECT_EQ(frame.pixelAt(10, 48 - 11), kRed);
    // The first pixel read is the bottom-left one of the 10..40 by 10..30 area and this is the
    // top-right one. Blue fills what the margins leave, 12..38 by 12..28.
    EXPECT_EQ(frame.pixelAt(39, 48 - 30), kRed);
    EXPECT_EQ(boxOf(frame, kBlue), (PixelBox{12, 48 - 28, 38, 48 - 12}));
}

// Gives a 20 x 20 white picture different shares and compares the visible part. Its centre is at
// height 24, the middle of the frame, so the whole picture has the same range in heights and rows,
// though a part of it must still be flipped.
TEST_F(WidgetDrawingTest, ProgressViewsShowTheirShare) {
    Image picture(20, 20);
    picture.fill(kWhite);
    const std::string path = writePng("bar.png", picture);
    using Type = engine::ProgressViewType;
    const struct {
        const char* name;
        Type type;
        // The midpoint is a fraction of the picture with y up, the point a bar grows from. The
        // rate says which directions change: with {1, 1}, 50 percent from the middle gives 10 x 10
        // pixels, and with {0, 1}, 25 percent gives 5 rows.
        Point midpoint, rate;
        bool reverse;
        float percent;
        PixelBox expected;
    } cases[] = {
        // The timer covers x 20..40 and y 14..34 (rows 14..34 from the top as well).
        {"bar from the left", Type::Bar, {0, 0}, {1, 0}, false, 50, {20, 14, 30, 34}},
        {"bar from the bottom", Type::Bar, {0, 0}, {0, 1}, false, 25, {20, 29, 40, 34}},
        {"bar from the middle", Type::Bar, {0.5f, 0.5f}, {1, 1}, false, 50, {25, 19, 35, 29}},
        {"quarter sweep", Type::Radial, {0.5f, 0.5f}, {1, 1}, false, 25, {30, 14, 40, 24}},
        {"quarter sweep reversed", Type::Radial, {0.5f, 0.5f}, {1, 1}, true, 25, {20, 14, 30, 24}},
        {"full sweep", Type::Radial, {0.5f, 0.5f}, {1, 1}, false, 100, {20, 14, 40, 34}},
        {"empty", Type::Radial, {0.5f, 0.5f}, {1, 1}, false, 0, {}},
    };
    // The sweep starts at the top and runs clockwise, so a quarter fills the upper right, or the
    // upper left when reversed. The empty case expects the value-initialised box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        auto* timer = engine::ProgressView::create(Sprite::createFromFile(path));
        ASSERT_NE(timer, nullptr);
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        timer->setPosition(30.f, 24.f);
        scene->addChild(timer);
        EXPECT_EQ(boxOf(renderFrame(), kWhite), c.expected);
    }
}

TEST_F(WidgetDrawingTest, OffscreenCanvasesShowWhatWasDrawnAsItLookedThen) {
    Image picture(8, 8);
    picture.fill(kWhite);
    Sprite* brush = Sprite::createFromFile(writePng("brush.png", picture));
    ASSERT_NE(brush, nullptr);
    auto* canvas = engine::OffscreenCanvas::create(16.f, 16.f);
    ASSERT_NE(canvas, nullptr);
    // What is drawn between this call and end goes into the canvas, in its own coordinates from
    // its lower-left corner, and not into the frame.
    canvas->beginWithClear(Color4F(0.f, 0.f, 1.f, 1.f));
    // Drawn red into the top half of the picture; the sprite turns white again afterwards.
    brush->setPosition(8.f, 12.f);
    brush->setColor(Color3(255, 0, 0));
    canvas->shapeNode(brush);
    canvas->end();
    // Changed before the frame is rendered, so the square stays red only if the canvas kept the
    // colour of the moment of drawing.
    brush->setColor(Color3(255, 255, 255));
    canvas->setPosition(32.f, 24.f); // the picture is centred on the node: x 24..40, y 16..32
    scene->addChild(canvas);

    const Image frame = renderFrame();
    // The brush covers 4..12 by 8..16 in the canvas, whose corner is at (24, 16) in the scene: x
    // 28..36 and y 24..32. The remaining 256 - 64 = 192 pixels keep the blue clear colour.
    EXPECT_EQ(boxOf(frame, kRed), (PixelBox{28, 48 - 32, 36, 48 - 24}));
    EXPECT_EQ(countPixels(frame, [](const Color4& c) { return c == kBlue; }), 16 * 16 - 8 * 8);
}

TEST_F(WidgetDrawingTest, DrawNodesFillTheirShapes) {
    auto* shapes = engine::ShapeNode::create();
    shapes->drawSolidRect(Point(5, 5), Point(15, 10), Color4F(1, 0, 0, 1));
    // The last number is the full thickness, so the line covers heights 39..41, and its ends stop
    // at x 20 and 50 without caps.
    shapes->drawLine(Point(20, 40), Point(50, 40), 2.f, Color4F(0, 0, 1, 1));
    shapes->drawDot(Point(40, 20), 5.f, Color4F(0, 1, 0, 1));
    // A translucent rectangle of two triangles: its diagonal is drawn once.
    shapes->drawSolidRect(Point(50, 2), Point(60, 12), Color4F(1, 1, 1, 0.5f));
    scene->addChild(shapes);

    const Image frame = renderFrame();
    EXPECT_EQ(boxOf(frame, kRed), (PixelBox{5, 48 - 10, 15, 48 - 5}));
    EXPECT_EQ(boxOf(frame, kBlue), (PixelBox{20, 48 - 41, 50, 48 - 39}));
    PixelBox dot;
    const int green = countPixels(
        frame, [](const Color4& c) { return c == kGreen; }, &dot);
    // The area of a circle of radius 5 is about 78.5 pixels; the margin allows for the stepped
    // outline, while the box below is exact.
    EXPECT_NEAR(green, 3.14159 * 25, 10);
    EXPECT_EQ(dot, (PixelBox{35, 48 - 25, 45, 48 - 15}));
    // The half-transparent colour is read from the rectangle itself, so the check does not depend
    // on how the blend rounds.
    EXPECT_EQ(boxOf(frame, frame.pixelAt(55, 48 - 7)), (PixelBox{50, 48 - 12, 60, 48 - 2}));
}

TEST_F(WidgetDrawingTest, LabelsShowTheirTextInTheirColour) {
    useFrame(160, 60);
    auto* label = engine::SystemFontLabel::create("江湖 Wx", "Arial", 28.f);
    ASSERT_NE(label, nullptr);
    label->setColor(Color3(0, 255, 0));
    label->setPosition(80.f, 30.f);
    scene->addChild(label);
    // Counts only pixels close to full green; the softened edges of the glyphs are darker and fall
    // out.
    auto glyphCore = [](const Color4& c) { return c.g > 200 && c.r < 40 && c.b < 40; };

    PixelBox box;
    const int lit = countPixels(renderFrame(), glyphCore, &box);
    // Shows that text was drawn at all, without which the comparison of the box would mean
    // nothing.
    EXPECT_GT(lit, 60);
    // Inside the label's rectangle.
    const Rect bounds = label->boundsInParent();
    // The bounds are rounded outwards to whole pixels. Vertically they are flipped in the 60-pixel
    // frame, so the upper bound maxY limits the box's top row y0.
    EXPECT_GE(box.x0, int(bounds.minX()));
    EXPECT_LE(box.x1, int(std::ceil(bounds.maxX())));
    EXPECT_GE(box.y0, 60 - int(std::ceil(bounds.maxY())));
    EXPECT_LE(box.y1, 60 - int(bounds.minY()));

    // A longer text lights more pixels; an empty one none.
    label->setString("江湖 Wx 江湖 Wx");
    // The text holds the same glyphs twice, so about twice the pixels are expected; asking for one
    // and a half times leaves room for differences in layout.
    EXPECT_GT(countPixels(renderFrame(), glyphCore), lit * 3 / 2);
    label->setString("");
    EXPECT_EQ(countPixels(renderFrame(), glyphCore), 0);
}

// A label keeps its picture's key from frame to frame; whatever lays its text out again after a frame shows in the next
// one as in a label made that way.
TEST_F(WidgetDrawingTest, ALabelChangedAfterAFrameShowsWhatItNowSays) {
    useFrame(160, 60);
    struct Change {
        const char* name;
        // Applied twice for each case: to a label that has already been drawn, and to a new one
        // that has not.
        std::function<void(engine::SystemFontLabel&)> apply;
    };
    // The first change only reorders the characters, so neither the length nor the set of glyphs
    // gives it away.
    const Change changes[] = {
        {"text of the same length", [](engine::SystemFontLabel& l) { l.setString("xW 湖江"); }},
        {"font size", [](engine::SystemFontLabel& l) { l.setFontSize(20.f); }},
        {"bold font", [](engine::SystemFontLabel& l) { l.setFontName("Arial-BoldMT"); }},
        {"dimensions", [](engine::SystemFontLabel& l) { l.setDimensions(Size(150.f, 40.f)); }},
        {"aligned right in its dimensions",
         [](engine::SystemFontLabel& l) {
             // Alignment shows only when the box is wider than the text, so the dimensions come
             // first.
             l.setDimensions(Size(150.f, 40.f));
             l.setHorizontalAlignment(engine::TextAlignment::Right);
         }},
    };
    // Empties the scene before adding the new label, so each frame holds a single label and the
    // one returned earlier is no longer in the tree.
    auto make = [&]() {
        scene->removeAllChildren();
        auto* label = engine::SystemFontLabel::create("Wx 江湖", "Arial", 28.f);
        label->setPosition(80.f, 30.f);
        scene->addChild(label);
        return label;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        engine::SystemFontLabel* label = make();
        // This frame has to come before the change: it makes the label lay out and draw its old
        // state, which must not survive into the next frame.
        const Image before = renderFrame();
        change.apply(*label);
        const Image after = renderFrame();
        change.apply(*make());
        const Image expected = renderFrame();
        // The change must be visible in the pixels; otherwise the equality below would also hold
        // for a label that ignored it.
        EXPECT_NE(std::memcmp(after.pixels(), before.pixels(), after.byteCount()), 0);
        EXPECT_EQ(std::memcmp(after.pixels(), expected.pixels(), after.byteCount()), 0);
    }
}

// The placeholder and the text are the same characters, so only the colour can tell which of the
// two is shown: red while the string is empty, blue once it is set.
TEST_F(WidgetDrawingTest, TextFieldsShowThePlaceholderInItsColour) {
    useFrame(160, 60);
    auto* field = engine::TextField::create("名字", "Arial", 28.f);
    ASSERT_NE(field, nullptr);
    field->setPlaceHolderColor(Color3(255, 0, 0));
    field->setColor(Color3(0, 0, 255));
    field->setPosition(80.f, 30.f);
    scene->addChild(field);
    // Near-full red without blue, and the reverse below, so the dim edge pixels of the glyphs
    // count for neither colour.
    auto reddish = [](const Color4& c) { return c.r > 200 && c.b < 40; };
    auto bluish = [](const Color4& c) { return c.b > 200 && c.r < 40; };

    Image frame = renderFrame();
    EXPECT_GT(countPixels(frame, reddish), 30);
    EXPECT_EQ(countPixels(frame, bluish), 0);
    field->setString("名字");
    frame = renderFrame();
    EXPECT_EQ(countPixels(frame, reddish), 0);
    EXPECT_GT(countPixels(frame, bluish), 30);
}

} // namespace
