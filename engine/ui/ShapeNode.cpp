/*
 * Records lines, polygons and dots as a list of shapes in the node's own space, then answers
 * questions about that list and draws it. The draw calls append to the list, and clear empties it.
 * The bounds, the point test and the drawer read the same points and widths, so a change to what a
 * width means for one kind has to be made in all three. The constructor registers the drawer with
 * the draw pass, and the drawer turns each shape into quads and triangles in the order they were
 * added.
 */
#include "engine/ui/ShapeNode.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Projects p onto the line through a and b; t is the position along it, 0 at a and 1 at b.
// Clamping t makes points beyond an end measure to that end: for a (0, 0), b (10, 0) and p (13,
// 4), t is 1.3, becomes 1, and the distance is 5. If a and b coincide, t stays 0, which avoids a
// division by zero and gives the distance to that point.
float distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const Point ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = lengthSquared > 0.f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    return p.distance(a + ab * t);
}

// Even-odd test: counts the edges that a ray from p towards larger x crosses, and an odd count
// means inside. In the square (0, 0) to (10, 10), the point (5, 5) crosses just the right edge, so
// it is inside.
bool insidePolygon(const Point& p, const std::vector<Point>& corners) {
    bool inside = false;
    // j trails i by one corner and starts at the last, so the closing edge is tested too. With no
    // corners the subtraction wraps, but the loop body does not run and j goes unused.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point& a = corners[i];
        const Point& b = corners[j];
        // The first condition holds just for edges whose ends lie on different sides of p.y, so
        // b.y - a.y is not zero when the division is reached. The order of the two conditions
        // matters.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

ShapeNode* ShapeNode::create() {
    return createAutoreleased<ShapeNode>();
}

bool ShapeNode::init() {
    return Node::init();
}

void ShapeNode::drawLine(const Point& from, const Point& to, float width, const Color4F& color) {
    Shape s;
    s.kind = Kind::Segment;
    s.points = {from, to};
    s.fill = color;
    s.border = color;
    // Stored as a radius, so a width of 4 becomes 2; a negative width becomes 0.
    s.width = std::max(0.f, width) * 0.5f;
    shapes_.push_back(s);
}

// Adds four separate segments and no polygon, so containsPoint is true near the outline but not in
// the middle of the rectangle.
void ShapeNode::drawRect(const Point& corner, const Point& opposite, const Color4F& color, float width) {
    const Point a(corner.x, corner.y), b(opposite.x, corner.y), c(opposite.x, opposite.y), d(corner.x, opposite.y);
    drawLine(a, b, width, color);
    drawLine(b, c, width, color);
    drawLine(c, d, width, color);
    drawLine(d, a, width, color);
}

void ShapeNode::drawSolidRect(const Point& corner, const Point& opposite, const Color4F& color) {
    drawPolygon({Point(corner.x, corner.y), Point(opposite.x, corner.y), Point(opposite.x, opposite.y),
                 Point(corner.x, opposite.y)},
                color, 0.f, color);
}

void ShapeNode::drawPolygon(const std::vector<Point>& corners, const Color4F& fill, float borderWidth,
                            const Color4F& border) {
    if (corners.size() < 3) {
        logAt(LogLevel::Error, "draw node: ignored a polygon of %zu corners", corners.size());
        return;
    }
    Shape s;
    s.kind = Kind::Polygon;
    s.points = corners;
    s.fill = fill;
    s.border = border;
    // Unlike a segment's, a polygon's width is kept whole; the readers halve it, as the border
    // straddles the edge.
    s.width = std::max(0.f, borderWidth);
    shapes_.push_back(s);
}

void ShapeNode::drawDot(const Point& centre, float radius, const Color4F& color) {
    Shape s;
    s.kind = Kind::Dot;
    s.points = {centre};
    s.fill = color;
    s.border = color;
    s.width = std::max(0.f, radius);
    shapes_.push_back(s);
}

void ShapeNode::clear() {
    shapes_.clear();
}

Rect ShapeNode::bounds() const {
    bool any = false;
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
    for (const Shape& s : shapes_) {
        // The distance a shape reaches beyond its points: half the border for a polygon, the
        // stored radius for the other kinds.
        const float pad = s.kind == Kind::Polygon ? s.width * 0.5f : s.width;
        for (const Point& p : s.points) {
            // The first point seeds all four limits; otherwise the starting zeros would pull the
            // origin into the result. A lone dot at (5, 5) with radius 3 gives a rectangle at (2,
            // 2) of size 6 by 6.
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x - pad);
            maxX = std::max(maxX, p.x + pad);
            minY = std::min(minY, p.y - pad);
            maxY = std::max(maxY, p.y + pad);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

bool ShapeNode::containsPoint(const Point& local) const {
    for (const Shape& s : shapes_) {
        switch (s.kind) {
        case Kind::Segment:
            if (distanceToSegment(local, s.points[0], s.points[1]) <= s.width)
                return true;
            break;
        case Kind::Dot:
            if (local.distance(s.points[0]) <= s.width)
                return true;
            break;
        case Kind::Polygon:
            if (insidePolygon(local, s.points))
                return true;
            // The border's outer half lies outside the corners' outline, so the edges are tested
            // as well. The modulo joins the last corner to the first.
            for (std::size_t i = 0; i < s.points.size(); ++i)
                if (distanceToSegment(local, s.points[i], s.points[(i + 1) % s.points.size()]) <= s.width * 0.5f)
                    return true;
            break;
        }
    }
    return false;
}

namespace {

constexpr float kPi = 3.14159265358979f;

// A line as a rectangle along it, `radius` to each side.
void addSegment(DrawContext& context, const Point& from, const Point& to, float radius, const Color4F& color,
                const BlendFunction& blend) {
    const float dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
    // Without a length there is no direction to divide by, and without a radius no area. Written
    // as negations, the tests also turn away NaN.
    if (!(length > 0.f) || !(radius > 0.f))
        return;
    // The line's direction turned a quarter to the left and scaled to the radius. From (0, 0) to
    // (10, 0) with radius 2 it is (0, 2), so the quad spans y from -2 to 2.
    const Point normal(-dy / length * radius, dx / length * radius);
    DrawQuad quad;
    quad.corners[DrawQuad::BottomLeft] = from - normal;
    quad.corners[DrawQuad::BottomRight] = to - normal;
    quad.corners[DrawQuad::TopLeft] = from + normal;
    quad.corners[DrawQuad::TopRight] = to + normal;
    quad.color = color;
    quad.blend = blend;
    context.addQuad(std::move(quad));
}

void drawShapes(Node& node, DrawContext& context) {
    auto& shapes = static_cast<ShapeNode&>(node);
    const BlendFunction blend = context.blendOr(shapes.blendFunction());
    const float opacity = context.nodeColor(false).a;
    // Takes the colour by copy, so the stored shape keeps its own alpha. The alpha is limited to 0
    // to 1 before the node's opacity is applied: 0.5 at opacity 0.5 draws at 0.25.
    auto faded = [opacity](Color4F c) {
        c.a = std::min(1.f, std::max(0.f, c.a)) * opacity;
        return c;
    };
    for (const ShapeNode::Shape& shape : shapes.shapes()) {
        switch (shape.kind) {
        case ShapeNode::Kind::Segment:
            if (shape.points.size() >= 2)
                addSegment(context, shape.points[0], shape.points[1], shape.width, faded(shape.fill), blend);
            break;
        case ShapeNode::Kind::Polygon: {
            const std::vector<Point>& p = shape.points;
            if (p.size() < 3)
                break;
            // A fan around corner 0: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
            if (shape.fill.a > 0.f)
                for (std::size_t i = 1; i + 1 < p.size(); ++i)
                    context.addTriangle(p[0], p[i], p[i + 1], faded(shape.fill), blend);
            // Added after the fill, so the border's inner half lies over it.
            if (shape.width > 0.f && shape.border.a > 0.f)
                for (std::size_t i = 0; i < p.size(); ++i)
                    addSegment(context, p[i], p[(i + 1) % p.size()], shape.width * 0.5f, faded(shape.border), blend);
            break;
        }
        case ShapeNode::Kind::Dot: {
            if (shape.points.empty() || !(shape.width > 0.f))
                break;
            const Point c = shape.points[0];
            const int sides = 32;
            // The circle is approximated by 32 triangles of 11.25 degrees around the centre, while
            // containsPoint measures the true radius.
            for (int i = 0; i < sides; ++i) {
                const float a0 = 2.f * kPi * float(i) / sides, a1 = 2.f * kPi * float(i + 1) / sides;
                context.addTriangle(c, c + Point(std::cos(a0), std::sin(a0)) * shape.width,
                                    c + Point(std::cos(a1), std::sin(a1)) * shape.width, faded(shape.fill), blend);
            }
            break;
        }
        }
    }
}

NodeDrawer makeDrawer() {
    return NodeDrawer::self(drawShapes);
}

} // namespace

ShapeNode::ShapeNode() {
    DrawPass::registerOnce<ShapeNode>(makeDrawer);
}

} // namespace engine
