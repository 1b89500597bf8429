/*
 * Draws a run of placed glyphs into one white picture whose alpha holds the glyph coverage.
 * `pictureFor` builds a byte signature of its inputs and asks the picture cache first; only on a
 * miss does it paint, taking each glyph's bitmap from `glyph`, which renders it with FreeType once
 * and keeps it. The finished picture is stored under the same signature.
 */
#include "engine/render/GlyphPictures.h"

#include "engine/base/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Copies the value's bytes as they lie in memory, which suits plain numbers only; the result is a
// key for comparing, not text.
template <class T> void appendRaw(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

GlyphPictures& GlyphPictures::shared() {
    static GlyphPictures pictures;
    return pictures;
}

// Also lets the missing-font error be logged once more.
void GlyphPictures::clear() {
    glyphs_.clear();
    noFontLogged_ = false;
}

const GlyphPictures::Bitmap& GlyphPictures::glyph(const FontFace& face, float pixelSize, float embolden,
                                                  unsigned index) {
    // Sizes are keyed in 64ths of a pixel, FreeType's own unit, so 24 and 24.005 both become 1536
    // and share a bitmap.
    const long size64 = std::lround(pixelSize * 64.f), bold64 = std::lround(embolden * 64.f);
    const auto key = std::make_tuple(face.path(), face.faceIndex(), size64, bold64, index);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end())
        return found->second;
    // The entry exists before FreeType is asked, so a glyph that fails leaves an empty bitmap
    // behind and is not tried again until `clear`.
    Bitmap& bitmap = glyphs_[key];
    auto ftFace = static_cast<FT_Face>(face.nativeHandle());
    // At 72 dpi a point is a pixel, so the size passes straight through; it is held to at least
    // one pixel (64). Embedded bitmaps are refused because emboldening needs an outline.
    if (!ftFace || FT_Set_Char_Size(ftFace, 0, FT_F26Dot6(std::max(64L, size64)), 72, 72) != 0 ||
        FT_Load_Glyph(ftFace, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return bitmap;
    FT_GlyphSlot slot = ftFace->glyph;
    // The outline must be thickened before rendering; afterwards the slot holds a bitmap.
    if (bold64 > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, FT_Pos(bold64));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return bitmap;
    const FT_Bitmap& source = slot->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY)
        return bitmap;
    bitmap.width = int(source.width);
    bitmap.height = int(source.rows);
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    // A glyph without ink, such as a space, ends with no coverage, and the painter skips it just
    // like a failed one.
    bitmap.coverage.resize(std::size_t(bitmap.width) * std::size_t(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        // A source row can be longer than the glyph is wide, so the rows are copied one by one by
        // `pitch` into tightly packed ones.
        const unsigned char* row = source.buffer + std::ptrdiff_t(y) * source.pitch;
        std::memcpy(bitmap.coverage.data() + std::size_t(y) * std::size_t(bitmap.width), row,
                    std::size_t(bitmap.width));
    }
    return bitmap;
}

std::shared_ptr<const Image> GlyphPictures::pictureFor(const Font& font, const Size& pixels, float scale,
                                                       const std::vector<PlacedGlyph>& glyphs, Kept* kept) {
    const FontFace* face = font.face();
    const int width = int(pixels.width), height = int(pixels.height);
    if (glyphs.empty() || width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide)
        return nullptr;
    if (!face) {
        // Labels may ask again and again, so the error is logged only the first time.
        if (!noFontLogged_)
            logAt(LogLevel::Error, "render: labels show no glyphs without a font file");
        noFontLogged_ = true;
        return nullptr;
    }
    Kept own;
    // A signature kept by the caller is used as it stands and not compared with the arguments. The
    // caller must empty it whenever the font, size, scale or glyphs change, or the picture for the
    // old ones is returned.
    std::string& signature = kept ? kept->signature : own.signature;
    if (signature.empty()) {
        // Everything the picture depends on.
        signature.reserve(5 + face->path().size() + 28 + glyphs.size() * 12);
        signature.assign("text:");
        signature += face->path();
        appendRaw(signature, face->faceIndex());
        appendRaw(signature, font.pixelSize());
        appendRaw(signature, font.emboldenStrength());
        appendRaw(signature, width);
        appendRaw(signature, height);
        appendRaw(signature, scale);
        // Positions enter bit for bit, so the same glyphs moved by a fraction of a pixel count as
        // another picture.
        for (const PlacedGlyph& g : glyphs) {
            appendRaw(signature, g.glyphIndex);
            appendRaw(signature, g.origin.x);
            appendRaw(signature, g.origin.y);
        }
    }
    if (auto cached = PictureCache::shared().find(signature, kept ? kept->place : own.place))
        return cached;

    auto picture = std::make_shared<Image>(width, height);
    if (picture->empty())
        return nullptr;
    // White glyphs; the coverage goes into the alpha (overlapping glyphs keep the stronger one).
    uint8_t* pixelsOut = picture->pixels();
    // Only the colour bytes are set here. White everywhere, even where nothing is drawn, lets the
    // quad's colour tint the text and keeps blended edges from turning dark.
    for (std::size_t i = 0; i < picture->byteCount(); i += 4)
        pixelsOut[i] = pixelsOut[i + 1] = pixelsOut[i + 2] = 255;
    for (const PlacedGlyph& g : glyphs) {
        const Bitmap& bitmap = glyph(*face, font.pixelSize(), font.emboldenStrength(), g.glyphIndex);
        if (bitmap.coverage.empty())
            continue;
        // The pen position in the picture's pixels (y down from the top row).
        const int penX = int(std::lround(g.origin.x * scale));
        // Node y runs up and picture rows run down. With height 40, an origin y of 10 and scale 2
        // the pen is at row 20; a bitmap `top` of 14 then puts the first glyph row at 6. The scale
        // moves the pen only, not the bitmap's size.
        const int penY = height - int(std::lround(g.origin.y * scale));
        for (int y = 0; y < bitmap.height; ++y) {
            const int py = penY - bitmap.top + y;
            // Glyphs may reach over the picture's edge; the rows and pixels outside are dropped,
            // since writing them would leave the buffer.
            if (py < 0 || py >= height)
                continue;
            uint8_t* row = picture->row(py);
            const uint8_t* coverage = bitmap.coverage.data() + std::size_t(y) * std::size_t(bitmap.width);
            for (int x = 0; x < bitmap.width; ++x) {
                const int px = penX + bitmap.left + x;
                if (px < 0 || px >= width)
                    continue;
                uint8_t& alpha = row[std::size_t(px) * 4 + 3];
                // Coverages of 180 and 90 on one pixel give 180; a plain sum could pass 255 and
                // wrap around.
                alpha = std::max(alpha, coverage[x]);
            }
        }
    }
    // Comes after the last glyph, when the alpha is final, and before the picture is shared
    // through the cache as a constant image.
    picture->findAlphaSpans();
    PictureCache::shared().store(signature, picture);
    return picture;
}

} // namespace engine
