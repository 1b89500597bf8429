/*
 * Lays out text with a named font and feeds the result to the draw pass as a cached picture. Each
 * setter cleans its value, returns early if nothing changed, and otherwise calls relayout(), which
 * rebuilds the font, lines, glyph positions, pixel size and content size together. Drawing comes
 * later: drawLabel asks picture() for an image built from that stored layout. The font pointer is
 * null until the first relayout(), so an init must run before font() or picture() is used. Layout
 * works in pixels, and results handed to the node are divided by scale_.
 */
#include "engine/ui/SystemFontLabel.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"
#include "engine/render/GlyphPictures.h"
#include "engine/ui/TextField.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

#include <cmath>
#include <typeinfo>

namespace engine {

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                         const Size& dimensions, TextAlignment alignment,
                                         VerticalTextAlignment verticalAlignment) {
    return createAutoreleased<SystemFontLabel>(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
}

bool SystemFontLabel::init() {
    return init(std::string(), "Arial", 12.f, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

bool SystemFontLabel::init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    if (!Sprite::init())
        return false;
    // The negated test also catches NaN, which a plain fontSize <= 0 would let through.
    if (!(fontSize > 0.f)) {
        logAt(LogLevel::Error, "label: font size %g is not above 0; using 1", double(fontSize));
        fontSize = 1.f;
    }
    // text_ holds the sanitized text, so string() can differ from what was passed in.
    text_ = Utf8::sanitize(text);
    fontName_ = fontName;
    fontSize_ = fontSize;
    // A negative or NaN extent becomes 0, which relayout() reads as "take the text's own extent".
    dimensions_ = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    relayout();
    return true;
}

void SystemFontLabel::setString(const std::string& text) {
    std::string clean = Utf8::sanitize(text);
    // The comparison uses the sanitized form, since that is what text_ holds. The font_ test
    // forces a layout when none has been made yet, even if the text equals the initial empty one.
    if (clean == text_ && font_)
        return;
    text_ = std::move(clean);
    relayout();
}

void SystemFontLabel::setFontName(const std::string& name) {
    if (name == fontName_)
        return;
    fontName_ = name;
    relayout();
}

void SystemFontLabel::setFontSize(float size) {
    // Unlike init, which substitutes 1, an invalid size (0, negative or NaN) is ignored here and
    // the old one stays.
    if (!(size > 0.f) || size == fontSize_)
        return;
    fontSize_ = size;
    relayout();
}

void SystemFontLabel::setDimensions(const Size& dimensions) {
    Size clean(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    if (clean == dimensions_)
        return;
    dimensions_ = clean;
    relayout();
}

void SystemFontLabel::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    relayout();
}

void SystemFontLabel::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == verticalAlignment_)
        return;
    verticalAlignment_ = alignment;
    relayout();
}

void SystemFontLabel::setWrapMode(WrapMode mode) {
    if (mode == wrapMode_)
        return;
    wrapMode_ = mode;
    relayout();
}

