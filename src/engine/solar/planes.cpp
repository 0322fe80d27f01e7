// The sky model is that of Hay, Davies, Klucher and Reindl, with each of its terms reduced for the horizon.
#include "engine/solar/planes.h"

#include <algorithm>
#include <numeric>

#include "numeric/angles.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

constexpr int kSectorsPerDirection = kHoursPerDay / kDirectionCount;
constexpr double kSectorWidth = 2 * kPi / kHoursPerDay;

/// How much of the bright sky around the sun is seen, by the sun's height above the horizon in front of a plane.
constexpr Line kCircumsolarSeen{Radians(-10), 0, Radians(10), 1};

/// How much of the bright band at the foot of the sky is seen, by the height of that horizon.
constexpr Line kHorizonBandSeen{0, 1, Radians(10), 0};

}  // namespace

Horizon::Horizon(const ByDirection& degrees, double latitude) : m_southOfEquator(latitude < 0) {
    for (int step = 0; step < kDirectionCount; ++step) {
        const double here = Radians(degrees[(kNorth + step) % kDirectionCount]);
        const double next = Radians(degrees[(kNorth + step + 1) % kDirectionCount]);
        const int first = step * kSectorsPerDirection;
        m_horizonProfile[first] = here;
        m_horizonProfile[first + 1] = (here + next) / 2;
        m_horizonProfile[first + 2] = next;
    }
}

double Horizon::HorizonFactor(double azimuth) const {
    double sum = 0;
    int count = 0;
    for (int sector = 0; sector < kHoursPerDay; ++sector) {
        const double centre = (sector + 0.5) * kSectorWidth - kPi;
        if (std::cos(azimuth - centre) > 0) {
            sum += m_horizonProfile[sector];
            ++count;
        }
    }
    return RatioOrZero(sum, count);
}

double Horizon::Mean() const {
    return std::accumulate(m_horizonProfile.begin(), m_horizonProfile.end(), 0.0) / kHoursPerDay;
}

/// An hour's light by where it comes from, W/m².
struct Planes::Sky {
    // At normal incidence.
    double beam = 0;
    double circumsolar = 0;

    // On the horizontal.
    double isotropic = 0;
    double horizonBrightening = 0;
    double onGround = 0;
};

Planes::Planes(const Site& site, double latitude)
    : m_horizon(site.m_horizonAngles, latitude),
      m_groundReflectance(ShareFromPercent(site.m_solarReflection)),
      m_groundSkyView(std::pow(std::cos(m_horizon.Mean()), 2)) {}

size_t Planes::Add(const Orientation& orientation) {
    const auto known = std::ranges::find(m_planes, orientation, &Plane::orientation);
    if (known != m_planes.end()) return static_cast<size_t>(known - m_planes.begin());

    const Angle azimuth(orientation.azimuth);
    const Angle tilt(orientation.tilt);
    const double frontHorizon = m_horizon.HorizonFactor(azimuth.radians);
    m_planes.push_back({
        .orientation = orientation,
        .normal = NormalOf(tilt, azimuth),
        .frontHorizon = frontHorizon,
        .isotropicView = SkyViewFactor(std::clamp(tilt.radians + frontHorizon, 0.0, kPi)),
        .horizonView = SkyViewFactor(tilt.radians) * std::pow(std::sin(tilt.radians / 2), 3) *
                       kHorizonBandSeen.ClampedAt(frontHorizon),
        .groundView = m_groundReflectance * (1 - SkyViewFactor(tilt.radians)),
    });
    return m_planes.size() - 1;
}

Planes::Sky Planes::SkyOfHour(const Sun& sun, double global, int hour) const {
    const Sunlight light = SplitGlobalRadiation(global, sun);
    const double anisotropy = std::min(light.beam / sun.ExtraterrestrialHorizontal(), 1.0);
    const double beam = m_horizon.OfHour(hour) > sun.altitude ? 0 : light.beam;

    // The sun and the sky around it together are never brighter than a clear sky's beam.
    const bool tooBright = anisotropy * light.diffuse + light.beam > light.clearSkyBeam;
    const double circumsolar = anisotropy * (tooBright ? light.clearSkyBeam - light.beam : light.diffuse);

    const double isotropic = (1 - anisotropy) * light.diffuse;
    return {.beam = beam / sun.direction.up,
            .circumsolar = circumsolar / sun.direction.up,
            .isotropic = isotropic,
            .horizonBrightening = isotropic * std::sqrt(light.beam / global),
            .onGround = light.diffuse * m_groundSkyView + beam};
}

PlaneRadiation Planes::TiltedSurfaceRadiation(const Plane& plane, const Sun& sun, const Sky& sky) {
    const double meanCosIncidence = std::max(Dot(plane.normal, sun.direction), 0.0);
    const double circumsolar = sky.circumsolar * kCircumsolarSeen.ClampedAt(sun.altitude - plane.frontHorizon);
    return {.direct = (sky.beam + circumsolar) * meanCosIncidence,
            .diffuse = sky.isotropic * plane.isotropicView + sky.horizonBrightening * plane.horizonView,
            .ground = sky.onGround * plane.groundView,
            .meanCosIncidence = meanCosIncidence};
}

void Planes::Illuminate(const Sun& sun, double global, int hour) {
    const Sky sky = SkyOfHour(sun, global, hour);
    for (Plane& plane : m_planes) plane.radiation = TiltedSurfaceRadiation(plane, sun, sky);
    m_lit = true;
}

void Planes::Darken() {
    if (!m_lit) return;
    for (Plane& plane : m_planes) plane.radiation = {};
    m_lit = false;
}

}  // namespace qel
