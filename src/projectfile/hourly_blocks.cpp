// The two blocks of hourly values that follow the sections: the shadings' schedules and the climate.
#include <cmath>

#include "projectfile/sections.h"

namespace qel {
namespace {

// 365 x 24 = 8760, which is also the index of the first hour that only a leap year has, as indices
// count from 0.
constexpr int kCommonYearHours = kDaysPerCommonYear * kHoursPerDay;

struct IndexedHour {
    int index = 0;
    CScheduleHour hour;
};

struct StoredSchedule {
    std::string name;
    std::array<int, kDaysPerWeek> dayLinks{};
    std::vector<IndexedHour> hours;
};

void TransferHour(Archive& ar, IndexedHour& record) {
    DeviceAngles& offsets = record.hour.m_offsets;
    ar(record.index, record.hour.m_state, offsets.m_eth, offsets.m_thorn);
    // Records of older versions lack these two angles, which then keep the value of a new record.
    if (ar.Since(536)) ar(offsets.m_theta, offsets.m_zeta);
    ar.Require(record.index >= 0 && record.index < kMaxHoursPerYear);
}

/// Nothing before a schedule of an older file tells how long its year is; the index after the 8760th hour does.
void ReadUncountedHours(Archive& ar, std::vector<IndexedHour>& hours) {
    while (std::ssize(hours) < kMaxHoursPerYear && !ar.IsDamaged()) {
        // After 8760 hours the next number is looked at but not taken: 8760 is the index of one
        // more hour, anything else belongs to what follows the schedule.
        if (std::ssize(hours) == kCommonYearHours && ar.Peek() != kCommonYearHours) return;
        TransferHour(ar, hours.emplace_back());
    }
}

void TransferSchedule(Archive& ar, StoredSchedule& schedule) {
    ar.CountedText(schedule.name);
    ar(schedule.dayLinks);
    if (ar.Before(534)) ReadUncountedHours(ar, schedule.hours);
    if (ar.Since(534)) ar.List(schedule.hours, TransferHour);
    // No other length is a year, so a list that was cut short counts as damage.
    ar.Require(std::ssize(schedule.hours) == kCommonYearHours || std::ssize(schedule.hours) == kMaxHoursPerYear);
}

// `hourCount` has to be the length of a common or a leap year, as TransferSchedule accepts no
// other.
std::vector<StoredSchedule> TakeFromTable(const CShadingScheduleTable& table, int hourCount) {
    std::vector<StoredSchedule> schedules;
    for (const std::string& name : table.GetNames()) {
        StoredSchedule& schedule = schedules.emplace_back(StoredSchedule{.name = name});
        for (int day = 0; day < kDaysPerWeek; ++day) schedule.dayLinks[day] = table.GetDayLink(name, day);
        for (int index = 0; index < hourCount; ++index) schedule.hours.push_back({index, table.GetHour(name, index)});
    }
    return schedules;
}

void PutIntoTable(const StoredSchedule& schedule, CShadingScheduleTable& table) {
    table.AddSchedule(schedule.name);
    for (int day = 0; day < kDaysPerWeek; ++day) {
        const int link = schedule.dayLinks[day];
        table.SetDayLink(schedule.name, day, link, link > CShadingScheduleTable::kNoLink);
    }
    for (const auto& [index, hour] : schedule.hours) table.SetHour(schedule.name, index, hour);
}

}  // namespace

void TransferSchedules(Archive& ar, CShadingScheduleTable& table, const Calendar& calendar) {
    std::vector<StoredSchedule> schedules;
    if (!ar.IsReading()) schedules = TakeFromTable(table, calendar.HoursInYear());
    ar.List(schedules, TransferSchedule);
    // When writing, the list was only a copy of the table, which stays untouched.
    if (!ar.IsReading()) return;
    for (const StoredSchedule& schedule : schedules) PutIntoTable(schedule, table);
}

void TransferClimate(Archive& ar, Climate& climate) {
    const auto finite = [&ar](double& value) {
        // The check comes after the transfer, since only then is a value that is being read known.
        ar(value);
        ar.Require(std::isfinite(value));
    };
    int leapFlag = climate.m_leapYear ? 1 : 0;
    ar(leapFlag);
    ar.Require(leapFlag == 0 || leapFlag == 1);
    // Leaves before `climate` is touched, as the flag decides how many hours follow.
    if (ar.IsDamaged()) return;

    climate.m_leapYear = leapFlag == 1;
    finite(climate.m_latitude);
    // The five values of an hour stand together, so a common year takes 5 x 8760 = 43,800 numbers
    // after the latitude.
    for (int hour = 0; hour < climate.HoursInYear() && !ar.IsDamaged(); ++hour) {
        finite(climate.m_outdoorTemperature[hour]);
        finite(climate.m_relativeHumidity[hour]);
        finite(climate.m_windSpeed[hour]);
        finite(climate.m_solarRadiation[hour]);
        finite(climate.m_windDirection[hour]);
    }
}

}  // namespace qel
