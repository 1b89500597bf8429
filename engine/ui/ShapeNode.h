#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/image/Texture.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

// A node that holds simple shapes in its own space, kept until cleared: lines, rectangles,
// polygons and dots. The draw pass turns them into triangles; as a stencil it gives the
// clipping area. Colours are straight (not premultiplied) RGBA.
class ShapeNode : public Node {
public:
    ShapeNode();
    enum class Kind { Segment, Polygon, Dot };

    struct Shape {
        Kind kind = Kind::Segment;
        // Segment: its two ends; polygon: its corners in order; dot: its centre.
        std::vector<Point> points;
        Color4F fill;
        Color4F border;
        // Segment and dot: the radius (half the line width); polygon: the border width.
        float width = 0.f;
    };

    static ShapeNode* create();
    bool init() override;

    // A line of the width (at least 0) between two points.
    void drawLine(const Point& from, const Point& to, float width, const Color4F& color);
    // The outline of the rectangle spanned by two corners.
    void drawRect(const Point& corner, const Point& opposite, const Color4F& color, float width = 1.f);
    void drawSolidRect(const Point& corner, const Point& opposite, const Color4F& color);
    // A polygon of three or more corners (fewer are ignored, with a log line).
    void drawPolygon(const std::vector<Point>& corners, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawDot(const Point& centre, float radius, const Color4F& color);
    void clear();

    const std::vector<Shape>& shapes() const { return shapes_; }
    // The smallest rectangle holding every shape (with its width), in the node's space.
    Rect bounds() const;
    // True when the point (node space) lies inside a filled polygon or a dot, or on a line.
    bool containsPoint(const Point& local) const;

    void setBlendFunction(const BlendFunction& blend) { blend_ = blend; }
    const BlendFunction& blendFunction() const { return blend_; }

private:
    std::vector<Shape> shapes_;
    BlendFunction blend_ = BlendFunction::forStraightAlpha();
};

} // namespace engine
