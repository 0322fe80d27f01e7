// What the numeric exports share in unpacking their arguments.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/calendar.h"

namespace qel {

inline size_t CountAt(const int32_t* count) {
    return static_cast<size_t>(std::max(*count, 0));
}

enum class DayTable { Supply, Exhaust, MaxTemperature, MinTemperature, ProcessGain, PersonGain };

inline double DayValue(const double* dayTables, DayTable table, int hour) {
    return dayTables[static_cast<int>(table) * kHoursPerDay + hour - 1];
}

/// Runs `work`, which may run out of memory, and gives `fallback` in place of its result if it throws.
template <class Work, class Result>
Result ResultOr(Result fallback, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

}  // namespace qel
