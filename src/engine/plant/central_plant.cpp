/*
 * Runs a central plant's hourly loads through the solar collector, the heat pumps or the cooling
 * equipment. The CentralPlantYear overloads share HourByHour, which brings the climate up to date,
 * pairs each load with its hour's weather and collects one output per load. What differs between
 * them is the function they pass for a single hour.
 */
#include "engine/plant/central_plant.h"

#include <algorithm>

#include "engine/current_hour.h"
#include "engine/plant/heat_pump_plant.h"
#include "engine/plant/water_cooling.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// °C. It stands for the rooms: around the solar tank and at the radiators.
constexpr double kPlantRoomTemperature = 20;

// Calls `plantHour` in time order, so it may carry state between hours. The index gives the date:
// from day 32, load 25 falls on day 33, hour 2.
template <class Load, class PlantHour>
auto HourByHour(Climate& climate, int firstDay, std::span<const Load> loads, PlantHour plantHour) {
    // HourOf reads the derived values, so this must precede the loop. It is also why the model
    // cannot be const.
    climate.DeriveClimateValues();
    std::vector<decltype(plantHour(CurrentHour{}, Load{}))> outputs;
    outputs.reserve(loads.size());
    for (int i = 0; i < std::ssize(loads); ++i) {
        outputs.push_back(plantHour(HourOf(climate, firstDay + i / kHoursPerDay, i % kHoursPerDay + 1), loads[i]));
    }
    return outputs;
}

/// All heat that is not the heat pumps' electricity counts as taken from the source.
HeatPumpDelivery Delivered(const HeatPumpDelivery& pumps, double circulationPumpShare) {
    // The pump's share raises the heat but not the source heat: 1000 W with 300 W of electricity
    // and a share of 0.02 gives 1020 W of heat and 700 W from the source.
    return {
        .heat = (1 + circulationPumpShare) * pumps.heat, .sourceHeat = pumps.heat - pumps.power, .power = pumps.power};
}

// With no zone of its own, the plant treats all heating as radiator load, and the exhaust air's
// moisture stands for the room's.
CentralHeatPumpOutput HeatPumpHour(const CQEL02Data& model, const CurrentHour& now, const HeatPumpLoad& load) {
    const HeatPumpOutput output = HeatPumpPlantHour(model, now,
                                                    {.waterBorne = load.heating,
                                                     .radiators = load.heating,
                                                     .hotWater = load.hotWater,
                                                     .hotWaterLosses = load.hotWaterLosses,
                                                     .roomTemperature = kPlantRoomTemperature,
                                                     .roomMoisture = load.exhaustMoisture,
                                                     .exhaustAirFlow = load.exhaustAirFlow,
                                                     .exhaustTemperature = load.exhaustTemperature});
    // The circulation pump serves the heating only, hence the 0 for hot water.
    return {Delivered(output.radiators, ShareFromPercent(model.m_heaterPumpQuota)), Delivered(output.hotWater, 0),
            output.status};
}

CentralCooling CoolingHour(const Cooling& plant, double demand, double outdoorTemperature) {
    const double pumpShare = ShareFromPercent(plant.m_coolingPumpQuota);
    const double load = plant.m_coolerConstrainPower ? plant.m_coolerPowerConstraint : demand * (1 + pumpShare);
    // Takes the pump's heat out again. With a share of 0.05, a demand of 1000 W makes a load of
    // 1050 W, which gives back 1000 W of cooling and 50 W for the pump.
    const double cooling = std::max(0.0, RatioOrZero(load, 1 + pumpShare));

    CentralCooling offer{.cooling = cooling, .pumpPower = pumpShare * cooling};
    if (plant.m_coolerType == CoolerType::WaterMachine) {
        // The load holds the pump's heat and the machine adds it again, so the electricity errs on the safe side.
        offer.machinePower = CoolingEquipmentHour(plant, load, outdoorTemperature).compressorPower;
        offer.machine = load + offer.machinePower;
    } else if (plant.m_coolerType == CoolerType::District) {
        offer.district = load;
    } else {
        offer.passive = load;
    }
    return offer;
}

}  // namespace

std::vector<SolarOutput> CentralPlantYear(CQEL02Data& model, int firstDay, std::span<const SolarLoad> loads) {
    // One collector serves all hours, so the tank's state passes from each to the next. Splitting
    // a period into two calls would start the tank afresh.
    SolarCollector collector(model);
    return HourByHour(model, firstDay, loads, [&](const CurrentHour& now, const SolarLoad& load) {
        return collector.SolarCollectorHour(now, load.heating, load.hotWater, kPlantRoomTemperature);
    });
}

std::vector<CentralHeatPumpOutput> CentralPlantYear(CQEL02Data& model, int firstDay,
                                                    std::span<const HeatPumpLoad> loads) {
    return HourByHour(model, firstDay, loads,
                      [&](const CurrentHour& now, const HeatPumpLoad& load) { return HeatPumpHour(model, now, load); });
}

std::vector<CentralCooling> CentralPlantYear(CQEL02Data& model, int firstDay, std::span<const CoolingLoad> loads) {
    // The result is then empty rather than one record per load, so callers must not index it by
    // hour unchecked.
    if (!CanCoolCentrally(model)) return {};
    return HourByHour(model, firstDay, loads, [&](const CurrentHour& now, const CoolingLoad& load) {
        return CoolingHour(model, load.cooling, now.m_outdoorTemperature);
    });
}

}  // namespace qel
