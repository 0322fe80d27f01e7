#pragma once

namespace qel {

/// The value a share `t` of the way from `a` to `b`.
constexpr double Lerp(double a, double b, double t) {
    return a + t * (b - a);
}

/// The straight line through two points.
struct Line {
    double x0 = 0, y0 = 0;
    double x1 = 0, y1 = 0;

    constexpr double At(double x) const { return Lerp(y0, y1, (x - x0) / (x1 - x0)); }

    /// Like At, but level beyond the two points: y0 up to x0 and y1 from x1.
    constexpr double ClampedAt(double x) const { return x <= x0 ? y0 : x >= x1 ? y1 : At(x); }
};

/// The quotient, or 0 when the divisor is not positive.
constexpr double RatioOrZero(double dividend, double divisor) {
    return divisor > 0 ? dividend / divisor : 0;
}

}  // namespace qel
