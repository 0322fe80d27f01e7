/*
 * Keeps each named schedule as one flat list of hours, and turns weeks, weekdays and days into an
 * index into it. Day links are applied by copying, when a link is set or ExpandDayLinks is called,
 * so later changes to the source day do not reach the linked day until the next expansion.
 */
#include "model/schedule_table.h"

#include <algorithm>

namespace qel {
namespace {

constexpr bool Below(int value, int count) {
    return value >= 0 && value < count;
}

/// Lies beyond the year for the last five days of the last week.
constexpr int IndexByWeek(int week, int weekday, int hour) {
    // Week 1, weekday 2, hour 5 gives (7 + 2) * 24 + 5 = 221.
    return (week * kDaysPerWeek + weekday) * kHoursPerDay + hour;
}

template <class Schedules>
auto* Find(Schedules& schedules, std::string_view name) {
    const auto found = schedules.find(name);
    return found == schedules.end() ? nullptr : &found->second;
}

bool IsValid(const WeeklyPeriod& period) {
    return Below(period.weekday, kDaysPerWeek) && Below(period.firstHour, kHoursPerDay) &&
           Below(period.lastHour, kHoursPerDay) && Below(period.firstWeek, kWeeksPerYear) &&
           Below(period.lastWeek, kWeeksPerYear) &&
           IndexByWeek(period.firstWeek, period.weekday, period.firstHour) < kMaxHoursPerYear;
}

void CopyStates(std::vector<CScheduleHour>& hours, int sourceWeekday, int targetWeekday) {
    // The later of the two weekdays ends the loop, so that both lie within the year. In the short
    // last week a link from weekday 4 to weekday 1 therefore leaves weekday 1 as it was.
    for (int week = 0; IndexByWeek(week, std::max(sourceWeekday, targetWeekday), 0) < kMaxHoursPerYear; ++week) {
        for (int hour = 0; hour < kHoursPerDay; ++hour) {
            hours[IndexByWeek(week, targetWeekday, hour)].m_state =
                hours[IndexByWeek(week, sourceWeekday, hour)].m_state;
        }
    }
}

}  // namespace

bool CShadingScheduleTable::AddSchedule(std::string_view name) {
    if (name.empty() || m_schedules.contains(name)) return false;
    Schedule schedule{.m_hours = std::vector<CScheduleHour>(kMaxHoursPerYear)};
    // A link of 0 would mean weekday 0, so the absence of links has to be filled in.
    schedule.m_dayLinks.fill(kNoLink);
    m_schedules.emplace(name, std::move(schedule));
    return true;
}

void CShadingScheduleTable::SetHour(std::string_view name, int index, const CScheduleHour& hour) {
    Schedule* schedule = Find(m_schedules, name);
    if (schedule && Below(index, kMaxHoursPerYear)) schedule->m_hours[index] = hour;
}

bool CShadingScheduleTable::SetPeriod(std::string_view name, const WeeklyPeriod& period, const DeviceAngles& offsets) {
    Schedule* schedule = Find(m_schedules, name);
    if (!schedule || !IsValid(period)) return false;
    for (int week = period.firstWeek; week <= period.lastWeek; ++week) {
        for (int hour = period.firstHour; hour <= period.lastHour; ++hour) {
            const int index = IndexByWeek(week, period.weekday, hour);
            // Replaces the whole hour, so where periods overlap the latest call wins. Hours past
            // the end of the year are skipped, and the call still succeeds.
            if (index < kMaxHoursPerYear) schedule->m_hours[index] = {.m_state = 1, .m_offsets = offsets};
        }
    }
    return true;
}

void CShadingScheduleTable::SetDayLink(std::string_view name, int weekday, int sourceWeekday, bool linked) {
    Schedule* schedule = Find(m_schedules, name);
    if (!schedule || !Below(weekday, kDaysPerWeek)) return;
    schedule->m_dayLinks[weekday] = linked ? sourceWeekday : kNoLink;
    // Applies all links of the schedule, not just the new one. Removing a link leaves the copied
    // states in place.
    if (linked) ExpandDayLinks(name);
}

void CShadingScheduleTable::ExpandDayLinks(std::string_view name) {
    Schedule* schedule = Find(m_schedules, name);
    if (!schedule) return;
    // The ascending order matters when a source is itself linked. With 1 linked to 0 and 2 to 1,
    // weekday 2 gets the states of 0 in one pass; with 0 linked to 1 and 1 to 2, weekday 0 gets
    // those that 1 had before its own copy.
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        const int source = schedule->m_dayLinks[weekday];
        if (Below(source, kDaysPerWeek)) CopyStates(schedule->m_hours, source, weekday);
    }
}

int CShadingScheduleTable::GetDayLink(std::string_view name, int weekday) const {
    const Schedule* schedule = Find(m_schedules, name);
    return schedule && Below(weekday, kDaysPerWeek) ? schedule->m_dayLinks[weekday] : kNoLink;
}

std::uint32_t CShadingScheduleTable::GetState(std::string_view name, int day, int hour) const {
    // Both are tested before they are combined, since hour 24 would otherwise read as hour 0 of
    // the next day.
    if (!Below(day, kMaxDaysPerYear) || !Below(hour, kHoursPerDay)) return 0;
    return GetHour(name, day * kHoursPerDay + hour).m_state;
}

std::uint32_t CShadingScheduleTable::GetStateByWeek(std::string_view name, int week, int weekday, int hour) const {
    if (!Below(week, kWeeksPerYear) || !Below(weekday, kDaysPerWeek)) return 0;
    return GetState(name, week * kDaysPerWeek + weekday, hour);
}

CScheduleHour CShadingScheduleTable::GetHour(std::string_view name, int index) const {
    const std::vector<CScheduleHour>* hours = FindHours(name);
    if (!hours || !Below(index, kMaxHoursPerYear) || (*hours)[index].m_state == 0) return {};
    return (*hours)[index];
}

// Adding schedules does not invalidate the pointer, because map entries stay where they are and
// the hours are not resized. Later changes show through it.
const std::vector<CScheduleHour>* CShadingScheduleTable::FindHours(std::string_view name) const {
    const Schedule* schedule = Find(m_schedules, name);
    return schedule ? &schedule->m_hours : nullptr;
}

std::vector<std::string> CShadingScheduleTable::GetNames() const {
    std::vector<std::string> names;
    names.reserve(m_schedules.size());
    for (const auto& [name, schedule] : m_schedules) names.push_back(name);
    return names;
}

}  // namespace qel
