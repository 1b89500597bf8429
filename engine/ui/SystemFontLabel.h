#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/render/GlyphPictures.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/PlacedGlyph.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A text drawn with the system font: a text, a font name and size, the node's colour, and
// optional dimensions with alignment and wrapping.
//
// The label lays its text out whenever the text or a setting changes, at the font size times the
// director's content scale factor (the label's picture is drawn in pixels of that factor). Its
// picture is the rectangle of whole pixels that holds the text, or the dimensions when they are
// set (a dimension of 0 takes the text's extent); its content size is that picture in design
// units. An empty text measures as one empty line. Text that is not valid UTF-8 shows
// replacement characters in place of the ill-formed parts.
//
// For the draw pass the label keeps each glyph's pen position on its baseline, in the node's
// space, along with the font and the part of the picture shown.
class SystemFontLabel : public Sprite {
public:
    SystemFontLabel();
    using PlacedGlyph = engine::PlacedGlyph;

    static SystemFontLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    static SystemFontLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextAlignment alignment,
                                   VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
              TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    // Replaces the text and measures it again.
    virtual void setString(const std::string& text);
    virtual const std::string& string() const { return text_; }

    void setFontName(const std::string& name);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment horizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment verticalAlignment() const { return verticalAlignment_; }
    // How lines break at the dimensions' width (Word by default).
    void setWrapMode(WrapMode mode);
    WrapMode wrapMode() const { return wrapMode_; }

    // Measures again, with the director's current content scale factor.
    void relayout();

    // Results of the last layout.
    const Font& font() const { return *font_; }
    const std::vector<LaidOutLine>& lines() const { return lines_; }
    std::size_t lineCount() const { return lines_.size(); }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    // The whole picture in pixels, and the content scale factor it was laid out at.
    Size texturePixelSize() const { return pixelSize_; }
    float layoutScale() const { return scale_; }
    // The widest line in design units (without the dimensions).
    float textWidth() const;

    // Shows only a part of the picture (pixels, origin at its top-left corner); the content size
    // follows. Setting the text or a setting shows the whole picture again.
    void setTextureRect(const Rect& rect) override;
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) override;
    const Rect& visibleTextureRect() const { return visibleRect_; }

    // The picture of the laid-out text (see GlyphPictures); null when it shows no glyphs. The
    // picture's key, and where the picture cache holds it, are kept until the text is laid out
    // again.
    std::shared_ptr<const Image> picture();

private:
    void applyVisibleRect();

    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12.f;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    WrapMode wrapMode_ = WrapMode::Word;

    std::shared_ptr<const Font> font_;
    std::vector<LaidOutLine> lines_;
    std::vector<PlacedGlyph> glyphs_;
    Size pixelSize_;
    float scale_ = 1.f;
    Rect visibleRect_;
    // The picture's key in the picture cache for this layout and where the cache holds it; empty
    // until the picture is asked for.
    GlyphPictures::Kept picture_;
};

} // namespace engine
