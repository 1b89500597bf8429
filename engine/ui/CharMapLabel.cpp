/*
 * Draws text byte by byte from a picture divided into a grid of equal cells. init checks the cell
 * size and loads the picture, then rebuild turns the bytes into quads, which the drawer reads with
 * one colour and blend function for all of them. rebuild divides by the cell size and dereferences
 * the texture, so it and setString with a new text need a successful init first.
 */
#include "engine/ui/CharMapLabel.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"

#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"

namespace engine {

CharMapLabel* CharMapLabel::create(const std::string& text, const std::string& picture, int cellWidth, int cellHeight,
                                   char firstCharacter) {
    return createAutoreleased<CharMapLabel>(text, picture, cellWidth, cellHeight, firstCharacter);
}

bool CharMapLabel::init(const std::string& text, const std::string& picture, int cellWidth, int cellHeight,
                        char firstCharacter) {
    if (!Node::init())
        return false;
    // This has to come before rebuild, where a zero cell size would divide by zero.
    if (cellWidth <= 0 || cellHeight <= 0) {
        logAt(LogLevel::Error, "char map label: cell size %dx%d of %s is not above 0", cellWidth, cellHeight,
              picture.c_str());
        return false;
    }
    Texture* texture = TextureLibrary::shared().loadTexture(picture);
    if (!texture) {
        logAt(LogLevel::Error, "char map label: glyph picture %s does not load", picture.c_str());
        return false;
    }
    texture_.reset(texture);
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    first_ = firstCharacter;
    setAnchorPoint(Point());
    text_ = text;
    rebuild();
    return true;
}

void CharMapLabel::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void CharMapLabel::rebuild() {
    quads_.clear();
    const int columns = texture_->pixelWidth() / cellWidth_;
    const int rows = texture_->pixelHeight() / cellHeight_;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // Both bytes are widened as unsigned, so values above 127 still count upwards where char
        // is signed.
        const int index = int(static_cast<unsigned char>(text_[i])) - int(static_cast<unsigned char>(first_));
        // A picture smaller than one cell in either direction has no cells, so every byte is
        // skipped.
        if (index < 0 || columns <= 0 || index >= columns * rows)
            continue;
        Quad q;
        q.character = text_[i];
        // In a 160x32 picture with 16x16 cells there are 10 columns, so index 12 is column 2 of
        // row 1, at (32, 16).
        q.source = Rect(float((index % columns) * cellWidth_), float((index / columns) * cellHeight_),
                        float(cellWidth_), float(cellHeight_));
        // The place follows the byte's index in the text, not the number of quads so far, which
        // keeps the gaps of skipped bytes.
        q.destination = Rect(float(i) * float(cellWidth_), 0.f, float(cellWidth_), float(cellHeight_));
        quads_.push_back(q);
    }
    setContentSize(Size(float(text_.size()) * float(cellWidth_), float(cellHeight_)));
}

namespace {

void drawCharMapLabel(Node& node, DrawContext& context) {
    auto& label = static_cast<CharMapLabel&>(node);
    const Texture* texture = label.texture();
    if (!texture)
        return;
    const Color4F color = context.nodeColor(texture->hasPremultipliedAlpha());
    const BlendFunction blend = context.blendOr(texture->defaultBlendFunction());
    for (const CharMapLabel::Quad& q : label.quads())
        context.addTexture(q.destination, texture, q.source, false, color, blend);
}

NodeDrawer makeDrawer() {
    return NodeDrawer::self(drawCharMapLabel);
}

} // namespace

CharMapLabel::CharMapLabel() {
    DrawPass::registerOnce<CharMapLabel>(makeDrawer);
}

} // namespace engine
