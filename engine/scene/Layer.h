#pragma once

#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that covers the window (placed by its lower-left corner, whatever its anchor) and can
// take touches and the device keys.
//
// While it receives touches, the layer registers with the director's touch dispatcher when it
// enters and unregisters when it exits: as a claiming handler with its touch priority and swallow
// flag, or as a multi-touch handler, by its touch mode. Subclasses that register in their own way
// override `registerTouchHandlers`. While it receives the device keys, the layer is a device-key
// handler while it runs. A layer unregisters from both when it is destroyed.
class Layer : public Node, public ClaimingTouchHandler, public MultiTouchHandler, public DeviceKeyHandler {
public:
    enum class TouchMode { Claiming, Multi };

    static Layer* create();
    ~Layer() override;
    bool init() override;

    void setReceivesTouches(bool enabled);
    bool receivesTouches() const { return receivesTouches_; }
    // Changing the priority or the mode of a registered layer registers it again.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallowsTouches_; }
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return touchMode_; }
    void setReceivesDeviceKeys(bool enabled);
    bool receivesDeviceKeys() const { return receivesDeviceKeys_; }

    virtual void registerTouchHandlers();
    virtual void unregisterTouchHandlers();

    void onEnter() override;
    void onExit() override;

    // Claims nothing unless a subclass says otherwise.
    bool onTouchBegan(Touch* touch) override;

private:
    void reregister();

    bool receivesTouches_ = false;
    int touchPriority_ = TouchDispatcher::kDefaultPriority;
    bool swallowsTouches_ = false;
    TouchMode touchMode_ = TouchMode::Claiming;
    bool receivesDeviceKeys_ = false;
};

} // namespace engine
