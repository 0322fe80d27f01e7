// One shading record at work on windows of one orientation.
#pragma once

#include <array>

#include "engine/solar/shading_controls.h"
#include "engine/solar/shading_geometry.h"
#include "engine/zone/envelope.h"

namespace qel {

/// Light on a window by where it comes from: W/m², or shares of them.
struct WindowLight {
    double sun = 0, sky = 0, ground = 0;

    double Total() const { return sun + sky + ground; }
};

/// The middle of the sun's way during an hour.
struct SunPosition {
    Angle altitude;
    double azimuth = 0;  ///< rad from south towards west
};

class WindowShading {
public:
    /// For a window that has a shading. The model must outlive this object.
    WindowShading(const CQEL02Data& model, const Window& window);

    /// Whether it acts on that window exactly as on the one that it was made for.
    bool Serves(const Window& window) const;

    /// What is left of `light` behind the devices that are out.
    WindowLight BehindDevices(const WindowLight& light, const SunPosition& sun, const CurrentHour& now,
                              const Sensed& sensed);

    /// Whether the room temperature passed the threshold of a device or of the transmittance.
    bool ThresholdCrossed(const CurrentHour& now, double roomTemperature1, double roomTemperature2) const;

    const ShadingControl& Transmittance() const { return m_transmittance; }
    const ShadingControl& Leakage() const { return m_leakage; }
    const ShadingControl& UValue() const { return m_uValue; }

private:
    struct Device {
        ShadingControl control;
        DeviceAngles angles;  ///< those that `plate` was last built with
        DevicePlate plate;

        // With the device at its largest of the year.
        double maxThorn = 0;  ///< degrees
        double skyShade = 0;
        double groundShade = 0;
    };

    static bool HasDiffuseShade(const Window& window);
    void DiffuseShadingFactors(DeviceSide side, int hoursInYear);
    void MoveDevice(DeviceSide side, int hourIndex);
    double SunlitShare(const std::array<bool, kDeviceCount>& deployed, const SunPosition& sun) const;

    const CSolskyddsData* m_record;
    double m_aspectRatio;
    double m_azimuth;  ///< rad
    Angle m_tilt;
    bool m_hasDiffuseShade;
    std::array<Device, kDeviceCount> m_devices;
    ShadingControl m_transmittance, m_leakage, m_uValue;
};

}  // namespace qel
