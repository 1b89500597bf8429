/*
 * Checks how a text font description becomes glyph quads in a label, and what the loader does with
 * descriptions it can't use. The fixture writes a page picture and a small font beside it; the
 * tests then measure a laid-out label, or write further font files and read the result together
 * with the captured log. Fonts are cached between loads, so the tests that rewrite one path clear
 * the cache first.
 */
#include "engine/ui/BitmapFontLabel.h"
#include "engine/text/BitmapFont.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

#include <string>

namespace {

using engine::BitmapFontLabel;
using engine::Rect;
using engine::Size;

// Digits 0-3, '-' and a space; every glyph 10 x 16 advancing 12, lines 20 high; 1 then 2 kerns by -2.
const char* const kFont = "info face=\"Number\" size=16 bold=0\n"
                          "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1 packed=0\n"
                          "page id=0 file=\"number_green.png\"\n"
                          "chars count=6\n"
                          "char id=48 x=0 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=15\n"
                          "char id=49 x=10 y=0 width=10 height=16 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=15\n"
                          "char id=50 x=20 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=15\n"
                          "char id=51 x=30 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=15\n"
                          "char id=45 x=40 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=15\n"
                          "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
                          "kernings count=1\n"
                          "kerning first=49 second=50 amount=-2\n";

class BitmapFontLabelTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The size agrees with scaleW and scaleH in kFont. Glyph rectangles have to lie inside the
        // page; those of kFont reach x = 50 and y = 16.
        picture("fonts/number_green.png", 64, 64);
        assets.write("fonts/number_green.fnt", kFont);
    }
};

TEST_F(BitmapFontLabelTest, LaysGlyphsOutWithOffsetsAdvancesAndKerning) {
    auto* label = BitmapFontLabel::create("-12", "fonts/number_green.fnt");
    ASSERT_TRUE(label);
    // The width sums advances and kerning: 12 for '-', 12 for '1', -2 between '1' and '2', and 12
    // for '2' make 34.
    EXPECT_EQ(label->contentSize(), Size(34, 20));
    ASSERT_EQ(label->quads().size(), 3u);
    EXPECT_EQ(label->quads()[0].source, Rect(40, 0, 10, 16));
    // The pen stands at 12 after '-', and the xoffset of '1' adds 1. The next quad starts at 12 +
    // 12 - 2 = 22.
    EXPECT_EQ(label->quads()[1].destination, Rect(13, 2, 10, 16));
    EXPECT_EQ(label->quads()[2].destination, Rect(22, 2, 10, 16));
}

TEST_F(BitmapFontLabelTest, LinesBreakAtSpacesOnlyAndMissingGlyphsTakeNoRoom) {
    auto* label = BitmapFontLabel::create("-123 30", "fonts/number_green.fnt", 24, engine::TextAlignment::Right);
    ASSERT_TRUE(label);
    // The word wider than the line width stays whole.
    EXPECT_EQ(label->lineCount(), 2u);
    // "-123" is 48 - 2 = 46 wide, and the label takes that width instead of the 24 asked for. "30"
    // is 24 wide, so it starts at 46 - 24 = 22; its first quad has index 4 because the space adds
    // none.
    EXPECT_EQ(label->contentSize(), Size(46, 40));
    // "30" is right-aligned under "-123".
    EXPECT_EQ(label->quads()[4].destination.origin.x, 22);
    // The three escaped bytes are one UTF-8 character, absent from the font like 'x'. The literal
    // is split because a hex escape takes in every hex digit that follows, so the '2' would be
    // swallowed. A width of 24, not 22, shows that '1' and '2' don't kern across missing glyphs.
    label->setString("1x\xE4\xB8\xAD"
                     "2");
    EXPECT_EQ(label->lineCount(), 1u);
    EXPECT_EQ(label->quads().size(), 2u);
    EXPECT_EQ(label->contentSize().width, 24);
}

