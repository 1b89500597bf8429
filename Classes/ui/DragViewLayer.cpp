/*
 * Turns touches on drag-and-drop sprites into taps, double taps, swipes and drags, and reports
 * them to the delegate. state_ drives everything: a press on an item starts a hold timer, a
 * release before it ends can become a tap, and a press that outlasts it becomes a drag. A drop on
 * a slot then waits until setChangeBoxs is told what to do with the item. Sprites live in a main
 * area and an optional grid area, a node and an array for each, and a move between areas has to
 * update both. The grid area's rectangle is tested in the main node's space.
 */
#include "ui/DragViewLayer.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"

#include <cmath>

namespace {

constexpr const char* kHoldKey = "DragViewLayer.hold";
constexpr const char* kSingleTapKey = "DragViewLayer.singleTap";
constexpr const char* kSettleKey = "DragViewLayer.settle";

float distance(const engine::Point& a, const engine::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// An all-zero rectangle is how a caller says that there is no grid.
bool isZeroRect(const engine::Rect& rect) {
    return rect.origin.x == 0.f && rect.origin.y == 0.f && rect.size.width == 0.f && rect.size.height == 0.f;
}

} // namespace

DragViewLayer* DragViewLayer::create(engine::Node* mainNode, engine::ObjectArray* mainItems) {
    return create(kDefaultPriority, mainNode, mainItems, nullptr, nullptr, engine::Rect());
}

DragViewLayer* DragViewLayer::create(engine::Node* mainNode, engine::ObjectArray* mainItems, engine::Node* gridNode,
                                     engine::ObjectArray* gridItems, const engine::Rect& gridArea) {
    return create(kDefaultPriority, mainNode, mainItems, gridNode, gridItems, gridArea);
}

DragViewLayer* DragViewLayer::create(int priority, engine::Node* mainNode, engine::ObjectArray* mainItems,
                                     engine::Node* gridNode, engine::ObjectArray* gridItems,
                                     const engine::Rect& gridArea) {
    return engine::createAutoreleased<DragViewLayer>(priority, mainNode, mainItems, gridNode, gridItems, gridArea);
}

// The main node is required, but the item arrays may be null: searches in them then find nothing.
bool DragViewLayer::init(int priority, engine::Node* mainNode, engine::ObjectArray* mainItems, engine::Node* gridNode,
                         engine::ObjectArray* gridItems, const engine::Rect& gridArea) {
    if (!mainNode || !engine::Layer::init())
        return false;
    mainNode_.reset(mainNode);
    mainItems_.reset(mainItems);
    gridNode_.reset(gridNode);
    gridItems_.reset(gridItems);
    gridArea_ = gridArea;
    // A grid needs its node: without one the area could never be searched.
    hasGrid_ = !isZeroRect(gridArea) && gridNode != nullptr;
    setTouchPriority(priority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

// Swaps the array only. A layer created without a grid does not gain one this way, because
// hasGrid_ stays as it was.
void DragViewLayer::replaceViewArray(engine::ObjectArray* gridItems) {
    gridItems_.reset(gridItems);
}

// Falls back to the main area when there is no grid, so callers can pass their flag unchecked.
engine::Node* DragViewLayer::areaNode(bool grid) const {
    return grid && hasGrid_ ? gridNode_.get() : mainNode_.get();
}

engine::ObjectArray* DragViewLayer::areaItems(bool grid) const {
    return grid && hasGrid_ ? gridItems_.get() : mainItems_.get();
}

// Finds an empty or occupied slot under a world point; locked cells do not count. If slots
// overlap, the one earlier in the array wins.
DragDropSprite* DragViewLayer::searchSlot(const engine::Point& world, bool grid) const {
    engine::ObjectArray* items = areaItems(grid);
    engine::Node* node = areaNode(grid);
    if (!items || !node)
        return nullptr;
    const engine::Point local = node->worldToLocal(world);
    for (engine::RefCounted* object : *items) {
        auto* sprite = dynamic_cast<DragDropSprite*>(object);
        if (sprite && (sprite->role() == kDragDropEmptySlot || sprite->role() == kDragDropSlot) &&
            sprite->dropRect().containsPoint(local))
            return sprite;
    }
    return nullptr;
}

// The excluded sprite is the one being dragged: it lies under the finger and would otherwise be
// found as the occupant of the slot it is dropped on.
DragDropSprite* DragViewLayer::searchItem(const engine::Point& world, bool grid, tXDragDropState role,
                                          const DragDropSprite* excluded) const {
    engine::ObjectArray* items = areaItems(grid);
    engine::Node* node = areaNode(grid);
    if (!items || !node)
        return nullptr;
    const engine::Point local = node->worldToLocal(world);
    for (engine::RefCounted* object : *items) {
        auto* sprite = dynamic_cast<DragDropSprite*>(object);
        if (sprite && sprite != excluded && sprite->role() == role && sprite->dropRect().containsPoint(local))
            return sprite;
    }
    return nullptr;
}

// Blocks new touches for a while, since onTouchBegan refuses them until the timer sets the state
// back to idle.
void DragViewLayer::settle(float seconds) {
    state_ = kSettling;
    scheduleOnce(
        kSettleKey, [this](float) { state_ = kIdle; }, seconds);
}

bool DragViewLayer::onTouchBegan(engine::Touch* touch) {
    const engine::Point location = touch->location();
    // A second touch anywhere makes the double tap; its place is not checked, and the slot and
    // item of the first tap are reported. The pending single tap is cancelled so that the delegate
    // does not get both events.
    if (state_ == kWaitingForSecondTap) {
        unschedule(kSingleTapKey);
        engine::Retained<DragViewLayer> keep(this);
        settle(kDoubleTapSettleSeconds);
        if (delegate)
            delegate->DoubleTouchEvent(heldSlot_.get(), heldItem_.get());
        return true;
    }
    if (state_ != kIdle || !mainNode_)
        return false;
    beginPoint_ = mainNode_.get()->worldToLocal(location);
    currentLocation_ = location;
    pressedInGrid_ = hasGrid_ && gridArea_.containsPoint(beginPoint_);
    if (DragDropSprite* item = searchItem(location, pressedInGrid_, kDragDropItem, nullptr)) {
        heldItem_.reset(item);
        // Position and z order are noted before the item is lifted, in the space of the node it
        // lies in; putBack and onTouchCancelled return to them.
        homePosition_ = item->position();
        homeZ_ = item->zOrder();
        heldSlot_.reset(searchSlot(location, pressedInGrid_));
        state_ = kItemPressed;
        scheduleOnce(
            kHoldKey, [this](float) { holdElapsed(); }, kHoldSeconds);
        return true;
    }
    // Outside the grid a press that hits no item is not taken, so the touch can go on to other
    // layers.
    if (!pressedInGrid_)
        return false;
    if (DragDropSprite* locked = searchItem(location, true, kDragDropLockedSlot, nullptr)) {
        pressedLocked_.reset(locked);
        state_ = kLockedPressed;
        return true;
    }
    // The second argument of ViewMoveEvent tells the phase: 0 start, 1 movement, -1 end, -2 a tap
    // on a locked cell. The meaning of the point changes with it.
    state_ = kSwiping;
    if (delegate)
        delegate->ViewMoveEvent(beginPoint_, 0);
    return true;
}

void DragViewLayer::onTouchMoved(engine::Touch* touch) {
    currentLocation_ = touch->location();
    const engine::Point point = mainNode_.get()->worldToLocal(currentLocation_);
    // In the grid an early movement means a swipe, so the hold timer is stopped and the item is
    // not lifted. In the main area movement does not stop the timer.
    if ((state_ == kItemPressed || state_ == kLockedPressed) && pressedInGrid_ &&
        distance(point, beginPoint_) > kMoveThreshold) {
        unschedule(kHoldKey);
        state_ = kSwiping;
        pressedLocked_.reset();
        if (delegate)
            delegate->ViewMoveEvent(point, 0);
    } else if (state_ == kSwiping) {
        // The offset is measured from the first touch, not from the previous move: a press at x
        // 100 that has reached x 140 reports 40.
        if (delegate)
            delegate->ViewMoveEvent(point - beginPoint_, 1);
    } else if (state_ == kDragging && heldItem_) {
        heldItem_->setPosition(point);
    }
}

void DragViewLayer::holdElapsed() {
    if (state_ != kItemPressed || !heldItem_)
        return;
    DragDropSprite* item = heldItem_.get();
    engine::Node* home = areaNode(pressedInGrid_);
    // Measured in the node the item came from.
    const bool nearHome = distance(home->worldToLocal(currentLocation_), homePosition_) < kMoveThreshold;
    // A grid item is lifted into the main node, going through world coordinates so that it does
    // not jump on the screen. From then on onTouchMoved can place it with points in the main
    // node's space. The extra reference keeps it alive between the two parents.
    if (pressedInGrid_ && item->parent() == gridNode_.get()) {
        engine::Retained<DragDropSprite> keep(item);
        const engine::Point world = gridNode_->localToWorld(item->position());
        gridNode_->removeChild(item, false);
        item->setPosition(mainNode_.get()->worldToLocal(world));
        mainNode_.get()->addChild(item, kDraggedZ);
    } else if (item->parent()) {
        item->parent()->changeChildZOrder(item, kDraggedZ);
    }
    // If the finger has already wandered off, the item stays put until the next move brings it
    // under the finger.
    if (nearHome)
        item->setPosition(mainNode_.get()->worldToLocal(currentLocation_));
    state_ = kDragging;
}

void DragViewLayer::onTouchEnded(engine::Touch* touch) {
    // Stopped before anything else, so an item cannot be lifted after the finger has gone.
    unschedule(kHoldKey);
    endLocation_ = touch->location();
    engine::Retained<DragViewLayer> keep(this);
    switch (state_) {
    case kItemPressed: {
        engine::Node* node = areaNode(pressedInGrid_);
        // Both points are in the area node's space. A release too far from the slot, or from the
        // item when no slot was under it, is no tap and is not reported.
        const engine::Point reference = heldSlot_ ? heldSlot_->position() : homePosition_;
        if (distance(node->worldToLocal(endLocation_), reference) < kMoveThreshold) {
            state_ = kWaitingForSecondTap;
            // The single tap is reported only when this timer runs out without a second touch.
            scheduleOnce(
                kSingleTapKey,
                [this](float) {
                    state_ = kIdle;
                    // Local references keep both sprites alive during the call, even if the
                    // delegate causes the held ones to be replaced.
                    engine::Retained<DragDropSprite> slot = heldSlot_;
                    engine::Retained<DragDropSprite> item = heldItem_;
                    if (delegate)
                        delegate->SimpleTouchEvent(slot.get(), item.get());
                },
                kDoubleTapSeconds);
        } else {
            state_ = kIdle;
        }
        break;
    }
    case kSwiping:
        settle(kSwipeSettleSeconds);
        // In the end phase the point carries the settle time in x, not a position.
        if (delegate)
            delegate->ViewMoveEvent(engine::Point(kSwipeSettleSeconds, 0.f), -1);
        break;
    case kDragging:
        droppedInGrid_ = hasGrid_ && gridArea_.containsPoint(mainNode_.get()->worldToLocal(endLocation_));
        drop();
        break;
    case kLockedPressed: {
        // The locked cell is reported only if the finger is released over the same cell it
        // pressed.
        DragDropSprite* under = searchItem(endLocation_, true, kDragDropLockedSlot, nullptr);
        const bool same = under && under == pressedLocked_.get();
        pressedLocked_.reset();
        state_ = kIdle;
        if (same && delegate)
            delegate->ViewMoveEvent(gridNode_->worldToLocal(endLocation_), -2);
        break;
    }
    default:
        break;
    }
}

void DragViewLayer::drop() {
    dropFrom_ = heldSlot_;
    dropItem_ = heldItem_;
    DragDropSprite* target = searchSlot(endLocation_, droppedInGrid_);
    if (!target) {
        putBack();
        return;
    }
    dropTarget_.reset(target);
    // An empty slot has no occupant to look for. Dropping an item back on its own slot also gives
    // none, as the item itself is excluded.
    dropOccupant_.reset(target->role() == kDragDropSlot
                            ? searchItem(endLocation_, droppedInGrid_, kDragDropItem, dropItem_.get())
                            : nullptr);
    // Set before the delegate is called, because setChangeBoxs ignores calls in any other state
    // and the delegate may answer from inside the event.
    state_ = kWaitingForDecision;
    if (!delegate) {
        // Nobody can decide: the item goes back rather than the layer waiting for ever.
        setChangeBoxs(kPutBack);
        return;
    }
    delegate->DragReleaseEvent(dropFrom_.get(), dropItem_.get(), dropTarget_.get(), dropOccupant_.get());
}

// Puts the item under the area's node at its original z order. The position is not converted, so
// the caller must set it when the parent changes.
void DragViewLayer::moveHeldInto(bool grid) {
    DragDropSprite* item = dropItem_ ? dropItem_.get() : heldItem_.get();
    if (!item)
        return;
    engine::Node* node = areaNode(grid);
    engine::Retained<DragDropSprite> keep(item);
    if (item->parent() == node) {
        node->changeChildZOrder(item, homeZ_);
        return;
    }
    if (item->parent())
        item->parent()->removeChild(item, false);
    node->addChild(item, homeZ_);
}

void DragViewLayer::putBack() {
    DragDropSprite* item = dropItem_ ? dropItem_.get() : heldItem_.get();
    if (item) {
        const bool fromGrid = pressedInGrid_ && hasGrid_;
        // A lifted grid item goes back under the grid node first and starts from the release
        // point, because homePosition_ is in the grid node's space.
        if (fromGrid && item->parent() != gridNode_.get()) {
            moveHeldInto(true);
            item->setPosition(gridNode_->worldToLocal(endLocation_));
        } else {
            moveHeldInto(fromGrid);
        }
        item->runAction(engine::MoveAction::to(kReturnSeconds, homePosition_));
    }
    // Lasts as long as the return move, so the item cannot be picked up on its way.
    settle(kReturnSeconds);
}

// Does nothing within one area. Otherwise the sprite goes to the new array, if there is one, and
// is kept alive in between.
void DragViewLayer::moveBetweenArrays(DragDropSprite* sprite, bool fromGrid, bool toGrid) {
    if (!sprite || fromGrid == toGrid)
        return;
    engine::Retained<DragDropSprite> keep(sprite);
    if (engine::ObjectArray* from = areaItems(fromGrid))
        from->remove(sprite);
    if (engine::ObjectArray* to = areaItems(toGrid))
        to->add(sprite);
}

void DragViewLayer::setChangeBoxs(int decision) {
    // Each drop takes one decision; a late or repeated call changes nothing.
    if (state_ != kWaitingForDecision)
        return;
    engine::Retained<DragViewLayer> keep(this);
    DragDropSprite* item = dropItem_.get();
    DragDropSprite* from = dropFrom_.get();
    DragDropSprite* target = dropTarget_.get();
    DragDropSprite* occupant = dropOccupant_.get();
    const bool sourceGrid = pressedInGrid_ && hasGrid_;
    const bool dropGrid = droppedInGrid_ && hasGrid_;
    switch (decision) {
    case kMoveOrExchange:
        // Exchanging across areas moves the occupant's array entry and parent too. Within one area
        // swapping the two positions is enough.
        if (occupant && sourceGrid != dropGrid) {
            engine::Retained<DragDropSprite> keepOccupant(occupant);
            moveBetweenArrays(occupant, dropGrid, sourceGrid);
            if (occupant->parent())
                occupant->parent()->removeChild(occupant, false);
            areaNode(sourceGrid)->addChild(occupant, homeZ_);
        }
        moveBetweenArrays(item, sourceGrid, dropGrid);
        moveHeldInto(dropGrid);
        // In an exchange both slots remain occupied, so their roles are left alone.
        if (occupant) {
            if (item && target)
                item->setPosition(target->position());
            if (from)
                occupant->setPosition(from->position());
        } else {
            // The source is emptied before the target is filled. When an item is dropped on its
            // own slot both are the same sprite, and this order leaves it occupied.
            if (from)
                from->setRole(kDragDropEmptySlot);
            if (target)
                target->setRole(kDragDropSlot);
            if (item && target)
                item->setPosition(target->position());
        }
        state_ = kIdle;
        break;
    case kRemove:
        if (from)
            from->setRole(kDragDropEmptySlot);
        if (item) {
            // Needed because the item is taken from its parent and then from its array, and either
            // could hold the last reference.
            engine::Retained<DragDropSprite> keepItem(item);
            if (item->parent())
                item->parent()->removeChild(item, true);
            if (engine::ObjectArray* items = areaItems(sourceGrid))
                items->remove(item);
        }
        state_ = kIdle;
        break;
    case kReplace:
        // The old occupant is deleted from the drop area before the dragged item takes its place.
        if (occupant) {
            engine::Retained<DragDropSprite> keepOccupant(occupant);
            if (occupant->parent())
                occupant->parent()->removeChild(occupant, true);
            if (engine::ObjectArray* items = areaItems(dropGrid))
                items->remove(occupant);
        }
        moveBetweenArrays(item, sourceGrid, dropGrid);
        moveHeldInto(dropGrid);
        if (item && target)
            item->setPosition(target->position());
        if (from)
            from->setRole(kDragDropEmptySlot);
        if (target)
            target->setRole(kDragDropSlot);
        state_ = kIdle;
        break;
    case kPutBack:
    // An unknown decision returns the item to its place.
    default:
        putBack();
        break;
    }
    // Cleared last: the plain pointers above depend on these references, and moveHeldInto and
    // putBack read dropItem_.
    dropFrom_.reset();
    dropItem_.reset();
    dropTarget_.reset();
    dropOccupant_.reset();
}

void DragViewLayer::forgetGesture() {
    heldItem_.reset();
    heldSlot_.reset();
    pressedLocked_.reset();
}

// Ends the gesture at once, without a return animation and without telling the delegate.
void DragViewLayer::onTouchCancelled(engine::Touch*) {
    unschedule(kHoldKey);
    unschedule(kSingleTapKey);
    if (heldItem_ && (state_ == kItemPressed || state_ == kDragging)) {
        // Back into the node it came from, at its place and z order.
        dropItem_.reset();
        moveHeldInto(pressedInGrid_ && hasGrid_);
        heldItem_->setPosition(homePosition_);
    }
    state_ = kIdle;
    forgetGesture();
}
