/*
 * Checks which face and which glyph widths the FontLibrary gives for a font name, and what happens
 * without a font file. The first two tests ask the shared library for fonts directly; the last
 * points it at a missing file and measures through SystemFontLabel. Log lines are counted because
 * each fallback should be reported once, not on every use.
 */
#include "engine/text/FontLibrary.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::FontLibrary;
using engine::Size;
using engine::SystemFontLabel;

class FontLibraryTest : public uitest::UiTest {};

TEST_F(FontLibraryTest, GameFontNamesMapToThePackagedFont) {
    FontLibrary& fonts = FontLibrary::shared();
    // Stops here under the fallback, since the widths and glyph indices below need the real font.
    ASSERT_FALSE(fonts.usesFixedAdvances()) << "the package fonts-wqy-microhei must be installed";
    struct Case {
        const char* name;
        bool bold;
    };
    const Case cases[] = {{"Arial", false}, {"Arial-BoldMT", true}, {"Helvetica-Bold", true}, {"Marker Felt", false}};
    for (const Case& c : cases) {
        auto font = fonts.font(c.name, 24.f);
        EXPECT_EQ(font->isBold(), c.bold) << c.name;
        // The packaged font's ideographs are one em wide; bold widens each glyph by a 24th.
        EXPECT_FLOAT_EQ(font->advance(0x4E2D), c.bold ? 25.f : 24.f) << c.name;
        // Index 0 is the glyph a font shows for characters it lacks.
        EXPECT_NE(font->glyphIndex(0x4E2D), 0u) << c.name;
    }
    // Different names that lead to the same face and size yield the same font.
    EXPECT_EQ(fonts.font("Arial", 24.f), fonts.font("Marker Felt", 24.f));
}

TEST_F(FontLibraryTest, UnknownNamesUseTheRegularFaceWithOneLogLine) {
    testsupport::LogCapture log;
    auto first = FontLibrary::shared().font("Comic Sans", 20.f);
    // Another size makes this a different request, yet the name is not reported again.
    FontLibrary::shared().font("Comic Sans", 30.f);
    EXPECT_FALSE(first->isBold());
    EXPECT_EQ(log.count("Comic Sans"), 1u);
}

TEST_F(FontLibraryTest, WithoutTheFontFileTextIsMeasuredWithFixedAdvancesLoggedOnce) {
    testsupport::LogCapture log;
    FontLibrary::shared().setFontFile(assets.path() + "missing.ttc");
    auto* chinese = SystemFontLabel::create("\xE4\xB8\xAD\xE6\x96\x87", "Arial", 20); // 中文
    auto* latin = SystemFontLabel::create("ab", "Arial", 20);
    ASSERT_TRUE(chinese && latin);
    EXPECT_TRUE(FontLibrary::shared().usesFixedAdvances());
    // At size 20 an ideograph takes 20 and a Latin letter 10, so two of them measure 40 and 20.
    EXPECT_EQ(chinese->contentSize(), Size(40, 24));
    EXPECT_EQ(latin->contentSize(), Size(20, 24));
    EXPECT_EQ(log.count("fixed advances"), 1u);
}

} // namespace
