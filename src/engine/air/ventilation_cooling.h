// Temperature-controlled ventilation with active cooling.
#pragma once

#include <span>

#include "engine/air/heat_recovery.h"
#include "model/project_model.h"
#include "numeric/zone_step.h"

namespace qel {

struct VentilationCoolingConditions {
    double need = 0;                   ///< W of room cooling
    double roomTemperature = 0;        ///< °C; above the lowest supply temperature
    double outdoorTemperature = 0;     ///< °C
    double spareFlow = 0;              ///< m³/h that the fans have left
    double reheatLimit = kUnlimited;   ///< W that the heating has left
    double coolingLimit = kUnlimited;  ///< W that the cooling has left
};

/// An extra stream of outdoor air, and what it takes.
struct VentilationCooling {
    /// W for the cooling equipment: the need, less what outdoor air and withdrawn preheating met for free.
    double needLeft = 0;
    double coilCooling = 0;        ///< W of that which go to the air rather than straight to the room
    double flow = 0;               ///< m³/h
    double supplyTemperature = 0;  ///< °C before the fan
    double supplyFanPower = 0;     ///< W
    double exhaustFanPower = 0;    ///< W
    double ventilationLoss = 0;    ///< W
};

/// Meets what it can of the room's cooling need with the ventilation: it withdraws preheating, cools the supply air
/// and adds outdoor air. The units and their balance are changed to match.
VentilationCooling VentilationCoolingHour(const CQEL02Data& model, const VentilationCoolingConditions& conditions,
                                          std::span<VentilationUnit> units, UnitsBalance& balance);

}  // namespace qel
