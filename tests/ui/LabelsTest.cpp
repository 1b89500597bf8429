// The stroked label, the name label and the glyph-picture title.
#include "engine/scene/Director.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/StrokeLabel.h"
#include "ui/XNameLabel.h"
#include "ui/XTextImageSprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using toolkit::ToolkitTest;
using LabelsTest = ToolkitTest;

// The stroke of 2 is added on both sides, hence 4 in each direction, and the sum is rounded up to
// whole pixels: a text 100.3 wide needs a canvas of 105.
TEST_F(LabelsTest, StrokeLabelCanvasHoldsTheTextAndItsStroke) {
    StrokeLabel* label = StrokeLabel::create("侠客 Lv10", "Arial", 30.f, 2.f, engine::Color3(0, 0, 0));
    ASSERT_NE(nullptr, label);
    const engine::Size text = label->innerLabel()->contentSize();
    auto* canvas = dynamic_cast<engine::OffscreenCanvas*>(label->renderedSprite());
    ASSERT_NE(nullptr, canvas);
    EXPECT_FLOAT_EQ(std::ceil(text.width + 4.f), canvas->size().width);
    EXPECT_FLOAT_EQ(std::ceil(text.height + 4.f), canvas->size().height);
    EXPECT_EQ(canvas->size(), label->contentSize());
    EXPECT_FALSE(canvas->isAntiAliased());
    // The inner label is a source for the bake and stays out of the node tree, otherwise the text
    // would show twice.
    EXPECT_EQ(nullptr, label->innerLabel()->parent());
    // Six strokes around the centre in the stroke colour, then the text itself in its colour.
    const auto& drawn = canvas->drawnNodes();
    ASSERT_EQ(7u, drawn.size());
    // Order matters here: the strokes go down first, so that the text drawn last lies over them.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(engine::Color3(0, 0, 0), drawn[i].color);
        EXPECT_EQ(engine::BlendFactor::One, drawn[i].blend.destination);
    }
    EXPECT_EQ(engine::Color3(255, 255, 255), drawn[6].color);
    // The director is shared, so a scale factor left changed by a bake would carry over to
    // whatever is built next.
    EXPECT_FLOAT_EQ(1.f, engine::Director::shared().contentScaleFactor());
}

TEST_F(LabelsTest, StrokeLabelBakesOnlyWhenSomethingChanged) {
    StrokeLabel* label = StrokeLabel::create("100", "Arial", 24.f);
    ASSERT_EQ(1, label->bakeCount());
    label->setString("100");
    // White is the colour the label starts with, so this call, like the repeated string before it,
    // changes nothing and costs no bake.
    label->setColor(engine::Color3(255, 255, 255));
    EXPECT_EQ(1, label->bakeCount());
    label->setString("2000");
    EXPECT_EQ(2, label->bakeCount());
    EXPECT_EQ("2000", label->getString());
    label->setColor(engine::Color3(255, 0, 0));
    EXPECT_EQ(3, label->bakeCount());
    // After three bakes there is still one child: a new picture replaces the old one instead of
    // piling up on it.
    EXPECT_EQ(1u, label->childCount());

    // The anchor moves the baked picture, not the node.
    label->setAnchorPoint(engine::Point(0.f, 0.5f));
    EXPECT_EQ(4, label->bakeCount());
    EXPECT_EQ(engine::Point(0.f, 0.f), label->anchorPoint());
    // With the anchor at the left edge a picture 60 wide stands at 30, so its left edge meets the
    // node's origin.
    EXPECT_FLOAT_EQ(label->renderedSprite()->contentSize().width / 2.f, label->renderedSprite()->positionX());
}

