/*
 * Draws marked-up text with colours, line breaks and emoticons into one offscreen canvas, which
 * becomes the layer's child. RichTextHelper splits the text into units; renderText then walks them
 * twice, first in analysisFactHeight to make the labels and find the height, then to draw. Both
 * walks must advance and wrap by the same rules, or the drawing won't fit the canvas. The
 * director's content scale is changed during this and set back to 1 at the end.
 */
#include "ui/XColorText.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/OffscreenCanvas.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr float kDesignWidth = 1280.f;

// Chat emoticon pictures carry the ids 91 to 106.
bool isEmoticon(const TextInfo& unit) {
    if (unit.kind != TextInfo::kPicture)
        return false;
    const int id = std::atoi(unit.name.c_str());
    return id >= 91 && id <= 106;
}

} // namespace

XColorText* XColorText::create(const std::string& text, int fontSize, int width) {
    return create(text, fontSize, screenkit::kDefaultFont, width, engine::Color3(255, 255, 255));
}

XColorText* XColorText::create(const std::string& text, int fontSize, const std::string& fontName, int width,
                               const engine::Color3& defaultColor) {
    return engine::createAutoreleased<XColorText>(text, fontSize, fontName, width, defaultColor);
}

// Empty text or a size or width that isn't positive is refused before anything is set up, so
// create has no usable text to hand out.
bool XColorText::initWithArg(const std::string& text, int fontSize, const std::string& fontName, int width,
                             const engine::Color3& defaultColor) {
    if (text.empty()) {
        engine::log("XColorText::strText should not null!");
        return false;
    }
    if (fontSize <= 0) {
        engine::log("XColorText::fsize should > 0!");
        return false;
    }
    if (width <= 0) {
        engine::log("XColorText::width should > 0!");
        return false;
    }
    if (!engine::Layer::init())
        return false;
    fontSize_ = fontSize;
    fontName_ = fontName;
    width_ = width;
    defaultColor_ = defaultColor;
    height_ = 0;
    factWidth_ = 0;
    units_ = RichTextHelper::shared()->TextAnalysisToUnit(text, defaultColor_);
    renderText();
    return true;
}

void XColorText::setColorText(const std::string& text) {
    // renderText only ever raises factWidth_, so without this reset a shorter text would keep the
    // old width.
    factWidth_ = 0;
    units_ = RichTextHelper::shared()->TextAnalysisToUnit(text, defaultColor_);
    renderText();
}

// Null when the last rendering got no canvas. The next setColorText replaces the canvas, so the
// sprite shouldn't be kept across it.
engine::Sprite* XColorText::getSprite() const {
    auto* canvas = dynamic_cast<engine::OffscreenCanvas*>(childByTag(kTextureTag));
    return canvas ? canvas->sprite() : nullptr;
}

// Frame pixels per design unit: a frame 2560 wide gives 2. Without a known frame width the scale
// is 1.
float XColorText::deviceScale() {
    const float frameWidth = design::config()->frameSize.width;
    return frameWidth > 0.f ? frameWidth / kDesignWidth : 1.f;
}

// Label textures are made in device pixels; dividing by the label's scale gives design units, so
// 300 pixels at scale 2 advance the line by 150.
int XColorText::designWidth(const engine::SystemFontLabel* label) {
    const float scale = label->layoutScale() > 0.f ? label->layoutScale() : 1.f;
    return int(label->texturePixelSize().width / scale);
}

