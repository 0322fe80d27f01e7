// Prices the hour records by the tariffs of a weekly schedule.
#include "model/project_model.h"

namespace qel {
namespace {

// A period whose tariff is not found leaves the prices already written as they are. Otherwise its
// prices replace earlier ones, so where two periods overlap the later one counts.
void WritePrices(CQEL02Data& model, const CDrifttidsData& period, int weekday) {
    const CTaxeData* tariff = FindLastByName(model.m_tariffs, period.m_tariffName);
    if (!tariff) return;
    ForEachHour(period, weekday, model, [&](int hourIndex) { model.m_tariffPrices[hourIndex] = tariff->m_tariff; });
}

/// Whole-year periods first fill the weekday (0 is Monday). Then every period prices its own weeks and hours.
void ExpandTariffDay(CQEL02Data& model, const std::vector<CDrifttidsData>& periods, int weekday) {
    if (periods.empty()) model.SetErrorText("Inga Taxor definierade!");
    for (const CDrifttidsData& period : periods) {
        if (period.m_wholeYear) WritePrices(model, period, weekday);
    }
    // Each period is copied, so that clearing the flag does not alter the schedule itself. A
    // whole-year period is thus written twice: first as a base, then over its own weeks and hours
    // in list order.
    for (CDrifttidsData period : periods) {
        period.m_wholeYear = false;
        WritePrices(model, period, weekday);
    }
}

void PriceHour(CEnergiResultat& hour, const Prices& prices, CoolerType coolerType) {
    auto& costs = hour.m_resultValues;
    costs[kElectricityCost] = prices[kElectricityPrice] * hour.m_electricitySupply;
    costs[kHeatingCost] = prices[kHeatingPrice] * hour.m_heating;
    costs[kProcessCost] = prices[kProcessPrice] * hour.m_processSum;
    // Fuel has no price of its own here and is charged at the heating price.
    costs[kFuelCost] = prices[kHeatingPrice] * hour.m_primeHeatDemand;
    if (coolerType == CoolerType::District) {
        costs[kDistrictCoolingCost] = prices[kDistrictCoolingPrice] * hour.m_condCoolingDistrict;
    }
}

}  // namespace

// The totals are cleared before the schedule is looked up, so a model without one ends with zeros
// and not with the sums of an earlier call. The hour records must be final by now.
void CQEL02Data::CalculateCosts() {
    m_costTotals1 = {};
    m_costTotals2 = {};
    const CDriftData* schedule = HourSetOrLast(m_economyScheduleName);
    if (!schedule) return;

    m_tariffPrices.resize(kMaxHoursPerYear);
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) ExpandTariffDay(*this, schedule->m_days[weekday], weekday);

    for (CEnergiResultat& hour : m_hourResults) {
        // The price is found by the record's day and hour and not by its position, as the records
        // may begin later than the first day of the year.
        PriceHour(hour, m_tariffPrices[HourIndex(hour.m_day, hour.m_hour)], m_coolerType);
        m_costTotals1[0] += hour.m_resultValues[kElectricityCost];
        m_costTotals1[1] += hour.m_resultValues[kProcessCost];
        m_costTotals2[0] += hour.m_resultValues[kHeatingCost];
        m_costTotals2[1] += hour.m_resultValues[kDistrictCoolingCost];
    }
}

}  // namespace qel
