#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Sprite;
}

enum tSliderScrollViewDirection {
    kSliderScrollViewDirectionHorizontal = 0,
    kSliderScrollViewDirectionVertical = 1,
};

// A scroll view around a caller's content node with a position thumb on its right edge that
// travels along the view as the content scrolls (no thumb when the content is not longer than the
// view). Scroll and zoom events go on to another delegate and to the script handler
// ("sliderScrollViewDidScroll", "sliderScrollViewDidZoom").
class SliderScrollViewNode : public engine::Node, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kThumbPicture = "ui/task/sliderbtn.png";
    static constexpr int kThumbZ = 10;
    static constexpr int kViewZ = 1;

    // The fifth argument is not used; the delegate may be null.
    static SliderScrollViewNode* create(const engine::Size& viewSize, engine::Node* content, int touchPriority,
                                        float contentLength, int unused, engine::ScrollViewDelegate* delegate,
                                        tSliderScrollViewDirection direction);
    ~SliderScrollViewNode() override;
    using engine::Node::init;
    bool init(const engine::Size& viewSize, engine::Node* content, int touchPriority, float contentLength, int unused,
              engine::ScrollViewDelegate* delegate, tSliderScrollViewDirection direction) {
        return initWithPage(viewSize, content, touchPriority, contentLength, unused, delegate, direction);
    }
    bool initWithPage(const engine::Size& viewSize, engine::Node* content, int touchPriority, float contentLength,
                      int unused, engine::ScrollViewDelegate* delegate, tSliderScrollViewDirection direction);

    engine::ScrollView* getScrollView() const { return scrollView_; }
    void setSliderVisiable(bool visible);
    void setSliderOffset(const engine::Point& offset);
    // On screens lower than 768 the view zooms by visible height / 768.
    void rsesetScrollViewSize();

    void registerScriptHandler(int handler) override;
    void unregisterScriptHandler() override;
    // 1 scrolled, 2 zoomed; 0 without a call for other types or without a handler.
    int executeNodeEvent(int type);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    engine::Sprite* thumb() const { return thumb_; }
    const engine::Point& thumbStart() const { return thumbStart_; }
    float travel() const { return travel_; }

private:
    engine::ScrollView* scrollView_ = nullptr;
    engine::Sprite* thumb_ = nullptr;
    tSliderScrollViewDirection direction_ = kSliderScrollViewDirectionVertical;
    engine::Point thumbStart_;
    float viewLength_ = 0.f;
    float contentLength_ = 0.f;
    float travel_ = 0.f;
    engine::ScrollViewDelegate* otherDelegate_ = nullptr;
};
