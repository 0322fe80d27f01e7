#include "engine/air/heat_recovery.h"

#include <algorithm>

#include "numeric/moist_air.h"
#include "numeric/zone_step.h"

namespace qel {
namespace {

/// W by each of the two means.
struct Won {
    double recovery = 0;
    double recirculation = 0;
};

/// W to each of the two uses.
struct Shares {
    double supply = 0;
    double room = 0;
};

/// What one unit can use won heat, or won cold, for. The supply air comes first.
class Uses {
public:
    Uses(const Treatment& supplyAir, bool forSupplyAir, double roomDemand, bool forRoom)
        : m_demand((forSupplyAir ? supplyAir.need : 0) + (forRoom ? roomDemand : 0)),
          m_supply(forSupplyAir ? supplyAir.given : 0),
          m_room(std::max(roomDemand, 0.0)) {
        // A unit that may not serve the room can still make up for what its supply air fell short.
        if (!forRoom) m_roomCap = forSupplyAir ? std::max(supplyAir.need - supplyAir.given, 0.0) : 0;
    }

    double Demand() const { return m_demand; }

    Shares Take(double won) {
        const double supply = std::min(won, m_supply);
        const double room = std::min({won - supply, m_room, m_roomCap});
        m_supply -= supply;
        m_room -= room;
        return {supply, room};
    }

private:
    double m_demand;
    double m_supply;
    double m_room;
    double m_roomCap = kUnlimited;
};

/// The meeting of a unit's exhaust and intake air. Heat and cold are mirror images: every amount is positive in the
/// direction in which the exhaust air can move the intake air.
class Exchange {
public:
    Exchange(const VentilationUnit& unit, const Ventilation& ventilation, const RecoveryConditions& conditions)
        : m_unit(unit),
          m_control(*unit.m_control),
          m_room(conditions.roomTemperature),
          m_extract(unit.ExtractTemperature(m_room)),
          m_intake(m_control.m_supplyAirFromOtherZones ? conditions.mixedOutdoorTemperature
                                                       : conditions.outdoorTemperature),
          m_airHeatCapacity(AirHeatCapacity(conditions.airPressure, m_room)),
          m_sign(Heats() ? 1 : -1) {
        // Recovery stops where the opposite coil would start.
        if (Heats() && m_control.m_coolingSupplyAir) m_largestChange = unit.CoolingTarget() - m_intake;
        if (!Heats() && m_control.m_preheatSupplyAir) {
            double lowest = unit.PreheatTarget();
            if (ventilation.m_ventActiveCooling && conditions.roomCoolingDemand > 0) {
                lowest = std::min(lowest, ventilation.m_ventActiveSupplyAirLow);
            }
            m_largestChange = m_intake - lowest;
        }
    }

    bool Heats() const { return m_extract > m_intake; }

    /// W that the locked share of the exhaust air would have lost.
    double LockedLoss() const {
        return m_airHeatCapacity * (m_room - m_intake) * m_unit.m_exhaustFlow * m_unit.m_recirculatedFraction;
    }

    /// What locked efficiencies win, needed or not.
    Won Locked() const {
        const double exchanged = m_sign * (LockedLoss() + m_unit.m_returnedFanHeat);
        if (RecoveryLocked() && RecirculationLocked()) {
            const double difference = Heats() ? m_extract - m_intake : m_intake - m_room;
            const double recovery = std::min(FullRecovery(difference), std::max(exchanged, 0.0));
            return {recovery, exchanged - recovery};
        }
        return {RecoveryLocked() ? exchanged : 0, RecirculationLocked() ? exchanged : 0};
    }

    /// What the means that are not locked can win towards `demand`.
    Won Controlled(double demand) const {
        const bool recovers = m_control.m_recovery && !RecoveryLocked();
        const bool recirculates = m_control.m_recirculation && !RecirculationLocked();
        if (recovers && recirculates) return Combined(demand);
        if (!recovers && !recirculates) return {};

        double share = RecirculatedShare();
        if (recovers) share = m_control.m_recirculation ? UsableEfficiency() : m_unit.m_recoveryEfficiency;
        const Won locked = Locked();
        const double together = AtEfficiency(InSeries(share, m_unit.m_recirculatedFraction));
        const double won = std::max(together - locked.recovery - locked.recirculation, 0.0);
        return recovers ? Won{.recovery = won} : Won{.recirculation = won};
    }

private:
    bool RecoveryLocked() const { return m_control.m_recovery && m_control.m_recoveryLockedEfficiency; }
    bool RecirculationLocked() const { return m_control.m_recirculation && m_control.m_recirculationLockedEfficiency; }
    double Difference() const { return m_sign * (m_extract - m_intake); }
    double RecirculatedShare() const { return RatioOrZero(m_unit.m_recirculatedFlow, m_unit.m_exhaustFlow); }

