// Sunlight on planes of any orientation behind the site's horizon. Angles are radians.
#pragma once

#include <array>
#include <vector>

#include "engine/solar/sun_and_sky.h"
#include "engine/zone/envelope.h"

namespace qel {

/// The skyline of a site, in 24 sectors that run from north through east, south and west.
class Horizon {
public:
    Horizon(const ByDirection& degrees, double latitude);

    /// Its height where the sun is taken to stand in an hour: at the azimuth of the hour angle, which puts the noon sun
    /// in the south. South of the equator the sun passes through the north instead, so there the sector is mirrored
    /// across the east-west line.
    double OfHour(int hour) const {
        return m_horizonProfile[m_southOfEquator ? (kHoursPerDay + kNoon - hour) % kHoursPerDay : hour - 1];
    }

    /// Its mean height over the half circle in front of a plane, by which the plane's view of the sky is cut.
    double HorizonFactor(double azimuth) const;

    double Mean() const;

private:
    static constexpr int kNoon = 12;

    std::array<double, kHoursPerDay> m_horizonProfile{};
    bool m_southOfEquator;
};

/// Sunlight on one plane in one hour, W/m².
struct PlaneRadiation {
    double direct = 0;   ///< the beam and the bright sky around the sun
    double diffuse = 0;  ///< the rest of the sky
    double ground = 0;   ///< reflected
    double meanCosIncidence = 0;

    double Total() const { return direct + diffuse + ground; }
};

/// The distinct orientations of a building. Each gets its sunlight once an hour, however many parts share it.
class Planes {
public:
    /// At a latitude in radians.
    Planes(const Site& site, double latitude);

    /// The number of the plane of that orientation, which is added if it is new.
    size_t Add(const Orientation& orientation);

    /// For an hour with global radiation, in W/m² on the horizontal, and the sun up.
    void Illuminate(const Sun& sun, double global, int hour);

    /// For every other hour.
    void Darken();

    const PlaneRadiation& operator[](size_t plane) const { return m_planes[plane].radiation; }

private:
    struct Sky;

    struct Plane {
        Orientation orientation;
        SiteVector normal;
        double frontHorizon = 0;

        // Shares of the hour's three evenly spread kinds of light that reach it.
        double isotropicView = 0;
        double horizonView = 0;
        double groundView = 0;

        PlaneRadiation radiation;
    };

    Sky SkyOfHour(const Sun& sun, double global, int hour) const;
    static PlaneRadiation TiltedSurfaceRadiation(const Plane& plane, const Sun& sun, const Sky& sky);

    Horizon m_horizon;
    double m_groundReflectance;  ///< 0 to 1
    double m_groundSkyView;      ///< the share of the sky's light that the horizon lets reach the ground
    std::vector<Plane> m_planes;
    bool m_lit = false;
};

}  // namespace qel
