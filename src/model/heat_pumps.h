#pragma once

#include <string>
#include <vector>

#include "model/find.h"
#include "model/refrigerant.h"
#include "numeric/units.h"

namespace qel {

enum class HeatSource : int { ExhaustAir = 0, Rock = 1, Soil = 2, Sea = 3, AirToWater = 4, AirToAir = 5 };

/// Which demand a heat pump serves first.
enum class HeatPumpPriority : int { HotWater = 0, Heating = 1 };

/// By how much the heating water is warmed at the rating point. One that is not stated counts as 20 K.
enum class RatingStandard : int { NotStated = -1, Rise20K = 0, Rise5K = 1 };

/// A heat-pump unit on the water circuit.
struct CHeatpumpData1 {
    std::string m_name;          ///< of its type
    double m_effectShare = 0;    ///< % of the plant
    int m_typeIndex = kNoIndex;  ///< set by the input check
};

/// A heat-pump type.
struct CHeatpumpData2 {
    std::string m_name;
    std::string m_media;  ///< its refrigerant
    HeatSource m_energySource = HeatSource::ExhaustAir;
    bool m_valid = false;        ///< the rated values have been read
    bool m_quotasGiven = false;  ///< and so have the quotas of its pumps and fans
    bool m_servesHeating = false;
    bool m_servesHotWater = false;
    HeatPumpPriority m_priority = HeatPumpPriority::HotWater;
    bool m_heatGasExchangerToHotWater = false;
    bool m_variableSpeed = false;
    double m_speedMin = 0;                    ///< %
    double m_speedMax = 100;                  ///< %
    double m_warmSideMaxTemperature = 0;      ///< °C
    double m_coldSideMinTemperature = 0;      ///< °C
    double m_coldCarrierPumpQuota = 0;        ///< % of the source heat
    double m_circulationFanQuota = 0;         ///< % of the source heat
    double m_heatCarrierPumpQuota = 0;        ///< % of the heat output
    double m_outdoorPumpLossCoefficient = 0;  ///< W/K, of a water circuit that runs outdoors
    int m_typeInt1 = 0;                       ///< only stored with the packed project file

    // The rating point.
    RatingStandard m_standard = RatingStandard::Rise20K;
    double m_heatingOutput = 0;  ///< W
    double m_cop = 0;
    double m_coldSideTemperature = 0;  ///< °C
    double m_warmSideTemperature = 0;  ///< °C
    double m_designAirFlow = 0;        ///< l/s of exhaust air
    bool m_includePumpsAndFans = false;

    // Worked out by the design.
    double m_capacityFactor = 1;                   ///< the lowest speed as a share of the highest
    double m_ratedPower = 0;                       ///< W
    double m_designPower = 0;                      ///< W, the compressor alone
    double m_designSourceHeat = 0;                 ///< W
    double m_designHeatOutput = 0;                 ///< W
    double m_designEvaporatingTemperature = 0;     ///< °C
    double m_designCondensingTemperature = 0;      ///< °C
    double m_designRating = 0;                     ///< on the scale of the refrigerant's ratings
    double m_condenserConductance = 0;             ///< W/K
    double m_evaporatorOffset = 0;                 ///< K
    double m_evaporatorTemperatureDifference = 0;  ///< K at full speed
    double m_condenserTemperatureDifference = 0;   ///< K at full speed
    double m_sourceTemperatureDrop = 0;            ///< K at full load
    TemperatureAxis m_sourceAxis;                  ///< evaporating temperatures
    TemperatureAxis m_sinkAxis;                    ///< condensing temperatures
    PerformanceTable m_condenserTable{};           ///< W
    PerformanceTable m_evaporatorTable{};          ///< W
    PerformanceTable m_compressorTable{};          ///< W
    PerformanceTable m_hotGasTable{};              ///< W
    PerformanceTable m_hotGasTemperatureTable{};   ///< °C

    /// What the fan and the pump of the source use, as a share of the source heat.
    double SourceAuxiliaryShare() const { return ShareFromPercent(m_circulationFanQuota + m_coldCarrierPumpQuota); }
};

struct HeatPumps {
    std::vector<CColdmediadata1> m_refrigerants;
    std::vector<CHeatpumpData2> m_heatPumpTypes;
    std::vector<CHeatpumpData1> m_heatPumpUnits;
    std::string m_chosenHeatPumpName;      ///< the type of the air-to-air pump; empty for none
    int m_chosenHeatPumpIndex = kNoIndex;  ///< set by the input check
    double m_totalHeatPumpOutput = 0;      ///< W, rated, of all units; set by the input check

    bool m_heatPumpPlantFlag = true;   ///< the following three values describe the water circuit
    int m_heatPumpPlantInt = 0;        ///< 1: the condensing temperature does not depend on the water flow
    double m_heatPumpPlantValue = 20;  ///< minutes, the fixed phase of an on/off cycle
    double m_heatPumpPlantValue2 = 0;  ///< m³ of water besides that in the radiators

    std::vector<std::string> m_heatPumpDesignMessages;  ///< of the last design

    /// The model must have passed its check.
    const CHeatpumpData2& TypeOf(const CHeatpumpData1& unit) const { return m_heatPumpTypes.at(unit.m_typeIndex); }
};

}  // namespace qel