    /// The exchanger's efficiency, as far as the outdoor air that passes it can take up the heat.
    double UsableEfficiency() const {
        return std::min(m_unit.m_recoveryEfficiency, RatioOrZero(m_unit.m_supplyFlow - m_unit.m_recirculatedFlow,
                                                                 m_unit.m_exhaustFlow - m_unit.m_recirculatedFlow));
    }

    /// What the exchanger wins from the exhaust air that is not recirculated.
    double FullRecovery(double difference) const {
        const double flow = m_unit.m_exhaustFlow - m_unit.m_recirculatedFlow;
        return std::max(m_airHeatCapacity * flow * UsableEfficiency() * difference, 0.0);
    }

    /// What the supply air takes up when that share of the exhaust air's heat comes back.
    double AtEfficiency(double efficiency) const {
        const double share = std::min(RatioOrZero(m_unit.m_exhaustFlow * efficiency, m_unit.m_supplyFlow), 1.0);
        const double change = std::min(share * Difference(), m_largestChange);
        return std::max(m_airHeatCapacity * m_unit.m_supplyFlow * change, 0.0);
    }

    /// With both means at hand, no more air is recirculated than the demand takes.
    Won Combined(double demand) const {
        const double efficiency = UsableEfficiency();
        const double possible = AtEfficiency(InSeries(RecirculatedShare(), efficiency));
        double recovery = FullRecovery(Difference());
        if (demand <= possible) {
            const double whole = m_airHeatCapacity * m_unit.m_exhaustFlow * Difference();
            const double notRecirculated =
                efficiency < 1 ? std::min((1 - RatioOrZero(demand, whole)) / (1 - efficiency), 1.0) : 1;
            recovery = efficiency * notRecirculated * whole;
        }
        return {recovery, std::max(std::min(possible, demand) - recovery, 0.0)};
    }

    const VentilationUnit& m_unit;
    const CReglerData& m_control;
    double m_room, m_extract, m_intake;  ///< °C
    double m_airHeatCapacity;            ///< W per (m³/h · K)
    double m_sign;
    double m_largestChange = kUnlimited;  ///< K, of the intake air
};

/// Books what a unit wins, and returns the part that goes to its supply air.
Won Reclaim(const Exchange& exchange, Uses uses, Reclaimed& sums) {
    const Won locked = exchange.Locked();
    const Won controlled = exchange.Controlled(uses.Demand());
    const Shares recovery = uses.Take(controlled.recovery);
    const Shares recirculation = uses.Take(controlled.recirculation);
    sums.recovery += locked.recovery + recovery.supply;
    sums.recoveryRoom += recovery.room;
    sums.recirculation += locked.recirculation + recirculation.supply + recirculation.room;
    sums.room += recovery.room + recirculation.room;
    return {recovery.supply, recirculation.supply};
}

}  // namespace

UnitsBalance VentilationUnitsHour(std::span<VentilationUnit> units, const Ventilation& ventilation,
                                  const RecoveryConditions& conditions) {
    UnitsBalance balance;
    for (VentilationUnit& unit : units) {
        const CReglerData& control = *unit.m_control;
        const Exchange exchange(unit, ventilation, conditions);
        Won heat, cold;
        if (exchange.Heats()) {
            const double roomDemand = conditions.roomHeatDemand - balance.heat.room;
            heat = Reclaim(exchange, {unit.m_heating, true, roomDemand, control.m_heatRecoveryRoom}, balance.heat);
        } else {
            const double roomDemand = conditions.roomCoolingDemand - balance.cold.room;
            cold =
                Reclaim(exchange, {unit.m_cooling, control.m_coolRecoveryVent, roomDemand, control.m_coolRecoveryRoom},
                        balance.cold);
        }
        unit.m_recoveryHeat = heat.recovery;
        unit.m_recirculationHeat = heat.recirculation;

        const double coilHeating = std::max(unit.m_heating.given - heat.recovery - heat.recirculation, 0.0);
        balance.coilHeating += coilHeating;
        if (exchange.Heats() && control.m_preheatWaterHeating) balance.waterCoilHeating += coilHeating;
        balance.coilCooling += std::max(unit.m_cooling.given - cold.recovery - cold.recirculation, 0.0);
        balance.lockedLoss += exchange.LockedLoss();
    }
    return balance;
}

}  // namespace qel
