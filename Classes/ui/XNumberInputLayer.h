#pragma once

#include "engine/scene/Layer.h"

#include <string>

class XNumberField;

namespace engine {
class NineSliceButton;
}

// The on-screen keypad of a number field: the digits 0 to 9 and a delete key. Every key edits the
// field and posts "kNumberInputNotification"; a touch outside the keys closes the keypad and tells
// the field's delegate. Touches: priority -30, swallowing (the keys -31).
class XNumberInputLayer : public engine::Layer {
public:
    static constexpr const char* kNotification = "kNumberInputNotification";
    static constexpr const char* kSheet = "numInput";
    static constexpr int kPriority = -30;
    static constexpr int kKeyPriority = -31;
    static constexpr int kKeyNodeTag = 33;
    static constexpr int kKeyTagBase = 50;
    static constexpr float kSideOffset = 238.f;

    static XNumberInputLayer* create(XNumberField* field);
    using engine::Layer::init;
    bool init(XNumberField* field);

    // The action of every key: the sender's tag less 50 is its value (0 to 9 digits, 10 the digit
    // 0, 11 clears, 12 deletes).
    void numberClicked(engine::Node* sender);
    engine::NineSliceButton* standardButtonWithTitle(const char* title);

    bool onTouchBegan(engine::Touch* touch) override;
    void onExit() override;

    XNumberField* field() const;
    engine::Node* keyNode() const { return childByTag(kKeyNodeTag); }

private:
    engine::NineSliceButton* button(const std::string& title, const char* font, const char* normalFrame,
                                    const char* selectedFrame, float width, float height);

    engine::WeakNodeRef field_;
};