int XColorText::analysisFactHeight() {
    // The labels made for measuring are kept and drawn later, so each text is turned into a
    // texture only once.
    labels_.clear();
    const int s = fontSize_;
    int x = 0, lines = 0;
    for (std::size_t i = 0; i < units_.size(); ++i) {
        const TextInfo& unit = units_[i];
        if (unit.kind == TextInfo::kText) {
            engine::SystemFontLabel* label = engine::SystemFontLabel::create(unit.text, fontName_, float(s - 2));
            if (label) {
                labels_.emplace_back(label);
                x += designWidth(label);
            }
        } else if (unit.kind == TextInfo::kPicture) {
            // Other pictures take no room beyond the character spacing and aren't drawn.
            if (isEmoticon(unit))
                x += s;
        } else if (unit.kind == TextInfo::kLineBreak) {
            ++lines;
            x = 0;
        }
        x += kCharacterSpacing;
        // Wrapping happens only between units, once less than one font size is left: at size 30
        // and width 400, after x passes 370. The last unit never opens another line, which would
        // add an empty one to the height.
        if (x > width_ - s && i + 1 < units_.size()) {
            ++lines;
            x = 0;
        }
    }
    return (lines + 1) * (s + kLineSpacing) + 10;
}

void XColorText::renderText() {
    if (engine::Node* old = childByTag(kTextureTag))
        removeChild(old, true);
    pictures_.clear();
    engine::Director& director = engine::Director::shared();
    const float scale = deviceScale();
    // The scale must be set before the labels are made, since they take their resolution from it.
    // It is shared by the whole program, so both ways out put it back to 1.
    director.setContentScaleFactor(scale);
    height_ = analysisFactHeight();
    factHeight_ = height_;

    engine::OffscreenCanvas* canvas =
        engine::OffscreenCanvas::create(float(width_), float(height_), engine::PixelFormat::RGBA4444);
    if (!canvas) {
        director.setContentScaleFactor(1.f);
        engine::log("XColorText: no render texture of %dx%d", width_, height_);
        return;
    }
    canvas->setTag(kTextureTag);
    canvas->begin();
    const int s = fontSize_;
    int x = 0, line = 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < units_.size(); ++i) {
        const TextInfo& unit = units_[i];
        // y grows upwards, so the first line hangs from the canvas top and each further line lies
        // one step lower.
        const float top = float(height_ - (s + kLineSpacing) * line);
        if (unit.kind == TextInfo::kText) {
            if (k < labels_.size()) {
                engine::SystemFontLabel* label = labels_[k++].get();
                label->setColor(unit.color);
                label->setAnchorPoint(engine::Point(0.f, 1.f));
                label->setPosition(float(x), top);
                canvas->shapeNode(label);
                x += designWidth(label);
            }
        } else if (unit.kind == TextInfo::kPicture && isEmoticon(unit)) {
            // Picture files are loaded and sized at scale 1; the device scale returns before the
            // next unit.
            director.setContentScaleFactor(1.f);
            char path[64];
            std::snprintf(path, sizeof path, "ui/chat/em/em_%s.png", unit.name.c_str());
            engine::Sprite* picture = engine::Sprite::createFromFile(path);
            if (picture && picture->texture() && picture->texture()->pixelHeight() > 0) {
                // Makes the picture as high as the font size: one of 60 pixels at size 30 is
                // scaled by 0.5.
                picture->setScale(float(s) / float(picture->texture()->pixelHeight()));
                picture->setAnchorPoint(engine::Point(0.f, 1.f));
                picture->setPosition(float(x), top);
                canvas->shapeNode(picture);
                pictures_.emplace_back(picture);
            }
            director.setContentScaleFactor(scale);
            // Moves on even if the picture couldn't be loaded, because the measuring walk has
            // already counted its width.
            x += s;
        } else if (unit.kind == TextInfo::kLineBreak) {
            x = 0;
            ++line;
        }
        x += kCharacterSpacing;
        if (x > factWidth_)
            factWidth_ = x;
        if (x > width_ - s && i + 1 < units_.size()) {
            // Text that wraps reports the full width; otherwise factWidth_ is the end of the
            // longest line.
            factWidth_ = width_;
            x = 0;
            ++line;
        }
    }
    canvas->end();
    addChild(canvas, 0, kTextureTag);
    director.setContentScaleFactor(1.f);
}
