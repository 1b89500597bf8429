/*
 * Implements actions whose whole effect happens in one update, whatever progress value it gets.
 * The factories pack their arguments into init, and the effect waits until update finds a target.
 * Without a target, update does nothing. The three kinds of callback are reduced to one stored
 * function that takes the node, so update has a single path to call.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

#include <utility>

namespace engine {

CallAction* CallAction::create(std::function<void()> function) {
    // An empty function must be caught before wrapping: the lambda around it would count as
    // non-empty, pass the check in update and throw when called.
    if (!function)
        return createAutoreleased<CallAction>(std::function<void(Node*)>());
    return createAutoreleased<CallAction>([call = std::move(function)](Node*) { call(); });
}

CallAction* CallAction::createWithNode(std::function<void(Node*)> function) {
    return createAutoreleased<CallAction>(std::move(function));
}

CallAction* CallAction::createWithNodeAndData(std::function<void(Node*, void*)> function, void* data) {
    if (!function)
        return createAutoreleased<CallAction>(std::function<void(Node*)>());
    // The data pointer is captured as it is, so what it points to must outlive the action.
    return createAutoreleased<CallAction>([call = std::move(function), data](Node* node) { call(node, data); });
}

bool CallAction::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

void CallAction::update(float) {
    if (function_ && target_)
        function_(target_);
}

VisibilityAction* VisibilityAction::show() {
    return createAutoreleased<VisibilityAction>(Change::Show);
}

VisibilityAction* VisibilityAction::hide() {
    return createAutoreleased<VisibilityAction>(Change::Hide);
}

VisibilityAction* VisibilityAction::toggle() {
    return createAutoreleased<VisibilityAction>(Change::Toggle);
}

bool VisibilityAction::init(Change change) {
    change_ = change;
    return true;
}

void VisibilityAction::update(float) {
    if (!target_)
        return;
    switch (change_) {
    case Change::Show:
        target_->setVisible(true);
        break;
    case Change::Hide:
        target_->setVisible(false);
        break;
    case Change::Toggle:
        // Toggling reads the visibility at the moment it runs, so two toggles in a row cancel out.
        target_->setVisible(!target_->isVisible());
        break;
    }
}

// Returns a new action and leaves this one unchanged.
TimedAction* VisibilityAction::reversed() const {
    switch (change_) {
    case Change::Show:
        return hide();
    case Change::Hide:
        return show();
    case Change::Toggle:
        break;
    }
    return toggle();
}

RemoveSelfAction* RemoveSelfAction::create(bool cleanup) {
    return createAutoreleased<RemoveSelfAction>(cleanup);
}

bool RemoveSelfAction::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelfAction::update(float) {
    // Removing the node can stop this action and whatever runs it, so nothing here touches target_
    // afterwards.
    if (target_)
        target_->removeFromParent(cleanup_);
}

PlaceAction* PlaceAction::create(const Point& position) {
    return createAutoreleased<PlaceAction>(position);
}

bool PlaceAction::init(const Point& position) {
    position_ = position;
    return true;
}

void PlaceAction::update(float) {
    if (target_)
        target_->setPosition(position_);
}

} // namespace engine