void SystemFontLabel::relayout() {
    // The kept cache key describes the previous layout; without this reset picture() could go on
    // using it for the new text.
    picture_ = GlyphPictures::Kept();
    const float factor = Director::shared().contentScaleFactor();
    // scale_ is a divisor throughout this class, so it must stay above 0.
    scale_ = factor > 0.f ? factor : 1.f;
    // The font is fetched at its pixel size: 12 units at a factor of 2 asks for 24.
    font_ = FontLibrary::shared().font(fontName_, fontSize_ * scale_);
    const Font& font = *font_;
    lines_ = TextLayout::breakLines(Utf8::decode(text_), font, dimensions_.width * scale_, wrapMode_);

    const float lineHeight = font.lineHeight();
    const float textHeight = lineHeight * float(lines_.size());
    // An unset dimension takes the text's extent rounded up to whole pixels: a widest line of 61.3
    // gives a box of 62, which is 31 units at scale 2.
    const float boxWidth =
        dimensions_.width > 0.f ? dimensions_.width * scale_ : std::ceil(TextLayout::widestLine(lines_));
    const float boxHeight = dimensions_.height > 0.f ? dimensions_.height * scale_ : std::ceil(textHeight);
    pixelSize_ = Size(std::ceil(boxWidth), std::ceil(boxHeight));

    // top is the gap above the first line. It turns negative when the text is taller than the box:
    // 60 pixels of text centred in 40 gives -10, so the text overflows equally at both ends.
    float top = 0.f;
    if (verticalAlignment_ == VerticalTextAlignment::Center)
        top = (boxHeight - textHeight) * 0.5f;
    else if (verticalAlignment_ == VerticalTextAlignment::Bottom)
        top = boxHeight - textHeight;

    std::size_t glyphCount = 0;
    for (const LaidOutLine& line : lines_)
        glyphCount += line.glyphs.size();
    glyphs_.clear();
    glyphs_.reserve(glyphCount);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const LaidOutLine& line = lines_[i];
        float left = 0.f;
        if (alignment_ == TextAlignment::Center)
            left = (boxWidth - line.width) * 0.5f;
        else if (alignment_ == TextAlignment::Right)
            left = boxWidth - line.width;
        // The y axis points up from the box's bottom, so later lines get smaller values. With a
        // box of 40, top 0, line height 20 and ascender 15, the baselines are 25 and 5.
        const float baseline = boxHeight - top - lineHeight * float(i) - font.ascender();
        for (const LaidOutGlyph& g : line.glyphs) {
            PlacedGlyph placed;
            placed.codepoint = g.codepoint;
            placed.glyphIndex = Font::glyphIndex(g.record);
            placed.origin = Point((left + g.x) / scale_, baseline / scale_);
            placed.advance = g.advance / scale_;
            placed.line = int(i);
            glyphs_.push_back(placed);
        }
    }
    // A new layout drops any part chosen with setTextureRect, whose pixels referred to the old
    // picture.
    visibleRect_ = Rect(Point(), pixelSize_);
    // Set dimensions are used exactly as given, not derived from the rounded pixel size, so
    // rounding never alters a size the caller asked for.
    if (dimensions_.width > 0.f && dimensions_.height > 0.f)
        setContentSize(dimensions_);
    else
        setContentSize(Size(dimensions_.width > 0.f ? dimensions_.width : pixelSize_.width / scale_,
                            dimensions_.height > 0.f ? dimensions_.height : pixelSize_.height / scale_));
}

float SystemFontLabel::textWidth() const {
    return TextLayout::widestLine(lines_) / scale_;
}

void SystemFontLabel::setTextureRect(const Rect& rect) {
    visibleRect_ = rect;
    applyVisibleRect();
}

// The rotation flag and the untrimmed size have no effect on a label.
void SystemFontLabel::setTextureRect(const Rect& rect, bool, const Size&) {
    setTextureRect(rect);
}

void SystemFontLabel::applyVisibleRect() {
    // Pixels become design units: a 100 by 40 part at scale 2 gives a content size of 50 by 20.
    // Negative extents count as 0.
    setContentSize(
        Size(std::max(0.f, visibleRect_.size.width) / scale_, std::max(0.f, visibleRect_.size.height) / scale_));
}

std::shared_ptr<const Image> SystemFontLabel::picture() {
    // Passing picture_ lets the cache store its key there, so later calls for the same layout can
    // reuse it.
    return GlyphPictures::shared().pictureFor(*font_, pixelSize_, scale_, glyphs_, &picture_);
}

namespace {

void drawLabel(Node& node, DrawContext& context) {
    auto& label = static_cast<SystemFontLabel&>(node);
    // A label outside the frame needs no picture made.
    const Rect shown(Point(), label.contentSize());
    if (!context.shows(shown))
        return;
    auto picture = label.picture();
    if (!picture)
        return;
    Color4F color = context.nodeColor(false);
    // Only a text field shows a place holder; a plain label needs no look at its type.
    auto* field = typeid(label) == typeid(SystemFontLabel) ? nullptr : dynamic_cast<TextField*>(&label);
    if (field && field->isShowingPlaceHolder())
        color = DrawContext::quadColor(field->placeHolderColor(), field->displayedOpacity(), false);
    context.addImage(Rect(Point(), label.contentSize()), picture, label.visibleTextureRect(), color,
                     context.blendOr(label.blendFunction()), label.isFlippedX(), label.isFlippedY());
}

NodeDrawer makeDrawer() {
    return NodeDrawer::self(drawLabel);
}

} // namespace

SystemFontLabel::SystemFontLabel() {
    DrawPass::registerOnce<SystemFontLabel>(makeDrawer);
}

} // namespace engine
