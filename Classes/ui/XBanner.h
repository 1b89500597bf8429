#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/CustomDrawing.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "ui/ColorTextLine.h"

#include <string>
#include <vector>

class XColorText;

// The marquee: rich texts scroll from right to left through the strip at 100 units a second,
// clipped to the strip. A banner that has run empty leaves its parent and tells the scene
// manager, which then makes a new one for the next text of its kind.
class XBanner : public engine::Node, public engine::CustomDrawing, public ColorTextLine {
public:
    enum Kind { kRoleBanner = 1, kActivityBanner = 2 };
    static constexpr float kSpeed = 100.f;
    static constexpr float kStepSeconds = 0.05f;

    static XBanner* create();
    bool init() override;

    void addColorText(const std::string& text) override;
    void updateText(float dt);
    // The strip's rectangle in world space.
    engine::Rect getViewRect() const;

    void setBannerKind(int kind) { kind_ = kind; }
    int bannerKind() const { return kind_; }
    const std::vector<XColorText*>& texts() const { return texts_; }
    engine::Sprite* strip() const { return strip_; }

    void beforeChildren(engine::DrawContext& context) override;
    void afterChildren(engine::DrawContext& context) override;

private:
    static int lineWidth(const XColorText* text);

    std::vector<XColorText*> texts_;
    engine::Sprite* strip_ = nullptr;
    int kind_ = kRoleBanner;
};
