/*
 * Finds the air flows through a zone's leaks by balancing them against the mechanical supply and
 * exhaust. Leaks of equal placement and leakage are merged into one opening, so the solver handles
 * few of them. CollectSurfaceClasses has to run before Balance, which updates the wind
 * coefficients, applies wind and stack effect, and solves for the zone pressure. Classes and
 * openings are parallel lists that share their indices.
 */
#include "engine/air/leakage.h"

#include <algorithm>

#include "engine/air/wind.h"

namespace qel {

void Leakage::CollectSurfaceClasses(const Envelope& envelope, double Window::*windowLeakage) {
    // Only the windows' leakages are compared; other changes to the envelope do not cause a new
    // collection.
    if (IsUpToDate(envelope, windowLeakage)) return;
    if (!m_windowLeakage) {
        m_windowLeakage.emplace();
        m_classes.reserve(envelope.m_surfaces.size() + envelope.m_windows.size());
        m_openings.reserve(m_classes.capacity());
    }
    m_classes.clear();
    m_openings.clear();
    m_windowLeakage->clear();
    // The rebuilt openings have no wind coefficients yet. Forgetting the direction makes FaceWind
    // compute them even if the wind has not turned.
    m_windDirection.reset();

    for (const Surface& surface : envelope.m_surfaces) AddLeak({surface, surface.m_leakage}, surface.m_leakageArea);
    for (const Window& window : envelope.m_windows) {
        AddLeak({window, window.*windowLeakage}, window.m_area);
        m_windowLeakage->push_back(window.*windowLeakage);
    }
}

std::optional<ZoneFlows> Leakage::Balance(const CQEL02Data& model, const CurrentHour& now, double roomTemperature,
                                          double supplyFlow, double exhaustFlow) {
    FaceWind(model,
             model.m_useFixedWindDirection ? model.m_fixedWindDirection : model.m_windDirection[now.m_hourIndex]);
    const double difference = StackTemperatureDifference(roomTemperature, now.m_outdoorTemperature);
    ApplyWindAndStack(m_openings, now.m_windSpeed * m_windSectorFactor, difference);

    const AirBalance balance =
        SolveAirBalance(m_openings, AirDensityRatio(difference), {supplyFlow, exhaustFlow}, m_zonePressure);
    // Without convergence the last good pressure is kept for the next call.
    if (!balance.converged) return std::nullopt;
    m_zonePressure = balance.zonePressure;
    return ZoneFlows{
        .outflow = balance.outflow, .exhaust = exhaustFlow, .supply = supplyFlow, .inflow = balance.inflow};
}

bool Leakage::IsUpToDate(const Envelope& envelope, double Window::*windowLeakage) const {
    return m_windowLeakage && std::ranges::equal(envelope.m_windows, *m_windowLeakage, {}, windowLeakage);
}

void Leakage::AddLeak(const LeakageClass& leak, double area) {
    const Placement& placement = leak.placement;
    if (leak.leakage <= 0 || placement.m_flowExponent <= 0) return;
    // A leak not found gives an index equal to the size, which is where the new class and opening
    // are then appended.
    const size_t index = std::ranges::find(m_classes, leak) - m_classes.begin();
    if (index == m_classes.size()) {
        m_classes.push_back(leak);
        m_openings.push_back({.lowestLevel = placement.m_lowestLevel,
                              .highestLevel = placement.m_highestLevel,
                              .flowExponent = placement.m_flowExponent});
    }
    // Conductances add up: two leaks of 2 m² in one class count as one of 4 m².
    m_openings[index].conductance += area * FlowCoefficient(leak.leakage, placement.m_flowExponent);
}

void Leakage::FaceWind(const Site& site, double direction) {
    // An empty direction equals no number, so the first call after a collection always passes.
    if (m_windDirection == direction) return;
    m_windDirection = direction;
    m_windSectorFactor = WindSectorFactor(site, direction);
    for (size_t i = 0; i < m_classes.size(); ++i) {
        m_openings[i].windCoefficient = WindPressureCoefficient(site, m_classes[i].placement, direction);
    }
}

}  // namespace qel
