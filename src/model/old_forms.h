// Schedules and systems as legacy projects and old packed project files describe them. They are converted to the
// current records after reading; no calculation looks at them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/operation.h"

namespace qel {

/// A period of an old ventilation unit.
struct CVentDriftData {
    double m_value1 = 0;                ///< exhaust flow, in the project's unit of air flow
    double m_value2 = 0;                ///< supply flow, likewise
    int m_firstDay = 0, m_lastDay = 0;  ///< of the year, both included
    int m_firstHour = 0;                ///< counted from 0
    int m_lastHour = 0;                 ///< not included
};

/// An old ventilation unit.
struct CVentAggrData {
    std::string m_name;
    std::vector<CVentDriftData> m_periodsA, m_periodsB, m_periodsC;  ///< Monday to Friday, Saturday, Sunday
    bool m_saturdayAsWeekday = false;
    bool m_sundayAsSaturday = false;
    double m_supplyFanEfficiency = 0, m_exhaustFanEfficiency = 0;  ///< %
    double m_supplyFanPressure = 0, m_exhaustFanPressure = 0;      ///< Pa
    double m_lowestSupplyTemp = 0;                                 ///< °C
    double m_aggregateValue1 = 0;                                  ///< % efficiency of the heat recovery
    double m_flowReduceTemp1 = -20, m_flowReduceTemp2 = 20;        ///< °C outdoors
    double m_flowReduceFactor1 = 1, m_flowReduceFactor2 = 1;       ///< on the flows, at those temperatures

    // Only stored with the packed project file.
    int m_aggregateInt1 = 1;
    int m_aggregateInt2 = 0;
};

/// A period of an old tariff schedule.
struct CEkonomiData {
    std::string m_name;                   ///< of the tariff
    int m_firstDay = 0, m_lastDay = 0;    ///< of the year, both included
    int m_firstHour = 0, m_lastHour = 0;  ///< counted from 0, the last not included
};

/// A heat pump given by two operating points, without a refrigerant of its own.
struct OldHeatPump {
    std::string m_heatPumpTypeName;
    bool m_heatPumpForRoom = false;
    bool m_heatPumpForVentilation = false;
    bool m_heatPumpForHotWater = false;
    double m_heatPumpCondenserPower1 = 0, m_heatPumpCondenserPower2 = 0;  ///< W
    double m_heatPumpCop1 = 0, m_heatPumpCop2 = 0;
    double m_heatPumpCopHotWater1 = 0, m_heatPumpCopHotWater2 = 0;
    double m_heatPumpAirTemp1 = 0, m_heatPumpAirTemp2 = 0;  ///< °C outdoors
    double m_heatPumpStopTemp = -50;                        ///< °C
    double m_heatPumpValue = 0;                             ///< W/K lost by an outdoor circuit

    // Only stored with the packed project file.
    double m_heatPumpSelection1 = 0, m_heatPumpSelection2 = 0, m_heatPumpSelection3 = 0;
    int m_heatPumpSelectionInt = 0;
    bool m_heatPumpSelectionFlag = true;  ///< the type was found in the catalogue
};

struct OldForms : OldHeatPump {
    std::vector<CDrifttidsData> m_operationTimesWeekday, m_operationTimesSaturday, m_operationTimesSunday;
    int m_legacyOperationInt1 = 0;        ///< not 0: Saturday's operation is marked as a copy of the weekdays'
    int m_legacyOperationInt2 = 0;        ///< not 0: Sunday's is marked as a copy of Saturday's
    bool m_operationScheduleFlag = true;  ///< the project has weekly schedules, so the old lists are not used
    std::array<std::vector<CDrifttidsData>, kDaysPerWeek> m_oldOperationDays;

    std::vector<CEkonomiData> m_economyData3, m_economyData2, m_economyData1;  ///< Monday to Friday, Saturday, Sunday
    bool m_economySaturdayAsWeekday = false;
    bool m_economySundayAsSaturday = false;

    std::vector<CVentAggrData> m_ventilationAggregates;
    double m_ventilationVolume = 0;    ///< Pa, the supply fan's pressure
    double m_ventilationDefault1 = 0;  ///< Pa, the exhaust fan's pressure
    double m_heatExchangerValue = 0;   ///< has no use, and no reader gives it another value
};

}  // namespace qel
