/*
 * Bakes outlined text by drawing one label seven times into an offscreen canvas: six copies in the
 * stroke colour around a circle, then one in the text colour at the centre. The setters change the
 * inner label or the anchor and call updateStroke, which replaces the old picture, or shows the
 * plain label when no canvas can be made. The bake changes the director's shared content scale
 * factor, so both of its exits set it back to 1.
 */
#include "ui/StrokeLabel.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/OffscreenCanvas.h"

#include <cmath>

StrokeLabel* StrokeLabel::create(const std::string& text, const std::string& font, float fontSize, float strokeWidth,
                                 const engine::Color3& strokeColor, engine::TextAlignment alignment,
                                 engine::VerticalTextAlignment verticalAlignment) {
    return engine::createAutoreleased<StrokeLabel>(text, font, fontSize, strokeWidth, strokeColor, alignment,
                                                   verticalAlignment);
}

bool StrokeLabel::initWithString(const std::string& text, const std::string& font, float fontSize, float strokeWidth,
                                 const engine::Color3& strokeColor, engine::TextAlignment alignment,
                                 engine::VerticalTextAlignment verticalAlignment) {
    if (!engine::Node::init())
        return false;
    strokeWidth_ = strokeWidth;
    strokeColor_ = strokeColor;
    label_ = engine::SystemFontLabel::create(text, font, fontSize, engine::Size(), alignment, verticalAlignment);
    if (!label_)
        return false;
    // Set directly, because setAnchorPoint does nothing until a picture exists.
    anchor_ = engine::Point(0.5f, 0.5f);
    updateStroke();
    return true;
}

void StrokeLabel::setString(const std::string& text) {
    if (!label_ || label_->string() == text)
        return;
    label_->setString(text);
    updateStroke();
}

std::string StrokeLabel::getString() const {
    return label_ ? label_->string() : std::string();
}

void StrokeLabel::setColor(const engine::Color3& color) {
    // The comparison works because updateStroke gives the label its text colour back after drawing
    // the strokes.
    if (!label_ || label_->color() == color)
        return;
    label_->setColor(color);
    updateStroke();
}

// While there is no picture the value is dropped, not kept for the next bake.
void StrokeLabel::setAnchorPoint(const engine::Point& anchor) {
    if (!rendered_)
        return;
    anchor_ = anchor;
    updateStroke();
}

void StrokeLabel::updateStroke() {
    if (!label_)
        return;
    ++bakes_;
    if (rendered_) {
        removeChild(rendered_, true);
        // A plain pointer, cleared with the removal so that the fallback path leaves it null.
        rendered_ = nullptr;
    }
    // An earlier fallback may have put the label on the stage. label_ retains it, so it survives
    // the removal and can be drawn again.
    if (label_->parent() == this)
        removeChild(label_.get(), true);

    engine::Director& director = engine::Director::shared();
    // Measured at device resolution, like the picture.
    const float frameWidth = design::config()->frameSize.width;
    // A frame 1920 wide gives a factor of 1.5; a width of 0 gives 1.
    director.setContentScaleFactor(frameWidth > 0.f ? frameWidth / 1280.f : 1.f);
    label_->relayout();
    const engine::Size text = label_->contentSize();
    // The stroke needs room on both sides: text of 100 by 20 with a stroke of 2 needs 104 by 24.
    const float width = text.width + 2.f * strokeWidth_, height = text.height + 2.f * strokeWidth_;

    engine::OffscreenCanvas* canvas = engine::OffscreenCanvas::create(width, height);
    if (!canvas) {
        director.setContentScaleFactor(1.f);
        // The label was laid out at the device factor, so it is laid out again at 1 before it is
        // shown itself.
        label_->relayout();
        addChild(label_.get());
        setContentSize(label_->contentSize());
        return;
    }
    const engine::Size picture = canvas->size();
    const engine::Color3 color = label_->color();
    const engine::BlendFunction blend = label_->blendFunction();
    label_->setColor(strokeColor_);
    label_->setBlendFunction(engine::BlendFunction(engine::BlendFactor::SourceAlpha, engine::BlendFactor::One));
    label_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    canvas->begin();
    constexpr double kPi = 3.14159265358979323846;
    // Six offsets at stroke-width distance: 0 degrees is straight up, 60 is about 0.87 of the
    // width right and 0.5 up, 180 is straight down.
    for (int angle = 0; angle < 360; angle += 60) {
        const double radians = angle * kPi / 180.0;
        label_->setPosition(picture.width / 2.f + float(std::sin(radians)) * strokeWidth_,
                            picture.height / 2.f + float(std::cos(radians)) * strokeWidth_);
        canvas->shapeNode(label_.get());
    }
    // The text is drawn after the strokes so that it lies on top of them.
    label_->setColor(color);
    label_->setBlendFunction(blend);
    label_->setPosition(picture.width / 2.f, picture.height / 2.f);
    canvas->shapeNode(label_.get());
    canvas->end();
    canvas->setAntiAliased(false);

    // The canvas shows its picture centred on its origin; the anchor moves it from there.
    canvas->setPosition((0.5f - anchor_.x) * picture.width, (0.5f - anchor_.y) * picture.height);
    addChild(canvas);
    rendered_ = canvas;
    engine::Node::setContentSize(picture);
    director.setContentScaleFactor(1.f);
}
