// Numbers that no building or system can have below zero, where zero means none. Below it they would turn a loss
// into a gain or a use of energy into a supply: ventilation that heats the house, negative sun, negative fan power.
// Also the warning for hot water that is no warmer than the cold.
#include <algorithm>
#include <span>
#include <string_view>

#include "model/check/findings.h"
#include "model/check/input_check.h"
#include "platform/numbers.h"

namespace qel {
namespace {

/// Where a project writes a number.
struct Spelling {
    // Both parts go into the message word for word, so an element may carry more than a tag:
    // "ventilation_state of" yields The ventilation_state of "Day" has supply="...".
    std::string_view element, attribute;
};

/// A number that must not be negative, as the current form and the legacy one write it. A legacy project that has
/// no such attribute is told the current form's name.
template <class Record>
struct NonNegative {
    // A pointer to the member rather than a value, so one constant table serves all records of the
    // type; CheckSigns applies it to the record it is given.
    double Record::*member;
    Spelling current;
    Spelling legacy{};
};

// This table and the site's are checked with an empty name, so their messages go straight from the
// element to "has".
constexpr NonNegative<Building> kBuildingNumbers[] = {
    {&Building::m_buildingVolume, {"building", "volume"}, {"ventilationvolume", "default"}},
};

constexpr NonNegative<Site> kSiteNumbers[] = {
    {&Site::m_airPressure, {"environment_misc", "air_pressure"}, {"environmentdata", "airpressure"}},
};

// Applied to a window only when some building part bears its name.
constexpr NonNegative<CWDOPartData> kWindowNumbers[] = {
    {&CWDOPartData::m_glassPart, {"window", "glass_part"}, {"buildingpart", "glasspart"}},
    {&CWDOPartData::m_solarTransmissionTotal, {"window", "solar_transmission_total"}, {"buildingpart", "solartr"}},
    {&CWDOPartData::m_solarTransmissionDirect, {"window", "solar_transmission_direct"}, {"buildingpart", "solardr"}},
    {&CWDOPartData::m_uValue, {"window", "u_value"}, {"buildingpart", "uvalue"}},
};

// Checked for each operating case, so the same attribute can be reported several times, each time
// with its case's name.
constexpr NonNegative<CDriftfalldata> kUsageNumbers[] = {
    {&CDriftfalldata::m_person, {"usage", "person"}, {"case", "value_person"}},
    {&CDriftfalldata::m_hotWater, {"usage", "hot_water"}, {"case", "value_hotw"}},
};

// A legacy project's flows are those of its ventilation times the case's q.
constexpr NonNegative<CDrifttidsData> kScheduledFlows[] = {
    {&CDrifttidsData::m_supplyFlow, {"ventilation_state of", "supply"}, {"vent", "iairflow"}},
    {&CDrifttidsData::m_exhaustFlow, {"ventilation_state of", "exhaust"}, {"vent", "eairflow"}},
};

// Each number is judged by itself. A negative pressure together with a negative efficiency gives
// two errors, although the signs would cancel in a quotient of the two.
constexpr NonNegative<CVentAggrData7> kFanNumbers[] = {
    {&CVentAggrData7::m_supplyFanEfficiency, {"ventilation_time", "supply_fan_efficiency"}, {"vent", "iaireff"}},
    {&CVentAggrData7::m_exhaustFanEfficiency, {"ventilation_time", "exhaust_fan_efficiency"}, {"vent", "eaireff"}},
    {&CVentAggrData7::m_supplyFanPressure, {"ventilation_time", "supply_fan_pressure"}, {"vent", "iairpressure"}},
    {&CVentAggrData7::m_exhaustFanPressure, {"ventilation_time", "exhaust_fan_pressure"}, {"vent", "eairpressure"}},
};

// In a legacy project, the "vent" of "passive_vav".
constexpr NonNegative<Ventilation> kExtraAirNumbers[] = {
    {&Ventilation::m_ventSupplyFlow, {"ventilation_temperature", "supply_flow"}, {"vent", "iairflow"}},
    {&Ventilation::m_ventExhaustFlow, {"ventilation_temperature", "exhaust_flow"}, {"vent", "eairflow"}},
    {&Ventilation::m_ventSupplyFanPressure,
     {"ventilation_temperature", "supply_fan_pressure"},
     {"vent", "iairpressure"}},
    {&Ventilation::m_ventExhaustFanPressure,
     {"ventilation_temperature", "exhaust_fan_pressure"},
     {"vent", "eairpressure"}},
    {&Ventilation::m_ventSupplyFanEfficiency,
     {"ventilation_temperature", "supply_fan_efficiency"},
     {"vent", "iaireff"}},
    {&Ventilation::m_ventExhaustFanEfficiency,
     {"ventilation_temperature", "exhaust_fan_efficiency"},
     {"vent", "eaireff"}},
};

// The legacy spelling is left out, which leaves its element an empty view. CheckSigns tests for
// just that before it falls back on the current spelling.
constexpr NonNegative<HotWater> kHotWaterNumbers[] = {
    {&HotWater::m_hotWaterInternalLoss, {"options", "hot_water_internal_loss"}},
    {&HotWater::m_hotWaterExternalLoss, {"options", "hot_water_external_loss"}},
};

constexpr NonNegative<Heater> kHeaterNumbers[] = {
    {&Heater::m_heaterPumpQuota, {"heater", "circulation_pump_electricity_quota"}},
    {&Heater::m_heaterPumpPower, {"heater", "circulation_pump_electricity_power"}},
};

// The same member as in the district table, under another element. The cooler type picks one of
// the two, so a bad quota is reported once and under the element that belongs to that cooler.
constexpr NonNegative<Cooling> kWaterCoolerNumbers[] = {
    {&Cooling::m_coolingPumpQuota,
     {"water", "circulation_pump_electricity_quota"},
     {"coolingval", "circulation_pump_electricity_quota"}},
};

// In a legacy project this table and the previous one lead to the same words; they differ in the
// current form only.
constexpr NonNegative<Cooling> kDistrictCoolerNumbers[] = {
    {&Cooling::m_coolingPumpQuota,
     {"district", "circulation_pump_electricity_quota"},
     {"coolingval", "circulation_pump_electricity_quota"}},
};

constexpr NonNegative<CSolarCollectData> kPanelNumbers[] = {
    {&CSolarCollectData::m_circulationPumpElectricityQuota,
     {"panel", "circulation_pump_electricity_quota"},
     {"solarpanel_thermal", "circulation_pump_electricity_quota"}},
};

/// Reports each number of the record that is below zero. `name` is the record's, or empty for the project's own.
template <class Record>
void CheckSigns(const Record& record, std::span<const NonNegative<Record>> numbers, std::string_view name, bool legacy,
                ErrorList& errors) {
    // Goes through the whole table without stopping at the first fault, so a record with three
    // negative numbers gives three messages.
    for (const auto& [member, current, legacyForm] : numbers) {
        const double value = record.*member;
        // Zero, minus zero and NaN all go past, since none of them compares below zero. Testing
        // for value >= 0 instead would report a NaN as negative.
        if (!(value < 0)) continue;
        // For a legacy project a bad air pressure is named by environmentdata and airpressure, but
        // a bad internal hot water loss by options and hot_water_internal_loss, as that entry has
        // no legacy spelling.
        const Spelling& spelling = legacy && !legacyForm.element.empty() ? legacyForm : current;
        std::string text = "The ";
        text.append(spelling.element);
        // Puts the name in quotes after the element, as in The window "North" has u_value="...".
        if (!name.empty()) text.append(" \"").append(name).append("\"");
        NumberBuffer buffer;
        text.append(" has ").append(spelling.attribute).append("=\"").append(FormatDouble(value, buffer));
        ReportText(errors, text + "\", which can't be negative");
    }
}

/// Each flow of a schedule once, at its first period below zero.
void CheckScheduledFlows(const CDriftData& hourSet, bool legacy, ErrorList& errors) {
    // The flows are the outer loop so that each gets its own search through the days. With supply
    // below zero on the first and third day and exhaust on the second, the result is two messages:
    // the first day's supply and the second day's exhaust.
    for (const NonNegative<CDrifttidsData>& flow : kScheduledFlows) {
        for (const auto& day : hourSet.m_days) {
            // This condition must stay the same as the one in CheckSigns. If it let more through,
            // CheckSigns would report nothing, and the break below would still end the search.
            const auto period = std::ranges::find_if(day, [&](const CDrifttidsData& p) { return p.*flow.member < 0; });
            if (period == day.end()) continue;
            // A span of one entry lets the general check word the message. The name given is the
            // schedule's, so the message does not tell which period it was.
            CheckSigns(*period, std::span(&flow, 1), hourSet.m_name, legacy, errors);
            // Ends the walk through the days for this flow; the next flow starts again at the
            // first day.
            break;
        }
    }
}

}  // namespace

void CQEL02Data::WarnOfColdHotWater() {
    // Use per apartment counts as well as use by area or case, and one case that draws water is
    // enough. A negative use does not count as drawn.
    const bool drawn = std::ranges::any_of(m_operatingCases, [](const CDriftfalldata& usage) {
        return usage.m_hotWater > 0 || usage.m_hotWaterPerApartment > 0;
    });
    // Without any draw the two temperatures are left alone. Equal ones give the warning too: 55
    // over 8 returns here, 10 over 10 does not.
    if (!drawn || m_hotWaterTemperature > m_coldWaterTemperature) return;
    NumberBuffer hot, cold;
    const std::string hotText(FormatDouble(m_hotWaterTemperature, hot));
    const std::string coldText(FormatDouble(m_coldWaterTemperature, cold));
    // Names the attributes as the project's own form spells them, so that the user can search for
    // them.
    const std::string text =
        m_legacyForm ? "hotwatertemp=\"" + hotText + "\" is not above coldwatertemp=\"" + coldText
                     : "hot_water_temperature=\"" + hotText + "\" is not above cold_water_temperature=\"" + coldText;
    // Both wordings above stop inside the quotes of the last number; the quote added here closes
    // them.
    AddError(MessageCode::FreeText, "Hot water is drawn, but " + text + "\"");
}

// Runs the tables against the parts of the model, in turn. The model itself is passed as the
// record where it holds the numbers directly, and the entries of its lists where they do.
void CheckSigns(const CQEL02Data& model, ErrorList& errors) {
    const bool legacy = model.m_legacyForm;
    // The record type must be written out. Deduction would take the whole model for the record,
    // and it cannot turn a table, which is an array, into a span.
    CheckSigns<Building>(model, kBuildingNumbers, {}, legacy, errors);
    CheckSigns<Site>(model, kSiteNumbers, {}, legacy, errors);
    for (const CWDOPartData& window : model.m_windowParts) {
        // An entry that no building part refers to is passed over, so a negative value in it stays
        // unreported until it is used. One that several parts use is still reported once.
        if (std::ranges::count(model.m_buildingParts, window.m_name, &CByggtekData::m_partName) == 0) continue;
        CheckSigns<CWDOPartData>(window, kWindowNumbers, window.m_name, legacy, errors);
    }
    for (const CDriftfalldata& usage : model.m_operatingCases) {
        CheckSigns<CDriftfalldata>(usage, kUsageNumbers, usage.m_name, legacy, errors);
    }
    for (const CDriftData& hourSet : model.m_hourSets) CheckScheduledFlows(hourSet, legacy, errors);
    for (const CVentAggrData7& unit : model.m_ventilationUnits) {
        CheckSigns<CVentAggrData7>(unit, kFanNumbers, unit.m_name, legacy, errors);
    }
    CheckSigns<Ventilation>(model, kExtraAirNumbers, {}, legacy, errors);
    CheckSigns<HotWater>(model, kHotWaterNumbers, {}, legacy, errors);
    CheckSigns<Heater>(model, kHeaterNumbers, {}, legacy, errors);
    // The passive and the dx cooler have no table here, so a pump quota left over in such a
    // project is not looked at.
    if (model.m_coolerType == CoolerType::WaterMachine) {
        CheckSigns<Cooling>(model, kWaterCoolerNumbers, {}, legacy, errors);
    } else if (model.m_coolerType == CoolerType::District) {
        CheckSigns<Cooling>(model, kDistrictCoolerNumbers, {}, legacy, errors);
    }
    // Only the chosen collector is checked. A name that is not in the catalogue gives null and is
    // passed over silently here; CheckSolarCollectors reports it.
    if (const CSolarCollectData* panel = FindByName(model.m_solarCollectors, model.m_solarCollectorName)) {
        CheckSigns<CSolarCollectData>(*panel, kPanelNumbers, panel->m_name, legacy, errors);
    }
}

}  // namespace qel
