#pragma once

#include <string>
#include <string_view>

#include "model/project_model.h"
#include "xmlinput/current/project_choices.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// What a heat pump or a solar panel heats. A "target" may be the sum of the first two.
enum Target { kTargetHeating = 1, kTargetHotWater = 2, kTargetRoomAir = 4 };

/// Reads what a project has chosen from one systems file ("sutdata"). The first failure ends the read.
class CSutdataReader {
public:
    CSutdataReader(CQEL02Data& model, const ProjectChoices& choices) : m_model(model), m_choices(choices) {}

    /// Reads the whole file, and then the project's activities file.
    bool ReadFile(std::string_view path);

    /// Reads the heat pumps and the solar panel alone, from a file of any version.
    bool ReadSystemsFile(std::string_view path);

private:
    // Each takes the element above the one that it reads.
    bool ReadOptions(CXmlNode root);
    bool ReadBuildingSystems(CXmlNode root);
    bool ReadUndefinedSystems(CXmlNode systems);
    bool ReadUsageControlled(CXmlNode undefinedSystems);
    bool ReadUsage(CXmlNode cases);

    // systems_ventilation.cpp
    bool ReadVentilationSystems(CXmlNode systems);
    bool ReadTimeControlledVentilation(CXmlNode ventilation);
    bool ReadTemperatureControlledVentilation(CXmlNode ventilation);

    // systems_heating.cpp
    bool ReadHeatingSystems(CXmlNode systems);
    bool ReadHeaters(CXmlNode heating);
    bool ReadHeater(CXmlNode heaters);
    bool ReadFuelHeaters(CXmlNode heating);
    bool ReadFuelHeater(CXmlNode heaters);
    bool ReadSolarPanels(CXmlNode heating);

    // systems_heat_pumps.cpp
    bool ReadHeatPumps(CXmlNode heating);

    // systems_cooling.cpp
    bool ReadCoolingSystems(CXmlNode systems);
    bool ReadCoolers(CXmlNode cooling);
    bool ReadCooler(CXmlNode coolers);
    bool ReadCoolingMachines(CXmlNode cooling);
    bool ReadWaterCoolingMachine(CXmlNode machines);
    bool ReadDxCoolingMachine(CXmlNode machines);
    /// Records that a chosen supply-air coil cools nothing, since no ventilation unit holds it. The result alone would
    /// not say why the room gets no cooling.
    void WarnOfAnUnheldCoil(const std::string& chosenName);
    bool ReadDistrictCoolers(CXmlNode cooling);
    bool ReadDistrictCooler(CXmlNode coolers);
    bool CheckSingleCoolingSource();

    // systems_shadings.cpp
    bool ReadSolarShadings(CXmlNode cooling);

    /// The chosen one of the elements called `name` in a list. Null when there is none: recorded as a missing
    /// element when the list is empty, and otherwise as `unknown` with the chosen name.
    CXmlNode RequireChosen(CXmlNode list, std::string_view name, std::string_view chosenName, MessageCode unknown);

    /// Records that a chosen system is left out because its optional list is absent. Returns true: such files are
    /// valid, but their result is not that of the building that the project describes.
    bool GoOnWithout(const std::string& chosenName, const std::string& list);

    CQEL02Data& m_model;
    const ProjectChoices& m_choices;
    CXmlFile m_xmlFile;
};

}  // namespace qel
