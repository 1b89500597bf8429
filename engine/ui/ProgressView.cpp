/*
 * Draws the part of a sprite that a percentage uncovers, as a growing rectangle or as a sweep
 * around a midpoint. The setters store limited values, and the shape is computed afresh from them
 * at each draw, so no cached geometry has to be kept in step. The drawing function asks for the
 * shape of the current type, maps it onto the sprite's frame, and adds either one texture
 * rectangle or a fan of triangles.
 */
#include "engine/ui/ProgressView.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"
#include "engine/render/FramePart.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// The sweep angle of a point around the centre: 0 at twelve o'clock, growing clockwise (or
// counter-clockwise when reversed), in 0..2pi.
float sweepAngle(const Point& centre, const Point& p, bool reverse) {
    const float dx = reverse ? centre.x - p.x : p.x - centre.x;
    // The arguments are swapped from the usual order so that zero points up and angles grow
    // clockwise. A point straight to the right gives pi/2; one to the left gives -pi/2, which
    // becomes 3pi/2 below.
    float a = std::atan2(dx, p.y - centre.y);
    if (a < 0.f)
        a += kTwoPi;
    return a;
}

// Where the ray from the centre at the sweep angle leaves the rectangle (0,0)-(w,h).
Point edgePoint(const Point& centre, float angle, bool reverse, float w, float h) {
    const float dx = std::sin(angle) * (reverse ? -1.f : 1.f), dy = std::cos(angle);
    // The smallest distance to a side the ray heads for is where it leaves. Nearly parallel sides
    // are skipped to avoid dividing by almost zero. From (50, 50) in a 100 by 100 rectangle, angle
    // 0 gives t = 50 and the point (50, 100).
    float t = INFINITY;
    if (dx > 1e-6f)
        t = std::min(t, (w - centre.x) / dx);
    else if (dx < -1e-6f)
        t = std::min(t, -centre.x / dx);
    if (dy > 1e-6f)
        t = std::min(t, (h - centre.y) / dy);
    else if (dy < -1e-6f)
        t = std::min(t, -centre.y / dy);
    if (!std::isfinite(t))
        t = 0.f;
    return Point(std::clamp(centre.x + dx * t, 0.f, w), std::clamp(centre.y + dy * t, 0.f, h));
}

Point clampUnit(const Point& p) {
    return Point(std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f));
}

} // namespace

ProgressView* ProgressView::create(Sprite* sprite) {
    return createAutoreleased<ProgressView>(sprite);
}

