#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "ui/DragDropSprite.h"

// What a drag layer reports to its screen.
class DragViewLayerDelegate {
public:
    virtual ~DragViewLayerDelegate() = default;
    // Kind 0 a swipe of the grid starts (at the point), 1 it moved (by the point), -1 it ended (the
    // point's x is the time the grid takes to settle), -2 a locked slot was pressed and released
    // (at the point, in the grid node's space).
    virtual void ViewMoveEvent(const engine::Point& point, int kind) = 0;
    virtual void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) = 0;
    virtual void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) = 0;
    // The occupant is the item already shown on the target slot, or null. The screen answers with
    // setChangeBoxs.
    virtual void DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                                  DragDropSprite* occupant) = 0;
};

// An invisible touch layer over a main area of fixed slots and an optional paged grid. It tells
// taps, double taps, holds, drags and swipes apart and reports them to its delegate; what a drop
// means is the screen's decision (setChangeBoxs), which the layer then carries out on the slots,
// the item arrays and the nodes.
//
// Touches: a swallowing claiming handler at its priority (21 unless given). While it settles (state
// 4) or waits for the screen's decision (state 6) every new touch is refused.
class DragViewLayer : public engine::Layer {
public:
    static constexpr int kDefaultPriority = 21;
    static constexpr float kMoveThreshold = 60.f;
    static constexpr float kHoldSeconds = 0.6f;
    static constexpr float kDoubleTapSeconds = 0.4f;
    static constexpr float kSwipeSettleSeconds = 0.4f;
    static constexpr float kDoubleTapSettleSeconds = 0.8f;
    static constexpr float kReturnSeconds = 0.1f;
    static constexpr int kDraggedZ = 100;

    enum State {
        kIdle = 0,
        kItemPressed = 1,
        kSwiping = 2,
        kDragging = 3,
        kSettling = 4,
        kWaitingForSecondTap = 5,
        kWaitingForDecision = 6,
        kLockedPressed = 7,
    };
    // The screen's answers to a drop.
    enum Decision { kPutBack = 0, kMoveOrExchange = 1, kRemove = 2, kReplace = 3 };

    static DragViewLayer* create(engine::Node* mainNode, engine::ObjectArray* mainItems);
    static DragViewLayer* create(engine::Node* mainNode, engine::ObjectArray* mainItems, engine::Node* gridNode,
                                 engine::ObjectArray* gridItems, const engine::Rect& gridArea);
    static DragViewLayer* create(int priority, engine::Node* mainNode, engine::ObjectArray* mainItems,
                                 engine::Node* gridNode, engine::ObjectArray* gridItems, const engine::Rect& gridArea);
    using engine::Layer::init;
    bool init(int priority, engine::Node* mainNode, engine::ObjectArray* mainItems, engine::Node* gridNode,
              engine::ObjectArray* gridItems, const engine::Rect& gridArea);

    // Only acts while a decision is awaited.
    void setChangeBoxs(int decision);
    void replaceViewArray(engine::ObjectArray* gridItems);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    DragViewLayerDelegate* delegate = nullptr;

    int state() const { return state_; }
    bool hasGrid() const { return hasGrid_; }
    engine::ObjectArray* mainItems() const { return mainItems_.get(); }
    engine::ObjectArray* gridItems() const { return gridItems_.get(); }
    DragDropSprite* heldItem() const { return heldItem_.get(); }

private:
    engine::Node* areaNode(bool grid) const;
    engine::ObjectArray* areaItems(bool grid) const;
    DragDropSprite* searchSlot(const engine::Point& world, bool grid) const;
    DragDropSprite* searchItem(const engine::Point& world, bool grid, tXDragDropState role,
                               const DragDropSprite* excluded) const;
    void holdElapsed();
    void drop();
    // Brings the held item back to its home node and z and moves it home in 0.1 s.
    void putBack();
    // Moves the held item into the node of an area at its home z (no position change).
    void moveHeldInto(bool grid);
    void moveBetweenArrays(DragDropSprite* sprite, bool fromGrid, bool toGrid);
    void settle(float seconds);
    void forgetGesture();

    int state_ = kIdle;
    engine::Rect gridArea_;
    bool hasGrid_ = false;
    bool pressedInGrid_ = false;
    bool droppedInGrid_ = false;
    engine::Retained<engine::ObjectArray> mainItems_;
    // The main area's node is the screen that holds this layer: watched, not kept, so that the
    // screen and its drag layer are freed together.
    engine::WeakNodeRef mainNode_;
    engine::Retained<engine::ObjectArray> gridItems_;
    engine::Retained<engine::Node> gridNode_;
    engine::Retained<DragDropSprite> heldItem_;
    engine::Retained<DragDropSprite> heldSlot_;
    engine::Retained<DragDropSprite> pressedLocked_;
    engine::Retained<DragDropSprite> dropFrom_;
    engine::Retained<DragDropSprite> dropItem_;
    engine::Retained<DragDropSprite> dropTarget_;
    engine::Retained<DragDropSprite> dropOccupant_;
    engine::Point beginPoint_;
    engine::Point homePosition_;
    engine::Point currentLocation_;
    engine::Point endLocation_;
    int homeZ_ = 0;
};
