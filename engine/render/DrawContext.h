#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"

#include <memory>

namespace engine {

class DrawPass;
class Node;

// What a node's drawer gets while the draw pass stands at that node: the node, its node-to-world
// transform, and calls that add pictures, fills and clips given in the node's own space.
class DrawContext {
public:
    DrawContext(DrawPass& pass, Node& node, const AffineTransform& nodeToWorld, DrawList& out)
        : pass_(pass), node_(node), transform_(nodeToWorld), out_(out) {}

    Node& node() const { return node_; }
    const AffineTransform& transform() const { return transform_; }
    DrawList& list() const { return out_; }

    // The node's displayed colour and opacity as a quad colour; for a picture with premultiplied
    // alpha the colour channels are multiplied by the opacity as well.
    Color4F nodeColor(bool premultiplied) const;
    static Color4F quadColor(const Color3& color, uint8_t opacity, bool premultiplied);

    // False when the pass leaves out what `nodeRect` covers: it lies wholly outside the frame being drawn.
    bool shows(const Rect& nodeRect) const;

    // A rectangle of a picture shown over `nodeRect`. `pictureRect` is in the picture's pixels
    // (origin top-left); `rotated` means the picture holds it turned a quarter turn clockwise.
    void addTexture(const Rect& nodeRect, const Texture* texture, const Rect& pictureRect, bool rotated,
                    const Color4F& color, const BlendFunction& blend, bool flipX = false, bool flipY = false);
    void addImage(const Rect& nodeRect, std::shared_ptr<const Image> image, const Rect& pictureRect,
                  const Color4F& color, const BlendFunction& blend, bool flipX = false, bool flipY = false);
    // A plain fill.
    void addFill(const Rect& nodeRect, const Color4F& color,
                 const BlendFunction& blend = BlendFunction::forStraightAlpha());
    // A quad (or triangle) whose corners are given in node space; they are taken to world space
    // here.
    void addQuad(DrawQuad quad);
    // A filled triangle given in node space.
    void addTriangle(const Point& a, const Point& b, const Point& c, const Color4F& color,
                     const BlendFunction& blend = BlendFunction::forStraightAlpha());

    // Replaces the node's displayed colour and opacity (for `nodeColor`) and its blend function
    // (for `blendOr`) while the node is drawn, as a render texture recorded them.
    void overrideLook(const Color3& color, uint8_t opacity, const BlendFunction* blend);
    // The blend function to draw with: the override, else the node's own.
    BlendFunction blendOr(const BlendFunction& own) const { return blendOverride_ ? blendValue_ : own; }

    // Clips what follows (until `popClip`) to the world bounds of a node-space rectangle.
    void pushClipRect(const Rect& nodeRect);
    // See DrawCommandKind::BeginMask.
    void beginMask(float alphaThreshold, bool inverted);
    void endMask();
    void popClip();

    // Draws another node's subtree as if it hung below this node (for stencils and the like):
    // its own transform is applied after this node's.
    void drawSubtree(Node* node);
    // What the drawer registered for the node's type draws (for nodes with custom drawing that
    // want the standard picture as well).
    void drawStandard();

private:
    void fillCorners(DrawQuad& quad, const Rect& nodeRect) const;

    DrawPass& pass_;
    Node& node_;
    AffineTransform transform_;
    DrawList& out_;
    bool lookOverride_ = false;
    Color3 colorValue_;
    uint8_t opacityValue_ = 255;
    bool blendOverride_ = false;
    BlendFunction blendValue_;
};

} // namespace engine
