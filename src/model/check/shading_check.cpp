// The shadings that windows use.
#include <algorithm>
#include <cmath>
#include <span>

#include "model/check/findings.h"
#include "model/check/input_check.h"
#include "numeric/angles.h"

namespace qel {
namespace {

/// By DeviceSide.
constexpr Resource kAnglesReversed[kDeviceCount] = {Resource::HorizontalDeviceAngles, Resource::HorizontalDeviceAngles,
                                                    Resource::RightDeviceAngles, Resource::LeftDeviceAngles};

// Equal angles count as out of order.
bool EdgeAnglesInOrder(const DeviceAngles& angles) {
    return angles.m_thorn < angles.m_eth;
}

// Both limits are excluded, for either angle.
bool EdgeAnglesInRange(const DeviceAngles& angles) {
    return angles.m_eth > 0 && angles.m_eth < kHalfCircle && angles.m_thorn > 0 && angles.m_thorn < kHalfCircle;
}

bool EndAnglesInRange(const DeviceAngles& angles) {
    return std::abs(angles.m_theta) < kRightAngle && std::abs(angles.m_zeta) < kRightAngle;
}

// The offsets of an hour are added to the base angles before the tests, so a device that is fine
// by itself can fail in one hour. Hours with state 0 pass whatever their offsets.
bool ValidInEveryHour(const DeviceAngles& base, std::span<const CScheduleHour> hours) {
    return std::ranges::all_of(hours, [&](const CScheduleHour& hour) {
        const DeviceAngles angles = base + hour.m_offsets;
        return hour.m_state == 0 ||
               (EdgeAnglesInOrder(angles) && EdgeAnglesInRange(angles) && EndAnglesInRange(angles));
    });
}

void CheckDevice(const CSolskyddsData& shading, DeviceSide side, const CShadingScheduleTable& schedules,
                 const Calendar& calendar, ErrorList& errors) {
    const auto& [angles, conditions] = shading.m_devices[side];
    if (conditions.InUse() && !EdgeAnglesInOrder(angles)) Report(errors, kAnglesReversed[side], shading.m_name);

    const std::string& schedule = conditions.m_triggerSchedule;
    // A schedule that is named but does not constrain the device is not looked up.
    if (schedule.empty() || !conditions.m_constrainTriggerSchedule) return;
    // The schedule must hold a value for each hour of the year, 8760 or 8784, because the span
    // below takes that many without a check.
    const std::vector<CScheduleHour>* hours = schedules.FindHours(schedule);
    if (!hours) {
        Report(errors, MessageCode::UnknownTriggerSchedule, "There is no shading schedule " + schedule + '.', schedule,
               shading.m_name);
    } else if (!ValidInEveryHour(angles, std::span(*hours).first(calendar.HoursInYear()))) {
        Report(errors, MessageCode::ScheduledDeviceAngles,
               "The schedule " + schedule + " gives " + shading.m_name + " impossible angles.", schedule,
               shading.m_name, kDeviceSideNames[side]);
    }
}

// Takes the test as a function, so that the end and edge angles share one loop. Devices not in use
// pass.
bool AllDevicesInUse(const CSolskyddsData& shading, bool (*holds)(const DeviceAngles&)) {
    return std::ranges::all_of(shading.m_devices, [holds](const ShadingDevice& device) {
        return !device.m_conditions.InUse() || holds(device.m_angles);
    });
}

}  // namespace

void CheckShadings(Building& building, const Calendar& calendar, ErrorList& errors) {
    for (CSolskyddsData& shading : building.m_shadings) {
        // A shading that no window names is skipped whole, and its aspect ratio stays as it is.
        if (std::ranges::count(building.m_windowParts, shading.m_name, &CWDOPartData::m_shadingName) == 0) continue;
        if (shading.m_aspectRatio == 0) shading.m_aspectRatio = 1;

        // The direct part is included in the total, so it may equal the total but not exceed it.
        if (shading.m_transmittanceConditions.InUse() && shading.m_transmittanceDirect > shading.m_transmittanceTotal) {
            Report(errors, Resource::DirectAboveTotalTransmittance, shading.m_name);
        }
        for (const DeviceSide side : kDeviceSides)
            CheckDevice(shading, side, building.m_scheduleTable, calendar, errors);
        // These two tests use the base angles without schedule offsets and give at most one
        // finding each per shading, while CheckDevice reports reversed angles for each device.
        if (!AllDevicesInUse(shading, EndAnglesInRange)) Report(errors, Resource::DeviceEndOutOfRange, shading.m_name);
        if (!AllDevicesInUse(shading, EdgeAnglesInRange))
            Report(errors, Resource::DeviceAngleOutOfRange, shading.m_name);
    }
}

}  // namespace qel
