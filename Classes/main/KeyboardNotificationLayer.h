#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/InputMethod.h"
#include "engine/scene/Layer.h"

// A base for screens with one text field: it tells a tap from a drag (a move of more than 5 units
// either way) and reports whether a tap hit the tracked node, so that the screen opens or closes
// the keyboard. Its touch handler (priority 29) lets every touch through to other handlers.
class KeyboardNotificationLayer : public engine::Layer, public engine::InputMethodDelegate {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    virtual void onClickTrackNode(bool hit) = 0;

    // The node's rectangle in its parent: its position less half its size, and its size.
    static engine::Rect getRect(engine::Node* node);
    // How far the keyboard's end rectangle reaches above the tracked node's bottom (0 when it
    // stays below it); the layer does not move for it.
    float keyboardOverlap(const engine::KeyboardInfo& info) const;

protected:
    engine::Node* trackNode_ = nullptr;
    engine::Point touchStart_{-1.f, -1.f};
};
