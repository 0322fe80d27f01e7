// Preheating and cooling of the ventilation units' supply air to its set points.
#pragma once

#include <span>

#include "engine/air/ventilation_unit.h"
#include "numeric/zone_step.h"

namespace qel {

/// W given to the supply air of all units, whether recovered or from a coil.
struct SupplyAirTreatment {
    double heating = 0;
    double cooling = 0;
    double latent = 0;  ///< of the water that the cooling condenses
};

struct SupplyAirConditions {
    double roomTemperature = 0;        ///< °C
    double airPressure = 0;            ///< hPa
    double airHeatCapacity = 0;        ///< W per (m³/h · K), of the hour
    double heatingLimit = kUnlimited;  ///< W for the coils
    double coolingLimit = kUnlimited;  ///< W for the coils
};

/// The zone at the start of the hour. A unit with a locked efficiency breathes the room's air, so it needs no more
/// power than what brings the room to the temperature at which its mixed air meets the set point.
struct ZoneOutlook {
    ZoneNetwork network;
    ZoneTemperatures temperatures;
    ZoneLoads loads;
    Thermostat thermostat;
    double furtherCoolingLoad = 0;  ///< W of gains that only the outlook for cooling counts
};

/// Sets each unit's heating, cooling and supply temperature, and returns the sums.
SupplyAirTreatment VentilationSupplyHeating(std::span<VentilationUnit> units, const SupplyAirConditions& conditions,
                                            const ZoneOutlook& zone);

}  // namespace qel
