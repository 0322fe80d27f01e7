// The sections about use and prices: OPERATION_TIME, ECONOMY, OPERATING_CASE and COSTS.
#include "projectfile/sections.h"

namespace qel {
namespace {

// The same call reads and writes, so the order of the arguments is the file's layout: reordering
// them breaks existing files. Spare value 1 goes before 0, and the last day, hour and week before
// the first.
void TransferPeriod(Archive& ar, CDrifttidsData& period) {
    ar.Text(period.m_caseName);
    // Writing uses the current version and so includes this name, while reading a file before 532
    // leaves it as it was.
    if (ar.Since(532)) ar.CountedText(period.m_tariffName);
    ar(period.m_spareValue[1], period.m_spareValue[0], period.m_wholeYear);
    ar(period.m_exhaustFlow, period.m_supplyFlow);
    ar(period.m_lastDay, period.m_endHour, period.m_lastWeek);
    ar(period.m_firstDay, period.m_startHour, period.m_firstWeek);
}

// The two values of a day stand right before its periods, unlike in the form of 506 to 527, where
// all values of A come first, then all of B, then the periods.
void TransferHourSet(Archive& ar, CDriftData& hourSet) {
    ar.Text(hourSet.m_name);
    for (int day = 0; day < kDaysPerWeek; ++day) {
        ar(hourSet.m_dayValueA[day], hourSet.m_dayValueB[day]);
        ar.List(hourSet.m_days[day], TransferPeriod);
    }
}

void TransferOldOperationTime(Archive& ar, CDrifttidsData& period) {
    ar.Text(period.m_caseName);
    ar(period.m_lastDay, period.m_endHour, period.m_firstDay, period.m_startHour);
}

// No day is stored, because the place of the list within the week already gives it.
void TransferOldHourSetPeriod(Archive& ar, CDrifttidsData& period) {
    ar.TrimmedName(period.m_caseName);
    ar(period.m_lastWeek, period.m_endHour, period.m_firstWeek, period.m_startHour, period.m_wholeYear);
}

void TransferOldEconomyPeriod(Archive& ar, CEkonomiData& period) {
    ar.Text(period.m_name);
    ar(period.m_lastDay, period.m_lastHour, period.m_firstDay, period.m_firstHour);
}

void TransferOperatingCase(Archive& ar, CDriftfalldata& use) {
    ar.Text(use.m_name);
    ar(use.m_person, use.m_process, use.m_processPerApartment, use.m_hotWater, use.m_hotWaterPerApartment);
    ar(use.m_maxTemperature, use.m_minTemperature);
    if (ar.Since(512)) ar(use.m_moisture);
    // Present in all versions; ConvertOperatingCases clears what very old files have here.
    ar(use.m_caseValue3, use.m_caseValue4);
    if (ar.Since(501)) ar(use.m_caseValue5);
    if (ar.Since(528)) ar(use.m_minTemperaturePassiveForce);
}

void TransferTariff(Archive& ar, CTaxeData& tariff) {
    Prices& prices = tariff.m_tariff;
    ar.Text(tariff.m_name);
    ar(prices[kElectricityPrice], prices[kProcessPrice], prices[kHeatingPrice], prices[kSparePrice]);
    if (ar.Since(412)) ar(prices[kDistrictCoolingPrice]);
    // Room for two numbers that belong to no field, which must still be passed over to reach the
    // next tariff.
    ar.Reserved<double>(2);
}

}  // namespace

// Files before 506 have only the old weekday, Saturday and Sunday lists. Versions 506 to 527 add
// one hour set after them. Versions 528 and 529 have the new list, the old lists and the schedule
// name, in that order, and from 530 the old lists are gone.
void TransferOperationTime(Archive& ar, CQEL02Data& model, OldRecords& old) {
    if (ar.Since(528)) ar.List(model.m_hourSets, TransferHourSet);
    if (ar.Before(530)) {
        ar(model.m_legacyOperationInt1, model.m_legacyOperationInt2);
        ar.List(model.m_operationTimesWeekday, TransferOldOperationTime);
        ar.List(model.m_operationTimesSaturday, TransferOldOperationTime);
        ar.List(model.m_operationTimesSunday, TransferOldOperationTime);
    }
    if (ar.Since(528)) {
        ar.TrimmedName(model.m_operationScheduleName);
        ar(model.m_operationScheduleFlag, model.m_scheduleYear, model.m_firstWeekday);
    } else if (ar.Since(506)) {
        // Kept out of the model because ConvertOperation clears the model's hour sets and then
        // decides by the schedule flag whether this one is added.
        CDriftData& hourSet = old.operationHourSet;
        ar(model.m_operationScheduleFlag, hourSet.m_dayValueA, hourSet.m_dayValueB);
        ar(model.m_scheduleYear, model.m_firstWeekday);
        for (auto& periods : hourSet.m_days) ar.List(periods, TransferOldHourSetPeriod);
    }
}

void TransferEconomy(Archive& ar, CQEL02Data& model) {
    if (ar.Since(530)) {
        ar.TrimmedName(model.m_economyScheduleName);
    } else {
        ar(model.m_economySaturdayAsWeekday, model.m_economySundayAsSaturday);
        // The lists are stored from number 3 down to 1.
        ar.List(model.m_economyData3, TransferOldEconomyPeriod);
        ar.List(model.m_economyData2, TransferOldEconomyPeriod);
        ar.List(model.m_economyData1, TransferOldEconomyPeriod);
    }
}

void TransferOperatingCases(Archive& ar, Operation& operation) {
    ar.List(operation.m_operatingCases, TransferOperatingCase);
}

void TransferCosts(Archive& ar, Economy& economy) {
    ar.Text(economy.m_currencyUnit);
    // Each tariff has its own version check for the district cooling price, so the length of a
    // tariff differs between files.
    ar.List(economy.m_tariffs, TransferTariff);
}

}  // namespace qel
