#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A bitmap font described by a text ".fnt" file (the common text form of such files): lines of a
// tag followed by key=value pairs ("info", "common lineHeight= base=", "page id= file=",
// "char id= x= y= width= height= xoffset= yoffset= xadvance= page=", "kerning first= second=
// amount="). Page pictures are named relative to the .fnt file. Lengths are in pixels of the
// pages. Fonts are loaded once per file and shared.
class BitmapFont : public GlyphMetricsSource {
public:
    struct Glyph : GlyphRecord {
        // The glyph's picture in its page (origin at the page's top-left corner).
        Rect rect;
        float xOffset = 0.f;
        float yOffset = 0.f;
        float xAdvance = 0.f;
        int page = 0;
    };

    // The font of the file (cached). Null, with a log line, when the file is missing, is not a
    // text .fnt file, has no "common" line or names a page picture that does not load.
    static std::shared_ptr<const BitmapFont> load(const std::string& path);
    // Parses the text of a .fnt file; pages are looked up relative to `folder`.
    static std::shared_ptr<const BitmapFont> parse(const std::string& text, const std::string& folder,
                                                   const std::string& source);
    static void clearCache();

    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    // Null when the font has no glyph for the character.
    const Glyph* glyph(char32_t codepoint) const;
    std::size_t glyphCount() const { return glyphs_.size(); }
    Texture* page(int index) const;
    std::size_t pageCount() const { return pages_.size(); }

    // Characters the font lacks advance by nothing.
    float advance(char32_t codepoint) const override;
    // The record is the character's Glyph (null when the font lacks it).
    float measure(char32_t codepoint, const GlyphRecord*& record) const override;
    float kerning(char32_t first, char32_t second) const override;

private:
    float lineHeight_ = 0.f;
    float base_ = 0.f;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::uint64_t, float> kernings_;
    std::vector<Retained<Texture>> pages_;
};

} // namespace engine
