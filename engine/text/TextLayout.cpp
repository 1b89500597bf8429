/*
 * Breaks text into lines in one pass, measuring each character once. `breakLines` decides when a
 * line is full, while `LineBuilder` keeps the pen position, the kerning and the last break
 * opportunity, and moves finished lines to the result. The font's records travel with the glyphs,
 * so a word moved to the next line needs no second measuring.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Slack for rounding in the summed advances, so that text as wide as the limit is not wrapped by a
// tiny excess.
constexpr float kWidthTolerance = 0.001f;

// The order of the tests matters. A break comes after a run of spaces and not before or inside it:
// in "a  b" the one opportunity is just before "b". After a space even closing punctuation may
// start a line.
bool breakBetween(char32_t before, char32_t after) {
    if (TextLayout::isSpace(after))
        return false;
    if (TextLayout::isSpace(before))
        return true;
    return (TextLayout::isEastAsian(before) || TextLayout::isEastAsian(after)) && TextLayout::mayStartLine(after);
}

// Builds the lines in one scratch vector reserved for the whole text; each finished line gets
// its glyphs in one allocation of the right size.
class LineBuilder {
public:
    LineBuilder(const GlyphMetricsSource& metrics, std::vector<LaidOutLine>& lines, std::size_t characters)
        : metrics_(metrics), lines_(lines) {
        glyphs_.reserve(characters);
    }

    bool empty() const { return glyphs_.empty(); }
    char32_t last() const { return glyphs_.empty() ? 0 : glyphs_.back().codepoint; }
    float pen() const { return pen_; }
    int breakAt() const { return breakAt_; }
    float kerningFor(char32_t c) const { return empty() ? 0.f : metrics_.kerning(last(), c); }

    void append(char32_t c, float advance, const GlyphRecord* record) {
        const float kern = kerningFor(c);
        // The stored index is that of the first glyph after the break, taken before the new glyph
        // is added. In "ab cd" it becomes 3 when "c" arrives.
        if (!empty() && breakBetween(last(), c))
            breakAt_ = int(glyphs_.size());
        glyphs_.push_back({c, pen_ + kern, advance, record});
        pen_ += kern + advance;
    }

    // Ends the line. A wrapped line lets its trailing spaces hang.
    void finish(bool wrapped) { finishFirst(glyphs_.size(), wrapped); }

    // Ends the line at the last break opportunity and starts the next one with what follows it.
    void splitAtBreak() {
        // Needs a recorded break: `breakAt_` is -1 without one, so the caller checks that it is
        // above 0.
        const std::size_t at = std::size_t(breakAt_);
        finishFirst(at, true);
        // The tail is copied out first because `append` writes into the vector that is about to be
        // cleared. Appending again restarts the positions at 0 and drops the kerning against the
        // glyph left on the line above.
        tail_.assign(glyphs_.begin() + std::ptrdiff_t(at), glyphs_.end());
        glyphs_.clear();
        for (const LaidOutGlyph& g : tail_)
            append(g.codepoint, g.advance, g.record);
    }

private:
    // Makes a line of the first `count` glyphs; the scratch keeps the glyphs for the caller.
    void finishFirst(std::size_t count, bool wrapped) {
        LaidOutLine line;
        line.glyphs.assign(glyphs_.begin(), glyphs_.begin() + std::ptrdiff_t(count));
        std::size_t end = count;
        // Hanging spaces stay in the line's glyphs and are left out of its width only.
        if (wrapped)
            while (end > 0 && TextLayout::isSpace(line.glyphs[end - 1].codepoint))
                --end;
        line.width = end > 0 ? line.glyphs[end - 1].x + line.glyphs[end - 1].advance : 0.f;
        if (!wrapped)
            line.width = std::max(line.width, pen_);
        lines_.push_back(std::move(line));
        // On a split the scratch must survive, since `splitAtBreak` still has to read the tail
        // from it.
        if (count == glyphs_.size())
            glyphs_.clear();
        pen_ = 0.f;
        breakAt_ = -1;
    }

    const GlyphMetricsSource& metrics_;
    std::vector<LaidOutLine>& lines_;
    std::vector<LaidOutGlyph> glyphs_;
    std::vector<LaidOutGlyph> tail_;
    float pen_ = 0.f;
    int breakAt_ = -1;
};

} // namespace

bool TextLayout::isEastAsian(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool TextLayout::mayStartLine(char32_t c) {
    switch (c) {
    case U',':
    case U'.':
    case U'!':
    case U'?':
    case U';':
    case U':':
    case U')':
    case U']':
    case U'}':
    case U'%':
    case 0x3001:
    case 0x3002:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x3015:
    case 0x3009:
    case 0x300B:
    case 0xFF01:
    case 0xFF05:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
    case 0xFF3D:
    case 0xFF5D:
    case 0x2019:
    case 0x201D:
    case 0x2026:
        return false;
    default:
        return true;
    }
}

std::vector<LaidOutLine> TextLayout::breakLines(const std::u32string& text, const GlyphMetricsSource& metrics,
                                                float maxWidth, WrapMode mode) {
    std::vector<LaidOutLine> lines;
    LineBuilder line(metrics, lines, text.size());
    // A width of 0 or less turns wrapping off, leaving the line feeds as the only breaks.
    const bool wraps = maxWidth > 0.f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n' || c == U'\r') {
            // Skips the second half of "\r\n", which would otherwise end an extra empty line.
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            line.finish(false);
            continue;
        }
        const GlyphRecord* record = nullptr;
        const float advance = metrics.measure(c, record);
        // Spaces may run past the width without wrapping. An empty line accepts any character, so
        // a width narrower than one glyph still places one glyph per line.
        if (wraps && !isSpace(c) && !line.empty() &&
            line.pen() + line.kerningFor(c) + advance > maxWidth + kWidthTolerance) {
            if (mode == WrapMode::Character || breakBetween(line.last(), c)) {
                line.finish(true);
            } else if (line.breakAt() > 0) {
                // With advances of 10 and a width of 50, "ab cdef" overflows at "e" (60). The line
                // "ab " ends with width 20, "cd" moves down, and "e" follows at 20.
                line.splitAtBreak();
                // What moved down may leave no room for this character either.
                if (mode == WrapMode::Word && !line.empty() &&
                    line.pen() + line.kerningFor(c) + advance > maxWidth + kWidthTolerance)
                    line.finish(true);
            } else if (mode == WrapMode::Word) {
                // A single word longer than the line is cut here. `WordOnly` takes none of these
                // branches and lets the word overflow.
                line.finish(true);
            }
        }
        line.append(c, advance, record);
    }
    // Runs unconditionally, so empty text gives one empty line and "a\n" gives two lines.
    line.finish(false);
    return lines;
}

float TextLayout::widestLine(const std::vector<LaidOutLine>& lines) {
    float widest = 0.f;
    for (const LaidOutLine& l : lines)
        widest = std::max(widest, l.width);
    return widest;
}

} // namespace engine
