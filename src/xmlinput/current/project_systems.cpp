// The project file's choice among the systems of the systems file.
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "numeric/units.h"
#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/qutdata_reader.h"
#include "xmlinput/current/sutdata_reader.h"

namespace qel {
namespace {

constexpr double kShareTolerance = 1e-6;  // %, since decimal shares seldom add up exactly in binary

constexpr Attribute<CHeatpumpData1> kHeatPumpUnitAttributes[] = {
    {"name", &CHeatpumpData1::m_name},
    {"effect_share", &CHeatpumpData1::m_effectShare},
};

// Ties an element of the project file to the member of ProjectChoices that receives its name, so
// that one loop can handle required and optional systems alike.
struct ChoiceElement {
    std::string_view element;
    std::string ProjectChoices::*name;
    std::optional<MessageCode> whenNotChosen;  ///< nothing for a system that a building can do without
};

constexpr ChoiceElement kChoiceElements[] = {
    {"heater", &ProjectChoices::m_heaterName, MessageCode::NoHeaterChosen},
    {"cooler", &ProjectChoices::m_coolerName, MessageCode::NoCoolerChosen},
    {"undefined_system", &ProjectChoices::m_undefinedSystemName, MessageCode::NoUsageUnitChosen},
    {"fuel_heater", &ProjectChoices::m_fuelHeaterName},
    {"heat_pump_air", &ProjectChoices::m_airHeatPumpName},
    {"solar_panel", &ProjectChoices::m_solarPanelName},
    {"cooling_machine", &ProjectChoices::m_coolingMachineName},
    {"district_cooler", &ProjectChoices::m_districtCoolerName},
    {"ventilation_temperature", &ProjectChoices::m_ventilationTemperatureName},
};

/// As "%f".
std::string WithSixDecimals(double value) {
    constexpr int kDecimals = 6;
    // Room for the longest result: a sign, 309 digits before the point, the point and 6 decimals
    // make 317 characters, and the buffer has 308 + 12 = 320. A smaller one could make to_chars
    // fail.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * kDecimals> buffer{};
    // to_chars writes no terminating zero, so the string is built from the start of the buffer up
    // to the returned end. 99.5 becomes "99.500000".
    return {buffer.begin(),
            std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, kDecimals).ptr};
}

}  // namespace

bool CQutdataReader::ReadBuildingSystems(CXmlNode building) {
    const CXmlNode systems = Require(building, "building_systems", m_model);
    // The order matters at the end of the chain: ReadSystemChoices must have filled m_choices
    // before the systems file is read, since that reader picks its records by those names.
    return systems && ReadHeatPumpsWater(systems) && ReadVentilationSystemsTime(systems) &&
           ReadSystemChoices(systems) && CSutdataReader(m_model, m_choices).ReadFile(m_choices.m_systemsFile);
}

bool CQutdataReader::ReadHeatPumpsWater(CXmlNode systems) {
    const CXmlNode pumps = Find(systems, "heat_pumps_water");
    // A project without heat pump units is valid, but a list without a single pump is not.
    if (!pumps) return true;
    const CXmlNode first = Require(pumps, "pump", m_model);
    if (!first) return false;

    double shares = 0;
    for (const CXmlNode element : first.WithNamesakes()) {
        // Each unit goes straight into the model, so the units remain there even when the check of
        // the sum fails.
        CHeatpumpData1& unit = m_model.m_heatPumpUnits.emplace_back();
        ReadAttributes(element, kHeatPumpUnitAttributes, unit);
        shares += unit.m_effectShare;
    }
    // Shares of 33.3, 33.3 and 33.4 pass even if their binary sum misses 100 by a rounding error,
    // while 60 and 39.9 fail and are reported as "99.900000".
    if (std::abs(shares - kWholePercent) <= kShareTolerance) return true;
    return m_model.Fail(MessageCode::PumpSharesNot100, WithSixDecimals(shares));
}

bool CQutdataReader::ReadVentilationSystemsTime(CXmlNode systems) {
    const CXmlNode units = Find(systems, "ventilation_systems_time");
    if (!units) return true;
    const CXmlNode first = Require(units, "ventilation_time", m_model);
    if (!first) return false;

    for (const CXmlNode element : first.WithNamesakes()) {
        const std::string name = element.GetAttribute("name");
        // The one name in the file serves both as the unit's own name and as the name of its
        // activity unit.
        m_model.m_ventilationUnits.push_back({.m_name = name, .m_activityUnitName = name});
    }
    return true;
}

bool CQutdataReader::ReadSystemChoices(CXmlNode systems) {
    for (const auto& [element, name, whenNotChosen] : kChoiceElements) {
        // An optional system that is not named gets an empty name and the loop goes on. A required
        // one ends it, in the order of the table: without heater and cooler, only the heater is
        // reported.
        m_choices.*name = Find(systems, element).GetAttribute("name");
        if (whenNotChosen && (m_choices.*name).empty()) return m_model.Fail(*whenNotChosen);
    }
    // The choices belong to this reader, so the name is copied to the model, where it remains
    // available after the read.
    m_model.m_chosenCoolingMachineName = m_choices.m_coolingMachineName;
    return true;
}

}  // namespace qel
