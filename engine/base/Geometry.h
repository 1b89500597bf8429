#pragma once

#include <string>

namespace engine {

// A point or a vector in a 2D space (design units unless a caller says otherwise).
struct Point {
    float x = 0.f;
    float y = 0.f;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Point& operator-=(const Point& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Point& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Point& o) const { return !(*this == o); }

    float length() const;
    float distance(const Point& o) const;
    // The point a fraction t of the way from this point to `to` (t = 0 gives this point).
    constexpr Point lerp(const Point& to, float t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
    // True when both coordinates differ by at most `tolerance`.
    bool nearlyEquals(const Point& o, float tolerance = 1e-4f) const;
};

inline constexpr Point operator*(float s, const Point& p) {
    return p * s;
}

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

// An axis-aligned rectangle given by its lower-left origin and its size.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }

    // Edges included: a point on the border is inside.
    constexpr bool containsPoint(const Point& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rectangles that only touch along an edge do not intersect.
    constexpr bool intersects(const Rect& o) const {
        return !(maxX() <= o.minX() || o.maxX() <= minX() || maxY() <= o.minY() || o.maxY() <= minY());
    }
    // The smallest rectangle holding both.
    Rect unionWith(const Rect& o) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Positive degrees turn clockwise (y up), as node rotation does.
    static AffineTransform rotationClockwise(float degrees);

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned bounds of the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
    // The map that applies `first` and then this one.
    AffineTransform after(const AffineTransform& first) const;
    // The inverse map; the identity when this map is not invertible.
    AffineTransform inverted() const;
    bool isIdentity() const;
};

// Parse "{x,y}", "{w,h}" and "{{x,y},{w,h}}" (spaces allowed). A text that does not match
// gives zeros.
Point pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

} // namespace engine
