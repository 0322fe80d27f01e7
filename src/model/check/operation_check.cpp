// The weekly schedules, and the ventilation units that follow them.
#include <algorithm>
#include <array>

#include "model/check/findings.h"
#include "model/check/input_check.h"

namespace qel {
namespace {

/// Whether one period, and no more, applies in every hour of every week.
bool CoversEachHourOnce(const std::vector<CDrifttidsData>& periods) {
    // One cell for each hour of a day in each week, 53 × 24 = 1272 in all, for a single weekday.
    std::array<std::array<bool, kHoursPerDay>, kWeeksPerYear> covered{};
    int coveredHours = 0;
    for (const CDrifttidsData& period : periods) {
        if (period.m_wholeYear) continue;
        // Weeks run from 1 to 53 with the last included, while the end hour is excluded: periods 0
        // to 8 and 8 to 24 meet without overlapping. Anything outside these ranges is cut off.
        for (int week = std::max(period.m_firstWeek, 1); week <= std::min(period.m_lastWeek, kWeeksPerYear); ++week) {
            for (int hour = std::max(period.m_startHour, 0); hour < std::min(period.m_endHour, kHoursPerDay); ++hour) {
                // The exchange returns the old value, so true means that an earlier period already
                // holds this hour.
                if (std::exchange(covered[week - 1][hour], true)) return false;
                ++coveredHours;
            }
        }
    }
    // A period for the whole year fills every gap by itself and was skipped above, so it does not
    // count as an overlap with the others.
    return coveredHours == kWeeksPerYear * kHoursPerDay || std::ranges::any_of(periods, &CDrifttidsData::m_wholeYear);
}

void CheckCase(const std::string& name, const std::string& weekday, const Operation& operation, ErrorList& errors) {
    // Looks at each case of this name, not just the first. Equal set points are reported as well.
    for (const CDriftfalldata& operatingCase : operation.m_operatingCases) {
        if (operatingCase.m_name == name && !(operatingCase.m_minTemperature < operatingCase.m_maxTemperature)) {
            Report(errors, Resource::SetPointsReversed, name);
        }
    }
    if (!FindByName(operation.m_operatingCases, name)) Report(errors, Resource::UnknownOperatingCase, name, weekday);
}

// A single 0 among the day values is enough to make this false.
bool HoldsOnlyCopies(const CDriftData& hourSet) {
    return std::ranges::count(hourSet.m_dayValueA, 0) == 0;
}

}  // namespace

void CheckOperationSchedule(const Operation& operation, ErrorList& errors) {
    const CDriftData* hourSet = FindByName(operation.m_hourSets, operation.m_operationScheduleName);
    if (!hourSet) return;

    // With too few names the weekday stays empty in the findings, instead of being read past the
    // end of the list.
    const bool weekdaysNamed = operation.m_weekdayNames.size() >= kDaysPerWeek;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        const std::string weekday = weekdaysNamed ? operation.m_weekdayNames[day] : std::string();
        for (const CDrifttidsData& period : hourSet->m_days[day])
            CheckCase(period.m_caseName, weekday, operation, errors);
        if (!CoversEachHourOnce(hourSet->m_days[day])) {
            Report(errors, MessageCode::ScheduleGapOrOverlap,
                   weekday + ": " + errors.ResourceText(Resource::ScheduleGapOrOverlap));
        }
    }
    if (HoldsOnlyCopies(*hourSet)) {
        ReportText(errors, "Operating schedule: " + hourSet->m_name + ". Original data is missing. Only copies");
    }
}

void CheckVentilationUnits(Ventilation& ventilation, const Operation& operation, ErrorList& errors) {
    for (CVentAggrData7& unit : ventilation.m_ventilationUnits) {
        // Where controls share a name, the last one counts. A unit without a match keeps the index
        // it had.
        if (const CReglerData* control = FindLastByName(ventilation.m_ventilationControls, unit.m_activityUnitName)) {
            unit.m_controlIndex = IndexOf(ventilation.m_ventilationControls, control);
        } else {
            ReportText(errors, Resource::UnknownVentilationControl, unit.m_name);
        }
        const CDriftData* hourSet = FindByName(operation.m_hourSets, unit.m_scheduleName);
        if (hourSet && HoldsOnlyCopies(*hourSet)) {
            ReportText(errors, "Ventilation schedule: " + hourSet->m_name + ". Original data is missing. Only copies");
        }
    }
}

}  // namespace qel
