// Limited heating or cooling power. In an hour that reaches a limit, a trial shows what is needed; the power is then
// shared out, and the thermostat is left with what the room may have.
#include <algorithm>
#include <cmath>

#include "engine/plant/fuel_heater.h"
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
    const double shareOfOthers = 1 - ShareFromPercent(heater.m_heaterPumpQuota);
    if (shareOfOthers <= 0) return kUnlimited;
    return heat / shareOfOthers + heater.m_heaterPumpPower;
}

}  // namespace

/// W that the zone's own heater can give.
double CBerakning::OwnHeatingLimit() const {
    const CQEL02Data& model = *m_model;
    if (model.m_fuelHeaterUsed) return std::max(model.m_fuelHeaterPower, 0.0);
    if (!model.m_heaterConstrainPower) return kUnlimited;
    return std::max(model.m_heaterPowerConstraint, 0.0);
}

/// W of cooling that the zone's own equipment may give; its power constraint includes the pump's heat.
double CBerakning::OwnCoolingLimit() const {
    const CQEL02Data& model = *m_model;
    if (!model.m_coolerConstrainPower) return kUnlimited;
    return std::max(model.m_coolerPowerConstraint / (ShareFromPercent(model.m_coolingPumpQuota) + 1), 0.0);
}

/// Calculates the hour as if there were no limits, and lets it stand if heater and cooler keep within theirs anyway.
/// So a limit changes nothing until it is reached.
bool CBerakning::DoesWithoutLimits() {
    const double heaterLimit = OwnHeatingLimit();
    const double coolerLimit = OwnCoolingLimit();
    if (heaterLimit != kUnlimited || coolerLimit != kUnlimited) {
        m_hourStart = *this;
        m_sun->RememberPanes();
    }
    BalanceHour(Limits::Ignored);

    const double heater = m_heating.heater.Total() - m_heating.centralHeating.heat.Total();
    const double cooler = m_cooling.load - m_cooling.central.cooling;
    if (!(heater > heaterLimit + kRounding || cooler > coolerLimit + kRounding)) return true;
    static_cast<ZoneState&>(*this) = m_hourStart;
    m_sun->RestorePanes();
    return false;
}

void CBerakning::SetPowerLimits(Limits limits) {
    const CQEL02Data& model = *m_model;
    const CentralSupply& central = m_centralSupply;
    const bool unlimitedCentral = model.m_zoneModeFlag && !model.m_centralCoolingSeriesFlag;
    m_heatingLimit = m_coolerLimit = kUnlimited;
    if (limits == Limits::Applied) {
        const double offered = central.heating + central.heatPumpHeating.heat + central.solarHeating;
        if (!unlimitedCentral) m_heatingLimit = OwnHeatingLimit() + (model.m_fuelHeaterUsed ? 0 : offered);
        m_coolerLimit = OwnCoolingLimit();
    }

    // A dx machine always has a limit. It is found later, from the air that the machine meets.
    m_coolingLimit = (model.m_coolerType == CoolerType::Dx ? 0 : m_coolerLimit) + central.cooling.cooling;
    m_thermostat.heatingLimit = m_coilHeatingLimit = m_heatingLimit;
    m_thermostat.coolingLimit = m_coilCoolingLimit = m_coolingLimit;
}

void CBerakning::LimitCapacities() {
    const Thermostat setPoints{m_thermostat.minTemperature, m_thermostat.maxTemperature};
    const bool heatingLimited = m_heatingLimit != kUnlimited;
    const HeatLayerBalance layers = heatingLimited && m_envelope.m_anyHeatLayer
                                        ? m_heatLayers.Try(SettleHeatLayers(setPoints))
                                        : HeatLayerBalance{};
    const ZoneStep trial = StepWithLayers(setPoints, layers);
    const ZoneEnergies& need = trial.energies;
    const UnitsBalance units = BalanceUnits(m_units, m_temperatures.room, need.heating + layers.Power(), need.cooling);
    if (heatingLimited) LimitHeating(need.heating, layers, units);
    if (m_coolingLimit == kUnlimited) return;

    const double coilCooling = std::min(units.coilCooling, m_coolingLimit);
    CutTreatment(m_units, &VentilationUnit::m_cooling, m_supplyAir.cooling, units.coilCooling - coilCooling);
    if (m_model->m_coolerType == CoolerType::Dx) {
        LimitDxCooling();
    } else {
        LimitWaterCooling(coilCooling, {need.cooling, trial.temperatures.room});
    }
    if (m_model->m_ventActiveCooling && m_temperatures.room > m_model->m_ventActiveSupplyAirLow) AddFreeCooling();
}

