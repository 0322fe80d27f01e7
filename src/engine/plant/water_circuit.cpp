/*
 * Turns the control settings of the heating into supply and drain temperatures. Both are
 * interpolated with one common place on the curve, found from the demand or the outdoor
 * temperature.
 */
#include "engine/plant/water_circuit.h"

#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// 0 at the curve's point with the low water temperatures and 1 at the other. Points that coincide make a step.
double PlaceOnCurve(const Heater& heater, double demand, double outdoorTemperature, CurveEnds ends) {
    if (heater.m_heaterControlSensor == ControlSensor::Indoor) {
        const Line place{heater.m_heaterIndoorPowerLow, 0, heater.m_heaterIndoorPowerHigh, 1};
        // The demand is not held within the two points, whatever `ends` says, unless they
        // coincide.
        return place.x0 == place.x1 ? place.ClampedAt(demand) : place.At(demand);
    }
    const Line place{heater.m_heaterOutsideTempLow, 1, heater.m_heaterOutsideTempHigh, 0};
    // With points at -20 and 20 °C, an outdoor temperature of -30 °C gives 1.25 when extended and
    // 1 when level.
    const bool level = ends == CurveEnds::Level || place.x0 == place.x1;
    return level ? place.ClampedAt(outdoorTemperature) : place.At(outdoorTemperature);
}

}  // namespace

WaterTemperatures HeatingCurve(const Heater& heater, double demand, double outdoorTemperature, CurveEnds ends) {
    const double place = PlaceOnCurve(heater, demand, outdoorTemperature, ends);
    return {.supply = Lerp(heater.m_heaterSupplyTempLow, heater.m_heaterSupplyTempHigh, place),
            .drain = Lerp(heater.m_heaterDrainTempLow, heater.m_heaterDrainTempHigh, place)};
}

double PreheatedWaterTemperature(const HotWater& water) {
    return Lerp(water.m_coldWaterTemperature, water.m_hotWaterTemperature,
                ShareFromPercent(water.m_hotWaterRecoveryEfficiency));
}

}  // namespace qel
