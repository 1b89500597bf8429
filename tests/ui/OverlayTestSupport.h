#pragma once

#include "engine/scene/Layer.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include <string>

namespace toolkit {

// A layer that claims (and swallows) every touch at its priority and counts them.
class CountingLayer : public engine::Layer {
public:
    static CountingLayer* create(int priority) {
        auto* layer = engine::createAutoreleased<CountingLayer>();
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(true);
        layer->setReceivesTouches(true);
        return layer;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// The text that a rich-text renderer shows, tags left out.
inline std::string shownText(const XColorText* text) {
    std::string out;
    if (text)
        for (const TextInfo& unit : text->units())
            out += unit.text;
    return out;
}

// The text of a tip strip.
inline std::string tipText(engine::Node* strip) {
    return shownText(dynamic_cast<XColorText*>(strip ? strip->childByTag(XTipView::kTextTag) : nullptr));
}

} // namespace toolkit
