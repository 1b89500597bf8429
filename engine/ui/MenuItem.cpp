/*
 * Holds the enabled and selected flags of a menu entry, runs its callback and answers hit tests;
 * the selected flag plays no part in activation.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    return createAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init() {
    return init(Callback());
}

bool MenuItem::init(Callback callback) {
    if (!Node::init())
        return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // The callback may remove the item or replace its callback.
    Retained<MenuItem> keep(this);
    // Called through a copy, because replacing callback_ from inside the call would destroy the
    // function while it runs.
    Callback callback = callback_;
    callback(this);
}

void MenuItem::select() {
    selected_ = true;
}

void MenuItem::unselect() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

Rect MenuItem::rect() const {
    const Size& size = contentSize();
    const Point& anchor = anchorPoint();
    // At position (100, 50), size 40 by 20 and a centred anchor, the rectangle starts at (80, 40).
    return Rect(position().x - size.width * anchor.x, position().y - size.height * anchor.y, size.width, size.height);
}

bool MenuItem::containsWorldPoint(const Point& world) const {
    const Point local = worldToLocal(world);
    return Rect(Point(), contentSize()).containsPoint(local);
}

} // namespace engine
