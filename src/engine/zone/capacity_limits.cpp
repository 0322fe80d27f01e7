// Hours with limited heating or cooling power. A trial without limits shows what is needed; the power is then shared
// out, and the thermostat is left with what the room may have.
#include <algorithm>
#include <cmath>

#include "engine/workspace.h"

namespace qel {
namespace {

/// Takes `cut` W off one kind of supply-air treatment, in proportion from every unit.
void CutTreatment(std::span<VentilationUnit> units, Treatment VentilationUnit::*kind, double& sum, double cut) {
    const double kept = std::max(1 - RatioOrZero(cut, sum), 0.0);
    for (VentilationUnit& unit : units) (unit.*kind).given *= kept;
    sum *= kept;
}

/// W that reach the room when the circulation pump's heat is added to `heat`.
double WithPumpHeat(const Heater& heater, double heat) {
    if (heat <= 0) return 0;
    const double shareOfOthers = 1 - heater.m_heaterPumpQuota / 100;
    return shareOfOthers > 0 ? heat / shareOfOthers + heater.m_heaterPumpPower : kUnlimited;
}

}  // namespace

void CBerakning::LimitCapacities() {
    const ZoneEnergies need = UnlimitedStep().energies;
    const UnitsBalance units = BalanceUnits(m_units, m_temperatures.room, need.heating, need.cooling);
    if (m_heatingLimit != kUnlimited) LimitHeating(need.heating, units);
    if (m_coolingLimit == kUnlimited) return;

    const double coilCooling = std::min(units.coilCooling, m_coolingLimit);
    CutTreatment(m_units, &VentilationUnit::m_cooling, m_supplyAir.cooling, units.coilCooling - coilCooling);
    if (m_model->m_coolerType == CoolerType::Dx) {
        LimitDxCooling();
    } else {
        LimitWaterCooling(coilCooling);
    }
    if (m_model->m_ventActiveCooling && m_temperatures.room > m_model->m_ventActiveSupplyAirLow) AddFreeCooling();
}

/// The supply air comes first, then the room, then hot water.
void CBerakning::LimitHeating(double roomHeating, const UnitsBalance& units) {
    const CQEL02Data& model = *m_model;
    const HeatLayerBalance layers{.waterPower = roomHeating * std::min(m_envelope.m_heatLayerShareSum / 100, 1.0)};
    HeatDemand demand = SplitHeatDemand(model, roomHeating - layers.waterPower, layers, units, m_hotWater.Need());
    CoverWithPump(demand, model);

    ByUse<double> free;  // of the heater
    if (m_collector) {
        m_promisedSolar = m_trialCollector.emplace(*m_collector)
                              .SolarCollectorHour(m_now, demand.WaterBorne(), demand.hotWater, m_temperatures.room);
        free = CoverWithSolar(demand, m_promisedSolar.heating, m_promisedSolar.hotWater);
    }
    m_promisedHeatPumps = HeatPumpPlantHour(model, m_now, AskHeatPumps(demand, m_temperatures.room));
    const ByUse<HeatPumpDelivery> pumps = CoverWithHeatPumps(demand, m_promisedHeatPumps);

    const double coilHeating = demand.Uses().ventilation;
    const double covered = std::min(coilHeating, m_heatingLimit);
    CutTreatment(m_units, &VentilationUnit::m_heating, m_supplyAir.heating, coilHeating - covered);
    m_thermostat.heatingLimit =
        WithPumpHeat(model, m_heatingLimit - covered + free.room + pumps.room.heat) + units.heat.room;

    // Central heat pumps and collectors offer their heat for one use only.
    const CentralSupply& central = m_centralSupply;
    const double spare = m_thermostat.heatingLimit - roomHeating - central.heatPumpHeating.heat - central.solarHeating;
    LimitHotWater(std::max(spare, 0.0) + free.hotWater + pumps.hotWater.heat + central.heatPumpHotWater.heat +
                  central.solarHotWater);
}

/// What the circuit loses to the room needs no power of its own, since it spares the room's heating.
void CBerakning::LimitHotWater(double available) {
    const double need = m_hotWater.Need() - m_hotWater.internalLoss;
    if (available >= need) return;
    const double share = available / need;
    m_hotWater = {share * m_hotWater.demand, share * m_hotWater.reclaimed, share * m_hotWater.internalLoss,
                  share * m_hotWater.externalLoss};
}

/// The supply air comes first, with the water that it condenses.
void CBerakning::LimitWaterCooling(double coilCooling) {
    const double coilLoad = coilCooling + m_supplyAir.latent;
    m_thermostat.coolingLimit = std::max(m_coolingLimit - coilLoad, 0.0);
    if (coilLoad <= m_coolingLimit) return;
    const double kept = RatioOrZero(m_coolingLimit, coilLoad);
    CutTreatment(m_units, &VentilationUnit::m_cooling, m_supplyAir.cooling, (1 - kept) * coilCooling);
    m_supplyAir.latent *= kept;
}

void CBerakning::LimitDxCooling() {
    const ZoneStep trial = UnlimitedStep();
    const double recovered = BalanceUnits(m_units, trial.temperatures.room, 0, trial.energies.cooling).cold.room;
    const CoolingNeed need = ReduceRecirculation({trial.energies.cooling - recovered, trial.temperatures.room});

    double capacity = CoolingCapacity(need.roomTemperature);
    if (need.power > capacity) capacity = SettledCapacity(need, capacity, recovered);
    m_dxCapacity = std::max(capacity - m_centralSupply.cooling.cooling, 0.0);
    m_coolingLimit = capacity + recovered;
    m_thermostat.coolingLimit = std::max(m_coolingLimit - m_supplyAir.cooling, 0.0);
}

/// W that the dx machine and a cooling central can take from room air of that temperature.
double CBerakning::CoolingCapacity(double airTemperature) const {
    const double machine = m_dxMachine ? m_dxMachine->Capacity(airTemperature, AirOfRoom(m_temperatures.room)) : 0;
    return std::min(machine, OwnCoolingLimit()) + m_centralSupply.cooling.cooling;
}

/// A machine that falls short lets the room warm up, and can then give more. Two secant steps find the power at
/// which the room's need and the machine's capacity meet.
double CBerakning::SettledCapacity(const CoolingNeed& need, double firstCapacity, double recoveredCold) {
    const double firstSurplus = firstCapacity - need.power;
    double capacity = firstCapacity;
    for (int round = 0; round < 2; ++round) {
        const double limit = std::max(capacity + recoveredCold - m_supplyAir.cooling, 0.0);
        const ZoneStep trial =
            ZoneStepWithControls({{m_thermostat.minTemperature, m_thermostat.maxTemperature, kUnlimited, limit}});
        const double surplus = CoolingCapacity(trial.temperatures.room) - capacity;
        const double next = Line{firstSurplus, need.power, surplus, capacity}.At(0);
        if (!std::isfinite(next)) break;
        capacity = std::clamp(next, 0.0, need.power);
    }
    return capacity;
}

/// What temperature-controlled ventilation meets without the cooling equipment comes on top of the limit.
void CBerakning::AddFreeCooling() {
    const ZoneEnergies need = UnlimitedStep().energies;
    if (need.cooling <= m_coolingLimit) return;
    m_trialUnits = m_units;
    UnitsBalance units = BalanceUnits(m_trialUnits, m_temperatures.room, need.heating, need.cooling);
    const VentilationCoolingConditions conditions =
        VentilationCoolingOf(need.cooling - units.cold.room, m_temperatures.room, need.heating, units);
    const double free = conditions.need - VentilationCoolingHour(*m_model, conditions, m_trialUnits, units).needLeft;
    m_thermostat.coolingLimit = std::max(m_thermostat.coolingLimit + free, 0.0);
}

}  // namespace qel
