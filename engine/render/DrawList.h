#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/image/Texture.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Node;

// One picture to draw: a parallelogram in world (design) space with the part of a picture that
// it shows, or (`triangle`) the triangle of its first three corners.
struct DrawQuad {
    enum Corner { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };
    // The corners in world space; for a parallelogram the top-right corner is the bottom-right
    // one plus the top-left one minus the bottom-left one.
    Point corners[4];
    // The picture's pixel coordinates at each corner (x to the right, y down from the top row).
    Point texCoords[4];
    // The file texture whose pixels are shown (valid while the frame is drawn), or null.
    const Texture* texture = nullptr;
    // Pixels shown directly (glyphs, render textures); wins over `texture`. With neither, the quad
    // is filled with `color`.
    std::shared_ptr<const Image> image;
    // Multiplies every picture pixel. For pictures with premultiplied alpha the colour channels
    // are already multiplied by the opacity.
    Color4F color;
    BlendFunction blend = BlendFunction::forStraightAlpha();
    // The node that drew it (valid while the frame is drawn).
    const Node* node = nullptr;
    // Only the triangle bottom-left, bottom-right, top-left is drawn.
    bool triangle = false;

    bool isSolid() const { return !image && !texture; }
    // The corners' bounds in world space.
    Rect bounds() const;
};

enum class DrawCommandKind {
    Quad,
    // Drawing after it stays inside `rect` (world space, axis-aligned) until the matching pop.
    PushClipRect,
    // The quads up to `EndMask` draw nothing but mark a mask; drawing after `EndMask` stays where
    // the mask is marked (or, `inverted`, where it is not) until the matching pop. A pixel marks
    // the mask when its alpha is above `alphaThreshold` (a threshold of 1 or more: every pixel
    // the quads cover).
    BeginMask,
    EndMask,
    // Ends the innermost clip rectangle or mask.
    PopClip,
};

struct DrawCommand {
    DrawCommandKind kind = DrawCommandKind::Quad;
    DrawQuad quad;
    Rect rect;
    float alphaThreshold = 1.f;
    bool inverted = false;
    const Node* node = nullptr;
};

// What one draw pass yields, in drawing order.
class DrawList {
public:
    void addQuad(DrawQuad quad);
    // Appends a quad drawn by `node` with every other field at its default, to be filled in place.
    DrawQuad& newQuad(const Node* node);
    void pushClipRect(const Rect& worldRect, const Node* node);
    void beginMask(float alphaThreshold, bool inverted, const Node* node);
    void endMask();
    void popClip();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t quadCount() const { return quads_; }
    // The quads alone, in drawing order.
    std::vector<const DrawQuad*> quads() const;
    bool empty() const { return commands_.empty(); }
    void clear();
    void reserve(std::size_t commands) { commands_.reserve(commands); }

private:
    std::vector<DrawCommand> commands_;
    std::size_t quads_ = 0;
};

} // namespace engine
