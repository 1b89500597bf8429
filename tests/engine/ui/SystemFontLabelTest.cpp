/*
 * Measures, wraps, aligns and redraws labels set in a system font, then reads back their sizes,
 * lines and placed glyphs. Most expected numbers rest on an ideograph being exactly one em wide,
 * which makes widths multiples of the font size. Layout happens on creation and again on
 * setString, so results are read straight away without running a frame. Sizes are given in points,
 * while the label's picture is measured in pixels; the two differ once the content scale factor
 * isn't 1.
 */
#include "engine/ui/SystemFontLabel.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/NodeQueries.h"

#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::SystemFontLabel;
using engine::TextAlignment;
using engine::VerticalTextAlignment;

const std::string kZhong = "\xE4\xB8\xAD"; // 中
const std::string kWen = "\xE6\x96\x87";   // 文
const std::string kComma = "\xEF\xBC\x8C"; // ，

// The text of each laid-out line.
std::vector<std::string> lineTexts(const SystemFontLabel& label) {
    // Rebuilds the text from the placed glyphs instead of cutting up the label's string, so it
    // shows what was really laid out.
    std::vector<std::string> out;
    for (const auto& line : label.lines()) {
        std::u32string text;
        for (const auto& g : line.glyphs)
            text.push_back(g.codepoint);
        // A line may keep the space it was wrapped at. Dropping it lets the cases list only the
        // visible text.
        while (!text.empty() && text.back() == U' ')
            text.pop_back();
        out.push_back(engine::Utf8::encode(text));
    }
    return out;
}

class SystemFontLabelTest : public uitest::UiTest {};

// Sizes measured with the packaged font: an ideograph is one em wide, a line 1.1724 em high.
TEST_F(SystemFontLabelTest, ContentSizeComesFromTheMeasuredText) {
    struct Case {
        std::string text;
        const char* font;
        float size;
        Size dimensions;
        Size expected;
        std::size_t lines;
    };
    // Height is rounded up once for the whole text: three lines at size 20 are 3 * 23.448 = 70.3,
    // so 71, where rounding each line would give 72. An empty string still takes one line, "\r\n"
    // is a single break, a zero height in the dimensions means the measured height, and a full
    // pair of dimensions is used as it stands.
    const Case cases[] = {
        {kZhong + kWen, "Arial", 20, {}, {40, 24}, 1},       {"Hello", "Arial", 24, {}, {56, 29}, 1},
        {"Hello", "Arial-BoldMT", 24, {}, {61, 29}, 1},      {"", "Arial", 24, {}, {0, 29}, 1},
        {"one\ntwo\r\nthree", "Arial", 20, {}, {48, 71}, 3}, {"a b c d e f g h", "Arial", 24, {60, 0}, {60, 85}, 3},
        {"Hello", "Arial", 24, {300, 100}, {300, 100}, 1},
    };
    for (const Case& c : cases) {
        auto* label = SystemFontLabel::create(c.text, c.font, c.size, c.dimensions, TextAlignment::Left);
        ASSERT_TRUE(label) << c.text;
        EXPECT_EQ(label->contentSize(), c.expected) << c.text;
        EXPECT_EQ(label->lineCount(), c.lines) << c.text;
    }
}

TEST_F(SystemFontLabelTest, SetStringMeasuresAgain) {
    auto* label = SystemFontLabel::create("1", "Arial", 30);
    const float narrow = label->contentSize().width;
    label->setString("12345");
    EXPECT_GT(label->contentSize().width, 4 * narrow);
    EXPECT_EQ(label->string(), "12345");
    label->setString(kZhong);
    // One ideograph at size 30 is 30 wide, and 30 * 1.1724 = 35.2 rounds up to 36.
    EXPECT_EQ(label->contentSize(), Size(30, 36));
}

TEST_F(SystemFontLabelTest, WrapsAtSpacesBetweenIdeographsAndInsideLongWords) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // At size 20 a width of 70 holds three ideographs (60) but not four (80). The long word has no
    // space to break at, so it is split between letters, and the pieces differ in length because
    // the letters differ in width.
    const Case cases[] = {
        {"a b c d e f g h", 50, {"a b c", "d e f", "g h"}},
        {kZhong + kWen + kZhong + kWen + kZhong + kWen, 70, {kZhong + kWen + kZhong, kWen + kZhong + kWen}},
        {"abcdefghijklmnop", 50, {"abcd", "efghij", "klmn", "op"}},
        // A full-width comma never starts a line: the ideograph before it moves down too.
        {kZhong + kWen + kZhong + kWen + kZhong + kComma, 100, {kZhong + kWen + kZhong + kWen, kZhong + kComma}},
        {"Lv.10 " + kZhong + kWen, 70, {"Lv.10", kZhong + kWen}},
    };
    for (const Case& c : cases) {
        auto* label = SystemFontLabel::create(c.text, "Arial", 20, Size(c.width, 0), TextAlignment::Left);
        EXPECT_EQ(lineTexts(*label), c.lines) << c.text;
        for (const auto& line : label->lines())
            EXPECT_LE(line.width, c.width) << c.text;
        // Characters that moved down at a wrap keep the glyphs the font gives them.
        for (const auto& placed : label->glyphs())
            EXPECT_EQ(placed.glyphIndex, label->font().glyphIndex(placed.codepoint)) << c.text;
    }
}

