#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"

namespace engine {

// One picture inside a texture: the rectangle it occupies, whether it is stored turned by a
// quarter turn, and how it was trimmed. A frame holds a reference to its texture, and sprites
// hold references to their frames, so a picture stays available to what shows it after its
// atlas is unloaded. Sizes are in texture pixels.
class SpriteFrame : public RefCounted {
public:
    // A whole rectangle: no trimming, not rotated.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    // `rect` gives the position in the texture and the size of the trimmed picture as it is
    // shown (for a rotated frame the texture holds it turned a quarter turn clockwise, so it
    // covers rect.size.height x rect.size.width there). `offset` is how far the centre of the
    // trimmed picture lies from the centre of the untrimmed one, `originalSize` the untrimmed
    // size.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                               const Size& originalSize);

    bool init(Texture* texture, const Rect& rect, bool rotated, const Point& offset, const Size& originalSize);

    // May be null for a frame of nothing.
    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Point& offset() const { return offset_; }
    const Size& originalSize() const { return originalSize_; }

private:
    Retained<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

} // namespace engine
