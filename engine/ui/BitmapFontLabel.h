#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A text drawn with the glyph pictures of a bitmap font (a text .fnt file). Lines break at line
// feeds and, with a line width above 0, at spaces (a word wider than the line stays whole).
// Lines are aligned within the widest one. Content size: the widest line by the lineHeight of
// the font times the lines. Characters the font lacks take no room and draw nothing; text that
// is not valid UTF-8 shows replacement characters where the font has one.
class BitmapFontLabel : public Node {
public:
    BitmapFontLabel();
    struct Quad {
        // The glyph's picture in its page (pixels, origin at the top-left corner).
        Rect source;
        // Where it goes in the label's space.
        Rect destination;
        int page = 0;
        char32_t codepoint = 0;
    };

    // Null, with a log line, when the font file does not load.
    static BitmapFontLabel* create(const std::string& text, const std::string& fontFile, float lineWidth = 0.f,
                                   TextAlignment alignment = TextAlignment::Left);
    bool init(const std::string& text, const std::string& fontFile, float lineWidth, TextAlignment alignment);

    virtual void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setLineWidth(float width);
    float lineWidth() const { return lineWidth_; }
    void setAlignment(TextAlignment alignment);

    const BitmapFont& font() const { return *font_; }
    const std::vector<Quad>& quads() const { return quads_; }
    std::size_t lineCount() const { return lineCount_; }

private:
    void rebuild();

    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    float lineWidth_ = 0.f;
    TextAlignment alignment_ = TextAlignment::Left;
    std::vector<Quad> quads_;
    std::size_t lineCount_ = 0;
};

} // namespace engine
