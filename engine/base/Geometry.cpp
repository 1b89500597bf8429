#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

float Point::distance(const Point& o) const {
    return (*this - o).length();
}

bool Point::nearlyEquals(const Point& o, float tolerance) const {
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
}

Rect Rect::unionWith(const Rect& o) const {
    float left = std::min(minX(), o.minX());
    float bottom = std::min(minY(), o.minY());
    float right = std::max(maxX(), o.maxX());
    float top = std::max(maxY(), o.maxY());
    return Rect(left, bottom, right - left, top - bottom);
}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    float radians = -degrees * 3.14159265358979323846f / 180.f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    AffineTransform t;
    t.a = cosine;
    t.b = sine;
    t.c = -sine;
    t.d = cosine;
    return t;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    Point corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                        apply({r.maxX(), r.maxY()})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return Rect(left, bottom, right - left, top - bottom);
}

AffineTransform AffineTransform::after(const AffineTransform& first) const {
    AffineTransform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const {
    float determinant = a * d - b * c;
    if (determinant == 0.f || !std::isfinite(determinant))
        return identity();
    float k = 1.f / determinant;
    AffineTransform r;
    r.a = k * d;
    r.b = -k * b;
    r.c = -k * c;
    r.d = k * a;
    r.tx = k * (c * ty - d * tx);
    r.ty = k * (b * tx - a * ty);
    return r;
}

bool AffineTransform::isIdentity() const {
    return a == 1.f && b == 0.f && c == 0.f && d == 1.f && tx == 0.f && ty == 0.f;
}

namespace {

// Reads the numbers of a braced text such as "{{1,2},{3,4}}". Succeeds only when the text
// opens with a brace and holds exactly `count` comma-separated numbers.
bool readNumbers(const std::string& text, std::size_t count, float* out) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || text[first] != '{')
        return false;
    std::string flat = text;
    for (char& ch : flat)
        if (ch == '{' || ch == '}')
            ch = ' ';
    std::vector<float> numbers;
    const char* cursor = flat.c_str();
    while (true) {
        char* end = nullptr;
        float value = std::strtof(cursor, &end);
        if (end == cursor)
            return false;
        numbers.push_back(value);
        cursor = end;
        while (*cursor == ' ' || *cursor == '\t' || *cursor == '\r' || *cursor == '\n')
            ++cursor;
        if (*cursor == '\0')
            break;
        if (*cursor != ',')
            return false;
        ++cursor;
    }
    if (numbers.size() != count)
        return false;
    std::copy(numbers.begin(), numbers.end(), out);
    return true;
}

} // namespace

Point pointFromString(const std::string& text) {
    float v[2] = {0.f, 0.f};
    if (!readNumbers(text, 2, v))
        return Point();
    return Point(v[0], v[1]);
}

Size sizeFromString(const std::string& text) {
    float v[2] = {0.f, 0.f};
    if (!readNumbers(text, 2, v))
        return Size();
    return Size(v[0], v[1]);
}

Rect rectFromString(const std::string& text) {
    float v[4] = {0.f, 0.f, 0.f, 0.f};
    if (!readNumbers(text, 4, v))
        return Rect();
    return Rect(v[0], v[1], v[2], v[3]);
}

} // namespace engine
