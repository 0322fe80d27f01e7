// The zone's step over one hour, with the controls that react to the room temperature and with its heat layers.
#include <algorithm>
#include <cmath>

#include "engine/workspace.h"

namespace qel {
namespace {

constexpr int kSubSteps = 6;
constexpr double kMinTimeStep = kSecondsPerHour / kSubSteps;  // s
constexpr double kNoticeableChange = 0.1;                     // K in an hour

void Accumulate(ZoneEnergies& sum, const ZoneEnergies& part) {
    sum.transmission += part.transmission;
    sum.infiltration += part.infiltration;
    sum.ventilation += part.ventilation;
    sum.heating += part.heating;
    sum.cooling += part.cooling;
}

/// The thermostat with the heating power that the layers leave.
Thermostat ThermostatBeside(Thermostat thermostat, const HeatLayerBalance& layers) {
    thermostat.heatingLimit = std::max(thermostat.heatingLimit - layers.Power(), 0.0);
    return thermostat;
}

}  // namespace

/// Which controls the hour's change of the room temperature has made react.
struct CBerakning::Reactions {
    bool ventilation = false;
    bool shading = false;
    bool uValue = false;
    bool leakage = false;

    bool Any() const { return ventilation || shading || uValue || leakage; }
};

/// Everything that acts on the zone but its supply-air treatment, heat layers and the air from other zones.
ZoneLoads CBerakning::Loads(double Window::*uValue) const {
    double windowConductance = 0;
    for (const Window& window : m_envelope.m_windows) windowConductance += window.*uValue * window.m_area;
    const double radiatedProcess = m_model->m_processToHeat * m_loads.process;
    const double internalHeat = m_loads.ProcessInRoom() - radiatedProcess + m_loads.person + m_hotWater.internalLoss;
    const double fanHeat = m_ventilation.supplyFanPower + m_ventilation.returnedFanHeat;
    return {.outdoorTemperature = m_now.m_outdoorTemperature,
            .equivalentOutdoorTemperature = m_outside.equivalentOutdoorTemperature,
            .windowConductance = windowConductance,
            .airHeatCapacity = m_airHeatCapacity,
            .outflow = m_zoneFlows.outflow,
            .exhaustFlow = m_zoneFlows.exhaust,
            .airGain = internalHeat + fanHeat + m_windowGains.secondary,
            .starGain = radiatedProcess + m_windowGains.transmitted,
            .exhaustFanPower = m_ventilation.exhaustFanPower};
}

/// W to the room air that Loads leaves out, besides the supply-air treatment and the heat layers.
double CBerakning::FurtherGain() const {
    return m_ventilation.neighbourHeat + m_model->m_fuelHeaterCirculationFanPowerCont;
}

SupplyAirTreatment CBerakning::TreatSupplyAir(double roomTemperature) {
    const SupplyAirConditions conditions{roomTemperature, m_model->m_airPressure, m_airHeatCapacity, m_coilHeatingLimit,
                                         m_coilCoolingLimit};
    if (!m_ventilationSchedules.m_preheatOrCoolingWithRecirculation) {
        return VentilationSupplyHeating(m_units, conditions, {});
    }
    return VentilationSupplyHeating(
        m_units, conditions,
        {m_envelope.m_network, m_temperatures, Loads(&Window::m_uValueHour), m_thermostat, FurtherGain()});
}

ZoneStep CBerakning::Step(const ZoneTemperatures& start, const StepRequest& request, double Window::*uValue,
                          double timeStep) {
    ZoneLoads loads = Loads(uValue);
    loads.airGain += request.heatLayerHeat + FurtherGain() + m_supplyAir.heating - m_supplyAir.cooling;
    return StepZone(m_envelope.m_network, start, loads, request.thermostat, timeStep);
}

/// Leaves the zone's temperatures as they are, so it also serves for trials. Controls that react stay as they end up.
ZoneStep CBerakning::ZoneStepWithControls(const StepRequest& request) {
    const ZoneStep step = Step(m_temperatures, request, &Window::m_uValueHour, kSecondsPerHour);
    if (!(std::abs(step.temperatures.room - m_temperatures.room) > kNoticeableChange)) return step;
    const Reactions reactions = EvaluateControls(step.temperatures.room);
    return reactions.Any() ? RepeatInSubSteps(reactions, request) : step;
}

ZoneStep CBerakning::UnlimitedStep() {
    return ZoneStepWithControls({{m_thermostat.minTemperature, m_thermostat.maxTemperature}});
}

CBerakning::Reactions CBerakning::EvaluateControls(double endTemperature) {
    const double start = m_temperatures.room;
    Reactions reactions;
    if (m_ventilationSchedules.m_preheatOrCoolingWithRecirculation) {
        m_trialUnits = m_units;
        const SupplyAirTreatment treatment = TreatSupplyAir(endTemperature);
        reactions.ventilation = treatment.heating != m_supplyAir.heating || treatment.cooling != m_supplyAir.cooling;
        if (reactions.ventilation) m_units = m_trialUnits;
    }
    reactions.shading = m_envelope.m_anyShadingDevice && m_now.m_globalRadiation > 0 &&
                        m_sun->ShadingThresholdCrossed(start, endTemperature);
    reactions.uValue = m_envelope.m_anyShadingUValue && m_sun->UpdateShadingUValue(start);
    reactions.leakage = m_envelope.m_anyShadingLeakage && m_sun->UpdateShadingLeakage(start);
    return reactions;
}

void CBerakning::FollowRoomTemperature(const Reactions& reactions, double roomTemperature) {
    if (reactions.ventilation) m_supplyAir = TreatSupplyAir(roomTemperature);
    if (reactions.shading) m_windowGains = m_sun->WindowSolarGains(roomTemperature, kMinTimeStep);
    if (reactions.uValue) m_sun->UpdateShadingUValue(roomTemperature);
    if (reactions.leakage && m_sun->UpdateShadingLeakage(roomTemperature)) {
        m_leakage.CollectSurfaceClasses(m_envelope, &Window::m_leakageStep);
        BalanceAirFlows(roomTemperature);
    }
}

/// Afterwards the supply-air treatment and the window gains are the means of the sub-steps.
ZoneStep CBerakning::RepeatInSubSteps(const Reactions& reactions, const StepRequest& request) {
    const auto follow = [](int count, double& mean, double value) { mean += (value - mean) / count; };
    ZoneStep hour{m_temperatures};
    SupplyAirTreatment supplyAir;
    WindowGains gains = m_windowGains;
    m_trialUnits = m_units;

    for (int count = 1; count <= kSubSteps; ++count) {
        if (count > 1) FollowRoomTemperature(reactions, hour.temperatures.room);
        const ZoneStep step = Step(hour.temperatures, request, &Window::m_uValueBase, kMinTimeStep);
        hour.temperatures = step.temperatures;
        hour.stable &= step.stable;
        Accumulate(hour.energies, step.energies);

        follow(count, supplyAir.heating, m_supplyAir.heating);
        follow(count, supplyAir.cooling, m_supplyAir.cooling);
        follow(count, supplyAir.latent, m_supplyAir.latent);
        follow(count, gains.transmitted, m_windowGains.transmitted);
        follow(count, gains.secondary, m_windowGains.secondary);
        for (size_t u = 0; u < m_units.size(); ++u) {
            follow(count, m_trialUnits[u].m_heating.given, m_units[u].m_heating.given);
            follow(count, m_trialUnits[u].m_cooling.given, m_units[u].m_cooling.given);
        }
    }

    m_supplyAir = supplyAir;
    m_windowGains = gains;
    for (size_t u = 0; u < m_units.size(); ++u) {
        m_units[u].m_heating.given = m_trialUnits[u].m_heating.given;
        m_units[u].m_cooling.given = m_trialUnits[u].m_cooling.given;
    }
    return hour;
}

/// The layers' heat depends on the room temperature, and the room temperature on their heat. Two trials, without and
/// with that heat, give the straight lines whose crossing settles both.
HeatLayerDemand CBerakning::SettleHeatLayers(const Thermostat& thermostat) {
    if (m_firstHour) m_heatLayers.StartFromSteadyState(m_temperatures.room);
    Thermostat unlimited = thermostat;
    unlimited.heatingLimit = kUnlimited;
    const ZoneStep needed = ZoneStepWithControls({unlimited});
    const double powerLimit = std::max(thermostat.heatingLimit - m_promises.besideLayers, 0.0);
    const auto demandAt = [&](double roomTemperature) {
        return HeatLayerDemand{roomTemperature, needed.energies.heating, powerLimit, m_firstHour};
    };

    const HeatLayerBalance first = m_heatLayers.Try(demandAt(MeanTemperature(needed)));
    const double without = MeanTemperature(ZoneStepWithControls({ThermostatBeside(thermostat, first)}));
    const HeatLayerBalance second = m_heatLayers.Try(demandAt(without));
    const double with = MeanTemperature(StepWithLayers(thermostat, second));
    const HeatLayerBalance third = m_heatLayers.Try(demandAt(with));

    const double divisor = 2 * second.roomHeat - third.roomHeat;
    return demandAt(divisor != 0 ? Lerp(without, with, second.roomHeat / divisor) : with);
}

ZoneStep CBerakning::StepWithLayers(const Thermostat& thermostat, const HeatLayerBalance& layers) {
    return ZoneStepWithControls({ThermostatBeside(thermostat, layers), layers.roomHeat});
}

/// °C of the room over a step of this hour.
double CBerakning::MeanTemperature(const ZoneStep& step) const {
    return (m_temperatures.room + step.temperatures.room) / 2;
}

}  // namespace qel
