/*
 * Finds what a device shades by casting its outer edge along the light on to the window's plane
 * and clipping the area between that and the wall edge to the window. ShadowPointOnPlane gives the
 * shift per unit of depth, and DevicePlate scales it by its own depth. The diffuse share repeats
 * this for directions spread over half the sky or ground, so it depends on the plate and the tilt
 * but not on the hour.
 */
#include "engine/solar/shading_geometry.h"

#include <algorithm>

#include "engine/solar/glass.h"
#include "numeric/angles.h"
#include "numeric/interpolation.h"

namespace qel {
namespace {

double CosIncidence(const Angle& altitude, const Angle& relativeAzimuth, const Angle& tilt) {
    return altitude.cos * relativeAzimuth.cos * tilt.sin + altitude.sin * tilt.cos;
}

}  // namespace

// The value must stay finite because DevicePlate multiplies it by a depth that it has itself made
// tiny. With m_thorn at 0 the depth is about across / 1e20, and their product gives across again,
// where a true infinity would give NaN.
double Cotangent(double radians) {
    constexpr double kAsGoodAsInfinite = 1e20;
    const Angle angle(radians);
    return angle.sin == 0 ? kAsGoodAsInfinite : angle.cos / angle.sin;
}

// The light must fall on the front of the plane, as the cosine of incidence is a divisor. On a
// vertical plane, light from straight ahead at 45° gives (0, -1): the shadow drops by as much as
// the pin stands out.
Point ShadowPointOnPlane(const Angle& altitude, const Angle& relativeAzimuth, const Angle& tilt) {
    const double cosIncidence = CosIncidence(altitude, relativeAzimuth, tilt);
    return {altitude.cos * relativeAzimuth.sin / cosIncidence,
            (altitude.cos * relativeAzimuth.cos * tilt.cos - altitude.sin * tilt.sin) / cosIncidence};
}

DevicePlate::DevicePlate(DeviceSide side, const DeviceAngles& angles, double aspectRatio)
    : m_window{{0, 0}, {0, 1}, {aspectRatio, 1}, {aspectRatio, 0}} {
    const bool isFin = side == kRight || side == kLeft;
    const double across = isFin ? aspectRatio : 1;
    const double cotThorn = Cotangent(Radians(angles.m_thorn));
    // The outer edge is seen under m_thorn from the window's farther edge and under m_eth from the
    // nearer one, and the two sight lines meet at this depth. For across = 1, angles of 45° and
    // 90° give 1 / (1 - 0) = 1, and 45° and 135° give 1 / (1 + 1) = 0.5, a plate that leans in.
    m_depth = RatioOrZero(across, cotThorn - Cotangent(Radians(angles.m_eth)));

    // From the window's farther edge. A plate that leans in over the window is fixed at the nearer one.
    const double toOuterEdge = m_depth * cotThorn;
    const double toWallEdge = std::max(toOuterEdge, across);

    const double thetaReach = m_depth * std::tan(Radians(angles.m_theta));
    const double zetaReach = m_depth * std::tan(Radians(angles.m_zeta));
    // Distances count from the farther edge, so they are turned round for a lower or left device,
    // whose farther edge is at the top or right. Both edges run the same way, which ShadowOnWindow
    // needs to join them without crossing sides.
    const auto edgeAt = [&](double distance) {
        const double position = side == kUpper || side == kRight ? distance : across - distance;
        return isFin ? Edge{{position, -zetaReach}, {position, 1 + thetaReach}}
                     : Edge{{-thetaReach, position}, {aspectRatio + zetaReach, position}};
    };
    m_wallEdge = edgeAt(toWallEdge);
    m_outerEdge = edgeAt(toOuterEdge);
}

Polygon DevicePlate::ShadowOnWindow(const Point& pinShadow) const {
    const auto cast = [&](const Point& p) { return Point{p.x + m_depth * pinShadow.x, p.y + m_depth * pinShadow.y}; };
    return PolygonOverlap(m_window, {m_wallEdge.from, m_wallEdge.to, cast(m_outerEdge.to), cast(m_outerEdge.from)});
}

double ShadedArea(const std::array<Polygon, kDeviceCount>& shadows) {
    double area = 0;
    for (const Polygon& shadow : shadows) area += Area(shadow);
    for (const DeviceSide ledge : {kUpper, kLower}) {
        // Pairs are enough, since three shadows could share a spot only if two facing ones met.
        // Shadows of 0.3 and 0.2 that overlap by 0.06 cover 0.44.
        for (const DeviceSide fin : {kRight, kLeft}) area -= PolygonOverlapArea(shadows[ledge], shadows[fin]);
    }
    return area;
}

// The hemisphere is cut into bands of altitude, and each band into patches about as wide as they are high.
double BlockedDiffuseShare(const DevicePlate& plate, const Angle& tilt, Hemisphere hemisphere) {
    constexpr int kBands = 20;
    const double bandHeight = (hemisphere == Hemisphere::Sky ? kPi : -kPi) / 2 / kBands;
    double whole = 0;
    double blocked = 0;
    for (int band = 0; band < kBands; ++band) {
        const Angle altitude((band + 0.5) * bandHeight);
        // The lowest band gets 80 patches and the highest 4. The added 1 keeps the count from
        // reaching 0.
        const int patches = static_cast<int>(4 * kBands * altitude.cos + 1);
        for (int patch = 0; patch < patches; ++patch) {
            const Angle azimuth(2 * kPi * patch / patches);
            const double cosIncidence = CosIncidence(altitude, azimuth, tilt);
            // Light from behind the plane does not count, and ShadowPointOnPlane could not divide
            // by a cosine of 0.
            if (cosIncidence <= 0) continue;
            // The cosine of the altitude stands for the band's shrinking girth. Constant factors
            // are left out because they cancel in the final ratio.
            const double light = GlassAngleFactor(cosIncidence) * cosIncidence * altitude.cos / patches;
            whole += light;
            blocked += light * Area(plate.ShadowOnWindow(ShadowPointOnPlane(altitude, azimuth, tilt)));
        }
    }
    // No light at all, as from the ground on a plane that faces straight up, counts as fully
    // blocked.
    return whole > 0 ? blocked / (whole * plate.WindowArea()) : 1;
}

}  // namespace qel
