#pragma once

#include "engine/ui/ScrollView.h"

// Hears of the touches of an AutoAdjustScrollView, so that it can align the content itself.
class AutoAdjustScrollViewDelegate {
public:
    virtual ~AutoAdjustScrollViewDelegate() = default;
    virtual void touchBegin(engine::Touch* touch) = 0;
    virtual void touchEnd(engine::Touch* touch) = 0;
};

// A horizontal scroll view without bounce and without coasting: the content stays where the finger
// left it and the delegate moves it where it wants. It takes every touch; without a delegate it
// never scrolls.
class AutoAdjustScrollView : public engine::ScrollView {
public:
    static AutoAdjustScrollView* create(const engine::Size& viewSize, engine::Node* container);
    using engine::ScrollView::init;
    bool init(const engine::Size& viewSize, engine::Node* container);
    bool initWithPage(const engine::Size& viewSize, engine::Node* container);

    // The content offset that shows page `page` (1-based) of pages `pageWidth` wide, as the zoom of a
    // short screen shrinks them, at the height the zoom left the content.
    engine::Point pageOffset(int page, float pageWidth) const;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    AutoAdjustScrollViewDelegate* adjustDelegate = nullptr;
};
