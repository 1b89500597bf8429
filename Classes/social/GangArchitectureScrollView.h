#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {
class Touch;
}

// Hears of the touches of the buildings strip, to page it by swipes.
class GangArchitectureScrollViewDelegate {
public:
    virtual ~GangArchitectureScrollViewDelegate() = default;
    virtual void touchBegin(engine::Touch* touch) = 0;
    virtual void touchEnd(engine::Touch* touch) = 0;
};

// The horizontal scroll view of the guild buildings page. It claims every touch and tells its
// delegate where a touch began and ended; a release stops the finger without the view's own
// deceleration, since the delegate moves the content page by page.
class GangArchitectureScrollView : public engine::ScrollView {
public:
    static GangArchitectureScrollView* create(const engine::Size& size, engine::Node* container);
    bool initWithPage(const engine::Size& size, engine::Node* container);

    void setArchitectureDelegate(GangArchitectureScrollViewDelegate* delegate) { architectureDelegate_ = delegate; }
    GangArchitectureScrollViewDelegate* architectureDelegate() const { return architectureDelegate_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    GangArchitectureScrollViewDelegate* architectureDelegate_ = nullptr;
};
