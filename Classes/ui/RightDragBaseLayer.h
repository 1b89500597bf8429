#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

class LittlePointNode;

// The base of the right-hand item grids of the bag, forging, destiny-star and market screens: three
// pages of 440 x 440 in a horizontal scroll view that does not take touches itself; the drag layer
// of those screens moves it through viewMove. Subclasses fill the item array and the container.
class RightDragBaseLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr float kPage = 440.f;
    static constexpr float kTurnDistance = 130.f;
    static constexpr int kPageCountDefault = 3;

    static RightDragBaseLayer* create();
    bool init() override;

    // The answer to the drag layer's ViewMoveEvent: kind 0 starts a swipe, 1 moves the content by the
    // point's x from where the swipe started, -1 releases it (the point's x is the animation time).
    void viewMove(const engine::Point& point, int kind);
    void setStartPoint();
    void adjustScrollView(const engine::Point& delta);
    void releaseScrollView(float seconds);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    // A grid zoomed to a short screen keeps a window one page wide.
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The distance between two pages in the scroll view: kPage, times the zoom that shrinks the pages
    // on a screen shorter than the design.
    float pageWidth() const;
    // The content offset that shows page `page` (0-based), at the height the zoom left the content.
    engine::Point pageOffset(int page) const;

    engine::ObjectArray* itemArray() const { return items_.get(); }
    engine::Layer* container() const { return container_.get(); }
    engine::ScrollView* scrollView() const { return scrollView_.get(); }
    LittlePointNode* pageDots() const { return dots_; }
    int pageCount() const { return pageCount_; }
    // 0-based.
    int currentPage() const { return currentPage_; }

protected:
    engine::Retained<engine::ObjectArray> items_;
    engine::Retained<engine::Layer> container_;
    engine::Retained<engine::ScrollView> scrollView_;
    int pageCount_ = kPageCountDefault;
    int currentPage_ = 0;
    LittlePointNode* dots_ = nullptr;
    engine::Point startOffset_;
};
