#pragma once

#include <array>
#include <string>

namespace qel {

/// When a part of a shading acts. Each threshold counts only while its flag is set.
struct ShadingConditions {
    double m_minOutdoorTemp = 0;  ///< °C
    bool m_constrainOutdoorTemp = false;
    double m_minRoomTemp = 0;  ///< °C
    bool m_constrainRoomTemp = false;
    double m_minSolar = 0;  ///< W/m²
    bool m_constrainSolar = false;
    double m_maxWindVelocity = 0;  ///< m/s
    bool m_constrainWindVelocity = false;
    bool m_constrainTriggerSchedule = false;
    std::string m_triggerSchedule;  ///< names a schedule of the schedule table

    /// Whether anything can switch it on. The wind alone only holds it back.
    bool InUse() const {
        return m_constrainOutdoorTemp || m_constrainRoomTemp || m_constrainSolar || m_constrainTriggerSchedule;
    }
};

/// The shape of a shading device as seen from the window, or offsets to it. Degrees. Left and right are as seen
/// from outside. Eth and thorn count from the wall's plane; theta and zeta count from its normal.
struct DeviceAngles {
    double m_eth = 0;    ///< to the device's outer edge, from the window's nearer edge; above 90 it leans in
    double m_thorn = 0;  ///< the same from the window's farther edge
    double m_theta = 0;  ///< to its outer corner past the window's left side; for a fin, past the top
    double m_zeta = 0;   ///< the same past the right side; for a fin, past the bottom

    bool operator==(const DeviceAngles&) const = default;

    friend DeviceAngles operator+(const DeviceAngles& a, const DeviceAngles& b) {
        return {a.m_eth + b.m_eth, a.m_thorn + b.m_thorn, a.m_theta + b.m_theta, a.m_zeta + b.m_zeta};
    }
};

/// An overhang, a sill or a fin.
struct ShadingDevice {
    DeviceAngles m_angles;
    ShadingConditions m_conditions;
};

enum DeviceSide { kUpper, kLower, kRight, kLeft, kDeviceCount };

constexpr DeviceSide kDeviceSides[kDeviceCount] = {kUpper, kLower, kRight, kLeft};

/// How attributes and messages name each side.
constexpr const char* kDeviceSideNames[kDeviceCount] = {"upper", "lower", "right", "left"};

/// The solar shading of a window: four devices, and three values that replace the window's own while they act.
struct CSolskyddsData {
    std::string m_name;
    double m_aspectRatio = 0;  ///< the window's width over its height
    std::array<ShadingDevice, kDeviceCount> m_devices;

    double m_transmittanceTotal = 0;   ///< %
    double m_transmittanceDirect = 0;  ///< %
    ShadingConditions m_transmittanceConditions;

    double m_leakage = 0;  ///< m³/h per m² at 50 Pa
    ShadingConditions m_leakageConditions;

    double m_uValue = 0;  ///< W/m²K
    ShadingConditions m_uValueConditions;
};

}  // namespace qel