TEST_F(SystemFontLabelTest, AlignsTheTextInsideItsDimensions) {
    const engine::Font& font = SystemFontLabel::create("x", "Arial", 20)->font();
    struct Case {
        TextAlignment horizontal;
        VerticalTextAlignment vertical;
        float x;
        float baseline;
    };
    // Baselines are measured upward from the label's bottom edge. At the top, the ascender hangs
    // from y 100; at the bottom, the baseline stands above the edge by what the line height leaves
    // below the ascender.
    const float top = 100 - font.ascender();
    const float bottom = font.lineHeight() - font.ascender();
    // The two ideographs are 40 wide in 200, leaving 160 points: none of them go before the text
    // on the left, half (80) in the centre and all of them on the right.
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, 0, top},
        {TextAlignment::Center, VerticalTextAlignment::Center, 80, (top + bottom) / 2},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, 160, bottom},
    };
    for (const Case& c : cases) {
        auto* label = SystemFontLabel::create(kZhong + kWen, "Arial", 20, Size(200, 100), c.horizontal, c.vertical);
        ASSERT_EQ(label->glyphs().size(), 2u);
        EXPECT_FLOAT_EQ(label->glyphs()[0].origin.x, c.x);
        EXPECT_NEAR(label->glyphs()[0].origin.y, c.baseline, 1e-3);
        EXPECT_FLOAT_EQ(label->glyphs()[1].origin.x, c.x + 20);
    }
}

TEST_F(SystemFontLabelTest, InvalidUtf8ShowsReplacementCharacters) {
    auto* label = SystemFontLabel::create("AB\xFF\xE4\xB8", "Arial", 20);
    // The lone 0xFF becomes one replacement, and the two bytes of a cut-off three-byte sequence
    // become one together, so A and B plus two make four glyphs.
    ASSERT_EQ(label->glyphs().size(), 4u);
    EXPECT_EQ(label->glyphs()[2].codepoint, engine::Utf8::kReplacement);
    EXPECT_EQ(label->glyphs()[3].codepoint, engine::Utf8::kReplacement);
    EXPECT_NE(label->glyphs()[2].glyphIndex, 0u);
    // The label hands back the repaired text, not the bytes it was given.
    EXPECT_TRUE(engine::Utf8::isValid(label->string()));
    EXPECT_EQ(label->contentSize(), Size(65, 24));
}

TEST_F(SystemFontLabelTest, ThePictureIsDrawnAtTheContentScaleFactor) {
    engine::Director::shared().setContentScaleFactor(2.f);
    auto* label = SystemFontLabel::create(kZhong + kWen, "Arial", 20);
    // The director is shared by all tests, so the factor is put back before anything is checked.
    // The label keeps the picture it made at factor 2.
    engine::Director::shared().setContentScaleFactor(1.f);
    EXPECT_EQ(label->texturePixelSize(), Size(80, 47));
    // The picture is rounded up in pixels, 40 * 1.1724 = 46.9 to 47, and then halved. That gives
    // 23.5 points, not the 24 of a label made at factor 1.
    EXPECT_EQ(label->contentSize(), Size(40, 23.5f));
    EXPECT_FLOAT_EQ(label->glyphs()[1].origin.x, 20);
}

TEST_F(SystemFontLabelTest, ShowingPartOfThePictureSetsTheContentSize) {
    auto* label = SystemFontLabel::create("a long line of text", "Arial", 30);
    label->setTextureRect(engine::Rect(label->texturePixelSize().width - 100, 1, 100, 34));
    EXPECT_EQ(label->contentSize(), Size(100, 34));
    label->setString("short");
    // New text drops the partial rectangle, and the whole new picture is shown again.
    EXPECT_EQ(label->visibleTextureRect().size, label->texturePixelSize());
}

// Tests find labels in a built tree by what they show, also after setString.
TEST(SystemFontLabel, TreeQueriesFindALabelByItsText) {
    engine::Retained<engine::Node> root(engine::Node::create());
    engine::Node* box = engine::Node::create();
    root->addChild(box);
    auto* first = SystemFontLabel::create("Ok", "Arial", 20);
    auto* second = SystemFontLabel::create(kZhong + kWen, "Arial", 20);
    box->addChild(first);
    box->addChild(second);
    // The labels hang below an inner node, so the query has to look deeper than the root's own
    // children.
    EXPECT_EQ(testsupport::labelWithText(root.get(), kZhong + kWen), second);
    EXPECT_EQ(testsupport::labelWithText(root.get(), "Cancel"), nullptr);
    first->setString("Cancel");
    EXPECT_EQ(testsupport::labelWithText(root.get(), "Cancel"), first);
}

} // namespace
