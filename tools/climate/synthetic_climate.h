// Made-up weather for the examples and the tests. It resembles the coast of central Sweden, but was measured nowhere:
// size no real building with it.
#pragma once

#include <string>

#include "model/climate.h"

namespace qel::synthetic {

enum class Year { Common, Leap };

/// Weather that is the same in every hour.
struct SteadyWeather {
    double temperature = 0;        ///< °C
    double relativeHumidity = 80;  ///< %
    double windSpeed = 0;          ///< m/s
    double windDirection = 180;    ///< degrees
    double solarRadiation = 0;     ///< W/m², by night as well
};

/// Seasons, a daily swing, and spells of cloud, cold and wind; the same every time. The values have the two decimals
/// that ClimateFileText writes. The derived members are left as they are.
void FillNordicYear(Climate& climate, Year year = Year::Common);

/// The derived members are left as they are.
void FillSteadyYear(Climate& climate, const SteadyWeather& weather, Year year = Year::Common);

/// The content of a climate file.
std::string ClimateFileText(const Climate& climate);

}  // namespace qel::synthetic
