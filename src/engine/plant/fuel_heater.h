#pragma once

#include "model/heating.h"

namespace qel {

/// W
struct FuelUse {
    double fuel = 0;
    double circulationFan = 0;  ///< its heat covers a part of the demand
    double draftFan = 0;        ///< its heat leaves with the flue gas
};

/// What the fuel heater uses to cover `heatDemand` (W); nothing when there is no demand.
FuelUse FuelHeaterHour(const FuelHeater& heater, double heatDemand);

}  // namespace qel
