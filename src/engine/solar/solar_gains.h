#pragma once

#include "engine/current_hour.h"
#include "engine/zone/envelope.h"

namespace qel {

/// What the opaque parts meet on their far sides in one hour.
struct OutsideConditions {
    double equivalentOutdoorTemperature = 0;  ///< °C, their conductance-weighted mean
    double solarOnSurfaces = 0;               ///< W that fall on them
};

/// W
struct WindowGains {
    double transmitted = 0;  ///< sunlight that passes the glass
    double secondary = 0;    ///< heat that the panes give the room air
    double incident = 0;     ///< sunlight that falls on the windows
};

/// Sun, sky, ground and shadings as they act on one envelope, hour by hour.
class SolarGains {
public:
    /// Both must outlive this object. `master` has the neighbours' temperatures in a coupled run; else it is null.
    SolarGains(const CQEL02Data& model, const CQEL02Data* master, Envelope& envelope);

    /// Moves to an hour. Everything below works on the hour last given here. In an hour without global radiation
    /// the sky stays as in the last sunny one, except on the very first call.
    void SunAndSkyHour(const CurrentHour& now);

    /// Sets every window's U-value and leakage of the hour.
    void ApplyShadingControls(double roomTemperature);

    /// Sets every external surface's boundary temperature.
    OutsideConditions SurfaceBoundaryTemperatures();

    /// Also advances the panes' temperatures by `timeStep` seconds.
    WindowGains WindowSolarGains(double roomTemperature, double timeStep);

    // Within the hour. Each tells whether a control has switched.
    bool ShadingThresholdCrossed(double roomTemperature1, double roomTemperature2) const;
    bool UpdateShadingUValue(double roomTemperature);   ///< sets Window::m_uValueBase
    bool UpdateShadingLeakage(double roomTemperature);  ///< sets Window::m_leakageStep
};

}  // namespace qel
