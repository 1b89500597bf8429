#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace engine {

// A node whose children are drawn only inside a clipping area: its own content rectangle
// (rectangle kind) or the shape of a stencil node (stencil kind). The stencil is not a child: it
// is placed in the clipping node's space, enters and leaves the scene with it, and is never
// drawn itself. A draw node stencil clips to its shapes; any other stencil to its content
// rectangle. Inverted, the children show only outside the area. The alpha threshold (1 at
// start) is for the draw pass, which keeps a stencil's pixels whose alpha passes it.
class MaskNode : public Node {
public:
    MaskNode();
    enum class Kind { Rectangle, Stencil };

    static MaskNode* create();
    static MaskNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    Kind kind() const { return stencil_ ? Kind::Stencil : Kind::Rectangle; }
    // Null returns to the rectangle kind.
    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold);
    float alphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    // The stencil's transform to world space (the clipping node's, then the stencil's own).
    AffineTransform stencilToWorldTransform() const;
    // The bounds of the clipping area in world space.
    Rect clipRectInWorld() const;
    // True when children drawn at the world point would show.
    bool showsWorldPoint(const Point& world) const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

private:
    bool insideArea(const Point& world) const;

    Retained<Node> stencil_;
    float alphaThreshold_ = 1.f;
    bool inverted_ = false;
};

} // namespace engine
