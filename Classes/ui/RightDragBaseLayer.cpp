/*
 * Turns the events of a drag into page changes of a scroll view. The start of a swipe records the
 * content offset, moves are applied relative to that record, and the release picks a page and
 * animates to it. Offsets grow more negative towards later pages. The current page and the dots
 * are changed together, one step per release at most.
 */
#include "ui/RightDragBaseLayer.h"

#include "ui/LittlePointNode.h"

RightDragBaseLayer* RightDragBaseLayer::create() {
    return engine::createAutoreleased<RightDragBaseLayer>();
}

bool RightDragBaseLayer::init() {
    if (!engine::Layer::init())
        return false;
    pageCount_ = kPageCountDefault;
    currentPage_ = 0;
    items_.reset(engine::ObjectArray::create());
    container_.reset(engine::Layer::create());
    container_->setAnchorPoint(engine::Point(0.f, 0.f));
    container_->setContentSize(engine::Size(kPage, kPage));
    container_->setPosition(0.f, 0.f);
    scrollView_.reset(engine::ScrollView::create(engine::Size(kPage, kPage), container_.get()));
    if (!scrollView_)
        return false;
    scrollView_->setPosition(19.f, -229.f);
    scrollView_->setScrollContentSize(container_->contentSize());
    scrollView_->setContentOffset(engine::Point(0.f, 0.f));
    scrollView_->setDirection(engine::ScrollDirection::Horizontal);
    scrollView_->setReceivesTouches(false);
    scrollView_->setDelegate(this);
    addChild(scrollView_.get());
    dots_ = LittlePointNode::create(0, pageCount_, 25);
    if (dots_) {
        dots_->setPosition(240.f, -244.f);
        addChild(dots_, 2);
    }
    // Recorded here as well, so that a move arriving before any start event works from the resting
    // position.
    startOffset_ = scrollView_->contentOffset();
    return true;
}

void RightDragBaseLayer::viewMove(const engine::Point& point, int kind) {
    switch (kind) {
    case 0:
        setStartPoint();
        break;
    case 1:
        adjustScrollView(point);
        break;
    case -1:
        releaseScrollView(point.x);
        break;
    default:
        break;
    }
}

void RightDragBaseLayer::setStartPoint() {
    startOffset_ = scrollView_->contentOffset();
}

void RightDragBaseLayer::adjustScrollView(const engine::Point& delta) {
    // The delta counts from the start of the swipe, not from the last event: from -440, deltas of
    // -50 and then -80 give -490 and -520. The height stays as recorded.
    scrollView_->setContentOffset(engine::Point(startOffset_.x + delta.x, startOffset_.y));
}

float RightDragBaseLayer::pageWidth() const {
    // At a zoom of 0.5 a page is 220 wide, which puts page 2 at an offset of -440.
    return kPage * scrollView_->zoomScale();
}

engine::Point RightDragBaseLayer::pageOffset(int page) const {
    return engine::Point(-pageWidth() * float(page), scrollView_->contentOffset().y);
}

void RightDragBaseLayer::scrollViewDidZoom(engine::ScrollView* view) {
    // The window stays as high as it was, so the zoomed grid still fits it; at its old width it would
    // show the first column of the next page beside the current one.
    if (view == scrollView_.get())
        view->setViewSize(engine::Size(pageWidth(), view->viewSize().height));
}

void RightDragBaseLayer::releaseScrollView(float seconds) {
    const float x = scrollView_->contentOffset().x;
    const int k = currentPage_;
    // On page 1 at zoom 1 the rest position is -440: below -570 turns to page 2, above -310 to
    // page 0, and anything between stays. The turn distance is not scaled by the zoom.
    if (x < pageOffset(k).x - kTurnDistance) {
        if (k < pageCount_ - 1) {
            currentPage_ = k + 1;
            if (dots_)
                dots_->nextPoint();
        }
    } else if (x > pageOffset(k).x + kTurnDistance && k > 0) {
        currentPage_ = k - 1;
        if (dots_)
            dots_->prevPoint();
    }
    // Runs whether or not the page changed, so a short drag, or one past the first or last page,
    // slides back into place.
    scrollView_->setContentOffsetInDuration(pageOffset(currentPage_), seconds);
}
