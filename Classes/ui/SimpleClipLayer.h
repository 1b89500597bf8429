#pragma once

#include "engine/scene/Layer.h"

// Draws one node only inside the rectangle of the width and the height plus 15 at the layer's
// origin.
class SimpleClipLayer : public engine::Layer {
public:
    static constexpr float kExtraHeight = 15.f;

    static SimpleClipLayer* create(engine::Node* node, float width, float height);
    using engine::Layer::init;
    bool init(engine::Node* node, float width, float height);
};
