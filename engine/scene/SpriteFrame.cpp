/*
 * Both create overloads supply the five values that init stores unchecked, so a null texture still
 * gives a frame. The short overload takes the untrimmed size from the rectangle: 32 x 16 stays 32
 * x 16, with no offset.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                 const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                       const Size& originalSize) {
    texture_.reset(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

} // namespace engine
