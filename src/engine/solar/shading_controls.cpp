/*
 * Decides for an hour whether a part of a shading acts. Temperatures, sunlight and schedule are
 * tested in one place for both kinds of control, and only the effect of the wind sets them apart.
 * Nothing is kept between calls, so the same hour can be asked about again with another room
 * temperature.
 */
#include "engine/solar/shading_controls.h"

#include <algorithm>

namespace qel {
namespace {

// Strictly above, unlike the test in IsDeployed: with wind of 10 at a limit of 10 a device is
// drawn in, while a U-value still follows its other conditions.
bool WindAboveLimit(const ShadingConditions& conditions, const CurrentHour& now) {
    return conditions.m_constrainWindVelocity && now.m_windSpeed > conditions.m_maxWindVelocity;
}

}  // namespace

ShadingControl::ShadingControl(const ShadingConditions& conditions, const CShadingScheduleTable& schedules)
    : m_conditions(&conditions),
      m_schedule(conditions.m_constrainTriggerSchedule ? schedules.FindHours(conditions.m_triggerSchedule) : nullptr) {}

// One condition is enough, and a reading equal to its threshold does not count. With no condition
// set the answer is false.
bool ShadingControl::IsCalledFor(const CurrentHour& now, const Sensed& sensed) const {
    const ShadingConditions& when = *m_conditions;
    return (when.m_constrainOutdoorTemp && now.m_outdoorTemperature > when.m_minOutdoorTemp) ||
           (when.m_constrainRoomTemp && sensed.roomTemperature > when.m_minRoomTemp) ||
           (when.m_constrainSolar && sensed.sunlight > when.m_minSolar) || IsScheduled(now.m_hourIndex);
}

bool ShadingControl::IsDeployed(const CurrentHour& now, const Sensed& sensed) const {
    const bool drawnIn = m_conditions->m_constrainWindVelocity && now.m_windSpeed >= m_conditions->m_maxWindVelocity;
    return !drawnIn && IsCalledFor(now, sensed);
}

bool ShadingControl::IsReplacing(const CurrentHour& now, const Sensed& sensed) const {
    return WindAboveLimit(*m_conditions, now) ? m_conditions->m_constrainTriggerSchedule : IsCalledFor(now, sensed);
}

bool ShadingControl::ThresholdBetween(const CurrentHour& now, double roomTemperature1, double roomTemperature2) const {
    const auto [low, high] = std::minmax(roomTemperature1, roomTemperature2);
    const ShadingConditions& when = *m_conditions;
    return when.m_constrainRoomTemp && !WindAboveLimit(when, now) && low < when.m_minRoomTemp &&
           when.m_minRoomTemp < high;
}

// Asking IsScheduled first also keeps a null schedule from being dereferenced.
DeviceAngles ShadingControl::Offsets(int hourIndex) const {
    return IsScheduled(hourIndex) ? (*m_schedule)[hourIndex].m_offsets : DeviceAngles();
}

}  // namespace qel
