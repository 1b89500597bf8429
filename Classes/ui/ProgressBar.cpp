/*
 * Puts a horizontal bar together from a frame name: the name selects a background picture, the bar
 * goes over it and the value text is added last. Creation and later updates send their numbers
 * through the same two helpers, so bar and text are worked out from the same pair. A picture that
 * cannot be made does not fail init; its pointer just stays null.
 */
#include "ui/ProgressBar.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressView.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"

#include <cstdio>

namespace {

// Both numbers are rounded to whole ones, so 2.6 of 10 reads "3/10". Output longer than the buffer
// is cut off.
std::string valueTextOf(float current, float maximum) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f/%.0f", current, maximum);
    return text;
}

} // namespace

// Only exact names match: "pro_280_red.png" gives "pro_280_bg.png", while an unlisted colour gives
// the empty string.
std::string ProgressBar::backgroundFor(const std::string& barFrame) {
    for (const char* colour : {"red", "gre", "blu", "yel"}) {
        if (barFrame == std::string("pro_280_") + colour + ".png")
            return "pro_280_bg.png";
        if (barFrame == std::string("pro_340_") + colour + ".png")
            return "pro_340_bg.png";
    }
    if (barFrame == "pro_422_gre.png")
        return "pro_bg_422.png";
    if (barFrame == "pro_dart.png")
        return "pro_dart_bg.png";
    return std::string();
}

float ProgressBar::percentOf(float current, float maximum) {
    // This guard also keeps the division below away from zero. The result is not clamped: 30 of 20
    // gives 150.
    if (maximum <= 0.f)
        return 0.f;
    return float(100.0 * double(current) / double(maximum));
}

ProgressBar* ProgressBar::create(const std::string& barFrame, float current, float maximum, bool showText) {
    return engine::createAutoreleased<ProgressBar>(barFrame, current, maximum, showText);
}

bool ProgressBar::init(const std::string& barFrame, float current, float maximum, bool showText) {
    if (!engine::Node::init())
        return false;
    const std::string backgroundFrame = backgroundFor(barFrame);
    if (!backgroundFrame.empty() && (background_ = screenkit::frameSprite(backgroundFrame)))
        addChild(background_);
    if (engine::Sprite* picture = screenkit::frameSprite(barFrame)) {
        bar_ = engine::ProgressView::create(picture);
        bar_->setType(engine::ProgressViewType::Bar);
        // The midpoint on the left edge and a change rate along x only make the bar fill from left
        // to right at full height.
        bar_->setMidpoint(engine::Point(0.f, 0.5f));
        bar_->setBarChangeRate(engine::Point(1.f, 0.f));
        bar_->setPercentage(percentOf(current, maximum));
        addChild(bar_);
    } else {
        engine::log("ProgressBar: no bar picture %s", barFrame.c_str());
    }
    text_ =
        StrokeLabel::create(valueTextOf(current, maximum), screenkit::kDefaultFont, 24.f, 1.8f, engine::Color3(0, 0, 0),
                            engine::TextAlignment::Center, engine::VerticalTextAlignment::Top);
    if (text_) {
        text_->setPosition(0.f, -2.f);
        // The text is made even when hidden, so setPercentage keeps it current and it can be shown
        // later through valueText().
        text_->setVisible(showText);
        addChild(text_);
    }
    return true;
}

void ProgressBar::setPercentage(float current, float maximum) {
    if (!bar_)
        return;
    bar_->setPercentage(percentOf(current, maximum));
    if (text_)
        text_->setString(valueTextOf(current, maximum));
}
