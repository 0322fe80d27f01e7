#include "engine/plant/fuel_heater.h"

#include <algorithm>

#include "numeric/units.h"

namespace qel {
namespace {

/// The fitted curve has its peak about here: beyond it, more heat would take less fuel.
constexpr double kHighestLoadRatio = 2;

/// The efficiency at a load ratio over the rated efficiency.
constexpr double PartLoadFactor(double load) {
    return load / (0.0080472574 + load * (0.87564457 + load * (0.29249943 - load * 0.17624156)));
}

}  // namespace

FuelUse FuelHeaterHour(const FuelHeater& heater, double heatDemand) {
    if (heatDemand <= 0) return {};

    // Where the curve says nothing, the heater works as at its rated output.
    const double load = heatDemand / (heater.m_fuelHeaterPower + heater.m_fuelHeaterCirculationFanPower);
    const bool onCurve = heater.m_fuelHeaterPower > 0 && load > 0 && load <= kHighestLoadRatio;
    const double partLoadFactor = onCurve ? PartLoadFactor(load) : 1;
    const double fanShare = onCurve ? partLoadFactor * load : 1;

    const double circulationFan = std::min(fanShare * heater.m_fuelHeaterCirculationFanPower, heatDemand);
    const double burnerHeat = heatDemand - circulationFan;
    const double efficiency = ShareFromPercent(heater.m_fuelHeaterEfficiency) * partLoadFactor;
    return {.fuel = efficiency > 0 ? burnerHeat / efficiency : burnerHeat,
            .circulationFan = circulationFan,
            .draftFan = fanShare * heater.m_fuelHeaterDraftFanPower};
}

}  // namespace qel
