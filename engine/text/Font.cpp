#include "engine/text/Font.h"

#include "engine/text/FontFace.h"

namespace engine {

Font::Font(std::shared_ptr<const FontFace> face, float pixelSize, bool bold)
    : face_(std::move(face)), pixelSize_(pixelSize), bold_(bold) {
    if (face_) {
        // At 24 pixels and 2048 units per em, an advance of 1024 units becomes 12 pixels.
        scale_ = pixelSize_ / float(face_->unitsPerEm());
        ascender_ = float(face_->ascender()) * scale_;
        descender_ = float(face_->descender()) * scale_;
        lineHeight_ = float(face_->lineSpacing()) * scale_;
    } else {
        ascender_ = pixelSize_ * 0.8f;
        descender_ = -pixelSize_ * 0.2f;
        lineHeight_ = pixelSize_ * 1.2f;
    }
}

bool Font::isWide(char32_t c) {
    return TextLayout::isEastAsian(c) || c == 0xFFFD;
}

float Font::advance(char32_t codepoint) const {
    if (!face_)
        return pixelSize_ * (isWide(codepoint) ? 1.f : 0.5f) + emboldenStrength();
    return float(face_->glyph(codepoint).advance) * scale_ + emboldenStrength();
}

float Font::measure(char32_t codepoint, const GlyphRecord*& record) const {
    if (!face_) {
        record = nullptr;
        return advance(codepoint);
    }
    const FontFace::Glyph& glyph = face_->glyph(codepoint);
    record = &glyph;
    return float(glyph.advance) * scale_ + emboldenStrength();
}

// The cast is valid only for records that came from a `FontFace`.
unsigned Font::glyphIndex(const GlyphRecord* record) {
    return record ? static_cast<const FontFace::Glyph*>(record)->index : 0u;
}

unsigned Font::glyphIndex(char32_t codepoint) const {
    return face_ ? face_->glyph(codepoint).index : 0u;
}

bool Font::hasGlyph(char32_t codepoint) const {
    return face_ ? face_->glyph(codepoint).present : true;
}

} // namespace engine
