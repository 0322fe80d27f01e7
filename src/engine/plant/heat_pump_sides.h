// What a heat pump's source can give and what its water can take, in terms of the axes of its tables.
#pragma once

#include <array>

#include "engine/current_hour.h"
#include "engine/plant/water_circuit.h"
#include "model/project_model.h"

namespace qel {

/// What all units meet in one hour.
struct PlantConditions {
    const CQEL02Data& model;
    const CurrentHour& now;
    double roomTemperature = 0;     ///< °C
    double exhaustTemperature = 0;  ///< °C
    double exhaustMoisture = 0;     ///< g/kg
    double exhaustAirFlow = 0;      ///< m³/h, for all units together
    double loadRatio = 1;           ///< the demand over the rated output of the units that cool ground or sea
};

/// The water that a unit heats.
struct WaterStream {
    WaterTemperatures temperatures;
    double flow = 0;  ///< kg/s; at 0 the condensing temperature follows from the entering water's alone
};

/// One value for each point of a temperature axis.
using AxisValues = std::array<double, kMaxAxisPoints>;

/// Ground, sea and outdoor air set the evaporating temperature. Exhaust air gives more heat the lower it is.
struct SourceSide {
    bool isExhaustAir = false;
    double evaporatingTemperature = 0;  ///< °C, unless isExhaustAir
    bool belowRating = false;           ///< the source is colder than at the rating point
    double outdoorCircuitLoss = 0;      ///< W
    AxisValues airHeat{};               ///< W that the exhaust air gives
    AxisValues frostShare{};            ///< of the capacity, lost to frost from the exhaust air
};

/// A known water flow takes more heat the higher the condensing temperature is.
struct SinkSide {
    bool hasFlow = false;
    double condensingTemperature = 0;  ///< °C, unless hasFlow
    AxisValues waterHeat{};            ///< W that the flow takes
};

/// W lost by the part of the water circuit that runs to a unit standing outdoors.
double OutdoorCircuitLoss(const CHeatpumpData2& type, const WaterTemperatures& water, double outdoorTemperature);

// A speed is a share of the highest.
SourceSide SourceSideOf(const PlantConditions& conditions, const CHeatpumpData1& unit, const WaterStream& water,
                        double speed);
SinkSide SinkSideOf(const CHeatpumpData2& type, const WaterStream& water, double speed);

/// Moves the speed of a variable-speed type into the range in which its tables can balance the two sides; to full
/// speed when no such range is known.
double FeasibleSpeed(const CHeatpumpData2& type, const SourceSide& source, const SinkSide& sink, double speed);

}  // namespace qel
