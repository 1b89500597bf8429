/*
 * Wraps a scroll view and keeps a thumb in step with its content offset. Setup stores the lengths
 * and the thumb's path, then makes this node the scroll view's delegate. Each scroll event then
 * moves the thumb first, goes on to the other delegate and ends at the script handler; zoom events
 * take the same way without moving the thumb. The content length is fixed at setup, so the thumb
 * does not follow later changes in the content's size.
 */
#include "ui/SliderScrollViewNode.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "ui/SliderThumb.h"

SliderScrollViewNode* SliderScrollViewNode::create(const engine::Size& viewSize, engine::Node* content,
                                                   int touchPriority, float contentLength, int unused,
                                                   engine::ScrollViewDelegate* delegate,
                                                   tSliderScrollViewDirection direction) {
    return engine::createAutoreleased<SliderScrollViewNode>(viewSize, content, touchPriority, contentLength, unused,
                                                            delegate, direction);
}

// The scroll view may be held elsewhere and outlive this node, so it must not keep a pointer to
// it. It is null when setup failed early.
SliderScrollViewNode::~SliderScrollViewNode() {
    if (scrollView_)
        scrollView_->setDelegate(nullptr);
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
}

bool SliderScrollViewNode::initWithPage(const engine::Size& viewSize, engine::Node* content, int touchPriority,
                                        float contentLength, int, engine::ScrollViewDelegate* delegate,
                                        tSliderScrollViewDirection direction) {
    if (!engine::Node::init())
        return false;
    otherDelegate_ = delegate;
    contentLength_ = contentLength;
    direction_ = direction;
    const bool vertical = direction == kSliderScrollViewDirectionVertical;
    // A length of 0 or less means no thumb, and leaves the view length and travel at 0.
    if (contentLength > 0.f) {
        viewLength_ = vertical ? viewSize.height : viewSize.width;
        travel_ = viewLength_;
        // Strictly longer: content of 300 in a view of 300 gets no thumb.
        if (contentLength > viewLength_) {
            thumb_ = engine::Sprite::createFromFile(kThumbPicture);
            // A missing picture is tolerated here; the later uses of the thumb check for null.
            if (thumb_) {
                addChild(thumb_, kThumbZ);
                thumbStart_ = SliderThumb::start(viewSize, thumb_->contentSize(), vertical);
                travel_ = SliderThumb::travel(viewLength_, thumb_->contentSize(), vertical);
            }
        }
    }
    scrollView_ = engine::ScrollView::create(viewSize, content);
    if (!scrollView_)
        return false;
    scrollView_->setTouchPriority(touchPriority);
    scrollView_->setPosition(0.f, 0.f);
    scrollView_->setContentOffset(engine::Point(0.f, 0.f));
    // Set after the starting offset, so placing the content there is not reported to the other
    // delegate or the script.
    scrollView_->setDelegate(this);
    scrollView_->setDirection(vertical ? engine::ScrollDirection::Vertical : engine::ScrollDirection::Horizontal);
    scrollView_->setBounceable(true);
    addChild(scrollView_, kViewZ);
    return true;
}

// Lasts through scrolling, since the scroll handler changes only the thumb's position.
void SliderScrollViewNode::setSliderVisiable(bool visible) {
    if (thumb_)
        thumb_->setVisible(visible);
}

void SliderScrollViewNode::setSliderOffset(const engine::Point& offset) {
    if (!thumb_)
        return;
    // The start point moves along with the thumb, because the next scroll computes the position
    // from it and would otherwise undo the shift.
    thumbStart_ = thumbStart_ + offset;
    thumb_->setPosition(thumb_->position() + offset);
}

// A visible height of 640 gives a zoom of about 0.83. At 768 or more the current zoom is left
// alone, not set back to 1.
void SliderScrollViewNode::rsesetScrollViewSize() {
    const float height = engine::Director::shared().visibleSize().height;
    if (height < 768.f && scrollView_)
        scrollView_->setZoomScale(height / 768.f);
}

void SliderScrollViewNode::registerScriptHandler(int handler) {
    // Releases the previous handler in the script engine before its id is replaced.
    unregisterScriptHandler();
    engine::Node::registerScriptHandler(handler);
}

void SliderScrollViewNode::unregisterScriptHandler() {
    // The id is read and removed from the script engine before the base class handles its own
    // side.
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
    engine::Node::unregisterScriptHandler();
}

int SliderScrollViewNode::executeNodeEvent(int type) {
    const char* name = type == 1 ? "sliderScrollViewDidScroll" : type == 2 ? "sliderScrollViewDidZoom" : nullptr;
    engine::ScriptEngine* scripts = scriptHandler() ? engine::ScriptEngine::existing() : nullptr;
    if (!name || !scripts)
        return 0;
    // The event name is the single argument of the script function, hence the count of 1 in the
    // call. The stack is cleared afterwards so nothing is left for the next call.
    scripts->pushString(name);
    const int result = scripts->executeFunctionByHandler(scriptHandler(), 1);
    scripts->clearStack();
    return result;
}

// The thumb is moved before anyone is told, so a delegate or script that looks at it sees the new
// position.
void SliderScrollViewNode::scrollViewDidScroll(engine::ScrollView* view) {
    if (thumb_ && view)
        thumb_->setPosition(SliderThumb::position(thumbStart_, travel_, view->contentOffset(), contentLength_,
                                                  viewLength_, direction_ == kSliderScrollViewDirectionVertical));
    if (otherDelegate_)
        otherDelegate_->scrollViewDidScroll(view);
    executeNodeEvent(1);
}

void SliderScrollViewNode::scrollViewDidZoom(engine::ScrollView* view) {
    if (otherDelegate_)
        otherDelegate_->scrollViewDidZoom(view);
    executeNodeEvent(2);
}