/// Lets the collector and the heat pumps cover what they can of the whole demand. Returns what they took.
ByUse<double> CBerakning::PromisePlantHeat(HeatDemand& demand) {
    const double room = m_temperatures.room;
    const HeatDemand whole = demand;
    if (m_collector) {
        SolarCollector& collector = m_trialCollector.emplace(*m_collector);
        m_promises.solar = collector.SolarCollectorHour(m_now, demand.WaterBorne(), demand.hotWater, room);
        CoverWithSolar(demand, m_promises.solar.heating, m_promises.solar.hotWater);
    }
    m_promises.heatPumps = HeatPumpPlantHour(*m_model, m_now, AskHeatPumps(demand, room));
    CoverWithHeatPumps(demand, m_promises.heatPumps);
    m_promises.heating = {whole.WaterBorne() - demand.WaterBorne(), whole.airBorne - demand.airBorne};
    return whole.Uses() - demand.Uses();
}

/// Central heat pumps and collectors raise the heating limit only by what the water circuit can take of their offers.
/// Returns that part, W. A fuel heater's limit is never raised.
double CBerakning::PromiseCentralHeat(const HeatDemand& demand) {
    if (m_model->m_fuelHeaterUsed) return 0;
    const double usable =
        std::min(m_centralSupply.heatPumpHeating.heat + m_centralSupply.solarHeating, demand.WaterBorne());
    m_heatingLimit = OwnHeatingLimit() + m_centralSupply.heating + usable;
    m_promises.heating.water += usable;
    return usable;
}

/// A fuel heater's circulation fan gives the water circuit its heat before the burner does, so the burner's limit
/// leaves that much more for the room and hot water. Returns what the fan takes of the demand. The fan gives more at a
/// higher load. Where the burner cannot heat all of the water circuit, the circuit carries the limit and the fan's
/// heat; otherwise it carries all that it needs. So the fan is reckoned at the lesser of the two, with its own heat
/// found at the limit alone, and in the real step it gives at least as much. Beside a central heating plant's offer the
/// burner's load is not known here, so there the fan is left to the real step.
ByUse<double> CBerakning::CoverWithFuelHeaterFan(HeatDemand& demand) const {
    if (!m_model->m_fuelHeaterUsed || m_centralSupply.heating > 0) return {};
    const ByUse<double> before = demand.Uses();
    const double atLimit = FuelHeaterHour(*m_model, std::min(demand.WaterBorne(), m_heatingLimit)).circulationFan;
    const double carried = std::min(demand.WaterBorne(), m_heatingLimit + atLimit);
    CoverWithFanHeat(demand, FuelHeaterHour(*m_model, carried).circulationFan);
    return before - demand.Uses();
}

/// The supply air comes first, then the room, then hot water.
void CBerakning::LimitHeating(double roomHeating, const HeatLayerBalance& layers, const UnitsBalance& units) {
    HeatDemand demand = SplitHeatDemand(*m_model, roomHeating, layers, units, m_hotWater.Need());
    const double pumpHeat = CoverWithPump(demand, *m_model);
    ByUse<double> plant = PromisePlantHeat(demand);
    plant = plant + CoverWithFuelHeaterFan(demand);
    const double centralHeat = PromiseCentralHeat(demand);
    const ByUse<double> rest = demand.Uses();
    m_promises.besideLayers = roomHeating - demand.radiators - demand.airBorne;

    const double coils = std::min(rest.ventilation, m_heatingLimit);
    CutTreatment(m_units, &VentilationUnit::m_heating, m_supplyAir.heating, rest.ventilation - coils);
    if (rest.Total() > m_heatingLimit) m_coilHeatingLimit = std::min(coils + plant.ventilation, m_heatingLimit);
    ShareRoomAndHotWater(demand, {.rest = rest,
                                  .plant = plant,
                                  .pumpHeat = pumpHeat,
                                  .recoveredRoomHeat = units.heat.room,
                                  .coils = coils,
                                  .centralHeat = centralHeat,
                                  .model = m_model});
}

/// Collector and heat pumps add their offers, the circulation pump its heat, and the units their recovered heat.
double CBerakning::HeaterShare::RoomLimit(double heater) const {
    const double room = heater + plant.room;
    return std::clamp(WithPumpHeat(*model, room), 0.0, std::max(room + pumpHeat, 0.0)) + recoveredRoomHeat;
}

