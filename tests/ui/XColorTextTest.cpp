/*
 * Checks how marked-up text is broken into units, laid out in lines and drawn onto an offscreen
 * canvas. Heights follow from a line height of the font size plus 2, with 10 added once per text;
 * widths include one unit of spacing after a character. Where the width of a letter matters, a
 * test first measures it with a probe text, so the expectations don't depend on the font in use.
 */
#include "ui/XColorText.h"
#include "data/RichTextHelper.h"
#include "engine/scene/Director.h"
#include "engine/ui/OffscreenCanvas.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using toolkit::ToolkitTest;

class XColorTextTest : public ToolkitTest {
protected:
    // The advance of one character unit: its label's width in design units plus the spacing.
    static int advanceOf(const std::string& character, int fontSize) {
        // The limit of 1000 is far beyond one character, so the probe does not wrap and its width
        // is exactly one advance.
        XColorText* probe = XColorText::create(character, fontSize, 1000);
        return probe->getFactWidth();
    }
    static engine::OffscreenCanvas* canvasOf(XColorText* text) {
        // The result is null when no child has the tag or the child is of another type, which is
        // why a test checks it before use.
        return dynamic_cast<engine::OffscreenCanvas*>(text->childByTag(XColorText::kTextureTag));
    }
};

TEST_F(XColorTextTest, HeightCountsLinesAndExplicitBreaks) {
    struct Case {
        const char* markup;
        int height;
    };
    // At size 25 a line takes 27, so one line gives 27 + 10 = 37, two give 64 and three give 91. A
    // break at the end opens a line of its own even if nothing follows, which is why "ab</n>"
    // counts two lines and two bare breaks count three.
    for (const Case& c : {Case{"a", 37}, Case{"ab", 37}, Case{"a</n>b", 64}, Case{"ab</n>", 64}, Case{"</n></n>", 91},
                          Case{"</cyel金币></n>x", 64}}) {
        XColorText* text = XColorText::create(c.markup, 25, 250);
        ASSERT_NE(nullptr, text) << c.markup;
        EXPECT_EQ(c.height, text->getHeight()) << c.markup;
        EXPECT_EQ(c.height, text->getFactHeight()) << c.markup;
        engine::OffscreenCanvas* canvas = canvasOf(text);
        ASSERT_NE(nullptr, canvas);
        // The canvas takes the full width asked for, not the narrower width of the text on it.
        EXPECT_EQ(250, canvas->pixelWidth());
        EXPECT_EQ(c.height, canvas->pixelHeight());
        EXPECT_EQ(engine::PixelFormat::RGBA4444, canvas->pixelFormat());
    }
}

TEST_F(XColorTextTest, TheUnitThatPassesTheWidthStaysOnItsLine) {
    const int s = 20, w = 100;
    const int step = advanceOf("a", s);
    // The loop below would not end if the step were 0.
    ASSERT_GT(step, 1);
    // The first unit whose end passes w - s is the last one of the first line.
    int passing = 0;
    // With a step of 11, for example, the limit is 100 - 20 = 80. Seven units end at 77 and the
    // eighth at 88, so passing is 7: unit 7 still sits on the first line at x = 77 and unit 8
    // starts the second at x = 0.
    while ((passing + 1) * step <= w - s)
        ++passing;
    const std::string markup(std::size_t(passing + 3), 'a');
    XColorText* text = XColorText::create(markup, s, w);
    ASSERT_NE(nullptr, text);
    ASSERT_EQ(markup.size(), text->labelCount());
    // Labels hang from the top of their line, so the first line is at the full height of the text
    // and the second is s + 2 = 22 lower.
    const float top = float(text->getHeight());
    EXPECT_EQ(2 * (s + 2) + 10, text->getHeight());
    EXPECT_FLOAT_EQ(top, text->label(std::size_t(passing))->positionY());
    EXPECT_FLOAT_EQ(float(passing * step), text->label(std::size_t(passing))->positionX());
    EXPECT_FLOAT_EQ(0.f, text->label(std::size_t(passing + 1))->positionX());
    EXPECT_FLOAT_EQ(top - float(s + 2), text->label(std::size_t(passing + 1))->positionY());
    // Once a text has wrapped, its reported width is the limit itself and not the sum of the
    // units.
    EXPECT_EQ(w, text->getFactWidth());

    // When the passing unit is the last one, no line is added.
    XColorText* exact = XColorText::create(std::string(std::size_t(passing + 1), 'a'), s, w);
    EXPECT_EQ(s + 2 + 10, exact->getHeight());
    EXPECT_EQ((passing + 1) * step, exact->getFactWidth());
}

TEST_F(XColorTextTest, AfterABreakTheNextLineStartsOneUnitIn) {
    const int step = advanceOf("a", 25);
    XColorText* text = XColorText::create("a</n>a", 25, 250);
    ASSERT_EQ(2u, text->labelCount());
    // The break takes one unit of spacing at the start of the new line, unlike an automatic wrap,
    // which starts at 0. The second line is therefore the wider one, at step + 1.
    EXPECT_FLOAT_EQ(1.f, text->label(1)->positionX());
    EXPECT_EQ(step + 1, text->getFactWidth());
}

