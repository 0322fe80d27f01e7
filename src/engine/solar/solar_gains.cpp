/*
 * Turns the weather of an hour into the heat that sunlight brings through the windows, and
 * switches the shadings' U-values and leakages on the way. SunAndSkyHour comes first, since the
 * other steps read the hour and the light on the planes that it leaves behind.
 * ApplyShadingControls then fixes the values at the start of the hour, against which the two
 * update methods compare. Those controls sense the sunlight stored by the last WindowSolarGains,
 * whereas devices and movable transmittances sense the present light on their plane.
 */
#include "engine/solar/solar_gains.h"

#include <algorithm>

#include "numeric/angles.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// The light on a plane, each kind weighted by how well it passes glass compared with light along the normal.
WindowLight AngleWeighted(const PlaneRadiation& radiation) {
    return {.sun = radiation.direct * GlassAngleFactor(radiation.meanCosIncidence),
            .sky = radiation.diffuse * kDiffuseAngleFactor,
            .ground = radiation.ground * kDiffuseAngleFactor};
}

/// Of a whole window, 0 to 1.
struct Transmittances {
    double total = 0, direct = 0;
};

// With `movableOn` the window must have a shading. The shading's percentages refer to the glass
// alone and are scaled to the window: 20 % with a glass share of 0.7 gives 0.14.
Transmittances TransmittancesOf(const Window& window, bool movableOn) {
    if (!movableOn) return {window.m_solarTotal, window.m_solarDirect};
    return {ShareFromPercent(window.m_shading->m_transmittanceTotal) * window.m_glassShare,
            ShareFromPercent(window.m_shading->m_transmittanceDirect) * window.m_glassShare};
}

}  // namespace

// m_boundaries is handed m_planes, which must therefore stay declared before it. The glazings
// point into the envelope's windows, so these must not move afterwards.
SolarGains::SolarGains(const CQEL02Data& model, const CQEL02Data* master, Envelope& envelope)
    : m_sunPath(Radians(model.m_latitude), model.DaysInYear()),
      m_planes(model, Radians(model.m_latitude)),
      m_boundaries(model, master, envelope, m_planes),
      m_paneLag(kSecondsPerHour) {
    for (Window& window : envelope.m_windows) {
        // A window that admits no sun is still kept if it has a shading, whose U-value and leakage
        // have to be switched.
        if (!AdmitsSun(window) && !window.m_shading) continue;
        Glazing glazing{.window = &window, .plane = m_planes.Add(window.m_orientation)};
        if (window.m_shading) glazing.shading = AddShading(model, window, glazing.plane);
        m_glazings.push_back(glazing);
    }
}

// Windows that one shading serves share its entry, so its light is worked out once, on the plane
// of the first of them. An index is returned because the vector may move its elements as it grows.
size_t SolarGains::AddShading(const CQEL02Data& model, const Window& window, size_t plane) {
    for (size_t i = 0; i < m_shadings.size(); ++i) {
        if (m_shadings[i].shading.Serves(window)) return i;
    }
    m_shadings.push_back({WindowShading(model, window), plane});
    return m_shadings.size() - 1;
}

void SolarGains::SunAndSkyHour(const CurrentHour& now) {
    m_now = now;
    const bool sunny = now.m_globalRadiation > 0;
    if (sunny || !m_skyRadiation) {
        m_skyRadiation = SkyRadiation(now.m_outdoorTemperature, now.m_outdoorRelativeHumidity);
    }

    // SunOfHour reads the declination and the sunrise that this sets.
    m_sunPath.SetDay(now.m_day);
    // A default Sun has altitude 0 and so counts as down. An hour without global radiation is thus
    // dark even at noon, and radiation measured while the sun is down is dropped.
    const Sun sun = sunny ? m_sunPath.SunOfHour(now.m_hour) : Sun();
    if (!sun.IsUp()) {
        m_planes.Darken();
        return;
    }
    m_planes.Illuminate(sun, now.m_globalRadiation, now.m_hour);
    // In a dark hour the old position stays, but UpdateShadings leaves off at zero sunlight before
    // using it.
    if (!m_shadings.empty()) {
        const Angle altitude(sun.altitude);
        m_sunPosition = {altitude, m_sunPath.SolarAzimuth(now.m_hour, altitude)};
    }
}

OutsideConditions SolarGains::SurfaceBoundaryTemperatures() {
    return m_boundaries.Update(m_now, m_planes, m_skyRadiation.value_or(0));
}

