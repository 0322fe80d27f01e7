// Air that wind, buoyancy and unbalanced ventilation drive through the envelope.
#pragma once

#include <optional>

#include "engine/current_hour.h"
#include "engine/zone/envelope.h"

namespace qel {

/// m³/h
struct ZoneFlows {
    double outflow = 0;  ///< all air that leaves
    double exhaust = 0;  ///< of it through the ventilation
    double supply = 0;   ///< entering through the ventilation
    double inflow = 0;   ///< all air that enters
};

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
    double ZonePressure() const;
};

}  // namespace qel
