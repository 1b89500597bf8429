/*
 * Opens one face through FreeType, copies its metrics and answers glyph look-ups from a
 * per-character cache. `glyph` fills the cache through `lookUp` and falls back to the substitute
 * glyph that `open` prepared.
 */
#include "engine/text/FontFace.h"

#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace engine {

std::shared_ptr<FontFace> FontFace::open(const std::string& path, int faceIndex) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        logAt(LogLevel::Error, "font: FreeType did not start");
        return nullptr;
    }
    FT_Face face = nullptr;
    // A face with 0 units per em has no scalable outlines, and `Font` divides by that number.
    if (FT_New_Face(library, path.c_str(), faceIndex, &face) != 0 || !face || face->units_per_EM == 0) {
        logAt(LogLevel::Error, "font: %s (face %d) does not open as a scalable font", path.c_str(), faceIndex);
        if (face)
            FT_Done_Face(face);
        FT_Done_FreeType(library);
        return nullptr;
    }
    std::shared_ptr<FontFace> out(new FontFace());
    out->library_ = library;
    out->face_ = face;
    out->path_ = path;
    out->faceIndex_ = faceIndex;
    out->familyName_ = face->family_name ? face->family_name : "";
    out->unitsPerEm_ = face->units_per_EM;
    out->ascender_ = face->ascender;
    out->descender_ = face->descender;
    // The descender is negative, so the subtraction adds: 800 and -200 give 1000.
    out->lineSpacing_ = face->height > 0 ? face->height : face->ascender - face->descender;
    // Characters the font lacks are shown with its replacement character when it has one.
    out->replacement_ = out->lookUp(0xFFFD);
    if (!out->replacement_.present)
        out->replacement_ = out->lookUp(0);
    // Cached copies of the substitute must still report the character as missing.
    out->replacement_.present = false;
    return out;
}

// The face goes first because it belongs to the library instance.
FontFace::~FontFace() {
    if (face_)
        FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_)
        FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontFace::Glyph FontFace::lookUp(char32_t codepoint) const {
    FT_Face face = static_cast<FT_Face>(face_);
    Glyph out;
    out.index = FT_Get_Char_Index(face, codepoint);
    // Index 0 is the missing-glyph box, which counts as found only when character 0 itself is
    // asked for.
    out.present = out.index != 0 || codepoint == 0;
    FT_Fixed advance = 0;
    // Without scaling FreeType returns font units; on failure the advance stays 0.
    if (FT_Get_Advance(face, out.index, FT_LOAD_NO_SCALE, &advance) == 0)
        out.advance = static_cast<int>(advance);
    return out;
}

const FontFace::Glyph& FontFace::glyph(char32_t codepoint) const {
    auto found = cache_.find(codepoint);
    if (found != cache_.end())
        return found->second;
    Glyph g = lookUp(codepoint);
    if (!g.present)
        g = replacement_;
    // Growth of an `unordered_map` does not move its elements, so references and records given out
    // earlier stay valid.
    return cache_.emplace(codepoint, g).first->second;
}

} // namespace engine
