#include "engine/base/PointArray.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

PointArray* PointArray::create(std::size_t capacity) {
    return createAutoreleased<PointArray>(capacity);
}

PointArray* PointArray::createWith(const std::vector<Point>& points) {
    return createAutoreleased<PointArray>(points);
}

bool PointArray::init(std::size_t capacity) {
    points_.reserve(capacity);
    return true;
}

bool PointArray::init(const std::vector<Point>& points) {
    points_ = points;
    return true;
}

void PointArray::insert(const Point& p, std::size_t index) {
    if (index >= points_.size())
        points_.push_back(p);
    else
        points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(index), p);
}

Point PointArray::at(std::size_t index) const {
    if (index >= points_.size()) {
        logAt(LogLevel::Error, "point array: index %zu outside %zu point(s)", index, points_.size());
        return Point();
    }
    return points_[index];
}

void PointArray::replace(const Point& p, std::size_t index) {
    if (index >= points_.size()) {
        logAt(LogLevel::Error, "point array: cannot replace index %zu of %zu point(s)", index, points_.size());
        return;
    }
    points_[index] = p;
}

void PointArray::removeAt(std::size_t index) {
    if (index < points_.size())
        points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PointArray::reverse() {
    std::reverse(points_.begin(), points_.end());
}

PointArray* PointArray::copy() const {
    return createWith(points_);
}

} // namespace engine
