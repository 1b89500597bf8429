#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class SpriteFrame;

// A part of a sprite frame's untrimmed picture and where it goes: what the frame's trimmed
// picture holds of the part (in the frame's texture, as DrawContext::addTexture takes it: the
// shown size, rotated storage) and the node-space rectangle it covers.
struct FramePart {
    bool empty = true;
    Rect texture;
    Rect destination;

    // The part `part` of the frame's untrimmed picture (pixels, y down) shown over `destination`
    // (node space, y up); empty when the trimmed picture holds nothing of it.
    static FramePart of(const SpriteFrame& frame, const Rect& part, const Rect& destination);
    // A point of the frame's untrimmed picture (pixels, y down) in its texture's pixels.
    static Point texturePoint(const SpriteFrame& frame, const Point& picture);
};

} // namespace engine
