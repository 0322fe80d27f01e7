// Cooling the room with more untreated outdoor air: by forced ventilation, or by recirculating less.
#include <algorithm>

#include "engine/workspace.h"
#include "numeric/moist_air.h"

namespace qel {

/// m³/h that temperature-controlled ventilation can still add.
double CBerakning::SpareFlow() const {
    // Both sides start from the model's highest flows, scaled by the hour's factor, less what is
    // already booked as cooled flow.
    const double factor = m_ventilationSchedules.m_airFlowUnitFactor;
    const double supply = factor * m_model->m_ventSupplyFlow - m_ventilation.cooledFlows.supply;
    const double exhaust = factor * m_model->m_ventExhaustFlow - m_ventilation.cooledFlows.exhaust;
    // The added air is balanced, so the side with less room decides: 30 m³/h left for supply and
    // 20 for exhaust give 20, and a side already over its limit gives 0.
    return std::max(std::min(supply, exhaust), 0.0);
}

// Sizes the added flow from a trial step of the zone with the forcing temperature as its upper set
// point. Nothing changes when that step needs no cooling, or when outdoor air warmed by the fan is
// not colder than the room by more than the required difference.
void CBerakning::ForceVentilation() {
    const CQEL02Data& model = *m_model;
    const ZoneStep trial = ZoneStepWithControls(
        {{m_thermostat.minTemperature, m_loads.passiveForceTemperature, m_thermostat.heatingLimit}});
    const double supplyFan = SpecificFanPower(model.m_ventSupplyFanPressure, model.m_ventSupplyFanEfficiency);
    const double supplyTemperature = m_now.m_outdoorTemperature + supplyFan / kNominalAirHeatCapacity;
    if (trial.energies.cooling <= 0 || supplyTemperature + model.m_ventPassiveRoomSupplyDiff >= m_temperatures.room) {
        return;
    }

    const double coolingPerFlow = (trial.temperatures.room - m_now.m_outdoorTemperature) * m_airHeatCapacity;
    // With the trial room at 25 °C, 15 °C outdoors and 0.33 W/(m³/h · K), each m³/h removes 3.3 W,
    // so 660 W takes 200 m³/h unless less is spare. The spare flow has to be read before this flow
    // is booked below.
    const double flow = std::min(RatioOrZero(trial.energies.cooling, coolingPerFlow), SpareFlow());
    m_ventilation.outdoorFlows.AddBalanced(flow);
    m_ventilation.cooledFlows.AddBalanced(flow);
    m_ventilation.supplyFanPower += flow * supplyFan;
    m_ventilation.exhaustFanPower +=
        flow * SpecificFanPower(model.m_ventExhaustFanPressure, model.m_ventExhaustFanEfficiency);
    BalanceAirFlows(m_temperatures.room);
}

/// Whether the unit's economiser finds outdoor air better than the room's.
bool CBerakning::PrefersOutdoorAir(const VentilationUnit& unit, const CoolingNeed& need) const {
    const CReglerData& control = *unit.m_control;
    const double outdoor = m_now.m_outdoorTemperature;
    const double extract = unit.ExtractTemperature(m_temperatures.room);
    // Without the enthalpy control only temperatures count: with extract air at 23 °C and a limit
    // of 20 °C, outdoor air at 18 °C is accepted but at 21 °C refused.
    if (!control.m_reducedRecirculationControl) {
        const bool tooWarm = control.m_reducedRecirculationConstrainOutdoorTemp &&
                             outdoor > control.m_reducedRecirculationMaxOutdoorTemp;
        return !tooWarm && outdoor < extract;
    }

    const double enthalpy = Enthalpy(outdoor, m_now.m_outdoorMoisture);
    if (control.m_reducedRecirculationConstrainOutdoorEnthalpy &&
        enthalpy > control.m_reducedRecirculationMaxOutdoorEnthalpy) {
        return false;
    }
    const std::optional<DxOutput> cooled =
        m_dxMachine
            ? m_dxMachine->CoolingEquipmentHour(need.power, need.roomTemperature, AirOfRoom(m_temperatures.room))
            : std::nullopt;
    const double endMoisture = cooled ? cooled->moisture.endMoisture : m_roomMoisture;
    // The room side is the mean over the moisture before and after the dx machine has run: 50 and
    // 44 make 47, so outdoor air at 46 wins. Without a dx result both terms are equal.
    return enthalpy <= (Enthalpy(extract, m_roomMoisture) + Enthalpy(extract, endMoisture)) / 2;
}

/// Returns what is left of the need.
CoolingNeed CBerakning::ReduceRecirculation(CoolingNeed need) {
    for (VentilationUnit& unit : m_units) {
        const CReglerData& control = *unit.m_control;
        const bool hasEconomiser = control.m_recirculationLockedEfficiency && control.m_reducedRecirculationCooling;
        if (!hasEconomiser || need.power <= 0 || !PrefersOutdoorAir(unit, need)) continue;

        const double extract = unit.ExtractTemperature(m_temperatures.room);
        const double coolingPerFlow =
            (extract - m_now.m_outdoorTemperature) * AirHeatCapacity(m_model->m_airPressure, extract);
        if (control.m_reducedRecirculationConstrainIndoorTemp) {
            // Such a unit changes over only if outdoor air alone can hold the room below its limit.
            const ZoneStep trial = ZoneStepWithControls(
                {{m_loads.minTemperature, control.m_reducedRecirculationMaxIndoorTemp, m_thermostat.heatingLimit}});
            // Later units and the caller get this temperature even if the unit is then skipped.
            need.roomTemperature = trial.temperatures.room;
            if (coolingPerFlow * unit.m_recirculatedFlow < trial.energies.cooling) continue;
        }

        const double cooling = std::min(coolingPerFlow * unit.m_recirculatedFlow, need.power);
        // At 3 W per m³/h, 200 m³/h recirculated and a need of 450 W, 150 m³/h change over.
        // Outdoor air chosen for its enthalpy may be warmer than the extract air; then all
        // recirculation stops, and the negative cooling raises the need left.
        const double flow = coolingPerFlow > 0 ? cooling / coolingPerFlow : unit.m_recirculatedFlow;
        unit.m_recirculatedFlow -= flow;
        m_ventilation.outdoorFlows.AddBalanced(flow);
        m_zoneFlows.outflow += flow;
        m_zoneFlows.exhaust += flow;
        need.power -= cooling;
    }
    return need;
}

}  // namespace qel
