/*
 * Turns finished zone results into results for the master and for central plants. For the master,
 * SumRecords takes one list of records at a time, multiplies the averaged states by area on the
 * way in and divides them by the total area at the end. For a plant, SumCentralResults sums hourly
 * fields of its customers and leaves the longer periods to BuildPeriodResults. Both read the
 * zones' own records, so the zones must have been calculated first.
 */
#include "multizone/result_sums.h"

#include <algorithm>

#include "model/energy_result_fields.h"
#include "numeric/interpolation.h"
#include "platform/memory.h"

namespace qel {
namespace {

struct CommonField {
    Service service;
    ResultField field;
};

/// Where a zone books what it takes of each service.
constexpr CommonField kCommonFields[] = {
    {kSolarService, &CEnergiResultat::m_solarPanelHeatingCommon},
    {kSolarService, &CEnergiResultat::m_solarPanelHotWaterCommon},
    {kSolarService, &CEnergiResultat::m_commonElectricitySupplySolarCirculationPump},
    {kHeatPumpService, &CEnergiResultat::m_heatPumpHeatingCommon},
    {kHeatPumpService, &CEnergiResultat::m_heatPumpHotWaterCommon},
    {kHeatPumpService, &CEnergiResultat::m_commonElectricitySupplyHeatPump},
    {kHeatingService, &CEnergiResultat::m_heatingCommon},
    {kHeatingService, &CEnergiResultat::m_heatingVentilationCommon},
    {kHeatingService, &CEnergiResultat::m_heatingRoomCommon},
    {kHeatingService, &CEnergiResultat::m_heatingHotWaterCommon},
    {kHeatingService, &CEnergiResultat::m_commonElectricitySupplyHeatingCirculationPump},
    {kCoolingService, &CEnergiResultat::m_coolingCommon},
    {kCoolingService, &CEnergiResultat::m_commonElectricitySupplyCoolingMachine},
    {kCoolingService, &CEnergiResultat::m_commonElectricitySupplyCoolingCirculationPump},
};

using RecordList = std::vector<CEnergiResultat> Results::*;

constexpr RecordList kRecordLists[] = {&Results::m_periodResults, &Results::m_monthResults, &Results::m_weekResults,
                                       &Results::m_dayResults, &Results::m_hourResults};

/// m², what weighs a zone's states.
struct Areas {
    double heated = 0;
    double shell = 0;

