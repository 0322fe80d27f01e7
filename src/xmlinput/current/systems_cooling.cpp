// The cooler in the systems file, and what supplies it: a water machine, a dx machine or district cooling.
#include <algorithm>

#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/refrigerants.h"
#include "xmlinput/current/sutdata_reader.h"

namespace qel {
namespace {

// Reads the cooler and its source of cold into the model, then goes on to the solar shadings.
// ReadCoolingSystems runs the steps in a fixed order and stops at the first that returns false.
// The cooler starts as Passive, and a water machine, dx machine or district cooler read later
// overwrites that type. The names in m_choices decide which elements are used; an empty machine or
// district name skips that step. The ventilation controls must already be in the model, because
// the check of a dx machine's coil searches them.
constexpr Attribute<Cooling> kCoolerAttributes[] = {
    {"constrain_power", &Cooling::m_coolerConstrainPower},
    {"power_constraint", &Cooling::m_coolerPowerConstraint},
    {"exhaust_air_recovery", &Cooling::m_coolerExhaustAirRecovery},
};

// Shares m_coolingMaxRelativeHumidity and m_coolingPumpQuota with kDistrictAttributes, so if two
// sources were read, the later would overwrite these values of the earlier.
constexpr Attribute<Cooling> kWaterMachineAttributes[] = {
    {"temperature_low", &Cooling::m_coolingTemperatureLow},
    {"temperature_high", &Cooling::m_coolingTemperatureHigh},
    {"cop_low", &Cooling::m_coolingCopLow},
    {"cop_high", &Cooling::m_coolingCopHigh},
    {"free_cooling_temperature", &Cooling::m_freeCoolingTemperature},
    {"max_relative_humidity", &Cooling::m_coolingMaxRelativeHumidity},
    {"circulation_pump_electricity_quota", &Cooling::m_coolingPumpQuota},
};

// The humidity limit is spelled max_relative_humidity_room here and max_relative_humidity for a
// water machine, but both land in the same field.
constexpr Attribute<Cooling> kDistrictAttributes[] = {
    {"max_relative_humidity_room", &Cooling::m_coolingMaxRelativeHumidity},
    {"circulation_pump_electricity_quota", &Cooling::m_coolingPumpQuota},
};

// The media text is the key with which ReadDxCoolingMachine looks up the refrigerant, so it has to
// stay in this table.
constexpr Attribute<CCoolingequipmentData> kDxAttributes[] = {
    {"name", &CCoolingequipmentData::m_name},
    {"media", &CCoolingequipmentData::m_media},
    {"cold_side_min_temperature", &CCoolingequipmentData::m_coldSideMinTemperature},
    {"warm_side_max_temperature", &CCoolingequipmentData::m_warmSideMaxTemperature},
    {"condensor_temperature_diff", &CCoolingequipmentData::m_condensorTemperatureDiff},
    {"evaporator_temperature_diff", &CCoolingequipmentData::m_evaporatorTemperatureDiff},
    {"cooling_output", &CCoolingequipmentData::m_coolingOutput},
    {"cop", &CCoolingequipmentData::m_cop},
    {"warm_side_temperature", &CCoolingequipmentData::m_warmSideTemperature},
    {"cold_side_temperature", &CCoolingequipmentData::m_coldSideTemperature},
    {"by_pass_factor", &CCoolingequipmentData::m_byPassFactor},
    {"part_load_coefficient", &CCoolingequipmentData::m_partLoadCoefficient},
    {"include_pumps_and_fans", &CCoolingequipmentData::m_includePumpsAndFans},
    {"power_to_cold_carrier_pump", &CCoolingequipmentData::m_coldCarrierPumpPower},
    {"power_to_circulation_fan", &CCoolingequipmentData::m_circulationFanPower},
    {"circulation_fan_flow", &CCoolingequipmentData::m_circulationFanFlow},
    {"power_to_heat_carrier_pump", &CCoolingequipmentData::m_heatCarrierPumpPower},
    {"power_to_condensor_fan", &CCoolingequipmentData::m_condensorFanPower},
};

CCoolingequipmentData ReadDxMachine(CXmlNode element) {
    CCoolingequipmentData machine;
    ReadAttributes(element, kDxAttributes, machine);
    // Just the exact word "room_air" makes this false. Any other text counts as a coil in the
    // supply air, which WarnOfAnUnheldCoil then checks.
    machine.m_supplyAirCoil = element.GetAttribute("type") != "room_air";
    machine.m_valid = true;
    return machine;
}

}  // namespace

bool CSutdataReader::ReadCoolingSystems(CXmlNode systems) {
    const CXmlNode cooling = Require(systems, "cooling_systems", m_model);
    return cooling && ReadCoolers(cooling) && ReadCoolingMachines(cooling) && ReadDistrictCoolers(cooling) &&
           ReadSolarShadings(cooling);
}

bool CSutdataReader::ReadCoolers(CXmlNode cooling) {
    const CXmlNode coolers = Require(cooling, "coolers", m_model);
    return coolers && ReadCooler(coolers);
}

bool CSutdataReader::ReadCooler(CXmlNode coolers) {
    const CXmlNode cooler = RequireChosen(coolers, "cooler", m_choices.m_coolerName, MessageCode::UnknownCooler);
    if (!cooler) return false;

    // The type that stands when no source is chosen. It must be set before the sources are read,
    // or it would wipe out WaterMachine, Dx or District.
    m_model.m_coolerType = CoolerType::Passive;
    ReadAttributes(cooler, kCoolerAttributes, m_model);
    return true;
}

bool CSutdataReader::ReadCoolingMachines(CXmlNode cooling) {
    if (m_choices.m_coolingMachineName.empty()) return true;
    const CXmlNode machines = Require(cooling, "cooling_machines", m_model);
    if (!machines) return false;
    // The water list is tried first. If it holds the chosen name, the dx list is not read at all,
    // even if a dx machine has the same name.
    if (ReadWaterCoolingMachine(machines) || ReadDxCoolingMachine(machines)) return true;

    m_model.AddError(MessageCode::MissingElement, "water");
    return m_model.Fail(MessageCode::MissingElement, "dx");
}

bool CSutdataReader::ReadWaterCoolingMachine(CXmlNode machines) {
    if (!CheckSingleCoolingSource()) return false;
    const CXmlNode machine = FindChosen(Find(machines, "water"), m_choices.m_coolingMachineName);
    // No message here, since the name may still belong to a dx machine; ReadCoolingMachines
    // reports when neither reader succeeds.
    if (!machine) return false;

    m_model.m_coolerType = CoolerType::WaterMachine;
    ReadAttributes(machine, kWaterMachineAttributes, m_model);
    return true;
}

// Stores every dx machine in the list, not just the chosen one, and checks the chosen name last.
// The refrigerants have to be read before the loop, which looks up each machine's media among
// them.
bool CSutdataReader::ReadDxCoolingMachine(CXmlNode machines) {
    if (!CheckSingleCoolingSource()) return false;
    const CXmlNode first = Find(machines, "dx");
    if (!first) return false;

    // A missing or incomplete refrigerant matters only to a machine that names it, and the heat pumps' may serve.
    ReadMedia(Require(first, "media", m_model), m_model.m_refrigerants);

    m_model.m_coolerType = CoolerType::Dx;
    for (const CXmlNode element : first.WithNamesakes()) {
        CCoolingequipmentData machine = ReadDxMachine(element);
        // This applies to machines nobody chose as well: one with an unknown media ends the
        // reading, and the machines before it stay in the model.
        if (!FindByName(m_model.m_refrigerants, machine.m_media)) {
            return m_model.Fail(MessageCode::UnknownDxMedia, machine.m_media);
        }
        // The move empties the local machine, so the media check and its message have to come
        // before it.
        m_model.m_coolingMachines.push_back(std::move(machine));
    }
    const std::string& name = m_choices.m_coolingMachineName;
    // With machines A and B in the file and C chosen, A and B are stored before this fails.
    if (!FindChosen(first, name)) return m_model.Fail(MessageCode::UnknownCoolingMachine, name);
    WarnOfAnUnheldCoil(name);
    return true;
}

// Adds a message but cannot stop the reading, as it returns nothing. It needs m_coolingMachines
// complete and m_ventilationControls already filled: with no controls there, every chosen machine
// with a supply-air coil would draw the message.
void CSutdataReader::WarnOfAnUnheldCoil(const std::string& chosenName) {
    const CCoolingequipmentData* machine = FindByName(m_model.m_coolingMachines, chosenName);
    if (!machine || !machine->m_supplyAirCoil) return;
    // One control with dx_cooler set is enough, whichever unit it belongs to.
    if (std::ranges::any_of(m_model.m_ventilationControls, &CReglerData::m_dxCooler)) return;
    m_model.AddError(MessageCode::FreeText,
                     "The dx machine " + chosenName + " cools nothing: no ventilation unit has dx_cooler");
}

bool CSutdataReader::ReadDistrictCoolers(CXmlNode cooling) {
    // A project that names both a machine and a district cooler does not get this far, because
    // ReadCoolingMachines has then returned false.
    if (m_choices.m_districtCoolerName.empty()) return true;
    const CXmlNode coolers = Require(cooling, "district_coolers", m_model);
    return coolers && ReadDistrictCooler(coolers);
}

bool CSutdataReader::ReadDistrictCooler(CXmlNode coolers) {
    const CXmlNode district =
        RequireChosen(coolers, "district", m_choices.m_districtCoolerName, MessageCode::UnknownDistrictCooler);
    if (!district) return false;

    m_model.m_coolerType = CoolerType::District;
    ReadAttributes(district, kDistrictAttributes, m_model);
    return true;
}

/// A project that has chosen a cooling machine cannot have district cooling too.
bool CSutdataReader::CheckSingleCoolingSource() {
    // With no district cooler named, the result is true without a message. Both machine readers
    // ask this before they change the model, so a conflict leaves the cooler type as ReadCooler
    // set it.
    return m_choices.m_districtCoolerName.empty() || m_model.Fail(MessageCode::MachineAndDistrictCooler);
}

}  // namespace qel
