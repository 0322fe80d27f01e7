#include "engine/solar/sun_and_sky.h"

#include <algorithm>

#include "numeric/angles.h"
#include "numeric/interpolation.h"
#include "numeric/moist_air.h"

namespace qel {
namespace {

constexpr int kNoon = 12;
constexpr double kDegreesPerHour = 15;

/// W/m² at normal incidence, as the distance to the sun changes.
double ExtraterrestrialRadiation(int day, int daysInYear) {
    constexpr double kSolarConstant = 1367;  // W/m²
    return kSolarConstant * (1 + 0.034 * std::cos(2 * kPi * day / (daysInYear + 0.25)));
}

/// The diffuse share of the global radiation: Orgill and Hollands' correlation, falling on to 0 for the clearest skies.
double DiffuseFraction(double clearnessIndex) {
    if (clearnessIndex > 0.75) return 0.708 - 0.708 * clearnessIndex;
    if (clearnessIndex > 0.35) return 1.557 - 1.84 * clearnessIndex;
    return 1 - 0.249 * clearnessIndex;
}

/// W/m² on the horizontal, with Kasten and Young's air mass.
double ClearSkyBeam(const Sun& sun) {
    const double zenith = kRightAngle - Degrees(sun.altitude);
    const double airMass = 1 / (sun.direction.up + 0.50572 * std::pow(96.07995 - zenith, -1.6364));
    return std::pow(0.9, std::pow(airMass, 0.678)) * sun.ExtraterrestrialHorizontal();
}

}  // namespace

double Declination(int day, int daysInYear) {
    constexpr int kSpringEquinox = 81;
    constexpr double kAxialTilt = 23.45;  // degrees
    return Radians(kAxialTilt) * std::sin(2 * kPi * (day - kSpringEquinox) / daysInYear);
}

double HourAngle(int hour) {
    return Radians((hour - kNoon) * kDegreesPerHour);
}

SunPath::SunPath(double latitude, int daysInYear) : m_latitude(latitude), m_daysInYear(daysInYear) {
    for (int hour = 0; hour <= kHoursPerDay; ++hour) m_hourAngles[hour] = Angle(HourAngle(hour));
}

void SunPath::SetDay(int day) {
    if (day == m_day) return;
    m_day = day;
    m_declination = Angle(Declination(day, m_daysInYear));
    const double cosSunset = -m_latitude.sin / m_latitude.cos * m_declination.sin / m_declination.cos;
    const double sunset = std::acos(std::clamp(cosSunset, -1.0, 1.0));
    m_sunriseHourAngle = Angle(-sunset);
    m_sunsetHourAngle = Angle(sunset);
    m_extraterrestrialRadiation = ExtraterrestrialRadiation(day, m_daysInYear);
}

Sun SunPath::SunOfHour(int hour) const {
    const Angle& from = std::ranges::max(m_hourAngles[hour - 1], m_sunriseHourAngle, {}, &Angle::radians);
    const Angle& to = std::ranges::min(m_hourAngles[hour], m_sunsetHourAngle, {}, &Angle::radians);
    if (to.radians <= from.radians) return {.extraterrestrialRadiation = m_extraterrestrialRadiation};

    // The means towards the celestial pole and towards the point where the equator crosses the meridian.
    constexpr double kHoursPerRadian = 1 / Radians(kDegreesPerHour);
    const double pole = m_declination.sin * (to.radians - from.radians) * kHoursPerRadian;
    const double meridian = m_declination.cos * (to.sin - from.sin) * kHoursPerRadian;
    const SiteVector direction{.south = meridian * m_latitude.sin - pole * m_latitude.cos,
                               .west = m_declination.cos * (from.cos - to.cos) * kHoursPerRadian,
                               .up = meridian * m_latitude.cos + pole * m_latitude.sin};
    return {direction, std::asin(direction.up), m_extraterrestrialRadiation};
}

double SunPath::SolarAzimuth(int hour, const Angle& altitude) const {
    const double cosAzimuth = (m_latitude.sin * altitude.sin - m_declination.sin) / (m_latitude.cos * altitude.cos);
    const double fromSouth = std::acos(std::clamp(cosAzimuth, -1.0, 1.0));
    return hour <= kNoon ? 2 * kPi - fromSouth : fromSouth;
}

Sunlight SplitGlobalRadiation(double global, const Sun& sun) {
    const double clearnessIndex = std::min(RatioOrZero(global, sun.ExtraterrestrialHorizontal()), 1.0);
    const double diffuse = DiffuseFraction(clearnessIndex) * global;
    const double beam = std::max(global - diffuse, 0.0);
    const double clearSkyBeam = ClearSkyBeam(sun);
    if (beam <= clearSkyBeam) return {global, beam, diffuse, clearSkyBeam};

    // Even the clearest sky scatters a tenth as much as its beam carries.
    constexpr double kLeastGlobalOverBeam = 1.1;
    return {global, clearSkyBeam, std::max(kLeastGlobalOverBeam * clearSkyBeam, global) - clearSkyBeam, clearSkyBeam};
}

double SkyRadiation(double temperature, double relativeHumidity) {
    // Clark and Allen's emissivity. Climate files have no cloud cover to correct it with.
    const double dewPoint = DewPointFromMoisture(MoistureContent(temperature, relativeHumidity));
    const double emissivity = 0.787 + 0.764 * std::log((dewPoint + kZeroCelsius) / kZeroCelsius);
    const double squared = (temperature + kZeroCelsius) * (temperature + kZeroCelsius);
    return emissivity * kStefanBoltzmann * squared * squared;
}

}  // namespace qel
