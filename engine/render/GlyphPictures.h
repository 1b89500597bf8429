#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/render/PictureCache.h"
#include "engine/text/PlacedGlyph.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class FontFace;
class Font;

// The pictures of system-font labels: each laid-out glyph rendered with FreeType from the label's
// font (unhinted, anti-aliased, emboldened for bold fonts) at the label's pixel size, placed at its
// pen position, white with the glyph's coverage as alpha (straight). The label's colour and
// opacity come with the quad. Pictures are kept in the PictureCache by the label's layout; glyph
// renderings are kept per face, size and glyph. Main thread only.
class GlyphPictures {
public:
    static GlyphPictures& shared();

    // The picture of `glyphs` laid out in `font`, `pixels` large, design units times `scale` being
    // pixels. Null without glyphs to show or without a font file (logged once).
    //
    // `kept`, when given, keeps from one call to the next the picture's key in the picture cache
    // (worked out when empty) and where the cache holds the picture. Whoever keeps it empties it
    // (`= Kept()`) whenever one of the arguments changes (a label, when it lays its text out again).
    struct Kept {
        std::string signature;
        PictureCache::Place place;
    };
    std::shared_ptr<const Image> pictureFor(const Font& font, const Size& pixels, float scale,
                                            const std::vector<PlacedGlyph>& glyphs, Kept* kept = nullptr);
    void clear();

private:
    GlyphPictures() = default;
    struct Bitmap {
        int width = 0, height = 0;
        // From the pen position to the bitmap's left edge and up to its top row, in pixels.
        int left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };
    const Bitmap& glyph(const FontFace& face, float pixelSize, float embolden, unsigned index);

    // (font file, face, size and emboldening in 1/64 pixel, glyph) -> rendering
    std::map<std::tuple<std::string, int, long, long, unsigned>, Bitmap> glyphs_;
    bool noFontLogged_ = false;
};

} // namespace engine
