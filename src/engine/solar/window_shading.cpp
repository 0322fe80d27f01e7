/*
 * Finds how much sun, sky and ground light is left behind the devices around a window.
 * Construction stores diffuse shares for a device at its largest of the year, so the hourly work
 * needs no new integration over the sky. In each hour BehindDevices asks the controls which
 * devices are out, moves those to their present angles, scales the stored shares to match, and
 * casts shadows for the direct sun. The moved angles and plates stay in the object between calls.
 */
#include "engine/solar/window_shading.h"

#include <algorithm>

namespace qel {

// The initialisers read through m_record, so it must stay the first member. An aspect ratio of 0
// counts as 1, which also keeps SunlitShare from dividing by zero.
WindowShading::WindowShading(const CQEL02Data& model, const Window& window)
    : m_record(window.m_shading),
      m_aspectRatio(m_record->m_aspectRatio == 0 ? 1 : m_record->m_aspectRatio),
      m_azimuth(window.m_orientation.azimuth),
      m_tilt(window.m_orientation.tilt),
      m_hasDiffuseShade(HasDiffuseShade(window)),
      m_transmittance(m_record->m_transmittanceConditions, model.m_scheduleTable),
      m_leakage(m_record->m_leakageConditions, model.m_scheduleTable),
      m_uValue(m_record->m_uValueConditions, model.m_scheduleTable) {
    for (const DeviceSide side : kDeviceSides) {
        const ShadingDevice& given = m_record->m_devices[side];
        m_devices[side] = {.control = ShadingControl(given.m_conditions, model.m_scheduleTable),
                           .angles = given.m_angles,
                           .plate = DevicePlate(side, given.m_angles, m_aspectRatio)};
        // Must follow the assignment above, which sets the shares back to 0 and supplies the
        // control that is read here.
        if (m_hasDiffuseShade && given.m_conditions.InUse()) DiffuseShadingFactors(side, model.HoursInYear());
    }
}

bool WindowShading::HasDiffuseShade(const Window& window) {
    return AdmitsSun(window) && window.m_solarTotal > 0;
}

bool WindowShading::Serves(const Window& window) const {
    // Records are compared by address, so an equal copy does not match. The last test matters
    // because the diffuse shares stay 0 without it.
    return window.m_shading == m_record && window.m_orientation == Orientation{m_azimuth, m_tilt.radians} &&
           HasDiffuseShade(window) == m_hasDiffuseShade;
}

void WindowShading::DiffuseShadingFactors(DeviceSide side, int hoursInYear) {
    Device& device = m_devices[side];
    const DeviceAngles& plain = m_record->m_devices[side].m_angles;
    DeviceAngles largest{.m_theta = plain.m_theta, .m_zeta = plain.m_zeta};
    for (int index = 0; index < hoursInYear; ++index) {
        // Each maximum is taken by itself: hours with m_eth 10 and 20 and m_thorn 40 and 30 give
        // 20 and 40, a pair that no single hour has.
        const DeviceAngles angles = plain + device.control.Offsets(index);
        largest.m_eth = std::max(largest.m_eth, angles.m_eth);
        largest.m_thorn = std::max(largest.m_thorn, angles.m_thorn);
    }

    const DevicePlate plate(side, largest, m_aspectRatio);
    device.maxThorn = largest.m_thorn;
    device.skyShade = BlockedDiffuseShare(plate, m_tilt, Hemisphere::Sky);
    if (side == kLower) device.groundShade = BlockedDiffuseShare(plate, m_tilt, Hemisphere::Ground);
}

void WindowShading::MoveDevice(DeviceSide side, int hourIndex) {
    Device& device = m_devices[side];
    const DeviceAngles angles = m_record->m_devices[side].m_angles + device.control.Offsets(hourIndex);
    // Building a plate is needed only when the angles change from those of the last move.
    if (angles == device.angles) return;
    device.angles = angles;
    device.plate = DevicePlate(side, angles, m_aspectRatio);
}

double WindowShading::SunlitShare(const std::array<bool, kDeviceCount>& deployed, const SunPosition& sun) const {
    const Point pinShadow = ShadowPointOnPlane(sun.altitude, Angle(sun.azimuth - m_azimuth), m_tilt);
    std::array<Polygon, kDeviceCount> shadows;
    for (const DeviceSide side : kDeviceSides) {
        if (deployed[side]) shadows[side] = m_devices[side].plate.ShadowOnWindow(pinShadow);
    }
    // Shadows are measured in units where the window's area equals its aspect ratio.
    return 1 - std::min(ShadedArea(shadows) / m_aspectRatio, 1.0);
}

WindowLight WindowShading::BehindDevices(const WindowLight& light, const SunPosition& sun, const CurrentHour& now,
                                         const Sensed& sensed) {
    std::array<bool, kDeviceCount> deployed{};
    std::array<double, kDeviceCount> skyShade{};
    double groundShade = 0;
    for (const DeviceSide side : kDeviceSides) {
        const Device& device = m_devices[side];
        deployed[side] = device.control.IsDeployed(now, sensed);
        if (!deployed[side]) continue;
        // Must come before the extension is found, since `device` refers to the element that this
        // updates.
        MoveDevice(side, now.m_hourIndex);
        if (light.sky <= 0) continue;
        // The yearly share shrinks in proportion: m_thorn 30 with a largest of 60 halves it. A
        // largest of 0 leaves it whole.
        const double extension = device.maxThorn > 0 ? device.angles.m_thorn / device.maxThorn : 1;
        skyShade[side] = device.skyShade * extension;
        groundShade += device.groundShade * extension;
    }
    if (std::ranges::count(deployed, true) == 0) return light;

    // Opposite devices add up, while the two pairs multiply: fins of 0.2 and 0.1 and one ledge of
    // 0.3 leave 0.7 · 0.7 = 0.49 of the sky light.
    const double betweenFins = std::max(1 - skyShade[kRight] - skyShade[kLeft], 0.0);
    const double betweenLedges = std::max(1 - skyShade[kUpper] - skyShade[kLower], 0.0);
    return {.sun = light.sun > 0 ? light.sun * SunlitShare(deployed, sun) : 0,
            .sky = light.sky * betweenLedges * betweenFins,
            .ground = light.ground * (1 - groundShade) * betweenFins};
}

bool WindowShading::ThresholdCrossed(const CurrentHour& now, double roomTemperature1, double roomTemperature2) const {
    const auto crossed = [&](const ShadingControl& control) {
        return control.ThresholdBetween(now, roomTemperature1, roomTemperature2);
    };
    return crossed(m_transmittance) || std::ranges::any_of(m_devices, crossed, &Device::control);
}

}  // namespace qel
