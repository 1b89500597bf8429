/*
 * Clips the drawing of a node to a stencil, or to its own content rectangle when it has none, and
 * answers the same question for world points. The stencil is kept apart from the children, so
 * lifecycle calls are forwarded to it by hand. For drawing, beginClipping opens one clip and
 * endClipping closes it.
 */
#include "engine/ui/MaskNode.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"

#include "engine/ui/ShapeNode.h"

#include <algorithm>

namespace engine {

MaskNode* MaskNode::create() {
    return createAutoreleased<MaskNode>();
}

MaskNode* MaskNode::create(Node* stencil) {
    return createAutoreleased<MaskNode>(stencil);
}

bool MaskNode::init() {
    return init(nullptr);
}

bool MaskNode::init(Node* stencil) {
    if (!Node::init())
        return false;
    setStencil(stencil);
    return true;
}

void MaskNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get())
        return;
    // Exit and enter are sent only while this node runs, so the stencil's running state matches
    // the node's; the old stencil exits before it is let go.
    if (stencil_ && isRunning())
        stencil_->onExit();
    stencil_.reset(stencil);
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void MaskNode::setAlphaThreshold(float threshold) {
    alphaThreshold_ = std::clamp(threshold, 0.f, 1.f);
}

AffineTransform MaskNode::stencilToWorldTransform() const {
    if (!stencil_)
        return transformToWorld();
    return transformToWorld().after(stencil_->transformToParent());
}

Rect MaskNode::clipRectInWorld() const {
    if (!stencil_)
        return transformToWorld().applyToRect(Rect(Point(), contentSize()));
    Rect local(Point(), stencil_->contentSize());
    // A ShapeNode is measured by the bounds of its shapes, since its content size need not match
    // them.
    if (auto* shapes = dynamic_cast<ShapeNode*>(stencil_.get()))
        local = shapes->bounds();
    return stencilToWorldTransform().applyToRect(local);
}

bool MaskNode::insideArea(const Point& world) const {
    if (!stencil_)
        return Rect(Point(), contentSize()).containsPoint(worldToLocal(world));
    if (!stencil_->isVisible())
        return false;
    // The inverse transform brings the world point into the stencil's space, where a rotated or
    // scaled stencil can be tested as if it were upright.
    const Point local = stencilToWorldTransform().inverted().apply(world);
    if (auto* shapes = dynamic_cast<ShapeNode*>(stencil_.get()))
        return shapes->containsPoint(local);
    return Rect(Point(), stencil_->contentSize()).containsPoint(local);
}

bool MaskNode::showsWorldPoint(const Point& world) const {
    // Comparing with != flips the answer when inverted: a point inside the area then gives true !=
    // true, so it is hidden.
    return insideArea(world) != inverted_;
}

void MaskNode::onEnter() {
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void MaskNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void MaskNode::onExit() {
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void MaskNode::cleanup() {
    if (stencil_)
        stencil_->cleanup();
    Node::cleanup();
}

namespace {

void beginClipping(Node& node, DrawContext& context) {
    auto& clip = static_cast<MaskNode&>(node);
    const Rect own(Point(), clip.contentSize());
    if (clip.kind() == MaskNode::Kind::Stencil) {
        // The stencil's subtree is drawn between beginMask and endMask, so it shapes the mask
        // instead of showing as a picture.
        context.beginMask(clip.alphaThreshold(), clip.isInverted());
        context.drawSubtree(clip.stencil());
        context.endMask();
    } else if (clip.isInverted()) {
        // No plain clip rectangle can show just the outside of an area, so the node's rectangle is
        // filled into an inverted mask. The fill's alpha of 1 equals the threshold.
        context.beginMask(1.f, true);
        context.addFill(own, Color4F(1.f, 1.f, 1.f, 1.f));
        context.endMask();
    } else {
        context.pushClipRect(own);
    }
}

void endClipping(Node&, DrawContext& context) {
    // One pop serves all three branches of beginClipping, so each of them must leave exactly one
    // clip open.
    context.popClip();
}

NodeDrawer makeDrawer() {
    return NodeDrawer::around(beginClipping, endClipping);
}

} // namespace

MaskNode::MaskNode() {
    DrawPass::registerOnce<MaskNode>(makeDrawer);
}

} // namespace engine
