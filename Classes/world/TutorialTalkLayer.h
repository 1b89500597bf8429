#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class MenuItem;
}

class XColorText;

// The guide's talk box: a guide character's words with one button. It swallows every touch at 52, so only its button
// (at 51) reacts; the button closes the box, sends the pointer back to the main interface and calls the given action.
class TutorialTalkLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 52;
    static constexpr int kButtonPriority = 51;

    static TutorialTalkLayer* create(const std::string& text) { return createWithCallback(text, nullptr); }
    static TutorialTalkLayer* createWithCallback(const std::string& text, std::function<void()> action) {
        return engine::createAutoreleased<TutorialTalkLayer>(text, std::move(action));
    }
    using engine::Layer::init;
    virtual bool initWithString(const std::string& text, std::function<void()> action);
    bool init(const std::string& text, std::function<void()> action) { return initWithString(text, std::move(action)); }

    bool onTouchBegan(engine::Touch* touch) override;
    void setText(const std::string& text);
    void closeMenuClicked(engine::MenuItem* sender);

    const std::string& text() const { return text_; }
    engine::MenuItem* button() const { return button_; }

private:
    std::string text_;
    std::function<void()> action_;
    XColorText* words_ = nullptr;
    engine::MenuItem* button_ = nullptr;
};
