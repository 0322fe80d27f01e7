/*
 * Splits an hour between heating and hot water from loads and capacities alone, without state.
 * Heating gets its time first and hot water the rest; the priority matters only when the two do
 * not fit.
 */
#include "engine/plant/heat_pump_time_shares.h"

#include <algorithm>

#include "numeric/interpolation.h"

namespace qel {

TimeShares ShareHourByHotGas(const UnitLoads& loads, const UnitCapacities& capacities) {
    const double needed = (loads.heating + loads.hotWater) / capacities.heating;
    return {.heating = std::min(1.0, needed),
            .needed = needed,
            .hotGasSuffices = true,
            .hotGasDelivered = loads.hotWater,
            .hotGasOffered = capacities.hotGas,
            .heatingCapacity = capacities.heating - capacities.hotGas};
}

TimeShares ShareHour(const UnitLoads& loads, const UnitCapacities& capacities, HeatPumpPriority priority) {
    const bool heats = loads.heating > 0 && capacities.heating > 0;
    const bool makesHotWater = loads.hotWater > 0 && capacities.hotWater > 0;
    const double hotGas = heats && makesHotWater ? capacities.hotGas : 0;

    TimeShares shares{.heatingCapacity = heats ? capacities.heating - hotGas : 0};
    const double heatingTime = RatioOrZero(loads.heating, shares.heatingCapacity);
    shares.heating = std::min(1.0, heatingTime);
    // Hot gas that the hot water does not need can then go to the heating, which shortens the run.
    // Loads of 4000 and 500 W with 10000 W, of which 2000 W hot gas, take 4500 / 10000 = 0.45
    // instead of 4000 / 8000 = 0.5.
    if (hotGas > 0 && loads.hotWater <= shares.heating * hotGas) return ShareHourByHotGas(loads, capacities);

    const double hotWaterTime = makesHotWater ? (loads.hotWater - shares.heating * hotGas) / capacities.hotWater : 0;
    shares.hotWater = std::min(1.0, hotWaterTime);
    shares.needed = heatingTime + hotWaterTime;
    // The claimed share x solves x · hotWater + (1 − x) · hotGas = load. For 3000 W with
    // capacities of 6000 and 1000 W it is 2000 / 5000 = 0.4, and 2400 + 600 W covers the load.
    if (heats && shares.heating + hotWaterTime > 1) {
        // Every minute taken from the heating also takes its hot gas from the hot water.
        const double claimed = std::clamp(RatioOrZero(loads.hotWater - hotGas, capacities.hotWater - hotGas), 0.0, 1.0);
        shares.hotWater = priority == HeatPumpPriority::HotWater ? claimed : 1 - shares.heating;
        shares.heating = 1 - shares.hotWater;
    }
    shares.hotGasOffered = shares.heating * hotGas;
    shares.hotGasDelivered = std::min({shares.hotGasOffered, shares.heating * capacities.heating, loads.hotWater});
    return shares;
}

}  // namespace qel
