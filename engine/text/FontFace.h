#pragma once

#include "engine/text/TextLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// One face of a font file opened with FreeType. It answers glyph indices and advances in font
// units (read from the font's metrics, unhinted and unscaled, so they do not depend on the
// FreeType version or on a rendering size) and caches them per character. Main thread only.
class FontFace {
public:
    struct Glyph : GlyphRecord {
        unsigned index = 0;
        // Horizontal advance in font units.
        int advance = 0;
        // False when the font has no glyph for the character; `index` is then the glyph shown
        // in its place (the replacement character's, or the font's missing-glyph box).
        bool present = false;
    };

    // Null, with a log line, when the file does not open as a font or has no such face.
    static std::shared_ptr<FontFace> open(const std::string& path, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& glyph(char32_t codepoint) const;

    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }
    const std::string& familyName() const { return familyName_; }
    int unitsPerEm() const { return unitsPerEm_; }
    // Font units above the baseline (positive) and below it (negative), and the distance
    // between two baselines.
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }
    int lineSpacing() const { return lineSpacing_; }
    // The library's handle of the face (an FT_Face), for a rasteriser.
    void* nativeHandle() const { return face_; }

private:
    FontFace() = default;
    Glyph lookUp(char32_t codepoint) const;

    void* library_ = nullptr;
    void* face_ = nullptr;
    std::string path_;
    int faceIndex_ = 0;
    std::string familyName_;
    int unitsPerEm_ = 0;
    int ascender_ = 0;
    int descender_ = 0;
    int lineSpacing_ = 0;
    Glyph replacement_;
    mutable std::unordered_map<char32_t, Glyph> cache_;
};

} // namespace engine
