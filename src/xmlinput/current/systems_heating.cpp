// The heater, the fuel heater and the solar panel in the systems file.
#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/sutdata_reader.h"

namespace qel {
namespace {

// Reads the heating side of the systems file into the model: the heater, an optional fuel heater,
// the heat pumps and an optional solar panel. ReadHeatingSystems runs these in that order and
// stops at the first that returns false. A heater is required, while an empty name in m_choices
// skips the fuel heater or the solar panel. Most values go by attribute table straight into the
// model; the solar panel is split between an entry in a list and fields of the model itself.
constexpr Attribute<Heater> kHeaterAttributes[] = {
    {"constrain_power", &Heater::m_heaterConstrainPower},
    {"power_constraint", &Heater::m_heaterPowerConstraint},
    {"circulation_pump_electricity_quota", &Heater::m_heaterPumpQuota},
    {"circulation_pump_electricity_power", &Heater::m_heaterPumpPower},
    {"supply_temperature_high", &Heater::m_heaterSupplyTempHigh},
    {"supply_temperature_low", &Heater::m_heaterSupplyTempLow},
    {"drain_temperature_high", &Heater::m_heaterDrainTempHigh},
    {"drain_temperature_low", &Heater::m_heaterDrainTempLow},
    {"outside_temperature_low", &Heater::m_heaterOutsideTempLow},
    {"outside_temperature_high", &Heater::m_heaterOutsideTempHigh},
    {"water_radiator_share", &Heater::m_waterRadiatorShare},
    {"indoor_power_low", &Heater::m_heaterIndoorPowerLow},
    {"indoor_power_high", &Heater::m_heaterIndoorPowerHigh},
};

// There is no entry for an empty word, so a heater that does not state its sensor is refused by
// ReadHeater.
constexpr Word<ControlSensor> kControlSensors[] = {
    {"indoor", ControlSensor::Indoor},
    {"outdoor", ControlSensor::Outdoor},
};

constexpr Attribute<FuelHeater> kFuelHeaterAttributes[] = {
    {"power", &FuelHeater::m_fuelHeaterPower},
    {"efficiency", &FuelHeater::m_fuelHeaterEfficiency},
    {"circulation_fan_power", &FuelHeater::m_fuelHeaterCirculationFanPower},
    {"circulation_fan_power_cont", &FuelHeater::m_fuelHeaterCirculationFanPowerCont},
    {"draft_fan_power", &FuelHeater::m_fuelHeaterDraftFanPower},
};

constexpr Attribute<CSolarCollectData> kPanelAttributes[] = {
    {"name", &CSolarCollectData::m_name},
    {"absorption_coefficient", &CSolarCollectData::m_absorptionCoefficient},
    {"accumulator_heat_loss", &CSolarCollectData::m_accumulatorHeatLoss},
    {"accumulator_volume", &CSolarCollectData::m_accumulatorVolume},
    {"loss_coefficient_high", &CSolarCollectData::m_lossCoefficientHigh},
    {"loss_coefficient_low", &CSolarCollectData::m_lossCoefficientLow},
    {"work_temperature_low", &CSolarCollectData::m_workTemperatureLow},
    {"work_temperature_high", &CSolarCollectData::m_workTemperatureHigh},
    {"circulation_pump_electricity_quota", &CSolarCollectData::m_circulationPumpElectricityQuota},
};

// Where and how the panel is mounted, kept in the model itself. The name is read here as well as
// in kPanelAttributes, so that the model's fields and the entry in m_solarCollectors carry the
// same one.
constexpr Attribute<SolarHeating> kPanelPlacementAttributes[] = {
    {"name", &SolarHeating::m_solarCollectorName},
    {"area", &SolarHeating::m_solarCollectorArea},
    {"tilt", &SolarHeating::m_solarCollectorTilt},
    {"rotate", &SolarHeating::m_solarCollectorRotation},
    {"horizontal_angle", &SolarHeating::m_solarCollectorHorizonAngle},
};

// Collects the properties of the panel itself; its area and angles are read separately by
// ReadSolarPanels.
CSolarCollectData ReadSolarPanel(CXmlNode element) {
    CSolarCollectData panel;
    ReadAttributes(element, kPanelAttributes, panel);
    // The target is a set of bits, tested with the same constants as for heat pumps, but here no
    // value is refused. A target with neither bit set leaves both flags false.
    const int target = ReadInteger(element, "target");
    panel.m_targetBit0 = (target & kTargetHeating) != 0;
    panel.m_targetBit1 = (target & kTargetHotWater) != 0;
    // Just the word "simple" selects the simple model; an absent or unknown word gives Detailed
    // without a message.
    panel.m_model = element.GetAttribute("model") == "simple" ? CollectorModel::Simple : CollectorModel::Detailed;
    return panel;
}

}  // namespace

bool CSutdataReader::ReadHeatingSystems(CXmlNode systems) {
    const CXmlNode heating = Require(systems, "heating_systems", m_model);
    return heating && ReadHeaters(heating) && ReadFuelHeaters(heating) && ReadHeatPumps(heating) &&
           ReadSolarPanels(heating);
}

bool CSutdataReader::ReadHeaters(CXmlNode heating) {
    const CXmlNode heaters = Require(heating, "heaters", m_model);
    return heaters && ReadHeater(heaters);
}

bool CSutdataReader::ReadHeater(CXmlNode heaters) {
    const CXmlNode heater = RequireChosen(heaters, "heater", m_choices.m_heaterName, MessageCode::UnknownHeater);
    if (!heater) return false;

    ReadAttributes(heater, kHeaterAttributes, m_model);
    // The attribute is used twice: the table reads it into m_heaterConstrainPower, and here its
    // text is compared with the special word "phony", which that field does not show.
    m_model.m_heaterPhony = heater.GetAttribute("constrain_power") == "phony";
    const auto sensor = ValueOfWord(kControlSensors, heater.GetAttribute("control_sensor"));
    // By now the heater's other values are in the model, so a failure here leaves them behind.
    if (!sensor) return m_model.Fail(MessageCode::UnknownControlSensor, m_choices.m_heaterName);
    m_model.m_heaterControlSensor = *sensor;
    return true;
}

bool CSutdataReader::ReadFuelHeaters(CXmlNode heating) {
    const std::string& name = m_choices.m_fuelHeaterName;
    if (name.empty()) return true;
    const CXmlNode heaters = Find(heating, "fuel_heaters");
    // A missing list is treated differently from a missing heater. Without the list, GoOnWithout
    // decides whether the reading continues; with a list that lacks the chosen name,
    // ReadFuelHeater returns false.
    return heaters ? ReadFuelHeater(heaters) : GoOnWithout(name, "fuel_heaters");
}

bool CSutdataReader::ReadFuelHeater(CXmlNode heaters) {
    const CXmlNode heater =
        RequireChosen(heaters, "fuel_heater", m_choices.m_fuelHeaterName, MessageCode::UnknownFuelHeater);
    if (!heater) return false;

    // Set after the heater has been found, so the flag is not raised for a name that the list
    // lacks.
    m_model.m_fuelHeaterUsed = true;
    ReadAttributes(heater, kFuelHeaterAttributes, m_model);
    return true;
}

bool CSutdataReader::ReadSolarPanels(CXmlNode heating) {
    const std::string& name = m_choices.m_solarPanelName;
    if (name.empty()) return true;
    const CXmlNode panels = Require(heating, "solar_panels", m_model);
    if (!panels) return false;
    // Unlike heat pumps, which are stored whether chosen or not, just the panel with the chosen
    // name is kept.
    const CXmlNode panel = FindChosen(Require(panels, "panel", m_model), name);
    if (!panel) return m_model.Fail(MessageCode::UnknownSolarPanel, name);

    // The same element is read twice, first for the list entry and then for the placement fields.
    // Both steps are needed for a complete panel.
    m_model.m_solarCollectors.push_back(ReadSolarPanel(panel));
    ReadAttributes(panel, kPanelPlacementAttributes, m_model);
    return true;
}

}  // namespace qel
