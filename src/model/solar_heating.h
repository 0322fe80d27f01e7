#pragma once

#include <string>
#include <vector>

namespace qel {

enum class CollectorModel : int {
    Simple = 0,    ///< all heat in the tank can be used
    Detailed = 1,  ///< the tank must be warmer than the water it heats
};

/// A type of solar collector with its tank.
struct CSolarCollectData {
    std::string m_name;
    bool m_targetBit0 = true;  ///< serves the room heating
    bool m_targetBit1 = true;  ///< serves the hot water
    double m_absorptionCoefficient = 0.8;
    double m_lossCoefficientHigh = 2.7;              ///< W/m²K
    double m_lossCoefficientLow = 0.03;              ///< W/m²K²
    double m_accumulatorVolume = 0.5;                ///< m³ per m² of collector
    double m_accumulatorHeatLoss = 0.1;              ///< W/K per m³
    double m_workTemperatureLow = 20;                ///< °C, of the tank
    double m_workTemperatureHigh = 90;               ///< °C
    double m_circulationPumpElectricityQuota = 0.1;  ///< % of the collected heat
    CollectorModel m_model = CollectorModel::Detailed;
};

struct SolarHeating {
    std::vector<CSolarCollectData> m_solarCollectors;
    std::string m_solarCollectorName;         ///< the chosen type; empty for none
    double m_solarCollectorArea = 0;          ///< m²
    double m_solarCollectorRotation = 0;      ///< degrees from south towards west
    double m_solarCollectorTilt = 0;          ///< degrees from the horizontal
    double m_solarCollectorHorizonAngle = 0;  ///< degrees

    // The collector in use. Older projects give these directly; a calculation takes them from the chosen type.
    bool m_solarForRoom = false;
    bool m_solarForVentilation = false;
    bool m_solarForHotWater = false;
    bool m_detailedSolarPanel = true;
    double m_solarAbsorption = 0;
    double m_solarLossCoefficient1 = 0;  ///< W/m²K
    double m_solarLossCoefficient2 = 0;  ///< W/m²K²
    double m_solarTankVolume = 0;        ///< m³
    double m_solarTankHeatLoss = 0;      ///< W/K
    double m_solarWorkTempLow = 0;       ///< °C
    double m_solarWorkTempHigh = 0;      ///< °C
    double m_solarPumpQuota = 0;         ///< %
};

}  // namespace qel
