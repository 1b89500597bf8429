#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

class LittlePointNode;
class XDataArray;

namespace engine {
class MaskNode;
class Sprite;
} // namespace engine

// Hears of taps on the cells of a paged grid.
class XClippingDelegate {
public:
    virtual ~XClippingDelegate() = default;
    virtual void doubleClick(int /*gridTag*/, int /*cellIndex*/) {}
    virtual void sigleClick(int /*gridTag*/, int /*cellIndex*/) {}
};

// A paged grid of item cells, four columns of 110 px: it lays the cells out from an array of bag
// records, clips them to the view, follows the finger while swiping, turns one page per swipe of
// 50 px or more, and reports single and double taps on a cell to its delegate and its script
// handler.
//
// Touches: a claiming handler at priority 1 (setPriority changes it) that does not swallow.
class XClippingLayer : public engine::Layer {
public:
    static constexpr float kCell = 110.f;
    static constexpr float kPageWidth = 440.f;
    static constexpr float kHitSide = 100.f;
    static constexpr int kColumns = 4;
    static constexpr int kClipTag = 888;
    static constexpr int kContainerTag = 889;
    static constexpr int kDotsTag = 900;
    static constexpr int kSelectionTag = 901;
    static constexpr int kOverlayZ = 4;
    static constexpr float kContainerY = 20.f;
    static constexpr float kTurnDistance = 50.f;
    static constexpr float kPageSeconds = 0.5f;
    static constexpr float kDoubleTapSeconds = 0.4f;
    static constexpr float kMoveInches = 0.04375f;
    static constexpr int kPageActionTag = 77;

    static XClippingLayer* create(XDataArray* records, const engine::Size& viewSize, int rows);
    ~XClippingLayer() override;
    using engine::Layer::init;
    virtual bool init(XDataArray* records, const engine::Size& viewSize, int rows);
    // 1 single tap, 2 double tap: the handler gets "singleTouch" or "doubleTouch" and the cell index.
    virtual int executeNodeEvent(int kind);

    // The grid tag passed to the delegate; the node's own tag is not changed. The node's own tag, as
    // adding to a parent passes it, changes nothing.
    void setTag(int tag) override;
    int gridTag() const { return gridTag_; }
    void setPriority(int priority);

    // Lays out new records; back to page 1.
    void updateContenter(XDataArray* records);
    void addSpecialItemToContenter(engine::Node* node, const engine::Point& position, int tag);
    void removeSpecialItemToContenter(int tag);
    // The icon of a cell, null outside the records or for an empty cell.
    engine::Sprite* getContenterItem(int index) const;
    // Cell index to icon; null when no cell shows an item.
    engine::IntDictionary* getItemSpriteFromPackArray() const;
    // 0-based.
    int getCurrentPageNum() const;
    void setScrollViewOffsetByPageNum(int page);
    void updateScheduleDoubleTime(float dt);
    // Turns the page after a swipe of dx.
    void adjustScrollView(float dx);

    void registerScriptHandler(int handler) override;
    void unregisterScriptHandler() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    XClippingDelegate* delegate = nullptr;

    int pageCount() const { return pageCount_; }
    // 1-based.
    int currentPage() const { return currentPage_; }
    int selectedCell() const { return selectedCell_; }
    int tapState() const { return tapState_; }
    engine::Node* container() const { return container_; }
    engine::Node* overlay() const { return overlay_.get(); }
    LittlePointNode* pageDots() const;
    // The container's x that shows a page (1-based).
    static float pageX(int page) { return kPageWidth - kPageWidth * float(page); }
    // Where a cell's centre lies in the container.
    engine::Point cellCentre(int index) const;

private:
    void layOut(XDataArray* records);
    int hitCell(const engine::Point& containerPoint) const;
    bool hits(int index, const engine::Point& containerPoint) const;
    void moveToPage(int page);
    void resetTouch();

    int gridTag_ = 0;
    bool touchInside_ = false;
    engine::Point beginPoint_;
    engine::Point lastPoint_;
    bool moved_ = false;
    int selectedCell_ = -1;
    int tapState_ = 1;
    engine::Retained<engine::IntDictionary> cells_;
    engine::MaskNode* clip_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::Retained<engine::Node> overlay_;
    engine::Size viewSize_;
    int pageCount_ = 1;
    int currentPage_ = 1;
    int rows_ = 1;
    int itemCount_ = 0;
};
