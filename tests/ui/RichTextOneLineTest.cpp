/*
 * Checks the one-line view that lays merged runs of mark-up side by side as child nodes. Plain
 * runs become labels, and clickable runs become menu items when a handler is given and labels when
 * not. Each child starts where the previous one ended, cut to a whole number, and getWidth()
 * reports the final position. Pictures and animations need their frames registered before the line
 * is created.
 */
#include "ui/RichTextOneLine.h"
#include "data/RichTextHelper.h"
#include "engine/ui/LabelMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::ToolkitTest;
using RichTextOneLineTest = ToolkitTest;

TEST_F(RichTextOneLineTest, WithoutAHandlerClickableRunsArePlainText) {
    RichTextOneLine* line = RichTextOneLine::create("</myelAB></myelCD>", 28.f);
    ASSERT_NE(nullptr, line);
    // The two clickable tags share kind and colour, so they arrive as one merged run and make one
    // child.
    ASSERT_EQ(1u, line->childCount());
    auto* label = dynamic_cast<engine::SystemFontLabel*>(line->children()[0]);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("ABCD", label->string());
    EXPECT_EQ(engine::Color3(250, 200, 60), label->color());
    // Anchored at its left edge, so the child's x is where the run begins.
    EXPECT_EQ(engine::Point(0.f, 0.5f), label->anchorPoint());
    EXPECT_EQ(int(label->contentSize().width), line->getWidth());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<engine::Menu>(line));
}

TEST_F(RichTextOneLineTest, RunsStandSideBySideAndBreaksDrawNothing) {
    RichTextOneLine* line = RichTextOneLine::create("ab</n></cred金币>c", 24.f);
    ASSERT_EQ(3u, line->childCount());
    float x = 0.f;
    for (engine::Node* child : line->children()) {
        EXPECT_FLOAT_EQ(x, child->positionX());
        // The position is cut after each child and not once at the end: two widths of 10.6 give 10
        // and then 20, where cutting the sum would give 21.
        x = float(int(x + child->contentSize().width));
    }
    EXPECT_EQ(int(x), line->getWidth());
    EXPECT_EQ(engine::Color3(200, 50, 50), line->children()[1]->color());
}

TEST_F(RichTextOneLineTest, AClickOnANameCallsTheHandlerWithTheUserObject) {
    // The values do not matter; the test compares the addresses of these two.
    int owner = 7, other = 9;
    std::vector<engine::Node*> senders;
    const std::string markup = "</myel" + RichTextHelper::escapeText("张三") + ">: hello";
    // The last argument is the touch priority that the menu must take over.
    RichTextOneLine* line = RichTextOneLine::create(
        markup, [&](engine::Node* sender) { senders.push_back(sender); }, &owner, -5);
    ASSERT_NE(nullptr, line);
    line->setPosition(200.f, 300.f);
    scene()->addChild(line);
    auto* menu = testsupport::firstNodeOfType<engine::Menu>(line);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(-5, menu->touchPriority());
    auto* item = testsupport::firstNodeOfType<engine::LabelMenuItem>(line);
    ASSERT_NE(nullptr, item);
    const float w = float(int(item->contentSize().width));
    // The menu sits at half the width of the name, which puts the left edge of the name at the
    // line's origin. The tap below aims at that middle.
    EXPECT_FLOAT_EQ(w / 2.f, menu->positionX());
    EXPECT_FLOAT_EQ(28.f, engine::LabelMenuItem::defaultFontSize());

    touch.tap(at(200.f + w / 2.f, 300.f));
    ASSERT_EQ(1u, senders.size());
    EXPECT_EQ(&owner, senders[0]->userData());
    // Tapping the plain text after the name does nothing.
    touch.tap(at(200.f + w + 30.f, 300.f));
    EXPECT_EQ(1u, senders.size());

    // A null user object keeps the one attached before; another one replaces it.
    line->setTextStringWithObject("</mgreBob>", nullptr);
    EXPECT_EQ(&owner, testsupport::firstNodeOfType<engine::LabelMenuItem>(line)->userData());
    line->setTextStringWithObject("</mgreBob>", &other);
    EXPECT_EQ(&other, testsupport::firstNodeOfType<engine::LabelMenuItem>(line)->userData());
}

TEST_F(RichTextOneLineTest, EmoticonsAndAnimationsAreDrawnInline) {
    // Only picture 091 has a frame. Picture 090 therefore draws nothing and takes no room, which
    // leaves four children for five runs.
    frame("em_091.png", 40, 40);
    for (int i = 0; i < 6; ++i)
        frame("ani_005_" + std::to_string(i) + ".png", 30, 30);
    RichTextOneLine* line = RichTextOneLine::create("a</p091></p090></e005>b", 28.f);
    ASSERT_EQ(4u, line->childCount());
    engine::Node* emoticon = line->children()[1];
    EXPECT_FLOAT_EQ(0.9f, emoticon->scale());
    const float afterA = line->children()[0]->contentSize().width;
    EXPECT_FLOAT_EQ(float(int(afterA)), emoticon->positionX());
    // The emoticon advances the line by its full 40 units although it is drawn at 0.9. The
    // animation then adds its 30, which makes 70.
    EXPECT_FLOAT_EQ(float(int(afterA)) + 40.f, line->children()[2]->positionX());
    EXPECT_FLOAT_EQ(float(int(afterA)) + 70.f, line->children()[3]->positionX());
}

} // namespace
