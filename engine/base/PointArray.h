#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

#include <cstddef>
#include <vector>

namespace engine {

// A reference-counted list of points (paths, walks).
class PointArray : public RefCounted {
public:
    // An empty autoreleased array; `capacity` only reserves room.
    static PointArray* create(std::size_t capacity = 0);
    static PointArray* createWith(const std::vector<Point>& points);

    bool init(std::size_t capacity);
    bool init(const std::vector<Point>& points);

    void add(const Point& p) { points_.push_back(p); }
    // Inserts before `index`; an index past the end appends.
    void insert(const Point& p, std::size_t index);
    // The point at `index`; the origin with a log line when outside.
    Point at(std::size_t index) const;
    void replace(const Point& p, std::size_t index);
    void removeAt(std::size_t index);
    void clear() { points_.clear(); }
    void reverse();
    std::size_t count() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    const std::vector<Point>& points() const { return points_; }
    // A new autoreleased array with the same points.
    PointArray* copy() const;

    std::vector<Point>::const_iterator begin() const { return points_.begin(); }
    std::vector<Point>::const_iterator end() const { return points_.end(); }

private:
    std::vector<Point> points_;
};

} // namespace engine
