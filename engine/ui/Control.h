#pragma once

#include "engine/base/RefCounted.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <vector>

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled, Selected };

// What a control reports; handlers subscribe to a set of them (a bit mask).
enum ControlEvent : unsigned {
    kControlTouchDown = 1u << 0,
    kControlDragInside = 1u << 1,
    kControlDragOutside = 1u << 2,
    kControlDragEnter = 1u << 3,
    kControlDragExit = 1u << 4,
    kControlTouchUpInside = 1u << 5,
    kControlTouchUpOutside = 1u << 6,
    kControlTouchCancel = 1u << 7,
    kControlValueChanged = 1u << 8,
    kControlAllEvents = 0x1FFu,
};

// The base of the touch controls: a node (anchored at its centre, placed by it) that is a
// targeted, swallowing touch handler at its touch priority (0 unless set) while it runs. It
// claims a touch that begins on its content rectangle while it is enabled and visible with its
// ancestors, shows itself highlighted while the finger is over it, and reports the touch's
// course as events to its handlers, each with the control as the sender. One touch at a time.
class Control : public Layer {
public:
    using Handler = std::function<void(Control* sender, ControlEvent event)>;

    bool init() override;

    // Calls the handler for each of the events in the mask.
    void addHandler(unsigned events, Handler handler);
    // Removes the handlers subscribed to any of the events.
    void removeHandlers(unsigned events = kControlAllEvents);
    // Reports each event of the mask to its handlers, in the order they were added.
    void sendEvents(unsigned events);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    ControlState state() const;

    // True when the touch lies on the content rectangle.
    bool isTouchInside(const Touch* touch) const;
    bool takesTouches() const { return enabled_ && isVisibleInTree(); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    // Called after the state changed, to update the look.
    virtual void stateChanged() {}
    Touch* trackedTouch() const { return touch_.get(); }
    void trackTouch(Touch* touch) { touch_.reset(touch); }

private:
    struct Subscription {
        unsigned events = 0;
        Handler handler;
    };
    std::vector<Subscription> handlers_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool inside_ = false;
    Retained<Touch> touch_;
};

} // namespace engine
