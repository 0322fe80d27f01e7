// Areas and overlaps of small convex polygons, without allocation.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace qel {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

/// The corners of a convex polygon, in either direction round it.
class Polygon {
public:
    /// Enough for the overlap of any two hexagons.
    static constexpr size_t kMaxCorners = 12;

    Polygon() = default;
    Polygon(std::initializer_list<Point> corners) {
        for (const Point& corner : corners) Add(corner);
    }

    /// A corner beyond the capacity is dropped.
    void Add(const Point& corner) {
        if (m_size < kMaxCorners) m_corners[m_size++] = corner;
    }

    void Clear() { m_size = 0; }

    size_t size() const { return m_size; }
    const Point* begin() const { return m_corners.data(); }
    const Point* end() const { return begin() + m_size; }
    const Point& back() const { return m_corners[m_size - 1]; }

private:
    std::array<Point, kMaxCorners> m_corners;
    size_t m_size = 0;
};

double Area(const Polygon& polygon);

/// What two polygons have in common, its corners rounded to thousandths; no corners when they do not meet.
/// `frame` should be the more compact one: the corners of `shape` may lie very far away without loss of accuracy.
Polygon PolygonOverlap(const Polygon& frame, const Polygon& shape);

inline double PolygonOverlapArea(const Polygon& frame, const Polygon& shape) {
    return frame.size() == 0 || shape.size() == 0 ? 0 : Area(PolygonOverlap(frame, shape));
}

}  // namespace qel
