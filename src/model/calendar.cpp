/*
 * Finds the week or the month of a day of the year.
 */
#include "model/calendar.h"

#include <initializer_list>

namespace qel {

int Calendar::WeekOfDay(int day) const {
    // With m_firstWeekday 3, FirstMonday is -3, so day 3 falls in week 1 and day 4 in week 2.
    return (day - FirstMonday()) / kDaysPerWeek + 1;
}

int Calendar::MonthOfDay(int day) const {
    if (day < 1) return -1;
    int month = 1;
    for (const int length : {31, m_leapYear ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}) {
        if (day <= length) return month;
        day -= length;
        ++month;
    }
    return -1;
}

}  // namespace qel