    double For(ResultField state) const { return state == &CEnergiResultat::m_averageInnerPressure ? shell : heated; }
};

/// The states are left multiplied by their areas.
void AddZoneResult(CEnergiResultat& total, CEnergiResultat zone, const Areas& areas) {
    // The record was passed by value, so the scaling does not alter the zone's own results.
    for (const ResultField state : kAveragedFields) zone.*state *= areas.For(state);
    total.Add(zone);
    // Time stamps are assigned, not summed: the last zone that has a record at this place decides
    // them.
    total.m_day = zone.m_day;
    total.m_hour = zone.m_hour;
    total.m_week = zone.m_week;
    total.m_month = zone.m_month;
}

/// Whether the zone's heat pumps are of another plant than its heating. A zone books the circulation pumps of both
/// plants in one field, which then has to be shared out between them.
bool HeatPumpPlantIsApart(const Customer& zone) {
    const auto& links = zone.block->m_links;
    return links[kHeatingService].m_centralIndex != links[kHeatPumpService].m_centralIndex;
}

/// kWh that the circulation pump of the zone's heat-pump plant used for the zone in an hour: that plant's pump quota
/// of the heat that the zone took from its heat pumps for heating.
double HeatPumpCirculation(const Customer& zone, size_t hour) {
    return zone.model->m_centralHeatPumpPumpQuota * zone.model->m_hourResults[hour].m_heatPumpHeatingCommon;
}

/// Gives as many records as the first zone has. Zones can differ in their number of weeks.
std::vector<CEnergiResultat> SumRecords(const CQEL02Data& master, RecordList list) {
    // Reading the first zone requires at least one, which SumZoneResults checks before it calls.
    const size_t count = (*master.m_zoneModels.front().*list).size();
    std::vector<CEnergiResultat> totals;
    ReserveLarge(totals, count);
    totals.resize(count);
    // Areas are totalled per record, not per list, because a zone may lack the last ones. If zones
    // of 100 and 300 m² have 53 and 52 weeks, week 53 is divided by 100, not 400.
    std::vector<Areas> totalAreas(count);
    for (const auto& zone : master.m_zoneModels) {
        const std::vector<CEnergiResultat>& records = *zone.*list;
        const Areas areas{.heated = zone->m_heatedArea, .shell = zone->m_climateShellArea};
        for (size_t i = 0; i < std::min(totals.size(), records.size()); ++i) {
            AddZoneResult(totals[i], records[i], areas);
            totalAreas[i].heated += areas.heated;
            totalAreas[i].shell += areas.shell;
        }
    }
    // Turns the weighted sums into means: 20 over 100 m² and 22 over 300 m² give (2000 + 6600) /
    // 400 = 21.5.
    for (size_t i = 0; i < totals.size(); ++i) {
        for (const ResultField state : kAveragedFields) {
            totals[i].*state = RatioOrZero(totals[i].*state, totalAreas[i].For(state));
        }
    }
    return totals;
}

// While the loop runs, the capacities and the U-value in `sums` hold products with area; only the
// shell area is returned as it was summed.
KeyValues SumKeyValues(const CQEL02Data& master) {
    KeyValues sums;
    double heatedArea = 0;
    double uValueArea = 0;
    for (const auto& zone : master.m_zoneModels) {
        heatedArea += zone->m_heatedArea;
        sums.m_climateShellArea += zone->m_climateShellArea;
        sums.m_innerHeatCapacity += zone->m_heatedArea * zone->m_innerHeatCapacity;
        sums.m_outerHeatCapacity += zone->m_heatedArea * zone->m_outerHeatCapacity;
        // Zones with another value here are left out of both the U-value's sum and its divisor, so
        // they do not pull the mean down, yet their shell area still counts in the returned total.
        if (zone->m_genericInt8 == 0) {
            uValueArea += zone->m_climateShellArea;
            sums.m_averageUValue += zone->m_climateShellArea * zone->m_averageUValue;
        }
    }
    return {.m_innerHeatCapacity = RatioOrZero(sums.m_innerHeatCapacity, heatedArea),
            .m_outerHeatCapacity = RatioOrZero(sums.m_outerHeatCapacity, heatedArea),
            .m_averageUValue = RatioOrZero(sums.m_averageUValue, uValueArea),
            .m_climateShellArea = sums.m_climateShellArea};
}

}  // namespace

void SumZoneResults(CQEL02Data& master) {
    master.DeleteCalcObjects();
    if (master.m_zoneModels.empty()) return;
    for (const RecordList list : kRecordLists) master.*list = SumRecords(master, list);
    static_cast<KeyValues&>(master) = SumKeyValues(master);
}

void SumCentralResults(CQEL02Data& plant, const std::array<std::vector<Customer>, kServiceCount>& customers,
                       const RunSettings& run) {
    plant.DeleteCalcObjects();
    std::vector<CEnergiResultat>& hours = plant.m_hourResults;
    // Both end days belong to the period: days 10 to 12 are 12 - 10 + 1 = 3 days.
    ReserveLarge(hours, (run.m_lastDay - run.m_firstDay + 1) * kHoursPerDay);
    for (int day = run.m_firstDay; day <= run.m_lastDay; ++day) {
        for (int hour = 1; hour <= kHoursPerDay; ++hour) hours.push_back({.m_day = day, .m_hour = hour});
    }
    // Records are matched by place, not by day and hour. Each customer's hourly list must
    // therefore start on the run's first day and reach its last.
    for (size_t i = 0; i < hours.size(); ++i) {
        for (const auto& [service, field] : kCommonFields) {
            for (const Customer& zone : customers[service]) hours[i].*field += zone.model->m_hourResults[i].*field;
        }
        // The loop above credited a zone's whole pump field to its heating plant. For a zone with
        // 3 kWh booked, a quota of 0.1 and 8 kWh of heat from heat pumps, 0.8 kWh is added to the
        // heat-pump plant here, and the loop below leaves 2.2 kWh with the heating plant. Where
        // one plant serves both, neither loop changes anything.
        for (const Customer& zone : customers[kHeatPumpService]) {
            if (!HeatPumpPlantIsApart(zone)) continue;
            hours[i].m_commonElectricitySupplyHeatingCirculationPump += HeatPumpCirculation(zone, i);
        }
        for (const Customer& zone : customers[kHeatingService]) {
            if (!HeatPumpPlantIsApart(zone)) continue;
            hours[i].m_commonElectricitySupplyHeatingCirculationPump -= HeatPumpCirculation(zone, i);
        }
    }
    plant.BuildPeriodResults();
}

}  // namespace qel
