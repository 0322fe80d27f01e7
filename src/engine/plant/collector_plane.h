// The sunlight on a solar collector: a clear sky, dimmed until it gives the measured global radiation.
#pragma once

#include <optional>

#include "engine/current_hour.h"
#include "engine/solar/sun_and_sky.h"
#include "model/solar_heating.h"

namespace qel {

class CollectorPlane {
public:
    CollectorPlane(const SolarHeating& collector, const Climate& climate);

    /// W/m² that pass the collector's glass, with the sun where it stands at the end of the hour; none when it is
    /// then below the horizontal.
    std::optional<double> TransmittedSunlight(const CurrentHour& now) const;

private:
    SiteVector TowardsSun(const CurrentHour& now) const;

    Angle m_latitude;
    int m_daysInYear;
    Angle m_tilt;
    SiteVector m_normal;
    double m_horizonAngle;  ///< degrees
};

}  // namespace qel
