#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "numeric/moist_air.h"

namespace qel {

/// One year of hourly weather at the site. Temperature and moisture are values at the end of each hour.
struct Climate : Calendar {
    std::string m_climateName;
    bool m_climateLoaded = false;               ///< a whole year has been read
    double m_latitude = 0;                      ///< degrees
    HourlySeries m_outdoorTemperature{};        ///< °C
    HourlySeries m_relativeHumidity{};          ///< %
    HourlySeries m_windSpeed{};                 ///< m/s
    HourlySeries m_windDirection{};             ///< degrees that the wind comes from: north 0, east 90
    HourlySeries m_solarRadiation{};            ///< W/m², global on the horizontal
    HourlySeries m_outdoorMoisture{};           ///< g/kg, derived
    double m_annualMeanOutdoorTemperature = 0;  ///< °C, derived

    /// Brings the two derived members up to date.
    void DeriveClimateValues();
};

/// Positions in the tables by compass direction.
enum Direction { kSouth, kSouthWest, kWest, kNorthWest, kNorth, kNorthEast, kEast, kSouthEast, kDirectionCount };

/// One value for each Direction, and two more that only the packed project file keeps.
using ByDirection = std::array<double, kDirectionCount + 2>;

constexpr ByDirection InAllDirections(double value) {
    ByDirection values{};
    values.fill(value);
    return values;
}

/// The ground around the building, named for its conductivity in tenths of W/mK.
enum class SoilType : int { Hc14, Hc23, Hc30, Hc35 };

/// An entry of the wind form factors (angle and factor) or of the type table (name and id).
struct CFormfaktData {
    double m_angle = 0;   ///< degrees between the wind and the facade's normal
    double m_factor = 0;  ///< wind pressure coefficient at that angle
    std::string m_name;
    int m_typeId = 0;
};

/// Five facade angles and the roof.
constexpr size_t kWindFormFactorCount = 6;

/// Stands in the place of an angle in the roof's form factor.
constexpr double kRoofFormFactorAngle = 500;

/// The surroundings of the building.
struct Site {
    double m_airPressure = kStandardPressure;                     ///< hPa
    double m_solarReflection = 20;                                ///< %, of the ground
    ByDirection m_horizonAngles = InAllDirections(20);            ///< degrees
    ByDirection m_windVelocityByDirection = InAllDirections(70);  ///< % of the climate's wind speed
    double m_windVelocity = 0;                                    ///< %, in the fixed direction
    bool m_useFixedWindDirection = false;
    double m_fixedWindDirection = 90;    ///< degrees
    std::string m_windSensitivityClass;  ///< names the horizon entry of a legacy project
    std::vector<CFormfaktData> m_windFormFactors;
    SoilType m_soilType = SoilType::Hc14;
};

}  // namespace qel
