#pragma once

#include "engine/scene/Layer.h"

#include <string>

// A short rich-text message on a small panel, gone after its display time or at the first touch
// anywhere (which it swallows at priority -120).
class XMessageBox : public engine::Layer {
public:
    static constexpr int kTouchPriority = -120;
    static constexpr float kDefaultSeconds = 2.5f;

    static XMessageBox* create(const std::string& text);
    static XMessageBox* create(const std::string& text, float seconds);
    using engine::Layer::init;
    bool init(const std::string& text, float seconds);

    // Adds the box through the scene manager and removes it after the display time.
    void show();
    void removeMessageBox();

    bool onTouchBegan(engine::Touch* touch) override;

    float displaySeconds() const { return seconds_; }

private:
    float seconds_ = kDefaultSeconds;
};
