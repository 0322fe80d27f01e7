/*
 * Turns the operating cases and their periods into a lookup by hour. One list holds a set of loads
 * per case, scaled to the zone, behind an empty set at position 0; a second list gives each hour
 * of the year its position in the first.
 */
#include "engine/zone/operation_schedule.h"

namespace qel {
namespace {

// With 100 m², 2 apartments, 3 W/m² and 50 W per apartment, process becomes 300 + 100 = 400 W.
OperatingLoads ScaleToZone(const CDriftfalldata& use, const Building& building) {
    const double area = building.m_heatedArea;
    return {.minTemperature = use.m_minTemperature,
            .maxTemperature = use.m_maxTemperature,
            .passiveForceTemperature = use.m_minTemperaturePassiveForce,
            .person = area * use.m_person,
            .process = area * use.m_process + building.m_apartments * use.m_processPerApartment,
            .processOutside = area * use.m_caseValue3,
            .property = area * use.m_caseValue4,
            .propertyOutside = area * use.m_caseValue5,
            .hotWater = area * use.m_hotWater + building.m_apartments * use.m_hotWaterPerApartment,
            .moisture = area * use.m_moisture};
}

}  // namespace

void OperationSchedule::ExpandOperationSchedule(CQEL02Data& model) {
    m_loads.assign(1, {});
    for (const CDriftfalldata& use : model.m_operatingCases) m_loads.push_back(ScaleToZone(use, model));
    m_loadsOfHour.assign(model.HoursInYear(), 0);

    const CDriftData* hourSet = model.HourSetOrLast(model.m_operationScheduleName);
    if (!hourSet) return;
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        // Only sets the error text: the loop goes on, and this weekday's hours keep position 0.
        if (hourSet->m_days[weekday].empty()) model.SetErrorText("Inga driftfall definierade!");
        ExpandOperationDay(model, hourSet->m_days[weekday], weekday);
    }
}

void OperationSchedule::ExpandOperationDay(const CQEL02Data& model, const std::vector<CDrifttidsData>& periods,
                                           int weekday) {
    // The whole-year periods go in first, so that the others replace them.
    for (const bool wholeYear : {true, false}) {
        // Within a pass the list's order decides: where two periods cover the same hour, the later
        // one overwrites the earlier.
        for (const CDrifttidsData& period : periods) {
            const CDriftfalldata* use = FindLastByName(model.m_operatingCases, period.m_caseName);
            if (period.m_wholeYear != wholeYear || !use) continue;
            // One more than the index in the model's list, because m_loads begins with the empty
            // set: the case at index 2 is at position 3.
            const int position = IndexOf(model.m_operatingCases, use) + 1;
            ForEachHour(period, weekday, model, [&](int hourIndex) { m_loadsOfHour[hourIndex] = position; });
        }
    }
}

}  // namespace qel
