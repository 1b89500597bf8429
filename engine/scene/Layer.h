#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that covers the window (placed by its lower-left corner, whatever its anchor) and can
// take touches and the device keys.
//
// With touch enabled, the layer registers with the director's touch dispatcher when it enters
// and unregisters when it exits: as a targeted handler with its touch priority and swallow
// flag, or as a standard handler, by its touch mode. Subclasses that register in their own way
// override `registerWithTouchDispatcher`. With the keypad enabled, the layer is a keypad
// delegate while it runs. A layer unregisters from both when it is destroyed.
class Layer : public Node, public TargetedTouchHandler, public StandardTouchHandler, public KeypadDelegate {
public:
    enum class TouchMode { Targeted, Standard };

    static Layer* create();
    ~Layer() override;
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Changing the priority or the mode of a registered layer registers it again.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallowsTouches_; }
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return touchMode_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    virtual void registerWithTouchDispatcher();
    virtual void unregisterFromTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    // Claims nothing unless a subclass says otherwise.
    bool onTouchBegan(Touch* touch) override;

private:
    void reregister();

    bool touchEnabled_ = false;
    int touchPriority_ = TouchDispatcher::kDefaultPriority;
    bool swallowsTouches_ = false;
    TouchMode touchMode_ = TouchMode::Targeted;
    bool keypadEnabled_ = false;
};

} // namespace engine
