// How the building is used, week by week.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/calendar.h"
#include "model/shading.h"

namespace qel {

/// An operating case: the loads and set points while it is active.
struct CDriftfalldata {
    std::string m_name;
    double m_minTemperature = 0;              ///< °C
    double m_maxTemperature = 0;              ///< °C
    double m_minTemperaturePassiveForce = 0;  ///< °C that forced ventilation cools towards
    double m_person = 0;                      ///< W/m²
    double m_process = 0;                     ///< W/m², to the room
    double m_processPerApartment = 0;         ///< W
    double m_hotWater = 0;                    ///< W/m²
    double m_hotWaterPerApartment = 0;        ///< W
    double m_moisture = 0;                    ///< mg/s per m²
    double m_caseValue3 = 0;                  ///< W/m² of process energy that does not reach the room
    double m_caseValue4 = 0;                  ///< W/m² of the property's own energy that heats the room air
    double m_caseValue5 = 0;                  ///< W/m² of the property's own energy that does not
    double m_caseValue1 = 0;                  ///< exhaust flow, in old packed project files
    double m_caseValue2 = 0;                  ///< supply flow, likewise
};

/// A period of one weekday, and what applies in it: an operating case, a tariff, air flows or shading offsets.
struct CDrifttidsData {
    int m_firstWeek = 0;       ///< 1 to 53
    int m_lastWeek = 0;        ///< included
    bool m_wholeYear = false;  ///< every hour of the weekday that no other period covers
    int m_startHour = 0;       ///< counted from 0
    int m_endHour = 0;         ///< not included
    int m_firstDay = 0;        ///< legacy projects give days in place of weeks
    int m_lastDay = 0;

    std::string m_caseName;
    std::string m_tariffName;
    double m_exhaustFlow = 0;  ///< in the project's AirFlowUnit
    double m_supplyFlow = 0;
    DeviceAngles m_offsets;

    std::array<int, 2> m_spareValue{};  ///< only stored with the packed project file
};

/// An hour set: a weekly schedule, Monday first.
struct CDriftData {
    std::string m_name;
    std::array<std::vector<CDrifttidsData>, kDaysPerWeek> m_days;
    std::array<int, kDaysPerWeek> m_dayValueA{};  ///< not 0: the weekday is a copy of another
    std::array<int, kDaysPerWeek> m_dayValueB{};  ///< which one
};

struct Operation {
    std::vector<CDriftfalldata> m_operatingCases;
    std::vector<CDriftData> m_hourSets;
    std::string m_operationScheduleName;
    std::vector<std::string> m_weekdayNames;  ///< for messages; empty in the core mode

    double m_processToHeat = 0;        ///< share of the process heat that is radiated to the surfaces
    double m_designHeatingMin = -100;  ///< °C outdoors below which the lower set point falls with it
    double m_designCoolingMax = 100;   ///< °C outdoors above which the upper set point rises with it

    /// The first hour set of that name, or else the last one; null when there is none at all.
    const CDriftData* HourSetOrLast(std::string_view name) const;
};

/// Calls `visit` with each hour, 1 to 24, that a period covers on its day of the given week.
template <class Visit>
void ForEachHourOfDay(const CDrifttidsData& period, int week, Visit visit) {
    // A leap year that begins on a Sunday reaches into a 54th week, which counts as part of the last.
    const bool inWeeks = week >= period.m_firstWeek && std::min(week, kWeeksPerYear) <= period.m_lastWeek;
    if (!period.m_wholeYear && !inWeeks) return;
    const int startHour = period.m_wholeYear ? 0 : std::max(period.m_startHour, 0);
    const int endHour = period.m_wholeYear ? kHoursPerDay : std::min(period.m_endHour, kHoursPerDay);
    for (int hour = startHour; hour < endHour; ++hour) visit(hour + 1);
}

/// Calls `visit` with the index of each hour of the year that a period of the given weekday (0 is Monday) covers.
template <class Visit>
void ForEachHour(const CDrifttidsData& period, int weekday, const Calendar& calendar, Visit visit) {
    for (int day = calendar.FirstMonday() + weekday; day <= calendar.DaysInYear(); day += kDaysPerWeek) {
        if (day < 1) continue;
        ForEachHourOfDay(period, calendar.WeekOfDay(day), [&](int hour) { visit(HourIndex(day, hour)); });
    }
}

}  // namespace qel
