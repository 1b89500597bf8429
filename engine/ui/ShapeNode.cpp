#include "engine/ui/ShapeNode.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const Point ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = lengthSquared > 0.f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    return p.distance(a + ab * t);
}

bool insidePolygon(const Point& p, const std::vector<Point>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point& a = corners[i];
        const Point& b = corners[j];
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
    s.width = std::max(0.f, width) * 0.5f;
    shapes_.push_back(s);
}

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
        const float pad = s.kind == Kind::Polygon ? s.width * 0.5f : s.width;
        for (const Point& p : s.points) {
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
            for (std::size_t i = 0; i < s.points.size(); ++i)
                if (distanceToSegment(local, s.points[i], s.points[(i + 1) % s.points.size()]) <= s.width * 0.5f)
                    return true;
            break;
        }
    }
    return false;
}

} // namespace engine
