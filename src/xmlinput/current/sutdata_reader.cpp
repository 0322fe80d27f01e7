// The frame of the systems file, its options and its operating cases.
#include "xmlinput/current/sutdata_reader.h"

#include "numeric/units.h"
#include "xmlinput/attributes.h"
#include "xmlinput/current/autdata_reader.h"
#include "xmlinput/current/elements.h"

namespace qel {
namespace {

constexpr Attribute<HotWater> kHotWaterAttributes[] = {
    {"cold_water_temperature", &HotWater::m_coldWaterTemperature},
    {"hot_water_temperature", &HotWater::m_hotWaterTemperature},
    {"recovery_to_hot_water_efficiency", &HotWater::m_hotWaterRecoveryEfficiency},
    {"hot_water_internal_loss", &HotWater::m_hotWaterInternalLoss},
    {"hot_water_external_loss", &HotWater::m_hotWaterExternalLoss},
};

// At 0 these would make the set points follow the outdoor temperature for most of the year.
constexpr Attribute<Operation> kDesignTemperatureAttributes[] = {
    {"design_heating_min", &Operation::m_designHeatingMin, WhenAbsent::Keep},
    {"design_cooling_max", &Operation::m_designCoolingMax, WhenAbsent::Keep},
};

constexpr Attribute<CDriftfalldata> kUsageAttributes[] = {
    {"name", &CDriftfalldata::m_name},
    {"person", &CDriftfalldata::m_person},
    {"process", &CDriftfalldata::m_process},
    {"moisture", &CDriftfalldata::m_moisture},
    {"hot_water", &CDriftfalldata::m_hotWater},
    {"max_temperature", &CDriftfalldata::m_maxTemperature},
    {"min_temperature", &CDriftfalldata::m_minTemperature},
    {"min_temperature_passive_force", &CDriftfalldata::m_minTemperaturePassiveForce},
};

}  // namespace

bool CSutdataReader::ReadFile(std::string_view path) {
    const CXmlNode root = OpenDocument(m_xmlFile, path, "sutdata", m_model);
    // The activities file comes last and is opened only when the options and all systems have been
    // read without failure.
    return root && CheckVersion(root, ReportVersion::Found, m_model) && ReadOptions(root) &&
           ReadBuildingSystems(root) && CAutdataReader(m_model, m_choices).Open(m_choices.m_activitiesFile);
}

// Shares the heat pump and solar panel steps with ReadFile, but skips the options, the other
// systems and the activities file. It still relies on m_choices, which the reader was given when
// it was created.
bool CSutdataReader::ReadSystemsFile(std::string_view path) {
    const CXmlNode root = OpenDocument(m_xmlFile, path, "sutdata", m_model);
    const CXmlNode heating = Require(Require(root, "building_systems", m_model), "heating_systems", m_model);
    return heating && ReadHeatPumps(heating) && ReadSolarPanels(heating);
}

bool CSutdataReader::ReadOptions(CXmlNode root) {
    const CXmlNode options = Require(root, "options", m_model);
    if (!options) return false;
    ReadAttributes(options, kHotWaterAttributes, m_model);
    // These two fields keep the values that the model already holds when the file does not give
    // them.
    ReadAttributes(options, kDesignTemperatureAttributes, m_model);
    // The file has a percentage and the model a share, so 50 is stored as 0.5.
    m_model.m_processToHeat = ShareFromPercent(ReadNumber(options, "process_to_heat"));
    return true;
}

bool CSutdataReader::ReadBuildingSystems(CXmlNode root) {
    const CXmlNode systems = Require(root, "building_systems", m_model);
    // Usage, ventilation, heating and cooling are read in this order, and the first failure leaves
    // the later groups unread.
    return systems && ReadUndefinedSystems(systems) && ReadVentilationSystems(systems) && ReadHeatingSystems(systems) &&
           ReadCoolingSystems(systems);
}

bool CSutdataReader::ReadUndefinedSystems(CXmlNode systems) {
    // The usages lie three levels down, in undefined_systems, usage_controlled and usage. Each
    // level has its own method, so a failure names the level that is missing.
    const CXmlNode undefinedSystems = Require(systems, "undefined_systems", m_model);
    return undefinedSystems && ReadUsageControlled(undefinedSystems);
}

bool CSutdataReader::ReadUsageControlled(CXmlNode undefinedSystems) {
    const CXmlNode cases = Require(undefinedSystems, "usage_controlled", m_model);
    return cases && ReadUsage(cases);
}

bool CSutdataReader::ReadUsage(CXmlNode cases) {
    const CXmlNode first = Require(cases, "usage", m_model);
    if (!first) return false;
    for (const CXmlNode element : first.WithNamesakes()) {
        // Every usage is added, not only the chosen one. The new entry is created in the model
        // first and then filled in place.
        ReadAttributes(element, kUsageAttributes, m_model.m_operatingCases.emplace_back());
    }
    return true;
}

CXmlNode CSutdataReader::RequireChosen(CXmlNode list, std::string_view name, std::string_view chosenName,
                                       MessageCode unknown) {
    const CXmlNode first = Require(list, name, m_model);
    const CXmlNode chosen = FindChosen(first, chosenName);
    // The test of first avoids a second error: when the list has no such element, Require has
    // already recorded that. If the list holds A and B but C is chosen, the unknown name C is
    // recorded. Both cases return a null node, which the caller must check.
    if (first && !chosen) m_model.AddError(unknown, chosenName);
    return chosen;
}

// Returning true lets a caller end with this call and still keep its chain of && going. The
// recorded text is then the only sign that the chosen system was not read.
bool CSutdataReader::GoOnWithout(const std::string& chosenName, const std::string& list) {
    m_model.AddError(MessageCode::FreeText,
                     "The chosen system " + chosenName + " is left out: the systems file has no " + list);
    return true;
}

}  // namespace qel
