// The wind at the building. Its direction is the one it comes from, in degrees: north 0, east 90.
#pragma once

#include "engine/zone/envelope.h"

namespace qel {

/// The share of the climate's wind speed that reaches the building from a direction.
double WindSectorFactor(const Site& site, double windDirection);

/// The share of the wind's dynamic pressure that acts on a part; negative for suction, 0 out of the wind.
double WindPressureCoefficient(const Site& site, const Placement& placement, double windDirection);

}  // namespace qel
