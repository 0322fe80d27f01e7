#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/calendar.h"
#include "model/shading.h"

namespace qel {

struct CScheduleHour {
    std::uint32_t m_state = 0;  ///< 0 is off
    DeviceAngles m_offsets;

    bool operator==(const CScheduleHour&) const = default;
};

/// Some hours of one weekday in some weeks. Everything counts from 0, and the last values are included.
struct WeeklyPeriod {
    int weekday = 0;
    int firstHour = 0, lastHour = 0;
    int firstWeek = 0, lastWeek = 0;
};

/// The named hourly schedules that trigger shadings. Days, weeks, weekdays and hours count from 0 here; weekday 0
/// is that of 1 January. An unknown name or an argument out of range changes nothing and reads as off.
class CShadingScheduleTable {
public:
    static constexpr int kNoLink = -1;

    /// False for an empty name or one that is already there.
    bool AddSchedule(std::string_view name);

    void SetHour(std::string_view name, int index, const CScheduleHour& hour);
    bool SetPeriod(std::string_view name, const WeeklyPeriod& period, const DeviceAngles& offsets);

    /// A linked weekday copies the states, but not the offsets, of its source.
    void SetDayLink(std::string_view name, int weekday, int sourceWeekday, bool linked);
    void ExpandDayLinks(std::string_view name);
    int GetDayLink(std::string_view name, int weekday) const;

    std::uint32_t GetState(std::string_view name, int day, int hour) const;
    std::uint32_t GetStateByWeek(std::string_view name, int week, int weekday, int hour) const;

    /// The offsets of an hour that is off read as 0.
    CScheduleHour GetHour(std::string_view name, int index) const;

    /// All hours of a schedule as they are stored, by hour index; null for an unknown name.
    const std::vector<CScheduleHour>* FindHours(std::string_view name) const;

    /// In byte order.
    std::vector<std::string> GetNames() const;

private:
    struct Schedule {
        std::vector<CScheduleHour> m_hours;
        std::array<int, kDaysPerWeek> m_dayLinks;
    };

    std::map<std::string, Schedule, std::less<>> m_schedules;
};

}  // namespace qel
