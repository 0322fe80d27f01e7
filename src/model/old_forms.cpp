/*
 * Turns old schedules, ventilation units and solar collector values into the current records. A
 * schedule arrives as three lists, for Monday to Friday, Saturday and Sunday, with periods dated
 * by day of the year; ToHourSet spreads them over seven weekdays and turns the days into week
 * numbers. Those numbers hold only under the calendar that UseScheduleCalendar sets, so each
 * schedule conversion sets it too. Results are appended to the model's lists and tied together by
 * name, while the source lists are only read.
 */
#include <cmath>

#include "model/project_model.h"

namespace qel {
namespace {

// Old schedules count in days of the year. They are laid on the weeks of 2007, which began on a Monday.
constexpr int kScheduleYear = 2007;
constexpr int kFirstSunday = 7;

constexpr int kMonday = 0;
constexpr int kSaturday = 5;
constexpr int kSunday = 6;

// WeekDateOf takes day 1 as a Monday. The model's calendar has to agree, or the converted periods
// would fall on other weekdays.
void UseScheduleCalendar(Calendar& calendar) {
    calendar.m_scheduleYear = kScheduleYear;
    calendar.m_firstWeekday = kFirstSunday;
}

struct WeekDate {
    int week;     ///< from 1
    int weekday;  ///< 0 is Monday
};

WeekDate WeekDateOf(int day) {
    const long long daysBefore = day - 1LL;  // a damaged file can hold any int
    // Day 10 has 9 days before it, which gives week 2 and weekday 2, a Wednesday.
    return {static_cast<int>(daysBefore / kDaysPerWeek) + 1, static_cast<int>(daysBefore % kDaysPerWeek)};
}

/// The first week whose `weekday` is not before `firstDay`. A period that starts in week 1 has all of that week.
int FirstWeek(int firstDay, int weekday) {
    const WeekDate start = WeekDateOf(firstDay);
    // From day 10, a Wednesday in week 2, Monday's periods start in week 3 and Friday's in week 2.
    return start.weekday > weekday && start.week > 1 ? start.week + 1 : start.week;
}

/// The last week whose `weekday` is not after `lastDay`. A period that ends in week 53 has all of that week.
int LastWeek(int lastDay, int weekday) {
    const WeekDate stop = WeekDateOf(lastDay);
    // Up to day 10, Friday's last week is 1 and Monday's is 2. A period of days 10 to 11 thus
    // gives Monday weeks 3 to 2, an empty range that covers no hour.
    return stop.weekday < weekday && stop.week < kWeeksPerYear ? stop.week - 1 : stop.week;
}

// The hours of each kind of old period, and what applies in them.

CDrifttidsData WithoutDates(const CEkonomiData& old) {
    return {.m_startHour = old.m_firstHour, .m_endHour = old.m_lastHour, .m_tariffName = old.m_name};
}

// Only the hours and the case are carried over. The weeks are still 0 here; ToHourSet fills them
// in for each weekday.
CDrifttidsData WithoutDates(const CDrifttidsData& old) {
    return {.m_startHour = old.m_startHour, .m_endHour = old.m_endHour, .m_caseName = old.m_caseName};
}

CDrifttidsData WithoutDates(const CVentDriftData& old) {
    return {.m_startHour = old.m_firstHour,
            .m_endHour = old.m_lastHour,
            .m_exhaustFlow = old.m_value1,
            .m_supplyFlow = old.m_value2};
}

/// The three lists of an old schedule. The flags only mark a day as a copy; it still gets its own list's periods.
template <class OldPeriod>
struct OldWeek {
    // These are references, so the lists must outlive this object and stay unchanged while it is
    // in use.
    const std::vector<OldPeriod>& weekdays;
    const std::vector<OldPeriod>& saturday;
    const std::vector<OldPeriod>& sunday;
    bool saturdayAsWeekday;
    bool sundayAsSaturday;
};

template <class OldPeriod>
CDriftData ToHourSet(const std::string& name, const OldWeek<OldPeriod>& week) {
    CDriftData hourSet{.m_name = name};
    // Gives one weekday its own converted copy of the periods, since the same dates can yield
    // different weeks on different weekdays. A day without periods is not marked as a copy.
    const auto fillDay = [&hourSet](int weekday, const std::vector<OldPeriod>& periods, bool isCopy, int original) {
        for (const OldPeriod& old : periods) {
            CDrifttidsData& period = hourSet.m_days[weekday].emplace_back(WithoutDates(old));
            period.m_firstWeek = FirstWeek(old.m_firstDay, weekday);
            period.m_lastWeek = LastWeek(old.m_lastDay, weekday);
        }
        if (isCopy && !periods.empty()) {
            hourSet.m_dayValueA[weekday] = 1;
            hourSet.m_dayValueB[weekday] = original;
        }
    };
    // Tuesday to Friday share Monday's list, so they are marked as copies of Monday.
    for (int day = kMonday; day < kSaturday; ++day) fillDay(day, week.weekdays, day != kMonday, kMonday);
    fillDay(kSaturday, week.saturday, week.saturdayAsWeekday, kMonday);
    fillDay(kSunday, week.sunday, week.sundayAsSaturday, kSaturday);
    return hourSet;
}

/// A line that gives the same value at every outdoor temperature.
ControlLine LevelLine(double value) {
    // Both ends carry the same value; two different temperatures keep the line from having zero
    // width.
    constexpr double kColdEnd = 0, kWarmEnd = 20;  // °C
    return {.m_low = value, .m_outdoorTempLow = kColdEnd, .m_high = value, .m_outdoorTempHigh = kWarmEnd};
}

// A factor of 1 leaves the flow as it is: 1.0005 counts as no change, 0.7 as a change.
bool ChangesFlow(double factor) {
    constexpr double kTolerance = 0.001;
    return std::abs(factor - 1) > kTolerance;
}

// The flow line is filled in even when neither factor changes the flow; m_flowAdjustment tells
// whether it applies.
CReglerData ToControl(const CVentAggrData& old) {
    return {.m_name = old.m_name + "_Control",
            .m_flowAdjustment = ChangesFlow(old.m_flowReduceFactor1) || ChangesFlow(old.m_flowReduceFactor2),
            .m_flowLine = {.m_low = old.m_flowReduceFactor1,
                           .m_outdoorTempLow = old.m_flowReduceTemp1,
                           .m_high = old.m_flowReduceFactor2,
                           .m_outdoorTempHigh = old.m_flowReduceTemp2},
            .m_recovery = true,
            .m_recoveryLine = LevelLine(old.m_aggregateValue1),
            .m_preheatSupplyAir = true,
            .m_preheatLine = LevelLine(old.m_lowestSupplyTemp)};
}

// The unit finds its control and its hour set by name, so these must stay equal to the names given
// in ToControl and ConvertOldVentilation.
CVentAggrData7 ToUnit(const CVentAggrData& old, const CReglerData& control) {
    return {.m_name = old.m_name,
            .m_activityUnitName = control.m_name,
            .m_scheduleName = old.m_name,
            .m_supplyFanEfficiency = old.m_supplyFanEfficiency,
            .m_exhaustFanEfficiency = old.m_exhaustFanEfficiency,
            .m_supplyFanPressure = old.m_supplyFanPressure,
            .m_exhaustFanPressure = old.m_exhaustFanPressure};
}

}  // namespace

void CQEL02Data::ConvertOldEconomySchedule() {
    UseScheduleCalendar(*this);
    m_economyScheduleName = "Economy Schedule 1";
    // The numbering runs backwards: list 3 holds the weekdays and list 1 Sunday. All three have
    // the same type, so the compiler would not notice a swap.
    const OldWeek<CEkonomiData> week{m_economyData3, m_economyData2, m_economyData1, m_economySaturdayAsWeekday,
                                     m_economySundayAsSaturday};
    m_hourSets.push_back(ToHourSet(m_economyScheduleName, week));
}

void CQEL02Data::ConvertOldOperationSchedule() {
    UseScheduleCalendar(*this);
    m_oldOperationDays = {};
    m_operationScheduleName = "Operation Schedule 1";
    const OldWeek<CDrifttidsData> week{m_operationTimesWeekday, m_operationTimesSaturday, m_operationTimesSunday,
                                       m_legacyOperationInt1 != 0, m_legacyOperationInt2 != 0};
    m_hourSets.push_back(ToHourSet(m_operationScheduleName, week));
}

void CQEL02Data::ConvertOldVentilation() {
    m_ventilationUnits.clear();
    m_ventilationControls.clear();
    for (const CVentAggrData& old : m_ventilationAggregates) {
        // Set inside the loop, so that a project without old units keeps its calendar.
        UseScheduleCalendar(*this);
        const OldWeek<CVentDriftData> week{old.m_periodsA, old.m_periodsB, old.m_periodsC, old.m_saturdayAsWeekday,
                                           old.m_sundayAsSaturday};
        m_hourSets.push_back(ToHourSet(old.m_name, week));
        // The reference stays valid through the next line, which grows only the list of units.
        const CReglerData& control = m_ventilationControls.emplace_back(ToControl(old));
        m_ventilationUnits.push_back(ToUnit(old, control));
    }
}

void CQEL02Data::ConvertOldSolarCollector() {
    // A positive area is also what makes the division by it below possible.
    const bool inUse = (m_solarForHotWater || m_solarForRoom) && m_solarAbsorption > 0 && m_solarCollectorArea > 0;
    if (!inUse) return;

    m_solarCollectorName = "Solarcollector 1";
    // The tank is restated per collector area and its loss per volume: a volume of 500, an area of
    // 10 and a loss of 2 give 50 and 0.004. Without a tank the loss is 0, which avoids dividing by
    // zero.
    m_solarCollectors.push_back({
        .m_name = m_solarCollectorName,
        .m_targetBit0 = m_solarForRoom,
        .m_targetBit1 = m_solarForHotWater,
        .m_absorptionCoefficient = m_solarAbsorption,
        .m_lossCoefficientHigh = m_solarLossCoefficient1,
        .m_lossCoefficientLow = m_solarLossCoefficient2,
        .m_accumulatorVolume = m_solarTankVolume / m_solarCollectorArea,
        .m_accumulatorHeatLoss = m_solarTankVolume == 0 ? 0 : m_solarTankHeatLoss / m_solarTankVolume,
        .m_workTemperatureLow = m_solarWorkTempLow,
        .m_workTemperatureHigh = m_solarWorkTempHigh,
        .m_circulationPumpElectricityQuota = m_solarPumpQuota,
        .m_model = m_detailedSolarPanel ? CollectorModel::Detailed : CollectorModel::Simple,
    });
}

}  // namespace qel
