// What heat exchangers and recirculation win back. The zone step treats all supply air as outdoor air; the heat or
// cold that is won here then covers a part of the demands that the step found.
#pragma once

#include <span>

#include "engine/air/ventilation_unit.h"

namespace qel {

/// Heat, or cold, won from the exhaust air. W.
struct Reclaimed {
    double recovery = 0;       ///< by heat exchangers, for the supply air
    double recoveryRoom = 0;   ///< by heat exchangers, for the room
    double recirculation = 0;  ///< by recirculation, for either
    double room = 0;           ///< by both means, for the room

    double Total() const { return recovery + recoveryRoom + recirculation; }
};

/// The heat balance of all units in one hour. W.
struct UnitsBalance {
    Reclaimed heat;
    Reclaimed cold;
    double coilHeating = 0;       ///< what is left for the heating coils
    double waterCoilHeating = 0;  ///< the part of it in water-heated coils
    double coilCooling = 0;       ///< what is left for the cooling coils
    double lockedLoss = 0;        ///< ventilation loss that the zone step leaves out for locked efficiencies
};

struct RecoveryConditions {
    double roomTemperature = 0;          ///< °C
    double outdoorTemperature = 0;       ///< °C
    double mixedOutdoorTemperature = 0;  ///< °C, with the air from other zones
    double airPressure = 0;              ///< hPa
    double roomHeatDemand = 0;           ///< W
    double roomCoolingDemand = 0;        ///< W
};

/// The units' supply air must have been treated. Each unit also gets its shares of the heat won for that air.
UnitsBalance VentilationUnitsHour(std::span<VentilationUnit> units, const Ventilation& ventilation,
                                  const RecoveryConditions& conditions);

}  // namespace qel
