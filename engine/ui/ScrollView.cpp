/*
 * Shows a movable, scalable container node through a fixed window. The content offset is the
 * container's position, so dragging, animation, deceleration and zooming all end in moveContainer,
 * which also tells the delegate. Two scheduled steps move the content without a finger: an
 * animation to a target, and a slowing glide that hands over to the animation if it ends out of
 * range. New touches and new offsets cancel both first, so that two movers don't compete.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// These keys are the only record of a running movement: scheduling under a key starts it,
// unscheduling ends it, and the state queries ask the schedule.
const char* const kAnimationKey = "scroll view animation";
const char* const kDecelerationKey = "scroll view deceleration";

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init() {
    return init(Size(200.f, 200.f), nullptr);
}

bool ScrollView::init(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    // The other methods use the container without testing it, so one must exist from here on. For
    // the same reason setContainer ignores null.
    if (!container)
        container = Node::create();
    setViewSize(viewSize);
    setContainer(container);
    setTouchPriority(TouchDispatcher::kDefaultPriority);
    setSwallowsTouches(false);
    setReceivesTouches(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = Size(std::max(0.f, size.width), std::max(0.f, size.height));
    setContentSize(viewSize_);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_)
        return;
    // Removing the old container could release the new one, for instance if it sat inside the old;
    // this reference keeps it alive until it is added.
    Retained<Node> keep(container);
    if (container_)
        container_->removeFromParent(true);
    container_ = container;
    // With the anchor out of play, the position is the content's bottom-left corner in the window,
    // which is what the offset calculations assume.
    container_->setIgnoreAnchorForPosition(true);
    container_->setAnchorPoint(Point());
    container_->setPosition(Point());
    addChild(container_);
}

void ScrollView::setScrollContentSize(const Size& size) {
    container_->setContentSize(size);
    // A bouncing view keeps its offset even if the new size puts it out of range; it is brought
    // back later, for instance after a touch.
    if (!bounceable_)
        moveContainer(clampedOffset(contentOffset()));
}

Size ScrollView::scrollContentSize() const {
    return container_->contentSize();
}

Point ScrollView::minContentOffset() const {
    const Size content = scrollContentSize() * zoomScale();
    Point min;
    min.x = content.width >= viewSize_.width ? viewSize_.width - content.width : 0.f;
    // At this offset the content's top meets the window's top. A window height of 200 and content
    // of 500 give -300 here and 0 as the maximum. Content only 100 high gives 100 for both, which
    // pins it to the top.
    min.y = viewSize_.height - content.height;
    return min;
}

Point ScrollView::maxContentOffset() const {
    const Size content = scrollContentSize() * zoomScale();
    Point max;
    max.x = 0.f;
    max.y = content.height >= viewSize_.height ? 0.f : viewSize_.height - content.height;
    return max;
}

Point ScrollView::clampedOffset(const Point& offset) const {
    // The minimum never exceeds the maximum on either axis, as std::clamp requires; content
    // smaller than the window makes them equal.
    const Point min = minContentOffset(), max = maxContentOffset();
    return Point(std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y));
}

Point ScrollView::contentOffset() const {
    return container_->position();
}

void ScrollView::moveContainer(const Point& offset) {
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceSeconds);
        return;
    }
    stopScrolling();
    moveContainer(bounceable_ ? offset : clampedOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds) {
    stopScrolling();
    // Written this way, the test also sends a NaN duration to the immediate move.
    if (!(seconds > 0.f)) {
        moveContainer(offset);
        return;
    }
    animationFrom_ = contentOffset();
    animationTo_ = offset;
    animationTime_ = seconds;
    animationElapsed_ = 0.f;
    schedule(kAnimationKey, [this](float dt) { stepAnimation(dt); });
}

void ScrollView::stepAnimation(float dt) {
    animationElapsed_ += dt;
    // Frame times add up with rounding errors; the last frame lands on the target.
    const bool done = animationElapsed_ >= animationTime_ * (1.f - 1e-5f);
    // Unscheduling comes before the move because the delegate is called from it and may start a
    // new animation under the same key, which must survive.
    if (done)
        unschedule(kAnimationKey);
    moveContainer(done ? animationTo_ : animationFrom_.lerp(animationTo_, animationElapsed_ / animationTime_));
}

bool ScrollView::isAnimating() const {
    return isScheduled(kAnimationKey);
}

bool ScrollView::isDecelerating() const {
    return isScheduled(kDecelerationKey);
}

void ScrollView::stopScrolling() {
    unschedule(kAnimationKey);
    unschedule(kDecelerationKey);
}

void ScrollView::relocateContainer(bool animated) {
    const Point target = clampedOffset(contentOffset());
    // Content already in range starts no animation and causes no delegate call.
    if (target == contentOffset())
        return;
    if (animated)
        setContentOffsetInDuration(target, kBounceSeconds);
    else
        setContentOffset(target, false);
}

void ScrollView::setZoomScale(float scale) {
    if (!(scale > 0.f)) {
        logAt(LogLevel::Error, "scroll view: ignored the zoom scale %g", double(scale));
        return;
    }
    const float old = zoomScale();
    if (scale == old)
        return;
    // The point of the content at the window's top-left corner stays there, so a list shown from
    // its top is still shown from its top; the offset then lies in the new range, bouncing or not
    // (nothing pulled the content past an end).
    const Point offset = contentOffset();
    // The corner is kept in unscaled content units. With a window height of 200 and offset y -300
    // at scale 1 it is y = 500; at scale 2 the offset becomes 200 - 1000 = -800.
    const Point corner(-offset.x / old, (viewSize_.height - offset.y) / old);
    container_->setScale(scale);
    if (delegate_)
        delegate_->scrollViewDidZoom(this);
    // The limits depend on the current scale, so they may only be computed after setScale. The
    // zoom callback above still sees the old offset.
    moveContainer(clampedOffset(Point(-corner.x * scale, viewSize_.height - corner.y * scale)));
}

float ScrollView::zoomScale() const {
    return container_->scaleX();
}

Rect ScrollView::viewRectInWorld() const {
    return transformToWorld().applyToRect(Rect(Point(), viewSize_));
}

bool ScrollView::isTouchInView(const Touch* touch) const {
    return touch && Rect(Point(), viewSize_).containsPoint(touchToLocal(touch));
}

std::vector<Touch*> ScrollView::touches() const {
    std::vector<Touch*> out;
    for (const auto& t : touches_)
        out.push_back(t.get());
    return out;
}

bool ScrollView::hasTouch(const Touch* touch) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](const Retained<Touch>& t) { return t.get() == touch; });
}

void ScrollView::removeTouch(const Touch* touch) {
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(), [&](const Retained<Touch>& t) { return t.get() == touch; }),
        touches_.end());
}

Point ScrollView::alongDirection(const Point& delta) const {
    switch (direction_) {
    case ScrollDirection::Horizontal:
        return Point(delta.x, 0.f);
    case ScrollDirection::Vertical:
        return Point(0.f, delta.y);
    case ScrollDirection::Both:
        break;
    }
    return delta;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // One touch is followed at a time; while it is held, further ones are refused.
    if (!isVisibleInTree() || !receivesTouches() || !touches_.empty() || !isTouchInView(touch))
        return false;
    // Putting a finger down catches moving content. If that leaves it out of range, the end of the
    // touch brings it back.
    stopScrolling();
    touches_.emplace_back(touch);
    // Touch points are taken in the view's space, which stays still while the container moves, so
    // differences between them are pure finger movement.
    touchStart_ = touchToLocal(touch);
    lastTouch_ = touchStart_;
    velocity_ = Point();
    dragging_ = true;
    touchMoved_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!hasTouch(touch) || !dragging_)
        return;
    const Point now = touchToLocal(touch);
    if (!touchMoved_) {
        // Small movements count as a tap, and only movement along the scroll direction counts
        // towards the limit.
        if (alongDirection(now - touchStart_).length() <= kMoveSlop)
            return;
        touchMoved_ = true;
        // The content starts following from here, without a jump by the slop.
        lastTouch_ = now;
        return;
    }
    const Point delta = alongDirection(now - lastTouch_);
    lastTouch_ = now;
    // The last move's distance serves as the speed; stepDeceleration reads it as distance per
    // sixtieth of a second.
    velocity_ = delta;
    Point offset = contentOffset() + delta;
    if (!bounceable_)
        offset = clampedOffset(offset);
    moveContainer(offset);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (!hasTouch(touch))
        return;
    removeTouch(touch);
    if (!touches_.empty())
        return;
    // The flag is saved because it is cleared before the choice between gliding on and settling
    // into range.
    const bool moved = touchMoved_;
    dragging_ = false;
    touchMoved_ = false;
    if (moved && velocity_.length() >= kStopSpeed) {
        schedule(kDecelerationKey, [this](float dt) { stepDeceleration(dt); });
    } else {
        relocateContainer(true);
    }
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (!hasTouch(touch))
        return;
    removeTouch(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
        // A cancelled touch never glides on, however fast it was; the content only returns into
        // range.
        relocateContainer(true);
    }
}

void ScrollView::stepDeceleration(float dt) {
    // Scaling to sixtieths of a second makes the glide nearly independent of the frame rate. A
    // frame of 1/30 second counts as 2: twice the distance, and the slowing factor applied twice.
    const float frames = dt * 60.f;
    Point offset = contentOffset() + velocity_ * frames;
    velocity_ = velocity_ * std::pow(kDecelerationPerFrame, frames);
    const Point clamped = clampedOffset(offset);
    const bool outside = clamped != offset;
    // A bouncing view keeps the overshoot for this frame, and relocateContainer below then
    // animates it back. Without bouncing it stops at the end, and that call finds nothing to do.
    if (outside && !bounceable_)
        offset = clamped;
    const bool done = outside || velocity_.length() < kStopSpeed;
    if (done)
        unschedule(kDecelerationKey);
    moveContainer(offset);
    if (done)
        relocateContainer(true);
}

void ScrollView::onExit() {
    // A touch left in the list would make onTouchBegan refuse every new one after the view returns
    // to the stage.
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
    Layer::onExit();
}

namespace {

void beginScrollView(Node& node, DrawContext& context) {
    auto& view = static_cast<ScrollView&>(node);
    // The clip pushed here is popped in endScrollView under the same flag, so the flag must not
    // change while the content is drawn between them, or pushes and pops no longer match.
    if (view.isClippingToBounds())
        context.pushClipRect(Rect(Point(), view.viewSize()));
}

void endScrollView(Node& node, DrawContext& context) {
    if (static_cast<ScrollView&>(node).isClippingToBounds())
        context.popClip();
}

NodeDrawer makeDrawer() {
    return NodeDrawer::around(beginScrollView, endScrollView);
}

} // namespace

ScrollView::ScrollView() {
    DrawPass::registerOnce<ScrollView>(makeDrawer);
}

} // namespace engine
