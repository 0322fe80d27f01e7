// Properties of moist air. Temperatures are °C, pressures hPa, and moisture contents g per kg of moist air.
#pragma once

#include "numeric/units.h"

namespace qel {

constexpr double kZeroCelsius = 273;           // K, as rounded in all the fits
constexpr double kStandardPressure = 1013.21;  // hPa
constexpr double kNominalAirDensity = 1.2;     // kg/m³, where the temperature is not taken into account
constexpr double kAirSpecificHeat = 1000;      // J/kgK
constexpr double kLatentHeat = 2500;           // J/g, of condensation
constexpr double kFusionHeat = 334;            // J/g, of freezing

// Where the temperature is not taken into account.
constexpr double kAirVolumetricHeatCapacity = kNominalAirDensity * kAirSpecificHeat;      // J/m³K
constexpr double kNominalAirHeatCapacity = kAirVolumetricHeatCapacity / kSecondsPerHour;  // W per (m³/h · K)

/// kg/m³
constexpr double AirDensity(double pressure, double temperature) {
    constexpr double kDensityAtZeroCelsius = 1.29;  // kg/m³, at the standard pressure
    return pressure / kStandardPressure * kDensityAtZeroCelsius * kZeroCelsius / (temperature + kZeroCelsius);
}

/// Heat carried by an air flow, W per (m³/h · K).
constexpr double AirHeatCapacity(double pressure, double temperature) {
    return AirDensity(pressure, temperature) * (kAirSpecificHeat / kSecondsPerHour);
}

/// W given off by water that condenses at a rate in g/h.
constexpr double LatentHeat(double condensation) {
    return condensation / kSecondsPerHour * kLatentHeat;
}

/// Moisture content of air at a relative humidity in percent. Humidities above 100 scale linearly.
double MoistureContent(double temperature, double relativeHumidity);

inline double SaturationMoisture(double temperature) {
    return MoistureContent(temperature, kWholePercent);
}

double DewPointFromMoisture(double moistureContent);

/// kJ per kg of dry air
constexpr double Enthalpy(double temperature, double moistureContent) {
    const double share = moistureContent / kGramsPerKilogram;
    return (1.82 * temperature + 2500.9) * share / (1 - share) + 1.005 * temperature;
}

/// The temperature at which saturated air has the given enthalpy, searched from 2 K below `lowTemperature` to
/// 2 K above `highTemperature`; 0 when it does not lie there.
double SaturationTemperatureAtEnthalpy(double enthalpy, double lowTemperature, double highTemperature);

inline double WetBulbTemperature(double temperature, double moistureContent) {
    return SaturationTemperatureAtEnthalpy(Enthalpy(temperature, moistureContent),
                                           DewPointFromMoisture(moistureContent), temperature);
}

}  // namespace qel
