// The heat pumps on the water circuit, one after the other.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/plant/heat_pump_sides.h"

namespace qel {

/// The search for the speed at which a machine runs the whole hour. It starts from an evaluation at full speed.
class SpeedSearch {
public:
    explicit SpeedSearch(double lowestSpeed) : m_lowestSpeed(lowestSpeed) {}

    /// Whether another speed is to be tried after one at which the load takes `hours`.
    bool GoesOn(double hours) {
        constexpr int kMaxEvaluations = 5;
        constexpr double kTolerance = 0.05;  // h
        const bool settled = m_evaluations == 1 ? !(hours > 0 && hours < 1) : std::abs(hours - 1) < kTolerance;
        return !settled && !m_atLowest && m_evaluations++ < kMaxEvaluations;
    }

    double NextSpeed(double speed, double hours) {
        m_atLowest = m_atLowest || speed * hours <= m_lowestSpeed;
        return std::max(std::min(speed * hours, 1.0), m_lowestSpeed);
    }

private:
    double m_lowestSpeed;
    int m_evaluations = 1;
    bool m_atLowest = false;
};

struct UnitsDemand {
    double heating = 0;         ///< W
    double hotWater = 0;        ///< W
    double hotWaterLosses = 0;  ///< W, the part of it that the hot-water circuit loses
    WaterStream heatingWater;   ///< for all units together
};

/// The sums over the units, W.
struct UnitsOutput {
    HeatPumpDelivery heating;   ///< its source heat and power also make the hot gas
    HeatPumpDelivery hotWater;  ///< with the hot gas delivered
    double hotGasOffered = 0;
    double heatingCapacity = 0;
    double outdoorCircuitLoss = 0;  ///< summed over every operating point that was tried
    HeatPumpStatus status;
};

/// Each unit covers what it can of what those before it have left.
UnitsOutput HeatPumpUnitsHour(const PlantConditions& conditions, const UnitsDemand& demand);

}  // namespace qel
