/*
 * Works out the electricity for removing a cooling load and the heat that leaves the building as a
 * result.
 */
#include "engine/plant/water_cooling.h"

#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// 0 when no compressor runs.
double CoefficientOfPerformance(const Cooling& cooling, double outdoorTemperature) {
    const bool freeCooling = outdoorTemperature < cooling.m_freeCoolingTemperature;
    if (cooling.m_coolerType != CoolerType::WaterMachine || freeCooling) return 0;
    const Line cop{cooling.m_coolingTemperatureLow, cooling.m_coolingCopLow, cooling.m_coolingTemperatureHigh,
                   cooling.m_coolingCopHigh};
    return cop.ClampedAt(outdoorTemperature);
}

}  // namespace

CoolingUse CoolingEquipmentHour(const Cooling& cooling, double load, double outdoorTemperature) {
    CoolingUse use;
    use.pumpPower = PercentOf(cooling.m_coolingPumpQuota, load);
    // The compressor must remove the pump's heat too: a load of 1000 W, 50 W of pump power and a
    // coefficient of 3 need 350 W. A coefficient of 0 gives no compressor power.
    use.compressorPower = RatioOrZero(load + use.pumpPower, CoefficientOfPerformance(cooling, outdoorTemperature));
    use.condenserHeat = load + use.Electricity();
    return use;
}

}  // namespace qel
