#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ProgressView;
class Sprite;
} // namespace engine
class StrokeLabel;

// A small horizontal bar over the background picture of its kind, with the text
// "<current>/<maximum>" below its middle. The bar shows 0 % for a maximum of 0 or less.
class ProgressBar : public engine::Node {
public:
    static ProgressBar* create(const std::string& barFrame, float current, float maximum, bool showText);
    using engine::Node::init;
    bool init(const std::string& barFrame, float current, float maximum, bool showText);

    void setPercentage(float current, float maximum);

    // The background frame of a bar picture; empty when it has none.
    static std::string backgroundFor(const std::string& barFrame);
    // 100 x current / maximum, or 0 when the maximum is 0 or less.
    static float percentOf(float current, float maximum);

    engine::ProgressView* bar() const { return bar_; }
    StrokeLabel* valueText() const { return text_; }
    engine::Sprite* background() const { return background_; }

private:
    engine::ProgressView* bar_ = nullptr;
    StrokeLabel* text_ = nullptr;
    engine::Sprite* background_ = nullptr;
};
