#include "engine/air/supply_air.h"

#include <algorithm>

#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// The power that the coils of one kind share within an hour.
class CoilBudget {
public:
    explicit CoilBudget(double limit) : m_left(limit) {}

    /// Covers what it can of `need` beyond the part that can be recovered. W.
    Treatment Cover(double need, double recoverable) {
        const double free = std::max(recoverable, 0.0);
        const double coil = std::min(std::max(need - free, 0.0), std::max(m_left, 0.0));
        m_left -= coil;
        return {.need = need, .given = std::min(need, free + coil)};
    }

private:
    double m_left;
};

/// W of latent heat in the water that a unit's cooling coil takes out of its intake air.
double CondensationHeat(const UnitSetting& unit) {
    const double excess = unit.m_intake.moisture - SaturationMoisture(unit.CoolingTarget());
    return LatentHeat(std::max(excess, 0.0) * unit.m_supplyFlow * kNominalAirDensity);
}

class SupplyAirPass {
public:
    SupplyAirPass(const SupplyAirConditions& conditions, const ZoneOutlook& zone)
        : m_conditions(conditions), m_zone(zone), m_heat(conditions.heatingLimit), m_cold(conditions.coolingLimit) {}

    void Treat(VentilationUnit& unit) {
        const double extract = unit.ExtractTemperature(m_conditions.roomTemperature);
        const double inlet = Lerp(unit.m_intake.temperature, extract, unit.m_recirculatedFraction);
        unit.m_heating = unit.m_cooling = {};
        unit.m_supplyTemperature = inlet;
        if (unit.m_supplyFlow <= 0) return;
        if (unit.m_control->m_preheatSupplyAir && unit.PreheatTarget() > inlet) Preheat(unit, inlet, extract);
        if (unit.m_control->m_coolingSupplyAir && unit.CoolingTarget() < inlet) Cool(unit, inlet, extract);
    }

    const SupplyAirTreatment& Sums() const { return m_sums; }

private:
    static bool IsLocked(const UnitSetting& unit) { return unit.m_recirculatedFraction > 0; }

    /// The room temperature at which a locked unit's mixed air has the temperature `target`.
    static double RoomTemperatureFor(const UnitSetting& unit, double target) {
        const double fraction = unit.m_recirculatedFraction;
        return (target - (1 - fraction) * unit.m_intake.temperature) / fraction - unit.m_exhaustFanHeating;
    }

    /// W of heat, or negative of cold, that recovery and recirculation can give the intake air.
    double Recoverable(const UnitSetting& unit, double extract) const {
        return AirHeatCapacity(m_conditions.airPressure, extract) * unit.m_exhaustFlow *
               (extract - unit.m_intake.temperature) * unit.m_combinedRecovery;
    }

    ZoneEnergies ZoneNeed(const Thermostat& thermostat, double furtherGain) const {
        ZoneNetwork network = m_zone.network;
        ZoneLoads loads = m_zone.loads;
        loads.airGain += furtherGain;
        return StepZone(network, m_zone.temperatures, loads, thermostat, kSecondsPerHour).energies;
    }

    void Preheat(VentilationUnit& unit, double inlet, double extract) {
        const double capacityFlow = AirHeatCapacity(m_conditions.airPressure, extract) * unit.m_supplyFlow;  // W/K
        const double need = capacityFlow * (unit.PreheatTarget() - inlet);
        if (IsLocked(unit)) {
            const Thermostat band{RoomTemperatureFor(unit, unit.PreheatTarget()), m_zone.thermostat.maxTemperature};
            unit.m_heating = m_heat.Cover(std::min(need, ZoneNeed(band, m_sums.heating).heating), 0);
        } else {
            unit.m_heating = m_heat.Cover(need, Recoverable(unit, extract));
        }
        unit.m_supplyTemperature = inlet + unit.m_heating.given / capacityFlow;
        m_sums.heating += unit.m_heating.given;
    }

    void Cool(VentilationUnit& unit, double inlet, double extract) {
        const double capacityFlow = m_conditions.airHeatCapacity * unit.m_supplyFlow;  // W/K
        const double need = capacityFlow * (inlet - unit.CoolingTarget());
        if (IsLocked(unit)) {
            const Thermostat band{m_zone.thermostat.minTemperature, RoomTemperatureFor(unit, unit.CoolingTarget())};
            const double zoneNeed = ZoneNeed(band, m_zone.furtherCoolingLoad - m_sums.cooling).cooling;
            unit.m_cooling = m_cold.Cover(std::min(need, zoneNeed), 0);
        } else {
            unit.m_cooling = m_cold.Cover(need, unit.m_control->m_coolRecoveryVent ? -Recoverable(unit, extract) : 0);
        }
        unit.m_supplyTemperature = inlet - unit.m_cooling.given / capacityFlow;
        m_sums.cooling += unit.m_cooling.given;
        m_sums.latent += CondensationHeat(unit);
    }

    const SupplyAirConditions& m_conditions;
    const ZoneOutlook& m_zone;
    CoilBudget m_heat;
    CoilBudget m_cold;
    SupplyAirTreatment m_sums;
};

}  // namespace

SupplyAirTreatment VentilationSupplyHeating(std::span<VentilationUnit> units, const SupplyAirConditions& conditions,
                                            const ZoneOutlook& zone) {
    SupplyAirPass pass(conditions, zone);
    // The locked units come last, since their need depends on what the others give the room.
    for (const bool locked : {false, true}) {
        for (VentilationUnit& unit : units) {
            if ((unit.m_recirculatedFraction > 0) == locked) pass.Treat(unit);
        }
    }
    return pass.Sums();
}

}  // namespace qel
