// Air that wind, buoyancy and unbalanced ventilation drive through the envelope.
#pragma once

#include <optional>
#include <vector>

#include "engine/current_hour.h"
#include "engine/zone/envelope.h"
#include "numeric/air_balance.h"

namespace qel {

/// m³/h
struct ZoneFlows {
    double outflow = 0;  ///< all air that leaves
    double exhaust = 0;  ///< of it through the ventilation
    double supply = 0;   ///< entering through the ventilation
    double inflow = 0;   ///< all air that enters
};

/// Serves one envelope on one site; each calculation needs a new one.
class Leakage {
public:
    /// Groups the leaks of the surfaces, and those of the windows as `windowLeakage` gives them, into classes that
    /// behave alike. Costs next to nothing when no window's leakage has changed since the last call.
    void CollectSurfaceClasses(const Envelope& envelope, double Window::*windowLeakage);

    /// Finds the zone pressure at which as much air leaves as enters, starting from the last one found. Nothing
    /// when the search does not converge.
    std::optional<ZoneFlows> Balance(const CQEL02Data& model, const CurrentHour& now, double roomTemperature,
                                     double supplyFlow, double exhaustFlow);

    /// Pa, at floor level against the outdoor air.
    double ZonePressure() const { return m_zonePressure; }

private:
    /// What the members of a class have in common.
    struct LeakageClass {
        Placement placement;
        double leakage = 0;  ///< m³/h per m² at 50 Pa

        bool operator==(const LeakageClass&) const = default;
    };

    bool IsUpToDate(const Envelope& envelope, double Window::*windowLeakage) const;
    void AddLeak(const LeakageClass& leak, double area);
    void FaceWind(const Site& site, double direction);

    std::vector<LeakageClass> m_classes;
    std::vector<Opening> m_openings;                     ///< one for each class
    std::optional<std::vector<double>> m_windowLeakage;  ///< as it was when the classes were collected
    std::optional<double> m_windDirection;               ///< degrees that the openings' wind coefficients hold for
    double m_windSectorFactor = 0;                       ///< of that direction
    double m_zonePressure = 0;                           ///< Pa
};

}  // namespace qel
