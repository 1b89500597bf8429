#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

// Something a menu can activate: it has an enabled flag, a selected (pressed) state and a
// callback that receives the item as the sender. Its anchor is its centre; the area that takes
// touches is its content rectangle.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Callback callback = Callback());
    bool init() override;
    bool init(Callback callback);

    // Replaces the callback (an empty one makes activation do nothing).
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return bool(callback_); }

    // Runs the callback with this item as the sender, when the item is enabled.
    virtual void activate();
    // The pressed look, shown while a touch that began on the item is over it; screens may also
    // show it without a touch.
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The content rectangle in the parent's space: position minus the anchor's share of the
    // size, and the size (scale and rotation are not applied).
    Rect rect() const;
    // True when the point (in world space) lies on the item's content rectangle, with every
    // transform of the item and its ancestors applied.
    bool containsWorldPoint(const Point& world) const;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace engine
