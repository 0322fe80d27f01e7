// Days count from 1 and hours of the day from 1 to 24, in solar time. The hour index counts the year's hours from 0.
#pragma once

#include <algorithm>
#include <array>

namespace qel {

constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;
constexpr int kWeeksPerYear = 53;
constexpr int kDaysPerCommonYear = 365;
constexpr int kMaxDaysPerYear = 366;
constexpr int kMaxHoursPerYear = kMaxDaysPerYear * kHoursPerDay;

/// One value for each hour index. A common year uses the first 8760.
using HourlySeries = std::array<double, kMaxHoursPerYear>;

inline HourlySeries InAllHours(double value) {
    HourlySeries series;
    series.fill(value);
    return series;
}

constexpr int HourIndex(int day, int hour) {
    return (day - 1) * kHoursPerDay + hour - 1;
}

/// The mean over an hour of a series that holds the values at the hours' ends.
constexpr double HourMean(const HourlySeries& series, int hourIndex) {
    return hourIndex == 0 ? series[0] : (series[hourIndex - 1] + series[hourIndex]) / 2;
}

struct Calendar {
    bool m_leapYear = false;
    int m_firstWeekday = 7;     ///< the day of the year of its first Sunday, so 7 makes 1 January a Monday
    int m_scheduleYear = 2007;  ///< the year that the schedules of a packed project file were made for

    int DaysInYear() const { return m_leapYear ? kMaxDaysPerYear : kDaysPerCommonYear; }
    int HoursInYear() const { return DaysInYear() * kHoursPerDay; }

    /// The day that lies `lag` days before `day`, wrapping round to the end of the same year.
    int DayBefore(int day, int lag) const { return day > lag ? day - lag : day - lag + DaysInYear(); }

    /// The day on which week 1 begins: 1, or a day of the year before, counted 0, -1 and so on.
    int FirstMonday() const { return std::clamp(m_firstWeekday, 1, kDaysPerWeek) + 1 - kDaysPerWeek; }

    /// Weeks begin on Mondays, and week 1 holds 1 January.
    int WeekOfDay(int day) const;

    /// 0 is Monday.
    int WeekdayOfDay(int day) const { return (day - FirstMonday()) % kDaysPerWeek; }

    /// 1 to 12; -1 for a day that the year does not have.
    int MonthOfDay(int day) const;
};

}  // namespace qel
