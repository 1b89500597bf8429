/*
 * Tells taps from drags for menu items: a touch is tracked from its start on an item, and its
 * release activates the item only if it hardly moved.
 */
#include "ui/SMenu.h"

#include "engine/input/Touch.h"
#include "ui/TouchTravel.h"

SMenu* SMenu::create(const engine::Rect& clipRect) {
    return engine::createAutoreleased<SMenu>(clipRect);
}

bool SMenu::init(const engine::Rect& clipRect) {
    clipRect_ = clipRect;
    return engine::Menu::init();
}

bool SMenu::onTouchBegan(engine::Touch* touch) {
    moved_ = false;
    beginPoint_ = touchToLocal(touch);
    if (!clipRect_.containsPoint(beginPoint_) || isTracking() || !takesTouches())
        return false;
    // The clip test uses local coordinates, but the item lookup needs the world point.
    engine::MenuItem* item = itemAtWorldPoint(touch->location());
    if (!item)
        return false;
    startTracking(touch, item);
    return true;
}

void SMenu::onTouchMoved(engine::Touch* touch) {
    // Once set, the flag lasts until the next touch, so moving back does not restore the tap.
    if (TouchTravel::inches(beginPoint_, touchToLocal(touch)) >= kMoveInches)
        moved_ = true;
}

void SMenu::onTouchEnded(engine::Touch*) {
    // The item is held and its state read before stopTracking() ends the tracking; the handler
    // runs last.
    engine::Retained<engine::MenuItem> item(trackedItem());
    const bool usable = trackedItemUsable();
    stopTracking();
    if (item && usable && !moved_)
        item->activate();
}

void SMenu::onTouchCancelled(engine::Touch*) {
    stopTracking();
}
