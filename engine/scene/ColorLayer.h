#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour (its colour and opacity are the node's own).
class ColorLayer : public Layer {
public:
    // Covers the window.
    static ColorLayer* create(const Color4& color);
    static ColorLayer* create(const Color4& color, float width, float height);

    bool init() override;
    bool init(const Color4& color);
    bool init(const Color4& color, float width, float height);

    Color4 fillColor() const { return Color4(color(), opacity()); }
    void setFillColor(const Color4& color);
};

} // namespace engine
