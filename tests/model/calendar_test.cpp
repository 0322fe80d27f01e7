/*
 * Checks how Calendar turns a day number, counted from 1, into a month and a week. The months are
 * compared with those of chrono, and the weeks with each possible place of the first Sunday.
 */
#include "model/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qel {
namespace {

TEST(Calendar, MonthsAreThoseOfTheCivilCalendar) {
    using namespace std::chrono;
    // A common and a leap year, so both year lengths are walked.
    for (const year y : {2007y, 2008y}) {
        const Calendar calendar{.m_leapYear = y.is_leap()};
        for (int day = 1; day <= calendar.DaysInYear(); ++day) {
            const year_month_day date = sys_days(y / January / 1) + days(day - 1);
            ASSERT_EQ(calendar.MonthOfDay(day), static_cast<unsigned>(date.month())) << day;
        }
        EXPECT_EQ(calendar.MonthOfDay(0), -1);
        EXPECT_EQ(calendar.MonthOfDay(calendar.DaysInYear() + 1), -1);
    }
}

TEST(Calendar, TheSecondWeekBeginsAfterTheFirstSunday) {
    for (int firstSunday = 1; firstSunday <= kDaysPerWeek; ++firstSunday) {
        const Calendar calendar{.m_firstWeekday = firstSunday};
        EXPECT_EQ(calendar.WeekOfDay(1), 1);
        EXPECT_EQ(calendar.WeekOfDay(firstSunday), 1);
        // With a first Sunday on day 3, day 3 is in week 1 and day 4 in week 2.
        EXPECT_EQ(calendar.WeekOfDay(firstSunday + 1), 2);
    }
}

}  // namespace
}  // namespace qel
