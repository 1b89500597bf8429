/*
 * Holds a stencil node and works out which area of the world it leaves visible. The stencil is not
 * added as a child, so the node passes enter, exit and cleanup calls on to it by hand. Without a
 * stencil the node's own content rectangle is the area.
 */
#include "engine/ui/ClippingNode.h"

#include "engine/ui/DrawNode.h"

#include <algorithm>

namespace engine {

ClippingNode* ClippingNode::create() {
    return createAutoreleased<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased<ClippingNode>(stencil);
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    if (!Node::init())
        return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get())
        return;
    // The old stencil must exit while stencil_ still holds it; the new one enters only if this
    // node is already running, otherwise onEnter does it later.
    if (stencil_ && isRunning())
        stencil_->onExit();
    stencil_.reset(stencil);
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    alphaThreshold_ = std::clamp(threshold, 0.f, 1.f);
}

AffineTransform ClippingNode::stencilToWorldTransform() const {
    if (!stencil_)
        return nodeToWorldTransform();
    // A point goes through the stencil's own transform first and then through this node's, as it
    // would for a child.
    return nodeToWorldTransform().after(stencil_->nodeToParentTransform());
}

Rect ClippingNode::clipRectInWorld() const {
    if (!stencil_)
        return nodeToWorldTransform().applyToRect(Rect(Point(), contentSize()));
    Rect local(Point(), stencil_->contentSize());
    // A DrawNode is measured by its shapes, not by its content size.
    if (auto* shapes = dynamic_cast<DrawNode*>(stencil_.get()))
        local = shapes->bounds();
    return stencilToWorldTransform().applyToRect(local);
}

bool ClippingNode::insideArea(const Point& world) const {
    if (!stencil_)
        return Rect(Point(), contentSize()).containsPoint(convertToNodeSpace(world));
    // A hidden stencil covers nothing, so no point shows, or every point does when inverted.
    if (!stencil_->isVisible())
        return false;
    const Point local = stencilToWorldTransform().inverted().apply(world);
    if (auto* shapes = dynamic_cast<DrawNode*>(stencil_.get()))
        return shapes->containsPoint(local);
    return Rect(Point(), stencil_->contentSize()).containsPoint(local);
}

bool ClippingNode::showsWorldPoint(const Point& world) const {
    return insideArea(world) != inverted_;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    // Leaving mirrors entering: the stencil exits before the node itself.
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_)
        stencil_->cleanup();
    Node::cleanup();
}

} // namespace engine
