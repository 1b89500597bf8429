#pragma once

#include "engine/scene/Layer.h"

class BagObject;

// The description of an ordinary item in its tip: name, icon, level, kind text, description,
// effect text and price from the item's "401Item" row. Nothing is drawn without a row. The record
// is only read while building.
class PackShowPropLayer : public engine::Layer {
public:
    static constexpr float kHeight = 530.f;

    static PackShowPropLayer* create(BagObject* item);
    using engine::Layer::init;
    bool init(BagObject* item);
};