TEST_F(XColorTextTest, EmoticonsAdvanceByTheFontSizeAndOtherPicturesByTheSpacing) {
    picture("ui/chat/em/em_091.png", 40, 40);
    picture("ui/chat/em/em_106.png", 50, 50);
    // This file exists, yet "</p090>" is expected to draw nothing: the number range decides what
    // counts as an emoticon, not the presence of a picture.
    picture("ui/chat/em/em_090.png", 40, 40);
    struct Case {
        const char* markup;
        int width;
        std::size_t drawn;
    };
    // An emoticon advances by 25 + 1 = 26 whatever the size of its picture, and two make 52. A
    // number outside the range leaves just the spacing of 1.
    for (const Case& c : {Case{"</p091>", 26, 1}, Case{"</p106>", 26, 1}, Case{"</p090>", 1, 0}, Case{"</p107>", 1, 0},
                          Case{"</p091></p106>", 52, 2},
                          // Pictures 91 to 106 whose file is missing still take their place.
                          Case{"</p095>", 26, 0},
                          // Clickable text and animations take one unit each and draw nothing.
                          Case{"</myelAB></e005>", 3, 0}}) {
        XColorText* text = XColorText::create(c.markup, 25, 250);
        ASSERT_NE(nullptr, text) << c.markup;
        EXPECT_EQ(c.width, text->getFactWidth()) << c.markup;
        EXPECT_EQ(c.drawn, canvasOf(text)->drawnNodes().size()) << c.markup;
    }
    // An emoticon is scaled to the font size and hangs from the top of its line.
    XColorText* text = XColorText::create("</p106>", 25, 250);
    const auto& drawn = canvasOf(text)->drawnNodes();
    ASSERT_EQ(1u, drawn.size());
    engine::Node* emoticon = drawn[0].node.get();
    ASSERT_NE(nullptr, emoticon);
    // 25 / 50 = 0.5, from the font size and the height of the picture. The y of 37 further down is
    // the full height of a text of one line.
    EXPECT_FLOAT_EQ(0.5f, emoticon->scale());
    EXPECT_EQ(engine::Point(0.f, 1.f), emoticon->anchorPoint());
    EXPECT_FLOAT_EQ(37.f, emoticon->positionY());
}

TEST_F(XColorTextTest, DrawsAtDeviceResolutionAndRestoresTheScaleFactor) {
    ConfigDataHelper::sharedConfigDataHelper()->frameSize = engine::Size(960.f, 720.f);
    XColorText* text = XColorText::create("</cred金币>x", 26, 200);
    ASSERT_NE(nullptr, text);
    // Rendering changes a factor that the whole director shares, so it has to be back at 1 after
    // create and again after setColorText.
    EXPECT_FLOAT_EQ(1.f, engine::Director::shared().contentScaleFactor());
    engine::OffscreenCanvas* canvas = canvasOf(text);
    // The frame size gives a scale of 0.75, and 200 * 0.75 = 150.
    EXPECT_EQ(150, canvas->pixelWidth());
    ASSERT_EQ(3u, text->labelCount());
    EXPECT_FLOAT_EQ(0.75f, text->label(0)->layoutScale());
    // The two characters inside the tag are labels 0 and 1 and take its colour. Label 2 comes
    // after the closing bracket and is back to white.
    EXPECT_EQ(engine::Color3(200, 50, 50), text->label(0)->color());
    EXPECT_EQ(engine::Color3(255, 255, 255), text->label(2)->color());
    EXPECT_FLOAT_EQ(24.f, text->label(0)->fontSize());

    text->setColorText("y");
    EXPECT_FLOAT_EQ(1.f, engine::Director::shared().contentScaleFactor());
    EXPECT_EQ(1u, text->labelCount());
    // New text replaces the old canvas; a second child would mean that both are shown on top of
    // each other.
    EXPECT_EQ(1u, text->childCount());
}

TEST_F(XColorTextTest, RefusesEmptyTextAndSizesBelowOne) {
    // The capture has to exist before the failing calls. It is shared by all three, but the
    // messages differ, so an earlier one cannot satisfy a later check.
    testsupport::LogCapture log;
    EXPECT_EQ(nullptr, XColorText::create("", 25, 250));
    EXPECT_TRUE(log.contains("XColorText::strText should not null!"));
    EXPECT_EQ(nullptr, XColorText::create("a", 0, 250));
    EXPECT_TRUE(log.contains("XColorText::fsize should > 0!"));
    EXPECT_EQ(nullptr, XColorText::create("a", 25, -3));
    EXPECT_TRUE(log.contains("XColorText::width should > 0!"));
}

TEST_F(XColorTextTest, EscapedChatTextRendersAsItsCharacters) {
    // The chat text looks like a colour tag itself. Escaped, it must give one label for each of
    // its 12 characters, all in the colour of the surrounding tag and none in red.
    const std::string chat = "</cred FAKE>";
    XColorText* text = XColorText::create("</cyel" + RichTextHelper::escapeText(chat) + ">", 25, 500);
    ASSERT_NE(nullptr, text);
    ASSERT_EQ(chat.size(), text->labelCount());
    std::string shown;
    for (std::size_t i = 0; i < text->labelCount(); ++i) {
        shown += text->label(i)->string();
        EXPECT_EQ(engine::Color3(250, 200, 60), text->label(i)->color());
    }
    EXPECT_EQ(chat, shown);
}

} // namespace