TEST_F(LabelsTest, StrokeLabelFallsBackToThePlainLabel) {
    // An empty text with no stroke has no pixels to bake into.
    testsupport::LogCapture log;
    // The zero stroke is needed for this case, because a stroke margin alone would give the canvas
    // a size even without text.
    StrokeLabel* label = StrokeLabel::create("", "Arial", 24.f, 0.f);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(nullptr, label->renderedSprite());
    // Without a baked picture the inner label itself becomes the child that is shown.
    EXPECT_EQ(label, label->innerLabel()->parent());
    EXPECT_FLOAT_EQ(1.f, engine::Director::shared().contentScaleFactor());
    // Text later bakes normally and the fallback label leaves again.
    label->setString("ok");
    EXPECT_NE(nullptr, label->renderedSprite());
    EXPECT_EQ(nullptr, label->innerLabel()->parent());
    EXPECT_EQ(1u, label->childCount());
}

TEST_F(LabelsTest, NameLabelPutsTheIconBeforeTheName) {
    frame("wuhun_n_l3.png", 56, 56);
    XNameLabel* plain = XNameLabel::create("张三", 0, 0, 28);
    engine::Node* box = plain->childByTag(XNameLabel::kContainerTag);
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, box->childByTag(XNameLabel::kNameTag));
    EXPECT_EQ(nullptr, box->childByTag(XNameLabel::kIconTag));
    EXPECT_EQ(engine::Point(0.f, 0.f), box->childByTag(XNameLabel::kNameTag)->position());

    XNameLabel* ranked = XNameLabel::create("张三", 3, 0, 28);
    engine::Node* rbox = ranked->container();
    engine::Node* name = rbox->childByTag(XNameLabel::kNameTag);
    engine::Node* icon = rbox->childByTag(XNameLabel::kIconTag);
    ASSERT_NE(nullptr, icon);
    const float w = name->contentSize().width;
    // The icon is 56 * 0.5 = 28 wide and stands 2 before the name, so the block is w + 30 wide and
    // centred. For w = 60 it spans -45 to 45: the icon's centre is at -31 and the name's at 15.
    EXPECT_FLOAT_EQ(15.f, name->positionX());
    EXPECT_FLOAT_EQ(-(w + 2.f) / 2.f, icon->positionX());
    EXPECT_FLOAT_EQ(0.5f, icon->scale());

    // Anchoring the block at its left edge moves the container by half the block.
    ranked->setAnchor(engine::Point(0.f, 0.5f));
    EXPECT_FLOAT_EQ((w + 30.f) / 2.f, rbox->positionX());
    ranked->updateName("李四", 0, 0, 28);
    // Rank 0 has no icon, so the update must take the old one away and leave the name alone in the
    // container.
    EXPECT_EQ(1u, rbox->childCount());
}

TEST_F(LabelsTest, TextImageSpriteLaysOutGlyphsAndLeavesGapsForMissingOnes) {
    frame("a1.png", 30, 40);
    frame("b1.png", 20, 40);
    testsupport::LogCapture log;
    // The commas separate glyph names, and the number 1 completes the picture name, as in a1.png.
    // The empty piece between the two commas takes no room.
    XTextImageSprite* title = XTextImageSprite::create(1, "a,,b,c");
    ASSERT_NE(nullptr, title);
    EXPECT_TRUE(log.contains("图片--c1.png--没有"));
    engine::Node* row = title->container();
    ASSERT_EQ(2u, row->childCount());
    EXPECT_FLOAT_EQ(0.f, row->children()[0]->positionX());
    // Each glyph advances the row by its width plus 2, so the second one starts at 30 + 2.
    EXPECT_FLOAT_EQ(32.f, row->children()[1]->positionX());
    // 32 + 22 + 39 for the missing glyph, centred.
    EXPECT_FLOAT_EQ(-93.f / 2.f, row->positionX());
    title->updateText("");
    // An empty text leaves the previous row standing, while the next non-empty text replaces it.
    EXPECT_EQ(2u, row->childCount());
    title->updateText("b");
    EXPECT_EQ(1u, row->childCount());
}

} // namespace
