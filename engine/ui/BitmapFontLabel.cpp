/*
 * Turns text into positioned glyph quads from a bitmap font and draws them. init and setString
 * store the text in sanitized form, and init and the setters hand over to rebuild, which breaks
 * the lines, aligns them and sets the content size. The drawer only reads the finished quads, so
 * no layout happens while drawing. A font has to be loaded before rebuild or font() is used,
 * because both dereference font_.
 */
#include "engine/ui/BitmapFontLabel.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& fontFile, float lineWidth,
                                         TextAlignment alignment) {
    return createAutoreleased<BitmapFontLabel>(text, fontFile, lineWidth, alignment);
}

bool BitmapFontLabel::init(const std::string& text, const std::string& fontFile, float lineWidth,
                           TextAlignment alignment) {
    if (!Node::init())
        return false;
    font_ = BitmapFont::load(fontFile);
    if (!font_) {
        logAt(LogLevel::Error, "bitmap font label: font %s does not load", fontFile.c_str());
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    text_ = Utf8::sanitize(text);
    // Zero and negative widths are both stored as 0, which means no wrapping at spaces.
    lineWidth_ = lineWidth > 0.f ? lineWidth : 0.f;
    alignment_ = alignment;
    rebuild();
    return true;
}

void BitmapFontLabel::setString(const std::string& text) {
    // text_ holds sanitized text, so the comparison needs the same form; raw ill-formed input
    // would never equal it and would force a rebuild on each call.
    std::string clean = Utf8::sanitize(text);
    if (clean == text_)
        return;
    text_ = std::move(clean);
    rebuild();
}

void BitmapFontLabel::setLineWidth(float width) {
    lineWidth_ = width > 0.f ? width : 0.f;
    rebuild();
}

void BitmapFontLabel::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    rebuild();
}

void BitmapFontLabel::rebuild() {
    const BitmapFont& font = *font_;
    std::vector<LaidOutLine> lines = TextLayout::breakLines(Utf8::decode(text_), font, lineWidth_, WrapMode::WordOnly);
    lineCount_ = lines.size();
    const float widest = TextLayout::widestLine(lines);
    const float height = font.lineHeight() * float(lines.size());
    std::size_t glyphCount = 0;
    for (const LaidOutLine& line : lines)
        glyphCount += line.glyphs.size();
    quads_.clear();
    quads_.reserve(glyphCount);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With a widest line of 100, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        float left = 0.f;
        if (alignment_ == TextAlignment::Center)
            left = (widest - lines[i].width) * 0.5f;
        else if (alignment_ == TextAlignment::Right)
            left = widest - lines[i].width;
        // y grows upwards, so the first line has the highest top: two lines of height 20 have
        // their tops at 40 and 20.
        const float top = height - font.lineHeight() * float(i);
        for (const LaidOutGlyph& g : lines[i].glyphs) {
            // The glyph line breaking looked up for the character.
            const auto* glyph = static_cast<const BitmapFont::Glyph*>(g.record);
            // Positions come from the line layout, so leaving out a glyph without a picture does
            // not shift the others.
            if (!glyph || glyph->rect.size.width <= 0.f || glyph->rect.size.height <= 0.f)
                continue;
            Quad q;
            q.source = glyph->rect;
            q.page = glyph->page;
            q.codepoint = g.codepoint;
            // yOffset runs down from the line top, while the rectangle starts at its lower edge,
            // so the height comes off too: top 40, offset 3 and height 10 give y = 27.
            q.destination = Rect(left + g.x + glyph->xOffset, top - glyph->yOffset - glyph->rect.size.height,
                                 glyph->rect.size.width, glyph->rect.size.height);
            quads_.push_back(q);
        }
    }
    setContentSize(Size(widest, height));
}

namespace {

void drawBitmapFontLabel(Node& node, DrawContext& context) {
    auto& label = static_cast<BitmapFontLabel&>(node);
    for (const BitmapFontLabel::Quad& q : label.quads()) {
        const Texture* page = label.font().page(q.page);
        if (page)
            context.addTexture(q.destination, page, q.source, false, context.nodeColor(page->hasPremultipliedAlpha()),
                               context.blendOr(page->defaultBlendFunction()));
    }
}

NodeDrawer makeDrawer() {
    return NodeDrawer::self(drawBitmapFontLabel);
}

} // namespace

BitmapFontLabel::BitmapFontLabel() {
    // Registering in the constructor puts the drawer in place before a label can be drawn.
    DrawPass::registerOnce<BitmapFontLabel>(makeDrawer);
}

} // namespace engine
