#include "engine/plant/collector_plane.h"

#include <algorithm>
#include <cmath>

#include "engine/solar/glass.h"
#include "numeric/angles.h"
#include "numeric/interpolation.h"

namespace qel {
namespace {

/// W/m² at normal incidence, by the sun's altitude in degrees. The summer air is hazier.
double ClearSkyBeam(double altitude, double sinAltitude, int day) {
    constexpr int kFirstSummerDay = 121, kLastSummerDay = 269;
    const bool summer = day >= kFirstSummerDay && day <= kLastSummerDay;
    const double a = altitude;
    if (a > 15) return 1071 * std::exp((summer ? -0.139 : -0.109) / sinAltitude);
    return summer ? a * (101.897 + a * (-8.1348 + a * (0.376 - a * 0.006744)))
                  : a * (117.191 + a * (-9.49737 + a * (0.4436 - a * 0.008218)));
}

/// W/m² on the horizontal, by the sun's altitude in degrees.
double ClearSkyDiffuse(double altitude) {
    const double a = altitude;
    return std::max(0.0, a <= 60 ? -0.823 + a * (5.263 + a * (-0.094 + a * 0.0006)) : 107.15 + 0.95 * (a - 60));
}

/// Threlkeld's ratio of the diffuse light on a vertical surface to that on the horizontal.
double VerticalDiffuseRatio(double cosIncidence) {
    return cosIncidence > -0.2 ? 0.55 + cosIncidence * (0.437 + 0.313 * cosIncidence) : 0.45;
}

/// The share of the beam that passes the clouds, by the measured radiation over that of a clear sky.
double UncloudedShare(double clearness) {
    constexpr double kOvercast = 9;
    const double cloudIndex = clearness <= 0.8 ? (1.35 - clearness) / 0.122 : (1 - clearness) / 0.044;
    return 1 - std::min(cloudIndex, kOvercast) / kOvercast;
}

}  // namespace

CollectorPlane::CollectorPlane(const SolarHeating& collector, const Climate& climate)
    : m_latitude(Radians(climate.m_latitude)),
      m_daysInYear(climate.DaysInYear()),
      m_tilt(Radians(collector.m_solarCollectorTilt)),
      m_normal(NormalOf(m_tilt, Angle(Radians(collector.m_solarCollectorRotation)))),
      m_horizonAngle(collector.m_solarCollectorHorizonAngle) {}

SiteVector CollectorPlane::TowardsSun(const CurrentHour& now) const {
    const Angle declination(Declination(now.m_day, m_daysInYear));
    const Angle hourAngle(HourAngle(now.m_hour));
    return {.south = m_latitude.sin * declination.cos * hourAngle.cos - m_latitude.cos * declination.sin,
            .west = declination.cos * hourAngle.sin,
            .up = m_latitude.cos * declination.cos * hourAngle.cos + m_latitude.sin * declination.sin};
}

std::optional<double> CollectorPlane::TransmittedSunlight(const CurrentHour& now) const {
    constexpr double kDiffuseTransmittance = 0.61;
    constexpr double kShadedIncidence = -0.8;  // the cosine that stands for a sun out of sight

    const SiteVector sun = TowardsSun(now);
    if (sun.up <= 0) return std::nullopt;
    const double altitude = Degrees(std::asin(std::min(sun.up, 1.0)));
    const double beamNormal = ClearSkyBeam(altitude, sun.up, now.m_day);
    const double diffuse = ClearSkyDiffuse(altitude);

    const bool sunlit = altitude >= m_horizonAngle && Dot(sun, m_normal) >= 0;
    const double cosIncidence = sunlit ? Dot(sun, m_normal) : kShadedIncidence;
    const double clearBeam = sunlit ? beamNormal * cosIncidence : 0;
    const double clearTotal = clearBeam + diffuse * (m_tilt.sin * VerticalDiffuseRatio(cosIncidence) + m_tilt.cos);

    const double clearness = std::min(1.0, RatioOrZero(now.m_globalRadiation, diffuse + beamNormal * sun.up));
    const double beam = UncloudedShare(clearness) * clearBeam;
    return (clearness * clearTotal - beam) * kDiffuseTransmittance + beam * GlassTransmittance(cosIncidence);
}

}  // namespace qel