TEST_F(BitmapFontLabelTest, BrokenFontFilesGiveNullAndALogLine) {
    // The named picture isn't written, so this font fails on its page and not on its text.
    assets.write("fonts/nopage.fnt", "common lineHeight=20 base=16 pages=1\npage id=0 file=\"gone.png\"\n");
    assets.write("fonts/binary.fnt", std::string("BMF\x03\x01\x02", 6));
    for (const char* file : {"fonts/missing.fnt", "fonts/nopage.fnt", "fonts/binary.fnt"}) {
        // A new capture per file keeps a line logged for one file from satisfying the check for
        // the next.
        testsupport::LogCapture log;
        EXPECT_EQ(BitmapFontLabel::create("12", file), nullptr) << file;
        EXPECT_GE(log.count("bitmap font"), 1u) << file;
    }
}

} // namespace

namespace {

TEST_F(BitmapFontLabelTest, NumbersOutOfRangeAreRefusedBeforeUse) {
    const std::string head = "common lineHeight=20 base=16 pages=1\npage id=0 file=\"number_green.png\"\n";
    const std::string good = "char id=48 x=0 y=0 width=10 height=16 xadvance=12 page=0\n";
    // Lines that are dropped while the font still loads with its good glyph.
    const char* droppedLines[] = {
        "char id=49 x=10 y=0 width=3e9 height=16 xadvance=12 page=0",
        "char id=49 x=10 y=inf width=10 height=16 xadvance=12 page=0",
        "char id=49 x=60 y=0 width=10 height=16 xadvance=12 page=0",
        "char id=49 x=0 y=50 width=10 height=16 xadvance=12 page=0",
        "char id=49 x=0 y=0 width=10 height=16 xadvance=nan page=0",
        "char id=49 x=0 y=0 width=10 height=16 xadvance=12 page=3e9",
        "char id=49 x=0 y=0 width=10 height=16 xadvance=12 page=-1",
        "char id=5e9 x=0 y=0 width=10 height=16 xadvance=12 page=0",
        "page id=4e9 file=\"number_green.png\"",
        "kerning first=48 second=1e20 amount=-2",
        "kerning first=48 second=49 amount=inf",
    };
    // The glyph at x = 60 would end at 70 and the one at y = 50 at 66, both past the 64 x 64 page.
    for (const char* line : droppedLines) {
        SCOPED_TRACE(line);
        // The same path is rewritten on each pass, so a font cached by the pass before could
        // otherwise come back.
        engine::BitmapFont::clearCache();
        assets.write("fonts/dropped.fnt", head + good + line + "\n");
        testsupport::LogCapture log;
        auto font = engine::BitmapFont::load("fonts/dropped.fnt");
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->glyphCount(), 1u);
        // The line with amount=inf names this very pair, so a value let through would show here.
        EXPECT_EQ(font->kerning(U'0', U'1'), 0.f);
        EXPECT_TRUE(log.contains("1 malformed lines ignored"));
    }
    // Numbers of the whole font out of range refuse it.
    const std::string refused[] = {
        "common lineHeight=20 base=16 pages=3e9\n",
        "common lineHeight=20 base=16 pages=-5\n",
        "common lineHeight=inf base=16 pages=1\n",
        "common lineHeight=20 base=16 pages=1\npage id=0 file=\"number_green.png\"\n"
        "char id=48 x=0 y=0 width=10 height=16 xadvance=12 page=7\n",
    };
    // A glyph with page=-1 costs just its own line above, while page=7, beyond the single page
    // declared, refuses the whole font.
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        engine::BitmapFont::clearCache();
        assets.write("fonts/refused.fnt", text);
        testsupport::LogCapture log;
        EXPECT_EQ(engine::BitmapFont::load("fonts/refused.fnt"), nullptr);
        EXPECT_EQ(log.count("bitmap font"), 1u);
    }
}

} // namespace