bool ProgressView::init(Sprite* sprite) {
    if (!sprite) {
        logAt(LogLevel::Error, "progress timer: no sprite");
        return false;
    }
    if (!Node::init())
        return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressView::setSprite(Sprite* sprite) {
    if (!sprite)
        return;
    sprite_.reset(sprite);
    // The size is copied at this moment; a sprite that changes size later has to be set again.
    setContentSize(sprite->contentSize());
}

void ProgressView::setPercentage(float percent) {
    // Clamping would let a NaN through, since its comparisons are all false, so it is caught
    // first.
    if (std::isnan(percent))
        percent = 0.f;
    percentage_ = std::clamp(percent, 0.f, 100.f);
}

void ProgressView::setMidpoint(const Point& midpoint) {
    midpoint_ = clampUnit(midpoint);
}

void ProgressView::setBarChangeRate(const Point& rate) {
    rate_ = clampUnit(rate);
}

Rect ProgressView::barRect() const {
    const float a = percentage_ / 100.f;
    const Size size = contentSize();
    // Reversing mirrors the midpoint, so growth from the left edge becomes growth from the right.
    const Point mid = reverse_ ? Point(1.f - midpoint_.x, 1.f - midpoint_.y) : midpoint_;
    const float sx = 1.f - rate_.x * (1.f - a), sy = 1.f - rate_.y * (1.f - a);
    if (sx <= 0.f || sy <= 0.f)
        return Rect(mid.x * size.width, mid.y * size.height, 0.f, 0.f);
    // With rate (1, 0), 25 percent and a width of 200, the bar is 50 wide at full height. It
    // starts at x = 0 for midpoint x 0 and at x = 150 for midpoint x 1.
    return Rect(mid.x * (1.f - sx) * size.width, mid.y * (1.f - sy) * size.height, sx * size.width, sy * size.height);
}

std::vector<Point> ProgressView::radialPolygon() const {
    std::vector<Point> out;
    const float a = percentage_ / 100.f;
    if (a <= 0.f)
        return out;
    const Size size = contentSize();
    const float w = size.width, h = size.height;
    const Point centre(midpoint_.x * w, midpoint_.y * h);
    const float end = a * kTwoPi;
    out.push_back(centre);
    out.push_back(edgePoint(centre, 0.f, reverse_, w, h));
    struct Corner {
        float angle;
        Point point;
    };
    std::vector<Corner> corners;
    for (const Point& p : {Point(w, h), Point(w, 0.f), Point(0.f, 0.f), Point(0.f, h)}) {
        const float angle = sweepAngle(centre, p, reverse_);
        // Corners exactly at the start or end angle are left out, because the edge points already
        // stand there. Halfway round a centred midpoint, only the two right-hand corners are
        // passed.
        if (angle > 0.f && angle < end)
            corners.push_back({angle, p});
    }
    // The corners are listed clockwise, so a reversed sweep meets them in another order; the fan
    // needs them by rising angle.
    std::sort(corners.begin(), corners.end(), [](const Corner& l, const Corner& r) { return l.angle < r.angle; });
    for (const Corner& c : corners)
        out.push_back(c.point);
    // A full sweep repeats the first edge point exactly, which closes the shape without a rounding
    // gap.
    out.push_back(a >= 1.f ? out[1] : edgePoint(centre, end, reverse_, w, h));
    return out;
}

void ProgressView::setColor(const Color3& color) {
    Node::setColor(color);
    // The sprite is not a child, so colour and opacity are handed on to it here.
    if (sprite_)
        sprite_->setColor(color);
}

void ProgressView::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_)
        sprite_->setOpacity(opacity);
}

namespace {

void drawProgress(Node& node, DrawContext& context) {
    auto& progress = static_cast<ProgressView&>(node);
    Sprite* sprite = progress.sprite();
    const SpriteFrame* frame = sprite ? sprite->shownFrame() : nullptr;
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    if (!frame || !texture)
        return;
    const Color4F color = context.nodeColor(texture->hasPremultipliedAlpha());
    const BlendFunction blend = context.blendOr(sprite->blendFunction());
    const float height = progress.contentSize().height;
    if (progress.type() == ProgressViewType::Bar) {
        const Rect bar = progress.barRect();
        // Frame rectangles count y from the top and node rectangles from the bottom. In a height
        // of 100, a bar covering y 0 to 25 takes the picture from 75 down to 100.
        const FramePart part = FramePart::of(*frame, Rect(Point(bar.minX(), height - bar.maxY()), bar.size), bar);
        if (!part.empty)
            context.addTexture(part.destination, texture, part.texture, frame->isRotated(), color, blend);
        return;
    }
    const std::vector<Point> polygon = progress.radialPolygon();
    // Every triangle shares the midpoint with two neighbouring edge points. Writing the test as i
    // + 1 keeps it correct for an empty polygon, where size() - 1 would wrap around.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        DrawQuad quad;
        const Point corners[3] = {polygon[0], polygon[i], polygon[i + 1]};
        for (int k = 0; k < 3; ++k) {
            quad.corners[k] = corners[k];
            quad.texCoords[k] = FramePart::texturePoint(*frame, Point(corners[k].x, height - corners[k].y));
        }
        quad.texture = texture;
        quad.color = color;
        quad.blend = blend;
        quad.triangle = true;
        context.addQuad(std::move(quad));
    }
}

NodeDrawer makeDrawer() {
    return NodeDrawer::self(drawProgress);
}

} // namespace

ProgressView::ProgressView() {
    DrawPass::registerOnce<ProgressView>(makeDrawer);
}

} // namespace engine
