/*
 * Keeps a layer's registrations with the touch and device-key dispatchers in step with its
 * settings and its running state. A setter called while the layer is not running only stores its
 * value, and onEnter registers with whatever is stored by then. On a running layer the setters
 * register, unregister or do both at once. onExit and the destructor take the registrations back.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

Layer::~Layer() {
    Director& director = Director::shared();
    // Layer is both kinds of touch handler, so the casts choose which base, and so which overload,
    // is meant.
    director.touchDispatcher().removeHandler(static_cast<ClaimingTouchHandler*>(this));
    director.touchDispatcher().removeHandler(static_cast<MultiTouchHandler*>(this));
    director.deviceKeyDispatcher().removeHandler(this);
}

bool Layer::init() {
    if (!Node::init())
        return false;
    // Position then places the lower-left corner while scale and rotation still work about the
    // centre: a 960 x 640 layer turns about (480, 320).
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::shared().designResolution());
    return true;
}

void Layer::setReceivesTouches(bool enabled) {
    if (enabled == receivesTouches_)
        return;
    receivesTouches_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        registerTouchHandlers();
    else
        unregisterTouchHandlers();
}

void Layer::reregister() {
    if (!receivesTouches_ || !isRunning())
        return;
    unregisterTouchHandlers();
    registerTouchHandlers();
}

void Layer::setTouchPriority(int priority) {
    if (priority == touchPriority_)
        return;
    touchPriority_ = priority;
    reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == swallowsTouches_)
        return;
    swallowsTouches_ = swallows;
    reregister();
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == touchMode_)
        return;
    if (receivesTouches_ && isRunning()) {
        // Unregistering comes before the change so that an override of unregisterTouchHandlers
        // reading touchMode() still sees the mode it registered under.
        unregisterTouchHandlers();
        touchMode_ = mode;
        registerTouchHandlers();
        return;
    }
    touchMode_ = mode;
}

void Layer::setReceivesDeviceKeys(bool enabled) {
    if (enabled == receivesDeviceKeys_)
        return;
    receivesDeviceKeys_ = enabled;
    if (!isRunning())
        return;
    DeviceKeyDispatcher& deviceKeys = Director::shared().deviceKeyDispatcher();
    if (enabled)
        deviceKeys.addHandler(this);
    else
        deviceKeys.removeHandler(this);
}

void Layer::registerTouchHandlers() {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    if (touchMode_ == TouchMode::Claiming)
        touches.addClaimingHandler(this, touchPriority_, swallowsTouches_);
    else
        touches.addMultiHandler(this, touchPriority_);
}

// Removes both roles without looking at touchMode_, so it works whichever one was registered.
void Layer::unregisterTouchHandlers() {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    touches.removeHandler(static_cast<ClaimingTouchHandler*>(this));
    touches.removeHandler(static_cast<MultiTouchHandler*>(this));
}

void Layer::onEnter() {
    // Registered before the children enter, so that at equal priority a layer is asked before
    // the layers it holds.
    if (receivesTouches_)
        registerTouchHandlers();
    if (receivesDeviceKeys_)
        Director::shared().deviceKeyDispatcher().addHandler(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (receivesTouches_)
        unregisterTouchHandlers();
    if (receivesDeviceKeys_)
        Director::shared().deviceKeyDispatcher().removeHandler(this);
    Node::onExit();
}

bool Layer::onTouchBegan(Touch*) {
    return false;
}

} // namespace engine
