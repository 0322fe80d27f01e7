#include "numeric/polygon.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

/// Positive when the corners run anticlockwise.
double SignedArea(const Polygon& polygon) {
    if (polygon.size() < 3) return 0;
    double twice = 0;
    Point from = polygon.back();
    for (const Point& to : polygon) {
        twice += from.x * to.y - to.x * from.y;
        from = to;
    }
    return twice / 2;
}

/// The part of a polygon to the left of the line from `a` to `b`, or on it.
Polygon LeftOf(const Polygon& polygon, const Point& a, const Point& b) {
    const auto leftness = [&](const Point& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    Polygon kept;
    if (polygon.size() == 0) return kept;
    Point from = polygon.back();
    double fromSide = leftness(from);
    for (const Point& to : polygon) {
        const double toSide = leftness(to);
        if (fromSide * toSide < 0) {
            const double span = toSide - fromSide;
            kept.Add({(from.x * toSide - to.x * fromSide) / span, (from.y * toSide - to.y * fromSide) / span});
        }
        if (toSide >= 0) kept.Add(to);
        from = to;
        fromSide = toSide;
    }
    return kept;
}

double RoundToThousandths(double value) {
    return std::floor(value * 1000 + 0.5) / 1000;
}

/// Corners that then coincide are kept once.
Polygon Rounded(const Polygon& polygon) {
    Polygon rounded;
    for (const Point& corner : polygon) {
        const Point near{RoundToThousandths(corner.x), RoundToThousandths(corner.y)};
        if (std::ranges::find(rounded, near) == rounded.end()) rounded.Add(near);
    }
    return rounded;
}

}  // namespace

double Area(const Polygon& polygon) {
    return std::abs(SignedArea(polygon));
}

// Sutherland and Hodgman's clipping: each side of the frame cuts away what lies outside it.
Polygon PolygonOverlap(const Polygon& frame, const Polygon& shape) {
    const double frameArea = SignedArea(frame);
    if (frameArea == 0) return {};
    Polygon inside = shape;
    Point from = frame.back();
    for (const Point& to : frame) {
        inside = frameArea > 0 ? LeftOf(inside, from, to) : LeftOf(inside, to, from);
        from = to;
    }
    inside = Rounded(inside);
    return Area(inside) > 0 ? inside : Polygon();
}

}  // namespace qel
