#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

// The stack of quick tips: every tip is a one-line rich text on a strip that shows for one second;
// each new tip pushes the live ones 45 units up, so the newest stands at y = 45. The text is centred
// on the point (325, 18) of the strip (the middle of its 650-wide picture); a longer text widens the
// strip to hold it.
class XTipView : public engine::Node {
public:
    static constexpr int kTextTag = 99;
    static constexpr float kRise = 45.f;
    static constexpr float kLifetime = 1.f;
    // The room kept free on either side of a tip's text on its strip.
    static constexpr float kTextMargin = 16.f;

    static XTipView* create(float fontSize);
    using engine::Node::init;
    bool init(float fontSize);

    // Nothing is added for an empty text.
    void addTip(const std::string& text);
    void removeSelf(engine::Node* strip);
    void faceText(engine::Node* strip);

    float fontSize() const { return fontSize_; }
    const std::vector<engine::Retained<engine::Node>>& strips() const { return strips_; }

private:
    std::vector<engine::Retained<engine::Node>> strips_;
    float fontSize_ = 30.f;
};
