#pragma once

#include <string>

namespace qel {

/// What a project file says about its other three files: where they are, and which of their records it uses.
/// Names are compared exactly; an empty name chooses nothing of that kind.
struct ProjectChoices {
    std::string m_partsFile;
    std::string m_systemsFile;
    std::string m_activitiesFile;

    std::string m_activityName;
    std::string m_undefinedSystemName;  ///< the usage unit of the activity

    std::string m_heaterName;
    std::string m_fuelHeaterName;
    std::string m_airHeatPumpName;
    std::string m_solarPanelName;
    std::string m_coolerName;
    std::string m_coolingMachineName;
    std::string m_districtCoolerName;
    std::string m_ventilationTemperatureName;
};

}  // namespace qel
