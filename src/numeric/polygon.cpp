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

/// Cuts away what lies to the right of the line from `a` to `b`.
void KeepLeftOf(Polygon& polygon, const Point& a, const Point& b) {
    const auto leftness = [&](const Point& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    if (std::ranges::all_of(polygon, [&](const Point& p) { return leftness(p) >= 0; })) return;

    const Polygon whole = polygon;
    polygon.Clear();
    Point from = whole.back();
    double fromSide = leftness(from);
    for (const Point& to : whole) {
        const double toSide = leftness(to);
        if (fromSide * toSide < 0) {
            const double span = toSide - fromSide;
            polygon.Add({(from.x * toSide - to.x * fromSide) / span, (from.y * toSide - to.y * fromSide) / span});
        }
        if (toSide >= 0) polygon.Add(to);
        from = to;
        fromSide = toSide;
    }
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
        KeepLeftOf(inside, frameArea > 0 ? from : to, frameArea > 0 ? to : from);
        from = to;
    }
    return Rounded(inside);
}

}  // namespace qel
