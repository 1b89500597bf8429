/*
 * Hands the start and end of each touch to the delegate and keeps only the base view's touch
 * bookkeeping up to date.
 */
#include "social/GangArchitectureScrollView.h"

#include "engine/input/Touch.h"
#include "ui/ScreenKit.h"

GangArchitectureScrollView* GangArchitectureScrollView::create(const engine::Size& size, engine::Node* container) {
    return screenkit::createWith(&GangArchitectureScrollView::initWithPage, size, container);
}

bool GangArchitectureScrollView::initWithPage(const engine::Size& size, engine::Node* container) {
    if (!engine::ScrollView::init(size, container))
        return false;
    setContentOffset(engine::Point(0.f, 0.f));
    setDirection(engine::ScrollDirection::Horizontal);
    return true;
}

bool GangArchitectureScrollView::onTouchBegan(engine::Touch* touch) {
    if (architectureDelegate_) {
        architectureDelegate_->touchBegin(touch);
        engine::ScrollView::onTouchBegan(touch);
    }
    // Claimed even without a delegate, and whatever the base view answered.
    return true;
}

void GangArchitectureScrollView::onTouchEnded(engine::Touch* touch) {
    if (!architectureDelegate_)
        return;
    architectureDelegate_->touchEnd(touch);
    if (!isVisible())
        return;
    // The base handler is not called, so the touch is taken off here; the drag flags fall only
    // when the last finger is up.
    removeTouch(touch);
    if (touches().empty()) {
        setDragging(false);
        setTouchMoved(false);
    }
}