/// An air-to-air pump with power left takes what it can of the room before hot water is rationed, so that the heater's
/// power that it frees goes to hot water.
void CBerakning::ShareRoomAndHotWater(const HeatDemand& demand, const HeaterShare& share) {
    const ByUse<double>& rest = share.rest;
    // Central heat pumps and collectors offer their heat for one use only.
    const CentralSupply& central = m_centralSupply;
    const double freeHotWater = share.plant.hotWater + central.heatPumpHotWater.heat + central.solarHotWater;
    const double heaterHotWater = std::max(m_hotWater.Need() - freeHotWater, 0.0);
    const double spare = m_heatingLimit - share.coils - rest.room - share.centralHeat;

    // What the heater cannot give of the room and hot water, as far as its part of the room goes. In the room it is
    // more, since air carries no circulation pump's heat with it.
    const double wanted = std::min(heaterHotWater - spare, rest.room);
    const double heaterRoom = rest.room - wanted;
    const double wantedInRoom = share.RoomLimit(heaterRoom + wanted) - share.RoomLimit(heaterRoom);
    const AirHeatPromise air = PromiseMoreAirHeat(demand, wantedInRoom, share.RoomLimit(heaterRoom));
    const double covered = air.roomHasAll ? wanted : wanted * std::min(RatioOrZero(air.heat, wantedInRoom), 1.0);
    const double hotWaterGain = m_hotWater.internalLoss;
    // What the heat pumps leave of the room can be a rounding error, which the heater does not give.
    const bool heaterHeatsRoom = rest.room > covered + kRounding;
    LimitHotWater(std::max(spare + covered, 0.0) + freeHotWater, spare + covered > 0 && heaterHeatsRoom);

    const double heaterRoomLimit = m_heatingLimit - share.coils - std::max(m_hotWater.Need() - freeHotWater, 0.0);
    m_thermostat.heatingLimit = share.RoomLimit(heaterRoomLimit) + air.heat;

    // A room that the heater leaves to the pump also misses what hot water no longer drawn would have lost to it.
    const double lostGain = hotWaterGain - m_hotWater.internalLoss;
    if (!heaterHeatsRoom && lostGain > 0) {
        m_thermostat.heatingLimit += PromiseMoreAirHeat(demand, lostGain, m_thermostat.heatingLimit).heat;
    }
}

/// An air-to-air pump with power to spare is also offered `wanted`, W, that the heater cannot give, rather than stand
/// idle while the room drifts or hot water is cut. The room air takes its heat, in the real step off the heater's
/// radiators and heat layers; beside it the room may have `roomLimit`. Air warms the room sooner than a heat layer
/// does, and the layers settle otherwise beside less air, so trial steps show how much the room takes: the first at
/// the whole offer, each further one at what the room took of the one before, until it takes all. So the promise is
/// never less than the room takes of it.
CBerakning::AirHeatPromise CBerakning::PromiseMoreAirHeat(const HeatDemand& left, double wanted, double roomLimit) {
    constexpr int kMostTrials = 4;
    constexpr double kTolerance = 0.1;  // W
    if (m_model->m_chosenHeatPumpIndex == kNoIndex || !(wanted > 0)) return {};
    HeatPumpDelivery& promised = m_promises.heatPumps.airBorne;
    HeatPumpDemand asked{.airBorne = promised.heat + left.airBorne + wanted, .roomTemperature = m_temperatures.room};
    const double offered = AirToAirPumpHour(*m_model, m_now, asked).heat - promised.heat;
    if (!(offered > 0)) return {};

    const double besideLayers = m_promises.besideLayers;
    Thermostat thermostat = m_thermostat;
    double more = offered;
    bool roomHasAll = false;
    for (int trials = 0; trials < kMostTrials && more > 0; ++trials) {
        thermostat.heatingLimit = roomLimit + more;
        m_promises.besideLayers = besideLayers + more;
        const double unused = thermostat.heatingLimit - RoomHeatTaken(thermostat);
        if (unused <= kTolerance) break;
        roomHasAll = true;
        more = std::max(more - unused, 0.0);
    }
    m_promises.besideLayers = besideLayers + more;
    if (more <= 0) return {.heat = 0, .roomHasAll = roomHasAll};
    asked.airBorne = promised.heat + more;
    promised = AirToAirPumpHour(*m_model, m_now, asked);
    m_promises.heating.air += more;
    return {.heat = more, .roomHasAll = roomHasAll};
}

/// W that the room takes in a trial step, with its heat layers.
double CBerakning::RoomHeatTaken(const Thermostat& thermostat) {
    if (!m_envelope.m_anyHeatLayer) return ZoneStepWithControls({thermostat}).energies.heating;
    const HeatLayerBalance layers = m_heatLayers.Try(SettleHeatLayers(thermostat));
    return StepWithLayers(thermostat, layers).energies.heating + layers.Power();
}

/// A rationed circuit also loses less to the room, which the heater has to make up if it `heatsRoom`.
void CBerakning::LimitHotWater(double available, bool heatsRoom) {
    const double need = m_hotWater.Need();
    if (available >= need) return;
    const double roomGain = heatsRoom ? std::clamp(m_hotWater.internalLoss, 0.0, available) : 0;
    const double share = (available - roomGain) / (need - roomGain);
    m_hotWater = {share * m_hotWater.demand, share * m_hotWater.reclaimed, share * m_hotWater.internalLoss,
                  share * m_hotWater.externalLoss};
}

