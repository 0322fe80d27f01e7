#pragma once

#include <vector>

#include "model/project_model.h"

namespace qel {

/// An operating case scaled to the whole zone.
struct OperatingLoads {
    double minTemperature = 0;           ///< °C
    double maxTemperature = 0;           ///< °C
    double passiveForceTemperature = 0;  ///< °C that forced ventilation cools towards
    double person = 0;                   ///< W
    double process = 0;                  ///< W of the users' processes in the room
    double processOutside = 0;           ///< W of theirs that do not reach it
    double property = 0;                 ///< W of the property's own equipment in the room
    double propertyOutside = 0;          ///< W of that which do not reach it
    double hotWater = 0;                 ///< W
    double moisture = 0;                 ///< mg/s

    double ProcessInRoom() const { return process + property; }
    double AllProcesses() const { return ProcessInRoom() + processOutside + propertyOutside; }
};

/// The loads and set points of every hour of the year. An hour that no period covers has none.
class OperationSchedule {
public:
    void ExpandOperationSchedule(CQEL02Data& model);

    const OperatingLoads& At(int hourIndex) const { return m_loads[m_loadsOfHour[hourIndex]]; }

private:
    void ExpandOperationDay(const CQEL02Data& model, const std::vector<CDrifttidsData>& periods, int weekday);

    std::vector<OperatingLoads> m_loads;  ///< no loads, then each operating case
    std::vector<int> m_loadsOfHour;       ///< positions in m_loads, by hour index
};

}  // namespace qel
