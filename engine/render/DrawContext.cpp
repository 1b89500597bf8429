/*
 * Takes what a drawer adds in node space to world space through the transform held by the context,
 * and appends it to the draw list. Rectangle pictures and fills are first tested against the
 * frame's shown rectangle and then written straight into a new list entry; free quads and
 * triangles go through `addQuad`, which makes no such test. Clip and mask calls append commands
 * that must be paired by the drawer. `drawSubtree` and `drawStandard` lead back into the pass that
 * made the context.
 */
#include "engine/render/DrawContext.h"

#include "engine/render/DrawPass.h"
#include "engine/scene/Node.h"

#include <utility>

namespace engine {

namespace {

// Picture coordinates of the four corners (bottom-left, bottom-right, top-left, top-right).
void pictureCorners(Point (&out)[4], const Rect& r, bool rotated, bool flipX, bool flipY) {
    // With `r` at (10, 20) and size 30 x 50, a rotated picture covers 50 x 30 stored pixels:
    // bottom-left reads (10, 20), bottom-right (10, 50), top-left (60, 20) and top-right (60, 50).
    // Width and height therefore swap axes here, while the caller keeps giving the shown size.
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    if (rotated) {
        // Stored turned a quarter turn clockwise: the picture's left edge is the stored top edge.
        out[DrawQuad::BottomLeft] = Point(x, y);
        out[DrawQuad::BottomRight] = Point(x, y + w);
        out[DrawQuad::TopLeft] = Point(x + h, y);
        out[DrawQuad::TopRight] = Point(x + h, y + w);
    } else {
        out[DrawQuad::BottomLeft] = Point(x, y + h);
        out[DrawQuad::BottomRight] = Point(x + w, y + h);
        out[DrawQuad::TopLeft] = Point(x, y);
        out[DrawQuad::TopRight] = Point(x + w, y);
    }
    // The flips swap corners as shown, after the rotation is settled, so they work alike for
    // rotated and upright storage; both together make a half turn.
    if (flipX) {
        std::swap(out[DrawQuad::BottomLeft], out[DrawQuad::BottomRight]);
        std::swap(out[DrawQuad::TopLeft], out[DrawQuad::TopRight]);
    }
    if (flipY) {
        std::swap(out[DrawQuad::BottomLeft], out[DrawQuad::TopLeft]);
        std::swap(out[DrawQuad::BottomRight], out[DrawQuad::TopRight]);
    }
}

} // namespace

Color4F DrawContext::quadColor(const Color3& color, uint8_t opacity, bool premultiplied) {
    // Opacity 128 gives an alpha of about 0.5; a red of 200 then becomes about 0.39 when
    // premultiplied and stays about 0.78 when not.
    const float a = opacity / 255.f;
    const float k = premultiplied ? a : 1.f;
    return Color4F(color.r / 255.f * k, color.g / 255.f * k, color.b / 255.f * k, a);
}

Color4F DrawContext::nodeColor(bool premultiplied) const {
    if (lookOverride_)
        return quadColor(colorValue_, opacityValue_, premultiplied);
    return quadColor(node_.displayedColor(), node_.displayedOpacity(), premultiplied);
}

// The blend function is copied, so the pointer need only live for this call. A null `blend` also
// drops an override set earlier, and `blendOr` then returns the node's own again.
void DrawContext::overrideLook(const Color3& color, uint8_t opacity, const BlendFunction* blend) {
    lookOverride_ = true;
    colorValue_ = color;
    opacityValue_ = opacity;
    blendOverride_ = blend != nullptr;
    if (blend)
        blendValue_ = *blend;
}

// Node space has y up, so `minY` is the bottom edge. Each corner is transformed by itself because
// a turned or skewed node makes a parallelogram, which a transformed rectangle could not hold.
void DrawContext::fillCorners(DrawQuad& quad, const Rect& r) const {
    quad.corners[DrawQuad::BottomLeft] = transform_.apply(Point(r.minX(), r.minY()));
    quad.corners[DrawQuad::BottomRight] = transform_.apply(Point(r.maxX(), r.minY()));
    quad.corners[DrawQuad::TopLeft] = transform_.apply(Point(r.minX(), r.maxY()));
    quad.corners[DrawQuad::TopRight] = transform_.apply(Point(r.maxX(), r.maxY()));
}

// The test uses the bounds of the transformed rectangle, so a turned node near the edge may be
// kept although none of its pixels show. A list without a shown rectangle keeps everything.
bool DrawContext::shows(const Rect& nodeRect) const {
    const Rect* shown = pass_.shownRect(out_);
    return !shown || transform_.applyToRect(nodeRect).intersects(*shown);
}

// The quads are written where the list keeps them.
void DrawContext::addTexture(const Rect& nodeRect, const Texture* texture, const Rect& pictureRect, bool rotated,
                             const Color4F& color, const BlendFunction& blend, bool flipX, bool flipY) {
    if (!shows(nodeRect))
        return;
    // The reference points into the list's storage and holds only until the next command is
    // appended, so the quad is filled completely before anything else is added.
    DrawQuad& quad = out_.newQuad(&node_);
    fillCorners(quad, nodeRect);
    pictureCorners(quad.texCoords, pictureRect, rotated, flipX, flipY);
    quad.texture = texture;
    quad.color = color;
    quad.blend = blend;
}

void DrawContext::addImage(const Rect& nodeRect, std::shared_ptr<const Image> image, const Rect& pictureRect,
                           const Color4F& color, const BlendFunction& blend, bool flipX, bool flipY) {
    // A quad without image and texture counts as a solid fill, so a missing image must add nothing
    // rather than a coloured rectangle.
    if (!image || !shows(nodeRect))
        return;
    DrawQuad& quad = out_.newQuad(&node_);
    fillCorners(quad, nodeRect);
    pictureCorners(quad.texCoords, pictureRect, false, flipX, flipY);
    quad.image = std::move(image);
    quad.color = color;
    quad.blend = blend;
}

void DrawContext::addFill(const Rect& nodeRect, const Color4F& color, const BlendFunction& blend) {
    if (!shows(nodeRect))
        return;
    DrawQuad& quad = out_.newQuad(&node_);
    fillCorners(quad, nodeRect);
    quad.color = color;
    quad.blend = blend;
}

// The corners are overwritten with world positions, so a quad must not come through here twice. A
// node already set in the quad is kept; otherwise this context's node is entered.
void DrawContext::addQuad(DrawQuad quad) {
    for (Point& corner : quad.corners)
        corner = transform_.apply(corner);
    if (!quad.node)
        quad.node = &node_;
    out_.addQuad(std::move(quad));
}

void DrawContext::addTriangle(const Point& a, const Point& b, const Point& c, const Color4F& color,
                              const BlendFunction& blend) {
    DrawQuad quad;
    quad.corners[DrawQuad::BottomLeft] = a;
    quad.corners[DrawQuad::BottomRight] = b;
    quad.corners[DrawQuad::TopLeft] = c;
    // The fourth corner takes no part in a triangle; repeating `b` keeps it on the shape when
    // `addQuad` transforms all four.
    quad.corners[DrawQuad::TopRight] = b;
    quad.color = color;
    quad.blend = blend;
    quad.triangle = true;
    addQuad(std::move(quad));
}

// The clip stays axis-aligned: a 100 x 100 square turned by 45 degrees clips to a box about 141
// wide and high.
void DrawContext::pushClipRect(const Rect& nodeRect) {
    out_.pushClipRect(transform_.applyToRect(nodeRect), &node_);
}

// The order is `beginMask`, the quads that mark, `endMask`, the content to be masked, then
// `popClip`. `endMask` only ends the marking; the mask itself lasts until the pop.
void DrawContext::beginMask(float alphaThreshold, bool inverted) {
    out_.beginMask(alphaThreshold, inverted, &node_);
}

void DrawContext::endMask() {
    out_.endMask();
}

void DrawContext::popClip() {
    out_.popClip();
}

// The pass makes a fresh context for the subtree, so a look set by `overrideLook` does not reach
// it. An invisible `node` draws nothing.
void DrawContext::drawSubtree(Node* node) {
    if (node)
        pass_.visit(node, transform_, out_);
}

// This context is handed on, so an overridden look applies to the standard picture too. A
// registered drawer must not call this from its own `drawSelf`, as it would be called again
// without end.
void DrawContext::drawStandard() {
    pass_.drawStandard(node_, *this);
}

} // namespace engine
