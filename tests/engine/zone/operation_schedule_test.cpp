/*
 * Checks how weekly periods become hours of the year. ForEachHour turns a period, a weekday and a
 * calendar into hour indexes counted from 0, and OperationSchedule fills the hours with the heat
 * and hot water of named operating cases.
 */
#include "engine/zone/operation_schedule.h"

#include <gtest/gtest.h>

#include "support/house.h"

namespace qel::test {
namespace {

/// The days on which a period of one weekday applies.
std::vector<int> Days(const Calendar& calendar, int weekday, int firstWeek, int lastWeek) {
    std::vector<int> days;
    // An end hour of 1 leaves a single hour per day, so each day is listed once.
    ForEachHour({.m_firstWeek = firstWeek, .m_lastWeek = lastWeek, .m_endHour = 1}, weekday, calendar,
                [&](int hourIndex) { days.push_back(hourIndex / kHoursPerDay + 1); });
    return days;
}

TEST(Periods, DaysThatTheYearDoesNotHaveAreSkipped) {
    constexpr int kMonday = 0, kTuesday = 1;
    EXPECT_EQ(Days({}, kTuesday, 2, 3), (std::vector{9, 16}));
    EXPECT_EQ(Days({}, kMonday, 53, 53), std::vector{365});
    EXPECT_EQ(Days({}, kTuesday, 53, 53), std::vector<int>{});
    EXPECT_EQ(Days({.m_leapYear = true}, kTuesday, 53, 53), std::vector{366});

    // A year that begins on a Friday has no Monday in week 1; a leap year that begins on a Sunday has a 54th week.
    EXPECT_EQ(Days({.m_firstWeekday = 3}, kMonday, 1, 2), std::vector{4});
    // m_firstWeekday is the number of days before the first Monday: 3 puts it on day 4, 1 on day
    // 2. Here the Monday of week 53 is 2 + 51 * 7 = 359, and a period up to week 53 runs on into
    // the 54th.
    EXPECT_EQ(Days({.m_leapYear = true, .m_firstWeekday = 1}, kMonday, 53, 53), (std::vector{359, 366}));
}

TEST(OperationSchedule, APeriodReplacesTheWholeYearOnesInItsHours) {
    const auto model = MakeHouse();
    model->m_apartments = 2;
    model->m_operatingCases.push_back({.m_name = "party",
                                       .m_process = 10,
                                       .m_processPerApartment = 50,
                                       .m_hotWater = 1,
                                       .m_hotWaterPerApartment = 7});
    auto& days = model->m_hourSets.front().m_days;
    // The party fills hours 8 to 17, as the start hour itself is not included. It wins although it
    // is listed before the whole-year period.
    days[2] = {{.m_firstWeek = 1, .m_lastWeek = 1, .m_startHour = 7, .m_endHour = 17, .m_caseName = "party"},
               {.m_wholeYear = true, .m_caseName = "home"}};
    days[3].clear();
    OperationSchedule schedule;
    schedule.ExpandOperationSchedule(*model);

    // On Wednesday of week 1 the party gives 10 * 100 m² + 50 * 2 apartments = 1100, and its hot
    // water is 1 * 100 + 7 * 2 = 114. Day 4 has no periods and stays at zero.
    for (const auto& [day, hour, process] :
         {std::tuple{3, 7, 250}, {3, 8, 1100}, {3, 17, 1100}, {3, 18, 250}, {10, 8, 250}, {4, 8, 0}}) {
        EXPECT_EQ(schedule.At(HourIndex(day, hour)).process, process) << day << " " << hour;
    }
    EXPECT_EQ(schedule.At(HourIndex(3, 8)).hotWater, 114);
    EXPECT_EQ(model->m_errorText, "Inga driftfall definierade!");
}

}  // namespace
}  // namespace qel::test
