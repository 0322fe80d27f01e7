#pragma once

#include <optional>
#include <vector>

#include "engine/current_hour.h"
#include "engine/solar/boundary_temperatures.h"
#include "engine/solar/glass.h"
#include "engine/solar/planes.h"
#include "engine/solar/window_shading.h"
#include "engine/zone/envelope.h"

namespace qel {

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

    /// Sets every window's U-value and leakage of the hour, and starts those within the hour from them.
    void ApplyShadingControls(double roomTemperature);

    /// Sets every external surface's boundary temperature.
    OutsideConditions SurfaceBoundaryTemperatures();

    /// Also advances the panes' temperatures by `timeStep` seconds.
    WindowGains WindowSolarGains(double roomTemperature, double timeStep);

    // For an hour that is calculated a second time.
    void RememberPanes() { m_rememberedGlazings = m_glazings; }
    void RestorePanes() { m_glazings = m_rememberedGlazings; }

    // Within the hour. Each tells whether a control has switched.
    bool ShadingThresholdCrossed(double roomTemperature1, double roomTemperature2) const;
    bool UpdateShadingUValue(double roomTemperature);   ///< sets Window::m_uValueBase
    bool UpdateShadingLeakage(double roomTemperature);  ///< sets Window::m_leakageStep

private:
    /// A window that takes in sun or has a shading.
    struct Glazing {
        Window* window = nullptr;
        size_t plane = 0;
        std::optional<size_t> shading;  ///< in m_shadings
        double solarShareLast = 0;      ///< W/m², weighted by angle, at the last call of WindowSolarGains
        double solarState = 0;          ///< K by which sunlight has warmed the pane
    };

    /// A shading, and its effect at the present call of WindowSolarGains.
    struct Shaded {
        WindowShading shading;
        size_t plane = 0;
        double light = 0;  ///< W/m², weighted by angle, that pass its devices
        bool transmittanceOn = false;
    };

    size_t AddShading(const CQEL02Data& model, const Window& window, size_t plane);
    void UpdateShadings(double roomTemperature);

    CurrentHour m_now;
    SunPath m_sunPath;
    SunPosition m_sunPosition;             ///< only kept up when there are shadings
    std::optional<double> m_skyRadiation;  ///< W/m²
    Planes m_planes;
    BoundaryTemperatures m_boundaries;
    std::vector<Shaded> m_shadings;
    std::vector<Glazing> m_glazings;
    std::vector<Glazing> m_rememberedGlazings;
    PaneLag m_paneLag;
};

}  // namespace qel
