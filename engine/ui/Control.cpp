/*
 * Follows one touch at a time and turns it into control events and a highlighted look.
 * onTouchBegan claims the touch, and the later touch methods ignore any other. Fields and
 * highlight are updated before sendEvents runs, so handlers see the new state.
 */
#include "engine/ui/Control.h"

namespace engine {

bool Control::init() {
    if (!Layer::init())
        return false;
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Size());
    setTouchPriority(TouchDispatcher::kDefaultPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

void Control::addHandler(unsigned events, Handler handler) {
    if (events == 0 || !handler)
        return;
    handlers_.push_back({events, std::move(handler)});
}

void Control::removeHandlers(unsigned events) {
    std::vector<Subscription> kept;
    for (Subscription& s : handlers_) {
        // Only the given bits are taken away: a handler for touch down and touch up inside (0x21)
        // stays with 0x20 when touch down is removed, and goes once no bit is left.
        s.events &= ~events;
        if (s.events != 0)
            kept.push_back(std::move(s));
    }
    handlers_.swap(kept);
}

void Control::sendEvents(unsigned events) {
    // This reference keeps the control alive until the last handler has returned.
    Retained<Control> keep(this);
    // Handlers may add or remove handlers, or remove the control.
    const std::vector<Subscription> snapshot = handlers_;
    // Events go out from the lowest bit up, each to all its handlers before the next one. A
    // handler removed during the round is still called, because the snapshot has it.
    for (unsigned bit = 1; bit <= kControlAllEvents; bit <<= 1) {
        if (!(events & bit))
            continue;
        for (const Subscription& s : snapshot)
            if (s.events & bit)
                s.handler(this, ControlEvent(bit));
    }
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Disabling drops the touch without a cancel event, and its later moves and end are ignored.
    // highlighted_ is written directly so that stateChanged runs once, after all the fields are
    // set.
    if (!enabled && touch_) {
        touch_.reset();
        highlighted_ = false;
    }
    stateChanged();
}

void Control::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    stateChanged();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    stateChanged();
}

ControlState Control::state() const {
    // The order decides what shows: disabled hides highlighted, and highlighted hides selected.
    if (!enabled_)
        return ControlState::Disabled;
    if (highlighted_)
        return ControlState::Highlighted;
    if (selected_)
        return ControlState::Selected;
    return ControlState::Normal;
}

bool Control::isTouchInside(const Touch* touch) const {
    return touch && Rect(Point(), contentSize()).containsPoint(touchToLocal(touch));
}

bool Control::onTouchBegan(Touch* touch) {
    if (touch_ || !takesTouches() || !isTouchInside(touch))
        return false;
    trackTouch(touch);
    inside_ = true;
    setHighlighted(true);
    sendEvents(kControlTouchDown);
    return true;
}

void Control::onTouchMoved(Touch* touch) {
    if (touch != touch_.get())
        return;
    const bool inside = isTouchInside(touch);
    // Crossing the edge reports enter or exit first, and the inside or outside drag event follows
    // in the same move.
    if (inside != inside_) {
        inside_ = inside;
        setHighlighted(inside);
        sendEvents(inside ? kControlDragEnter : kControlDragExit);
    }
    sendEvents(inside ? kControlDragInside : kControlDragOutside);
}

void Control::onTouchEnded(Touch* touch) {
    if (touch != touch_.get())
        return;
    const bool inside = isTouchInside(touch);
    // The touch is let go before the events, so a handler that disables the control finds none to
    // drop.
    touch_.reset();
    setHighlighted(false);
    sendEvents(inside ? kControlTouchUpInside : kControlTouchUpOutside);
}

void Control::onTouchCancelled(Touch* touch) {
    if (touch != touch_.get())
        return;
    touch_.reset();
    setHighlighted(false);
    sendEvents(kControlTouchCancel);
}

void Control::onExit() {
    touch_.reset();
    highlighted_ = false;
    Layer::onExit();
}

} // namespace engine
