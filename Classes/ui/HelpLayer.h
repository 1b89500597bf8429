#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

// The help page of a help id: a modal titled frame with the help text of the design table
// "活动规则提示表" as rich text in a scroll view, and a back button. Help id 68 is the update
// notice and has its own title. While shown it claims every touch at 13; its scroll view and back
// button take theirs first, at 12.
class HelpLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr int kTouchPriority = 13;
    static constexpr int kInnerPriority = 12;
    static constexpr int kUpdateNoticeId = 68;
    static constexpr float kMaxViewHeight = 520.f;

    static HelpLayer* create(int helpId);
    using engine::Layer::init;
    virtual bool initWithID(int helpId);
    bool init(int helpId) { return initWithID(helpId); }

    // The back button: removes the page.
    void menuCallback(engine::Node* sender);
    bool onTouchBegan(engine::Touch* touch) override;

    // The centred node that holds everything but the back button.
    engine::Node* frameNode() const { return frame_; }
    // The scroll view of the text; null when the page has no text.
    engine::ScrollView* scrollView() const { return scrollView_.get(); }

private:
    engine::Node* frame_ = nullptr;
    engine::Retained<engine::ScrollView> scrollView_;
};
