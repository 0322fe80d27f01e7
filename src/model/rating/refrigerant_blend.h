// Makes the performance tables of a real machine, heat pump or cooling machine, from those of its refrigerant.
#pragma once

#include <optional>
#include <string>

#include "model/refrigerant.h"

namespace qel {

/// What a machine does at one pair of temperatures, and how far it may go.
struct DesignPoint {
    double evaporatingTemperature = 0;        ///< °C
    double condensingTemperature = 0;         ///< °C
    double condenserHeat = 0;                 ///< W
    double compressorPower = 0;               ///< W
    double lowestEvaporatingTemperature = 0;  ///< °C
    double highestCondensingTemperature = 0;  ///< °C
};

struct MachineTables {
    double rating = 0;  ///< on the scale of the refrigerant's ratings
    TemperatureAxis evaporating;
    TemperatureAxis condensing;
    PerformanceTable condenserHeat{};      ///< W
    PerformanceTable evaporatorHeat{};     ///< W
    PerformanceTable compressorPower{};    ///< W
    PerformanceTable hotGasHeat{};         ///< W
    PerformanceTable hotGasTemperature{};  ///< °C
};

/// Whether the design temperatures lie within the refrigerant's axes.
bool Covers(const CColdmediadata1& refrigerant, const DesignPoint& design);

/// Blends the refrigerant's first two ratings to the design point's ratio of heat to power, scales the blend to its
/// heat, and cuts the axes at its limits. A machine without output gets empty axes. There is no result when the
/// refrigerant has no two ratings that cover the point, or when no blend of them meets it.
std::optional<MachineTables> BlendRatings(const CColdmediadata1& refrigerant, const DesignPoint& design);

/// What to tell the user about a machine whose design point no blend meets.
inline std::string NoBlendMessage(const std::string& machine) {
    return machine + ": No compressor gives the rated output and COP.";
}

}  // namespace qel
