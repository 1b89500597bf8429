#pragma once

#include "engine/text/TextLayout.h"

#include <memory>
#include <string>

namespace engine {

class FontFace;

// A font at one pixel size, regular or bold, as the labels measure with it. Lengths are in
// pixels. Made by the FontLibrary.
//
// With a font file the advances are the font's own; bold is the regular face made heavier, which
// widens every advance by a 24th of the size. Without a font file every character advances by a
// fixed part of the size: half of it for narrow characters, all of it for East Asian ones.
class Font : public GlyphMetricsSource {
public:
    Font(std::shared_ptr<const FontFace> face, float pixelSize, bool bold);

    float pixelSize() const { return pixelSize_; }
    bool isBold() const { return bold_; }
    bool usesFixedAdvances() const { return !face_; }
    // The face the glyphs come from (null with fixed advances).
    const FontFace* face() const { return face_.get(); }

    float advance(char32_t codepoint) const override;
    // The record is the face's glyph (null with fixed advances); glyphIndex reads it.
    float measure(char32_t codepoint, const GlyphRecord*& record) const override;
    // The glyph that shows the character (0 with fixed advances).
    unsigned glyphIndex(char32_t codepoint) const;
    static unsigned glyphIndex(const GlyphRecord* record);
    bool hasGlyph(char32_t codepoint) const;
    // The extra width that emboldening adds to each glyph (0 for regular).
    float emboldenStrength() const { return bold_ ? pixelSize_ / 24.f : 0.f; }

    // Above the baseline (positive), below it (negative), and between two baselines.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }

    // True for the characters that take a full square with fixed advances.
    static bool isWide(char32_t codepoint);

private:
    std::shared_ptr<const FontFace> face_;
    float pixelSize_;
    bool bold_;
    float scale_ = 0.f;
    float ascender_ = 0.f;
    float descender_ = 0.f;
    float lineHeight_ = 0.f;
};

} // namespace engine
