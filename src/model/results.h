#pragma once

#include <array>
#include <vector>

#include "model/coupling.h"
#include "model/energy_result.h"

namespace qel {

/// Figures that describe the zone as a whole.
struct KeyValues {
    double m_innerHeatCapacity = 0;  ///< Wh/K per m² of heated area
    double m_outerHeatCapacity = 0;  ///< likewise
    double m_averageUValue = 0;      ///< W/m²K
    double m_climateShellArea = 0;   ///< m²
};

/// How well one hour's energy balance closes. kWh.
struct HourlyBalance {
    double m_gained = 0;
    double m_emitted = 0;
    double m_heatStorageChange = 0;
    double m_latentStorageChange = 0;

    double Residual() const { return m_gained + m_heatStorageChange + m_latentStorageChange - m_emitted; }
};

/// What a calculation leaves behind besides its result records. No file carries it.
struct CalculationSummary {
    bool m_calcPrepared = false;      ///< the hourly series of the last calculation were built
    double m_calcHeatedArea = 0;      ///< m²
    double m_calcBuildingVolume = 0;  ///< m³
    double m_totalWindowArea = 0;     ///< m²
    double m_calcValue2 = 0;          ///< Pa, the zone pressure without mechanical ventilation
    double m_calcValue3 = 0;          ///< m² of floor that count
    double m_calcValue5 = 0;          ///< m³/h, the smallest exhaust flow offered to a heat pump
    double m_calcValue7 = 0;          ///< m³/h that leak at 50 Pa
    double m_calcValue8 = 0;          ///< Wh lost by the solar tank
    double m_calcValue10 = 0;         ///< Wh, the most that the solar tank held
    double m_yearMean1 = 0;           ///< °C, the lower set point
    double m_yearMean2 = 0;           ///< W/m² of process energy
    double m_yearMean3 = 0;           ///< W/m² from people
    double m_yearMeanPerArea = 0;     ///< exhaust air, in the project's unit
    double m_yearKeyValue = 0;
    std::array<double, 4> m_yearSummaryPair{};  ///< m² of floor and l/s of exhaust air, for each summary variant
    std::array<double, 3> m_endState{};         ///< °C of the air, the inner and the outer mass

    // One for each hour record.
    std::vector<HourlyBalance> m_hourlyBalance;
    std::vector<HeatPumpStatus> m_heatPumpStatus;
};

struct Results : KeyValues, CalculationSummary {
    std::vector<CEnergiResultat> m_hourResults;
    std::vector<CEnergiResultat> m_dayResults;
    std::vector<CEnergiResultat> m_weekResults;
    std::vector<CEnergiResultat> m_monthResults;
    std::vector<CEnergiResultat> m_periodResults;  ///< at most one

    /// A year of hour records takes 9 MB. When this is off the calculation sums each day as it ends, and the lists of
    /// hours hold only the latest day.
    bool m_keepAllHours = true;

    void ClearHourResults() {
        m_hourResults.clear();
        m_hourlyBalance.clear();
        m_heatPumpStatus.clear();
    }

    void ClearPeriodResults() {
        for (auto* list : {&m_dayResults, &m_weekResults, &m_monthResults, &m_periodResults}) list->clear();
    }

    void DeleteCalcObjects() {
        ClearHourResults();
        ClearPeriodResults();
    }
};

}  // namespace qel
