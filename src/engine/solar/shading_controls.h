// When the parts of a shading act.
#pragma once

#include <vector>

#include "engine/current_hour.h"
#include "model/schedule_table.h"
#include "model/shading.h"

namespace qel {

/// What a control senses besides the hour's weather.
struct Sensed {
    double roomTemperature = 0;  ///< °C
    double sunlight = 0;         ///< W/m² on the window
};

/// One set of conditions with its schedule looked up. The conditions and the table must outlive it.
class ShadingControl {
public:
    ShadingControl() = default;
    ShadingControl(const ShadingConditions& conditions, const CShadingScheduleTable& schedules);

    /// For a device or a movable transmittance, which is drawn in when the wind reaches its limit.
    bool IsDeployed(const CurrentHour& now, const Sensed& sensed) const;

    /// For a leakage or a U-value. Wind above the limit switches it off, but on if it also follows a schedule.
    bool IsReplacing(const CurrentHour& now, const Sensed& sensed) const;

    /// Whether its room threshold lies strictly between two temperatures while the wind leaves it free.
    bool ThresholdBetween(const CurrentHour& now, double roomTemperature1, double roomTemperature2) const;

    /// What its schedule adds to a device's angles in an hour.
    DeviceAngles Offsets(int hourIndex) const;

private:
    bool IsCalledFor(const CurrentHour& now, const Sensed& sensed) const;
    bool IsScheduled(int hourIndex) const { return m_schedule && (*m_schedule)[hourIndex].m_state != 0; }

    const ShadingConditions* m_conditions = nullptr;
    const std::vector<CScheduleHour>* m_schedule = nullptr;  ///< null unless it follows one
};

}  // namespace qel
