#pragma once

#include <string>
#include <vector>

#include "model/refrigerant.h"

namespace qel {

enum class CoolerType : int {
    Passive = 0,       ///< the heat is removed without a machine
    WaterMachine = 1,  ///< its COP follows the outdoor temperature
    District = 2,
    Dx = 3,  ///< direct expansion: the evaporator is the cooling coil
};

/// A dx cooling machine.
struct CCoolingequipmentData {
    std::string m_name;
    std::string m_media;                     ///< its refrigerant
    bool m_supplyAirCoil = false;            ///< the coil sits in the ventilation's supply air, not in a room unit
    double m_coldSideMinTemperature = 0;     ///< °C
    double m_warmSideMaxTemperature = 0;     ///< °C
    double m_condensorTemperatureDiff = 0;   ///< K above the outdoor air
    double m_evaporatorTemperatureDiff = 0;  ///< K below the coil's surface
    double m_coldCarrierPumpPower = 0;       ///< W
    double m_circulationFanPower = 0;        ///< W
    double m_circulationFanFlow = 0;         ///< l/s
    double m_heatCarrierPumpPower = 0;       ///< W
    double m_condensorFanPower = 0;          ///< W
    double m_byPassFactor = 0;               ///< % of the air that does not touch the coil
    double m_partLoadCoefficient = 0;

    // The rating point.
    bool m_valid = false;        ///< it has been read
    double m_coolingOutput = 0;  ///< W
    double m_cop = 0;
    double m_warmSideTemperature = 0;  ///< °C
    double m_coldSideTemperature = 0;  ///< °C
    bool m_includePumpsAndFans = false;

    // Worked out by the rating.
    double m_auxiliaryPower = 0;                ///< W of pumps and fans counted into the tables
    double m_ratedPower = 0;                    ///< W
    double m_designPower = 0;                   ///< W, the compressor alone
    double m_designCoolingOutput = 0;           ///< W
    double m_designCondenserHeat = 0;           ///< W
    double m_condenserConductance = 0;          ///< W/K
    double m_designCondensingTemperature = 0;   ///< °C
    double m_designEvaporatingTemperature = 0;  ///< °C
    double m_designRating = 0;                  ///< on the scale of the refrigerant's ratings
    TemperatureAxis m_axis1;                    ///< condensing temperatures
    TemperatureAxis m_axis2;                    ///< evaporating temperatures
    PerformanceTable m_table1{};                ///< W of condenser heat
    PerformanceTable m_table2{};                ///< W of cooling
    PerformanceTable m_table3{};                ///< W of compressor power

    // Only stored with the packed project file.
    bool m_variableSpeed = false;
    double m_machineValue1 = 0, m_machineValue2 = 100, m_machineValue3 = 1;
    PerformanceTable m_table4{}, m_table5{};
};

struct Cooling {
    CoolerType m_coolerType = CoolerType::Passive;
    bool m_coolerConstrainPower = false;
    double m_coolerPowerConstraint = 0;  ///< W
    bool m_coolerExhaustAirRecovery = false;
    double m_coolingMaxRelativeHumidity = 100;  ///< %, in the room
    double m_coolingPumpQuota = 0;              ///< % of the cooling

    // The water cooling machine.
    double m_coolingCopLow = 0;  ///< at the low outdoor temperature
    double m_coolingCopHigh = 0;
    double m_coolingTemperatureLow = -20;  ///< °C
    double m_coolingTemperatureHigh = 20;  ///< °C
    double m_freeCoolingTemperature = 10;  ///< °C outdoors below which the compressor rests

    std::vector<CCoolingequipmentData> m_coolingMachines;
    std::string m_chosenCoolingMachineName;
    std::vector<std::string> m_coolingRatingMessages;  ///< of the last rating
};

}  // namespace qel
