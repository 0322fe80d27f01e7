// Sums the hours of a calculation into days, weeks, months and the whole period.
#include <algorithm>
#include <span>

#include "model/energy_result_fields.h"
#include "model/project_model.h"

namespace qel {
namespace {

using Records = std::vector<CEnergiResultat>;

/// The record of a span from those of its equally long parts, of which there is at least one.
CEnergiResultat Combine(std::span<const CEnergiResultat> parts) {
    CEnergiResultat whole;
    for (const CEnergiResultat& part : parts) whole.Add(part);
    for (const ResultField field : kAveragedFields) whole.*field /= static_cast<double>(parts.size());
    return whole;
}

/// One record for each run of days that `numberOf` gives the same number, which goes into its `counter`.
template <class NumberOfDay>
Records CombineDays(const Records& days, int CEnergiResultat::*counter, NumberOfDay numberOf) {
    Records spans;
    for (auto first = days.begin(); first != days.end();) {
        const int number = numberOf(first->m_day);
        const auto end =
            std::find_if(first, days.end(), [&](const CEnergiResultat& day) { return numberOf(day.m_day) != number; });
        spans.push_back(Combine({first, end}));
        spans.back().*counter = number;
        first = end;
    }
    return spans;
}

}  // namespace

/// Hours after the last whole day are left out.
void CQEL02Data::AppendDayResults() {
    m_dayResults.reserve(kMaxDaysPerYear);
    for (std::span hours(m_hourResults); hours.size() >= kHoursPerDay; hours = hours.subspan(kHoursPerDay)) {
        m_dayResults.push_back(Combine(hours.first(kHoursPerDay)));
        m_dayResults.back().m_day = hours.front().m_day;
    }
}

void CQEL02Data::BuildPeriodResults() {
    if (m_keepAllHours) {
        ClearPeriodResults();
        AppendDayResults();
    }
    m_weekResults = CombineDays(m_dayResults, &CEnergiResultat::m_week, [this](int day) { return WeekOfDay(day); });
    m_monthResults = CombineDays(m_dayResults, &CEnergiResultat::m_month, [this](int day) { return MonthOfDay(day); });
    m_periodResults.clear();
    if (m_dayResults.empty()) return;

    // The storage terms count from the start of the calculation, so its last hour holds those of the whole period.
    CEnergiResultat period = Combine(m_dayResults);
    period.m_heatStorage = m_hourResults.back().m_heatStorage;
    period.m_latentStorage = m_hourResults.back().m_latentStorage;
    m_periodResults.push_back(period);
}

}  // namespace qel
