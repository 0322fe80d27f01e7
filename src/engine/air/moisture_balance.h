// The room air's moisture at the end of an hour. Every stream that passes a cold coil leaves it at most saturated.
#pragma once

#include <span>

#include "engine/air/ventilation_unit.h"
#include "model/cooling.h"
#include "numeric/zone_step.h"

namespace qel {

/// The room's air and the air that enters it.
struct RoomAir {
    double airPressure = 0;  ///< hPa
    double volume = 0;       ///< m³
    AirState room;           ///< its moisture is that at the start of the hour
    AirState outdoor;
    double moistureProduction = 0;  ///< mg/s
    double infiltration = 0;        ///< m³/h
    double extraFlow = 0;           ///< m³/h of temperature-controlled ventilation
    double extraTemperature = 0;    ///< °C of that air after its coil
    std::span<const VentilationUnit> units;
};

/// The coil of a dx machine.
struct DxCoil {
    bool inSupplyAir = false;  ///< of the units that have one; otherwise it has a fan of its own
    double roomFlow = 0;       ///< m³/h that touch it, with that fan
    double contactFactor = 1;  ///< the share of the air that touches it
    double temperature = 0;    ///< °C
    double runShare = 0;       ///< of the hour
};

/// °C of a unit's supply air as it reaches a dx coil.
double DxCoilInlet(const VentilationUnit& unit, const RoomAir& air);

/// °C of the air that leaves a dx coil.
constexpr double DxCoilOutlet(const DxCoil& coil, double inlet) {
    return Lerp(inlet, coil.temperature, coil.contactFactor);
}

struct MoistureBalance {
    double endMoisture = 0;      ///< g/kg
    double outdoorMassFlow = 0;  ///< kg/h of fresh air through the room
    double intakeSurplus = 0;    ///< g/h that fresh air from other zones brings beyond outdoor air

    // W of latent heat in the water that condenses.
    double extraLatent = 0;  ///< from the extra stream
    double unitLatent = 0;   ///< in the units' own cooling coils
    double roomLatent = 0;   ///< to hold the room's highest humidity
    double dxLatent = 0;     ///< on the dx coil while it runs; negative for a dry coil

    // Above the highest humidity, and beyond what the cooling can condense.
    double moistureRemoved = 0;  ///< mg/s that are lost to the balance
    double moistureStored = 0;   ///< g that settle in the room and evaporate later
};

/// `latentAllowance` is the power that the cooling has left for condensation, W. A dx coil is not bound by it.
MoistureBalance ZoneMoistureBalance(const RoomAir& air, const Cooling& cooling, const DxCoil& coil,
                                    double latentAllowance = kUnlimited);

}  // namespace qel
