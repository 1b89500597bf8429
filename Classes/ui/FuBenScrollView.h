#pragma once

#include "engine/ui/ScrollView.h"

class LittlePointNode;

// A horizontal scroll view of whole pages: a release always brings the content to rest on a page,
// one page on or back once the drag has passed 200 px beyond the page at rest, else back where it
// was. It does not bounce or decelerate. The owner may hand it page dots and two arrows (not owned),
// which follow the page at rest. With fewer than two pages a touch is claimed and nothing moves.
class FuBenScrollView : public engine::ScrollView {
public:
    // The share of a drag past which a release turns the page, in points.
    static constexpr float kTurnDistance = 200.f;
    // Speed of the settling move (points per second) and the time of the move back.
    static constexpr float kSettleSpeed = 1000.f;
    static constexpr float kReturnSeconds = 0.4f;

    static FuBenScrollView* create(const engine::Size& viewSize, engine::Node* container, int touchPriority,
                                   int pageCount, int pageWidth);
    bool initWithPage(const engine::Size& viewSize, engine::Node* container, int touchPriority, int pageCount,
                      int pageWidth);
    // Sets the page count and the content size, and puts the content back at offset (0, 0); the page at
    // rest and the dots are left as they are.
    void changeContentSize(int pageCount);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Puts the content on the page at once, with the dots and arrows.
    void showPage(int page);
    // Left arrow shown while a page lies before, right arrow while one lies after.
    void updateArrows();

    float pageWidth = 0.f;
    engine::Point touchStart;
    int currentPage = 0;
    int pageCount = 0;
    float viewHeight = 0.f;
    LittlePointNode* pageDots = nullptr;
    engine::Node* leftArrow = nullptr;
    engine::Node* rightArrow = nullptr;
};
