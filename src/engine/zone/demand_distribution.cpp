// The hour's real step, and the systems that then cover its demands.
#include <algorithm>
#include <utility>

#include "engine/workspace.h"

namespace qel {
namespace {

// Scales the whole central offer down to the cooling actually taken, so that every use follows the
// cooling in proportion. Taking 400 W of an offer of 1000 W that needs 300 W of machine power
// gives a share of 0.4 and 120 W.
CentralCooling ShareOf(const CentralCooling& offer, double cooling) {
    const double share = RatioOrZero(cooling, offer.cooling);
    return {.cooling = cooling,
            .machinePower = share * offer.machinePower,
            .pumpPower = share * offer.pumpPower,
            .district = share * offer.district,
            .machine = share * offer.machine,
            .passive = share * offer.passive};
}

}  // namespace

// The order matters: the step must be settled before the units are balanced, and both before the
// cooling loads, which read m_step and m_unitsBalance. The heat demand is then handed by reference
// from source to source, so the order of those calls is their priority.
void CBerakning::SystemsHour() {
    if (m_envelope.m_anyHeatLayer) m_heatLayerBalance = m_heatLayers.HeatLayersHour(SettleHeatLayers(m_thermostat));
    m_step = StepWithLayers(m_thermostat, m_heatLayerBalance);
    const ZoneEnergies& zone = m_step.energies;
    // StepWithLayers takes the layers' power off the thermostat's heating limit, so zone.heating
    // leaves it out and it is added back here. With a limit of 2000 W and layers using 800 W,
    // zone.heating can reach 1200 W and the room's total 2000 W.
    const double roomHeating = zone.heating + m_heatLayerBalance.Power();
    m_unitsBalance = BalanceUnits(m_units, m_temperatures.room, roomHeating, zone.cooling);

    // Cooling comes first, since it can withdraw heat from the supply air.
    FindCoolingLoads(roomHeating);
    SupplyCooling();

    HeatDemand demand = SplitHeatDemand(*m_model, zone.heating, m_heatLayerBalance, m_unitsBalance, m_hotWater.Need());
    m_heating.pumpPower = CoverWithPump(demand, *m_model);
    ShiftCarriers(demand, m_promises.heating);
    SupplySolarHeat(demand);
    SupplyHeatPumpHeat(demand);
    if (m_model->m_zoneModeFlag) SupplyCentralHeat(demand);
    if (m_model->m_fuelHeaterUsed) SupplyFuelHeat(demand);
    // Whatever use is still uncovered after all the sources above falls to the heater.
    m_heating.heater = demand.Uses();
}

// The method is const, but the span holds mutable units, so the balance can write to whichever
// array the caller passes.
UnitsBalance CBerakning::BalanceUnits(std::span<VentilationUnit> units, double roomTemperature, double heating,
                                      double cooling) const {
    // Without a master there is no coupled run to mix air from, and the plain outdoor temperature
    // stands in.
    const double mixed = m_masterModel ? MixedOutdoorAir(*m_model, m_masterModel, m_now.m_hourIndex).temperature
                                       : m_now.m_outdoorTemperature;
    return VentilationUnitsHour(
        units, *m_model,
        {roomTemperature, m_now.m_outdoorTemperature, mixed, m_model->m_airPressure, heating, cooling});
}

VentilationCoolingConditions CBerakning::VentilationCoolingOf(double need, double roomTemperature, double roomHeating,
                                                              const UnitsBalance& units) const {
    // Both limits are what remains of the zone's capacity after its earlier claims, never below
    // zero. With a heating limit of 5000 W, 1000 W for hot water, 500 W for coils and 3000 W for
    // the room, 500 W is left for reheating; a room taking 4000 W leaves none.
    return {.need = need,
            .roomTemperature = roomTemperature,
            .outdoorTemperature = m_now.m_outdoorTemperature,
            .spareFlow = SpareFlow(),
            .reheatLimit = std::max(m_heatingLimit - m_hotWater.Need() - units.coilHeating - roomHeating, 0.0),
            .coolingLimit = std::max(m_coolingLimit - units.coilCooling, 0.0)};
}

RoomAir CBerakning::AirOfRoom(double roomTemperature) const {
    // A tiny or zero building volume counts as 1 m³ here, so the moisture balance gets a positive
    // volume.
    constexpr double kSmallestVolume = 1;  // m³
    // Infiltration is the inflow that the supply air does not account for: 300 in total with 250
    // supplied leaves 50. The extra flow comes from m_ventilationCooling, which must therefore be
    // set for this hour before the call.
    return {.airPressure = m_model->m_airPressure,
            .volume = std::max(m_model->m_buildingVolume, kSmallestVolume),
            .room = {roomTemperature, m_roomMoisture},
            .outdoor = {m_now.m_outdoorTemperature, m_now.m_outdoorMoisture},
            .moistureProduction = m_loads.moisture,
            .infiltration = m_zoneFlows.inflow - m_zoneFlows.supply,
            .extraFlow = m_ventilationCooling.flow,
            .extraTemperature = m_ventilationCooling.supplyTemperature,
            .units = m_units};
}

// Splits the hour's cooling into room, extra air and unit coils. Cold that the units already give
// the room is deducted first, ventilation is tried next, and the moisture balance comes last
// because it needs the extra air flow and the capacity left by the sensible cooling.
void CBerakning::FindCoolingLoads(double roomHeating) {
    const CQEL02Data& model = *m_model;
    const double need = std::max(m_step.energies.cooling - m_unitsBalance.cold.room, 0.0);
    const double meanTemperature = MeanTemperature(m_step);
    // This also clears the previous hour's extra air, which AirOfRoom would otherwise pick up when
    // the branch below is skipped.
    m_ventilationCooling = {.needLeft = need};
    if (model.m_ventActiveCooling && need > 0 && meanTemperature > model.m_ventActiveSupplyAirLow) {
        m_ventilationCooling = VentilationCoolingHour(
            model, VentilationCoolingOf(need, meanTemperature, roomHeating, m_unitsBalance), m_units, m_unitsBalance);
    }

    // needLeft still includes the coil cooling of the extra air, which is why the room's part
    // subtracts it further down. With needLeft 900 W, 300 W of it in that coil, and 200 W in the
    // unit coils, the sensible sum is 1100 W, split as 600, 300 and 200 W.
    const double sensible = m_ventilationCooling.needLeft + m_unitsBalance.coilCooling;
    m_moisture =
        ZoneMoistureBalance(AirOfRoom(m_step.temperatures.room), model, {}, std::max(m_coolingLimit - sensible, 0.0));
    m_cooling.room = {m_ventilationCooling.needLeft - m_ventilationCooling.coilCooling, m_moisture.roomLatent};
    m_cooling.extraAir = {m_ventilationCooling.coilCooling, m_moisture.extraLatent};
    m_cooling.unitCoils = {m_unitsBalance.coilCooling, m_moisture.unitLatent};
    m_cooling.load = m_cooling.room.Total() + m_cooling.extraAir.Total() + m_cooling.unitCoils.Total();
}

void CBerakning::SupplyCooling() {
    const CQEL02Data& model = *m_model;
    // The flag decides who goes first. With a load of 5000 W, a central offer of 4000 W, an own
    // limit of 3000 W and a DX capacity of 2000 W, a cleared flag reserves 2000 W for the zone's
    // machine and takes 3000 W centrally; a set flag takes 4000 W centrally and leaves 1000 W.
    const double ownFirst = model.m_zoneLocalFlags[kCoolingService] ? 0 : std::min(OwnCoolingLimit(), m_dxCapacity);
    const double central = std::max(std::min(m_cooling.load - ownFirst, m_centralSupply.cooling.cooling), 0.0);
    m_cooling.central = ShareOf(m_centralSupply.cooling, central);

    const double own = std::min(m_cooling.load - central, OwnCoolingLimit());
    if (model.m_coolerType != CoolerType::Dx) {
        m_cooling.own = CoolingEquipmentHour(model, own, m_now.m_outdoorTemperature);
        return;
    }

    const double room = m_step.temperatures.room;
    const double otherCoils = m_moisture.extraLatent + m_moisture.unitLatent;
    const std::optional<DxOutput> output =
        m_dxMachine ? m_dxMachine->CoolingEquipmentHour(own, room, AirOfRoom(room), otherCoils) : std::nullopt;
    m_cooling.own = output ? output->use : CoolingUse{};
    // Without an output, the moisture balance and the split from FindCoolingLoads stand as they
    // are.
    if (!output) return;
    m_moisture = output->moisture;
    if (m_dxMachine->CoolsSupplyAir()) {
        // The room's sensible cooling is moved, not copied, so it is not counted twice: 600 W in
        // the room and 200 W in the coils become 0 and 800 W.
        m_cooling.unitCoils.sensible += std::exchange(m_cooling.room.sensible, 0);
        m_cooling.unitCoils.latent += output->latent;
    } else {
        m_cooling.room.latent += output->latent;
    }
}

void CBerakning::SupplySolarHeat(HeatDemand& demand) {
    if (m_collector) {
        // A reference, so that falling back on the promise below also changes the stored result.
        SolarOutput& output = m_heating.collector;
        output = m_collector->SolarCollectorHour(m_now, demand.WaterBorne(), demand.hotWater, m_temperatures.room);

        // The tank gives a little less towards a demand that the limit has cut, but the room has counted on more.
        const auto taken = [&demand](const SolarOutput& offer) {
            return std::min(offer.heating, demand.WaterBorne()) + std::min(offer.hotWater, demand.hotWater);
        };
        // Offers are compared by what the demand can absorb, with a tolerance for rounding. When
        // the promise wins, the collector is replaced together with the output, so that the state
        // left by the rejected calculation is not carried on.
        if (taken(m_promises.solar) > taken(output) + kRounding) {
            output = m_promises.solar;
            m_collector = m_trialCollector;
        }
        m_heating.solar = CoverWithSolar(demand, output.heating, output.hotWater);
    }

    // The central solar heat meets only what the zone's own collector has left, and is used even
    // if the zone has none.
    CentralShare<double>& central = m_heating.centralSolar;
    central.heat = CoverWithSolar(demand, m_centralSupply.solarHeating, m_centralSupply.solarHotWater);
    central.pumpPower = m_model->m_centralSolarPumpQuota * central.heat.Total();
}

HeatPumpDemand CBerakning::AskHeatPumps(const HeatDemand& demand, double roomTemperature) const {
    HeatPumpDemand asked{.waterBorne = demand.WaterBorne(),
                         .radiators = demand.radiators,
                         .heatLayers = demand.waterLayers,
                         .ventilationCoils = demand.waterCoils,
                         .airBorne = demand.airBorne,
                         .hotWater = demand.hotWater,
                         .hotWaterLosses = m_hotWater.Losses(),
                         .roomTemperature = roomTemperature,
                         .roomMoisture = m_roomMoisture,
                         .exhaustAirFlow = m_ventilation.exhaustAirToHeatPump};
    // The zone's own pumps are applied to the demand before the central ones, so with this flag
    // the central offer has to be left out of the request: 3000 W of water-borne demand and 1200 W
    // offered asks for 1800 W.
    if (m_model->m_zoneLocalFlags[kHeatPumpService]) {
        asked.waterBorne = std::max(asked.waterBorne - m_centralSupply.heatPumpHeating.heat, 0.0);
        asked.hotWater = std::max(asked.hotWater - m_centralSupply.heatPumpHotWater.heat, 0.0);
    }
    return asked;
}

void CBerakning::SupplyHeatPumpHeat(HeatDemand& demand) {
    CQEL02Data& model = *m_model;
    // Tries an output on a copy of the demand, so that two outputs can be compared before one is
    // applied.
    const auto leftBy = [&demand](const HeatPumpOutput& output) {
        HeatDemand left = demand;
        CoverWithHeatPumps(left, output);
        return left.Uses().Total();
    };
    HeatPumpOutput output = HeatPumpPlantHour(model, m_now, AskHeatPumps(demand, m_step.temperatures.room));

    // Likewise the pumps: they keep their promise rather than push the heater past its limit.
    if (m_heatingLimit != kUnlimited && leftBy(output) > std::max(m_heatingLimit, leftBy(m_promises.heatPumps))) {
        output = m_promises.heatPumps;
    }
    m_heating.heatPumps = CoverWithHeatPumps(demand, output);
    m_heating.hotGasToHotWater = output.hotGasToHotWater;
    m_heating.heatPumpStatus = output.status;
    // Stored after the choice above, so that the exhaust air passed on belongs to the output in
    // use.
    model.m_exhaustAirToCentralHeatPump[m_now.m_hourIndex] = output.exhaustAirLeft;
    if (model.m_zoneModeFlag) {
        m_heating.centralHeatPumps =
            CoverWithCentralHeatPumps(demand, m_centralSupply, model.m_centralHeatPumpPumpQuota);
    }
}

void CBerakning::SupplyCentralHeat(HeatDemand& demand) {
    CQEL02Data& model = *m_model;
    CentralHeatingOffer offer{.heat = m_centralSupply.heating,
                              .pumpQuota = model.m_centralHeaterPumpQuota,
                              .localCapacity = model.m_zoneLocalFlags[kHeatingService] ? 0 : OwnHeatingLimit()};
    if (!model.m_centralCoolingSeriesFlag) {
        // A central without a limit offers nothing in advance; the zone tells it what it needs.
        const ByUse<double> need = demand.Uses();
        if (!model.m_centralSupply.empty()) {
            // The pump's heat counts towards the room, so less is asked for: 1100 W with a quota
            // of 0.1 becomes 1000 W, to which the pump adds 100 W.
            model.m_centralSupply[m_now.m_hourIndex].heating =
                need.ventilation + need.hotWater + need.room / (1 + offer.pumpQuota);
        }
        offer.heat = kUnlimited;
    }
    m_heating.centralHeating = ShareWithCentralHeating(demand, offer);
}

void CBerakning::SupplyFuelHeat(HeatDemand& demand) {
    // The fuel heater is asked only for the water-borne heat beyond the central share, so
    // SupplyCentralHeat has to run first.
    m_heating.fuel = FuelHeaterHour(*m_model, demand.WaterBorne() - m_heating.centralHeating.heat.Heating());
    CoverWithFanHeat(demand, m_heating.fuel.circulationFan);
}

}  // namespace qel
