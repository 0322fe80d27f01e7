// Where the sun is, and what comes from the sky. Angles are radians and hours are solar hours.
#pragma once

#include <array>
#include <cmath>

#include "model/calendar.h"

namespace qel {

constexpr double kStefanBoltzmann = 5.6697e-8;  // W/m²K⁴

/// An angle that carries its sine and cosine.
struct Angle {
    double radians = 0, sin = 0, cos = 1;

    Angle() = default;
    explicit Angle(double value) : radians(value), sin(std::sin(value)), cos(std::cos(value)) {}
};

/// How far north of the equator the sun stands on a day of the year.
double Declination(int day, int daysInYear);

/// How far west of the meridian the sun stands at the end of an hour of the day.
double HourAngle(int hour);

/// A vector in the site's axes.
struct SiteVector {
    double south = 0, west = 0, up = 0;
};

constexpr double Dot(const SiteVector& a, const SiteVector& b) {
    return a.south * b.south + a.west * b.west + a.up * b.up;
}

/// The unit normal of a plane: tilted from facing up, and turned from south towards west.
inline SiteVector NormalOf(const Angle& tilt, const Angle& azimuth) {
    return {.south = tilt.sin * azimuth.cos, .west = tilt.sin * azimuth.sin, .up = tilt.cos};
}

/// The sun during one hour.
struct Sun {
    /// The unit vector towards it, averaged over the whole hour with the dark part as zero. So `up` is the mean sine
    /// of the altitude, and its product with a plane's normal the mean cosine of incidence.
    SiteVector direction;
    double altitude = 0;                   ///< the angle of that mean sine; 0 while the sun is down
    double extraterrestrialRadiation = 0;  ///< W/m² at normal incidence

    bool IsUp() const { return altitude > 0; }

    /// W/m²
    double ExtraterrestrialHorizontal() const { return extraterrestrialRadiation * direction.up; }
};

/// The sun's way across the sky of one site.
class SunPath {
public:
    SunPath(double latitude, int daysInYear);

    /// Chooses the day that the questions below are about.
    void SetDay(int day);

    Sun SunOfHour(int hour) const;

    /// From south towards west, 0 to 2π: where the sun stands at that altitude, on the hour's side of noon.
    double SolarAzimuth(int hour, const Angle& altitude) const;

private:
    Angle m_latitude;
    int m_daysInYear;
    std::array<Angle, kHoursPerDay + 1> m_hourAngles;  ///< of the full hours, from midnight to midnight

    int m_day = 0;
    Angle m_declination;
    Angle m_sunriseHourAngle, m_sunsetHourAngle;  ///< both 0 on a day without sunrise
    double m_extraterrestrialRadiation = 0;       ///< W/m²
};

/// Sunlight on the horizontal, W/m².
struct Sunlight {
    double global = 0;
    double beam = 0;
    double diffuse = 0;
    double clearSkyBeam = 0;  ///< the most that the beam can be
};

/// Splits measured global radiation into beam and diffuse by how clear the sky is. The sun must be up.
Sunlight SplitGlobalRadiation(double global, const Sun& sun);

/// The share of a plane's view that the sky takes up, by its tilt from facing up.
inline double SkyViewFactor(double tilt) {
    return (1 + std::cos(tilt)) / 2;
}

/// Long-wave radiation from a cloudless sky, W/m², over air of a temperature in °C and a relative humidity in %.
double SkyRadiation(double temperature, double relativeHumidity);

}  // namespace qel
