// One small valid house, for tests to change in one place.
#pragma once

#include <memory>
#include <string>

#include "climate/synthetic_climate.h"
#include "model/project_model.h"
#include "support/records.h"

namespace qel::test {

using synthetic::SteadyWeather;

/// A bungalow of 10 x 10 x 2.5 m in the synthetic Nordic year, as it is after reading and before the input check.
///
/// - Materials "wood", "wool", "gypsum", "eps" and "concrete"; the heat-layer material is kHeatLayer.
/// - Constructions "wall", "roof" and "slab", and the window "window".
/// - Placements "south wall", "west wall", "north wall" and "east wall" (21 m² each), "south window" and so on (4 m²
///   each), "roof" and "slab" (100 m² each), in that order.
/// - The operating case "home" (21 to 27 °C), in force all year by the hour set "operation".
/// - The ventilation unit "unit" with the control "unit" (80 % recovery) and the hour set "ventilation" (0.5 air
/// changes
///   an hour in and out).
/// - Heating and cooling without limits.
std::unique_ptr<CQEL02Data> MakeHouse();

constexpr const char* kHeatLayer = "heat_layer";

/// Gives every hour of the year the same weather.
void MakeWeatherSteady(CQEL02Data& model, const SteadyWeather& weather);

/// An hour set in which `period` covers every hour of every week.
CDriftData AllWeek(std::string name, CDrifttidsData period);

}  // namespace qel::test
