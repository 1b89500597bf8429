#pragma once

#include "data/TextInfo.h"
#include "engine/base/Color.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"

#include <string>
#include <vector>

// The multi-line rich-text renderer: wraps the mark-up at a width and paints its coloured text,
// line breaks and chat emoticons (pictures 91 to 106) into one render texture (tag 1234), centred
// on the renderer's origin with every line starting at its left edge. Clickable runs and
// animations take one unit of width and are not drawn.
//
// While measuring and painting, the director's content scale factor is the device frame width /
// 1280, so that labels are drawn at device resolution; it is set back to 1 afterwards.
class XColorText : public engine::Layer {
public:
    static constexpr int kTextureTag = 1234;
    static constexpr int kLineSpacing = 2;
    static constexpr int kCharacterSpacing = 1;

    // Font screenkit::kDefaultFont, white default colour.
    static XColorText* create(const std::string& text, int fontSize, int width);
    static XColorText* create(const std::string& text, int fontSize, const std::string& fontName, int width,
                              const engine::Color3& defaultColor);
    bool initWithArg(const std::string& text, int fontSize, const std::string& fontName, int width,
                     const engine::Color3& defaultColor);
    using engine::Layer::init;
    bool init(const std::string& text, int fontSize, const std::string& fontName, int width,
              const engine::Color3& defaultColor) {
        return initWithArg(text, fontSize, fontName, width, defaultColor);
    }

    void setColorText(const std::string& text);
    // The render texture's picture.
    engine::Sprite* getSprite() const;

    // The measuring pass (fills the label list and returns the height) and the painting pass.
    int analysisFactHeight();
    void renderText();

    int getFactHeight() const { return factHeight_; }
    int getHeight() const { return height_; }
    // The widest line drawn; the wrap width once a line has wrapped.
    int getFactWidth() const { return factWidth_; }
    int getWidth() const { return width_; }
    int getFontSize() const { return fontSize_; }
    const std::vector<TextInfo>& units() const { return units_; }
    // The labels of the last render, one per text unit.
    std::size_t labelCount() const { return labels_.size(); }
    engine::SystemFontLabel* label(std::size_t i) const { return i < labels_.size() ? labels_[i].get() : nullptr; }

private:
    // Frame width / design width (1 when the frame width is unknown).
    static float deviceScale();
    // A label's width in design units.
    static int designWidth(const engine::SystemFontLabel* label);

    int width_ = 0;
    int height_ = 0;
    int factHeight_ = 0;
    int factWidth_ = 0;
    int fontSize_ = 0;
    std::string fontName_;
    engine::Color3 defaultColor_{255, 255, 255};
    std::vector<TextInfo> units_;
    // The canvas replays what was drawn into it when it is shown, so the labels and pictures
    // drawn into it are kept alive with it.
    std::vector<engine::Retained<engine::SystemFontLabel>> labels_;
    std::vector<engine::Retained<engine::Sprite>> pictures_;
};
