// The water temperatures that heat pumps and solar collector must work against.
#pragma once

#include "model/heating.h"

namespace qel {

constexpr double kWaterSpecificHeat = 4175;  // J/kgK

/// °C
struct WaterTemperatures {
    double supply = 0;  ///< leaving the heat source
    double drain = 0;   ///< coming back to it

    double Mean() const { return (supply + drain) / 2; }
};

/// What a heating curve does at outdoor temperatures beyond its two points.
enum class CurveEnds { Extended, Level };

/// The temperatures that the heating's control asks for, by the demand (W) or by the outdoor temperature.
WaterTemperatures HeatingCurve(const Heater& heater, double demand, double outdoorTemperature, CurveEnds ends);

/// °C of the cold water after it has taken heat from the waste water.
double PreheatedWaterTemperature(const HotWater& water);

}  // namespace qel
