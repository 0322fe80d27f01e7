#include "engine/plant/heat_pump_plant.h"

#include <algorithm>
#include <limits>

#include "engine/plant/heat_pump_cycling.h"
#include "engine/plant/heat_pump_operating_point.h"
#include "engine/plant/heat_pump_units.h"
#include "numeric/interpolation.h"

namespace qel {
namespace {

HeatPumpDelivery AirToAirHour(const CHeatpumpData2& type, const CurrentHour& now, const HeatPumpDemand& demand) {
    double speed = 1;
    HeatPumpDelivery running = HeatPumpTableLookup(type, now, demand.roomTemperature, speed);
    double hours = RatioOrZero(demand.airBorne, running.heat);
    if (!type.m_variableSpeed || hours >= 1) return std::min(1.0, hours) * running;

    for (SpeedSearch search(type.m_capacityFactor); search.GoesOn(hours);) {
        speed = search.NextSpeed(speed, hours);
        running = HeatPumpTableLookup(type, now, demand.roomTemperature, speed);
        hours = RatioOrZero(demand.airBorne, running.heat);
    }
    return hours * running;
}

/// The water follows the heating curve, but stays warm enough to heat the room at a finite flow.
WaterStream HeatingWater(const Heater& heater, const CurrentHour& now, const HeatPumpDemand& demand) {
    constexpr double kLeastDifference = 2;  // K
    WaterTemperatures water = HeatingCurve(heater, demand.waterBorne, now.m_outdoorTemperature, CurveEnds::Extended);
    water.drain = std::max(water.drain, demand.roomTemperature + kLeastDifference);
    water.supply = std::max(water.supply, water.drain + kLeastDifference);
    return {water, RatioOrZero(demand.waterBorne, (water.supply - water.drain) * kWaterSpecificHeat)};
}

/// What the units' types amount to.
struct UnitsSurvey {
    double highestTemperature = std::numeric_limits<double>::infinity();  ///< °C that all of them can reach
    double groundOutput = 0;        ///< W, rated, of those that cool rock, soil or sea
    double outdoorCircuitLoss = 0;  ///< W, whether they run or not
    bool usesExhaustAir = false;
};

UnitsSurvey SurveyUnits(const HeatPumps& plant, const WaterTemperatures& water, double outdoorTemperature) {
    constexpr double kFrostGuardTemperature = 2;  // °C below which water always circulates outdoors
    const bool circulatesOutdoors = outdoorTemperature < kFrostGuardTemperature || !plant.m_heatPumpPlantFlag;

    UnitsSurvey survey;
    for (const CHeatpumpData1& unit : plant.m_heatPumpUnits) {
        const CHeatpumpData2& type = plant.TypeOf(unit);
        const HeatSource source = type.m_energySource;
        survey.highestTemperature = std::min(survey.highestTemperature, type.m_warmSideMaxTemperature);
        if (source == HeatSource::Rock || source == HeatSource::Soil || source == HeatSource::Sea) {
            survey.groundOutput += type.m_heatingOutput;
        }
        if (circulatesOutdoors) survey.outdoorCircuitLoss += OutdoorCircuitLoss(type, water, outdoorTemperature);
        if (source == HeatSource::ExhaustAir) survey.usesExhaustAir = true;
    }
    return survey;
}

/// Without the heating mode there is no hot gas either.
void CancelHeating(UnitsOutput& units) {
    units.heating = {};
    units.hotWater.heat = units.hotWater.sourceHeat + units.hotWater.power;
    units.hotGasOffered = 0;
    units.status.waterTooHot = units.status.stopped = true;
}

/// Units with capacity to spare run in bursts against warmer water, or not at all when it would get too hot.
UnitsOutput RunUnits(const PlantConditions& conditions, UnitsDemand demand, double highestTemperature) {
    UnitsOutput steady = HeatPumpUnitsHour(conditions, demand);
    if (demand.heating <= 0 || demand.heating >= steady.heatingCapacity) return steady;

    WaterTemperatures& water = demand.heatingWater.temperatures;
    const Cycling cycling = OnOffCycling(conditions.model, demand.heating, steady.heatingCapacity, water.Mean(),
                                         conditions.roomTemperature);
    if (cycling.peakTemperature < highestTemperature) {
        water = {water.supply + cycling.lift, water.drain + cycling.lift};
        UnitsOutput lifted = HeatPumpUnitsHour(conditions, demand);
        lifted.outdoorCircuitLoss += steady.outdoorCircuitLoss;
        return lifted;
    }
    CancelHeating(steady);
    return steady;
}

/// Takes up to `demand` W of heat out of `available`, with the source heat and power that go with it.
HeatPumpDelivery Take(HeatPumpDelivery& available, double demand) {
    const double share = std::clamp(RatioOrZero(demand, available.heat), 0.0, 1.0);
    HeatPumpDelivery taken = share * available;
    taken.heat = std::min(taken.heat, std::max(0.0, demand));  // not even a rounding error more
    available = (1 - share) * available;
    return taken;
}

HeatPumpOutput WaterCircuitHour(const CQEL02Data& model, const CurrentHour& now, const HeatPumpDemand& demand) {
    const WaterStream water = HeatingWater(model, now, demand);
    const UnitsSurvey survey = SurveyUnits(model, water.temperatures, now.m_outdoorTemperature);
    const double load = demand.waterBorne + demand.hotWater;
    const PlantConditions conditions{
        .model = model,
        .now = now,
        .roomTemperature = demand.roomTemperature,
        .exhaustTemperature = demand.exhaustTemperature.value_or(demand.roomTemperature),
        .exhaustMoisture = demand.roomMoisture,
        .exhaustAirFlow = demand.exhaustAirFlow,
        .loadRatio = survey.groundOutput > 0 ? std::min(1.0, load / survey.groundOutput) : 1};
    UnitsOutput units = RunUnits(conditions, {demand.waterBorne, demand.hotWater, demand.hotWaterLosses, water},
                                 survey.highestTemperature);

    // The operating points have already paid a part of what the outdoor circuits lose.
    const double unpaidLoss = std::max(0.0, survey.outdoorCircuitLoss - units.outdoorCircuitLoss);
    units.heating.heat -= unpaidLoss;
    units.heating.sourceHeat -= unpaidLoss;

    return {.radiators = Take(units.heating, demand.radiators),
            .heatLayers = Take(units.heating, demand.heatLayers),
            .ventilationCoils = Take(units.heating, demand.ventilationCoils),
            .hotWater = Take(units.hotWater, demand.hotWater),
            .hotGasToHotWater = units.hotGasOffered,
            .exhaustAirLeft = survey.usesExhaustAir ? 0 : demand.exhaustAirFlow,
            .status = units.status};
}

}  // namespace

HeatPumpOutput HeatPumpPlantHour(const CQEL02Data& model, const CurrentHour& now, const HeatPumpDemand& demand) {
    HeatPumpOutput output = model.m_heatPumpUnits.empty() ? HeatPumpOutput{.exhaustAirLeft = demand.exhaustAirFlow}
                                                          : WaterCircuitHour(model, now, demand);
    output.airBorne = AirToAirPumpHour(model, now, demand);
    return output;
}

HeatPumpDelivery AirToAirPumpHour(const CQEL02Data& model, const CurrentHour& now, const HeatPumpDemand& demand) {
    if (model.m_chosenHeatPumpIndex == kNoIndex || !(demand.airBorne > 0)) return {};
    return AirToAirHour(model.m_heatPumpTypes.at(model.m_chosenHeatPumpIndex), now, demand);
}

}  // namespace qel
