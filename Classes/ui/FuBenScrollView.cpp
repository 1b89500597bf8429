/*
 * Turns the end of a horizontal drag into a move to a whole page. Page n rests at an offset of
 * minus n view widths; on release the current offset is compared with that of currentPage to
 * choose the next, previous or same page. Dots and arrows follow once currentPage has changed.
 */
#include "ui/FuBenScrollView.h"

#include "engine/base/RefCounted.h"
#include "ui/LittlePointNode.h"

#include <algorithm>

FuBenScrollView* FuBenScrollView::create(const engine::Size& viewSize, engine::Node* container, int touchPriority,
                                         int pageCount, int pageWidth) {
    auto* view = new (std::nothrow) FuBenScrollView();
    if (view && view->initWithPage(viewSize, container, touchPriority, pageCount, pageWidth)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool FuBenScrollView::initWithPage(const engine::Size& viewSize, engine::Node* container, int touchPriority,
                                   int pages, int width) {
    if (!engine::ScrollView::init(viewSize, container))
        return false;
    setTouchPriority(touchPriority);
    setDirection(engine::ScrollDirection::Horizontal);
    setBounceable(false);
    // Both values must be set before changeContentSize, which computes the content size from them.
    pageWidth = float(width);
    viewHeight = viewSize.height;
    currentPage = 0;
    changeContentSize(pages);
    return true;
}

void FuBenScrollView::changeContentSize(int pages) {
    pageCount = std::max(pages, 0);
    setScrollContentSize(engine::Size(float(pageCount) * pageWidth, viewHeight));
    setContentOffset(engine::Point(0.f, 0.f));
}

bool FuBenScrollView::onTouchBegan(engine::Touch* touch) {
    if (!touch)
        return false;
    touchStart = touch->location();
    if (pageCount < 2)
        return isTouchInView(touch);
    return engine::ScrollView::onTouchBegan(touch);
}

void FuBenScrollView::onTouchEnded(engine::Touch* touch) {
    // A touch claimed without the base's onTouchBegan also ends without its onTouchEnded; it only
    // has to be removed.
    if (pageCount < 2 || !touch) {
        if (touch)
            removeTouch(touch);
        return;
    }
    engine::ScrollView::onTouchEnded(touch);
    stopScrolling();
    const float dx = touch->location().x - touchStart.x;
    const float width = viewSize().width;
    const float x = contentOffset().x;
    float seconds = 0.f;
    // Drag direction and offset must agree. In a view 960 wide resting on page 1 (offset -960),
    // the next page needs an offset below -1160, the previous one above -760.
    if (dx < 0.f && x < -kTurnDistance - float(currentPage) * width && currentPage < pageCount - 1) {
        ++currentPage;
        if (pageDots)
            pageDots->nextPoint();
        // Distance left at 1000 points per second: going to page 2 from offset -1300 leaves 620
        // points, so 0.62 s. If the drag already passed the new page the time is negative and the
        // content is placed at once.
        seconds = (float(currentPage) * width + x) / kSettleSpeed;
    } else if (dx > 0.f && x > kTurnDistance - float(currentPage) * width && currentPage > 0) {
        --currentPage;
        if (pageDots)
            pageDots->prevPoint();
        seconds = -(float(currentPage) * width + x) / kSettleSpeed;
    } else {
        setContentOffsetInDuration(engine::Point(-float(currentPage) * width, 0.f), kReturnSeconds);
        return;
    }
    updateArrows();
    const engine::Point rest(-float(currentPage) * width, 0.f);
    if (seconds > 0.f)
        setContentOffsetInDuration(rest, seconds);
    else
        setContentOffset(rest);
}

void FuBenScrollView::showPage(int page) {
    // Without pages the upper bound would be -1, and std::clamp is undefined when that lies under
    // the lower bound.
    if (pageCount < 1)
        return;
    currentPage = std::clamp(page, 0, pageCount - 1);
    setContentOffset(engine::Point(-float(currentPage) * viewSize().width, 0.f));
    if (pageDots)
        pageDots->showPoint(currentPage);
    updateArrows();
}

void FuBenScrollView::updateArrows() {
    if (leftArrow)
        leftArrow->setVisible(currentPage > 0);
    if (rightArrow)
        rightArrow->setVisible(currentPage < pageCount - 1);
}