void SolarGains::ApplyShadingControls(double roomTemperature) {
    for (const Glazing& glazing : m_glazings) {
        if (!glazing.shading) continue;
        const WindowShading& shading = m_shadings[*glazing.shading].shading;
        const Sensed sensed{roomTemperature, glazing.solarShareLast};
        Window& window = *glazing.window;
        // The hour's value is what UpdateShadingUValue falls back on, so both are set together.
        // The leakage below works in the same way.
        window.m_uValueHour = window.m_uValueBase =
            shading.UValue().IsReplacing(m_now, sensed) ? window.m_shading->m_uValue : window.m_uValue;
        window.m_leakageHour = window.m_leakageStep =
            shading.Leakage().IsReplacing(m_now, sensed) ? window.m_shading->m_leakage : window.m_leakageBase;
    }
}

bool SolarGains::UpdateShadingUValue(double roomTemperature) {
    bool changed = false;
    for (const Glazing& glazing : m_glazings) {
        if (!glazing.shading) continue;
        Window& window = *glazing.window;
        const ShadingControl& control = m_shadings[*glazing.shading].shading.UValue();
        const bool on = control.IsReplacing(m_now, {roomTemperature, glazing.solarShareLast});
        window.m_uValueBase = on ? window.m_shading->m_uValue : window.m_uValueHour;
        changed |= window.m_uValueBase != window.m_uValueHour;
    }
    return changed;
}

// Follows the same rule as UpdateShadingUValue, and like it needs ApplyShadingControls to have run
// in this hour.
bool SolarGains::UpdateShadingLeakage(double roomTemperature) {
    bool changed = false;
    for (const Glazing& glazing : m_glazings) {
        if (!glazing.shading) continue;
        Window& window = *glazing.window;
        const ShadingControl& control = m_shadings[*glazing.shading].shading.Leakage();
        const bool on = control.IsReplacing(m_now, {roomTemperature, glazing.solarShareLast});
        window.m_leakageStep = on ? window.m_shading->m_leakage : window.m_leakageHour;
        changed |= window.m_leakageStep != window.m_leakageHour;
    }
    return changed;
}

bool SolarGains::ShadingThresholdCrossed(double roomTemperature1, double roomTemperature2) const {
    return std::ranges::any_of(m_shadings, [&](const Shaded& shaded) {
        return shaded.shading.ThresholdCrossed(m_now, roomTemperature1, roomTemperature2);
    });
}

void SolarGains::UpdateShadings(double roomTemperature) {
    for (Shaded& shaded : m_shadings) {
        const PlaneRadiation& radiation = m_planes[shaded.plane];
        const Sensed sensed{roomTemperature, radiation.Total()};
        if (sensed.sunlight == 0) {
            // Clears the light of an earlier call. The transmittance switch may stay as it was,
            // since it will only multiply zero.
            shaded.light = 0;
            continue;
        }
        shaded.light = shaded.shading.BehindDevices(AngleWeighted(radiation), m_sunPosition, m_now, sensed).Total();
        // The switch goes by the full light on the plane, before devices and angle of incidence
        // reduce it.
        shaded.transmittanceOn = shaded.shading.Transmittance().IsDeployed(m_now, sensed);
    }
}

// Each call moves the panes on by one step, so repeating a step needs RestorePanes first. The
// panes' warmth is held in the glazings and therefore outlasts a new PaneLag.
WindowGains SolarGains::WindowSolarGains(double roomTemperature, double timeStep) {
    if (timeStep != m_paneLag.TimeStep()) m_paneLag = PaneLag(timeStep);
    UpdateShadings(roomTemperature);

    WindowGains gains;
    for (Glazing& glazing : m_glazings) {
        const Window& window = *glazing.window;
        if (window.m_area <= 0) continue;
        const PlaneRadiation& radiation = m_planes[glazing.plane];
        // Stored before windows without sun are passed over, because the controls of their
        // shadings sense it too.
        glazing.solarShareLast = AngleWeighted(radiation).Total();
        if (!AdmitsSun(window)) continue;

        const Shaded* shaded = glazing.shading ? &m_shadings[*glazing.shading] : nullptr;
        const double light = shaded ? shaded->light : glazing.solarShareLast;
        const auto [total, direct] = TransmittancesOf(window, shaded && shaded->transmittanceOn);
        gains.incident += radiation.Total() * window.m_area;
        gains.transmitted += light * direct * window.m_area;
        // The part of the total that does not pass directly warms the pane and reaches the room
        // with a delay. For light of 400, a total of 0.6 and a direct share of 0.5, a window of 2
        // m² transmits 400 W and its pane takes up 40 W/m². This also runs in the dark, so that a
        // warm pane can cool.
        gains.secondary += m_paneLag.Advance(glazing.solarState, light * (total - direct)) * window.m_area;
    }
    return gains;
}

}  // namespace qel
