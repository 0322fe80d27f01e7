// The ventilation in the systems file: units that run to a schedule, and extra air for a room that is too warm.
#include "numeric/units.h"
#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/sutdata_reader.h"

namespace qel {
namespace {

// Reads the two kinds of ventilation into the model. For scheduled units, the units and their
// names must already be in m_ventilationUnits: each is looked up by name, gets its fan values, and
// adds one entry to m_ventilationControls. Temperature-controlled ventilation is a single chosen
// element whose values go into the model itself. This has to run before the cooling systems are
// read, since the check of a dx machine's coil searches the controls for dx_cooler.
constexpr Attribute<CVentAggrData7> kFanAttributes[] = {
    {"supply_fan_efficiency", &CVentAggrData7::m_supplyFanEfficiency},
    {"exhaust_fan_efficiency", &CVentAggrData7::m_exhaustFanEfficiency},
    {"supply_fan_pressure", &CVentAggrData7::m_supplyFanPressure},
    {"exhaust_fan_pressure", &CVentAggrData7::m_exhaustFanPressure},
};

// "entalphy" is how the format spells it.
constexpr Attribute<CReglerData> kControlAttributes[] = {
    {"recirculation", &CReglerData::m_recirculation},
    {"flow_adjustment", &CReglerData::m_flowAdjustment},
    {"cooling_supply_air_temperature", &CReglerData::m_coolingSupplyAir},
    {"preheating_supply_air_temperature", &CReglerData::m_preheatSupplyAir},
    {"preheating_supply_air_water_heating", &CReglerData::m_preheatWaterHeating},
    {"recovery", &CReglerData::m_recovery},
    {"cool_recovery_vent", &CReglerData::m_coolRecoveryVent},
    {"cool_recovery_room", &CReglerData::m_coolRecoveryRoom},
    {"heat_recovery_room", &CReglerData::m_heatRecoveryRoom},
    {"recovery_locked_efficiency", &CReglerData::m_recoveryLockedEfficiency},
    {"recirculation_locked_efficiency", &CReglerData::m_recirculationLockedEfficiency},
    {"supply_air_from_other_zones", &CReglerData::m_supplyAirFromOtherZones},
    {"dx_cooler", &CReglerData::m_dxCooler},
    {"exhaust_air_heat_pump", &CReglerData::m_exhaustAirHeatPump},
    {"reduced_recirculation_cooling", &CReglerData::m_reducedRecirculationCooling},
    {"reduced_recirculation_constrain_outdoor_temp", &CReglerData::m_reducedRecirculationConstrainOutdoorTemp},
    {"reduced_recirculation_constrain_outdoor_entalphy", &CReglerData::m_reducedRecirculationConstrainOutdoorEnthalpy},
    {"reduced_recirculation_constrain_indoor_temp", &CReglerData::m_reducedRecirculationConstrainIndoorTemp},
    {"reduced_recirculation_max_outdoor_temp", &CReglerData::m_reducedRecirculationMaxOutdoorTemp},
    {"reduced_recirculation_max_outdoor_entalphy", &CReglerData::m_reducedRecirculationMaxOutdoorEnthalpy},
    {"reduced_recirculation_max_indoor_temp", &CReglerData::m_reducedRecirculationMaxIndoorTemp},
};

/// A line's four attributes are these two names, each followed by "_low" and by "_high".
struct LineAttributes {
    // Which of the control's lines to fill. A pointer to member lets the loop in ReadControl treat
    // the five lines alike.
    ControlLine CReglerData::*line;
    std::string_view value;
    std::string_view outdoorTemperature;
};

// The flow line, for example, is read from flow_low, flow_high, flow_outdoor_temperature_low and
// flow_outdoor_temperature_high. Some names, such as "recirculation", also exist without an ending
// in kControlAttributes, where they fill a different field.
constexpr LineAttributes kLineAttributes[] = {
    {&CReglerData::m_flowLine, "flow", "flow_outdoor_temperature"},
    {&CReglerData::m_recoveryLine, "recovery_efficiency", "recovery_outdoor_temperature"},
    {&CReglerData::m_recirculationLine, "recirculation", "recirculation_outdoor_temperature"},
    {&CReglerData::m_preheatLine, "preheating_supply_air_temperature", "preheating_supply_air_outdoor_temperature"},
    {&CReglerData::m_coolingLine, "cooling_supply_air_temperature", "cooling_supply_air_outdoor_temperature"},
};

// The endings are the same as in kLineTemperatures but lead to other fields, so the two tables
// must not be swapped or merged.
constexpr Attribute<ControlLine> kLineValues[] = {
    {"_low", &ControlLine::m_low},
    {"_high", &ControlLine::m_high},
};

constexpr Attribute<ControlLine> kLineTemperatures[] = {
    {"_low", &ControlLine::m_outdoorTempLow},
    {"_high", &ControlLine::m_outdoorTempHigh},
};

constexpr Attribute<Ventilation> kTemperatureControlAttributes[] = {
    {"active_cooling", &Ventilation::m_ventActiveCooling},
    {"active_supply_air_low", &Ventilation::m_ventActiveSupplyAirLow},
    {"active_heat_exchange_efficiency", &Ventilation::m_ventActiveHeatExchangeEfficiency},
    {"passive_force", &Ventilation::m_ventPassiveForce},
    {"passive_room_supply_temperature_diff_low", &Ventilation::m_ventPassiveRoomSupplyDiff},
    {"supply_flow", &Ventilation::m_ventSupplyFlow},
    {"exhaust_flow", &Ventilation::m_ventExhaustFlow},
    {"supply_fan_pressure", &Ventilation::m_ventSupplyFanPressure},
    {"exhaust_fan_pressure", &Ventilation::m_ventExhaustFanPressure},
    {"supply_fan_efficiency", &Ventilation::m_ventSupplyFanEfficiency},
    {"exhaust_fan_efficiency", &Ventilation::m_ventExhaustFanEfficiency},
};

CReglerData ReadControl(CXmlNode element) {
    // The name is set here because kControlAttributes does not contain it. It tells which unit the
    // control belongs to.
    CReglerData control{.m_name = element.GetAttribute("name")};
    ReadAttributes(element, kControlAttributes, control);
    // True just for the word "entalphy", in the format's own spelling. Anything else, including an
    // absent attribute, gives false.
    control.m_reducedRecirculationControl = element.GetAttribute("reduced_recirculation_control") == "entalphy";
    // Each pass fills one line in two steps: its values at the low and high ends, then the outdoor
    // temperatures at those ends.
    for (const auto& [line, value, outdoorTemperature] : kLineAttributes) {
        ReadPrefixedAttributes(element, value, kLineValues, control.*line);
        ReadPrefixedAttributes(element, outdoorTemperature, kLineTemperatures, control.*line);
    }
    // Of the five lines, just the flow is converted from percent to a share; the others keep their
    // values as read. This must follow the loop, which would otherwise overwrite the converted
    // values, and must happen once, or they would be scaled twice.
    control.m_flowLine.m_low = ShareFromPercent(control.m_flowLine.m_low);
    control.m_flowLine.m_high = ShareFromPercent(control.m_flowLine.m_high);
    return control;
}

}  // namespace

bool CSutdataReader::ReadVentilationSystems(CXmlNode systems) {
    const CXmlNode ventilation = Find(systems, "ventilation_systems");
    if (!ventilation) {
        // When the whole element is missing, a project with no temperature-controlled ventilation
        // chosen carries on; otherwise GoOnWithout decides.
        const std::string& chosen = m_choices.m_ventilationTemperatureName;
        return chosen.empty() || GoOnWithout(chosen, "ventilation_systems");
    }
    return ReadTimeControlledVentilation(ventilation) && ReadTemperatureControlledVentilation(ventilation);
}

bool CSutdataReader::ReadTimeControlledVentilation(CXmlNode ventilation) {
    auto& units = m_model.m_ventilationUnits;
    // With no scheduled units in the project, the time_controlled list is not required.
    if (units.empty()) return true;
    const CXmlNode list = Require(ventilation, "time_controlled", m_model);
    if (!list) return false;

    const CXmlNode first = Find(list, "ventilation_time");
    // Runs from the last unit to the first, so the controls come out in reverse: units A, B and C
    // give controls C, B and A. Code that pairs the two lists must match by name or allow for
    // this, not use the same index.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        const CXmlNode element = FindChosen(first, unit->m_name);
        // One unknown unit fails the whole step, though the units already handled keep their fan
        // values and controls.
        if (!element) return m_model.Fail(MessageCode::UnknownVentilationUnit, unit->m_name);
        // The fan values go into the existing unit, while the rest of the same element becomes a
        // separate control.
        ReadAttributes(element, kFanAttributes, *unit);
        m_model.m_ventilationControls.push_back(ReadControl(element));
    }
    return true;
}

bool CSutdataReader::ReadTemperatureControlledVentilation(CXmlNode ventilation) {
    const std::string& name = m_choices.m_ventilationTemperatureName;
    if (name.empty()) return true;
    const CXmlNode list = Require(ventilation, "temperature_controlled", m_model);
    if (!list) return false;
    const CXmlNode element = FindChosen(Find(list, "ventilation_temperature"), name);
    if (!element) return m_model.Fail(MessageCode::UnknownTemperatureVentilation, name);

    // The values go into fields of the model, not into a list, so there is room for one such
    // ventilation.
    ReadAttributes(element, kTemperatureControlAttributes, m_model);
    // Just the exact text "active-passive" puts active first; an absent or other sequence means
    // passive first.
    const bool activeFirst = element.GetAttribute("control_sequence") == "active-passive";
    m_model.m_ventControlSequence = activeFirst ? ControlSequence::ActiveFirst : ControlSequence::PassiveFirst;
    return true;
}

}  // namespace qel
