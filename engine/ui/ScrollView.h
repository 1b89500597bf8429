#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

class ScrollView;

// Hears of a scroll view's movements.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset.
    virtual void scrollViewDidScroll(ScrollView*) {}
    // After every change of the zoom scale.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both };

// A window of `viewSize` onto a larger container node that the finger drags about.
//
// Geometry: the view's space has its origin at the window's lower-left corner; the container is a
// child of the view, anchored at its lower-left corner, and the content offset is the
// container's position. The scroll content size is the container's content size; times the zoom
// scale (the container's scale) it gives the offsets the content can take: from
// viewSize - content size up to (0, 0) on each axis. Content narrower than the view stays at
// x = 0; content lower than the view stays at its top (y = view height - content height).
//
// Touches: the view is a targeted touch handler at its touch priority (0 unless set) that does
// not swallow, so controls inside it (at lower priority numbers) keep working. It claims a touch
// that begins inside its window while it is touch enabled and visible with its ancestors, one
// touch at a time. The content follows the finger, along its direction, once the finger has
// travelled more than the slop; without bouncing the content stops at its ends, with bouncing
// it may be pulled past them and springs back on release. A release after a drag starts the
// deceleration: the content goes on at the finger's last speed, slowing by a constant factor
// per 1/60 s, until it is slow or reaches an end. Subclasses may override the touch callbacks
// and use the touch list, the dragging and touch-moved flags and stopScrolling.
//
// Every change of the offset (drag, deceleration, animation, setContentOffset) calls the
// delegate's scrollViewDidScroll. Animations and deceleration run on the view's schedules,
// so they advance with the frames while the view runs.
class ScrollView : public Layer {
public:
    ScrollView();
    // Points the finger must travel before the content starts to follow it.
    static constexpr float kMoveSlop = 7.f;
    // The share of its speed the content keeps per 1/60 s while decelerating.
    static constexpr float kDecelerationPerFrame = 0.95f;
    // Below this speed (points per 1/60 s) the deceleration ends.
    static constexpr float kStopSpeed = 0.5f;
    // How long the content takes to spring back into range.
    static constexpr float kBounceSeconds = 0.15f;

    // A new container (an empty node) is made when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool init(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& viewSize() const { return viewSize_; }
    Node* container() const { return container_; }
    // Replaces the container (the old one is removed); null is ignored.
    void setContainer(Node* container);
    void setScrollContentSize(const Size& size);
    Size scrollContentSize() const;

    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection direction() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // Whether drawing is limited to the window (on at start); the draw pass reads it.
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }

    // Moves the content at once (animated: over kBounceSeconds). Without bouncing the offset is
    // clamped to the content's range. Stops a running animation or deceleration first.
    void setContentOffset(const Point& offset, bool animated = false);
    // Moves the content to the offset evenly over the time (at once for 0 or less).
    void setContentOffsetInDuration(const Point& offset, float seconds);
    Point contentOffset() const;
    Point minContentOffset() const;
    Point maxContentOffset() const;
    // The offset brought into the content's range.
    Point clampedOffset(const Point& offset) const;

    // Scales the container; the content shown at the window's top-left corner stays there, and
    // the offset is brought into the new range.
    void setZoomScale(float scale);
    float zoomScale() const;

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* delegate() const { return delegate_; }

    // The window in world space.
    Rect viewRectInWorld() const;
    bool isTouchInView(const Touch* touch) const;

    // Touch state, for subclasses that handle touches themselves.
    std::vector<Touch*> touches() const;
    bool hasTouch(const Touch* touch) const;
    void removeTouch(const Touch* touch);
    bool isDragging() const { return dragging_; }
    void setDragging(bool dragging) { dragging_ = dragging; }
    bool isTouchMoved() const { return touchMoved_; }
    void setTouchMoved(bool moved) { touchMoved_ = moved; }
    // True while an animated offset or a deceleration runs.
    bool isAnimating() const;
    bool isDecelerating() const;
    // Stops an animated offset and a deceleration where they are.
    void stopScrolling();

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    // Called after every change of the offset; reports it to the delegate. Subclasses that
    // override it call the base.
    virtual void didScroll();
    // Moves the container without stopping anything, and reports it.
    void moveContainer(const Point& offset);
    // Springs the content back into range (over kBounceSeconds when animated).
    void relocateContainer(bool animated);

private:
    void stepAnimation(float dt);
    void stepDeceleration(float dt);
    Point alongDirection(const Point& delta) const;

    Size viewSize_;
    Node* container_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    ScrollViewDelegate* delegate_ = nullptr;

    std::vector<Retained<Touch>> touches_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Point touchStart_;
    Point lastTouch_;
    Point velocity_;

    Point animationFrom_;
    Point animationTo_;
    float animationTime_ = 0.f;
    float animationElapsed_ = 0.f;
};

} // namespace engine
