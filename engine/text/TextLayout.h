#pragma once

#include <string>
#include <vector>

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// Where lines may break when a text is wrapped at a width.
enum class WrapMode {
    // At spaces and around East Asian characters; a word longer than the width is broken
    // between two of its characters.
    Word,
    // Between any two characters.
    Character,
    // At spaces and around East Asian characters only; a longer word overflows the width.
    WordOnly,
};

// A font's own record of one glyph, handed back to the font that laid a text out, so that what
// line breaking looked up is not looked up again.
struct GlyphRecord {};

// What line breaking needs to know about a font, in one unit of length (pixels).
class GlyphMetricsSource {
public:
    virtual ~GlyphMetricsSource() = default;
    virtual float advance(char32_t codepoint) const = 0;
    // The advance and the font's record of the glyph (null where it keeps none), in one look-up.
    virtual float measure(char32_t codepoint, const GlyphRecord*& record) const {
        record = nullptr;
        return advance(codepoint);
    }
    // The adjustment between two neighbouring characters.
    virtual float kerning(char32_t, char32_t) const { return 0.f; }
};

// One character placed on a line: its pen position from the line's start and its advance.
struct LaidOutGlyph {
    char32_t codepoint = 0;
    float x = 0.f;
    float advance = 0.f;
    // What the font's `measure` gave for the character.
    const GlyphRecord* record = nullptr;
};

struct LaidOutLine {
    std::vector<LaidOutGlyph> glyphs;
    // From the line's start to the end of its last glyph. Spaces at a wrap point hang past the
    // end and do not count.
    float width = 0.f;
};

// Breaks text into lines: at every line feed ("\n", "\r\n" or a lone "\r") and, when `maxWidth`
// is above 0, wherever the next character would pass that width, at the last break
// opportunity the wrap mode allows. A text always gives at least one (possibly empty) line.
class TextLayout {
public:
    static std::vector<LaidOutLine> breakLines(const std::u32string& text, const GlyphMetricsSource& metrics,
                                               float maxWidth, WrapMode mode);
    static float widestLine(const std::vector<LaidOutLine>& lines);

    static bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
    // Ideographs, kana, hangul, CJK punctuation and full-width forms: a line may break on either
    // side of them.
    static bool isEastAsian(char32_t c);
    // Closing punctuation that must not start a line.
    static bool mayStartLine(char32_t c);
};

} // namespace engine
