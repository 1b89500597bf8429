#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/SystemFontLabel.h"

#include <string>

// A system-font text with an outline of a chosen width and colour, baked into one render
// texture at device resolution. The inner label is kept but never added to the scene, except
// as the fallback when no render texture can be made.
class StrokeLabel : public engine::Node {
public:
    static StrokeLabel* create(const std::string& text, const std::string& font, float fontSize,
                               float strokeWidth = 1.f, const engine::Color3& strokeColor = engine::Color3(80, 80, 80),
                               engine::TextAlignment alignment = engine::TextAlignment::Center,
                               engine::VerticalTextAlignment verticalAlignment = engine::VerticalTextAlignment::Top);
    bool initWithString(const std::string& text, const std::string& font, float fontSize, float strokeWidth,
                        const engine::Color3& strokeColor, engine::TextAlignment alignment,
                        engine::VerticalTextAlignment verticalAlignment);
    using engine::Node::init;
    bool init(const std::string& text, const std::string& font, float fontSize, float strokeWidth,
              const engine::Color3& strokeColor, engine::TextAlignment alignment,
              engine::VerticalTextAlignment verticalAlignment) {
        return initWithString(text, font, fontSize, strokeWidth, strokeColor, alignment, verticalAlignment);
    }

    // Bakes again only when the text or colour differs.
    void setString(const std::string& text);
    std::string getString() const;
    void setColor(const engine::Color3& color) override;
    // Applies to the baked picture once there is one (the node's own anchor stays).
    void setAnchorPoint(const engine::Point& anchor) override;
    const engine::Point& strokeAnchor() const { return anchor_; }

    void updateStroke();

    float strokeWidth() const { return strokeWidth_; }
    const engine::Color3& strokeColor() const { return strokeColor_; }
    engine::SystemFontLabel* innerLabel() const { return label_.get(); }
    // The baked picture (a render texture), or null before the first bake or after a fallback.
    engine::Node* renderedSprite() const { return rendered_; }
    // How many times the text was baked.
    int bakeCount() const { return bakes_; }

private:
    float strokeWidth_ = 1.f;
    engine::Color3 strokeColor_{80, 80, 80};
    engine::Node* rendered_ = nullptr;
    engine::Retained<engine::SystemFontLabel> label_;
    engine::Point anchor_{0.5f, 0.5f};
    int bakes_ = 0;
};
