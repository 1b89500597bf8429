#pragma once

#include "engine/base/RefCounted.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace engine {

// A layer that holds menu items (as children) and hands touches to them.
//
// The menu is a targeted, swallowing touch handler at its touch priority (0 unless set). It
// claims a touch only when the touch begins on an item that is enabled and visible while the
// menu itself is enabled and visible with all its ancestors; the touch then belongs to that
// item: the item shows its pressed look while the finger is over it and is activated when the
// finger lifts over it. A lift elsewhere, a cancel, or the item becoming disabled or removed
// meanwhile activates nothing. A touch that starts elsewhere is not claimed and goes on to the
// handlers behind the menu. One touch at a time.
//
// A menu covers the window and is placed by its lower-left corner, at (0, 0) unless moved.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touch.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Lines the items up along x (or y, from the top down) with the padding between them,
    // centred on the menu's origin.
    void alignItemsHorizontally(float padding = 5.f);
    void alignItemsVertically(float padding = 5.f);

    // The topmost item that would take a touch at the world point, or null.
    MenuItem* itemAtWorldPoint(const Point& world) const;
    // The item that owns the current touch, or null.
    MenuItem* trackedItem() const { return tracked_.get(); }
    bool isTracking() const { return bool(touch_); }
    // True when the menu and its ancestors are visible and it is enabled.
    bool takesTouches() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    // Makes the item the owner of the touch and shows it pressed.
    void startTracking(Touch* touch, MenuItem* item);
    // Lets go of the touch; the item's pressed look goes.
    void stopTracking();
    // True when the tracked item is still one of the menu's items and would take a touch.
    bool trackedItemUsable() const;

private:
    bool enabled_ = true;
    Retained<Touch> touch_;
    Retained<MenuItem> tracked_;
};

} // namespace engine
