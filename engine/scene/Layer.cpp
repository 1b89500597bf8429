#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

Layer::~Layer() {
    Director& director = Director::shared();
    director.touchDispatcher().removeHandler(static_cast<TargetedTouchHandler*>(this));
    director.touchDispatcher().removeHandler(static_cast<StandardTouchHandler*>(this));
    director.keypadDispatcher().removeDelegate(this);
}

bool Layer::init() {
    if (!Node::init())
        return false;
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::shared().winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_)
        return;
    touchEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterFromTouchDispatcher();
}

void Layer::reregister() {
    if (!touchEnabled_ || !isRunning())
        return;
    unregisterFromTouchDispatcher();
    registerWithTouchDispatcher();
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
    if (touchEnabled_ && isRunning()) {
        unregisterFromTouchDispatcher();
        touchMode_ = mode;
        registerWithTouchDispatcher();
        return;
    }
    touchMode_ = mode;
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_)
        return;
    keypadEnabled_ = enabled;
    if (!isRunning())
        return;
    KeypadDispatcher& keypad = Director::shared().keypadDispatcher();
    if (enabled)
        keypad.addDelegate(this);
    else
        keypad.removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    if (touchMode_ == TouchMode::Targeted)
        touches.addTargetedHandler(this, touchPriority_, swallowsTouches_);
    else
        touches.addStandardHandler(this, touchPriority_);
}

void Layer::unregisterFromTouchDispatcher() {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    touches.removeHandler(static_cast<TargetedTouchHandler*>(this));
    touches.removeHandler(static_cast<StandardTouchHandler*>(this));
}

void Layer::onEnter() {
    // Registered before the children enter, so that at equal priority a layer is asked before
    // the layers it holds.
    if (touchEnabled_)
        registerWithTouchDispatcher();
    if (keypadEnabled_)
        Director::shared().keypadDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_)
        unregisterFromTouchDispatcher();
    if (keypadEnabled_)
        Director::shared().keypadDispatcher().removeDelegate(this);
    Node::onExit();
}

bool Layer::onTouchBegan(Touch*) {
    return false;
}

} // namespace engine
