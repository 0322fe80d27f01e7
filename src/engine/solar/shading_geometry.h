// The shadows of overhangs, sills and fins on a window.
//
// The window is seen from outside, with the origin at its lower left corner, x to the right and y upwards. Lengths
// are in window heights, so its width is its aspect ratio.
#pragma once

#include <array>

#include "engine/solar/sun_and_sky.h"
#include "model/shading.h"
#include "numeric/polygon.h"

namespace qel {

/// Huge, but finite, where the sine is 0.
double Cotangent(double radians);

/// How far from its foot the shadow of a pin falls that stands one unit out of a plane. The light's azimuth is
/// counted from that of the plane.
Point ShadowPointOnPlane(const Angle& altitude, const Angle& relativeAzimuth, const Angle& tilt);

/// A device as a flat plate that stands out from the wall.
class DevicePlate {
public:
    DevicePlate() = default;
    DevicePlate(DeviceSide side, const DeviceAngles& angles, double aspectRatio);

    double WindowArea() const { return Area(m_window); }

    /// The part of the window in its shadow, given the shadow of a unit pin.
    Polygon ShadowOnWindow(const Point& pinShadow) const;

private:
    struct Edge {
        Point from, to;
    };

    Polygon m_window;
    double m_depth = 0;  ///< of its outer edge from the wall
    Edge m_wallEdge;
    Edge m_outerEdge;  ///< projected straight on to the wall
};

/// The area that the devices' shadows cover together. Those of facing devices are taken not to meet.
double ShadedArea(const std::array<Polygon, kDeviceCount>& shadows);

enum class Hemisphere { Sky, Ground };

/// The share that a device takes away of the light that an evenly bright hemisphere sends through the glass.
double BlockedDiffuseShare(const DevicePlate& plate, const Angle& tilt, Hemisphere hemisphere);

}  // namespace qel
