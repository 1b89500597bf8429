/*
 * Maps parts and points of a frame's untrimmed picture to the pixels stored in its texture,
 * allowing for trimmed borders and rotated storage. `of` cuts the wanted part down to what the
 * trimmed picture holds and shrinks the destination in proportion.
 */
#include "engine/render/FramePart.h"

#include "engine/scene/SpriteFrame.h"

#include <algorithm>

namespace engine {
namespace {

// Where the trimmed picture of a frame starts inside its untrimmed picture (pixels, y down).
Point trimOrigin(const SpriteFrame& frame) {
    const Size& original = frame.originalSize();
    const Size& size = frame.rect().size;
    // The offset is measured from the centre with y up, hence the minus. An original of 100 x 80
    // trimmed to 60 x 40 with offset (5, 10) starts at (25, 10).
    return Point((original.width - size.width) * 0.5f + frame.offset().x,
                 (original.height - size.height) * 0.5f - frame.offset().y);
}

} // namespace

Point FramePart::texturePoint(const SpriteFrame& frame, const Point& picture) {
    const Point trim = trimOrigin(frame);
    const Rect& r = frame.rect();
    const float x = picture.x - trim.x, y = picture.y - trim.y;
    if (frame.isRotated())
        return Point(r.origin.x + (r.size.height - y), r.origin.y + x);
    return Point(r.origin.x + x, r.origin.y + y);
}

FramePart FramePart::of(const SpriteFrame& frame, const Rect& part, const Rect& destination) {
    FramePart out;
    // Written as a negated comparison so that NaN is turned away as well; the sizes are divisors
    // below.
    if (!(part.size.width > 0.f) || !(part.size.height > 0.f))
        return out;
    const Point trim = trimOrigin(frame);
    const Rect& r = frame.rect();
    const float x0 = std::max(part.minX(), trim.x), x1 = std::min(part.maxX(), trim.x + r.size.width);
    const float y0 = std::max(part.minY(), trim.y), y1 = std::min(part.maxY(), trim.y + r.size.height);
    if (!(x1 > x0) || !(y1 > y0))
        return out;
    const float kx = destination.size.width / part.size.width, ky = destination.size.height / part.size.height;
    // The part has y down and the destination y up, so distances from the part's top are taken off
    // `maxY`. Showing that whole 100 x 80 picture over 200 x 160 at the origin puts the trimmed
    // piece at x 50 to 170 and y 60 to 140.
    const float top = destination.maxY() - (y0 - part.minY()) * ky;
    out.destination = Rect(Point(destination.minX() + (x0 - part.minX()) * kx, top - (y1 - y0) * ky),
                           Size((x1 - x0) * kx, (y1 - y0) * ky));
    const float ix = x0 - trim.x, iy = y0 - trim.y, iw = x1 - x0, ih = y1 - y0;
    // In rotated storage the piece's bottom edge has the smallest x, so its distance from the
    // trimmed bottom gives the start. The size stays as shown; `addTexture` swaps the axes itself.
    if (frame.isRotated())
        out.texture = Rect(Point(r.origin.x + (r.size.height - iy - ih), r.origin.y + ix), Size(iw, ih));
    else
        out.texture = Rect(Point(r.origin.x + ix, r.origin.y + iy), Size(iw, ih));
    out.empty = false;
    return out;
}

} // namespace engine
