// What a heat pump gives and uses while it runs. A speed is a share of the highest.
#pragma once

#include "engine/plant/heat_pump_sides.h"

namespace qel {

struct OperatingPoint {
    bool found = false;  ///< else the machine cannot run, and output and hot gas are 0
    HeatPumpDelivery output;
    double hotGas = 0;  ///< W, the part of the output that is hot enough for hot water
    double speed = 1;
    double outdoorCircuitLoss = 0;  ///< W, already taken off the output
    bool sourceBelowRating = false;
};

/// A unit on the water circuit. One with variable speed may settle on another speed than the one asked for.
OperatingPoint HeatPumpSourceAndCapacity(const PlantConditions& conditions, const CHeatpumpData1& unit,
                                         const WaterStream& water, double speed);

/// An air-to-air pump; nothing outside its tables.
HeatPumpDelivery HeatPumpTableLookup(const CHeatpumpData2& type, const CurrentHour& now, double roomTemperature,
                                     double speed);

}  // namespace qel
