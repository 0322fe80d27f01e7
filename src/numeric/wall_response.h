// Periodic heat conduction through layered building parts.
#pragma once

namespace qel {

struct Layer {
    double thickness = 0;     ///< m
    double conductivity = 0;  ///< W/mK
    double density = 0;       ///< kg/m³
    double heatCapacity = 0;  ///< J/kgK
};

}  // namespace qel
