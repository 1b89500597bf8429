/*
 * Hands the start and end of each touch to a delegate and leaves out the base class's own
 * end-of-touch handling, so the delegate decides where the content comes to rest, with pageOffset
 * giving the target.
 */
#include "ui/AutoAdjustScrollView.h"

AutoAdjustScrollView* AutoAdjustScrollView::create(const engine::Size& viewSize, engine::Node* container) {
    return engine::createAutoreleased<AutoAdjustScrollView>(viewSize, container);
}

bool AutoAdjustScrollView::init(const engine::Size& viewSize, engine::Node* container) {
    return initWithPage(viewSize, container);
}

bool AutoAdjustScrollView::initWithPage(const engine::Size& viewSize, engine::Node* container) {
    if (!engine::ScrollView::init(viewSize, container))
        return false;
    setContentOffset(engine::Point(0.f, 0.f));
    setDirection(engine::ScrollDirection::Horizontal);
    setBounceable(false);
    return true;
}

bool AutoAdjustScrollView::onTouchBegan(engine::Touch* touch) {
    if (adjustDelegate) {
        adjustDelegate->touchBegin(touch);
        // The base class's answer is dropped; the touch is taken either way.
        engine::ScrollView::onTouchBegan(touch);
    }
    return true;
}

void AutoAdjustScrollView::onTouchEnded(engine::Touch* touch) {
    if (!adjustDelegate)
        return;
    adjustDelegate->touchEnd(touch);
    if (!isVisible())
        return;
    removeTouch(touch);
    // While another finger is still down, the drag flags stay set.
    if (touches().empty()) {
        setDragging(false);
        setTouchMoved(false);
    }
}

engine::Point AutoAdjustScrollView::pageOffset(int page, float pageWidth) const {
    // Page 3 at width 600 and zoom 0.5 gives x = -600; page 1 gives 0.
    return engine::Point(-pageWidth * zoomScale() * float(page - 1), contentOffset().y);
}
