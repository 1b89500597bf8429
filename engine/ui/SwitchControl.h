#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

// An on/off switch made of a mask (its outline and size), the on and off backgrounds, a thumb
// and optional on and off labels. A tap flips it; a drag moves the thumb and the switch takes
// the side the thumb is released on. Each change is reported as kControlValueChanged. The thumb
// rests at the right end when on and at the left end when off.
class SwitchControl : public Control {
public:
    SwitchControl();
    // Null, with a log line, without a mask or a thumb.
    static SwitchControl* create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb,
                                 Node* onLabel = nullptr, Node* offLabel = nullptr);
    bool init(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Node* onLabel, Node* offLabel);

    // Reports kControlValueChanged when the state changes.
    void setOn(bool on);
    bool isOn() const { return on_; }

    Sprite* thumb() const { return thumb_; }
    // The thumb's x in the control's space.
    float thumbX() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    float leftEnd() const;
    float rightEnd() const;
    void placeParts(float thumbX);

    Sprite* mask_ = nullptr;
    Sprite* onSprite_ = nullptr;
    Sprite* offSprite_ = nullptr;
    Sprite* thumb_ = nullptr;
    Node* onLabel_ = nullptr;
    Node* offLabel_ = nullptr;
    bool on_ = true;
    bool moved_ = false;
    float startX_ = 0.f;
    float startThumbX_ = 0.f;
};

} // namespace engine
