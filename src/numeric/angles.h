// Files and the model give angles in degrees; the engine works in radians.
#pragma once

#include <cmath>
#include <numbers>

namespace qel {

constexpr double kPi = std::numbers::pi;
constexpr double kRightAngle = 90;   // degrees
constexpr double kHalfCircle = 180;  // degrees
constexpr double kFullCircle = 360;  // degrees

constexpr double Radians(double degrees) {
    return degrees * kPi / kHalfCircle;
}

constexpr double Degrees(double radians) {
    return radians * kHalfCircle / kPi;
}

/// The same angle, from 0 to 360 degrees.
inline double WithinOneTurn(double degrees) {
    return degrees - kFullCircle * std::floor(degrees / kFullCircle);
}

}  // namespace qel