/// The coils come first, with the water that they condense from the air that reaches them, and then the room.
void CBerakning::LimitWaterCooling(double coilCooling, const CoolingNeed& room) {
    const double coilLoad = coilCooling + CoilLatent(room.roomTemperature);
    const double kept = coilLoad > m_coolingLimit ? m_coolingLimit / coilLoad : 1;
    CutTreatment(m_units, &VentilationUnit::m_cooling, m_supplyAir.cooling, (1 - kept) * coilCooling);
    m_supplyAir.latent *= kept;
    m_thermostat.coolingLimit = std::max(m_coolingLimit - coilLoad, 0.0);
    if (coilLoad + room.power > m_coolingLimit) {
        m_coilCoolingLimit = kept * coilCooling;
        GiveRoomWhatCoilsLeave();
    }
}

/// W of latent heat in the water that the units' coils condense when the room ends the hour at that temperature.
double CBerakning::CoilLatent(double roomTemperature) const {
    return ZoneMoistureBalance(AirOfRoom(roomTemperature), *m_model, {}).unitLatent;
}

/// The coils' share was found with the room at its set point. In a warmer room they can take less, and the water that
/// the air gives up changes. So trials book the hour as the real step will, and while the room stays above its set
/// point it gets what is left of the limit; a room that takes more than is left gives the excess back.
void CBerakning::GiveRoomWhatCoilsLeave() {
    constexpr int kMostTrials = 6;
    constexpr double kTolerance = 0.1;  // W
    for (int trials = 1;; ++trials) {
        const ZoneStep trial = ZoneStepWithControls({m_thermostat});
        m_trialUnits = m_units;
        const UnitsBalance units =
            BalanceUnits(m_trialUnits, m_temperatures.room, trial.energies.heating, trial.energies.cooling);
        const double sensible = std::max(trial.energies.cooling - units.cold.room, 0.0) + units.coilCooling;
        const MoistureBalance moisture = ZoneMoistureBalance(AirOfRoom(trial.temperatures.room), *m_model, {},
                                                             std::max(m_coolingLimit - sensible, 0.0));
        const double left = m_coolingLimit - sensible - moisture.unitLatent - moisture.roomLatent;
        if (left < -kTolerance) m_thermostat.coolingLimit = std::max(m_thermostat.coolingLimit + left, 0.0);
        if (trials == kMostTrials || left <= kTolerance || !(trial.temperatures.room > m_thermostat.maxTemperature)) {
            return;
        }
        m_thermostat.coolingLimit += left;
    }
}

void CBerakning::LimitDxCooling() {
    const ZoneStep trial = UnlimitedStep();
    const double recovered = BalanceUnits(m_units, m_temperatures.room, 0, trial.energies.cooling).cold.room;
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
    return std::min(machine, m_coolerLimit) + m_centralSupply.cooling.cooling;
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

/// W of a trial's room cooling that temperature-controlled ventilation meets without the cooling equipment.
double CBerakning::FreeCooling(const ZoneEnergies& need, double roomTemperature) {
    if (roomTemperature <= m_model->m_ventActiveSupplyAirLow) return 0;
    m_trialUnits = m_units;
    UnitsBalance units = BalanceUnits(m_trialUnits, m_temperatures.room, need.heating, need.cooling);
    const VentilationCoolingConditions conditions =
        VentilationCoolingOf(need.cooling - units.cold.room, roomTemperature, need.heating, units);
    return conditions.need - VentilationCoolingHour(*m_model, conditions, m_trialUnits, units).needLeft;
}

/// Free cooling comes on top of the limit. It shrinks as it cools the room, so the room's allowance is lowered until
/// the equipment can give the rest.
void CBerakning::AddFreeCooling() {
    constexpr int kMostRounds = 4;
    constexpr double kTolerance = 0.1;  // W
    const double equipment = m_thermostat.coolingLimit;
    const ZoneStep unlimited = UnlimitedStep();
    if (unlimited.energies.cooling <= equipment) return;

    double free = FreeCooling(unlimited.energies, std::max(m_temperatures.room, MeanTemperature(unlimited)));
    for (int round = 0; round < kMostRounds; ++round) {
        m_thermostat.coolingLimit = std::max(equipment + free, 0.0);
        const ZoneStep trial = ZoneStepWithControls({m_thermostat});
        free = FreeCooling(trial.energies, MeanTemperature(trial));
        if (trial.energies.cooling - free <= equipment + kTolerance) return;
    }
    m_thermostat.coolingLimit = std::max(equipment + std::min(free, 0.0), 0.0);
}

}  // namespace qel
