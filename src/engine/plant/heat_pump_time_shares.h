// How a unit divides an hour between heating and hot water.
#pragma once

#include "model/heat_pumps.h"

namespace qel {

/// W
struct UnitLoads {
    double heating = 0;
    double hotWater = 0;
};

/// W while the unit runs in each mode; 0 for a mode in which it cannot run.
struct UnitCapacities {
    double heating = 0;
    double hotGas = 0;  ///< the part of `heating` that can go to hot water instead
    double hotWater = 0;
};

struct TimeShares {
    double heating = 0;   ///< of the hour
    double hotWater = 0;  ///< of the hour
    double needed = 0;    ///< the hours that both loads would take

    bool hotGasSuffices = false;  ///< the hot water is made entirely while heating
    double hotGasDelivered = 0;   ///< W of hot water made while heating
    double hotGasOffered = 0;     ///< W that the exchanger could have given
    double heatingCapacity = 0;   ///< W for the heating while the unit heats
};

TimeShares ShareHour(const UnitLoads& loads, const UnitCapacities& capacities, HeatPumpPriority priority);

/// The shares when the hot water is all taken from the heating mode, whose capacity must be above that load.
TimeShares ShareHourByHotGas(const UnitLoads& loads, const UnitCapacities& capacities);

}  // namespace qel
