#include "engine/plant/heat_pump_cycling.h"

#include <algorithm>
#include <cmath>

#include "engine/plant/water_circuit.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// J/K of the water in radiators that give `conductance` W/K, and in the rest of the circuit.
double WaterHeatCapacity(const HeatPumps& plant, double conductance) {
    constexpr double kRadiatorConductancePerKg = 4.6;  // W/K for each kg of water in them
    constexpr double kWaterDensity = 1000;             // kg/m³
    const double extraVolume = plant.m_heatPumpPlantFlag ? std::max(0.0, plant.m_heatPumpPlantValue2) : 0;
    return kWaterSpecificHeat * (conductance / kRadiatorConductancePerKg + kWaterDensity * extraVolume);
}

/// A phase of the cycle, in which the water's temperature approaches a target exponentially.
class Phase {
public:
    /// `length` is in time constants.
    Phase(double target, double length) : m_target(target), m_length(length), m_approach(-std::expm1(-length)) {}

    double End(double start) const { return Lerp(start, m_target, m_approach); }
    double Mean(double start) const { return m_length > 0 ? Lerp(m_target, start, m_approach / m_length) : start; }

private:
    double m_target;
    double m_length;
    double m_approach;
};

}  // namespace

Cycling OnOffCycling(const HeatPumps& plant, double demand, double capacity, double waterTemperature,
                     double roomTemperature) {
    constexpr int kCycles = 3;  // to settle, starting from the mean temperature
    const double conductance = demand / (waterTemperature - roomTemperature);
    const double timeConstant = WaterHeatCapacity(plant, conductance) / conductance;

    // The shorter of the two phases has the fixed length.
    const double onShare = demand / capacity;
    const double fixedPhase = kSecondsPerMinute * std::max(0.0, plant.m_heatPumpPlantValue);
    const double period = fixedPhase / std::min(onShare, 1 - onShare) / timeConstant;
    const Phase on(roomTemperature + capacity / conductance, onShare * period);
    const Phase off(roomTemperature, (1 - onShare) * period);

    double trough = waterTemperature;
    for (int cycle = 1; cycle < kCycles; ++cycle) trough = off.End(on.End(trough));
    const double peak = on.End(trough);
    return {.peakTemperature = peak, .lift = (1 - onShare) * (on.Mean(trough) - off.Mean(peak))};
}

}  // namespace qel
