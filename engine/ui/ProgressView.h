#pragma once

#include "engine/actions/IntervalActions.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace engine {

enum class ProgressViewType {
    // A sweep around the midpoint, clockwise from twelve o'clock (counter-clockwise reversed).
    Radial,
    // A rectangle that grows out of the midpoint along the bar change rate's axes.
    Bar,
};

// Shows a part of a sprite by a percentage (0 to 100; values outside are clamped). Its content
// size is the sprite's; the anchor is the centre. A progress action drives it (it is a
// ProgressTarget). The sprite is held, not a child: the draw pass draws the shown part.
//
// Bar: on each axis the shown share is 1 - rate x (1 - percentage / 100), so an axis with rate 0
// is always shown whole; the shown part grows out of the midpoint (0: from the left or bottom
// edge, 1: from the right or top edge, 0.5: from the middle). Reversed, it grows from the
// opposite side.
class ProgressView : public Node, public ProgressTarget {
public:
    ProgressView();
    // Null, with a log line, without a sprite.
    static ProgressView* create(Sprite* sprite);
    bool init(Sprite* sprite);

    void setType(ProgressViewType type) { type_ = type; }
    ProgressViewType type() const { return type_; }
    float percentage() const override { return percentage_; }
    void setPercentage(float percent) override;
    // Both coordinates clamped to 0..1; (0.5, 0.5) at start.
    void setMidpoint(const Point& midpoint);
    const Point& midpoint() const { return midpoint_; }
    // Both coordinates clamped to 0..1; (1, 1) at start.
    void setBarChangeRate(const Point& rate);
    const Point& barChangeRate() const { return rate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    // The shown part in the node's space: the rectangle of a bar, the polygon (first point the
    // midpoint, then the edge points in sweep order) of a sweep; empty at 0 percent.
    Rect barRect() const;
    std::vector<Point> radialPolygon() const;

    void setColor(const Color3& color) override;
    void setOpacity(uint8_t opacity) override;

private:
    Retained<Sprite> sprite_;
    ProgressViewType type_ = ProgressViewType::Radial;
    float percentage_ = 0.f;
    Point midpoint_{0.5f, 0.5f};
    Point rate_{1.f, 1.f};
    bool reverse_ = false;
};

} // namespace engine
